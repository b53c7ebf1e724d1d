// The physical block's commands: block, index, operation and data items (with their masks) of every
// command, and agreement with the item sets the build hands to the store.
#include "ItemTest.h"

#include <cstdint>
#include <string>

namespace items_physical_commands_test {

using namespace itemtest;

// One expected command. ITEM(...) fills both command and callback from a single item name; there
// is no separate id column here.
struct Row {
    std::int32_t command;
    Callback callback;
    enumDDCommandOperationType operation;
    std::int32_t index;
    DataItems items;
};

// Uses ItemTest as it is; the checks are written inline in the test.
class PhysicalCommandsTest : public ItemTest {};

TEST_F(PhysicalCommandsTest, EveryCommandGivesBlockIndexOperationAndDataItems)
{
    // read_phys_software_rev_numeric and read_phys_software_rev both use index 8. The numeric one
    // reads seven part items, from 000 to 005 plus rest, while the other reads a single item.
    // read_phys_blk uses index 0 and reads twelve items.
    const Row rows[] = {
        {ITEM(read_phys_software_rev_numeric), OPERATION_READ, 8,
         {{item::phys_software_rev_000, 0}, {item::phys_software_rev_001, 0}, {item::phys_software_rev_002, 0},
          {item::phys_software_rev_003, 0}, {item::phys_software_rev_004, 0}, {item::phys_software_rev_005, 0},
          {item::phys_software_rev_rest, 0}}},
        {ITEM(read_phys_blk), OPERATION_READ, 0,
         {{item::phys_blk_reserve, 0}, {item::phys_blk_object, 0}, {item::phys_blk_parent_class, 0},
          {item::phys_blk_class, 0}, {item::phys_blk_dd_reference, 0}, {item::phys_blk_dd_rev, 0},
          {item::phys_blk_profile, 0}, {item::phys_blk_profile_rev, 0}, {item::phys_blk_execution_time, 0},
          {item::phys_blk_num_parameters, 0}, {item::phys_blk_index_view_1, 0},
          {item::phys_blk_num_view_lists, 0}}},
        {ITEM(read_phys_st_rev), OPERATION_READ, 1, {{item::phys_st_rev, 0}}},
        {ITEM(read_phys_tag_desc), OPERATION_READ, 2, {{item::phys_tag_desc, 0}}},
        {ITEM(write_phys_tag_desc), OPERATION_WRITE, 2, {{item::phys_tag_desc, 0}}},
        {ITEM(read_phys_strategy), OPERATION_READ, 3, {{item::phys_strategy, 0}}},
        {ITEM(write_phys_strategy), OPERATION_WRITE, 3, {{item::phys_strategy, 0}}},
        {ITEM(read_phys_alert_key), OPERATION_READ, 4, {{item::phys_alert_key, 0}}},
        {ITEM(write_phys_alert_key), OPERATION_WRITE, 4, {{item::phys_alert_key, 0}}},
        {ITEM(read_phys_target_mode), OPERATION_READ, 5, {{item::phys_target_mode, 0}}},
        {ITEM(write_phys_target_mode), OPERATION_WRITE, 5, {{item::phys_target_mode, 0}}},
        {ITEM(read_phys_mode), OPERATION_READ, 6,
         {{item::phys_actual_mode, 0}, {item::phys_permitted_mode, 0}, {item::phys_normal_mode, 0}}},
        {ITEM(read_phys_alarm), OPERATION_READ, 7,
         {{item::phys_current_state_alarm_sum, 0}, {item::phys_unacknowledged_state_alarm_sum, 0},
          {item::phys_unreported_state_alarm_sum, 0}, {item::phys_disabled_state_alarm_sum, 0}}},
        {ITEM(read_phys_software_rev), OPERATION_READ, 8, {{item::phys_software_rev, 0}}},
        {ITEM(read_phys_hardware_rev), OPERATION_READ, 9, {{item::phys_hardware_rev, 0}}},
        {ITEM(read_phys_device_man_id), OPERATION_READ, 10, {{item::phys_device_man_id, 0}}},
        {ITEM(read_phys_device_id), OPERATION_READ, 11, {{item::phys_device_id, 0}}},
        {ITEM(read_phys_device_ser_num), OPERATION_READ, 12, {{item::phys_device_ser_num, 0}}},
        {ITEM(read_phys_diagnosis), OPERATION_READ, 13, {{item::phys_diagnosis, 0}}},
        {ITEM(read_phys_diagnosis_extension), OPERATION_READ, 14, {{item::phys_diagnosis_extension, 0}}},
        {ITEM(read_phys_diagnosis_mask), OPERATION_READ, 15, {{item::phys_diagnosis_mask, 0}}},
        {ITEM(read_phys_diagnosis_extension_mask), OPERATION_READ, 16, {{item::phys_diagnosis_extension_mask, 0}}},
        {ITEM(read_phys_device_certification), OPERATION_READ, 17, {{item::phys_device_certification, 0}}},
        {ITEM(read_phys_write_locking), OPERATION_READ, 18, {{item::phys_write_locking, 0}}},
        {ITEM(write_phys_write_locking), OPERATION_WRITE, 18, {{item::phys_write_locking, 0}}},
        {ITEM(read_phys_factory_reset), OPERATION_READ, 19, {{item::phys_factory_reset, 0}}},
        {ITEM(write_phys_factory_reset), OPERATION_WRITE, 19, {{item::phys_factory_reset, 0}}},
        {ITEM(read_phys_descriptor), OPERATION_READ, 20, {{item::phys_descriptor, 0}}},
        {ITEM(write_phys_descriptor), OPERATION_WRITE, 20, {{item::phys_descriptor, 0}}},
        {ITEM(read_phys_message), OPERATION_READ, 21, {{item::phys_message, 0}}},
        {ITEM(write_phys_message), OPERATION_WRITE, 21, {{item::phys_message, 0}}},
        {ITEM(read_phys_install_date), OPERATION_READ, 22, {{item::phys_install_date, 0}}},
        {ITEM(write_phys_install_date), OPERATION_WRITE, 22, {{item::phys_install_date, 0}}},
        {ITEM(read_phys_ident_number), OPERATION_READ, 24, {{item::phys_ident_number, 0}}},
        {ITEM(write_phys_ident_number), OPERATION_WRITE, 24, {{item::phys_ident_number, 0}}},
        {ITEM(read_phys_hw_write_protection), OPERATION_READ, 25, {{item::phys_hw_write_protection, 0}}},
    };
    // Each row builds its own object through run. The call counts below are checked per row, so
    // they are expected to cover that row's run only.
    for (const Row& row : rows) {
        // The name is taken before the run and used twice: as the trace label and as the key for
        // expectTheBuildsItemSets.
        const std::string name = calc.definition(row.command)->name();
        SCOPED_TRACE(name);
        auto obj = run(row.command, row.callback);
        // static_cast assumes run returned a CDDCommand; the cast does not check the type.
        const auto& command = static_cast<const CDDCommand&>(*obj);
        // Both pointers are ASSERTed because they are dereferenced on the next check.
        ASSERT_NE(command.block(), nullptr);
        EXPECT_EQ(command.block()->getcDefinition()->name(), "physical_block");
        EXPECT_EQ(command.slot(), nullptr);
        ASSERT_NE(command.index(), nullptr);
        EXPECT_EQ(command.index()->value(), row.index);
        EXPECT_EQ(command.operation(), row.operation);
        // dataItemsOf yields (item, mask) pairs in order. Every mask in this table is 0.
        EXPECT_EQ(dataItemsOf(command), row.items);
        expectTheBuildsItemSets(command, name);
        // The block is asked for once; no current value is.
        EXPECT_EQ(countStarting("IObjectStore::getBlock"), 1);
        EXPECT_EQ(countStarting("IObjectStore::getCurrentValue"), 0);
        // No message may be reported to the host while the command is built.
        EXPECT_TRUE(host.messages.empty());
    }
}

// A second run on the same object leaves one transaction with the same data items.
TEST_F(PhysicalCommandsTest, SecondRunGivesTheSameAttributes)
{
    // Builds the object once, then calculates it again on that same object.
    auto obj = run(ITEM(read_phys_software_rev_numeric));
    // once is a separate DataItems value, so the rerun below cannot change what it holds.
    const DataItems once = dataItemsOf(command(obj));
    runOn(obj.get(), &CAttributeCalculation::calc_read_phys_software_rev_numeric);
    // The rerun must leave exactly the same seven items in the same order, with nothing appended.
    EXPECT_EQ(dataItemsOf(command(obj)), once);
    // The index must still be 8 after the second calculation.
    EXPECT_EQ(command(obj).index()->value(), 8);
}

}  // namespace items_physical_commands_test
