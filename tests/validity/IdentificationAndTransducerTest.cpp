// Validity of the identification items, the application menus and the transducer block's variables
// and menus: the answer for each state of the operands, and which operands are fetched, in order.
#include "ValidityProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace validity_identification_and_transducer_test {

using namespace validity_test;

// The variables and menus of this part.
constexpr std::int32_t kFirst = 1, kLast = 433;

// Items that answer false in every state tried here and fetch no variable to reach that answer;
// they count among the conditional ids, so the always-valid check leaves them out.
const std::vector<Item> kNever = {VALIDITY_ITEM(trans1_ecc), VALIDITY_ITEM(trans1_ecc_duration), VALIDITY_ITEM(trans1_ecc_recovery_time),
                                  VALIDITY_ITEM(trans1_ecc_cleaning_cycle), VALIDITY_ITEM(trans1_ecc_polarity)};

// Conditions on the access level and transducer settings: each case sets the operands, and names
// the answer and the variables fetched.
struct SettingCase {
    // Every current value the case sets; setValues clears the rest, so any variable not named here
    // has an empty value.
    Values values;
    // The answer expected of each item of the row in this state.
    bool valid;
    // The variables each item must fetch, in order. In the electrode rows, trans1_epd_electrode at
    // 0 ends the read after one fetch, and the access level is fetched only when the electrode
    // value is 1.
    Names fetched;
};
struct SettingRow {
    // Items that share one condition, so every case of the row is asked of each of them.
    std::vector<Item> items;
    std::vector<SettingCase> cases;
};
// Five rows cover ten items. Three need access level 2, and two need the electrode value 1 and
// then level 2. Three need a nonzero low-flow-cutoff assignment, and the two simulation values
// need the measurand 1 and 2 respectively.
const std::vector<SettingRow> kSettingRows = {
    {{VALIDITY_ITEM(trans1_oed_empty_value), VALIDITY_ITEM(trans1_oed_full_value), VALIDITY_ITEM(trans1_epd_periode)},
     {{{{"trans1_status_access", 0}}, false, {"trans1_status_access"}},
      {{{"trans1_status_access", 1}}, false, {"trans1_status_access"}},
      {{{"trans1_status_access", 2}}, true, {"trans1_status_access"}}}},
    {{VALIDITY_ITEM(trans1_empty_pipe_adjust_value), VALIDITY_ITEM(trans1_full_pipe_adjust_value)},
     {{{{"trans1_epd_electrode", 0}, {"trans1_status_access", 2}}, false, {"trans1_epd_electrode"}},
      {{{"trans1_epd_electrode", 1}, {"trans1_status_access", 0}},
       false,
       {"trans1_epd_electrode", "trans1_status_access"}},
      {{{"trans1_epd_electrode", 1}, {"trans1_status_access", 1}},
       false,
       {"trans1_epd_electrode", "trans1_status_access"}},
      {{{"trans1_epd_electrode", 1}, {"trans1_status_access", 2}},
       true,
       {"trans1_epd_electrode", "trans1_status_access"}}}},
    {{VALIDITY_ITEM(trans1_pressure_shock_surpres), VALIDITY_ITEM(trans1_on_value_low_flow_cutoff),
      VALIDITY_ITEM(trans1_off_value_low_flow_cutoff)},
     {{{{"trans1_assign_low_flow_cutoff", 0}}, false, {"trans1_assign_low_flow_cutoff"}},
      {{{"trans1_assign_low_flow_cutoff", 1}}, true, {"trans1_assign_low_flow_cutoff"}},
      {{{"trans1_assign_low_flow_cutoff", 2}}, true, {"trans1_assign_low_flow_cutoff"}}}},
    {{VALIDITY_ITEM(trans1_value_simulation_measurand)},
     {{{{"trans1_simulation_measurand", 0}}, false, {"trans1_simulation_measurand"}},
      {{{"trans1_simulation_measurand", 1}}, true, {"trans1_simulation_measurand"}},
      {{{"trans1_simulation_measurand", 2}}, false, {"trans1_simulation_measurand"}}}},
    {{VALIDITY_ITEM(trans1_value_simulation_measurand_Ex)},
     {{{{"trans1_simulation_measurand", 0}}, false, {"trans1_simulation_measurand"}},
      {{{"trans1_simulation_measurand", 1}}, false, {"trans1_simulation_measurand"}},
      {{{"trans1_simulation_measurand", 2}}, true, {"trans1_simulation_measurand"}}}},
};

// Conditions on the device variant: the answer and the number of fetches of phys_measid for each
// of kVariants.
const std::vector<VariantRow> kVariantRows = {
    // in {1, 2}
    {{VALIDITY_ITEM(trans1_sampling_freq_value), VALIDITY_ITEM(trans1_sampling_freq_units), VALIDITY_ITEM(trans1_integration_time),
      VALIDITY_ITEM(trans1_measuring_periode), VALIDITY_ITEM(trans1_k_factor_positive), VALIDITY_ITEM(trans1_k_factor_negative)},
     {F, T, T, F, F, F, F},
     {1, 1, 1, 1, 1, 1, 1}},
    // == 1 or == 2
    {{VALIDITY_ITEM(Val_sampling_freq_display)}, {F, T, T, F, F, F, F}, {2, 1, 2, 2, 2, 2, 2}},
    // in {2}
    {{VALIDITY_ITEM(trans1_unit_massflow), VALIDITY_ITEM(trans1_unit_temperature), VALIDITY_ITEM(trans1_unit_density),
      VALIDITY_ITEM(trans1_density), VALIDITY_ITEM(trans1_calc_mass_flow)},
     {F, F, T, F, F, F, F},
     {1, 1, 1, 1, 1, 1, 1}},
    // != 1
    {{VALIDITY_ITEM(trans1_unit_mass)}, {T, F, T, T, T, T, T}, {1, 1, 1, 1, 1, 1, 1}},
    // in {2, 4, 8}
    {{VALIDITY_ITEM(trans1_unit_density_VRX)}, {F, F, T, F, T, T, F}, {1, 1, 1, 1, 1, 1, 1}},
    // in {4, 8}
    {{VALIDITY_ITEM(trans1_carr_tube_temp),           VALIDITY_ITEM(trans1_supervision_mode),
      VALIDITY_ITEM(trans1_osc_amplitude),            VALIDITY_ITEM(trans1_amp_gain),
      VALIDITY_ITEM(trans1_gas_mode),                 VALIDITY_ITEM(trans1_k_factor),
      VALIDITY_ITEM(trans1_unit_massflow_VNX_RX),     VALIDITY_ITEM(trans1_density_damping),
      VALIDITY_ITEM(trans1_mass_flow_value),          VALIDITY_ITEM(trans1_temperature_value),
      VALIDITY_ITEM(trans1_zeropoint_adjust),         VALIDITY_ITEM(trans1_density_ref_value),
      VALIDITY_ITEM(trans1_service_testpoint_assign), VALIDITY_ITEM(trans1_density_adjust_assign),
      VALIDITY_ITEM(trans1_restore_origin),           VALIDITY_ITEM(trans1_flow_coef_temp_KM),
      VALIDITY_ITEM(trans1_flow_coef_temp_KM2),       VALIDITY_ITEM(trans1_flow_coef_temp_KT),
      VALIDITY_ITEM(trans1_flow_coef_cal_temp_KD1),   VALIDITY_ITEM(trans1_flow_coef_cal_temp_KD2),
      VALIDITY_ITEM(trans1_dens_coef_C0),             VALIDITY_ITEM(trans1_dens_coef_C1),
      VALIDITY_ITEM(trans1_dens_coef_C2),             VALIDITY_ITEM(trans1_dens_coef_C3),
      VALIDITY_ITEM(trans1_dens_coef_C4),             VALIDITY_ITEM(trans1_dens_coef_C5),
      VALIDITY_ITEM(trans1_dens_coef_C0_ori),         VALIDITY_ITEM(trans1_dens_coef_C1_ori),
      VALIDITY_ITEM(trans1_dens_coef_C2_ori),         VALIDITY_ITEM(trans1_dens_coef_C3_ori),
      VALIDITY_ITEM(trans1_dens_coef_C4_ori),         VALIDITY_ITEM(trans1_dens_coef_C5_ori),
      VALIDITY_ITEM(trans1_meas_tube_temp_min),       VALIDITY_ITEM(trans1_meas_tube_temp_max),
      VALIDITY_ITEM(trans1_carrier_temp_min),         VALIDITY_ITEM(trans1_carrier_temp_max)},
     {F, F, F, F, T, T, F},
     {1, 1, 1, 1, 1, 1, 1}},
    // == 4 or == 8
    {{VALIDITY_ITEM(Val_temperature_display)}, {F, F, F, F, T, T, F}, {2, 2, 2, 2, 1, 2, 2}},
    // in {8}
    {{VALIDITY_ITEM(trans1_unit_corr_vol_flow), VALIDITY_ITEM(trans1_gas_type), VALIDITY_ITEM(trans1_sonic_velocity),
      VALIDITY_ITEM(trans1_temp_coeff_sonic_velocity), VALIDITY_ITEM(trans1_unit_ref_density), VALIDITY_ITEM(trans1_corr_vol_flow_value),
      VALIDITY_ITEM(trans1_ref_density_value), VALIDITY_ITEM(trans1_corr_vol_calc_mode), VALIDITY_ITEM(trans1_exp_coeff_lin),
      VALIDITY_ITEM(trans1_exp_coeff_quad), VALIDITY_ITEM(trans1_ref_temperature)},
     {F, F, F, F, F, T, F},
     {1, 1, 1, 1, 1, 1, 1}},
    // == 8
    {{VALIDITY_ITEM(Val_corr_vol_flow_value), VALIDITY_ITEM(Val_ref_density_value)},
     {F, F, F, F, F, T, F},
     {1, 1, 1, 1, 1, 1, 1}},
};

// The ids of every item with a condition.
std::set<std::int32_t> conditionalIds()
{
    // A set, so an item listed in more than one table counts once; with the tables as written the
    // sizes add up to 5 + 10 + 64 = 79.
    std::set<std::int32_t> ids;
    for (const Item& i : kNever)
        ids.insert(i.id);
    for (const SettingRow& row : kSettingRows)
        for (const Item& i : row.items)
            ids.insert(i.id);
    for (const VariantRow& row : kVariantRows)
        for (const Item& i : row.items)
            ids.insert(i.id);
    // The always-valid check and the count in the zero state both use these ids to tell the
    // conditional items from the rest.
    return ids;
}

// Each test gets a fresh probe whose model is built in SetUp, so values set in one test never
// reach another.
class IdentificationAndTransducerValidity : public ValidityProbe {};

// Neither an empty host nor values that meet many other conditions (the MX model, access level 2)
// may make these items valid or make them fetch.
TEST_F(IdentificationAndTransducerValidity, NeverValidItemsReadNothing)
{
    for (const Values& values : {Values{}, Values{{"phys_measid", 2}, {"trans1_status_access", 2}}}) {
        setValues(values);
        for (const Item& item : kNever) {
            EXPECT_FALSE(ask(item)) << item.name;
            EXPECT_TRUE(fetched.empty()) << item.name;
        }
    }
}

TEST_F(IdentificationAndTransducerValidity, ConditionsOnAccessAndSettings)
{
    for (const SettingRow& row : kSettingRows)
        for (const SettingCase& c : row.cases) {
            // Each case replaces the whole value set, so operands of an earlier case do not carry
            // over.
            setValues(c.values);
            for (const Item& item : row.items) {
                EXPECT_EQ(ask(item), c.valid) << item.name;
                // The fetched order matters: a row's second operand appears only when the first
                // comparison lets evaluation go on.
                EXPECT_EQ(fetched, c.fetched) << item.name;
            }
        }
}

TEST_F(IdentificationAndTransducerValidity, ConditionsOnTheDeviceVariant)
{
    // Each row is asked with phys_measid 0, 1, 2, 3, 4, 8 and 16 in turn. For the "== 1 or == 2"
    // row, variant 1 gives one fetch because the first comparison holds, while variant 0 gives two
    // because both comparisons fail.
    expectVariantRows(kVariantRows);
}

TEST_F(IdentificationAndTransducerValidity, WithTheLxModelAndOtherOperandsAtZero)
{
    // Every setting operand sits at a failing value and the model is LX. Each setting row and each
    // variant row that excludes variant 1 must then answer false.
    setValues({{"phys_measid", 1},
               {"trans1_status_access", 0},
               {"trans1_assign_low_flow_cutoff", 0},
               {"trans1_epd_electrode", 0},
               {"trans1_simulation_measurand", 0}});
    // Used only to check that each false answer comes from a listed item, not to count them.
    const std::set<std::int32_t> conditional = conditionalIds();
    int invalid = 0;
    // The 57 variant items break down as in {2} 5, != 1 1, in {2, 4, 8} 1, in {4, 8} 36, == 4 or
    // == 8 1, in {8} 11 and == 8 2. The in {1, 2} and == 1 or == 2 rows stay valid with variant 1.
    for (const Item& item : itemsOfRange(kFirst, kLast))
        if (!ask(item)) {
            ++invalid;
            // A false answer from an item outside the three tables would break the rule that every
            // other item is always valid.
            EXPECT_TRUE(conditional.count(item.id)) << item.name;
        }
    // 5 never, 10 on access or settings, 57 that need the MX model or the variants 4 and 8.
    EXPECT_EQ(invalid, 72);
}

// Checks the same rule from the other side: every item outside the tables must be valid and fetch
// nothing.
TEST_F(IdentificationAndTransducerValidity, EveryItemOfTheRangeAnswersAndTheOthersAreAlwaysValid)
{
    const std::set<std::int32_t> conditional = conditionalIds();
    // 79 is the sum of the table sizes, so a lower number means an item is listed in two tables.
    EXPECT_EQ(conditional.size(), 79u);
    const std::vector<Item> items = itemsOfRange(kFirst, kLast);
    // Counts the variables and menus with ids 1 to 433 in the item table, so adding or removing
    // one there changes this number.
    EXPECT_EQ(items.size(), 175u);
    // The second state gives the MX model and access level 2. Items outside the conditional ids
    // must fetch nothing even when those operands hold values.
    expectAlwaysValid(items, conditional, {Values{}, Values{{"phys_measid", 2}, {"trans1_status_access", 2}}});
}

}  // namespace validity_identification_and_transducer_test
