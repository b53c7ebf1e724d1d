// The online pages of the two analog input blocks (func1, func5): output value, block diagnosis,
// alarm windows and pages, display page and groups, simulation dialog, pages and groups, and
// parameter tabs. One body per page over the block's record; all are online menus with access set
// after their entries, and none reads a current value. Sub-menu entries name the offline pages.
#include "AnalogInputInstance.h"
#include "TwinBodies.h"

namespace {

using Instance = analog_input::AnalogInputInstance;
using Body = void (*)(MenuSteps&, const Instance&);

// Shared by outValueDisplay and barValue, so both output-value pages show the same help; the
// English text comes first and each translation follows its two-letter tag.
const char* const kOutputValueHelp =
    "Output Value: Process variable (including transfer function and damping   settings). In MAN mode the output "
    "value may be specified by an operator.  |de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und "
    "Dämpfungseinstellungen).   Im MAN-Modus wird der Ausgangswert vom Anwender definiert.  |fr|Valeur de sortie "
    ": grandeur de processus (y compris caractéristique   et réglages d'amorti). en mode MAN, la valeur de sortie "
    "est définie   par l'utilisateur.  |it|Valore di uscita: grandezza di processo (incluse le curve caratteri    "
    "stiche e le impostazioni di smorzamento). In modalità MAN il valore   di uscita viene definito dall'utiente.  "
    "|es|Valor de salida: variable de proceso (incluye ajustes de características   y atenuación). En el modo MAN, "
    "el valor de salida lo especifica el   operador. ";

// Every page generated by ANALOG_INPUT_PAGE goes through here: twinMenu gets kOnlineLast, the body
// and the block's record, and returns the built menu object, so a page differs between func1 and
// func5 only by the record passed.
CDDObject* page(CAttributeCalculation& calc, Context context, CDDObject* obj, const Instance& block, Body body)
{
    return twinMenu(calc, context, obj, kOnlineLast, body, block);
}

// ---- output value, diagnosis and alarm pages ----

void outValueDisplay(MenuSteps& m, const Instance& b)
{
    // The title comes from the record, so the same body yields each block's own heading.
    m.label(b.title);
    m.help(kOutputValueHelp);
    m.items();
    // Unqualified here, whereas barValue shows the same output value with Qualified1.
    m.entry(b.funcN_AI_out_value);
}

void barValue(MenuSteps& m, const Instance& b)
{
    // The shared label kOutputValue, also used by simulationOutputGroup, rather than the record's
    // title.
    m.label(twinLabel::kOutputValue);
    m.help(kOutputValueHelp);
    m.items();
    m.entry(b.funcN_AI_out_value, Qualified1);
    // The output-scale bounds follow the value, the same two entries that outscaleTab lists.
    m.entry(b.funcN_AI_out_lower_range_value, Qualified1);
    m.entry(b.funcN_AI_out_upper_range_value, Qualified1);
}

void diagnosis(MenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.items();
    // The nine header entries in the order of blockPages::diagnosisEntries; the simulation flag is
    // appended, qualified.
    m.entries({b.funcN_AI_blk_object, b.funcN_AI_blk_parent_class, b.funcN_AI_blk_class,
               b.funcN_AI_blk_dd_reference, b.funcN_AI_blk_dd_rev, b.funcN_AI_blk_profile,
               b.funcN_AI_blk_profile_rev, b.funcN_AI_st_rev, b.funcN_AI_actual_mode});
    m.entry(b.funcN_AI_simulation_enabled, Qualified1);
}

void alarmOverview(MenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kOverview);
    // The help names three columns; the entries below supply the four limits, then the members of
    // kOverviewMembers.
    m.help("Column 1: limit, column 2: state, column 3: alarm value  |de|Spalte 1: Grenzwert, Spalte 2: Zustand, "
           "Spalte 3: Alarmwert  |fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme  "
           "|it|Colonna 1: Valore limite, colonna 2: stato, colonna 3: valore di allarme  |es|Columna 1: límite, "
           "Columna 2: estado, Columna 3: valor alarma");
    m.items();
    // Limits run from hi_hi down to lo_lo, the Index order of limitAlarm and kLimitAlarms;
    // limitsTab lists them the other way round.
    for (std::int32_t limit : {b.funcN_AI_hi_hi_lim, b.funcN_AI_hi_lim, b.funcN_AI_lo_lim, b.funcN_AI_lo_lo_lim})
        m.entry(limit, Qualified1);
    // Each name in kOverviewMembers becomes one member entry of the funcN_blank collection, so
    // that table alone sets how many entries follow the four limits.
    for (const char* member : twinLabel::kOverviewMembers)
        m.memberEntry(b.funcN_blank, member);
}

// Both alarm windows list the offline alarm pages, the summary second.
void alarmWindow(MenuSteps& m, const Instance& b)
{
    // Both the S and the M alarm window use this body, so the two windows list identical entries
    // for a given block.
    m.label(b.title);
    m.items();
    // Overview and summary first, then the four limit-alarm pages in hi_hi, hi, lo, lo_lo order.
    m.entries({b.Page_alarm_overview_funcN, b.Page_alarm_sum_funcN, b.Page_alarm_hi_hi_alm_funcN,
               b.Page_alarm_hi_alm_funcN, b.Page_alarm_lo_alm_funcN, b.Page_alarm_lo_lo_alm_funcN});
}

// One limit-alarm page: its alarm's fields and limit, Index 0 to 3 for hi_hi, hi, lo, lo_lo.
template <int Index>
void limitAlarm(MenuSteps& m, const Instance& b)
{
    // One row per alarm in Index order, with columns unacknowledged, state, subcode, limit, value;
    // Index must be 0 to 3 since the table has four rows. The table is filled from the record on
    // each call.
    const std::int32_t alarms[4][5] = {
        {b.funcN_AI_hi_hi_alm_unacknowledged, b.funcN_AI_hi_hi_alm_state, b.funcN_AI_hi_hi_alm_subcode,
         b.funcN_AI_hi_hi_lim, b.funcN_AI_hi_hi_alm_value},
        {b.funcN_AI_hi_alm_unacknowledged, b.funcN_AI_hi_alm_state, b.funcN_AI_hi_alm_subcode, b.funcN_AI_hi_lim,
         b.funcN_AI_hi_alm_value},
        {b.funcN_AI_lo_alm_unacknowledged, b.funcN_AI_lo_alm_state, b.funcN_AI_lo_alm_subcode, b.funcN_AI_lo_lim,
         b.funcN_AI_lo_alm_value},
        {b.funcN_AI_lo_lo_alm_unacknowledged, b.funcN_AI_lo_lo_alm_state, b.funcN_AI_lo_lo_alm_subcode,
         b.funcN_AI_lo_lo_lim, b.funcN_AI_lo_lo_alm_value},
    };
    // For limitAlarm<2> this picks the lo row, so the page shows lo_alm_unacknowledged,
    // lo_alm_state, lo_alm_subcode, lo_lim and lo_alm_value under kLimitAlarms[2].
    const std::int32_t* a = alarms[Index];
    m.label(twinLabel::kLimitAlarms[Index]);
    m.items();
    m.entries({a[0], a[1], a[2]});
    // Only the limit column is qualified, matching the qualified limits on the overview page.
    m.entry(a[3], Qualified1);
    m.entry(a[4]);
}

void alarmSum(MenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kAlarmSummary);
    m.items();
    // Current, unacknowledged, unreported and disabled alarm sums, in the order of
    // blockPages::alarmSum.
    m.entries({b.funcN_AI_current_state_alarm_sum, b.funcN_AI_unacknowledged_state_alarm_sum,
               b.funcN_AI_unreported_state_alarm_sum, b.funcN_AI_disabled_state_alarm_sum});
}

void displayOutGroup(MenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kOutput);
    m.items();
    // The actual mode stays unqualified while the two status entries take Qualified1.
    m.entry(b.funcN_AI_actual_mode);
    m.entry(b.funcN_AI_out_status_quality, Qualified1);
    m.entry(b.funcN_AI_out_status_limit, Qualified1);
    // The alarm sum enters as the member named alarm_sum of the funcN_short collection rather than
    // through one of the summary entries.
    m.memberEntry(b.funcN_short, "alarm_sum");
}

void simulationOutputGroup(MenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kOutputValue);
    m.items();
    // The same output entries that end simulationOutputPage, without the two modes.
    m.entries({b.funcN_AI_out_value, b.funcN_AI_out_status_quality, b.funcN_AI_out_status_limit});
}

void batchTab(MenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kBatchInformation);
    m.items();
    // Batch id, unit, operation and phase, as in blockPages::batchTab.
    m.entries({b.funcN_AI_batch_id, b.funcN_AI_batch_unit, b.funcN_AI_batch_operation, b.funcN_AI_batch_phase});
}

// The limits from low-low to high-high, then the hysteresis.
void limitsTab(MenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kOutputLimits);
    m.items();
    // Ascending from lo_lo to hi_hi, the reverse of the alarm pages, with the hysteresis last.
    m.entries({b.funcN_AI_lo_lo_lim, b.funcN_AI_lo_lim, b.funcN_AI_hi_lim, b.funcN_AI_hi_hi_lim,
               b.funcN_AI_alarm_hys});
}

// ---- display pages and groups ----

void displayPage(MenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.items();
    // Each entry is a sub-menu item from the record: the bar value, then the out and the in
    // display groups.
    m.entries({b.BarVal_out_display_funcN, b.Group_display_funcN_out, b.Group_display_funcN_in});
}

void displayGroup(MenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.items();
    // The bar value menu itself stands as the first entry, followed by the qualified status
    // quality and limit.
    m.entry(b.BarVal_out_display_funcN);
    m.entry(b.funcN_AI_out_status_quality, Qualified1);
    m.entry(b.funcN_AI_out_status_limit, Qualified1);
}

// ---- simulation dialog, pages and groups ----

void simulationDialog(MenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.items();
    // Input page first, then output page.
    m.entries({b.Page_simulation_input_funcN, b.Page_simulation_output_funcN});
}

void simulationInputPage(MenuSteps& m, const Instance& b)
{
    m.label("Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  "
            "|it|Simulazione (valore di misura)  |es|Simulación (valor medido)");
    m.items();
    // The simulation flag heads the page; simulationInputGroup lists the same three value and
    // status entries without it.
    m.entries({b.funcN_AI_simulation_enabled, b.funcN_AI_simulate_value, b.funcN_AI_simulate_status_quality, b.funcN_AI_simulate_status_limit});
}

void simulationInputGroup(MenuSteps& m, const Instance& b)
{
    m.label("Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  "
            "|es|Valor de simulación");
    m.items();
    m.entries({b.funcN_AI_simulate_value, b.funcN_AI_simulate_status_quality, b.funcN_AI_simulate_status_limit});
}

void simulationOutputPage(MenuSteps& m, const Instance& b)
{
    // kSimulationOutput is a shared label, so both blocks' output pages carry the same heading,
    // unlike the dialog, which uses the record title.
    m.label(twinLabel::kSimulationOutput);
    m.items();
    // Target and actual mode precede the output value and its two status entries.
    m.entries({b.funcN_AI_target_mode, b.funcN_AI_actual_mode, b.funcN_AI_out_value, b.funcN_AI_out_status_quality, b.funcN_AI_out_status_limit});
}

// ---- parameter tabs ----

void pvRangeTab(MenuSteps& m, const Instance& b)
{
    m.label("Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
            "|es|Escala v. medidos");
    m.items();
    // Lower bound before upper, as on the output scale tab.
    m.entries({b.funcN_AI_pv_lower_range_value, b.funcN_AI_pv_upper_range_value});
}

void outscaleTab(MenuSteps& m, const Instance& b)
{
    m.label("Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  "
            "|es|Escala de salida");
    m.items();
    // These bounds also appear, qualified, on the bar value page.
    m.entries({b.funcN_AI_out_lower_range_value, b.funcN_AI_out_upper_range_value});
}

void fsafeTab(MenuSteps& m, const Instance& b)
{
    m.label("Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
            "|it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo");
    m.items();
    // Fail-safe type, then the fail-safe value.
    m.entries({b.funcN_AI_FSafeType, b.funcN_AI_FSafeValue});
}

void interfaceTab(MenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kHumanInterface);
    m.items();
    // The tab holds a single entry, the output decimal point.
    m.entry(b.funcN_AI_out_decimal_point);
}

} // namespace

// The observe menu's input group of the first block shows the same.
void twin::analogInputDisplayIn(MenuSteps& m, const analog_input::AnalogInputInstance& b)
{
    // Declared under twin outside the anonymous namespace, yet the macro below also binds it to
    // the func5 input group.
    m.label(twinLabel::kInput);
    m.items();
    // Channel and simulation flag are both qualified, the flag as on the diagnosis page.
    m.entry(b.funcN_AI_channel, Qualified1);
    m.entry(b.funcN_AI_simulation_enabled, Qualified1);
}

// The first block's tab; the second block's has contents of its own.
CDDObject* CAttributeCalculation::calc_Tab_s_func1_ONLINE(Context context, CDDObject* obj)
{
    // Built with MenuSteps directly instead of page(), so the steps run here in the order label,
    // items, entries, access, then done(), which returns the object.
    const Instance& b = analog_input::kFunc1;
    MenuSteps m(*this, context, obj);
    m.label("Analog Input  |de|Analog Eingang");
    m.items();
    // Block parameters first, then the six sub-tab menus from the record: batch, process value
    // range, output scale, limits, fail safe and interface.
    m.entries({b.funcN_AI_st_rev, b.funcN_AI_channel, b.funcN_AI_out_unit, b.funcN_AI_out_unit_text, b.funcN_AI_pv_ftime, b.Tab_s_funcN_batch, b.Tab_s_funcN_pv_range, b.Tab_s_funcN_outscale,
               b.Tab_s_funcN_limits, b.Tab_s_funcN_FSafe, b.Tab_s_funcN_interface});
    m.access(ACCESS_ONLINE);
    return m.done();
}

// Each page of both blocks: the block's record and the page's body.
#define ANALOG_INPUT_PAGE(name1, name5, body)                                           \
    CDDObject* CAttributeCalculation::calc_##name1(Context context, CDDObject* obj)     \
    {                                                                                   \
        return page(*this, context, obj, analog_input::kFunc1, body);                          \
    }                                                                                   \
    CDDObject* CAttributeCalculation::calc_##name5(Context context, CDDObject* obj)     \
    {                                                                                   \
        return page(*this, context, obj, analog_input::kFunc5, body);                          \
    }

// Each macro line defines two calc_ members over one body, the first bound to kFunc1 and the
// second to kFunc5; limitAlarm<0> to limitAlarm<3> give one page per limit.
ANALOG_INPUT_PAGE(Val_func1_out_display_ONLINE, Val_func5_out_display_ONLINE, outValueDisplay)
ANALOG_INPUT_PAGE(BarVal_out_display_func1_ONLINE, BarVal_out_display_func5_ONLINE, barValue)
ANALOG_INPUT_PAGE(Page_diagnosis_func1_ONLINE, Page_diagnosis_func5_ONLINE, diagnosis)
ANALOG_INPUT_PAGE(OnlineWindow_S_alarm_func1_ONLINE, OnlineWindow_S_alarm_func5_ONLINE, alarmWindow)
ANALOG_INPUT_PAGE(OnlineWindow_M_alarm_func1_ONLINE, OnlineWindow_M_alarm_func5_ONLINE, alarmWindow)
ANALOG_INPUT_PAGE(Page_alarm_overview_func1_ONLINE, Page_alarm_overview_func5_ONLINE, alarmOverview)
ANALOG_INPUT_PAGE(Page_alarm_hi_hi_alm_func1_ONLINE, Page_alarm_hi_hi_alm_func5_ONLINE, limitAlarm<0>)
ANALOG_INPUT_PAGE(Page_alarm_hi_alm_func1_ONLINE, Page_alarm_hi_alm_func5_ONLINE, limitAlarm<1>)
ANALOG_INPUT_PAGE(Page_alarm_lo_alm_func1_ONLINE, Page_alarm_lo_alm_func5_ONLINE, limitAlarm<2>)
ANALOG_INPUT_PAGE(Page_alarm_lo_lo_alm_func1_ONLINE, Page_alarm_lo_lo_alm_func5_ONLINE, limitAlarm<3>)
ANALOG_INPUT_PAGE(Page_alarm_sum_func1_ONLINE, Page_alarm_sum_func5_ONLINE, alarmSum)
ANALOG_INPUT_PAGE(Page_display_func1_ONLINE, Page_display_func5_ONLINE, displayPage)
ANALOG_INPUT_PAGE(Group_display_func1_ONLINE, Group_display_func5_ONLINE, displayGroup)
ANALOG_INPUT_PAGE(Group_display_func1_out_ONLINE, Group_display_func5_out_ONLINE, displayOutGroup)
ANALOG_INPUT_PAGE(Group_display_func1_in_ONLINE, Group_display_func5_in_ONLINE, twin::analogInputDisplayIn)
ANALOG_INPUT_PAGE(OnlineDialog_simulation_func1_ONLINE, OnlineDialog_simulation_func5_ONLINE, simulationDialog)
ANALOG_INPUT_PAGE(Page_simulation_input_func1_ONLINE, Page_simulation_input_func5_ONLINE, simulationInputPage)
ANALOG_INPUT_PAGE(Group_simulate_input_func1_ONLINE, Group_simulate_input_func5_ONLINE, simulationInputGroup)
ANALOG_INPUT_PAGE(Page_simulation_output_func1_ONLINE, Page_simulation_output_func5_ONLINE, simulationOutputPage)
ANALOG_INPUT_PAGE(Group_simulate_output_func1_ONLINE, Group_simulate_output_func5_ONLINE, simulationOutputGroup)
ANALOG_INPUT_PAGE(Tab_s_func1_batch_ONLINE, Tab_s_func5_batch_ONLINE, batchTab)
ANALOG_INPUT_PAGE(Tab_s_func1_pv_range_ONLINE, Tab_s_func5_pv_range_ONLINE, pvRangeTab)
ANALOG_INPUT_PAGE(Tab_s_func1_outscale_ONLINE, Tab_s_func5_outscale_ONLINE, outscaleTab)
ANALOG_INPUT_PAGE(Tab_s_func1_FSafe_ONLINE, Tab_s_func5_FSafe_ONLINE, fsafeTab)
ANALOG_INPUT_PAGE(Tab_s_func1_limits_ONLINE, Tab_s_func5_limits_ONLINE, limitsTab)
ANALOG_INPUT_PAGE(Tab_s_func1_interface_ONLINE, Tab_s_func5_interface_ONLINE, interfaceTab)

#undef ANALOG_INPUT_PAGE
