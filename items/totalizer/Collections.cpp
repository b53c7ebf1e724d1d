// The collections of the totalizer blocks: the block at a glance, its alarm summary, and its mode,
// output and alarm parameters under their short names, as menus name them.
#include "Steps.h"

#include "FunctionBlockParameters.h"
#include "TotalizerInstance.h"

using function_block::alarmSummaryCollection;
using function_block::shortNameCollection;
using totalizer::TotalizerInstance;

namespace {

CDDObject* collection(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    const CollectionMember members[] = {
        {"actual_mode", tot.of(item::func2_TOT_actual_mode), tot.title},
        {"out", tot.of(item::func2_TOT_total_value), tot.title},
    };
    return CollectionSteps(calc, context, obj).collection(members);
}

CDDObject* shortCollection(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    return alarmSummaryCollection(calc, context, obj, tot.of(item::func2_TOT_current_state_alarm_sum));
}

// A totalizer has no simulation switch.
CDDObject* blankCollection(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    return shortNameCollection(calc, context, obj,
                               {tot.of(item::func2_TOT_actual_mode), 0, tot.of(item::func2_TOT_total_value),
                                tot.of(item::func2_TOT_lo_lo_alm_state), tot.of(item::func2_TOT_lo_alm_state),
                                tot.of(item::func2_TOT_hi_alm_state), tot.of(item::func2_TOT_hi_hi_alm_state),
                                tot.of(item::func2_TOT_lo_lo_alm_value), tot.of(item::func2_TOT_lo_alm_value),
                                tot.of(item::func2_TOT_hi_alm_value), tot.of(item::func2_TOT_hi_hi_alm_value)});
}

} // namespace

TOTALIZER_CALLBACKS(, , collection)
TOTALIZER_CALLBACKS(, _short, shortCollection)
TOTALIZER_CALLBACKS(, _blank, blankCollection)
