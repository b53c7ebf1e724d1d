// The transducer block's commands for the block header, the standard parameters and the basic flow
// measurement parameters: block, index, operation and data items of each form, and agreement with
// the item sets the build hands to the store.
#include "AttributeCalculation.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Callback = CAttributeCalculation::AttributeCallback;
using Names = std::vector<std::string>;

struct Item {
    std::int32_t id;
    std::uint32_t mask;
};

struct Row {
    std::int32_t command;
    Callback callback;
    enumDDCommandOperationType operation;
    std::int32_t index;
    std::vector<Item> items;
};

#define COMMAND(name) item::name, &CAttributeCalculation::calc_##name

class CommandsHeaderAndFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.attachHost(&host);
        calc.buildModel();
        host.objects.clear();
    }

    // Runs the command's callback on a fresh object, with `measid` as the current phys_measid.
    std::unique_ptr<CDDObject> run(std::int32_t command, Callback callback, int measid = 1)
    {
        host.values["phys_measid"] = CDDCommonVariant(measid);
        std::unique_ptr<CDDObject> obj(ddCreateObject(*calc.definition(command)));
        JournalScope scope;
        EXPECT_EQ((calc.*callback)(0, obj.get()), obj.get());
        calls = scope.journal.calls();
        return obj;
    }

    long count(const std::string& call) const
    {
        long n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }

    RecordingHost host;
    CAttributeCalculation calc;
    std::vector<std::string> calls;
};

// One row per form: header record, mode and alarm records, plain read and write, a variable among
// the late items, the value with its status, the nominal size pair named without the block prefix.
TEST_F(CommandsHeaderAndFlowTest, RowsGiveBlockIndexOperationAndDataItems)
{
    const Row rows[] = {
        {COMMAND(read_trans1_blk), OPERATION_READ, 0,
         {{item::trans1_blk_reserve, 0}, {item::trans1_blk_object, 0}, {item::trans1_blk_parent_class, 0},
          {item::trans1_blk_class, 0}, {item::trans1_blk_dd_reference, 0}, {item::trans1_blk_dd_rev, 0},
          {item::trans1_blk_profile, 0}, {item::trans1_blk_profile_rev, 0},
          {item::trans1_blk_execution_time, 0}, {item::trans1_blk_highest_rel_offset, 0},
          {item::trans1_blk_index_view_1, 0}, {item::trans1_blk_num_view_lists, 0}}},
        {COMMAND(read_trans1_st_rev), OPERATION_READ, 1, {{item::trans1_st_rev, 0}}},
        {COMMAND(write_trans1_target_mode), OPERATION_WRITE, 5, {{item::trans1_target_mode, 0}}},
        {COMMAND(read_trans1_mode), OPERATION_READ, 6,
         {{item::trans1_actual_mode, 0}, {item::trans1_permitted_mode, 0}, {item::trans1_normal_mode, 0}}},
        {COMMAND(read_trans1_alarm), OPERATION_READ, 7,
         {{item::trans1_current_state_alarm_sum, 0}, {item::trans1_unacknowledged_state_alarm_sum, 0},
          {item::trans1_unreported_state_alarm_sum, 0}, {item::trans1_disabled_state_alarm_sum, 0}}},
        {COMMAND(write_trans1_measurement_mode), OPERATION_WRITE, 10, {{item::trans1_measurement_mode, 0}}},
        {COMMAND(read_trans1_zero_point_adjust), OPERATION_READ, 13, {{item::trans1_zero_point_adjust, 0}}},
        {COMMAND(read_nominal_size), OPERATION_READ, 15, {{item::trans1_nominal_size, 0}}},
        {COMMAND(write_nominal_size), OPERATION_WRITE, 15, {{item::trans1_nominal_size, 0}}},
        {COMMAND(read_nominal_size_units), OPERATION_READ, 16, {{item::trans1_nominal_size_units, 0}}},
        {COMMAND(read_trans1_volume_flow), OPERATION_READ, 17,
         {{item::trans1_volume_flow_value, 0}, {item::trans1_volume_flow_status_quality, 252},
          {item::trans1_volume_flow_status_limit, 3}}},
        {COMMAND(read_trans1_volume_flow_upper_limit), OPERATION_READ, 20,
         {{item::trans1_volume_flow_upper_limit, 0}}},
        {COMMAND(write_trans1_temperature_unit), OPERATION_WRITE, 30, {{item::trans1_temperature_unit, 0}}},
    };
    for (const Row& row : rows) {
        for (int measid : {1, 4}) {
            auto obj = run(row.command, row.callback, measid);
            const std::string name = calc.definition(row.command)->name();
            SCOPED_TRACE(name + " phys_measid " + std::to_string(measid));
            const auto& command = static_cast<const CDDCommand&>(*obj);
            ASSERT_NE(command.block(), nullptr);
            EXPECT_EQ(command.block()->getcDefinition()->name(), "transducer_block_1");
            EXPECT_EQ(command.slot(), nullptr);
            ASSERT_NE(command.index(), nullptr);
            EXPECT_EQ(command.index()->value(), row.index);
            EXPECT_EQ(command.operation(), row.operation);
            EXPECT_TRUE(command.attributesAvailable());
            EXPECT_EQ(count("IObjectStore::getCurrentValue(phys_measid)"), 0);

            ASSERT_EQ(command.transactions()->size(), 1u);
            const CDDTransaction& transaction = command.transactions()->items()[0];
            EXPECT_EQ(transaction.number(), 0);
            ASSERT_NE(transaction.request(), nullptr);
            ASSERT_NE(transaction.reply(), nullptr);
            const bool isRead = row.operation == OPERATION_READ;
            const CDDDataItemList& filled = isRead ? *transaction.reply() : *transaction.request();
            EXPECT_EQ((isRead ? transaction.request() : transaction.reply())->size(), 0u);
            ASSERT_EQ(filled.size(), row.items.size());
            for (std::size_t i = 0; i < row.items.size(); ++i) {
                const CDDDataItem& data = filled.items()[i];
                EXPECT_EQ(data.kind(), DATAITEM_REFERENCE);
                ASSERT_TRUE(data.reference().definition().has_value());
                EXPECT_EQ(data.reference().definition()->getID(), row.items[i].id);
                EXPECT_EQ(data.mask(), row.items[i].mask);
            }
        }
    }
}

// Every command of the group carries exactly the variables of its item set from the build, in the
// same order, in the list its operation fills.
TEST_F(CommandsHeaderAndFlowTest, DataItemsMatchTheBuildsItemSets)
{
    const std::pair<std::int32_t, Callback> commands[] = {
        {COMMAND(read_trans1_blk)},
        {COMMAND(read_trans1_st_rev)},
        {COMMAND(read_trans1_tag_desc)},
        {COMMAND(write_trans1_tag_desc)},
        {COMMAND(read_trans1_strategy)},
        {COMMAND(write_trans1_strategy)},
        {COMMAND(read_trans1_alert_key)},
        {COMMAND(write_trans1_alert_key)},
        {COMMAND(read_trans1_target_mode)},
        {COMMAND(write_trans1_target_mode)},
        {COMMAND(read_trans1_mode)},
        {COMMAND(read_trans1_alarm)},
        {COMMAND(read_trans1_calibration_factor)},
        {COMMAND(write_trans1_calibration_factor)},
        {COMMAND(read_trans1_low_flow_cutoff)},
        {COMMAND(write_trans1_low_flow_cutoff)},
        {COMMAND(read_trans1_measurement_mode)},
        {COMMAND(write_trans1_measurement_mode)},
        {COMMAND(read_trans1_flow_direction)},
        {COMMAND(write_trans1_flow_direction)},
        {COMMAND(read_trans1_zero_point)},
        {COMMAND(write_trans1_zero_point)},
        {COMMAND(read_trans1_zero_point_adjust)},
        {COMMAND(write_trans1_zero_point_adjust)},
        {COMMAND(read_trans1_zero_point_unit)},
        {COMMAND(write_trans1_zero_point_unit)},
        {COMMAND(read_nominal_size)},
        {COMMAND(read_nominal_size_units)},
        {COMMAND(read_trans1_volume_flow)},
        {COMMAND(read_trans1_volume_flow_unit)},
        {COMMAND(write_trans1_volume_flow_unit)},
        {COMMAND(read_trans1_volume_flow_lower_limit)},
        {COMMAND(read_trans1_volume_flow_upper_limit)},
        {COMMAND(read_trans1_temperature_unit)},
        {COMMAND(write_trans1_temperature_unit)},
        {COMMAND(write_nominal_size)},
    };
    for (const auto& [id, callback] : commands) {
        auto obj = run(id, callback);
        const std::string name = calc.definition(id)->name();
        SCOPED_TRACE(name);
        const auto& command = static_cast<const CDDCommand&>(*obj);
        const bool isRead = name.rfind("read_", 0) == 0;
        EXPECT_EQ(command.operation(), isRead ? OPERATION_READ : OPERATION_WRITE);
        ASSERT_EQ(command.transactions()->size(), 1u);
        const CDDTransaction& transaction = command.transactions()->items()[0];
        for (const bool request : {true, false}) {
            Names carried;
            for (const auto& data : (request ? transaction.request() : transaction.reply())->items())
                carried.push_back(data.reference().definition()->name());
            const auto& sets = request ? host.requests : host.replies;
            Names built;
            for (const auto& set : sets)
                if (set.command == name)
                    built = set.items;
            EXPECT_EQ(carried, built) << (request ? "request" : "reply");
        }
    }
}

} // namespace
