// The block header record and the identification parameters of the analog input blocks: static
// revision, tag, strategy and alert key. The same in both blocks; none depends on a current value.
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "BlockStandardParameters.h"

namespace {

using analog_input::AnalogInputInstance;

// The standard parameters every block offers alike take no instance.
template <CDDObject* (*body)(CAttributeCalculation&, Context, CDDObject*)>
CDDObject* standard(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    return body(calc, context, obj);
}

CDDObject* blockObject(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    return blockObjectVariable(calc, context, obj, 2, "Function Block  "
                                                      "|de|Function Block  "
                                                      "|fr|Bloc fonctionnel  "
                                                      "|it|Blocco funzionale  "
                                                      "|es|Bloque de función");
}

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
ANALOG_INPUT_CALLBACKS(, _AI_blk_reserve, standard<blockReserveVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_object, blockObject)
ANALOG_INPUT_CALLBACKS(, _AI_blk_parent_class, parentClass)
ANALOG_INPUT_CALLBACKS(, _AI_blk_class, blockClass)
ANALOG_INPUT_CALLBACKS(, _AI_blk_dd_reference, standard<blockDdReferenceVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_dd_rev, standard<blockDdRevisionVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_profile, standard<blockProfileVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_profile_rev, standard<blockProfileRevisionVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_execution_time, standard<blockExecutionTimeVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_num_parameters, standard<blockNumParametersVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_index_view_1, standard<blockIndexView1Variable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_num_view_lists, standard<blockNumViewListsVariable>)

// Identification: static revision, tag, strategy, alert key
ANALOG_INPUT_CALLBACKS(, _AI_st_rev, standard<staticRevisionVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_tag_desc, standard<tagDescriptionVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_strategy, standard<strategyVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_alert_key, standard<alertKeyVariable>)
