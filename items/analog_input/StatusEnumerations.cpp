// The two status pairs of an analog input block. The output status follows the mode-dependent form
// over the block's target mode; the simulation status always offers the manual-mode qualities, is
// always writable and always names the status limit method. Both limits follow their own quality.
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "StatusTables.h"

namespace {

using analog_input::AnalogInputInstance;
using analog_input::kSetStatusLimitMethod;

// The help differs from the output status's in the Spanish verb only.
const char* const kSimulateHelp = "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  |es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";

ModeDependentStatus outputStatus(const AnalogInputInstance& ai)
{
    return {ai.funcN_AI_target_mode, kSetStatusLimitMethod};
}

CDDObject* outQuality(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    return outputStatusQualityVariable(calc, context, obj, outputStatus(ai), 0);
}

CDDObject* outLimit(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    return outputStatusLimitVariable(calc, context, obj, outputStatus(ai), ai.funcN_AI_out_status_quality, 3,
                                     std::nullopt);
}

CDDObject* simulateQuality(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label(kStatusQualityLabel);
    v.help(kSimulateHelp);
    v.classes({11, 14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    statusQualities(v, true);
    v.postEditActions({kSetStatusLimitMethod});
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* simulateLimit(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    VariableSteps v(calc, context, obj);
    v.label(kStatusLimitLabel);
    v.help(kSimulateHelp);
    v.classes({11, 14});
    v.enumeratedType(1, 3);
    statusLimits(v, ai.funcN_AI_simulate_status_quality);
    v.postEditActions({kSetStatusLimitMethod});
    v.handling(ReadWrite);
    return v.done();
}

} // namespace

ANALOG_INPUT_CALLBACKS(, _AI_out_status_quality, outQuality)
ANALOG_INPUT_CALLBACKS(, _AI_out_status_limit, outLimit)
ANALOG_INPUT_CALLBACKS(, _AI_simulate_status_quality, simulateQuality)
ANALOG_INPUT_CALLBACKS(, _AI_simulate_status_limit, simulateLimit)
