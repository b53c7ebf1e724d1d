// The transducer block's commands for the block header, the standard parameters and the basic flow
// measurement parameters: block, index, operation and data items of each form, and agreement with
// the item sets the build hands to the store.
#include "ItemTest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace items_commands_header_and_flow_test {

using namespace itemtest;

// Expected outcome of one command; ITEM(...) supplies the first two fields, command and callback,
// in that order.
struct Row {
    std::int32_t command;
    Callback callback;
    // READ or WRITE that the command must report.
    enumDDCommandOperationType operation;
    // Fixed index that the command must carry, whatever phys_measid is set.
    std::int32_t index;
    // Ordered (variable, mask) pairs; most masks are 0, while the volume flow status parts carry
    // 252 and 3.
    DataItems items;
};

// Fixture that adds a phys_measid parameter to the base run.
class CommandsHeaderAndFlowTest : public ItemTest {
protected:
    // Runs the command's callback on a fresh object, with `measid` as the current phys_measid.
    std::unique_ptr<CDDObject> run(std::int32_t command, Callback callback, int measid = 1)
    {
        // Sets the value before every run, so a row never inherits the phys_measid of the run
        // before it; the default is 1.
        host.values["phys_measid"] = CDDCommonVariant(measid);
        // Qualified call to the base run, because this overload hides it and an unqualified call
        // would recurse.
        return ItemTest::run(command, callback);
    }
};

// One row per form: header record, mode and alarm records, plain read and write, a variable among
// the late items, the value with its status, the nominal size pair named without the block prefix.
TEST_F(CommandsHeaderAndFlowTest, RowsGiveBlockIndexOperationAndDataItems)
{
    // Indices in the table run from 0 to 30 but skip some; the nominal size rows are named without
    // the trans1 prefix yet still expect trans1 items.
    const Row rows[] = {
        {ITEM(read_trans1_blk), OPERATION_READ, 0,
         {{item::trans1_blk_reserve, 0}, {item::trans1_blk_object, 0}, {item::trans1_blk_parent_class, 0},
          {item::trans1_blk_class, 0}, {item::trans1_blk_dd_reference, 0}, {item::trans1_blk_dd_rev, 0},
          {item::trans1_blk_profile, 0}, {item::trans1_blk_profile_rev, 0},
          {item::trans1_blk_execution_time, 0}, {item::trans1_blk_highest_rel_offset, 0},
          {item::trans1_blk_index_view_1, 0}, {item::trans1_blk_num_view_lists, 0}}},
        {ITEM(read_trans1_st_rev), OPERATION_READ, 1, {{item::trans1_st_rev, 0}}},
        {ITEM(write_trans1_target_mode), OPERATION_WRITE, 5, {{item::trans1_target_mode, 0}}},
        {ITEM(read_trans1_mode), OPERATION_READ, 6,
         {{item::trans1_actual_mode, 0}, {item::trans1_permitted_mode, 0}, {item::trans1_normal_mode, 0}}},
        {ITEM(read_trans1_alarm), OPERATION_READ, 7,
         {{item::trans1_current_state_alarm_sum, 0}, {item::trans1_unacknowledged_state_alarm_sum, 0},
          {item::trans1_unreported_state_alarm_sum, 0}, {item::trans1_disabled_state_alarm_sum, 0}}},
        {ITEM(write_trans1_measurement_mode), OPERATION_WRITE, 10, {{item::trans1_measurement_mode, 0}}},
        {ITEM(read_trans1_zero_point_adjust), OPERATION_READ, 13, {{item::trans1_zero_point_adjust, 0}}},
        {ITEM(read_nominal_size), OPERATION_READ, 15, {{item::trans1_nominal_size, 0}}},
        {ITEM(write_nominal_size), OPERATION_WRITE, 15, {{item::trans1_nominal_size, 0}}},
        {ITEM(read_nominal_size_units), OPERATION_READ, 16, {{item::trans1_nominal_size_units, 0}}},
        {ITEM(read_trans1_volume_flow), OPERATION_READ, 17,
         {{item::trans1_volume_flow_value, 0}, {item::trans1_volume_flow_status_quality, 252},
          {item::trans1_volume_flow_status_limit, 3}}},
        {ITEM(read_trans1_volume_flow_upper_limit), OPERATION_READ, 20,
         {{item::trans1_volume_flow_upper_limit, 0}}},
        {ITEM(write_trans1_temperature_unit), OPERATION_WRITE, 30, {{item::trans1_temperature_unit, 0}}},
    };
    // Rows form the outer loop, so both phys_measid values are checked for one command before the
    // next.
    for (const Row& row : rows) {
        for (int measid : {1, 4}) {
            auto obj = run(row.command, row.callback, measid);
            // Name taken from the calculation's definition, so the trace shows the command's own
            // name and not just its id.
            const std::string name = calc.definition(row.command)->name();
            // The trace starts after run, so it covers only the checks on the finished object.
            SCOPED_TRACE(name + " phys_measid " + std::to_string(measid));
            const auto& command = static_cast<const CDDCommand&>(*obj);
            ASSERT_NE(command.block(), nullptr);
            // Matches the block by definition name, whereas EveryCommandOfTheGroup matches it by
            // id.
            EXPECT_EQ(command.block()->getcDefinition()->name(), "transducer_block_1");
            // The block form excludes a slot.
            EXPECT_EQ(command.slot(), nullptr);
            ASSERT_NE(command.index(), nullptr);
            EXPECT_EQ(command.index()->value(), row.index);
            EXPECT_EQ(command.operation(), row.operation);
            EXPECT_TRUE(command.attributesAvailable());
            // The store's phys_measid must not be read even though it was set right before the
            // run.
            EXPECT_EQ(count("IObjectStore::getCurrentValue(phys_measid)"), 0);

            // Exactly one transaction; the data item comparison below then checks every item in
            // it.
            ASSERT_EQ(command.transactions()->size(), 1u);
            // Compares the whole ordered list with masks; read_trans1_volume_flow must give value
            // with 0, quality with 252 and limit with 3, in that order.
            EXPECT_EQ(dataItemsOf(command), row.items);
        }
    }
}

// Every command of the group carries exactly the variables of its item set from the build, in the
// same order, in the list its operation fills.
TEST_F(CommandsHeaderAndFlowTest, DataItemsMatchTheBuildsItemSets)
{
    // Pairs of id and callback, since this test needs no expected values of its own: it compares
    // with the build's item sets.
    const std::pair<std::int32_t, Callback> commands[] = {
        {ITEM(read_trans1_blk)},
        {ITEM(read_trans1_st_rev)},
        {ITEM(read_trans1_tag_desc)},
        {ITEM(write_trans1_tag_desc)},
        {ITEM(read_trans1_strategy)},
        {ITEM(write_trans1_strategy)},
        {ITEM(read_trans1_alert_key)},
        {ITEM(write_trans1_alert_key)},
        {ITEM(read_trans1_target_mode)},
        {ITEM(write_trans1_target_mode)},
        {ITEM(read_trans1_mode)},
        {ITEM(read_trans1_alarm)},
        {ITEM(read_trans1_calibration_factor)},
        {ITEM(write_trans1_calibration_factor)},
        {ITEM(read_trans1_low_flow_cutoff)},
        {ITEM(write_trans1_low_flow_cutoff)},
        {ITEM(read_trans1_measurement_mode)},
        {ITEM(write_trans1_measurement_mode)},
        {ITEM(read_trans1_flow_direction)},
        {ITEM(write_trans1_flow_direction)},
        {ITEM(read_trans1_zero_point)},
        {ITEM(write_trans1_zero_point)},
        {ITEM(read_trans1_zero_point_adjust)},
        {ITEM(write_trans1_zero_point_adjust)},
        {ITEM(read_trans1_zero_point_unit)},
        {ITEM(write_trans1_zero_point_unit)},
        {ITEM(read_nominal_size)},
        {ITEM(read_nominal_size_units)},
        {ITEM(read_trans1_volume_flow)},
        {ITEM(read_trans1_volume_flow_unit)},
        {ITEM(write_trans1_volume_flow_unit)},
        {ITEM(read_trans1_volume_flow_lower_limit)},
        {ITEM(read_trans1_volume_flow_upper_limit)},
        {ITEM(read_trans1_temperature_unit)},
        {ITEM(write_trans1_temperature_unit)},
        {ITEM(write_nominal_size)},
    };
    // Runs with the default phys_measid of 1.
    for (const auto& [id, callback] : commands) {
        auto obj = run(id, callback);
        // The definition's name is the key by which expectTheBuildsItemSets looks up the build's
        // item set.
        const std::string name = calc.definition(id)->name();
        SCOPED_TRACE(name);
        // command(obj) gives the command form of the object for the comparison.
        expectTheBuildsItemSets(command(obj), name);
    }
}

// Every command of the group, row by row: block, fixed index, operation and data items with their
// masks, for a Vantor LX and for another instrument alike, without asking for phys_measid.
TEST_F(CommandsHeaderAndFlowTest, EveryCommandOfTheGroup)
{
    // Lists every command of the group, so a row missing here is a command the group no longer
    // checks.
    const Row rows[] = {
        {ITEM(read_trans1_blk), OPERATION_READ, 0,
         {{item::trans1_blk_reserve, 0}, {item::trans1_blk_object, 0}, {item::trans1_blk_parent_class, 0},
          {item::trans1_blk_class, 0}, {item::trans1_blk_dd_reference, 0}, {item::trans1_blk_dd_rev, 0},
          {item::trans1_blk_profile, 0}, {item::trans1_blk_profile_rev, 0}, {item::trans1_blk_execution_time, 0},
          {item::trans1_blk_highest_rel_offset, 0}, {item::trans1_blk_index_view_1, 0},
          {item::trans1_blk_num_view_lists, 0}}},
        {ITEM(read_trans1_st_rev), OPERATION_READ, 1, {{item::trans1_st_rev, 0}}},
        {ITEM(read_trans1_tag_desc), OPERATION_READ, 2, {{item::trans1_tag_desc, 0}}},
        {ITEM(write_trans1_tag_desc), OPERATION_WRITE, 2, {{item::trans1_tag_desc, 0}}},
        {ITEM(read_trans1_strategy), OPERATION_READ, 3, {{item::trans1_strategy, 0}}},
        {ITEM(write_trans1_strategy), OPERATION_WRITE, 3, {{item::trans1_strategy, 0}}},
        {ITEM(read_trans1_alert_key), OPERATION_READ, 4, {{item::trans1_alert_key, 0}}},
        {ITEM(write_trans1_alert_key), OPERATION_WRITE, 4, {{item::trans1_alert_key, 0}}},
        {ITEM(read_trans1_target_mode), OPERATION_READ, 5, {{item::trans1_target_mode, 0}}},
        {ITEM(write_trans1_target_mode), OPERATION_WRITE, 5, {{item::trans1_target_mode, 0}}},
        {ITEM(read_trans1_mode), OPERATION_READ, 6,
         {{item::trans1_actual_mode, 0}, {item::trans1_permitted_mode, 0}, {item::trans1_normal_mode, 0}}},
        {ITEM(read_trans1_alarm), OPERATION_READ, 7,
         {{item::trans1_current_state_alarm_sum, 0}, {item::trans1_unacknowledged_state_alarm_sum, 0},
          {item::trans1_unreported_state_alarm_sum, 0}, {item::trans1_disabled_state_alarm_sum, 0}}},
        {ITEM(read_trans1_calibration_factor), OPERATION_READ, 8, {{item::trans1_calibration_factor, 0}}},
        {ITEM(write_trans1_calibration_factor), OPERATION_WRITE, 8, {{item::trans1_calibration_factor, 0}}},
        {ITEM(read_trans1_low_flow_cutoff), OPERATION_READ, 9, {{item::trans1_low_flow_cutoff, 0}}},
        {ITEM(write_trans1_low_flow_cutoff), OPERATION_WRITE, 9, {{item::trans1_low_flow_cutoff, 0}}},
        {ITEM(read_trans1_measurement_mode), OPERATION_READ, 10, {{item::trans1_measurement_mode, 0}}},
        {ITEM(write_trans1_measurement_mode), OPERATION_WRITE, 10, {{item::trans1_measurement_mode, 0}}},
        {ITEM(read_trans1_flow_direction), OPERATION_READ, 11, {{item::trans1_flow_direction, 0}}},
        {ITEM(write_trans1_flow_direction), OPERATION_WRITE, 11, {{item::trans1_flow_direction, 0}}},
        {ITEM(read_trans1_zero_point), OPERATION_READ, 12, {{item::trans1_zero_point, 0}}},
        {ITEM(write_trans1_zero_point), OPERATION_WRITE, 12, {{item::trans1_zero_point, 0}}},
        {ITEM(read_trans1_zero_point_adjust), OPERATION_READ, 13, {{item::trans1_zero_point_adjust, 0}}},
        {ITEM(write_trans1_zero_point_adjust), OPERATION_WRITE, 13, {{item::trans1_zero_point_adjust, 0}}},
        {ITEM(read_trans1_zero_point_unit), OPERATION_READ, 14, {{item::trans1_zero_point_unit, 0}}},
        {ITEM(write_trans1_zero_point_unit), OPERATION_WRITE, 14, {{item::trans1_zero_point_unit, 0}}},
        {ITEM(read_nominal_size), OPERATION_READ, 15, {{item::trans1_nominal_size, 0}}},
        {ITEM(read_nominal_size_units), OPERATION_READ, 16, {{item::trans1_nominal_size_units, 0}}},
        {ITEM(read_trans1_volume_flow), OPERATION_READ, 17,
         {{item::trans1_volume_flow_value, 0}, {item::trans1_volume_flow_status_quality, 252},
          {item::trans1_volume_flow_status_limit, 3}}},
        {ITEM(read_trans1_volume_flow_unit), OPERATION_READ, 18, {{item::trans1_volume_flow_unit, 0}}},
        {ITEM(write_trans1_volume_flow_unit), OPERATION_WRITE, 18, {{item::trans1_volume_flow_unit, 0}}},
        {ITEM(read_trans1_volume_flow_lower_limit), OPERATION_READ, 19, {{item::trans1_volume_flow_lower_limit, 0}}},
        {ITEM(read_trans1_volume_flow_upper_limit), OPERATION_READ, 20, {{item::trans1_volume_flow_upper_limit, 0}}},
        {ITEM(read_trans1_temperature_unit), OPERATION_READ, 30, {{item::trans1_temperature_unit, 0}}},
        {ITEM(write_trans1_temperature_unit), OPERATION_WRITE, 30, {{item::trans1_temperature_unit, 0}}},
        {ITEM(write_nominal_size), OPERATION_WRITE, 15, {{item::trans1_nominal_size, 0}}},
    };
    // Same loop order as the first test: for each row, both phys_measid values in turn.
    for (const Row& row : rows) {
        for (int measid : {1, 4}) {
            auto obj = run(row.command, row.callback, measid);
            SCOPED_TRACE(calc.definition(row.command)->name() + " phys_measid " + std::to_string(measid));
            // Read through the command(obj) helper rather than a local cast.
            const CDDCommand& cmd = command(obj);
            ASSERT_NE(cmd.block(), nullptr);
            // Matches the block by id, so a renamed block definition still passes here.
            EXPECT_EQ(cmd.block()->getcDefinition()->getID(), item::transducer_block_1);
            EXPECT_EQ(cmd.slot(), nullptr);
            ASSERT_NE(cmd.index(), nullptr);
            EXPECT_EQ(cmd.index()->value(), row.index);
            EXPECT_EQ(cmd.operation(), row.operation);
            // No fetch of phys_measid, whichever of the two values was set.
            EXPECT_EQ(fetches("phys_measid"), 0);
            // Same ordered comparison of pairs and masks as in the first test, now over the full
            // group.
            EXPECT_EQ(dataItemsOf(cmd), row.items);
        }
    }
}

}  // namespace items_commands_header_and_flow_test
