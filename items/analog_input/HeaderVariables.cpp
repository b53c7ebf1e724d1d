// The block header record and the identification parameters of the analog input blocks: static
// revision, tag, strategy and alert key. The same in both blocks; none depends on a current value.
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "FunctionBlockParameters.h"

namespace {

using analog_input::AnalogInputInstance;

CDDObject* parentClass(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    return functionBlockParentClassVariable(calc, context, obj, 1,
                                            "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada");
}

CDDObject* blockClass(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    return functionBlockClassVariable(calc, context, obj, 1,
                                      "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  "
                                      "|es|Entrada analógica");
}

} // namespace

// The block header record (relative index 0) and the identification: static revision, tag,
// strategy, alert key
FUNCTION_BLOCK_HEADER_CALLBACKS(ANALOG_INPUT_CALLBACKS, _AI)
ANALOG_INPUT_CALLBACKS(, _AI_blk_parent_class, parentClass)
ANALOG_INPUT_CALLBACKS(, _AI_blk_class, blockClass)
