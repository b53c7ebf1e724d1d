// Transducer block: unit selections and block settings (corrected volume flow, mass flow, mass,
// temperature and density units), the sensor readings of the gas models, the block selection, the
// output value with its status, the bus baud rate and the configuration check.
#include "Steps.h"

#include "DensityUnits.h"
#include "MassFlowUnits.h"
#include "StatusTables.h"

namespace {

// Picks the data type that setting gives the variable: Float gives floatType(-1), and Byte gives
// unsignedType(1), a single unsigned byte.
enum SettingType { Float, Byte };

// A sensor setting or reading of the gas models, written by the user: a float or one unsigned byte.
CDDObject* setting(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label, const char* help,
                   SettingType type)
{
    // The steps run in a fixed order: label, help, class 14, type, then ReadWrite handling. No
    // default value is set, unlike unitSelection, so every caller of setting gets a variable
    // without a default.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(help);
    v.classes({14});
    // Any value other than Float, which can only be Byte here, takes the unsigned one-byte branch.
    if (type == Float)
        v.floatType(-1);
    else
        v.unsignedType(1);
    v.handling(ReadWrite);
    return v.done();
}

// A unit selection over a shared table of unit codes, with its default code.
CDDObject* unitSelection(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label,
                         const char* help, int defaultCode, EnumeratorTable units)
{
    // Builds the same shape as the corrected volume flow unit below: a two-byte enumeration with a
    // default code and ReadWrite handling. Its enumerators come from a shared table, so each table
    // in MassFlowUnits.h or DensityUnits.h changes two variables at once.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(help);
    v.classes({14});
    v.enumeratedType(2, 0);
    // The default comes from the caller: 1324 for both mass flow variables and 1103 for both
    // density variables.
    v.defaultValue(defaultCode);
    v.enumerators(units);
    v.handling(ReadWrite);
    return v.done();
}

}  // namespace

// ---- corrected volume flow unit ----

CDDObject* CAttributeCalculation::calc_trans1_unit_corr_vol_flow(Context context, CDDObject* obj)
{
    // Written out in full instead of through unitSelection, with sixteen enumerators listed
    // inline. It has the same type arguments, class and handling that unitSelection would give.
    VariableSteps v(*this, context, obj);
    v.label("Unit cor.vol.fl  |de|Einht.Normvol.Fl");
    v.help(" trans_unit_corr_vol_flow_help");
    v.classes({14});
    v.enumeratedType(2, 0);
    // The default 1524 is the "Nm³/h" enumerator listed below.
    v.defaultValue(1524);
    v.enumerator(1522, "Nm³/s", " unit_1522_help");
    v.enumerator(1523, "Nm³/min", " unit_1523_help");
    v.enumerator(1524, "Nm³/h", " unit_1524_help");
    v.enumerator(1525, "Nm³/d", " unit_1525_help");
    v.enumerator(1532, "Nl/s", " unit_1532_help");
    v.enumerator(1533, "Nl/min", " unit_1533_help");
    v.enumerator(1534, "Nl/h", " unit_1534_help");
    v.enumerator(1535, "Nl/d", " unit_1535_help");
    v.enumerator(33024, "Sm³/s", " unit_33024_help");
    v.enumerator(33025, "Sm³/min", " unit_33025_help");
    v.enumerator(33026, "Sm³/h", " unit_33026_help");
    v.enumerator(33027, "Sm³/d", " unit_33027_help");
    v.enumerator(33028, "Scf/s", " unit_33028_help");
    v.enumerator(33029, "Scf/min", " unit_33029_help");
    v.enumerator(33030, "Scf/d", " unit_33030_help");
    v.enumerator(33031, "Scf/h", " unit_33031_help");
    v.handling(ReadWrite);
    return v.done();
}

// ---- sensor settings and readings of the gas models ----

CDDObject* CAttributeCalculation::calc_trans1_carr_tube_temp(Context context, CDDObject* obj)
{
    // A Float setting: floatType(-1), read-write and no default. The label and help strings are
    // passed through exactly as given.
    return setting(*this, context, obj, " trans_carr_tube_temp",
                   " trans_carr_tube_temp_help", Float);
}

CDDObject* CAttributeCalculation::calc_trans1_supervision_mode(Context context, CDDObject* obj)
{
    // A Byte setting, so the value is one unsigned byte with no default.
    return setting(*this, context, obj, " trans_supervision_mode",
                   " trans_supervision_mode_help", Byte);
}

CDDObject* CAttributeCalculation::calc_trans1_osc_amplitude(Context context, CDDObject* obj)
{
    return setting(*this, context, obj, " trans_osc_amplitude",
                   " trans_osc_amplitude_help", Float);
}

CDDObject* CAttributeCalculation::calc_trans1_amp_gain(Context context, CDDObject* obj)
{
    return setting(*this, context, obj, " trans_amp_gain",
                   " trans_amp_gain_help", Float);
}

CDDObject* CAttributeCalculation::calc_trans1_gas_mode(Context context, CDDObject* obj)
{
    return setting(*this, context, obj, " trans_gas_mode",
                   " trans_gas_mode_help", Byte);
}

CDDObject* CAttributeCalculation::calc_trans1_gas_type(Context context, CDDObject* obj)
{
    return setting(*this, context, obj, " trans_gas_type",
                   " trans_gas_type_help", Byte);
}

CDDObject* CAttributeCalculation::calc_trans1_sonic_velocity(Context context, CDDObject* obj)
{
    return setting(*this, context, obj, " trans_sonic_velocity",
                   " trans_sonic_velocity_help", Float);
}

CDDObject* CAttributeCalculation::calc_trans1_temp_coeff_sonic_velocity(Context context, CDDObject* obj)
{
    return setting(*this, context, obj, " trans_temp_coeff_sonic_velocity",
                   " trans_temp_coeff_sonic_velocity_help", Float);
}

CDDObject* CAttributeCalculation::calc_trans1_k_factor(Context context, CDDObject* obj)
{
    // The only setting in this group whose label is plain text with a German part. The other
    // settings pass their label strings exactly as given.
    return setting(*this, context, obj, "K-factor  |de|K-Faktor",
                   " trans_k_factor_help", Float);
}

// ---- simulation fail-safe mode and block selection ----

CDDObject* CAttributeCalculation::calc_trans1_simu_fail_safemode(Context context, CDDObject* obj)
{
    // A one-byte enumeration with two entries. The default 0 selects the first entry, "Off".
    VariableSteps v(*this, context, obj);
    v.label("Simulation failsafemode  |de|Simulation Fehlerverhalten  |fr|Simulation mode defaut  |it|Simulazione modo fail safe");
    v.help("Simulation fail safe mode");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "Off  |de|Aus  |fr|fermé  |it|Più distante");
    v.enumerator(1, "On  |de|Ein  |fr|allumé  |it|acceso");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_block_selection(Context context, CDDObject* obj)
{
    // The default 1 is always valid, because entry 1 is added on every path. Entry 2 is added only
    // when phys_measid reads 2, so for any other value entry 1 is the only choice.
    VariableSteps v(*this, context, obj);
    v.label("Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection");
    v.help("Block selection");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(1);
    v.enumerator(1, "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entrée analogique  |it|Blocco funzionale 1 - Ingresso analogico  |es|Bloque de función 1 - Entrada analógica");
    // The second analog input only on the model that has it.
    if (v.value(item::phys_measid) == 2)
        v.enumerator(2, "Function Block 2 - Analog Input  |fr|Bloc fonctionnel 2 - Entrée analogique  |it|Blocco funzionale 2 - Ingresso analogico  |es|Bloque de función 2 - Entrada analógica");
    // Handling is set after the conditional enumerator, so both paths build the variable in the
    // same order.
    v.handling(ReadWrite);
    return v.done();
}

// ---- output value and its status ----

CDDObject* CAttributeCalculation::calc_trans1_out_value(Context context, CDDObject* obj)
{
    // A read-only float with no default and classes 9 and 14. The sampling frequency value has the
    // same classes but also a default of 0.0.
    VariableSteps v(*this, context, obj);
    v.label("AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value");
    v.help("AO-Display value");
    v.classes({9, 14});
    v.floatType(-1);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_out_value_status_quality(Context context, CDDObject* obj)
{
    // The quality of the output value shares its body with the volume flow and sampling frequency
    // qualities. It is read-only, defaults to 0 and takes its entries from kStatusQualityEntries.
    return statusQualityVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_out_value_status_limit(Context context, CDDObject* obj)
{
    // The limit shares statusLimitVariable: a one-byte enumeration with arguments (1, 3), entries
    // from kStatusLimitEntries and no default.
    return statusLimitVariable(*this, context, obj);
}

// ---- bus baud rate and configuration check ----

CDDObject* CAttributeCalculation::calc_trans1_actual_baudrate(Context context, CDDObject* obj)
{
    // A read-only one-byte enumeration whose codes are indexes 0 to 9. The default 5 is "1.5
    // Mbaud". Index 9 holds the lowest rate, so the codes are not ordered by rate.
    VariableSteps v(*this, context, obj);
    v.label("Actual Baudrate  |de|Akt.Baudrate  |fr|Vitesse bus  |it|Baudrate attuale");
    v.help("Actual baudrate");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(5);
    v.enumerator(0, "9.6 Kbaud");
    v.enumerator(1, "19.2 Kbaud");
    v.enumerator(2, "93.75 Kbaud");
    v.enumerator(3, "187.5 Kbaud");
    v.enumerator(4, "500 Kbaud");
    v.enumerator(5, "1.5 Mbaud");
    v.enumerator(6, "3 Mbaud");
    v.enumerator(7, "6 Mbaud");
    v.enumerator(8, "12 Mbaud");
    v.enumerator(9, "31.25Kbaud");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_check_configuration(Context context, CDDObject* obj)
{
    // A read-only two-byte enumeration with two entries. The default 0 is "Not accepted".
    VariableSteps v(*this, context, obj);
    v.label("Check Config  |de|Check config");
    v.help("Check Configuration");
    v.classes({14});
    v.enumeratedType(2, 0);
    v.defaultValue(0);
    v.enumerator(0, "Not accepted");
    v.enumerator(1, "Accepted");
    v.handling(Read);
    return v.done();
}

// ---- mass flow, mass, temperature and density units, totalizer channel ----

CDDObject* CAttributeCalculation::calc_trans1_unit_massflow(Context context, CDDObject* obj)
{
    // This variable and the VNX_RX variant below have the same help, default and table. Only their
    // labels differ, the variant's carrying a "V1H0" prefix.
    return unitSelection(*this, context, obj,
        "Unit mass flow  |de|Einht.Massefluss  |fr|Unité débit masse  |it|Unità portata massa",
        "Unit massflow", 1324, kMassFlowUnitEntries);
}

CDDObject* CAttributeCalculation::calc_trans1_unit_massflow_VNX_RX(Context context, CDDObject* obj)
{
    return unitSelection(*this, context, obj,
        "V1H0   Unit massflow  |de|V1H0   Einheit Massefluss  |fr|V1H0   Unité débit masse  |it|V1H0   Unità portata massa",
        "Unit massflow", 1324, kMassFlowUnitEntries);
}

CDDObject* CAttributeCalculation::calc_trans1_unit_mass(Context context, CDDObject* obj)
{
    // Unlike the table-based unit selections, this variable's codes are small indexes 0 to 5 in a
    // one-byte enumeration. The default 1 is "kg".
    VariableSteps v(*this, context, obj);
    v.label("Unit mass  |de|Einheit Masse  |fr|Unité  mass  |it|Unità mass");
    v.help("Unit mass");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(1);
    v.enumerator(0, "g", " enum_grams_help");
    v.enumerator(1, "kg", " enum_kilograms_help");
    v.enumerator(2, "t", " enum_tons_metric_help");
    v.enumerator(3, "oz US", " enum_ounces_US_help");
    v.enumerator(4, "lb", " enum_pounds_help");
    v.enumerator(5, "ton", " enum_tons_US_help");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_Totalizer_Channel(Context context, CDDObject* obj)
{
    // Another Byte setting: one unsigned byte, read-write and no default.
    return setting(*this, context, obj, " trans_Totalizer_Channel",
                   " trans_Totalizer_Channel_help", Byte);
}

CDDObject* CAttributeCalculation::calc_trans1_unit_temperature(Context context, CDDObject* obj)
{
    // A one-byte enumeration with codes 0 to 3. The default 0 is Celsius.
    VariableSteps v(*this, context, obj);
    v.label("Unit temperature  |de|Einht.Temperatur  |fr|Unité Temperature  |it|Unità Temperatura");
    v.help("Temperature");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "Celsius  |de|Celsius  |fr|Celsius  |it|Celsius");
    v.enumerator(1, "Kelvin  |de|Kelvin  |fr|Kelvin  |it|Kelvin");
    v.enumerator(2, "farenheit  |de|Farenheit  |fr|Farenheit  |it|Farenheit");
    v.enumerator(3, "Rankine  |de|Rankine  |fr|Rankine  |it|Rankine");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_unit_density(Context context, CDDObject* obj)
{
    // This variable and the VRX variant below are built identically. calc_TB_UNIT_DENSITY uses
    // this one when phys_measid is 1 or 2 and the VRX one for any other value.
    return unitSelection(*this, context, obj, "Unit density  |de|Einheit Dichte  |fr|Unité densite  |it|Unità densità",
                         "Unit density", 1103, kDensityUnitEntries);
}

CDDObject* CAttributeCalculation::calc_trans1_unit_density_VRX(Context context, CDDObject* obj)
{
    return unitSelection(*this, context, obj, "Unit density  |de|Einheit Dichte  |fr|Unité densite  |it|Unità densità",
                         "Unit density", 1103, kDensityUnitEntries);
}

CDDObject* CAttributeCalculation::calc_trans1_unit_ref_density(Context context, CDDObject* obj)
{
    // Not an enumeration: it is a plain two-byte unsigned value with no default. It is the only
    // variable in this file with class 12 instead of 14.
    VariableSteps v(*this, context, obj);
    v.label("Unit ref.density  |de|Einht.Normdichte");
    v.help(" trans_unit_ref_density_help");
    v.classes({12});
    v.unsignedType(2);
    v.handling(ReadWrite);
    return v.done();
}
