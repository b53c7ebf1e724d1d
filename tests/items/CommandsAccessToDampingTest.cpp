// The transducer block's commands for access, reset, low-flow cutoff, sampling, pressure shock,
// empty pipe detection, electrode cleaning, shot time and damping: fixed and device-dependent
// relative indexes with their fetches, data items and masks, and agreement with the item sets the
// build hands to the store.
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

#define COMMAND(name) item::name, &CAttributeCalculation::calc_##name

class CommandsAccessToDampingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.attachHost(&host);
        calc.buildModel();
        host.objects.clear();
        host.values["phys_measid"] = CDDCommonVariant(0);   // from here on only reassigned
    }

    // Runs the command's callback on `obj` with `measid` as the current phys_measid and returns
    // how often the callback fetched phys_measid.
    long run(Callback callback, CDDObject* obj, int measid)
    {
        host.values["phys_measid"] = CDDCommonVariant(measid);
        JournalScope scope;
        EXPECT_EQ((calc.*callback)(0, obj), obj);
        long fetches = 0;
        for (const auto& call : scope.journal.calls())
            fetches += call == "IObjectStore::getCurrentValue(phys_measid)";
        return fetches;
    }
    std::unique_ptr<CDDObject> object(std::int32_t id)
    {
        return std::unique_ptr<CDDObject>(ddCreateObject(*calc.definition(id)));
    }
    static const CDDCommand& command(const std::unique_ptr<CDDObject>& obj)
    {
        return static_cast<const CDDCommand&>(*obj);
    }
    // The list the operation fills; the other list must be present and empty.
    static const CDDDataItemList& filledList(const CDDCommand& command)
    {
        const CDDTransaction& transaction = command.transactions()->items()[0];
        const bool isRead = command.operation() == OPERATION_READ;
        EXPECT_NE(transaction.request(), nullptr);
        EXPECT_NE(transaction.reply(), nullptr);
        EXPECT_EQ((isRead ? transaction.request() : transaction.reply())->size(), 0u);
        return isRead ? *transaction.reply() : *transaction.request();
    }

    RecordingHost host;
    CAttributeCalculation calc;
};

// The index follows phys_measid: the first value for 1 (one fetch) and 2 (two fetches), the second
// for every other value (two fetches); operation and data item stay as they are.
TEST_F(CommandsAccessToDampingTest, DeviceDependentIndex)
{
    struct Row {
        std::int32_t command;
        Callback callback;
        enumDDCommandOperationType operation;
        std::int32_t lxOrMx, other;
        std::int32_t variable;
    };
    const Row rows[] = {
        {COMMAND(read_trans1_epd_electrode), OPERATION_READ, 63, 73, item::trans1_epd_electrode},
        {COMMAND(write_trans1_empty_pipe_detection), OPERATION_WRITE, 64, 73, item::trans1_empty_pipe_detection},
        {COMMAND(read_trans1_oed_empty_value), OPERATION_READ, 121, 74, item::trans1_oed_empty_value},
        {COMMAND(write_trans1_full_pipe_adjust_value), OPERATION_WRITE, 66, 75, item::trans1_full_pipe_adjust_value},
        {COMMAND(read_trans1_epd_response_time), OPERATION_READ, 67, 76, item::trans1_epd_response_time},
        {COMMAND(write_trans1_system_damping), OPERATION_WRITE, 76, 64, item::trans1_system_damping},
    };
    struct Case {
        int measid;
        bool first;
        long fetches;
    };
    const Case cases[] = {{1, true, 1},   {2, true, 2},   {4, false, 2},  {8, false, 2},
                          {0, false, 2},  {3, false, 2},  {16, false, 2}, {-1, false, 2}};
    for (const Row& row : rows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(calc.definition(row.command)->name() + " phys_measid " + std::to_string(c.measid));
            const long before = CDDPersistent::liveCount();
            auto obj = object(row.command);
            EXPECT_EQ(run(row.callback, obj.get(), c.measid), c.fetches);
            const CDDCommand& cmd = command(obj);
            ASSERT_NE(cmd.block(), nullptr);
            EXPECT_EQ(cmd.block()->getcDefinition()->name(), "transducer_block_1");
            ASSERT_NE(cmd.index(), nullptr);
            EXPECT_EQ(cmd.index()->value(), c.first ? row.lxOrMx : row.other);
            EXPECT_EQ(cmd.operation(), row.operation);
            ASSERT_EQ(cmd.transactions()->size(), 1u);
            const CDDDataItemList& list = filledList(cmd);
            ASSERT_EQ(list.size(), 1u);
            EXPECT_EQ(list.items()[0].reference().definition()->getID(), row.variable);
            EXPECT_EQ(list.items()[0].mask(), 0u);
            // The fetched values and the block went with the callback; the rest goes with the command.
            obj.reset();
            EXPECT_EQ(CDDPersistent::liveCount(), before);
        }
    }
}

TEST_F(CommandsAccessToDampingTest, IndexIsDecidedAnewOnEveryCall)
{
    auto obj = object(item::read_trans1_system_damping);
    run(&CAttributeCalculation::calc_read_trans1_system_damping, obj.get(), 8);
    EXPECT_EQ(command(obj).index()->value(), 64);
    run(&CAttributeCalculation::calc_read_trans1_system_damping, obj.get(), 2);
    EXPECT_EQ(command(obj).index()->value(), 76);
}

// Fixed indexes hold for every phys_measid, which is never fetched: access, reset with the device's
// reset variable, low-flow cutoff, the sampling frequency with its status, the nominal size unit,
// pressure shock, the EPD period and the shot time.
TEST_F(CommandsAccessToDampingTest, FixedIndex)
{
    struct Row {
        std::int32_t command;
        Callback callback;
        enumDDCommandOperationType operation;
        std::int32_t index;
        std::vector<Item> items;
    };
    const Row rows[] = {
        {COMMAND(write_trans1_access_code), OPERATION_WRITE, 53, {{item::trans1_access_code, 0}}},
        {COMMAND(read_trans1_status_access), OPERATION_READ, 55, {{item::trans1_status_access, 0}}},
        {COMMAND(read_trans1_system_reset), OPERATION_READ, 56, {{item::trans1_system_reset_device, 0}}},
        {COMMAND(write_trans1_system_reset), OPERATION_WRITE, 56, {{item::trans1_system_reset_device, 0}}},
        {COMMAND(read_trans1_positive_zero_return), OPERATION_READ, 59, {{item::trans1_positive_zero_return, 0}}},
        {COMMAND(write_trans1_assign_low_flow_cutoff), OPERATION_WRITE, 60,
         {{item::trans1_assign_low_flow_cutoff, 0}}},
        {COMMAND(read_trans1_off_value_low_flow_cutoff), OPERATION_READ, 62,
         {{item::trans1_off_value_low_flow_cutoff, 0}}},
        {COMMAND(read_trans1_sampling_freq_value), OPERATION_READ, 41,
         {{item::trans1_sampling_freq_value, 0}, {item::trans1_sampling_freq_status_quality, 252},
          {item::trans1_sampling_freq_status_limit, 3}}},
        {COMMAND(write_trans1_nominal_size_units), OPERATION_WRITE, 16, {{item::trans1_nominal_size_units, 0}}},
        {COMMAND(read_trans1_pressure_shock_surpres), OPERATION_READ, 168,
         {{item::trans1_pressure_shock_surpres, 0}}},
        {COMMAND(write_trans1_epd_periode), OPERATION_WRITE, 68, {{item::trans1_epd_periode, 0}}},
        {COMMAND(read_trans1_shot_time), OPERATION_READ, 75, {{item::trans1_shot_time, 0}}},
    };
    for (const Row& row : rows) {
        for (int measid : {1, 2, 4, 8, 0}) {
            SCOPED_TRACE(calc.definition(row.command)->name() + " phys_measid " + std::to_string(measid));
            auto obj = object(row.command);
            EXPECT_EQ(run(row.callback, obj.get(), measid), 0);
            const CDDCommand& cmd = command(obj);
            ASSERT_NE(cmd.block(), nullptr);
            EXPECT_EQ(cmd.block()->getcDefinition()->name(), "transducer_block_1");
            EXPECT_EQ(cmd.slot(), nullptr);
            EXPECT_EQ(cmd.index()->value(), row.index);
            EXPECT_EQ(cmd.operation(), row.operation);
            EXPECT_TRUE(cmd.attributesAvailable());
            ASSERT_EQ(cmd.transactions()->size(), 1u);
            EXPECT_EQ(cmd.transactions()->items()[0].number(), 0);
            const CDDDataItemList& list = filledList(cmd);
            ASSERT_EQ(list.size(), row.items.size());
            for (std::size_t i = 0; i < row.items.size(); ++i) {
                EXPECT_EQ(list.items()[i].kind(), DATAITEM_REFERENCE);
                EXPECT_EQ(list.items()[i].reference().definition()->getID(), row.items[i].id);
                EXPECT_EQ(list.items()[i].mask(), row.items[i].mask);
            }
        }
    }
}

// Every command of the group carries exactly the variables of its item set from the build, in the
// same order, in the list its operation fills.
TEST_F(CommandsAccessToDampingTest, DataItemsMatchTheBuildsItemSets)
{
    const std::pair<std::int32_t, Callback> commands[] = {
        {COMMAND(read_trans1_access_code)},
        {COMMAND(write_trans1_access_code)},
        {COMMAND(read_trans1_define_private_code)},
        {COMMAND(write_trans1_define_private_code)},
        {COMMAND(read_trans1_status_access)},
        {COMMAND(read_trans1_system_reset)},
        {COMMAND(write_trans1_system_reset)},
        {COMMAND(read_trans1_install_direction_sensor)},
        {COMMAND(write_trans1_install_direction_sensor)},
        {COMMAND(read_trans1_nominal_diameter)},
        {COMMAND(read_trans1_positive_zero_return)},
        {COMMAND(write_trans1_assign_low_flow_cutoff)},
        {COMMAND(read_trans1_on_value_low_flow_cutoff)},
        {COMMAND(write_trans1_on_value_low_flow_cutoff)},
        {COMMAND(read_trans1_off_value_low_flow_cutoff)},
        {COMMAND(write_trans1_off_value_low_flow_cutoff)},
        {COMMAND(read_trans1_sampling_freq_value)},
        {COMMAND(read_trans1_sampling_freq_units)},
        {COMMAND(write_trans1_sampling_freq_units)},
        {COMMAND(write_trans1_nominal_size_units)},
        {COMMAND(read_trans1_pressure_shock_surpres)},
        {COMMAND(write_trans1_pressure_shock_surpres)},
        {COMMAND(read_trans1_epd_electrode)},
        {COMMAND(read_trans1_empty_pipe_detection)},
        {COMMAND(write_trans1_empty_pipe_detection)},
        {COMMAND(read_trans1_empty_pipe_adjust_value)},
        {COMMAND(write_trans1_empty_pipe_adjust_value)},
        {COMMAND(read_trans1_oed_empty_value)},
        {COMMAND(write_trans1_oed_empty_value)},
        {COMMAND(read_trans1_full_pipe_adjust_value)},
        {COMMAND(write_trans1_full_pipe_adjust_value)},
        {COMMAND(read_trans1_oed_full_value)},
        {COMMAND(write_trans1_oed_full_value)},
        {COMMAND(read_trans1_epd_response_time)},
        {COMMAND(write_trans1_epd_response_time)},
        {COMMAND(read_trans1_epd_periode)},
        {COMMAND(write_trans1_epd_periode)},
        {COMMAND(read_trans1_epd_adjustment)},
        {COMMAND(write_trans1_epd_adjustment)},
        {COMMAND(read_trans1_ecc)},
        {COMMAND(write_trans1_ecc)},
        {COMMAND(read_trans1_ecc_duration)},
        {COMMAND(write_trans1_ecc_duration)},
        {COMMAND(read_trans1_ecc_recovery_time)},
        {COMMAND(write_trans1_ecc_recovery_time)},
        {COMMAND(read_trans1_ecc_cleaning_cycle)},
        {COMMAND(write_trans1_ecc_cleaning_cycle)},
        {COMMAND(read_trans1_ecc_polarity)},
        {COMMAND(write_trans1_ecc_polarity)},
        {COMMAND(read_trans1_shot_time)},
        {COMMAND(write_trans1_shot_time)},
        {COMMAND(read_trans1_system_damping)},
        {COMMAND(write_trans1_system_damping)},
    };
    for (const auto& [id, callback] : commands) {
        const std::string name = calc.definition(id)->name();
        SCOPED_TRACE(name);
        auto obj = object(id);
        run(callback, obj.get(), 4);
        const CDDCommand& cmd = command(obj);
        const bool isRead = name.rfind("read_", 0) == 0;
        EXPECT_EQ(cmd.operation(), isRead ? OPERATION_READ : OPERATION_WRITE);
        ASSERT_EQ(cmd.transactions()->size(), 1u);
        const CDDTransaction& transaction = cmd.transactions()->items()[0];
        for (const bool request : {true, false}) {
            Names carried;
            for (const auto& data : (request ? transaction.request() : transaction.reply())->items())
                carried.push_back(data.reference().definition()->name());
            Names built;
            for (const auto& set : request ? host.requests : host.replies)
                if (set.command == name)
                    built = set.items;
            EXPECT_EQ(carried, built) << (request ? "request" : "reply");
        }
    }
}

} // namespace
