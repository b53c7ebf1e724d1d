// The transducer block's process values, coefficients and temperature limits: constant attributes,
// set in the order of the variable steps, without asking the host for anything.
#include "ItemTest.h"

#include <optional>
#include <string>
#include <vector>

namespace items_process_values_test {

using namespace itemtest;

// The fixture adds nothing to ItemTest. The tests below read its calc, host and calls members
// directly.
class ProcessValuesTest : public ItemTest {};

// The expected default: its variant kind, plus its value held as a double so both integer and
// floating defaults fit in one field.
struct Default {
    CDDCommonVariant::Type type;
    double value;
};
// An empty optional. Rows using it require the type to have no default value at all.
constexpr std::optional<Default> kNoDefault;
// An integer default compared through getDouble. For example, intDefault(5413) expects getDouble()
// == 5413.0.
constexpr Default intDefault(double v) { return {CDDCommonVariant::Int, v}; }
constexpr Default doubleDefault(double v) { return {CDDCommonVariant::Double, v}; }

// One variable's expected constant attributes. A size of {} means the type reports no size, as for
// the floats. writable is the expected write handling, while read handling is always expected
// true.
struct Row {
    std::int32_t id;
    Callback callback;
    const char* label;
    const char* help;
    std::vector<int> classes;
    enumDDVariableType code;
    // Compared as an optional, so {} and an actual size of 0 are different outcomes.
    std::optional<int> size;
    std::optional<Default> defaultValue;
    const char* displayFormat;
    const char* editFormat;
    bool writable;
};

TEST_F(ProcessValuesTest, AttributesOfEveryVariable)
{
    // Rows must follow the item ids one by one from 206, without gaps. The loop checks this by
    // position.
    const std::vector<Row> rows = {
        {ITEM(trans1_density_damping), "Density damping  |de|Dämpfung Dichte", " trans_density_damping_help", {14},
         TYPE_FLOAT, {}, kNoDefault, "%G", "%G", true},
        {ITEM(trans1_density), "Density value  |de|Dichtewert", "Density", {14}, TYPE_FLOAT, {}, doubleDefault(1.0),
         "11.5f", "11.5f", false},
        {ITEM(trans1_device_id), "Device ID  |de|Geräte ID  |fr|Ident. appareil  |it|Identif.apparecchi",
         "Device id", {14}, TYPE_UNSIGNED, 2, intDefault(5413), "04X", "%u", false},
        {ITEM(trans1_calc_mass_flow),
         "Calculated mass flow  |de|Berechneter Massefluss  |fr|Débit masse calc.  |sp|Caudal másico  |it|Portata "
         "massa calc.",
         "Calculated mass flow.  |de|Zeigt den berechneten Massedurchfluss.  |fr|indique le débit massique "
         "calculé.  |sp|indica el flujo de masa computado.  |it|Mostra la portata di massa calcolata.",
         {9, 14}, TYPE_FLOAT, {}, doubleDefault(0.0), "16.4f", "%G", false},
        {ITEM(trans1_mass_flow_value), " trans_mass_flow_value", " trans_mass_flow_value_help", {9, 14}, TYPE_FLOAT,
         {}, doubleDefault(0.0), "16.4f", "%G", false},
        {ITEM(trans1_volume_flow_value), "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata "
         "volumetrica", " trans_volume_flow_value_help", {9, 14}, TYPE_FLOAT, {}, doubleDefault(0.0), "16.4f", "%G", false},
        {ITEM(trans1_corr_vol_flow_value), " trans_corr_vol_flow_value", " trans_corr_vol_flow_value_help", {9, 14},
         TYPE_FLOAT, {}, doubleDefault(0.0), "16.4f", "%G", false},
        {ITEM(trans1_ref_density_value), " trans_ref_density_value", " trans_ref_density_value_help", {14},
         TYPE_FLOAT, {}, doubleDefault(0.0), "16.4f", "%G", false},
        {ITEM(trans1_temperature_value), "Temperature  |de|Temperatur", " trans_temperature_value_help", {9, 14},
         TYPE_FLOAT, {}, doubleDefault(0.0), "16.4f", "%G", false},
        {ITEM(trans1_corr_vol_calc_mode), "corr.vol.calc.mode  |de|Normvol.Berechng", " trans_corr_vol_calc_mode_help",
         {14}, TYPE_UNSIGNED, 1, kNoDefault, "%u", "%u", true},
        {ITEM(trans1_exp_coeff_lin), "exp.coef.lin  |de|Ausd.Koeff.lin.", " trans_exp_coeff_lin_help", {14},
         TYPE_FLOAT, {}, kNoDefault, "%G", "%G", true},
        {ITEM(trans1_exp_coeff_quad), "exp.coef.quad  |de|Ausd.Koeff.quadr.", " trans_exp_coeff_quad_help", {14},
         TYPE_FLOAT, {}, kNoDefault, "%G", "%G", true},
        {ITEM(trans1_ref_temperature), "Ref.temperature  |de|Bezugstemperatur", " trans_ref_temperature_help", {14},
         TYPE_FLOAT, {}, kNoDefault, "16.4f", "%G", true},
        {ITEM(trans1_zeropoint_adjust), "Zeropoint adjust  |de|Nullpunkt abgl.", " trans_zeropoint_adjust_help", {14},
         TYPE_UNSIGNED, 1, kNoDefault, "%u", "%u", true},
        {ITEM(trans1_density_ref_value), "Ref.value density  |de|Sollwert Dichte", " trans_density_ref_value_help",
         {14}, TYPE_FLOAT, {}, kNoDefault, "16.4f", "%G", true},
        {ITEM(trans1_service_testpoint_assign), "Analyzing.Meas.point  |de|Messst.ausmessen",
         " trans_service_testpoint_assign_help", {14}, TYPE_FLOAT, {}, kNoDefault, "%G", "%G", true},
        {ITEM(trans1_density_adjust_assign), "Density adjust  |de|Dichteabgleich", " trans_density_adjust_assign_help",
         {14}, TYPE_UNSIGNED, 1, kNoDefault, "%u", "%u", true},
        {ITEM(trans1_restore_origin), "Restore original  |de|Orig.Wiederherst", " trans_restore_origin_help", {14},
         TYPE_UNSIGNED, 1, kNoDefault, "%u", "%u", true},
        {ITEM(trans1_flow_coef_temp_KM), "KM", " trans_flow_coef_temp_KM_help", {14}, TYPE_FLOAT, {}, kNoDefault,
         "%G", "%G", true},
        {ITEM(trans1_flow_coef_temp_KM2), "KM2", " trans_flow_coef_temp_KM2_help", {14}, TYPE_FLOAT, {}, kNoDefault,
         "%G", "%G", true},
        {ITEM(trans1_flow_coef_temp_KT), "KT", " trans_flow_coef_temp_KT_help", {14}, TYPE_FLOAT, {}, kNoDefault,
         "%G", "%G", true},
        {ITEM(trans1_flow_coef_cal_temp_KD1), "KD1", " trans_flow_coef_cal_temp_KD1_help", {14}, TYPE_FLOAT, {},
         kNoDefault, "%G", "%G", true},
        {ITEM(trans1_flow_coef_cal_temp_KD2), "KD2", " trans_flow_coef_cal_temp_KD2_help", {14}, TYPE_FLOAT, {},
         kNoDefault, "%G", "%G", true},
        {ITEM(trans1_dens_coef_C0), "C0", " trans_dens_coef_C0_help", {14}, TYPE_FLOAT, {}, kNoDefault, "%G", "%G",
         true},
        {ITEM(trans1_dens_coef_C1), "C1", " trans_dens_coef_C1_help", {14}, TYPE_FLOAT, {}, kNoDefault, "%G", "%G",
         true},
        {ITEM(trans1_dens_coef_C2), "C2", " trans_dens_coef_C2_help", {14}, TYPE_FLOAT, {}, kNoDefault, "%G", "%G",
         true},
        {ITEM(trans1_dens_coef_C3), "C3", " trans_dens_coef_C3_help", {14}, TYPE_FLOAT, {}, kNoDefault, "%G", "%G",
         true},
        {ITEM(trans1_dens_coef_C4), "C4", " trans_dens_coef_C4_help", {14}, TYPE_FLOAT, {}, kNoDefault, "%G", "%G",
         true},
        {ITEM(trans1_dens_coef_C5), "C5", " trans_dens_coef_C5_help", {14}, TYPE_FLOAT, {}, kNoDefault, "%G", "%G",
         true},
        {ITEM(trans1_dens_coef_C0_ori), " trans_dens_coef_C0_ori", " trans_dens_coef_C0_ori_help", {14}, TYPE_FLOAT,
         {}, kNoDefault, "%G", "%G", false},
        {ITEM(trans1_dens_coef_C1_ori), " trans_dens_coef_C1_ori", " trans_dens_coef_C1_ori_help", {14}, TYPE_FLOAT,
         {}, kNoDefault, "%G", "%G", false},
        {ITEM(trans1_dens_coef_C2_ori), " trans_dens_coef_C2_ori", " trans_dens_coef_C2_ori_help", {14}, TYPE_FLOAT,
         {}, kNoDefault, "%G", "%G", false},
        {ITEM(trans1_dens_coef_C3_ori), " trans_dens_coef_C3_ori", " trans_dens_coef_C3_ori_help", {14}, TYPE_FLOAT,
         {}, kNoDefault, "%G", "%G", false},
        {ITEM(trans1_dens_coef_C4_ori), " trans_dens_coef_C4_ori", " trans_dens_coef_C4_ori_help", {14}, TYPE_FLOAT,
         {}, kNoDefault, "%G", "%G", false},
        {ITEM(trans1_dens_coef_C5_ori), " trans_dens_coef_C5_ori", " trans_dens_coef_C5_ori_help", {14}, TYPE_FLOAT,
         {}, kNoDefault, "%G", "%G", false},
        {ITEM(trans1_meas_tube_temp_min), "min.temp.meas.tube  |de|Min.Temp.Messroh", " trans_meas_tube_temp_min_help",
         {14}, TYPE_FLOAT, {}, kNoDefault, "%G", "%G", false},
        {ITEM(trans1_meas_tube_temp_max), "max.temp.meas.tube  |de|Max.Temp.Messroh", " trans_meas_tube_temp_max_help",
         {14}, TYPE_FLOAT, {}, kNoDefault, "%G", "%G", false},
        {ITEM(trans1_carrier_temp_min), "min.temp.carr.  |de|Min.Temp.Träger", " trans_carrier_temp_min_help", {14},
         TYPE_FLOAT, {}, kNoDefault, "%G", "%G", false},
        {ITEM(trans1_carrier_temp_max), "max.temp.carr.  |de|Max.Temp.Träger", " trans_carrier_temp_max_help", {14},
         TYPE_FLOAT, {}, kNoDefault, "%G", "%G", false},
    };
    // The table must cover ids 206 through 244 inclusive: 244 - 206 + 1 = 39 rows.
    ASSERT_EQ(rows.size(), 244u - 206u + 1u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // Row i must hold id 206 + i. For example, the tenth row, at i = 9, must be id 215,
        // trans1_corr_vol_calc_mode. A missing, repeated or misplaced row stops the test.
        ASSERT_EQ(row.id, static_cast<std::int32_t>(206 + i));
        SCOPED_TRACE(calc.definition(row.id)->name());
        auto obj = run(row.id, row.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), row.label);
        EXPECT_EQ(v.help()->str(), row.help);
        // Compares the full list of set class flags. {9, 14} requires both flags and no others.
        EXPECT_EQ(v.classes().setFlags(), row.classes);
        const CDDType* type = v.type();
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->code(), row.code);
        EXPECT_EQ(type->size(), row.size);
        // Every variable gets unit scaling, range count -1 and no min or max values, regardless of
        // its row.
        EXPECT_EQ(type->scalingFactor(), 1.0);
        EXPECT_EQ(type->maxRangeNo(), -1);
        EXPECT_TRUE(type->minValues().empty() && type->maxValues().empty());
        // Checks the final formats. For trans1_density, the %G put first is replaced later by
        // 11.5f, as the steps test shows.
        EXPECT_EQ(type->displayFormat()->str(), row.displayFormat);
        EXPECT_EQ(type->editFormat()->str(), row.editFormat);
        // ASSERT keeps the default from being dereferenced when it is missing, and rejects a
        // default on a kNoDefault row.
        ASSERT_EQ(type->defaultValue().has_value(), row.defaultValue.has_value());
        if (row.defaultValue) {
            EXPECT_EQ(type->defaultValue()->type(), row.defaultValue->type);
            // Integer defaults are also compared through getDouble, so the type field above is
            // what distinguishes int:5413 from double:5413.
            EXPECT_EQ(type->defaultValue()->getDouble(), row.defaultValue->value);
        }
        // None of these variables has enumerators or dedicated values.
        EXPECT_EQ(type->enumerators().size() + type->dedicatedValues().size(), 0u);
        EXPECT_EQ(v.readHandling(), true);
        EXPECT_EQ(v.writeHandling(), row.writable);
        EXPECT_FALSE(v.constantUnit().has_value());
        // Every action kind from 0 up to ACTION_KIND_COUNT must be empty, not only post-read.
        for (int k = 0; k < ACTION_KIND_COUNT; ++k)
            EXPECT_EQ(v.actions(static_cast<DDActionKind>(k)), nullptr);
        EXPECT_TRUE(v.attributesAvailable());
    }
    // Nothing here depends on another parameter.
    EXPECT_EQ(host.storeCalls, 0);
}

// Pins the exact call sequence for trans1_density, from clearing the label to marking the
// attributes available.
TEST_F(ProcessValuesTest, StepsComeInTheOrderOfTheKey)
{
    run(ITEM(trans1_density));
    Calls expected{"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"Density value  |de|Dichtewert\")",
                   "CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"Density\")"};
    // Ten class flags are each cleared in this fixed order before flag 14 is set.
    for (int flag : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        expected.push_back("CDDVariableClass::putClassInfo(" + std::to_string(flag) + ", false)");
    // The formats are first put as %G and then overwritten with 11.5f after the default. Handling
    // puts read off, write off, then write on at index 1. The ProcessValuesTest row nonetheless
    // expects writeHandling false for this item, so the last handling put alone does not decide
    // it.
    for (const char* call :
         {"CDDVariableClass::putClassInfo(14, true)", "CDDType::CDDType(0)", "CDDVariable::setTypeInfo(0)",
          "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%G\")", "CDDType::putEditFormat(\"%G\")",
          "CDDType::putMaxRangeNo(-1)", "CDDType::putDefaultValue(double:1)", "CDDType::putDisplayFormat(\"11.5f\")",
          "CDDType::putEditFormat(\"11.5f\")", "CDDVariable::putHandling(0, false)",
          "CDDVariable::putHandling(1, false)", "CDDVariable::putHandling(1, true)",
          "CDDObject::putAttributesAvailable(true)"})
        expected.push_back(call);
    // Vector equality, so any extra, missing or reordered call fails.
    EXPECT_EQ(calls, expected);
}

TEST_F(ProcessValuesTest, DeviceIdIsShownInHexadecimal)
{
    run(ITEM(trans1_device_id));
    // Starts from the first creation of a type with code 3, the device id's unsigned type.
    const auto first = std::find(calls.begin(), calls.end(), "CDDType::CDDType(3)");
    // Ensures nine calls exist from that point before the slice below is taken.
    ASSERT_LE(first + 9, calls.end());
    const Calls typeSteps(first, first + 9);
    // The display format is put as %u and then replaced by 04X. The edit format stays %u.
    EXPECT_EQ(typeSteps, (Calls{"CDDType::CDDType(3)", "CDDVariable::setTypeInfo(3)", "CDDType::putSize(2)",
                                "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%u\")",
                                "CDDType::putEditFormat(\"%u\")", "CDDType::putMaxRangeNo(-1)",
                                "CDDType::putDefaultValue(int:5413)", "CDDType::putDisplayFormat(\"04X\")"}));
}

// The labels must hold the exact bytes written as \x escapes, compared byte for byte.
TEST_F(ProcessValuesTest, TextsAreWindows1252)
{
    auto damping = run(ITEM(trans1_density_damping));
    EXPECT_EQ(variable(damping).label()->str(), "Density damping  |de|D\xE4mpfung Dichte");
    // The literal is split after \xE9 because a hex escape would otherwise go on to consume the
    // following "b" as another hex digit.
    auto flow = run(ITEM(trans1_calc_mass_flow));
    EXPECT_EQ(variable(flow).label()->str(),
              "Calculated mass flow  |de|Berechneter Massefluss  |fr|D\xE9"
              "bit masse calc.  |sp|Caudal m\xE1sico  |it|Portata massa calc.");
}

}  // namespace items_process_values_test
