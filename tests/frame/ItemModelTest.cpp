// The item model is whole: every item of the table has its attribute callback in the callback table,
// every variable, menu and method its validity function, every method its execute wrapper, and the
// dispatch reaches each of them for an object of the item's own kind only.
#include "AttributeCalculation.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace frame_item_model_test {

using Callback = CAttributeCalculation::AttributeCallback;
using Validity = bool (CAttributeCalculation::*)(Context, CDDObject*);
using Execute = int (CAttributeCalculation::*)(Context, CDDObject*, std::int32_t, bool);

// The functions each item has by its kind, generated from the item table; naming a member that is
// declared but never written fails the link.
struct Functions {
    std::int32_t id;
    const char* name;
    enumDDObjectKind kind;
    Callback calc;
    Validity validity;   // variables, menus and methods
    Execute execute;     // methods
};

const Functions kFunctions[] = {
#define DD_VARIABLE(id, name, typeCode, classBits) \
    {id, #name, OBJ_VARIABLE, &CAttributeCalculation::calc_##name, &CAttributeCalculation::validity_##name, nullptr},
#define DD_COMMAND(id, name) {id, #name, OBJ_COMMAND, &CAttributeCalculation::calc_##name, nullptr, nullptr},
#define DD_MENU(id, name) \
    {id, #name, OBJ_MENU, &CAttributeCalculation::calc_##name, &CAttributeCalculation::validity_##name, nullptr},
#define DD_METHOD(id, name)                                                                                   \
    {id, #name, OBJ_METHOD, &CAttributeCalculation::calc_##name, &CAttributeCalculation::validity_##name, \
     &CAttributeCalculation::execute_##name},
#define DD_COLLECTION(id, name) {id, #name, OBJ_COLLECTION, &CAttributeCalculation::calc_##name, nullptr, nullptr},
#define DD_UNIT(id, name) {id, #name, OBJ_UNIT, &CAttributeCalculation::calc_##name, nullptr, nullptr},
#define DD_BLOCK(id, name) {id, #name, OBJ_BLOCK, &CAttributeCalculation::calc_##name, nullptr, nullptr},
#include "items.def"
};

static_assert(sizeof kFunctions / sizeof kFunctions[0] == item::kCount, "one row per item id");

struct ValidityOperation {
    enumDDObjectKind kind;
    bool (IAttributeCalculation::*op)(Context, CDDObject*);
    const char* word;
};
const ValidityOperation kValidityOperations[] = {
    {OBJ_VARIABLE, &IAttributeCalculation::calculateVariableValidity, "Variable"},
    {OBJ_MENU, &IAttributeCalculation::calculateMenuValidity, "Menu"},
    {OBJ_METHOD, &IAttributeCalculation::calculateMethodValidity, "Method"},
};

// A kind that the item is not.
enumDDObjectKind otherKind(enumDDObjectKind kind) { return kind == OBJ_MENU ? OBJ_VARIABLE : OBJ_MENU; }

class ItemModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.attachHost(&host);
        calc.buildModel();
        host.objects.clear();
    }
    std::unique_ptr<CDDObject> objectOf(const Functions& f, enumDDObjectKind kind)
    {
        return std::unique_ptr<CDDObject>(ddCreateObject(CDDDefinition(f.id, CStrPP(f.name), kind)));
    }

    RecordingHost host;
    CAttributeCalculation calc;
};

// The validity functions and execute wrappers exist by the link of the table above; the tests below
// show that the dispatch reaches them.
TEST_F(ItemModelTest, EveryEntryOfTheCallbackTableIsItsItemsOwnCallback)
{
    for (const Functions& f : kFunctions)
        EXPECT_TRUE(calc.callback(f.id) == f.calc) << f.name;
}

// Each item's object gets its attributes from any of the operations; an object of another kind
// than its item comes back untouched.
TEST_F(ItemModelTest, EveryItemGetsItsAttributesOnAnObjectOfItsKind)
{
    for (const Functions& f : kFunctions) {
        auto own = objectOf(f, f.kind);
        EXPECT_EQ(calc.calculateAttributes11(f.id, own.get()), own.get()) << f.name;
        EXPECT_TRUE(own->attributesAvailable()) << f.name;

        auto other = objectOf(f, otherKind(f.kind));
        JournalScope scope;
        EXPECT_EQ(calc.calculateAttributes11(f.id, other.get()), other.get()) << f.name;
        EXPECT_TRUE(scope.journal.entries.empty()) << f.name;
        EXPECT_FALSE(other->attributesAvailable()) << f.name;
    }
}

// Each validity operation serves the variables, menus or methods of its own kind without a
// message and answers every other item with its message and false.
TEST_F(ItemModelTest, EachValidityOperationServesItsOwnKindOnly)
{
    for (const Functions& f : kFunctions) {
        for (const ValidityOperation& v : kValidityOperations) {
            auto obj = objectOf(f, f.kind);
            host.messages.clear();
            const bool valid = (calc.*v.op)(f.id, obj.get());
            if (f.kind == v.kind) {
                EXPECT_TRUE(host.messages.empty()) << f.name << " " << v.word;
            } else {
                EXPECT_FALSE(valid);
                EXPECT_EQ(host.messages, std::vector<std::string>{":   0,  0 : illegal object ID (calculate " +
                                                                   std::string(v.word) + " validity) for object " +
                                                                   f.name});
            }
        }
    }
}

// Each method runs its own body: without an environment from the host it answers -1 and names
// itself; every other item is refused with the fixed text.
TEST_F(ItemModelTest, ExecuteRunsEveryMethodAndNothingElse)
{
    for (const Functions& f : kFunctions) {
        auto obj = objectOf(f, f.kind);
        host.messages.clear();
        EXPECT_EQ(calc.executeMethod(f.id, obj.get(), 0, false), -1) << f.name;
        const std::string expected = f.kind == OBJ_METHOD
                                         ? std::string(":   0,  0 : no method environment for object ") + f.name
                                         : ":   0,  0 : illegal method ID (execute)";
        EXPECT_EQ(host.messages, std::vector<std::string>{expected}) << f.name;
    }
}

} // namespace frame_item_model_test
