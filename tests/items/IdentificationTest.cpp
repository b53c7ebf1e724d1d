// The identification items: the twelve variables' types, references and fillers, and the four read
// commands on the physical block.
#include "ItemTest.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace items_identification_test {

using namespace itemtest;

// No setup beyond ItemTest is needed, since no item here reads a value from the host.
class IdentificationTest : public ItemTest {};

TEST_F(IdentificationTest, VariablesCarryTheirTypeClassDefaultAndHandling)
{
    // ReadOnly means read set and write cleared. NoHandling means no putHandling entry at all, so
    // readHandling stays empty.
    enum HandlingStep { NoHandling, ReadOnly };
    struct Row {
        std::int32_t id;
        Callback callback;
        enumDDVariableType code;
        int size;
        int classFlag;
        std::optional<std::int32_t> maxEnumIndex;
        std::optional<int> defaultValue;
        HandlingStep handling;
        ValueTexts enumerators;
    };
    // Physical and filler variables carry class flag 14, the reference variables 12. Only
    // __GVR__device_man_id has a default (17). The enumerated references list the value/text pairs
    // valueTextsOf returns.
    const Row rows[] = {
        {ITEM(__GVR__phys_device_man_id), TYPE_INTEGER, 2, 14, {}, {}, ReadOnly, {}},
        {ITEM(__GVR__device_man_id), TYPE_INTEGER, 2, 12, {}, 17, NoHandling, {}},
        {ITEM(__GVR__phys_device_id), TYPE_VISIBLE_STRING, 16, 14, {}, {}, ReadOnly, {}},
        {ITEM(__GVR__DD_device_id), TYPE_ENUMERATED, 1, 12, 0, {}, NoHandling, {{0, "VANTOR LX PBUS  "}}},
        {ITEM(__GVR__phys_software_rev), TYPE_VISIBLE_STRING, 16, 14, {}, {}, ReadOnly, {}},
        {ITEM(__GVR__software_rev), TYPE_ENUMERATED, 1, 12, 1, {}, NoHandling,
         {{0, "20300 PBUS      "}, {1, "20301 PBUS      "}}},
        {ITEM(__GVR__dummy__8bit), TYPE_UNSIGNED, 1, 14, {}, {}, NoHandling, {}},
        {ITEM(__GVR__dummy__16bit), TYPE_UNSIGNED, 2, 14, {}, {}, NoHandling, {}},
        {ITEM(__GVR__dummy__32bit), TYPE_UNSIGNED, 4, 14, {}, {}, NoHandling, {}},
        {ITEM(__GVR__phys_profile_rev), TYPE_INTEGER, 2, 14, {}, {}, ReadOnly, {}},
        {ITEM(__GVR__profile_rev), TYPE_ENUMERATED, 2, 12, 768, {}, NoHandling, {{768, "3.0"}}},
        {ITEM(__GVR__ident_number), TYPE_ENUMERATED, 2, 12, 5413, {}, NoHandling,
         {{5413, "Vantor / LX / PA / V2.03.00"}}},
    };
    for (const Row& row : rows) {
        auto obj = run(row.id, row.callback);
        const auto& variable = static_cast<const CDDVariable&>(*obj);
        const std::string name = variable.getcDefinition()->name();
        SCOPED_TRACE(name);

        // The empty label alone, no help.
        EXPECT_EQ(countStarting("CDDVariable::putLabel"), 1);
        EXPECT_EQ(variable.label()->str(), "");
        EXPECT_FALSE(variable.help().has_value());
        // Each variable has exactly one class flag.
        EXPECT_EQ(variable.classes().setFlags(), std::vector<int>{row.classFlag});

        const CDDType* type = variable.type();
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->code(), row.code);
        EXPECT_EQ(type->size(), row.size);
        // Integers take %d and unsigned types %u, both with scaling factor 1 and range number -1.
        if (row.code == TYPE_INTEGER || row.code == TYPE_UNSIGNED) {
            const char* format = row.code == TYPE_INTEGER ? "%d" : "%u";
            EXPECT_EQ(type->scalingFactor(), 1.0);
            EXPECT_EQ(type->displayFormat()->str(), format);
            EXPECT_EQ(type->editFormat()->str(), format);
            EXPECT_EQ(type->maxRangeNo(), -1);
        } else {
            EXPECT_FALSE(type->scalingFactor().has_value());
            EXPECT_FALSE(type->displayFormat().has_value());
        }
        // The enumerated maximum is compared as an optional, so non-enumerated rows must have
        // none. For enumerated rows it matches the highest listed value, e.g. 1 for
        // __GVR__software_rev.
        EXPECT_EQ(type->maxEnumIndex(), row.maxEnumIndex);
        if (row.defaultValue) {
            ASSERT_TRUE(type->defaultValue().has_value());
            EXPECT_EQ(type->defaultValue()->type(), CDDCommonVariant::Int);
            EXPECT_EQ(type->defaultValue()->getInt(), *row.defaultValue);
        } else {
            EXPECT_FALSE(type->defaultValue().has_value());
        }

        EXPECT_EQ(valueTextsOf(variable), row.enumerators);

        if (row.handling == ReadOnly) {
            EXPECT_EQ(variable.readHandling(), true);
            EXPECT_EQ(variable.writeHandling(), false);
        } else {
            // With no handling step in the journal, the read flag must remain unset.
            EXPECT_EQ(countStarting("CDDVariable::putHandling"), 0);
            EXPECT_FALSE(variable.readHandling().has_value());
        }
        EXPECT_TRUE(variable.attributesAvailable());
    }
    // No variable asks the host for anything.
    EXPECT_EQ(host.storeCalls, 0);
}

// The texts that describe the device are 16 characters, blank-padded.
TEST_F(IdentificationTest, DeviceAndSoftwareTextsKeepTheirPadding)
{
    // Each pair expands from ITEM into the id and callback that run takes.
    for (auto [id, callback] : {std::pair{ITEM(__GVR__DD_device_id)}, std::pair{ITEM(__GVR__software_rev)}}) {
        auto obj = run(id, callback);
        for (const auto& e : variable(obj).type()->enumerators().items())
            EXPECT_EQ(e.description().str().size(), 16u) << e.description().str();
    }
}

// The default of the reference manufacturer id comes after the type's setup, and nothing follows
// but the end.
TEST_F(IdentificationTest, ReferenceWithDefaultAndNoHandling)
{
    run(ITEM(__GVR__device_man_id));
    // The three checks below index from the end, so at least three entries must exist.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front(), "CDDVariable::putLabel(\"\")");
    // The range number -1 closes the integer type's setup, then the default 17 follows, and no
    // handling step comes between it and the end.
    EXPECT_EQ(calls[calls.size() - 3], "CDDType::putMaxRangeNo(-1)");
    EXPECT_EQ(calls[calls.size() - 2], "CDDType::putDefaultValue(int:17)");
    EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)");
}

TEST_F(IdentificationTest, ReadCommandsOnThePhysicalBlock)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        std::int32_t index;
        Names reply;
    };
    // The first three commands read one field each at their own index. The profile revision
    // command reads the record at index 0 through twelve references, with the fillers matching
    // each field's size of 8, 16 or 32 bits.
    const Row rows[] = {
        {ITEM(read__GVR__phys_device_man_id), 10, {"__GVR__phys_device_man_id"}},
        {ITEM(read__GVR__phys_device_id), 11, {"__GVR__phys_device_id"}},
        {ITEM(read__GVR__software_rev), 8, {"__GVR__phys_software_rev"}},
        // The block object record: one filler per field, the profile revision eighth.
        {ITEM(read__GVR__profile_rev), 0,
         {"__GVR__dummy__8bit", "__GVR__dummy__8bit", "__GVR__dummy__8bit", "__GVR__dummy__8bit",
          "__GVR__dummy__32bit", "__GVR__dummy__16bit", "__GVR__dummy__16bit", "__GVR__phys_profile_rev",
          "__GVR__dummy__8bit", "__GVR__dummy__16bit", "__GVR__dummy__16bit", "__GVR__dummy__8bit"}},
    };
    for (const Row& row : rows) {
        const long before = CDDPersistent::liveCount();
        auto obj = run(row.id, row.callback);
        const auto& command = static_cast<const CDDCommand&>(*obj);
        SCOPED_TRACE(command.getcDefinition()->name());

        // Each command asks the store exactly once, and that request is for the physical block.
        EXPECT_EQ(countStarting("IObjectStore::getBlock(physical_block)"), 1);
        EXPECT_EQ(countStarting("IObjectStore::"), 1);
        ASSERT_NE(command.block(), nullptr);
        EXPECT_EQ(command.block()->getcDefinition()->name(), "physical_block");
        // The command addresses the block, not a slot.
        EXPECT_EQ(command.slot(), nullptr);
        EXPECT_EQ(command.index()->value(), row.index);
        EXPECT_EQ(command.operation(), OPERATION_READ);

        // There is one transaction, numbered 0, with an empty request, so only the reply defines
        // what is read.
        ASSERT_EQ(command.transactions()->size(), 1u);
        const CDDTransaction& transaction = command.transactions()->items()[0];
        EXPECT_EQ(transaction.number(), 0);
        EXPECT_EQ(transaction.request()->size(), 0u);
        Names reply;
        // Each reply item is a plain reference with mask 0, and the order of the names gives the
        // field order.
        for (const CDDDataItem& data : transaction.reply()->items()) {
            EXPECT_EQ(data.kind(), DATAITEM_REFERENCE);
            EXPECT_EQ(data.mask(), 0u);
            reply.push_back(data.reference().definition()->name());
        }
        EXPECT_EQ(reply, row.reply);
        EXPECT_TRUE(command.attributesAvailable());

        // The fetched block went with the callback; what is left belongs to the command.
        obj.reset();
        // After the reset the count is back where it was, so the fetched block was released
        // together with the command.
        EXPECT_EQ(CDDPersistent::liveCount(), before);
    }
}

}  // namespace items_identification_test
