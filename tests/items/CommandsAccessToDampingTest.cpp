// The transducer block's commands for access, reset, low-flow cutoff, sampling, pressure shock,
// empty pipe detection, electrode cleaning, shot time and damping: fixed and device-dependent
// relative indexes with their fetches, data items and masks, and agreement with the item sets the
// build hands to the store.
#include "ItemTest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace items_commands_access_to_damping_test {

using namespace itemtest;

// Declaring a member named run here hides any other run for unqualified calls in these tests.
// Tests in this fixture therefore build a command with object(...) and pass it in, which also lets
// one command be run more than once.
class CommandsAccessToDampingTest : public ItemTest {
protected:
    // Every command here may fetch phys_measid, so the fixture gives it a value before any test
    // body runs.
    void SetUp() override
    {
        // The base setup runs first, and the seed is added on top of it.
        ItemTest::SetUp();
        host.values["phys_measid"] = CDDCommonVariant(0);   // from here on only reassigned
    }

    // Runs the command's callback on `obj` with `measid` as the current phys_measid and returns
    // how often the callback fetched phys_measid.
    long run(Callback callback, CDDObject* obj, int measid)
    {
        // Written before runOn because the callback reads phys_measid during the run.
        host.values["phys_measid"] = CDDCommonVariant(measid);
        // Works on the given object rather than a new one, which lets
        // IndexIsDecidedAnewOnEveryCall run the same command twice.
        runOn(obj, callback);
        // Read after the run and returned, so each test can compare it with its expected fetch
        // count.
        return fetches("phys_measid");
    }
};

// The index follows phys_measid: the first value for 1 (one fetch) and 2 (two fetches), the second
// for every other value (two fetches); operation and data item stay as they are.
TEST_F(CommandsAccessToDampingTest, DeviceDependentIndex)
{
    // lxOrMx is the index expected for phys_measid 1 and 2, other is the index for every other
    // value, and variable is the single data item expected.
    struct Row {
        std::int32_t command;
        Callback callback;
        enumDDCommandOperationType operation;
        std::int32_t lxOrMx, other;
        std::int32_t variable;
    };
    // Device-dependent rows only. For write_trans1_system_damping, measid 2 gives 76 and measid 8
    // gives 64.
    const Row rows[] = {
        {ITEM(read_trans1_epd_electrode), OPERATION_READ, 63, 73, item::trans1_epd_electrode},
        {ITEM(write_trans1_empty_pipe_detection), OPERATION_WRITE, 64, 73, item::trans1_empty_pipe_detection},
        {ITEM(read_trans1_oed_empty_value), OPERATION_READ, 121, 74, item::trans1_oed_empty_value},
        {ITEM(write_trans1_full_pipe_adjust_value), OPERATION_WRITE, 66, 75, item::trans1_full_pipe_adjust_value},
        {ITEM(read_trans1_epd_response_time), OPERATION_READ, 67, 76, item::trans1_epd_response_time},
        {ITEM(write_trans1_system_damping), OPERATION_WRITE, 76, 64, item::trans1_system_damping},
    };
    struct Case {
        int measid;
        bool first;
        long fetches;
    };
    // 3 holds both 1 and 2 as bits yet gets the second value, so measid is matched by equality; 0,
    // 16 and -1 likewise fall to the second value. Only measid 1 stops after one fetch, so the
    // second fetch happens whenever the value is not 1.
    const Case cases[] = {{1, true, 1},   {2, true, 2},   {4, false, 2},  {8, false, 2},
                          {0, false, 2},  {3, false, 2},  {16, false, 2}, {-1, false, 2}};
    for (const Row& row : rows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(calc.definition(row.command)->name() + " phys_measid " + std::to_string(c.measid));
            // Taken before the command is made, so after the reset the command and everything made
            // for it must be gone.
            const long before = CDDPersistent::liveCount();
            // The command object is made without being run; the run on the next line supplies the
            // callback and the measid.
            auto obj = object(row.command);
            EXPECT_EQ(run(row.callback, obj.get(), c.measid), c.fetches);
            const CDDCommand& cmd = command(obj);
            // ASSERT because the block is dereferenced next.
            ASSERT_NE(cmd.block(), nullptr);
            EXPECT_EQ(cmd.block()->getcDefinition()->name(), "transducer_block_1");
            // ASSERT because the index is dereferenced next.
            ASSERT_NE(cmd.index(), nullptr);
            // first selects lxOrMx; every other case expects the row's other index.
            EXPECT_EQ(cmd.index()->value(), c.first ? row.lxOrMx : row.other);
            EXPECT_EQ(cmd.operation(), row.operation);
            // Exactly one transaction; dataItemsOf then checks its single item with mask 0.
            ASSERT_EQ(cmd.transactions()->size(), 1u);
            EXPECT_EQ(dataItemsOf(cmd), (DataItems{{row.variable, 0}}));
            // The fetched values and the block went with the callback; the rest goes with the command.
            obj.reset();
            // Compared per row and measid, so anything still alive after one case's reset shows up
            // at that case.
            EXPECT_EQ(CDDPersistent::liveCount(), before);
        }
    }
}

TEST_F(CommandsAccessToDampingTest, IndexIsDecidedAnewOnEveryCall)
{
    // One object for both runs; the index must follow the latest phys_measid.
    auto obj = object(item::read_trans1_system_damping);
    run(&CAttributeCalculation::calc_read_trans1_system_damping, obj.get(), 8);
    // With 8 the second value, 64, is set.
    EXPECT_EQ(command(obj).index()->value(), 64);
    run(&CAttributeCalculation::calc_read_trans1_system_damping, obj.get(), 2);
    // With 2 the same object now carries 76, so the first call's result does not stick.
    EXPECT_EQ(command(obj).index()->value(), 76);
}

// Fixed indexes hold for every phys_measid, which is never fetched: access, reset with the device's
// reset variable, low-flow cutoff, the sampling frequency with its status, the nominal size unit,
// pressure shock, the EPD period and the shot time.
TEST_F(CommandsAccessToDampingTest, FixedIndex)
{
    // items holds each expected data item with its mask. Most rows have one item with mask 0; only
    // sampling_freq_value carries three.
    struct Row {
        std::int32_t command;
        Callback callback;
        enumDDCommandOperationType operation;
        std::int32_t index;
        DataItems items;
    };
    // Reads and writes of the system reset both use index 56 and carry trans1_system_reset_device.
    const Row rows[] = {
        {ITEM(write_trans1_access_code), OPERATION_WRITE, 53, {{item::trans1_access_code, 0}}},
        {ITEM(read_trans1_status_access), OPERATION_READ, 55, {{item::trans1_status_access, 0}}},
        {ITEM(read_trans1_system_reset), OPERATION_READ, 56, {{item::trans1_system_reset_device, 0}}},
        {ITEM(write_trans1_system_reset), OPERATION_WRITE, 56, {{item::trans1_system_reset_device, 0}}},
        {ITEM(read_trans1_positive_zero_return), OPERATION_READ, 59, {{item::trans1_positive_zero_return, 0}}},
        {ITEM(write_trans1_assign_low_flow_cutoff), OPERATION_WRITE, 60,
         {{item::trans1_assign_low_flow_cutoff, 0}}},
        {ITEM(read_trans1_off_value_low_flow_cutoff), OPERATION_READ, 62,
         {{item::trans1_off_value_low_flow_cutoff, 0}}},
        {ITEM(read_trans1_sampling_freq_value), OPERATION_READ, 41,
         {{item::trans1_sampling_freq_value, 0}, {item::trans1_sampling_freq_status_quality, 252},
          {item::trans1_sampling_freq_status_limit, 3}}},
        {ITEM(write_trans1_nominal_size_units), OPERATION_WRITE, 16, {{item::trans1_nominal_size_units, 0}}},
        {ITEM(read_trans1_pressure_shock_surpres), OPERATION_READ, 168,
         {{item::trans1_pressure_shock_surpres, 0}}},
        {ITEM(write_trans1_epd_periode), OPERATION_WRITE, 68, {{item::trans1_epd_periode, 0}}},
        {ITEM(read_trans1_shot_time), OPERATION_READ, 75, {{item::trans1_shot_time, 0}}},
    };
    for (const Row& row : rows) {
        // Covers 1 and 2, which pick the first value for dependent commands, and 4, 8 and 0, which
        // pick the second; a fixed command must give the same index for all of them.
        for (int measid : {1, 2, 4, 8, 0}) {
            SCOPED_TRACE(calc.definition(row.command)->name() + " phys_measid " + std::to_string(measid));
            auto obj = object(row.command);
            // Zero fetches: a fixed index never asks for phys_measid.
            EXPECT_EQ(run(row.callback, obj.get(), measid), 0);
            const CDDCommand& cmd = command(obj);
            ASSERT_NE(cmd.block(), nullptr);
            EXPECT_EQ(cmd.block()->getcDefinition()->name(), "transducer_block_1");
            // No slot is set for these commands.
            EXPECT_EQ(cmd.slot(), nullptr);
            EXPECT_EQ(cmd.index()->value(), row.index);
            EXPECT_EQ(cmd.operation(), row.operation);
            // The callback must mark attributes available.
            EXPECT_TRUE(cmd.attributesAvailable());
            ASSERT_EQ(cmd.transactions()->size(), 1u);
            // The single transaction has number 0.
            EXPECT_EQ(cmd.transactions()->items()[0].number(), 0);
            EXPECT_EQ(dataItemsOf(cmd), row.items);
        }
    }
}

// Every command of the group carries exactly the variables of its item set from the build, in the
// same order, in the list its operation fills.
TEST_F(CommandsAccessToDampingTest, DataItemsMatchTheBuildsItemSets)
{
    // Each ITEM(...) entry fills both members of the pair. The list covers the reads and writes of
    // the whole group, including commands absent from the index tables above.
    const std::pair<std::int32_t, Callback> commands[] = {
        {ITEM(read_trans1_access_code)},
        {ITEM(write_trans1_access_code)},
        {ITEM(read_trans1_define_private_code)},
        {ITEM(write_trans1_define_private_code)},
        {ITEM(read_trans1_status_access)},
        {ITEM(read_trans1_system_reset)},
        {ITEM(write_trans1_system_reset)},
        {ITEM(read_trans1_install_direction_sensor)},
        {ITEM(write_trans1_install_direction_sensor)},
        {ITEM(read_trans1_nominal_diameter)},
        {ITEM(read_trans1_positive_zero_return)},
        {ITEM(write_trans1_assign_low_flow_cutoff)},
        {ITEM(read_trans1_on_value_low_flow_cutoff)},
        {ITEM(write_trans1_on_value_low_flow_cutoff)},
        {ITEM(read_trans1_off_value_low_flow_cutoff)},
        {ITEM(write_trans1_off_value_low_flow_cutoff)},
        {ITEM(read_trans1_sampling_freq_value)},
        {ITEM(read_trans1_sampling_freq_units)},
        {ITEM(write_trans1_sampling_freq_units)},
        {ITEM(write_trans1_nominal_size_units)},
        {ITEM(read_trans1_pressure_shock_surpres)},
        {ITEM(write_trans1_pressure_shock_surpres)},
        {ITEM(read_trans1_epd_electrode)},
        {ITEM(read_trans1_empty_pipe_detection)},
        {ITEM(write_trans1_empty_pipe_detection)},
        {ITEM(read_trans1_empty_pipe_adjust_value)},
        {ITEM(write_trans1_empty_pipe_adjust_value)},
        {ITEM(read_trans1_oed_empty_value)},
        {ITEM(write_trans1_oed_empty_value)},
        {ITEM(read_trans1_full_pipe_adjust_value)},
        {ITEM(write_trans1_full_pipe_adjust_value)},
        {ITEM(read_trans1_oed_full_value)},
        {ITEM(write_trans1_oed_full_value)},
        {ITEM(read_trans1_epd_response_time)},
        {ITEM(write_trans1_epd_response_time)},
        {ITEM(read_trans1_epd_periode)},
        {ITEM(write_trans1_epd_periode)},
        {ITEM(read_trans1_epd_adjustment)},
        {ITEM(write_trans1_epd_adjustment)},
        {ITEM(read_trans1_ecc)},
        {ITEM(write_trans1_ecc)},
        {ITEM(read_trans1_ecc_duration)},
        {ITEM(write_trans1_ecc_duration)},
        {ITEM(read_trans1_ecc_recovery_time)},
        {ITEM(write_trans1_ecc_recovery_time)},
        {ITEM(read_trans1_ecc_cleaning_cycle)},
        {ITEM(write_trans1_ecc_cleaning_cycle)},
        {ITEM(read_trans1_ecc_polarity)},
        {ITEM(write_trans1_ecc_polarity)},
        {ITEM(read_trans1_shot_time)},
        {ITEM(write_trans1_shot_time)},
        {ITEM(read_trans1_system_damping)},
        {ITEM(write_trans1_system_damping)},
    };
    // The structured binding splits each pair into the id used for naming and the callback handed
    // to run.
    for (const auto& [id, callback] : commands) {
        const std::string name = calc.definition(id)->name();
        SCOPED_TRACE(name);
        auto obj = object(id);
        // measid 4 picks the second index for dependent commands; the fetch count is not checked
        // here.
        run(callback, obj.get(), 4);
        // Compares the command's data items with the item set the build gives the store under this
        // name.
        expectTheBuildsItemSets(command(obj), name);
    }
}

// Every command of the group, row by row: block, the index for phys_measid 1 and for another
// value (the same where it is fixed), operation and data items with their masks; a fixed index
// never asks for phys_measid, a device-dependent one asks once for 1 and twice for 4.
TEST_F(CommandsAccessToDampingTest, EveryCommandOfTheGroup)
{
    // lxOrMx and other are equal for fixed rows and differ for device-dependent ones; the loop
    // below decides which kind a row is from this alone.
    struct Row {
        std::int32_t command;
        Callback callback;
        enumDDCommandOperationType operation;
        std::int32_t lxOrMx, other;
        DataItems items;
    };
    // The dependent rows are EPD electrode, empty pipe detection, the empty and full adjust and
    // OED values, EPD response time and system damping. For read_trans1_oed_empty_value, measid 1
    // gives 121 and measid 4 gives 74, the same index that empty_pipe_adjust_value uses.
    const Row rows[] = {
        {ITEM(read_trans1_access_code), OPERATION_READ, 53, 53, {{item::trans1_access_code, 0}}},
        {ITEM(write_trans1_access_code), OPERATION_WRITE, 53, 53, {{item::trans1_access_code, 0}}},
        {ITEM(read_trans1_define_private_code), OPERATION_READ, 54, 54, {{item::trans1_define_private_code, 0}}},
        {ITEM(write_trans1_define_private_code), OPERATION_WRITE, 54, 54, {{item::trans1_define_private_code, 0}}},
        {ITEM(read_trans1_status_access), OPERATION_READ, 55, 55, {{item::trans1_status_access, 0}}},
        {ITEM(read_trans1_system_reset), OPERATION_READ, 56, 56, {{item::trans1_system_reset_device, 0}}},
        {ITEM(write_trans1_system_reset), OPERATION_WRITE, 56, 56, {{item::trans1_system_reset_device, 0}}},
        {ITEM(read_trans1_install_direction_sensor), OPERATION_READ, 57, 57,
         {{item::trans1_install_direction_sensor, 0}}},
        {ITEM(write_trans1_install_direction_sensor), OPERATION_WRITE, 57, 57,
         {{item::trans1_install_direction_sensor, 0}}},
        {ITEM(read_trans1_nominal_diameter), OPERATION_READ, 58, 58, {{item::trans1_nominal_diameter, 0}}},
        {ITEM(read_trans1_positive_zero_return), OPERATION_READ, 59, 59, {{item::trans1_positive_zero_return, 0}}},
        {ITEM(write_trans1_assign_low_flow_cutoff), OPERATION_WRITE, 60, 60,
         {{item::trans1_assign_low_flow_cutoff, 0}}},
        {ITEM(read_trans1_on_value_low_flow_cutoff), OPERATION_READ, 61, 61,
         {{item::trans1_on_value_low_flow_cutoff, 0}}},
        {ITEM(write_trans1_on_value_low_flow_cutoff), OPERATION_WRITE, 61, 61,
         {{item::trans1_on_value_low_flow_cutoff, 0}}},
        {ITEM(read_trans1_off_value_low_flow_cutoff), OPERATION_READ, 62, 62,
         {{item::trans1_off_value_low_flow_cutoff, 0}}},
        {ITEM(write_trans1_off_value_low_flow_cutoff), OPERATION_WRITE, 62, 62,
         {{item::trans1_off_value_low_flow_cutoff, 0}}},
        {ITEM(read_trans1_sampling_freq_value), OPERATION_READ, 41, 41,
         {{item::trans1_sampling_freq_value, 0}, {item::trans1_sampling_freq_status_quality, 252},
          {item::trans1_sampling_freq_status_limit, 3}}},
        {ITEM(read_trans1_sampling_freq_units), OPERATION_READ, 42, 42, {{item::trans1_sampling_freq_units, 0}}},
        {ITEM(write_trans1_sampling_freq_units), OPERATION_WRITE, 42, 42, {{item::trans1_sampling_freq_units, 0}}},
        {ITEM(write_trans1_nominal_size_units), OPERATION_WRITE, 16, 16, {{item::trans1_nominal_size_units, 0}}},
        {ITEM(read_trans1_pressure_shock_surpres), OPERATION_READ, 168, 168,
         {{item::trans1_pressure_shock_surpres, 0}}},
        {ITEM(write_trans1_pressure_shock_surpres), OPERATION_WRITE, 168, 168,
         {{item::trans1_pressure_shock_surpres, 0}}},
        {ITEM(read_trans1_epd_electrode), OPERATION_READ, 63, 73, {{item::trans1_epd_electrode, 0}}},
        {ITEM(read_trans1_empty_pipe_detection), OPERATION_READ, 64, 73, {{item::trans1_empty_pipe_detection, 0}}},
        {ITEM(write_trans1_empty_pipe_detection), OPERATION_WRITE, 64, 73, {{item::trans1_empty_pipe_detection, 0}}},
        {ITEM(read_trans1_empty_pipe_adjust_value), OPERATION_READ, 65, 74,
         {{item::trans1_empty_pipe_adjust_value, 0}}},
        {ITEM(write_trans1_empty_pipe_adjust_value), OPERATION_WRITE, 65, 74,
         {{item::trans1_empty_pipe_adjust_value, 0}}},
        {ITEM(read_trans1_oed_empty_value), OPERATION_READ, 121, 74, {{item::trans1_oed_empty_value, 0}}},
        {ITEM(write_trans1_oed_empty_value), OPERATION_WRITE, 121, 74, {{item::trans1_oed_empty_value, 0}}},
        {ITEM(read_trans1_full_pipe_adjust_value), OPERATION_READ, 66, 75,
         {{item::trans1_full_pipe_adjust_value, 0}}},
        {ITEM(write_trans1_full_pipe_adjust_value), OPERATION_WRITE, 66, 75,
         {{item::trans1_full_pipe_adjust_value, 0}}},
        {ITEM(read_trans1_oed_full_value), OPERATION_READ, 122, 75, {{item::trans1_oed_full_value, 0}}},
        {ITEM(write_trans1_oed_full_value), OPERATION_WRITE, 122, 75, {{item::trans1_oed_full_value, 0}}},
        {ITEM(read_trans1_epd_response_time), OPERATION_READ, 67, 76, {{item::trans1_epd_response_time, 0}}},
        {ITEM(write_trans1_epd_response_time), OPERATION_WRITE, 67, 76, {{item::trans1_epd_response_time, 0}}},
        {ITEM(read_trans1_epd_periode), OPERATION_READ, 68, 68, {{item::trans1_epd_periode, 0}}},
        {ITEM(write_trans1_epd_periode), OPERATION_WRITE, 68, 68, {{item::trans1_epd_periode, 0}}},
        {ITEM(read_trans1_epd_adjustment), OPERATION_READ, 69, 69, {{item::trans1_epd_adjustment, 0}}},
        {ITEM(write_trans1_epd_adjustment), OPERATION_WRITE, 69, 69, {{item::trans1_epd_adjustment, 0}}},
        {ITEM(read_trans1_ecc), OPERATION_READ, 70, 70, {{item::trans1_ecc, 0}}},
        {ITEM(write_trans1_ecc), OPERATION_WRITE, 70, 70, {{item::trans1_ecc, 0}}},
        {ITEM(read_trans1_ecc_duration), OPERATION_READ, 71, 71, {{item::trans1_ecc_duration, 0}}},
        {ITEM(write_trans1_ecc_duration), OPERATION_WRITE, 71, 71, {{item::trans1_ecc_duration, 0}}},
        {ITEM(read_trans1_ecc_recovery_time), OPERATION_READ, 72, 72, {{item::trans1_ecc_recovery_time, 0}}},
        {ITEM(write_trans1_ecc_recovery_time), OPERATION_WRITE, 72, 72, {{item::trans1_ecc_recovery_time, 0}}},
        {ITEM(read_trans1_ecc_cleaning_cycle), OPERATION_READ, 73, 73, {{item::trans1_ecc_cleaning_cycle, 0}}},
        {ITEM(write_trans1_ecc_cleaning_cycle), OPERATION_WRITE, 73, 73, {{item::trans1_ecc_cleaning_cycle, 0}}},
        {ITEM(read_trans1_ecc_polarity), OPERATION_READ, 74, 74, {{item::trans1_ecc_polarity, 0}}},
        {ITEM(write_trans1_ecc_polarity), OPERATION_WRITE, 74, 74, {{item::trans1_ecc_polarity, 0}}},
        {ITEM(read_trans1_shot_time), OPERATION_READ, 75, 75, {{item::trans1_shot_time, 0}}},
        {ITEM(write_trans1_shot_time), OPERATION_WRITE, 75, 75, {{item::trans1_shot_time, 0}}},
        {ITEM(read_trans1_system_damping), OPERATION_READ, 76, 64, {{item::trans1_system_damping, 0}}},
        {ITEM(write_trans1_system_damping), OPERATION_WRITE, 76, 64, {{item::trans1_system_damping, 0}}},
    };
    for (const Row& row : rows) {
        // A row whose two indexes match counts as fixed and must fetch nothing.
        const bool dependent = row.lxOrMx != row.other;
        // Only 1 and 4 are used here; DeviceDependentIndex and FixedIndex cover the other values.
        for (int measid : {1, 4}) {
            SCOPED_TRACE(calc.definition(row.command)->name() + " phys_measid " + std::to_string(measid));
            auto obj = object(row.command);
            // Dependent rows need one fetch for 1 and two for 4; fixed rows need none.
            EXPECT_EQ(run(row.callback, obj.get(), measid), dependent ? (measid == 1 ? 1 : 2) : 0);
            const CDDCommand& cmd = command(obj);
            ASSERT_NE(cmd.block(), nullptr);
            // Checked by ID here rather than by name as in the other tests.
            EXPECT_EQ(cmd.block()->getcDefinition()->getID(), item::transducer_block_1);
            EXPECT_EQ(cmd.slot(), nullptr);
            ASSERT_NE(cmd.index(), nullptr);
            // For fixed rows both indexes are equal, so this one check serves both kinds.
            EXPECT_EQ(cmd.index()->value(), measid == 1 ? row.lxOrMx : row.other);
            EXPECT_EQ(cmd.operation(), row.operation);
            // Masks are part of the comparison, so the sampling frequency's three items must carry
            // theirs.
            EXPECT_EQ(dataItemsOf(cmd), row.items);
        }
    }
}

}  // namespace items_commands_access_to_damping_test
