// The alarm hysteresis and the four limits of an analog input block. Their display format follows
// the block's decimal point and their own current value at every request; the hysteresis defaults
// to a hundredth of the output span. Each names the block's hysteresis check as post-edit action.
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "FunctionBlockParameters.h"

namespace {

using analog_input::AnalogInputInstance;

struct Limit {
    std::int32_t AnalogInputInstance::*self;
    const function_block::FieldTexts& texts;
    bool defaultFromRange;   // the hysteresis: a hundredth of the output span
    double defaultValue;     // the limits
};

const Limit kHysteresis{&AnalogInputInstance::funcN_AI_alarm_hys, function_block::kAlarmHysteresis, true, 0.0};
const Limit kHiHiLim{&AnalogInputInstance::funcN_AI_hi_hi_lim, function_block::kHiHiLimit, false, 3.4E+38};
const Limit kHiLim{&AnalogInputInstance::funcN_AI_hi_lim, function_block::kHiLimit, false, 3.4E+38};
const Limit kLoLim{&AnalogInputInstance::funcN_AI_lo_lim, function_block::kLoLimit, false, -3.4E+38};
const Limit kLoLoLim{&AnalogInputInstance::funcN_AI_lo_lo_lim, function_block::kLoLoLimit, false, -3.4E+38};

CDDObject* limit(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai,
                 const Limit& limit)
{
    VariableSteps v(calc, context, obj);
    v.label(limit.texts.label);
    v.help(limit.texts.help);
    v.classes({14});
    v.floatType(-1);
    if (limit.defaultFromRange)
        v.defaultFromRange(ai.funcN_AI_out_lower_range_value, ai.funcN_AI_out_upper_range_value);
    else
        v.defaultValue(limit.defaultValue);
    v.displayFormatByValue(ai.*limit.self, ai.funcN_AI_out_decimal_point);
    v.handling(ReadWrite);
    v.postEditActions({ai.method_check_funcN_AI_alarm_hys});
    return v.done();
}

} // namespace

ANALOG_INPUT_CALLBACKS(, _AI_alarm_hys, limit, kHysteresis)
ANALOG_INPUT_CALLBACKS(, _AI_hi_hi_lim, limit, kHiHiLim)
ANALOG_INPUT_CALLBACKS(, _AI_hi_lim, limit, kHiLim)
ANALOG_INPUT_CALLBACKS(, _AI_lo_lim, limit, kLoLim)
ANALOG_INPUT_CALLBACKS(, _AI_lo_lo_lim, limit, kLoLoLim)
