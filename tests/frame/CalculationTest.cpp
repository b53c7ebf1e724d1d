// The calculation object: its life cycle, the attribute dispatch and the validity and execute
// dispatch with their messages.
#include "AttributeCalculation.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace frame_calculation_test {


// Wraps the raw result of ddCreateObject in a unique_ptr, so each object a test builds is deleted
// when its loop iteration ends, even after a failed EXPECT.
std::unique_ptr<CDDObject> objectOf(std::int32_t id, const char* name, enumDDObjectKind kind)
{
    return std::unique_ptr<CDDObject>(ddCreateObject(CDDDefinition(id, CStrPP(name), kind)));
}

// The host is attached before every test so that refusals can be read back from host.messages. The
// host is declared before calc, so calc is destroyed first while the host it points to still
// exists.
class CalculationTest : public ::testing::Test {
protected:
    void SetUp() override { calc.attachHost(&host); }
    RecordingHost host;
    CAttributeCalculation calc;
};

TEST(CalculationLifeCycle, ReadyInEveryStateAndTablesStartEmpty)
{
    // The live count is taken before the block so the closing check can show that a calculation
    // whose model was never built leaves no library objects behind.
    const long before = CDDPersistent::liveCount();
    {
        CAttributeCalculation calc;
        EXPECT_TRUE(calc.isReady());
        EXPECT_EQ(calc.host(), nullptr);
        // The bound is inclusive, so the id equal to item::kCount must also give null from both
        // the callback and the definition lookup.
        for (std::int32_t id = 0; id <= item::kCount; ++id) {
            EXPECT_EQ(calc.callback(id), nullptr);
            EXPECT_EQ(calc.definition(id), nullptr);
        }
        // With two hosts in a row, attachHost is shown to overwrite the first rather than refuse
        // it. isReady stays true after detachHost, so readiness does not depend on a host.
        RecordingHost first, second;
        calc.attachHost(&first);
        calc.attachHost(&second);   // replaces the host
        EXPECT_EQ(calc.host(), &second);
        calc.detachHost();
        EXPECT_EQ(calc.host(), nullptr);
        EXPECT_TRUE(calc.isReady());
    }
    EXPECT_EQ(CDDPersistent::liveCount(), before);   // never built: nothing to delete
}

TEST_F(CalculationTest, RequestsWithoutACallbackComeBackUntouched)
{
    // A negative id, ids outside the model, and objects of another kind than their item: every one
    // of the eighteen operations returns them unchanged, touching nothing.
    struct Case {
        std::int32_t id;
        const char* name;
        enumDDObjectKind kind;
    };
    // The cases mix unknown ids (negative, zero, beyond the model) with served ids paired with the
    // wrong kind. Both groups must pass through in the same way.
    const Case cases[] = {
        {-1, "negative", OBJ_VARIABLE},
        {0, "zero", OBJ_MENU},
        {2181, "beyond", OBJ_MENU},
        {90, "trans1_calibration_factor", OBJ_MENU},
        {2180, "_GVRGSD_channel_module_setup", OBJ_VARIABLE},
    };
    for (const auto& c : cases) {
        // A fresh object is built for every slot, so attributes wrongly set by one operation
        // cannot hide or cause a failure in the next.
        for (AttributeSlot op : kAttributeSlots) {
            auto obj = objectOf(c.id, c.name, c.kind);
            // The scope journals object calls while it lives. An empty journal afterwards shows
            // the operation made no call on the object at all.
            JournalScope scope;
            EXPECT_EQ((calc.*op)(7, obj.get()), obj.get()) << c.name;
            EXPECT_TRUE(scope.journal.entries.empty()) << c.name;
            EXPECT_FALSE(obj->attributesAvailable());
        }
    }
    // A null object must come back as null. Only the first slot is tried with it.
    EXPECT_EQ((calc.*kAttributeSlots[0])(7, nullptr), nullptr);
}

TEST_F(CalculationTest, UnservedValidityIdsAreReportedWithTheObjectsOwnName)
{
    struct Case {
        std::int32_t id;
        const char* name;
        enumDDObjectKind kind;
        bool (IAttributeCalculation::*op)(Context, CDDObject*);
        const char* message;
    };
    // Every message shares one prefix, inserts the operation's word, and ends with the object's
    // own name. Id 0, unknown ids and wrong-kind objects all produce the same pattern.
    const Case cases[] = {
        {1560, "Tab_s_PA_Profil", OBJ_MENU, &IAttributeCalculation::calculateVariableValidity,
         ":   0,  0 : illegal object ID (calculate Variable validity) for object Tab_s_PA_Profil"},
        {2180, "_GVRGSD_channel_module_setup", OBJ_MENU, &IAttributeCalculation::calculateVariableValidity,
         ":   0,  0 : illegal object ID (calculate Variable validity) for object _GVRGSD_channel_module_setup"},
        {24, "std_Save", OBJ_METHOD, &IAttributeCalculation::calculateVariableValidity,
         ":   0,  0 : illegal object ID (calculate Variable validity) for object std_Save"},
        {0, "nothing", OBJ_VARIABLE, &IAttributeCalculation::calculateVariableValidity,
         ":   0,  0 : illegal object ID (calculate Variable validity) for object nothing"},
        {0, "nothing", OBJ_MENU, &IAttributeCalculation::calculateMenuValidity,
         ":   0,  0 : illegal object ID (calculate Menu validity) for object nothing"},
        {0, "nothing", OBJ_METHOD, &IAttributeCalculation::calculateMethodValidity,
         ":   0,  0 : illegal object ID (calculate Method validity) for object nothing"},
        {90, "trans1_calibration_factor", OBJ_VARIABLE, &IAttributeCalculation::calculateMenuValidity,
         ":   0,  0 : illegal object ID (calculate Menu validity) for object trans1_calibration_factor"},
        // A served id on an object of another kind than its item.
        {90, "trans1_calibration_factor", OBJ_MENU, &IAttributeCalculation::calculateVariableValidity,
         ":   0,  0 : illegal object ID (calculate Variable validity) for object trans1_calibration_factor"},
        {24, "std_Save", OBJ_VARIABLE, &IAttributeCalculation::calculateMethodValidity,
         ":   0,  0 : illegal object ID (calculate Method validity) for object std_Save"},
    };
    for (const auto& c : cases) {
        // Messages are cleared for each case, so each refusal must produce exactly one message.
        host.messages.clear();
        auto obj = objectOf(c.id, c.name, c.kind);
        EXPECT_FALSE((calc.*c.op)(0, obj.get()));
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
    }
}

TEST_F(CalculationTest, UnservedMethodIdsAreReportedWithTheFixedText)
{
    // Ids outside the model, a variable's id, and a method's id on an object that is no method.
    struct Case {
        std::int32_t id;
        const char* name;
        enumDDObjectKind kind;
    };
    // These cases mix an id outside the model, a variable's id, and a method's id on a non-method
    // object. All of them get -1 and one constant text that names neither object nor operation.
    const Case cases[] = {
        {0, "nothing", OBJ_METHOD},
        {2181, "beyond", OBJ_METHOD},
        {90, "trans1_calibration_factor", OBJ_VARIABLE},
        {24, "std_Save", OBJ_VARIABLE},
    };
    for (const auto& c : cases) {
        host.messages.clear();
        auto obj = objectOf(c.id, c.name, c.kind);
        EXPECT_EQ(calc.executeMethod(0, obj.get(), 0, false), -1);
        EXPECT_EQ(host.messages, std::vector<std::string>{":   0,  0 : illegal method ID (execute)"});
    }
}

TEST_F(CalculationTest, NegativeIdsAreRefusedWithoutAMessage)
{
    // A negative id is refused by all four operations, with false or -1. Unlike id 0, it sends
    // nothing to the host.
    auto obj = objectOf(-5, "negative", OBJ_METHOD);
    EXPECT_FALSE(calc.calculateVariableValidity(0, obj.get()));
    EXPECT_FALSE(calc.calculateMenuValidity(0, obj.get()));
    EXPECT_FALSE(calc.calculateMethodValidity(0, obj.get()));
    EXPECT_EQ(calc.executeMethod(0, obj.get(), 0, true), -1);
    EXPECT_TRUE(host.messages.empty());
}

TEST(CalculationWithoutHost, AnEmptyCallbackTableServesNoAttributes)
{
    // Before attachHost the table is empty: an item's object comes back untouched.
    CAttributeCalculation calc;
    for (AttributeSlot op : kAttributeSlots) {
        auto obj = objectOf(90, "trans1_calibration_factor", OBJ_VARIABLE);
        JournalScope scope;
        EXPECT_EQ((calc.*op)(0, obj.get()), obj.get());
        EXPECT_TRUE(scope.journal.entries.empty());
        EXPECT_FALSE(obj->attributesAvailable());
    }
}

TEST(CalculationWithoutHost, RefusesWithoutTouchingAHost)
{
    // With no host attached, the refusal paths still return false and -1 and must not dereference
    // the missing host. Null objects are refused the same way.
    CAttributeCalculation calc;
    auto obj = objectOf(0, "nothing", OBJ_MENU);
    EXPECT_FALSE(calc.calculateMenuValidity(0, obj.get()));
    EXPECT_EQ(calc.executeMethod(0, obj.get(), 0, false), -1);
    EXPECT_FALSE(calc.calculateVariableValidity(0, nullptr));
    EXPECT_EQ(calc.executeMethod(0, nullptr, 0, false), -1);
}

}  // namespace frame_calculation_test
