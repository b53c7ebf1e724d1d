// The transducer block's commands from the integration time to the measured values: addressing,
// index (by instrument where it differs), operation and data items with their masks.
#include "ItemTest.h"

#include <string>

namespace items_commands_integration_to_units_test {

using namespace itemtest;

// One command under one value of phys_measid, and what it must carry.
struct Case {
    // Label used only in the failure trace, together with the measid value.
    const char* name;
    // Member of CAttributeCalculation that builds the command; run receives it together with the
    // command id.
    Callback callback;
    // Id of the command item handed to run; the COMMAND macro fills it from the same name as the
    // callback, so the two cannot drift apart.
    std::int32_t command;
    // Value stored as phys_measid in the host before the run; the tables use 0, 1, 2, 4 and 8.
    int measid;
    // Expected definition id of the block the command points at: transducer_block_1 for all but
    // the output value, which uses the physical block.
    std::int32_t block;
    // Expected index value; for commands indexed by instrument it depends on measid, for the rest
    // it is the same under every value.
    std::int32_t index;
    // Read or write, compared with the operation the command ends up with.
    enumDDCommandOperationType operation;
    // 0 for a fixed index, 1 when measid is 1 and one comparison settles the index, 2 when a
    // second comparison is needed, as for 2, 4, 8 and 0.
    long fetches;   // of phys_measid
    // Pairs of data item and mask: 0 takes the whole value, 255 one byte, 65535 a word, and 252
    // with 3 split one status byte into its upper six bits and lower two bits (252 + 3 = 255, no
    // bit shared).
    DataItems items;
};

// Expands to three initializers in Case and Row order: the name as a string, the matching calc_
// member and the item id; e.g. COMMAND(read_trans1_device_id) gives "read_trans1_device_id",
// &CAttributeCalculation::calc_read_trans1_device_id, item::read_trans1_device_id.
#define COMMAND(name) #name, &CAttributeCalculation::calc_##name, item::name

// Short names for the two operation values the tables compare against.
constexpr auto READ = OPERATION_READ;
constexpr auto WRITE = OPERATION_WRITE;

// Runs one command calculation per case and checks the whole resulting command against it.
class CommandsIntegrationToUnitsTest : public ItemTest {
protected:
    // Checks everything one case demands; an ASSERT failure returns from check only, so later
    // fields are not read through a null pointer and the calling loop goes on with the next case.
    void check(const Case& c)
    {
        // Every failure inside the loops would otherwise look alike; the trace names command and
        // value, e.g. "read_trans1_zero_point_qx with phys_measid 4".
        SCOPED_TRACE(std::string(c.name) + " with phys_measid " + std::to_string(c.measid));
        // The value must be in place before run, since the calculation reads it while choosing the
        // index.
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        auto obj = run(c.command, c.callback);
        // A fixed index must give 0 reads, so a needless read of phys_measid is caught here even
        // when the index itself comes out right.
        EXPECT_EQ(fetches("phys_measid"), c.fetches);

        // The result is used as a CDDCommand; every case in this file builds a command.
        const auto& command = static_cast<const CDDCommand&>(*obj);
        // Has to stop on null, since the next line dereferences the block.
        ASSERT_NE(command.block(), nullptr);
        // The block is identified through its definition id, compared with the item id given in
        // the case.
        EXPECT_EQ(command.block()->getcDefinition()->getID(), c.block);
        // None of these commands carries a slot; block and index alone address them.
        EXPECT_EQ(command.slot(), nullptr);
        // Guards the value() call on the next line.
        ASSERT_NE(command.index(), nullptr);
        // For read_trans1_zero_point_qx this is 81 under measid 1 or 2 and 12 under 0, 4 or 8.
        EXPECT_EQ(command.index()->value(), c.index);
        EXPECT_EQ(command.operation(), c.operation);
        // Items and masks are compared together, so the right item with a wrong mask fails as
        // well.
        EXPECT_EQ(dataItemsOf(command), c.items);
        // The command must come out marked complete once the calculation has run.
        EXPECT_TRUE(command.attributesAvailable());
    }
};

// Samples from the first part of the group under varied measid values, including 2, 0 and 8, which
// the row-by-row test below does not use.
TEST_F(CommandsIntegrationToUnitsTest, IntegrationToDeviceData)
{
    // The block almost every command of the group points at.
    const std::int32_t tb = item::transducer_block_1;
    // Row layout: command (name, callback, id), measid, block, index, operation, fetches, items.
    const Case cases[] = {
        // Fixed indexes never ask for phys_measid.
        {COMMAND(read_trans1_integration_time), 1, tb, 77, READ, 0, {{item::trans1_integration_time, 0}}},
        {COMMAND(write_trans1_k_factor_negative), 4, tb, 80, WRITE, 0, {{item::trans1_k_factor_negative, 0}}},
        {COMMAND(read_trans1_block_selection), 1, tb, 111, READ, 0, {{item::trans1_block_selection, 0}}},
        {COMMAND(write_trans1_block_selection), 8, tb, 111, WRITE, 0, {{item::trans1_block_selection, 0}}},
        // Index by instrument: the first value for 1 (one fetch) and 2 (two), the second otherwise.
        {COMMAND(read_trans1_zero_point_qx), 1, tb, 81, READ, 1, {{item::trans1_zero_point_qx, 0}}},
        {COMMAND(read_trans1_zero_point_qx), 2, tb, 81, READ, 2, {{item::trans1_zero_point_qx, 0}}},
        {COMMAND(read_trans1_zero_point_qx), 4, tb, 12, READ, 2, {{item::trans1_zero_point_qx, 0}}},
        {COMMAND(read_trans1_zero_point_qx), 8, tb, 12, READ, 2, {{item::trans1_zero_point_qx, 0}}},
        {COMMAND(read_trans1_zero_point_qx), 0, tb, 12, READ, 2, {{item::trans1_zero_point_qx, 0}}},
        {COMMAND(write_trans1_alarm_delay), 2, tb, 82, WRITE, 2, {{item::trans1_alarm_delay, 0}}},
        {COMMAND(write_trans1_alarm_delay), 3, tb, 60, WRITE, 2, {{item::trans1_alarm_delay, 0}}},
        {COMMAND(read_trans1_simulation_measurand), 1, tb, 83, READ, 1, {{item::trans1_simulation_measurand, 0}}},
        {COMMAND(write_trans1_simulation_measurand), 4, tb, 81, WRITE, 2, {{item::trans1_simulation_measurand, 0}}},
        {COMMAND(read_trans1_value_simulation_measurand), 2, tb, 84, READ, 2,
         {{item::trans1_value_simulation_measurand, 0}}},
        {COMMAND(write_trans1_value_simulation_measurand_Ex), 8, tb, 82, WRITE, 2,
         {{item::trans1_value_simulation_measurand_Ex, 0}}},
        {COMMAND(write_trans1_simu_fail_safemode), 1, tb, 110, WRITE, 1, {{item::trans1_simu_fail_safemode, 0}}},
        {COMMAND(read_trans1_simu_fail_safemode), 4, tb, 83, READ, 2, {{item::trans1_simu_fail_safemode, 0}}},
        {COMMAND(read_trans1_actual_baudrate), 2, tb, 113, READ, 2, {{item::trans1_actual_baudrate, 0}}},
        {COMMAND(read_trans1_actual_baudrate), 8, tb, 68, READ, 2, {{item::trans1_actual_baudrate, 0}}},
        {COMMAND(read_trans1_check_configuration), 1, tb, 114, READ, 1, {{item::trans1_check_configuration, 0}}},
        {COMMAND(read_trans1_check_configuration), 4, tb, 69, READ, 2, {{item::trans1_check_configuration, 0}}},
        {COMMAND(read_trans1_device_id), 1, tb, 118, READ, 1, {{item::trans1_device_id, 0}}},
        {COMMAND(read_trans1_device_id), 4, tb, 70, READ, 2, {{item::trans1_device_id, 0}}},
        // The output value with its status comes from the physical block, whatever the instrument.
        {COMMAND(read_trans1_out_value), 4, item::physical_block, 41, READ, 0,
         {{item::trans1_out_value, 0}, {item::trans1_out_value_status_quality, 252},
          {item::trans1_out_value_status_limit, 3}}},
    };
    for (const Case& c : cases)
        check(c);
}

// Units, density and measured values, where masks and the split status byte matter more than the
// index.
TEST_F(CommandsIntegrationToUnitsTest, UnitsDensityAndMeasuredValues)
{
    const std::int32_t tb = item::transducer_block_1;
    // read_corr_vol_flow_value carries the item trans1_corr_vol_flow_value: the COMMAND name fixes
    // only callback and command id, the item is given on its own.
    const Case cases[] = {
        // Units: most travel whole (mask 0), three with a byte or word mask.
        {COMMAND(read_trans1_unit_massflow), 2, tb, 141, READ, 0, {{item::trans1_unit_massflow, 0}}},
        {COMMAND(read_trans1_unit_massflow_VNX_RX), 1, tb, 22, READ, 0, {{item::trans1_unit_massflow_VNX_RX, 65535}}},
        {COMMAND(write_trans1_unit_massflow_VNX_RX), 4, tb, 22, WRITE, 0,
         {{item::trans1_unit_massflow_VNX_RX, 65535}}},
        {COMMAND(read_trans1_unit_mass), 4, tb, 142, READ, 0, {{item::trans1_unit_mass, 255}}},
        {COMMAND(write_trans1_unit_mass), 1, tb, 142, WRITE, 0, {{item::trans1_unit_mass, 255}}},
        {COMMAND(write_trans1_unit_ref_density), 8, tb, 147, WRITE, 0, {{item::trans1_unit_ref_density, 255}}},
        {COMMAND(write_trans1_Totalizer_Channel), 2, tb, 11, WRITE, 0, {{item::trans1_Totalizer_Channel, 0}}},
        {COMMAND(read_trans1_unit_temperature), 1, tb, 143, READ, 0, {{item::trans1_unit_temperature, 0}}},
        {COMMAND(read_trans1_unit_density_VRX), 2, tb, 26, READ, 0, {{item::trans1_unit_density_VRX, 0}}},
        {COMMAND(write_trans1_density_damping), 4, tb, 63, WRITE, 0, {{item::trans1_density_damping, 0}}},
        // Density: index by instrument.
        {COMMAND(read_trans1_density), 1, tb, 164, READ, 1, {{item::trans1_density, 0}}},
        {COMMAND(write_trans1_density), 2, tb, 164, WRITE, 2, {{item::trans1_density, 0}}},
        {COMMAND(write_trans1_density), 4, tb, 25, WRITE, 2, {{item::trans1_density, 0}}},
        // Measured values: both parts of the status byte go to never_used.
        {COMMAND(read_trans1_calc_mass_flow), 1, tb, 165, READ, 0,
         {{item::trans1_calc_mass_flow, 0}, {item::never_used, 252}, {item::never_used, 3}}},
        {COMMAND(read_trans1_volume_flow_value), 1, tb, 17, READ, 1,
         {{item::trans1_volume_flow_value, 0}, {item::never_used, 252}, {item::never_used, 3}}},
        {COMMAND(read_trans1_volume_flow_value), 2, tb, 17, READ, 2,
         {{item::trans1_volume_flow_value, 0}, {item::never_used, 252}, {item::never_used, 3}}},
        {COMMAND(read_trans1_volume_flow_value), 8, tb, 53, READ, 2,
         {{item::trans1_volume_flow_value, 0}, {item::never_used, 252}, {item::never_used, 3}}},
        {COMMAND(read_corr_vol_flow_value), 4, tb, 142, READ, 0,
         {{item::trans1_corr_vol_flow_value, 0}, {item::never_used, 252}, {item::never_used, 3}}},
        {COMMAND(read_trans1_temperature_value), 2, tb, 29, READ, 0,
         {{item::trans1_temperature_value, 0}, {item::never_used, 252}, {item::never_used, 3}}},
    };
    for (const Case& c : cases)
        check(c);
}

// The instrument is asked for after the block is set and before the index is.
TEST_F(CommandsIntegrationToUnitsTest, TheIndexIsChosenBetweenBlockAndIndex)
{
    // With 2, phys_measid is read twice (see the samples above) yet the first index, 118, is still
    // chosen, so both reads must appear before setIndex.
    host.values["phys_measid"] = CDDCommonVariant(2);
    run(ITEM(read_trans1_device_id));
    // Guards the resize below, which on a shorter log would pad it with empty entries instead of
    // failing clearly.
    ASSERT_GE(calls.size(), 8u);
    // Only the opening steps are pinned; operation and data items that follow are left to the
    // other tests.
    calls.resize(8);
    // Each read goes through getObjectStore again rather than keeping the store; the block is
    // fetched and put before any phys_measid read, and setIndex comes only after both reads.
    EXPECT_EQ(calls, (Calls{"IAttributeCalcHost::getObjectStore()", "IObjectStore::getBlock(transducer_block_1)",
                            "CDDCommand::putBlock(transducer_block_1)", "IAttributeCalcHost::getObjectStore()",
                            "IObjectStore::getCurrentValue(phys_measid)", "IAttributeCalcHost::getObjectStore()",
                            "IObjectStore::getCurrentValue(phys_measid)", "CDDCommand::setIndex(118)"}));
}

// Every command of the group, row by row: block, the index for phys_measid 1 and for another
// value (the same where it is fixed), operation and data items with their masks.
TEST_F(CommandsIntegrationToUnitsTest, EveryCommandOfTheGroup)
{
    // One row per command of the group, turned into two Cases by the loop below.
    struct Row {
        const char* name;
        Callback callback;
        std::int32_t command;
        std::int32_t block;
        // lxOrMx is the index under phys_measid 1 and other the index under the other value used;
        // equal values mark a fixed index, e.g. 77/77 for the integration time, while 81/12 for
        // the zero point depends on the instrument.
        std::int32_t lxOrMx, other;
        enumDDCommandOperationType operation;
        DataItems items;
    };
    const std::int32_t tb = item::transducer_block_1;
    // Read and write of the same parameter share block, indexes and items and differ only in
    // operation.
    const Row rows[] = {
        {COMMAND(read_trans1_integration_time), tb, 77, 77, READ, {{item::trans1_integration_time, 0}}},
        {COMMAND(write_trans1_integration_time), tb, 77, 77, WRITE, {{item::trans1_integration_time, 0}}},
        {COMMAND(read_trans1_measuring_periode), tb, 78, 78, READ, {{item::trans1_measuring_periode, 0}}},
        {COMMAND(write_trans1_measuring_periode), tb, 78, 78, WRITE, {{item::trans1_measuring_periode, 0}}},
        {COMMAND(read_trans1_k_factor_positive), tb, 79, 79, READ, {{item::trans1_k_factor_positive, 0}}},
        {COMMAND(write_trans1_k_factor_positive), tb, 79, 79, WRITE, {{item::trans1_k_factor_positive, 0}}},
        {COMMAND(read_trans1_k_factor_negative), tb, 80, 80, READ, {{item::trans1_k_factor_negative, 0}}},
        {COMMAND(write_trans1_k_factor_negative), tb, 80, 80, WRITE, {{item::trans1_k_factor_negative, 0}}},
        {COMMAND(read_trans1_zero_point_qx), tb, 81, 12, READ, {{item::trans1_zero_point_qx, 0}}},
        {COMMAND(write_trans1_zero_point_qx), tb, 81, 12, WRITE, {{item::trans1_zero_point_qx, 0}}},
        {COMMAND(read_trans1_alarm_delay), tb, 82, 60, READ, {{item::trans1_alarm_delay, 0}}},
        {COMMAND(write_trans1_alarm_delay), tb, 82, 60, WRITE, {{item::trans1_alarm_delay, 0}}},
        {COMMAND(read_trans1_simulation_measurand), tb, 83, 81, READ, {{item::trans1_simulation_measurand, 0}}},
        {COMMAND(write_trans1_simulation_measurand), tb, 83, 81, WRITE, {{item::trans1_simulation_measurand, 0}}},
        {COMMAND(read_trans1_value_simulation_measurand), tb, 84, 82, READ,
         {{item::trans1_value_simulation_measurand, 0}}},
        {COMMAND(write_trans1_value_simulation_measurand), tb, 84, 82, WRITE,
         {{item::trans1_value_simulation_measurand, 0}}},
        {COMMAND(read_trans1_value_simulation_measurand_Ex), tb, 84, 82, READ,
         {{item::trans1_value_simulation_measurand_Ex, 0}}},
        {COMMAND(write_trans1_value_simulation_measurand_Ex), tb, 84, 82, WRITE,
         {{item::trans1_value_simulation_measurand_Ex, 0}}},
        {COMMAND(read_trans1_simu_fail_safemode), tb, 110, 83, READ, {{item::trans1_simu_fail_safemode, 0}}},
        {COMMAND(write_trans1_simu_fail_safemode), tb, 110, 83, WRITE, {{item::trans1_simu_fail_safemode, 0}}},
        {COMMAND(read_trans1_block_selection), tb, 111, 111, READ, {{item::trans1_block_selection, 0}}},
        {COMMAND(write_trans1_block_selection), tb, 111, 111, WRITE, {{item::trans1_block_selection, 0}}},
        {COMMAND(read_trans1_out_value), item::physical_block, 41, 41, READ,
         {{item::trans1_out_value, 0}, {item::trans1_out_value_status_quality, 252},
          {item::trans1_out_value_status_limit, 3}}},
        {COMMAND(read_trans1_actual_baudrate), tb, 113, 68, READ, {{item::trans1_actual_baudrate, 0}}},
        {COMMAND(read_trans1_check_configuration), tb, 114, 69, READ, {{item::trans1_check_configuration, 0}}},
        {COMMAND(read_trans1_device_id), tb, 118, 70, READ, {{item::trans1_device_id, 0}}},
        {COMMAND(read_trans1_unit_massflow), tb, 141, 141, READ, {{item::trans1_unit_massflow, 0}}},
        {COMMAND(write_trans1_unit_massflow), tb, 141, 141, WRITE, {{item::trans1_unit_massflow, 0}}},
        {COMMAND(read_trans1_unit_massflow_VNX_RX), tb, 22, 22, READ, {{item::trans1_unit_massflow_VNX_RX, 65535}}},
        {COMMAND(write_trans1_unit_massflow_VNX_RX), tb, 22, 22, WRITE, {{item::trans1_unit_massflow_VNX_RX, 65535}}},
        {COMMAND(read_trans1_unit_mass), tb, 142, 142, READ, {{item::trans1_unit_mass, 255}}},
        {COMMAND(write_trans1_unit_mass), tb, 142, 142, WRITE, {{item::trans1_unit_mass, 255}}},
        {COMMAND(read_trans1_Totalizer_Channel), tb, 11, 11, READ, {{item::trans1_Totalizer_Channel, 0}}},
        {COMMAND(write_trans1_Totalizer_Channel), tb, 11, 11, WRITE, {{item::trans1_Totalizer_Channel, 0}}},
        {COMMAND(read_trans1_unit_temperature), tb, 143, 143, READ, {{item::trans1_unit_temperature, 0}}},
        {COMMAND(write_trans1_unit_temperature), tb, 143, 143, WRITE, {{item::trans1_unit_temperature, 0}}},
        {COMMAND(read_trans1_unit_density), tb, 144, 144, READ, {{item::trans1_unit_density, 0}}},
        {COMMAND(write_trans1_unit_density), tb, 144, 144, WRITE, {{item::trans1_unit_density, 0}}},
        {COMMAND(read_trans1_unit_density_VRX), tb, 26, 26, READ, {{item::trans1_unit_density_VRX, 0}}},
        {COMMAND(write_trans1_unit_density_VRX), tb, 26, 26, WRITE, {{item::trans1_unit_density_VRX, 0}}},
        {COMMAND(read_trans1_unit_ref_density), tb, 147, 147, READ, {{item::trans1_unit_ref_density, 255}}},
        {COMMAND(write_trans1_unit_ref_density), tb, 147, 147, WRITE, {{item::trans1_unit_ref_density, 255}}},
        {COMMAND(read_trans1_density_damping), tb, 63, 63, READ, {{item::trans1_density_damping, 0}}},
        {COMMAND(write_trans1_density_damping), tb, 63, 63, WRITE, {{item::trans1_density_damping, 0}}},
        {COMMAND(read_trans1_density), tb, 164, 25, READ, {{item::trans1_density, 0}}},
        {COMMAND(write_trans1_density), tb, 164, 25, WRITE, {{item::trans1_density, 0}}},
        {COMMAND(read_trans1_calc_mass_flow), tb, 165, 165, READ,
         {{item::trans1_calc_mass_flow, 0}, {item::never_used, 252}, {item::never_used, 3}}},
        {COMMAND(read_trans1_mass_flow_value), tb, 21, 21, READ,
         {{item::trans1_mass_flow_value, 0}, {item::never_used, 252}, {item::never_used, 3}}},
        {COMMAND(read_trans1_volume_flow_value), tb, 17, 53, READ,
         {{item::trans1_volume_flow_value, 0}, {item::never_used, 252}, {item::never_used, 3}}},
        {COMMAND(read_corr_vol_flow_value), tb, 142, 142, READ,
         {{item::trans1_corr_vol_flow_value, 0}, {item::never_used, 252}, {item::never_used, 3}}},
        {COMMAND(read_trans1_ref_density_value), tb, 146, 146, READ,
         {{item::trans1_ref_density_value, 0}, {item::never_used, 252}, {item::never_used, 3}}},
        {COMMAND(read_trans1_temperature_value), tb, 29, 29, READ,
         {{item::trans1_temperature_value, 0}, {item::never_used, 252}, {item::never_used, 3}}},
    };
    for (const Row& row : rows) {
        // 1 takes the lxOrMx branch and 4 the other one; 2 (also lxOrMx), 0 and 8 are left to the
        // sample tests above.
        for (int measid : {1, 4}) {
            // Derives the read count from the row: a fixed index reads nothing, otherwise 1 for
            // measid 1 and 2 for 4; e.g. the zero point row gives 1 read and index 81 for measid
            // 1, 2 reads and index 12 for measid 4, while the integration time row gives 0 reads
            // and 77 both times.
            const long fetches = row.lxOrMx == row.other ? 0 : measid == 1 ? 1 : 2;
            // Builds the Case in place in field order: name, callback, command, measid, block,
            // chosen index, operation, read count, items.
            check({row.name, row.callback, row.command, measid, row.block, measid == 1 ? row.lxOrMx : row.other,
                   row.operation, fetches, row.items});
        }
    }
}

}  // namespace items_commands_integration_to_units_test
