// The totalizers' tabs, reset and simulation dialogs, diagnosis pages and alarm windows that stand
// late in the item list. The simulation dialogs, diagnosis pages and alarm windows here are those
// of totalizers 2 and 3.
#include "Steps.h"
#include "TotalizerInstance.h"

namespace {

using totalizer::TotalizerInstance;

CDDObject* tab(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    MenuSteps m(calc, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(t.title);
    m.items();
    m.entries({t.of(item::func2_TOT_st_rev),
               t.late(item::func2_TOT_channel),
               t.of(item::func2_TOT_unit_tot),
               t.of(item::func2_TOT_mode_tot),
               t.of(item::func2_TOT_preset_tot),
               t.of(item::func2_TOT_fail_tot),
               t.tabBatchInfo,
               t.tabLimits});
    return m.done();
}

CDDObject* resetDialog(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    MenuSteps m(calc, context, obj);
    m.access(ACCESS_ONLINE);
    m.label(t.title);
    m.items();
    m.entry(t.pageReset);
    return m.done();
}

CDDObject* simulationDialog(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    MenuSteps m(calc, context, obj);
    m.access(ACCESS_ONLINE);
    m.label(t.title);
    m.items();
    m.entries({t.of(item::func2_TOT_target_mode),
               t.of(item::func2_TOT_actual_mode),
               t.of(item::func2_TOT_total_value),
               t.of(item::func2_TOT_total_status_quality),
               t.of(item::func2_TOT_total_status_limit)});
    return m.done();
}

CDDObject* diagnosisPage(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    MenuSteps m(calc, context, obj);
    m.access(ACCESS_ONLINE);
    m.label(t.title);
    m.items();
    m.entries({t.of(item::func2_TOT_blk_object),
               t.of(item::func2_TOT_blk_parent_class),
               t.of(item::func2_TOT_blk_class),
               t.of(item::func2_TOT_blk_dd_reference),
               t.of(item::func2_TOT_blk_dd_rev),
               t.of(item::func2_TOT_blk_profile),
               t.of(item::func2_TOT_blk_profile_rev),
               t.of(item::func2_TOT_st_rev),
               t.of(item::func2_TOT_actual_mode)});
    return m.done();
}

// The alarm-sum page comes second.
CDDObject* alarmWindow(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    MenuSteps m(calc, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(t.title);
    m.items();
    m.entries({t.pageAlarmOverview, t.pageAlarmSum, t.pageAlarmHiHi, t.pageAlarmHi, t.pageAlarmLo, t.pageAlarmLoLo});
    return m.done();
}

} // namespace

TOTALIZER_CALLBACKS(Tab_s_, , tab)
TOTALIZER_CALLBACKS(OnlineDialog_reset_, , resetDialog)

CDDObject* CAttributeCalculation::calc_OnlineDialog_simulation_func3(Context context, CDDObject* obj)
{
    return simulationDialog(*this, context, obj, totalizer::kFunc3);
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_simulation_func4(Context context, CDDObject* obj)
{
    return simulationDialog(*this, context, obj, totalizer::kFunc4);
}

CDDObject* CAttributeCalculation::calc_Page_diagnosis_func3(Context context, CDDObject* obj)
{
    return diagnosisPage(*this, context, obj, totalizer::kFunc3);
}

CDDObject* CAttributeCalculation::calc_Page_diagnosis_func4(Context context, CDDObject* obj)
{
    return diagnosisPage(*this, context, obj, totalizer::kFunc4);
}

CDDObject* CAttributeCalculation::calc_OnlineWindow_S_alarm_func3(Context context, CDDObject* obj)
{
    return alarmWindow(*this, context, obj, totalizer::kFunc3);
}

CDDObject* CAttributeCalculation::calc_OnlineWindow_S_alarm_func4(Context context, CDDObject* obj)
{
    return alarmWindow(*this, context, obj, totalizer::kFunc4);
}
