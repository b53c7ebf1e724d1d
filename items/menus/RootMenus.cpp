// The root menus through which the host enters the menu trees (online, offline, observe, trend,
// simulation, diagnosis) and the online display pages and groups of the observe menu. All are
// online menus but the offline root; only the simulation menu reads a current value.
#include "AnalogInputInstance.h"
#include "TotalizerInstance.h"
#include "TwinBodies.h"

// ---- root menus ----

CDDObject* CAttributeCalculation::calc_DTM_online_root_menu(Context context, CDDObject* obj)
{
    // Access is set before the item list here; the entries are the two online parameter tabs,
    // whose offline twins the offline root lists.
    MenuSteps m(*this, context, obj);
    m.label("Online");
    m.access(ACCESS_ONLINE);
    m.items();
    m.entry(item::Tab_s_QX_Std_Matrix_ONLINE);
    m.entry(item::Tab_s_PA_Profil_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_DTM_offline_root_menu(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label("Offline");
    m.access(ACCESS_OFFLINE);
    m.items();
    m.entry(item::Tab_s_QX_Std_Matrix);
    m.entry(item::Tab_s_PA_Profil);
    // Only the offline root adds the channel module setup after the two parameter tabs.
    m.entry(item::_GVRGSD_channel_module_setup);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_DTM_observe_menu(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    // Here access precedes the label, unlike the two roots; then one display page each for trans1,
    // ao, func1 and func2.
    m.access(ACCESS_ONLINE);
    m.label("Observe");
    m.items();
    m.entry(item::Page_display_trans1_online);
    m.entry(item::Page_display_ao_online);
    m.entry(item::Page_display_func1_online);
    m.entry(item::Page_display_func2_online);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_DTM_trend_menu(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE);
    m.label("Trend");
    m.items();
    // Trend entries are plain item ids, not taken through a block record; of the totalizers only
    // func2's total value is listed.
    m.entry(item::trans1_volume_flow_value);
    m.entry(item::trans1_out_value);
    m.entry(item::trans1_sampling_freq_value);
    m.entry(item::func1_AI_out_value);
    m.entry(item::func2_TOT_total_value);
    return m.done();
}

// The device's simulation menu, with its access set between the label and the item list.
CDDObject* CAttributeCalculation::calc_DTM_simulation_menu(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineBeforeItems, twin::Menu_S_simulation);
}

CDDObject* CAttributeCalculation::calc_DTM_diagnosis_menu(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    // The diagnosis menu gets an empty label, then access, then the alarm menu and the diagnosis
    // window.
    m.emptyLabel();
    m.access(ACCESS_ONLINE);
    m.items();
    m.entry(item::Menu_S_Alarm);
    m.entry(item::OnlineWindow_diagnosis);
    return m.done();
}

// ---- display pages and groups ----

CDDObject* CAttributeCalculation::calc_Page_display_trans1_online(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kMeasuredValue);
    m.items();
    m.entry(item::trans1_volume_flow_value);
    m.entry(item::trans1_sampling_freq_value);
    m.entry(item::phys_actual_error_code);
    // The display pages in this file set access after their entries, the same place kOnlineLast
    // gives the twinMenu groups beside them.
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Page_display_ao_online(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kAoDisplay);
    m.items();
    m.entry(item::trans1_out_value);
    m.entry(item::trans1_out_value_status_limit);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Page_display_func1_online(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(analog_input::kFunc1.title);
    m.items();
    // Every func1 entry on this page is Qualified1, from the out value through simulation_enabled.
    m.entry(item::func1_AI_out_value, Qualified1);
    m.entry(item::func1_AI_out_status_quality, Qualified1);
    m.entry(item::func1_AI_out_status_limit, Qualified1);
    m.entry(item::func1_AI_channel, Qualified1);
    m.entry(item::func1_AI_simulation_enabled, Qualified1);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Group_display_func1_out_online(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kOutput);
    m.items();
    m.entry(item::func1_AI_out_status_quality, Qualified1);
    m.entry(item::func1_AI_out_status_limit, Qualified1);
    m.memberEntry(item::func1_short, "alarm_sum");
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Group_display_func1_in_online(Context context, CDDObject* obj)
{
    // The input group reuses twin::analogInputDisplayIn with the kFunc1 record, access last like
    // the pages here.
    return twinMenu(*this, context, obj, kOnlineLast, twin::analogInputDisplayIn, analog_input::kFunc1);
}

CDDObject* CAttributeCalculation::calc_Page_display_func2_online(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(totalizer::kFunc2.title);
    m.items();
    // The total value stays unqualified while its two status parts and the channel are Qualified1.
    m.entry(item::func2_TOT_total_value);
    m.entry(item::func2_TOT_total_status_quality, Qualified1);
    m.entry(item::func2_TOT_total_status_limit, Qualified1);
    m.entry(item::func2_TOT_channel, Qualified1);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Group_display_func2_out_online(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kOutput);
    m.items();
    m.entry(item::func2_TOT_total_status_quality, Qualified1);
    m.entry(item::func2_TOT_total_status_limit, Qualified1);
    // alarm_sum is taken from func2's short collection; the totalizer pages' displayOutGroup puts
    // the actual mode before these entries.
    m.memberEntry(item::func2_short, "alarm_sum");
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Group_display_func2_in_online(Context context, CDDObject* obj)
{
    // The same body as each totalizer block's Group_display_ _in_ callback, bound here to the
    // kFunc2 record.
    return twinMenu(*this, context, obj, kOnlineLast, twin::totalizerDisplayIn, totalizer::kFunc2);
}
