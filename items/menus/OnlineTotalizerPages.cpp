// The online pages of the three totalizer blocks (func2, func3, func4): output value, block
// diagnosis, alarm windows and pages, reset dialog and page, display page and groups, output and
// totalizer simulation dialogs, pages and groups, and parameter tabs. One body per page over the
// block's record, with the access at the place the record gives where the blocks differ; none reads a
// current value. Sub-menu entries name the offline pages.
#include "TotalizerInstance.h"
#include "TwinBodies.h"

namespace {

using totalizer::TotalizerInstance;
using Body = void (*)(MenuSteps&, const TotalizerInstance&);
using Form = MenuForm (*)(const TotalizerInstance&);

// Label shared by the totalizer-simulation dialog and page below; the English text leads and each
// other language follows its |de|, |fr|, |it| or |es| tag.
const char* const kSimulationTotalizer =
    "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  |it|Simulazione (contatore)  "
    "|es|Simulación (Totalizador)";

// Where the pages set their access: after their entries, first, or as the block's record says.
MenuForm last(const TotalizerInstance&) { return kOnlineLast; }
// first serves only the reset dialog, whose callback below names it; every page that names no form
// takes last, so its access comes after its entries.
MenuForm first(const TotalizerInstance&) { return kOnlineFirst; }
// The diagnosis page and the plain simulation dialog take their access place from the record, so
// the three blocks may set it differently; the totalizer-simulation dialog keeps the default last.
MenuForm diagnosisForm(const TotalizerInstance& t) { return t.onlineDiagnosisForm; }
MenuForm simulationForm(const TotalizerInstance& t) { return t.onlineSimulationForm; }

// page binds a body and a form at compile time into one function of the callback shape (calc,
// context, obj, record), so one instantiation serves whichever block's record is passed in.
template <Body body, Form form = last>
CDDObject* page(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    // The form is asked per call with the record, and twinMenu then hands that same record to the
    // body as its second argument.
    return twinMenu(calc, context, obj, form(t), body, t);
}

// ---- output value, diagnosis and alarm pages ----

void outValueDisplay(MenuSteps& m, const TotalizerInstance& t)
{
    // The only entry is the total value, taken through the record's of like the block's other
    // items.
    m.label(t.title);
    m.items();
    m.entry(t.of(item::func2_TOT_total_value));
}

void diagnosis(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(t.title);
    m.items();
    // Nine identity and mode items in fixed order, from the block object to the actual mode, each
    // taken through of with no qualification.
    for (std::int32_t id : {item::func2_TOT_blk_object, item::func2_TOT_blk_parent_class, item::func2_TOT_blk_class,
                            item::func2_TOT_blk_dd_reference, item::func2_TOT_blk_dd_rev, item::func2_TOT_blk_profile,
                            item::func2_TOT_blk_profile_rev, item::func2_TOT_st_rev, item::func2_TOT_actual_mode})
        m.entry(t.of(id));
}

// Both alarm windows list the offline alarm pages, the summary second.
void alarmWindow(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(t.title);
    m.items();
    // These six entries are the record's own page fields, not item ids passed through of.
    m.entries({t.pageAlarmOverview, t.pageAlarmSum, t.pageAlarmHiHi, t.pageAlarmHi, t.pageAlarmLo, t.pageAlarmLoLo});
}

void alarmOverview(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(twinLabel::kOverview);
    m.items();
    // The limits run high-high first, through late rather than of, each Qualified1; the limits tab
    // lists them in the reverse order and unqualified.
    for (std::int32_t limit : {item::func2_TOT_hi_hi_lim, item::func2_TOT_hi_lim, item::func2_TOT_lo_lim,
                               item::func2_TOT_lo_lo_lim})
        m.entry(t.late(limit), Qualified1);
    // Then one member entry of the record's blank collection for each name in kOverviewMembers, in
    // that array's order.
    for (const char* member : twinLabel::kOverviewMembers)
        m.memberEntry(t.blankCollection, member);
}

// One limit-alarm page: its alarm's fields and limit, Index 0 to 3 for hi_hi, hi, lo, lo_lo.
template <int Index>
void limitAlarm(MenuSteps& m, const TotalizerInstance& t)
{
    // Rows follow Index and must keep the order of kLimitAlarms and of the four limit-alarm
    // callbacks below; the columns are unacknowledged, state, subcode, limit and value. For
    // example limitAlarm<2> takes the lo row under the label kLimitAlarms[2].
    static constexpr std::int32_t kAlarms[4][5] = {
        {item::func2_TOT_hi_hi_alm_unacknowledged, item::func2_TOT_hi_hi_alm_state, item::func2_TOT_hi_hi_alm_subcode,
         item::func2_TOT_hi_hi_lim, item::func2_TOT_hi_hi_alm_value},
        {item::func2_TOT_hi_alm_unacknowledged, item::func2_TOT_hi_alm_state, item::func2_TOT_hi_alm_subcode,
         item::func2_TOT_hi_lim, item::func2_TOT_hi_alm_value},
        {item::func2_TOT_lo_alm_unacknowledged, item::func2_TOT_lo_alm_state, item::func2_TOT_lo_alm_subcode,
         item::func2_TOT_lo_lim, item::func2_TOT_lo_alm_value},
        {item::func2_TOT_lo_lo_alm_unacknowledged, item::func2_TOT_lo_lo_alm_state, item::func2_TOT_lo_lo_alm_subcode,
         item::func2_TOT_lo_lo_lim, item::func2_TOT_lo_lo_alm_value},
    };
    // Index must lie in 0 to 3, the row count of kAlarms.
    const std::int32_t* a = kAlarms[Index];
    m.label(twinLabel::kLimitAlarms[Index]);
    m.items();
    m.entries({t.of(a[0]), t.of(a[1]), t.of(a[2])});
    // Column 3, the limit, is the only field taken through late and Qualified1, as on the overview
    // page; the alarm value then comes last.
    m.entry(t.late(a[3]), Qualified1);
    m.entry(t.of(a[4]));
}

void alarmSum(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(twinLabel::kAlarmSummary);
    m.items();
    // The four alarm-sum states in the order current, unacknowledged, unreported, disabled.
    m.entries({t.of(item::func2_TOT_current_state_alarm_sum), t.of(item::func2_TOT_unacknowledged_state_alarm_sum),
               t.of(item::func2_TOT_unreported_state_alarm_sum), t.of(item::func2_TOT_disabled_state_alarm_sum)});
}

// ---- reset, display and simulation ----

void resetDialog(MenuSteps& m, const TotalizerInstance& t)
{
    // The dialog holds just the record's reset page; its callback passes first, so access is set
    // before the label.
    m.label(t.resetTitle);
    m.items();
    m.entry(t.pageReset);
}

void displayPage(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(t.title);
    m.items();
    // Three record fields in order: the value display, then the output and input groups.
    m.entries({t.valDisplay, t.groupDisplayOut, t.groupDisplayIn});
}

void displayGroup(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(t.title);
    m.items();
    // The group repeats valDisplay, then the two total-status parts, both Qualified1.
    m.entry(t.valDisplay);
    m.entry(t.of(item::func2_TOT_total_status_quality), Qualified1);
    m.entry(t.of(item::func2_TOT_total_status_limit), Qualified1);
}

void displayOutGroup(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(twinLabel::kOutput);
    m.items();
    // Unlike the observe menu's func2 output group, this one leads with the actual mode.
    m.entry(t.of(item::func2_TOT_actual_mode));
    m.entry(t.of(item::func2_TOT_total_status_quality), Qualified1);
    m.entry(t.of(item::func2_TOT_total_status_limit), Qualified1);
    // alarm_sum is a member of the record's short collection, just as the observe menu's func1 and
    // func2 output groups take it from their short collections.
    m.memberEntry(t.shortCollection, "alarm_sum");
}

void simulationDialog(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(t.simulationTitle);
    m.items();
    // Five entries: target and actual mode, then the total value with its two status parts, all
    // through of and unqualified.
    for (std::int32_t id : {item::func2_TOT_target_mode, item::func2_TOT_actual_mode, item::func2_TOT_total_value,
                            item::func2_TOT_total_status_quality, item::func2_TOT_total_status_limit})
        m.entry(t.of(id));
}

void simulationOutputPage(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(twinLabel::kSimulationOutput);
    m.items();
    // The two modes, then the record's simulate-output group; both Group_simulate_output_
    // callbacks below, _ONLINE and _TOT_ONLINE, run simulationOutputGroup.
    m.entries({t.of(item::func2_TOT_target_mode), t.of(item::func2_TOT_actual_mode), t.groupSimulateOutput});
}

void simulationOutputGroup(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(twinLabel::kOutputValue);
    m.items();
    m.entries({t.of(item::func2_TOT_total_value), t.of(item::func2_TOT_total_status_quality),
               t.of(item::func2_TOT_total_status_limit)});
}

void totalizerSimulationDialog(MenuSteps& m, const TotalizerInstance& t)
{
    // The totalizer-simulation dialog shares kSimulationTotalizer with its page and reaches that
    // page by its func2 id through of.
    m.label(kSimulationTotalizer);
    m.items();
    m.entry(t.of(item::Page_simulation_output_func2_TOT));
}

void totalizerSimulationPage(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(kSimulationTotalizer);
    m.items();
    m.entries({t.of(item::func2_TOT_target_mode), t.of(item::func2_TOT_actual_mode),
               t.of(item::Group_simulate_output_func2_TOT)});
}

// ---- parameter tabs ----

void batchTab(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(twinLabel::kBatchInformation);
    m.items();
    // The four batch fields in order id, unit, operation, phase.
    m.entries({t.of(item::func2_TOT_batch_id), t.of(item::func2_TOT_batch_unit), t.of(item::func2_TOT_batch_operation),
               t.of(item::func2_TOT_batch_phase)});
}

// The limits from low-low to high-high, then the hysteresis.
void limitsTab(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(twinLabel::kOutputLimits);
    m.items();
    // All five entries pass through late and none is qualified.
    m.entries({t.late(item::func2_TOT_lo_lo_lim), t.late(item::func2_TOT_lo_lim), t.late(item::func2_TOT_hi_lim),
               t.late(item::func2_TOT_hi_hi_lim), t.late(item::func2_TOT_alarm_hys)});
}

} // namespace

// The observe menu's input group of the first totalizer shows the same.
void twin::totalizerDisplayIn(MenuSteps& m, const TotalizerInstance& t)
{
    m.label(twinLabel::kInput);
    m.items();
    // The only entry is the channel, through late and Qualified1; the body sits outside the
    // anonymous namespace because RootMenus.cpp calls it with kFunc2.
    m.entry(t.late(item::func2_TOT_channel), Qualified1);
}

// Each line pairs a name prefix and suffix with the page instantiation that serves them;
// page<body, form> is parenthesized because its comma would otherwise split the macro's arguments.
// Group_display_ and the simulation prefixes recur with different suffixes, so each pair stays
// distinct.
TOTALIZER_CALLBACKS(Val_, _out_display_ONLINE, page<outValueDisplay>)
TOTALIZER_CALLBACKS(Page_diagnosis_, _ONLINE, (page<diagnosis, diagnosisForm>))
TOTALIZER_CALLBACKS(OnlineWindow_S_alarm_, _ONLINE, page<alarmWindow>)
TOTALIZER_CALLBACKS(OnlineWindow_M_alarm_, _ONLINE, page<alarmWindow>)
TOTALIZER_CALLBACKS(Page_alarm_overview_, _ONLINE, page<alarmOverview>)
TOTALIZER_CALLBACKS(Page_alarm_hi_hi_alm_, _ONLINE, page<limitAlarm<0>>)
TOTALIZER_CALLBACKS(Page_alarm_hi_alm_, _ONLINE, page<limitAlarm<1>>)
TOTALIZER_CALLBACKS(Page_alarm_lo_alm_, _ONLINE, page<limitAlarm<2>>)
TOTALIZER_CALLBACKS(Page_alarm_lo_lo_alm_, _ONLINE, page<limitAlarm<3>>)
TOTALIZER_CALLBACKS(Page_alarm_sum_, _ONLINE, page<alarmSum>)
TOTALIZER_CALLBACKS(OnlineDialog_reset_, _ONLINE, (page<resetDialog, first>))
TOTALIZER_CALLBACKS(Page_reset_, _ONLINE, page<totalizer::resetPage>)
TOTALIZER_CALLBACKS(Page_display_, _ONLINE, page<displayPage>)
TOTALIZER_CALLBACKS(Group_display_, _ONLINE, page<displayGroup>)
TOTALIZER_CALLBACKS(Val_display_, _ONLINE, page<twin::totalizerValue>)
TOTALIZER_CALLBACKS(Group_display_, _out_ONLINE, page<displayOutGroup>)
TOTALIZER_CALLBACKS(Group_display_, _in_ONLINE, page<twin::totalizerDisplayIn>)
TOTALIZER_CALLBACKS(OnlineDialog_simulation_, _ONLINE, (page<simulationDialog, simulationForm>))
TOTALIZER_CALLBACKS(Page_simulation_output_, _ONLINE, page<simulationOutputPage>)
TOTALIZER_CALLBACKS(Group_simulate_output_, _ONLINE, page<simulationOutputGroup>)
TOTALIZER_CALLBACKS(Tab_s_, _tot_batch_info_ONLINE, page<batchTab>)
TOTALIZER_CALLBACKS(Tab_s_, _tot_limits_ONLINE, page<limitsTab>)
TOTALIZER_CALLBACKS(OnlineDialog_simulation_, _TOT_ONLINE, page<totalizerSimulationDialog>)
TOTALIZER_CALLBACKS(Page_simulation_output_, _TOT_ONLINE, page<totalizerSimulationPage>)
TOTALIZER_CALLBACKS(Group_simulate_output_, _TOT_ONLINE, page<simulationOutputGroup>)
