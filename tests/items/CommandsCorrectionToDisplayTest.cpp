// The transducer block's commands from the corrected volume calculation to the display matrix's
// density unit text: fixed addressing and index, operation and the one data item.
#include "ItemTest.h"

#include <string>

namespace items_commands_correction_to_display_test {

using namespace itemtest;

// One command and what it must carry; block 0 stands for slot 4.
struct Case {
    // Text form of the command's name, made by COMMAND from the same token as the callback and the
    // id, so the trace names exactly the row that failed.
    const char* name;
    // Member-function pointer into CAttributeCalculation that run invokes to build the command
    // object under test.
    Callback callback;
    // Item id of the command itself, passed to run together with the callback.
    std::int32_t command;
    // Expected block item id, or kSlot; expectCommand reads kSlot as "no block, slot 4", so a row
    // cannot expect a real block whose id is 0.
    std::int32_t block;
    std::int32_t index;
    // Expected READ or WRITE.
    enumDDCommandOperationType operation;
    std::int32_t variable;   // the one data item, mask 0
};

// Expands to the first three initializers of a Case in field order, so name, callback and command
// must stay first and in this order; COMMAND(read_trans1_gas_mode) gives "read_trans1_gas_mode",
// &CAttributeCalculation::calc_read_trans1_gas_mode, item::read_trans1_gas_mode.
#define COMMAND(name) #name, &CAttributeCalculation::calc_##name, item::name

// Short aliases keep each row of the tables on one line.
constexpr auto READ = OPERATION_READ;
constexpr auto WRITE = OPERATION_WRITE;
// Sentinel for the slot form, compared in expectCommand and never treated as an item id.
constexpr std::int32_t kSlot = 0;

// Fixture whose host, run and hostCalls come from ItemTest; each test here sets host state before
// calling run.
class CommandsCorrectionToDisplayTest : public ItemTest {
protected:
    // Checks that exactly one addressing form is set, block or slot but never both, then the fixed
    // index, the operation, a single data item with mask 0 and that attributes are available.
    void expectCommand(const Case& c, const CDDObject& obj)
    {
        // Unchecked downcast: every callback in the tables must yield a CDDCommand, or the
        // accesses below are undefined behaviour.
        const auto& command = static_cast<const CDDCommand&>(obj);
        if (c.block == kSlot) {
            EXPECT_EQ(command.block(), nullptr);
            // A failing ASSERT here returns only from this helper; the calling test loop goes on
            // with its next row.
            ASSERT_NE(command.slot(), nullptr);
            // The slot number is always 4, whatever phys_measid the host holds.
            EXPECT_EQ(command.slot()->value(), 4);
        } else {
            ASSERT_NE(command.block(), nullptr);
            // Compares the block's definition id with the row, here always
            // item::transducer_block_1.
            EXPECT_EQ(command.block()->getcDefinition()->getID(), c.block);
            EXPECT_EQ(command.slot(), nullptr);
        }
        // Stops before dereferencing a missing index.
        ASSERT_NE(command.index(), nullptr);
        EXPECT_EQ(command.index()->value(), c.index);
        EXPECT_EQ(command.operation(), c.operation);
        // The extra parentheses keep the comma inside the braces from splitting the macro
        // arguments; the list must hold exactly one pair, {c.variable, 0}.
        EXPECT_EQ(dataItemsOf(command), (DataItems{{c.variable, 0}}));
        EXPECT_TRUE(command.attributesAvailable());
    }
};

// A sample of the group, both addressing forms included, must come out the same with phys_measid 1
// and 4 and must never read that value from the store.
TEST_F(CommandsCorrectionToDisplayTest, FixedAddressingWhateverTheInstrument)
{
    const std::int32_t tb = item::transducer_block_1;
    // Mixes reads and writes of different items, with indices out of order, so that no result can
    // follow from a row's position in the table.
    const Case cases[] = {
        {COMMAND(read_trans1_corr_vol_calc_mode), tb, 137, READ, item::trans1_corr_vol_calc_mode},
        {COMMAND(write_trans1_exp_coeff_quad), tb, 140, WRITE, item::trans1_exp_coeff_quad},
        {COMMAND(read_trans1_ref_temperature), tb, 141, READ, item::trans1_ref_temperature},
        {COMMAND(write_trans1_zeropoint_adjust), tb, 13, WRITE, item::trans1_zeropoint_adjust},
        {COMMAND(read_trans1_service_testpoint_assign), tb, 105, READ, item::trans1_service_testpoint_assign},
        {COMMAND(write_trans1_density_adjust_assign), tb, 79, WRITE, item::trans1_density_adjust_assign},
        {COMMAND(read_trans1_flow_coef_cal_temp_KD1), tb, 97, READ, item::trans1_flow_coef_cal_temp_KD1},
        {COMMAND(write_trans1_dens_coef_C5), tb, 104, WRITE, item::trans1_dens_coef_C5},
        {COMMAND(read_trans1_dens_coef_C0_ori), tb, 115, READ, item::trans1_dens_coef_C0_ori},
        {COMMAND(read_trans1_carrier_temp_max), tb, 93, READ, item::trans1_carrier_temp_max},
        {COMMAND(write_trans1_unit_corr_vol_flow), tb, 143, WRITE, item::trans1_unit_corr_vol_flow},
        {COMMAND(read_trans1_carr_tube_temp), tb, 114, READ, item::trans1_carr_tube_temp},
        {COMMAND(write_trans1_supervision_mode), tb, 107, WRITE, item::trans1_supervision_mode},
        {COMMAND(read_trans1_gas_mode), tb, 110, READ, item::trans1_gas_mode},
        {COMMAND(write_trans1_temp_coeff_sonic_velocity), tb, 113, WRITE, item::trans1_temp_coeff_sonic_velocity},
        {COMMAND(write_trans1_k_factor), tb, 8, WRITE, item::trans1_k_factor},
        {COMMAND(read_trans1_actual_diameter), tb, 166, READ, item::trans1_actual_diameter},
        {COMMAND(read_density4_text_unit_density), kSlot, 51, READ, item::density4_text_unit_density},
        {COMMAND(write_density4_text_unit_density), kSlot, 51, WRITE, item::density4_text_unit_density},
    };
    // The same table and the same expectations run for both ids, so any dependence of block, index
    // or data item on phys_measid fails the test.
    for (int measid : {1, 4}) {
        // The store holds a real value, so a lookup would succeed and would stay invisible unless
        // the recorded calls are checked.
        host.values["phys_measid"] = CDDCommonVariant(measid);
        for (const Case& c : cases) {
            // Each failure names the command and the phys_measid it ran with.
            SCOPED_TRACE(std::string(c.name) + " with phys_measid " + std::to_string(measid));
            auto obj = run(c.command, c.callback);
            // Other host calls are allowed here; only a current-value lookup of phys_measid counts
            // as a failure.
            for (const auto& call : hostCalls())
                EXPECT_NE(call, "IObjectStore::getCurrentValue(phys_measid)");
            expectCommand(c, *obj);
        }
    }
}

// The slot form asks the host for nothing, so a store that answers nothing changes nothing.
TEST_F(CommandsCorrectionToDisplayTest, TheSlotFormMakesNoHostCall)
{
    // With null answers set, any lookup the slot form made would receive nothing.
    host.answerNull = true;
    // Only the slot-form rows, read and write, since the block form is not run here.
    const Case cases[] = {
        {COMMAND(read_density4_text_unit_density), kSlot, 51, READ, item::density4_text_unit_density},
        {COMMAND(write_density4_text_unit_density), kSlot, 51, WRITE, item::density4_text_unit_density},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto obj = run(c.command, c.callback);
        // Stricter than the first test: no host call of any kind may be recorded.
        EXPECT_TRUE(hostCalls().empty());
        expectCommand(c, *obj);
    }
    // No messages may reach the host either, so a null answer cannot be silently turned into a
    // message.
    EXPECT_TRUE(host.messages.empty());
}

// Every command of the group, row by row, for a Vantor LX and for another instrument alike.
TEST_F(CommandsCorrectionToDisplayTest, EveryCommandOfTheGroup)
{
    // All transducer rows use this one block; the slot rows use kSlot.
    const std::int32_t tb = item::transducer_block_1;
    // Read and write forms of each item share one index, e.g. 137 for both corr_vol_calc_mode
    // rows; items under "_ori" and the temperature limits appear with a read form only.
    const Case cases[] = {
        {COMMAND(read_trans1_corr_vol_calc_mode), tb, 137, READ, item::trans1_corr_vol_calc_mode},
        {COMMAND(write_trans1_corr_vol_calc_mode), tb, 137, WRITE, item::trans1_corr_vol_calc_mode},
        {COMMAND(read_trans1_exp_coeff_lin), tb, 139, READ, item::trans1_exp_coeff_lin},
        {COMMAND(write_trans1_exp_coeff_lin), tb, 139, WRITE, item::trans1_exp_coeff_lin},
        {COMMAND(read_trans1_exp_coeff_quad), tb, 140, READ, item::trans1_exp_coeff_quad},
        {COMMAND(write_trans1_exp_coeff_quad), tb, 140, WRITE, item::trans1_exp_coeff_quad},
        {COMMAND(read_trans1_ref_temperature), tb, 141, READ, item::trans1_ref_temperature},
        {COMMAND(write_trans1_ref_temperature), tb, 141, WRITE, item::trans1_ref_temperature},
        {COMMAND(read_trans1_zeropoint_adjust), tb, 13, READ, item::trans1_zeropoint_adjust},
        {COMMAND(write_trans1_zeropoint_adjust), tb, 13, WRITE, item::trans1_zeropoint_adjust},
        {COMMAND(read_trans1_density_ref_value), tb, 77, READ, item::trans1_density_ref_value},
        {COMMAND(write_trans1_density_ref_value), tb, 77, WRITE, item::trans1_density_ref_value},
        {COMMAND(read_trans1_service_testpoint_assign), tb, 105, READ, item::trans1_service_testpoint_assign},
        {COMMAND(read_trans1_density_adjust_assign), tb, 79, READ, item::trans1_density_adjust_assign},
        {COMMAND(write_trans1_density_adjust_assign), tb, 79, WRITE, item::trans1_density_adjust_assign},
        {COMMAND(read_trans1_restore_origin), tb, 80, READ, item::trans1_restore_origin},
        {COMMAND(write_trans1_restore_origin), tb, 80, WRITE, item::trans1_restore_origin},
        {COMMAND(read_trans1_flow_coef_temp_KM), tb, 94, READ, item::trans1_flow_coef_temp_KM},
        {COMMAND(write_trans1_flow_coef_temp_KM), tb, 94, WRITE, item::trans1_flow_coef_temp_KM},
        {COMMAND(read_trans1_flow_coef_temp_KM2), tb, 95, READ, item::trans1_flow_coef_temp_KM2},
        {COMMAND(write_trans1_flow_coef_temp_KM2), tb, 95, WRITE, item::trans1_flow_coef_temp_KM2},
        {COMMAND(read_trans1_flow_coef_temp_KT), tb, 96, READ, item::trans1_flow_coef_temp_KT},
        {COMMAND(write_trans1_flow_coef_temp_KT), tb, 96, WRITE, item::trans1_flow_coef_temp_KT},
        {COMMAND(read_trans1_flow_coef_cal_temp_KD1), tb, 97, READ, item::trans1_flow_coef_cal_temp_KD1},
        {COMMAND(write_trans1_flow_coef_cal_temp_KD1), tb, 97, WRITE, item::trans1_flow_coef_cal_temp_KD1},
        {COMMAND(read_trans1_flow_coef_cal_temp_KD2), tb, 98, READ, item::trans1_flow_coef_cal_temp_KD2},
        {COMMAND(write_trans1_flow_coef_cal_temp_KD2), tb, 98, WRITE, item::trans1_flow_coef_cal_temp_KD2},
        {COMMAND(read_trans1_dens_coef_C0), tb, 99, READ, item::trans1_dens_coef_C0},
        {COMMAND(write_trans1_dens_coef_C0), tb, 99, WRITE, item::trans1_dens_coef_C0},
        {COMMAND(read_trans1_dens_coef_C1), tb, 100, READ, item::trans1_dens_coef_C1},
        {COMMAND(write_trans1_dens_coef_C1), tb, 100, WRITE, item::trans1_dens_coef_C1},
        {COMMAND(read_trans1_dens_coef_C2), tb, 101, READ, item::trans1_dens_coef_C2},
        {COMMAND(write_trans1_dens_coef_C2), tb, 101, WRITE, item::trans1_dens_coef_C2},
        {COMMAND(read_trans1_dens_coef_C3), tb, 102, READ, item::trans1_dens_coef_C3},
        {COMMAND(write_trans1_dens_coef_C3), tb, 102, WRITE, item::trans1_dens_coef_C3},
        {COMMAND(read_trans1_dens_coef_C4), tb, 103, READ, item::trans1_dens_coef_C4},
        {COMMAND(write_trans1_dens_coef_C4), tb, 103, WRITE, item::trans1_dens_coef_C4},
        {COMMAND(read_trans1_dens_coef_C5), tb, 104, READ, item::trans1_dens_coef_C5},
        {COMMAND(write_trans1_dens_coef_C5), tb, 104, WRITE, item::trans1_dens_coef_C5},
        {COMMAND(read_trans1_dens_coef_C0_ori), tb, 115, READ, item::trans1_dens_coef_C0_ori},
        {COMMAND(read_trans1_dens_coef_C1_ori), tb, 116, READ, item::trans1_dens_coef_C1_ori},
        {COMMAND(read_trans1_dens_coef_C2_ori), tb, 117, READ, item::trans1_dens_coef_C2_ori},
        {COMMAND(read_trans1_dens_coef_C3_ori), tb, 118, READ, item::trans1_dens_coef_C3_ori},
        {COMMAND(read_trans1_dens_coef_C4_ori), tb, 119, READ, item::trans1_dens_coef_C4_ori},
        {COMMAND(read_trans1_dens_coef_C5_ori), tb, 120, READ, item::trans1_dens_coef_C5_ori},
        {COMMAND(read_trans1_meas_tube_temp_min), tb, 90, READ, item::trans1_meas_tube_temp_min},
        {COMMAND(read_trans1_meas_tube_temp_max), tb, 91, READ, item::trans1_meas_tube_temp_max},
        {COMMAND(read_trans1_carrier_temp_min), tb, 92, READ, item::trans1_carrier_temp_min},
        {COMMAND(read_trans1_carrier_temp_max), tb, 93, READ, item::trans1_carrier_temp_max},
        {COMMAND(read_trans1_unit_corr_vol_flow), tb, 143, READ, item::trans1_unit_corr_vol_flow},
        {COMMAND(write_trans1_unit_corr_vol_flow), tb, 143, WRITE, item::trans1_unit_corr_vol_flow},
        {COMMAND(read_trans1_carr_tube_temp), tb, 114, READ, item::trans1_carr_tube_temp},
        {COMMAND(write_trans1_carr_tube_temp), tb, 114, WRITE, item::trans1_carr_tube_temp},
        {COMMAND(read_trans1_supervision_mode), tb, 107, READ, item::trans1_supervision_mode},
        {COMMAND(write_trans1_supervision_mode), tb, 107, WRITE, item::trans1_supervision_mode},
        {COMMAND(read_trans1_osc_amplitude), tb, 108, READ, item::trans1_osc_amplitude},
        {COMMAND(write_trans1_osc_amplitude), tb, 108, WRITE, item::trans1_osc_amplitude},
        {COMMAND(read_trans1_amp_gain), tb, 109, READ, item::trans1_amp_gain},
        {COMMAND(write_trans1_amp_gain), tb, 109, WRITE, item::trans1_amp_gain},
        {COMMAND(read_trans1_gas_mode), tb, 110, READ, item::trans1_gas_mode},
        {COMMAND(write_trans1_gas_mode), tb, 110, WRITE, item::trans1_gas_mode},
        {COMMAND(read_trans1_gas_type), tb, 111, READ, item::trans1_gas_type},
        {COMMAND(write_trans1_gas_type), tb, 111, WRITE, item::trans1_gas_type},
        {COMMAND(read_trans1_sonic_velocity), tb, 112, READ, item::trans1_sonic_velocity},
        {COMMAND(write_trans1_sonic_velocity), tb, 112, WRITE, item::trans1_sonic_velocity},
        {COMMAND(read_trans1_temp_coeff_sonic_velocity), tb, 113, READ, item::trans1_temp_coeff_sonic_velocity},
        {COMMAND(write_trans1_temp_coeff_sonic_velocity), tb, 113, WRITE, item::trans1_temp_coeff_sonic_velocity},
        {COMMAND(read_trans1_k_factor), tb, 8, READ, item::trans1_k_factor},
        {COMMAND(write_trans1_k_factor), tb, 8, WRITE, item::trans1_k_factor},
        {COMMAND(read_trans1_actual_diameter), tb, 166, READ, item::trans1_actual_diameter},
        {COMMAND(write_trans1_actual_diameter), tb, 166, WRITE, item::trans1_actual_diameter},
        {COMMAND(read_density4_text_unit_density), kSlot, 51, READ, item::density4_text_unit_density},
        {COMMAND(write_density4_text_unit_density), kSlot, 51, WRITE, item::density4_text_unit_density},
    };
    // Again run once with phys_measid 1 and once with 4; the expected values do not change between
    // the two passes.
    for (int measid : {1, 4}) {
        // Written before the inner loop, so every row of a pass sees the same phys_measid.
        host.values["phys_measid"] = CDDCommonVariant(measid);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " with phys_measid " + std::to_string(measid));
            auto obj = run(c.command, c.callback);
            // Counts fetches of phys_measid by name, whichever host call would carry them, instead
            // of matching one call string as the first test does.
            EXPECT_EQ(fetches("phys_measid"), 0);
            // Reuses the per-row checks of expectCommand after the fetch count is known to be
            // zero.
            expectCommand(c, *obj);
        }
    }
}

}  // namespace items_commands_correction_to_display_test
