// The three collections of an analog input block: funcN names the block's mode, simulation and
// output variables under the block title, funcN_short its alarm summary, funcN_blank its modes,
// output and alarm records by their short names, for the menus that show them as members.
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "FunctionBlockParameters.h"

namespace {

using function_block::alarmSummaryCollection;
using function_block::shortNameCollection;
using analog_input::AnalogInputInstance;

CDDObject* titled(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    const CollectionMember members[] = {
        {"actual_mode", ai.funcN_AI_actual_mode, ai.title},
        {"simulation_enabled", ai.funcN_AI_simulation_enabled, ai.title},
        {"out", ai.funcN_AI_out_value, ai.title},
        {"simulate_value", ai.funcN_AI_simulate_value, ai.title},
    };
    return CollectionSteps(calc, context, obj).collection(members);
}

CDDObject* alarmSummary(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    return alarmSummaryCollection(calc, context, obj, ai.funcN_AI_current_state_alarm_sum);
}

CDDObject* shortNames(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    return shortNameCollection(calc, context, obj,
                               {ai.funcN_AI_actual_mode, ai.funcN_AI_simulation_enabled, ai.funcN_AI_out_value,
                                ai.funcN_AI_lo_lo_alm_state, ai.funcN_AI_lo_alm_state, ai.funcN_AI_hi_alm_state,
                                ai.funcN_AI_hi_hi_alm_state, ai.funcN_AI_lo_lo_alm_value, ai.funcN_AI_lo_alm_value,
                                ai.funcN_AI_hi_alm_value, ai.funcN_AI_hi_hi_alm_value});
}

} // namespace

ANALOG_INPUT_CALLBACKS(, , titled)
ANALOG_INPUT_CALLBACKS(, _short, alarmSummary)
ANALOG_INPUT_CALLBACKS(, _blank, shortNames)
