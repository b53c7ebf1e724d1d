// The parameter check methods: post-edit actions that check or adjust a parameter right after the
// user has edited it.
//
// - The low-flow cut-off assignment is written to the device at once, with its value unchanged.
// - The alarm hysteresis of an analog input block (one body, two instances) must be neither
//   negative nor as large as the span between the HI_HI and LO_LO limits; otherwise it becomes 5
//   percent of that span and the user is told. All arithmetic is single precision, every
//   intermediate result stored as a float; the product with 0.05 is taken in double and rounded.
// - The status limits of the second analog input block's simulation and output values are cleared
//   for the qualities 32 and 48 (the output one only in MAN mode).
// - Two nominal diameter codes that the edited unit's list does not offer are replaced.
//
// Every member is always valid.
#include "MethodRun.h"
#include "Steps.h"
#include "Validity.h"

#include <cstdint>

namespace {

// ---- low-flow cut-off assignment ----

void updateLowFlowCutoff(MethodRun& m)
{
    // The enumerated value is read and put back through the float operations.
    const float value = m.getFloatValue(item::trans1_assign_low_flow_cutoff);
    m.putFloatValue(item::trans1_assign_low_flow_cutoff, value);
    m.saveValues();
    m.writeCommand(item::write_trans1_assign_low_flow_cutoff);
}

// ---- alarm hysteresis ----

struct AlarmBlock {
    std::int32_t hiHiLimit;
    std::int32_t loLoLimit;
    std::int32_t hysteresis;
    std::int32_t outUnit;
};

const AlarmBlock kAlarmAI1{item::func1_AI_hi_hi_lim, item::func1_AI_lo_lo_lim, item::func1_AI_alarm_hys,
                           item::func1_AI_out_unit};
const AlarmBlock kAlarmAI2{item::func5_AI_hi_hi_lim, item::func5_AI_lo_lo_lim, item::func5_AI_alarm_hys,
                           item::func5_AI_out_unit};

const char* const kHysteresisInvalid =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  "
    "|de|Alarm-Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  "
    "|fr|L'hystérésis du signal d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite "
    "d'alarme.  "
    "|it|L'isteresi per l'elaborazione dell'allarme non è valida e viene, pertanto impostata al 5 % dei "
    "valori limite.  "
    "|es|La histéresis de la alarma no es válida, por lo que se ajustará al 5% de los límites de la "
    "alarma.";

void checkAlarmHysteresis(MethodRun& m, const AlarmBlock& block)
{
    float hi_hi_lim = 0.0f;
    float lo_lo_lim = 0.0f;
    float hyst = 0.0f;
    float hyst_new = 0.0f;
    float fDiff = 0.0f;
    std::int32_t var_id[2] = {0, 0};
    m.locals({Local::real("hi_hi_lim", hi_hi_lim), Local::real("lo_lo_lim", lo_lo_lim), Local::real("hyst", hyst),
              Local::real("hyst_new", hyst_new), Local::real("fDiff", fDiff), Local::ids("var_id", var_id)});

    hi_hi_lim = m.getFloatValue(block.hiHiLimit);
    lo_lo_lim = m.getFloatValue(block.loLoLimit);
    fDiff = hi_hi_lim - lo_lo_lim;
    hyst = m.getFloatValue(block.hysteresis);
    if (fDiff < 0)
        fDiff = -fDiff;
    // Both tests count an unordered comparison (a NaN on either side) as met: a hysteresis that is
    // not a number fails the first, a span that is not a number the second.
    const bool negative = !(static_cast<double>(hyst) >= 0.0);
    if (negative || !(hyst < fDiff)) {
        hyst_new = static_cast<float>(static_cast<double>(fDiff) * 0.05);
        m.putFloatValue(block.hysteresis, hyst_new);
        var_id[0] = m.getVariableId(block.hysteresis);
        var_id[1] = m.getVariableId(block.outUnit);
        m.acknowledge(kHysteresisInvalid);
    }
    m.saveValues();
}

// ---- status limits of the second analog input block ----

void clearStatusLimits(MethodRun& m)
{
    int quality = m.getIntValue(item::func5_AI_simulate_status_quality);
    if (quality == 32 || quality == 48)
        m.putIntValue(item::func5_AI_simulate_status_limit, 0);
    const int mode = m.getIntValue(item::func5_AI_target_mode);
    quality = m.getIntValue(item::func5_AI_out_status_quality);
    if (mode == 16 && (quality == 32 || quality == 48))
        m.putIntValue(item::func5_AI_out_status_limit, 0);
    m.saveValues();
}

// ---- nominal diameter ----

void replaceDiameter(MethodRun& m)
{
    const int diameter = m.getIntValue(item::trans1_nominal_diameter);
    const int unit = m.getIntValue(item::trans1_nominal_size_units);
    if (diameter == 33)
        m.putIntValue(item::trans1_nominal_diameter, 32);
    if (unit == 1019 && diameter == 38)
        m.putIntValue(item::trans1_nominal_diameter, 37);
    m.saveValues();
}

} // namespace

// One check method; `statement` is its body over the run `m`.
#define CHECK_METHOD(name, label, classFlag, access, statement) \
    ALWAYS_VALID_METHOD(name, label, classFlag, access, statement)

CHECK_METHOD(meth_update_trans1_assign_low_flow_cutoff, "", 14, ACCESS_OFFLINE, updateLowFlowCutoff(m))
CHECK_METHOD(method_check_func1_AI_alarm_hys, "", 2, ACCESS_OFFLINE, checkAlarmHysteresis(m, kAlarmAI1))
CHECK_METHOD(method_check_func5_AI_alarm_hys, "", 2, ACCESS_OFFLINE, checkAlarmHysteresis(m, kAlarmAI2))
CHECK_METHOD(method_set_status_limit_1, "", 2, ACCESS_ONLINE, clearStatusLimits(m))
CHECK_METHOD(method_Diameter_replace, "method_Diameter_replace", 14, ACCESS_OFFLINE, replaceDiameter(m))
