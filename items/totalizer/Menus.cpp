// The menus of the totalizer blocks: alarm, reset, display, simulation and tab pages, written once
// over the instance record. The menus that hold plain entries only are one menu of a label and
// entries; the others list qualified entries or collection members.
#include "Steps.h"

#include "FunctionBlockParameters.h"
#include "TotalizerInstance.h"
#include "TwinBodies.h"

using function_block::entryMenu;
using totalizer::TotalizerInstance;

namespace {

// This is the label of both template simulation menus below; like every menu text here, it carries
// its translations after |de|, |fr|, |it| and |es| markers.
const char* const kSimulationTotalizer =
    "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  |it|Simulazione (contatore)  |es|Simulación (Totalizador)";

// ---- the template's simulation menus ----

CDDObject* onlineDialogSimulationTot(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                     const TotalizerInstance& tot)
{
    // Its one entry is this instance's template simulation page: the first block's id shifted by
    // tot.of, so for the second block it is Page_simulation_output_func2_TOT + 126.
    return entryMenu(calc, context, obj, kOfflineFirst, kSimulationTotalizer,
                     {tot.of(item::Page_simulation_output_func2_TOT)});
}

CDDObject* pageSimulationOutputTot(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                   const TotalizerInstance& tot)
{
    // It has the same label as the dialog above; the group entry again goes through tot.of, which
    // reaches the _TOT group of this instance.
    return entryMenu(calc, context, obj, kOfflineFirst, kSimulationTotalizer,
                     {tot.of(item::func2_TOT_target_mode), tot.of(item::func2_TOT_actual_mode),
                      tot.of(item::Group_simulate_output_func2_TOT)});
}

// ---- alarm pages ----

CDDObject* valOutDisplay(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    return entryMenu(calc, context, obj, kOfflineFirst, tot.title, {tot.of(item::func2_TOT_total_value)});
}

// From the upper alarm limit down; the states and values come through the block's collection.
CDDObject* pageAlarmOverview(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    // Each step adds to the menu in call order (label, then the item list, then access), so online
    // access lands after the entries. The limits are late items and go through tot.late: for the
    // second block, hi_hi_lim is func2_TOT_hi_hi_lim + 6.
    MenuSteps m(calc, context, obj);
    m.label("Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis");
    m.items();
    m.entry(tot.late(item::func2_TOT_hi_hi_lim), Qualified1);
    m.entry(tot.late(item::func2_TOT_hi_lim), Qualified1);
    m.entry(tot.late(item::func2_TOT_lo_lim), Qualified1);
    m.entry(tot.late(item::func2_TOT_lo_lo_lim), Qualified1);
    // The four states and then the four values are collection members rather than items. Each is
    // added as a member entry of the block's blank collection, in the same hi-hi to lo-lo order as
    // the limits.
    for (const char* member : {"hi_hi_alm_state", "hi_alm_state", "lo_alm_state", "lo_lo_alm_state",
                               "hi_hi_alm_value", "hi_alm_value", "lo_alm_value", "lo_lo_alm_value"})
        m.memberEntry(tot.blankCollection, member);
    m.access(ACCESS_ONLINE);
    return m.done();
}

// One limit's page, labelled as the limit: its record without the time stamp, and the limit itself.
CDDObject* pageAlarm(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot,
                     const char* label, std::int32_t firstField, std::int32_t limit)
{
    // firstField is the unacknowledged field of the limit's alarm record, and the code takes the
    // record's other fields as the ids that follow it: +1 state, +3 subcode, +4 value, skipping
    // +2. For the second block's hi-hi page that gives func2_TOT_hi_hi_alm_unacknowledged + 126,
    // +127, +129 and +130. If those ids stop being consecutive, the page lists other items.
    MenuSteps m(calc, context, obj);
    m.label(label);
    m.items();
    m.entry(tot.of(firstField));       // unacknowledged
    m.entry(tot.of(firstField + 1));   // state
    m.entry(tot.of(firstField + 3));   // subcode
    // The limit sits between subcode and value and, as a late item, takes lateOffset rather than
    // offset.
    m.entry(tot.late(limit), Qualified1);
    m.entry(tot.of(firstField + 4));   // value
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* pageAlarmSum(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    // These are the four alarm-sum states, each shifted by the template offset, with online access
    // set last.
    return entryMenu(calc, context, obj, kOnlineLast,
                     "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada",
                     {tot.of(item::func2_TOT_current_state_alarm_sum),
                      tot.of(item::func2_TOT_unacknowledged_state_alarm_sum),
                      tot.of(item::func2_TOT_unreported_state_alarm_sum),
                      tot.of(item::func2_TOT_disabled_state_alarm_sum)});
}

CDDObject* pageReset(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    // The access form goes to the constructor here because resetPage leaves access to its caller
    // and only adds the label and entries.
    MenuSteps m(calc, context, obj, kOnlineLast);
    totalizer::resetPage(m, tot);
    return m.done();
}

// ---- display pages ----

CDDObject* pageDisplay(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    // These three entries are the record's own ids for this block, used as they stand without an
    // offset.
    return entryMenu(calc, context, obj, kOfflineFirst, tot.title,
                     {tot.valDisplay, tot.groupDisplayOut, tot.groupDisplayIn});
}

CDDObject* groupDisplay(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    MenuSteps m(calc, context, obj);
    // Offline access is set before the label, as in the two groups that follow.
    m.access(ACCESS_OFFLINE);
    m.label(tot.title);
    m.items();
    m.entry(tot.valDisplay);
    m.entry(tot.of(item::func2_TOT_total_status_quality), Qualified1);
    m.entry(tot.of(item::func2_TOT_total_status_limit), Qualified1);
    return m.done();
}

CDDObject* valDisplay(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    // twinMenu builds this from the twin::totalizerValue body with this record, setting offline
    // access first.
    return twinMenu(calc, context, obj, kOfflineFirst, twin::totalizerValue, tot);
}

CDDObject* groupDisplayOut(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    MenuSteps m(calc, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label("Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida");
    m.items();
    m.entry(tot.of(item::func2_TOT_actual_mode));
    m.entry(tot.of(item::func2_TOT_total_status_quality), Qualified1);
    m.entry(tot.of(item::func2_TOT_total_status_limit), Qualified1);
    // alarm_sum is a member of the block's short collection, not an item, so it goes in as a
    // member entry.
    m.memberEntry(tot.shortCollection, "alarm_sum");
    return m.done();
}

CDDObject* groupDisplayIn(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    MenuSteps m(calc, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label("Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada");
    m.items();
    // The channel is the only input and is a late item, hence tot.late.
    m.entry(tot.late(item::func2_TOT_channel), Qualified1);
    return m.done();
}

// ---- simulation pages ----

CDDObject* pageSimulationOutput(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                const TotalizerInstance& tot)
{
    // This differs from the template's simulation page only in its label and its group:
    // tot.groupSimulateOutput, the block's own id, replaces the _TOT group reached through tot.of.
    return entryMenu(calc, context, obj, kOfflineFirst,
                     "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  |es|Simulación (salida)",
                     {tot.of(item::func2_TOT_target_mode), tot.of(item::func2_TOT_actual_mode), tot.groupSimulateOutput});
}

// The output group of both simulation pages: the output with its status.
CDDObject* groupSimulateOutput(CAttributeCalculation& calc, Context context, CDDObject* obj,
                               const TotalizerInstance& tot)
{
    return entryMenu(calc, context, obj, kOfflineFirst,
                     "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida",
                     {tot.of(item::func2_TOT_total_value), tot.of(item::func2_TOT_total_status_quality),
                      tot.of(item::func2_TOT_total_status_limit)});
}

// ---- tabs ----

CDDObject* tabM(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    MenuSteps m(calc, context, obj);
    // tabMAccessFirst is false only for the first block, so that block's access goes after the
    // items; the other blocks set it before the label. Exactly one of the two access steps runs.
    if (tot.tabMAccessFirst)
        m.access(ACCESS_OFFLINE);
    m.label(tot.title);
    m.items();
    // Unlike the late tab of the same blocks, this list has no preset entry; the batch and limit
    // tabs are the record's own ids.
    m.entry(tot.of(item::func2_TOT_st_rev));
    m.entry(tot.late(item::func2_TOT_channel), Qualified1);
    m.entry(tot.of(item::func2_TOT_unit_tot), Qualified1);
    m.entry(tot.of(item::func2_TOT_mode_tot), Qualified1);
    m.entry(tot.of(item::func2_TOT_fail_tot), Qualified1);
    m.entry(tot.tabBatchInfo);
    m.entry(tot.tabLimits);
    if (!tot.tabMAccessFirst)
        m.access(ACCESS_OFFLINE);
    return m.done();
}

CDDObject* tabBatchInfo(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    return entryMenu(calc, context, obj, kOfflineLast,
                     "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch",
                     {tot.of(item::func2_TOT_batch_id), tot.of(item::func2_TOT_batch_unit),
                      tot.of(item::func2_TOT_batch_operation), tot.of(item::func2_TOT_batch_phase)});
}

// From the lower alarm limit up, then the hysteresis.
CDDObject* tabLimits(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    // All five are late items, so each goes through tot.late; the alarm overview lists the limits
    // the other way round.
    return entryMenu(calc, context, obj, kOfflineLast,
                     "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  |es|Límites de salida",
                     {tot.late(item::func2_TOT_lo_lo_lim), tot.late(item::func2_TOT_lo_lim),
                      tot.late(item::func2_TOT_hi_lim), tot.late(item::func2_TOT_hi_hi_lim),
                      tot.late(item::func2_TOT_alarm_hys)});
}

} // namespace

void totalizer::resetPage(MenuSteps& m, const TotalizerInstance& tot)
{
    // The title is the block's own text; the other entries mix template members (tot.of) with the
    // late channel (tot.late), so each keeps its own offset.
    m.label(tot.title);
    m.items();
    m.entry(tot.of(item::func2_TOT_total_value), Qualified1);
    m.entry(tot.of(item::func2_TOT_preset_tot));
    m.entry(tot.of(item::func2_TOT_total_status_quality), Qualified1);
    m.entry(tot.of(item::func2_TOT_total_status_limit), Qualified1);
    m.entry(tot.of(item::func2_TOT_mode_tot), Qualified1);
    m.entry(tot.late(item::func2_TOT_channel), Qualified1);
    // The reset and preset methods are the record's own ids and go in last, together, after the
    // variables.
    m.entries({tot.resetMethod, tot.presetMethod});
}

// Each line defines the three callbacks of one menu by pasting func2, func3 and func4 between its
// two name parts. This one defines calc_OnlineDialog_simulation_func2_TOT and its two siblings,
// each calling onlineDialogSimulationTot with its own record. Extra arguments are passed on after
// the record; the alarm-page lines use them to name the first block's ids, which pageAlarm shifts
// for each instance. groupSimulateOutput serves both the _TOT group and the plain group.
TOTALIZER_CALLBACKS(OnlineDialog_simulation_, _TOT, onlineDialogSimulationTot)
TOTALIZER_CALLBACKS(Page_simulation_output_, _TOT, pageSimulationOutputTot)
TOTALIZER_CALLBACKS(Group_simulate_output_, _TOT, groupSimulateOutput)
TOTALIZER_CALLBACKS(Val_, _out_display, valOutDisplay)
TOTALIZER_CALLBACKS(Page_alarm_overview_, , pageAlarmOverview)
TOTALIZER_CALLBACKS(Page_alarm_hi_hi_alm_, , pageAlarm, function_block::kHiHiLimit.label,
                    item::func2_TOT_hi_hi_alm_unacknowledged, item::func2_TOT_hi_hi_lim)
TOTALIZER_CALLBACKS(Page_alarm_hi_alm_, , pageAlarm, function_block::kHiLimit.label,
                    item::func2_TOT_hi_alm_unacknowledged, item::func2_TOT_hi_lim)
TOTALIZER_CALLBACKS(Page_alarm_lo_alm_, , pageAlarm, function_block::kLoLimit.label,
                    item::func2_TOT_lo_alm_unacknowledged, item::func2_TOT_lo_lim)
TOTALIZER_CALLBACKS(Page_alarm_lo_lo_alm_, , pageAlarm, function_block::kLoLoLimit.label,
                    item::func2_TOT_lo_lo_alm_unacknowledged, item::func2_TOT_lo_lo_lim)
TOTALIZER_CALLBACKS(Page_alarm_sum_, , pageAlarmSum)
TOTALIZER_CALLBACKS(Page_reset_, , pageReset)
TOTALIZER_CALLBACKS(Page_display_, , pageDisplay)
TOTALIZER_CALLBACKS(Group_display_, , groupDisplay)
TOTALIZER_CALLBACKS(Val_display_, , valDisplay)
TOTALIZER_CALLBACKS(Group_display_, _out, groupDisplayOut)
TOTALIZER_CALLBACKS(Group_display_, _in, groupDisplayIn)
TOTALIZER_CALLBACKS(Page_simulation_output_, , pageSimulationOutput)
TOTALIZER_CALLBACKS(Group_simulate_output_, , groupSimulateOutput)
TOTALIZER_CALLBACKS(Tab_m_, , tabM)
TOTALIZER_CALLBACKS(Tab_s_, _tot_batch_info, tabBatchInfo)
TOTALIZER_CALLBACKS(Tab_s_, _tot_limits, tabLimits)
