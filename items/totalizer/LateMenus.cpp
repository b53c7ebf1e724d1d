// The totalizers' tabs and reset dialogs that stand late in the item list, and the simulation
// dialogs, diagnosis pages and alarm windows of the three blocks: each lists the same entries in
// every block, with its access set where the instance record says.
#include "Steps.h"

#include "FunctionBlockParameters.h"
#include "TotalizerInstance.h"

namespace {

using function_block::entryMenu;
using totalizer::TotalizerInstance;

CDDObject* tab(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    return entryMenu(calc, context, obj, kOfflineFirst, t.title,
                     {t.of(item::func2_TOT_st_rev), t.late(item::func2_TOT_channel), t.of(item::func2_TOT_unit_tot),
                      t.of(item::func2_TOT_mode_tot), t.of(item::func2_TOT_preset_tot), t.of(item::func2_TOT_fail_tot),
                      t.tabBatchInfo, t.tabLimits});
}

CDDObject* resetDialog(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    return entryMenu(calc, context, obj, kOnlineFirst, t.title, {t.pageReset});
}

CDDObject* simulationDialog(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    return entryMenu(calc, context, obj, t.pageForm, t.title,
                     {t.of(item::func2_TOT_target_mode), t.of(item::func2_TOT_actual_mode),
                      t.of(item::func2_TOT_total_value), t.of(item::func2_TOT_total_status_quality),
                      t.of(item::func2_TOT_total_status_limit)});
}

CDDObject* diagnosisPage(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    return entryMenu(calc, context, obj, t.pageForm, t.title,
                     {t.of(item::func2_TOT_blk_object), t.of(item::func2_TOT_blk_parent_class),
                      t.of(item::func2_TOT_blk_class), t.of(item::func2_TOT_blk_dd_reference),
                      t.of(item::func2_TOT_blk_dd_rev), t.of(item::func2_TOT_blk_profile),
                      t.of(item::func2_TOT_blk_profile_rev), t.of(item::func2_TOT_st_rev),
                      t.of(item::func2_TOT_actual_mode)});
}

// The alarm-sum page comes second. The offline window of every block and the online window of
// the later blocks set offline access first; the first block's online window is online.
CDDObject* alarmWindow(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t,
                       MenuForm form)
{
    return entryMenu(calc, context, obj, form, t.title,
                     {t.pageAlarmOverview, t.pageAlarmSum, t.pageAlarmHiHi, t.pageAlarmHi, t.pageAlarmLo,
                      t.pageAlarmLoLo});
}

CDDObject* onlineAlarmWindow(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    return alarmWindow(calc, context, obj, t, t.alarmWindowForm);
}

} // namespace

TOTALIZER_CALLBACKS(Tab_s_, , tab)
TOTALIZER_CALLBACKS(OnlineDialog_reset_, , resetDialog)
TOTALIZER_CALLBACKS(OnlineWindow_M_alarm_, , alarmWindow, kOfflineFirst)
TOTALIZER_CALLBACKS(OnlineWindow_S_alarm_, , onlineAlarmWindow)
TOTALIZER_CALLBACKS(OnlineDialog_simulation_, , simulationDialog)
TOTALIZER_CALLBACKS(Page_diagnosis_, , diagnosisPage)

