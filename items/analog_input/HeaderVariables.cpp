// The block header record and the identification parameters of the analog input blocks: static
// revision, tag, strategy and alert key. The same in both blocks; none depends on a current value.
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "BlockStandardParameters.h"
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

// The block header record (relative index 0), in the order of its fields
ANALOG_INPUT_CALLBACKS(, _AI_blk_reserve, sameInEveryInstance<blockReserveVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_object, sameInEveryInstance<functionBlockObjectVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_parent_class, parentClass)
ANALOG_INPUT_CALLBACKS(, _AI_blk_class, blockClass)
ANALOG_INPUT_CALLBACKS(, _AI_blk_dd_reference, sameInEveryInstance<blockDdReferenceVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_dd_rev, sameInEveryInstance<blockDdRevisionVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_profile, sameInEveryInstance<blockProfileVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_profile_rev, sameInEveryInstance<blockProfileRevisionVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_execution_time, sameInEveryInstance<blockExecutionTimeVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_num_parameters, sameInEveryInstance<blockNumParametersVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_index_view_1, sameInEveryInstance<blockIndexView1Variable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_num_view_lists, sameInEveryInstance<blockNumViewListsVariable>)

// Identification: static revision, tag, strategy, alert key
ANALOG_INPUT_CALLBACKS(, _AI_st_rev, sameInEveryInstance<staticRevisionVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_tag_desc, sameInEveryInstance<tagDescriptionVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_strategy, sameInEveryInstance<strategyVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_alert_key, sameInEveryInstance<alertKeyVariable>)
