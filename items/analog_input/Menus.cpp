// The pages, groups, dialogs and tabs of an analog input block: output displays, diagnosis page,
// alarm windows and pages (the overview shows the alarm records through the members of the block's
// funcN_blank collection), display page and groups, simulation dialog, pages and groups, and the
// parameter tabs. Each is one table row; a few differ by block (label, access: see the record).
#include "Steps.h"

#include "AnalogInputShared.h"

#include <span>

namespace {

using analog_input::AnalogInputInstance;
using I = AnalogInputInstance;

// An entry: a plain item, with or without qualification 1, or the member of a collection.
struct Entry {
    // A pointer to member of the instance record, so one table serves every block: menu reads
    // ai.*item for the block being built.
    std::int32_t I::*item;                   // the item, or the collection of the member
    // In these tables only qualified() sets Qualified1; member entries keep NoQualification.
    Qualification qualification = NoQualification;
    // Non-null makes the entry a member of the collection in item, picked by this name; null makes
    // it a plain entry.
    const char* member = nullptr;
};
// Shorthand for a plain entry with qualification 1, used wherever a table shows an item qualified.
constexpr Entry qualified(std::int32_t I::*item) { return {item, Qualified1}; }
// Shorthand for a member of a collection; here the collections are funcN_blank and funcN_short.
constexpr Entry member(std::int32_t I::*collection, const char* name) { return {collection, NoQualification, name}; }

// One row per menu, read by menu. Some registrations below share a row, such as the two alarm
// windows.
struct Menu {
    // Read only when blockLabel is null, so each row sets at least one of the two.
    const char* label;                       // the label, unless the block gives it:
    const char* I::*blockLabel;              // the label the instance record gives
    const char* help;                        // null: no help at all
    // Set only for the overview, the four alarm pages, the alarm summary and the two simulation
    // pages.
    bool accessByBlock;                      // the record's page access; otherwise offline
    // Views one of the entry arrays below. Being namespace-scope objects, those arrays last for
    // the whole program.
    std::span<const Entry> entries;
};

// Builds any of the menus from its row in a fixed order: access, label, optional help, then the
// entries in table order.
CDDObject* menu(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai,
                const Menu& m)
{
    MenuSteps s(calc, context, obj);
    // Rows without accessByBlock always get offline access, whatever the block.
    s.access(m.accessByBlock ? ai.pageAccess : ACCESS_OFFLINE);
    // A row's block label wins over its own, so kVal, kDiagnosis and the other title rows carry
    // the block's title.
    s.label(m.blockLabel ? ai.*m.blockLabel : m.label);
    if (m.help)
        s.help(m.help);
    // Called once, after the heading steps and before the first entry.
    s.items();
    for (const Entry& e : m.entries) {
        // A member entry ignores its qualification field. A plain entry passes it on, which is
        // NoQualification unless the entry was built by qualified().
        if (e.member)
            s.memberEntry(ai.*e.item, e.member);
        else
            s.entry(ai.*e.item, e.qualification);
    }
    return s.done();
}

// Shared by the bar value and the simulated output group.
const char* const kOutputValue = "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";

// ---- output displays and diagnosis ----

constexpr Entry kValEntries[] = {{&I::funcN_AI_out_value}};
// The plain output display: just the output value under the block's title, with the output value
// help.
const Menu kVal{nullptr, &I::title, analog_input::kOutValueHelp, false, kValEntries};

// The bar display shows the output value with its output range bounds, all three qualified.
constexpr Entry kBarValEntries[] = {
    qualified(&I::funcN_AI_out_value), qualified(&I::funcN_AI_out_lower_range_value),
    qualified(&I::funcN_AI_out_upper_range_value),
};
const Menu kBarVal{kOutputValue, nullptr, analog_input::kOutValueHelp, false, kBarValEntries};

// Identification, revision and mode items of the block, ending with the simulation switch, which
// alone is qualified.
constexpr Entry kDiagnosisEntries[] = {
    {&I::funcN_AI_blk_object}, {&I::funcN_AI_blk_parent_class}, {&I::funcN_AI_blk_class},
    {&I::funcN_AI_blk_dd_reference}, {&I::funcN_AI_blk_dd_rev}, {&I::funcN_AI_blk_profile},
    {&I::funcN_AI_blk_profile_rev}, {&I::funcN_AI_st_rev}, {&I::funcN_AI_actual_mode},
    qualified(&I::funcN_AI_simulation_enabled),
};
// No registration below uses this row; it is reached only through diagnosisPage, for both blocks.
const Menu kDiagnosis{nullptr, &I::title, nullptr, false, kDiagnosisEntries};

// ---- alarm windows and pages ----

constexpr Entry kAlarmWindowEntries[] = {
    {&I::Page_alarm_overview_funcN}, {&I::Page_alarm_sum_funcN}, {&I::Page_alarm_hi_hi_alm_funcN},
    {&I::Page_alarm_hi_alm_funcN}, {&I::Page_alarm_lo_alm_funcN}, {&I::Page_alarm_lo_lo_alm_funcN},
};
// Lists the overview, the summary and the four alarm pages; registered for both the S and the M
// online window.
const Menu kAlarmWindow{nullptr, &I::title, nullptr, false, kAlarmWindowEntries};

// The limits, then the states and the output values of the records, each upper alarm first.
constexpr Entry kOverviewEntries[] = {
    qualified(&I::funcN_AI_hi_hi_lim), qualified(&I::funcN_AI_hi_lim), qualified(&I::funcN_AI_lo_lim),
    qualified(&I::funcN_AI_lo_lo_lim),
    member(&I::funcN_blank, "hi_hi_alm_state"), member(&I::funcN_blank, "hi_alm_state"),
    member(&I::funcN_blank, "lo_alm_state"), member(&I::funcN_blank, "lo_lo_alm_state"),
    member(&I::funcN_blank, "hi_hi_alm_value"), member(&I::funcN_blank, "hi_alm_value"),
    member(&I::funcN_blank, "lo_alm_value"), member(&I::funcN_blank, "lo_lo_alm_value"),
};
// Its help names three columns, and the twelve entries give four rows. Each group of four has to
// keep the same alarm order for the rows to line up.
const Menu kOverview{
    "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis", nullptr,
    "Column 1: limit, column 2: state, column 3: alarm value  |de|Spalte 1: Grenzwert, Spalte 2: Zustand, Spalte 3: Alarmwert  |fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme  |it|Colonna 1: Valore limite, colonna 2: stato, colonna 3: valore di allarme  |es|Columna 1: límite, Columna 2: estado, Columna 3: valor alarma",
    true, kOverviewEntries};

// Each of the four alarm pages has the same shape: unacknowledged item, state, subcode, the
// qualified limit and the alarm value.
constexpr Entry kHiHiAlarmEntries[] = {
    {&I::funcN_AI_hi_hi_alm_unacknowledged}, {&I::funcN_AI_hi_hi_alm_state}, {&I::funcN_AI_hi_hi_alm_subcode},
    qualified(&I::funcN_AI_hi_hi_lim), {&I::funcN_AI_hi_hi_alm_value},
};
// Shown with the block's page access, like the other alarm pages.
const Menu kHiHiAlarm{
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  |es|Límite superior de alarma",
    nullptr, nullptr, true, kHiHiAlarmEntries};

constexpr Entry kHiAlarmEntries[] = {
    {&I::funcN_AI_hi_alm_unacknowledged}, {&I::funcN_AI_hi_alm_state}, {&I::funcN_AI_hi_alm_subcode},
    qualified(&I::funcN_AI_hi_lim), {&I::funcN_AI_hi_alm_value},
};
const Menu kHiAlarm{
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di avviso superiore  |es|Límite superior de advertencia",
    nullptr, nullptr, true, kHiAlarmEntries};

constexpr Entry kLoAlarmEntries[] = {
    {&I::funcN_AI_lo_alm_unacknowledged}, {&I::funcN_AI_lo_alm_state}, {&I::funcN_AI_lo_alm_subcode},
    qualified(&I::funcN_AI_lo_lim), {&I::funcN_AI_lo_alm_value},
};
const Menu kLoAlarm{
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di avviso inferiore  |es|Límite inferior de advertencia",
    nullptr, nullptr, true, kLoAlarmEntries};

constexpr Entry kLoLoAlarmEntries[] = {
    {&I::funcN_AI_lo_lo_alm_unacknowledged}, {&I::funcN_AI_lo_lo_alm_state}, {&I::funcN_AI_lo_lo_alm_subcode},
    qualified(&I::funcN_AI_lo_lo_lim), {&I::funcN_AI_lo_lo_alm_value},
};
const Menu kLoLoAlarm{
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  |es|Límite inferior de alarma",
    nullptr, nullptr, true, kLoLoAlarmEntries};

// The four alarm summary states (current, unacknowledged, unreported and disabled), none of them
// qualified.
constexpr Entry kAlarmSumEntries[] = {
    {&I::funcN_AI_current_state_alarm_sum}, {&I::funcN_AI_unacknowledged_state_alarm_sum},
    {&I::funcN_AI_unreported_state_alarm_sum}, {&I::funcN_AI_disabled_state_alarm_sum},
};
const Menu kAlarmSum{"Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada",
                     nullptr, nullptr, true, kAlarmSumEntries};

// ---- display page and groups ----

constexpr Entry kDisplayPageEntries[] = {
    {&I::BarVal_out_display_funcN}, {&I::Group_display_funcN_out}, {&I::Group_display_funcN_in},
};
// The display page nests the bar value and the two display groups below it.
const Menu kDisplayPage{nullptr, &I::title, nullptr, false, kDisplayPageEntries};

// Registered under Group_display_ with no suffix, beside the _out and _in groups.
constexpr Entry kDisplayGroupEntries[] = {
    {&I::BarVal_out_display_funcN}, qualified(&I::funcN_AI_out_status_quality),
    qualified(&I::funcN_AI_out_status_limit),
};
const Menu kDisplayGroup{nullptr, &I::title, nullptr, false, kDisplayGroupEntries};

// The output group adds the alarm_sum member of the funcN_short collection after the mode and the
// output status.
constexpr Entry kDisplayOutEntries[] = {
    {&I::funcN_AI_actual_mode}, qualified(&I::funcN_AI_out_status_quality),
    qualified(&I::funcN_AI_out_status_limit), member(&I::funcN_short, "alarm_sum"),
};
const Menu kDisplayOut{"Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida", nullptr, nullptr, false,
                       kDisplayOutEntries};

// The input side shows only the channel and the simulation switch, both qualified.
constexpr Entry kDisplayInEntries[] = {
    qualified(&I::funcN_AI_channel), qualified(&I::funcN_AI_simulation_enabled),
};
const Menu kDisplayIn{"Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada", nullptr, nullptr, false,
                      kDisplayInEntries};

// ---- simulation dialog, pages and groups ----

constexpr Entry kSimulationDialogEntries[] = {{&I::Page_simulation_input_funcN}, {&I::Page_simulation_output_funcN}};
// The simulation dialog opens the input and the output simulation pages.
const Menu kSimulationDialog{nullptr, &I::title, nullptr, false, kSimulationDialogEntries};

// The input simulation page puts the switch before the three items of the simulated input group,
// which lacks it.
constexpr Entry kSimulationInputEntries[] = {
    {&I::funcN_AI_simulation_enabled}, {&I::funcN_AI_simulate_value}, {&I::funcN_AI_simulate_status_quality},
    {&I::funcN_AI_simulate_status_limit},
};
const Menu kSimulationInput{
    "Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  |it|Simulazione (valore di misura)  |es|Simulación (valor medido)",
    nullptr, nullptr, true, kSimulationInputEntries};

// Holds the same three items as the input page, without the switch and with offline access.
constexpr Entry kSimulateInputGroupEntries[] = {
    {&I::funcN_AI_simulate_value}, {&I::funcN_AI_simulate_status_quality}, {&I::funcN_AI_simulate_status_limit},
};
const Menu kSimulateInputGroup{
    "Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  |es|Valor de simulación",
    nullptr, nullptr, false, kSimulateInputGroupEntries};

// The output page adds target and actual mode in front of the output items that the simulated
// output group lists.
constexpr Entry kSimulationOutputEntries[] = {
    {&I::funcN_AI_target_mode}, {&I::funcN_AI_actual_mode}, {&I::funcN_AI_out_value},
    {&I::funcN_AI_out_status_quality}, {&I::funcN_AI_out_status_limit},
};
const Menu kSimulationOutput{
    "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  |es|Simulación (salida)",
    nullptr, nullptr, true, kSimulationOutputEntries};

constexpr Entry kSimulateOutputGroupEntries[] = {
    {&I::funcN_AI_out_value}, {&I::funcN_AI_out_status_quality}, {&I::funcN_AI_out_status_limit},
};
// Reuses the output value label; unlike the page, it has offline access.
const Menu kSimulateOutputGroup{kOutputValue, nullptr, nullptr, false, kSimulateOutputGroupEntries};

// ---- parameter tabs; a Tab_m_ form lists its Tab_s_ form's items with qualification 1 ----

constexpr Entry kBlockTabEntries[] = {
    {&I::funcN_AI_st_rev}, qualified(&I::funcN_AI_channel), qualified(&I::funcN_AI_out_unit),
    qualified(&I::funcN_AI_out_unit_text), qualified(&I::funcN_AI_pv_ftime), {&I::Tab_s_funcN_batch},
    {&I::Tab_m_funcN_pv_range}, {&I::Tab_m_funcN_outscale}, {&I::Tab_m_funcN_limits}, {&I::Tab_m_funcN_FSafe},
    {&I::Tab_s_funcN_interface},
};
// The multi-form block tab; the single-form tab is outputTab in LateItems.cpp. Batch and interface
// have no Tab_m_ form, so their Tab_s_ form appears here too.
const Menu kBlockTab{nullptr, &I::tabLabel, nullptr, false, kBlockTabEntries};

constexpr Entry kBatchTabEntries[] = {
    {&I::funcN_AI_batch_id}, {&I::funcN_AI_batch_unit}, {&I::funcN_AI_batch_operation}, {&I::funcN_AI_batch_phase},
};
// Batch id, unit, operation and phase, unqualified and registered only as a Tab_s_ sub-tab.
const Menu kBatchTab{
    "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch",
    nullptr, nullptr, false, kBatchTabEntries};

// Each sub-tab below comes as a pair sharing one label: the Tab_s_ row has plain entries and the
// Tab_m_ row has the same entries qualified.
const char* const kProcessValueScale = "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  |es|Escala v. medidos";
constexpr Entry kPvRangeEntries[] = {{&I::funcN_AI_pv_lower_range_value}, {&I::funcN_AI_pv_upper_range_value}};
constexpr Entry kPvRangeQualified[] = {qualified(&I::funcN_AI_pv_lower_range_value), qualified(&I::funcN_AI_pv_upper_range_value)};
const Menu kPvRangeTab{kProcessValueScale, nullptr, nullptr, false, kPvRangeEntries};
const Menu kPvRangeTabM{kProcessValueScale, nullptr, nullptr, false, kPvRangeQualified};

const char* const kOutputScale = "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  |es|Escala de salida";
constexpr Entry kOutScaleEntries[] = {{&I::funcN_AI_out_lower_range_value}, {&I::funcN_AI_out_upper_range_value}};
constexpr Entry kOutScaleQualified[] = {qualified(&I::funcN_AI_out_lower_range_value), qualified(&I::funcN_AI_out_upper_range_value)};
const Menu kOutScaleTab{kOutputScale, nullptr, nullptr, false, kOutScaleEntries};
const Menu kOutScaleTabM{kOutputScale, nullptr, nullptr, false, kOutScaleQualified};

const char* const kFailSafeMode = "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo";
constexpr Entry kFailSafeEntries[] = {{&I::funcN_AI_FSafeType}, {&I::funcN_AI_FSafeValue}};
constexpr Entry kFailSafeQualified[] = {qualified(&I::funcN_AI_FSafeType), qualified(&I::funcN_AI_FSafeValue)};
const Menu kFailSafeTab{kFailSafeMode, nullptr, nullptr, false, kFailSafeEntries};
const Menu kFailSafeTabM{kFailSafeMode, nullptr, nullptr, false, kFailSafeQualified};

const char* const kOutputLimits = "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  |es|Límites de salida";
// Lowest limit first, then the hysteresis; the alarm overview lists the limits the other way
// round.
constexpr Entry kLimitsEntries[] = {
    {&I::funcN_AI_lo_lo_lim}, {&I::funcN_AI_lo_lim}, {&I::funcN_AI_hi_lim}, {&I::funcN_AI_hi_hi_lim}, {&I::funcN_AI_alarm_hys},
};
constexpr Entry kLimitsQualified[] = {
    qualified(&I::funcN_AI_lo_lo_lim), qualified(&I::funcN_AI_lo_lim), qualified(&I::funcN_AI_hi_lim),
    qualified(&I::funcN_AI_hi_hi_lim), qualified(&I::funcN_AI_alarm_hys),
};
const Menu kLimitsTab{kOutputLimits, nullptr, nullptr, false, kLimitsEntries};
const Menu kLimitsTabM{kOutputLimits, nullptr, nullptr, false, kLimitsQualified};

// Only the output decimal point, which the limits use for their display format.
constexpr Entry kInterfaceEntries[] = {{&I::funcN_AI_out_decimal_point}};
const Menu kInterfaceTab{
    "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  |it|Superficie di controllo e di comando  |es|Interface de manejo y visualización",
    nullptr, nullptr, false, kInterfaceEntries};

} // namespace

// Takes the instance record from its caller rather than from a registration; the two
// calc_Page_diagnosis functions pass kFunc1 and kFunc5.
CDDObject* analog_input::diagnosisPage(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                       const AnalogInputInstance& ai)
{
    return menu(calc, context, obj, ai, kDiagnosis);
}

// Each line binds menu and its row to the item whose name is built from the two name parts;
// kAlarmWindow serves two lines.
ANALOG_INPUT_CALLBACKS(Val_, _out_display, menu, kVal)
ANALOG_INPUT_CALLBACKS(BarVal_out_display_, , menu, kBarVal)
ANALOG_INPUT_CALLBACKS(OnlineWindow_S_alarm_, , menu, kAlarmWindow)
ANALOG_INPUT_CALLBACKS(OnlineWindow_M_alarm_, , menu, kAlarmWindow)
ANALOG_INPUT_CALLBACKS(Page_alarm_overview_, , menu, kOverview)
ANALOG_INPUT_CALLBACKS(Page_alarm_hi_hi_alm_, , menu, kHiHiAlarm)
ANALOG_INPUT_CALLBACKS(Page_alarm_hi_alm_, , menu, kHiAlarm)
ANALOG_INPUT_CALLBACKS(Page_alarm_lo_alm_, , menu, kLoAlarm)
ANALOG_INPUT_CALLBACKS(Page_alarm_lo_lo_alm_, , menu, kLoLoAlarm)
ANALOG_INPUT_CALLBACKS(Page_alarm_sum_, , menu, kAlarmSum)
ANALOG_INPUT_CALLBACKS(Page_display_, , menu, kDisplayPage)
ANALOG_INPUT_CALLBACKS(Group_display_, , menu, kDisplayGroup)
ANALOG_INPUT_CALLBACKS(Group_display_, _out, menu, kDisplayOut)
ANALOG_INPUT_CALLBACKS(Group_display_, _in, menu, kDisplayIn)
ANALOG_INPUT_CALLBACKS(OnlineDialog_simulation_, , menu, kSimulationDialog)
ANALOG_INPUT_CALLBACKS(Page_simulation_input_, , menu, kSimulationInput)
ANALOG_INPUT_CALLBACKS(Group_simulate_input_, , menu, kSimulateInputGroup)
ANALOG_INPUT_CALLBACKS(Page_simulation_output_, , menu, kSimulationOutput)
ANALOG_INPUT_CALLBACKS(Group_simulate_output_, , menu, kSimulateOutputGroup)
ANALOG_INPUT_CALLBACKS(Tab_m_, , menu, kBlockTab)
ANALOG_INPUT_CALLBACKS(Tab_s_, _batch, menu, kBatchTab)
ANALOG_INPUT_CALLBACKS(Tab_s_, _pv_range, menu, kPvRangeTab)
ANALOG_INPUT_CALLBACKS(Tab_s_, _outscale, menu, kOutScaleTab)
ANALOG_INPUT_CALLBACKS(Tab_s_, _FSafe, menu, kFailSafeTab)
ANALOG_INPUT_CALLBACKS(Tab_m_, _pv_range, menu, kPvRangeTabM)
ANALOG_INPUT_CALLBACKS(Tab_m_, _outscale, menu, kOutScaleTabM)
ANALOG_INPUT_CALLBACKS(Tab_m_, _FSafe, menu, kFailSafeTabM)
ANALOG_INPUT_CALLBACKS(Tab_s_, _limits, menu, kLimitsTab)
ANALOG_INPUT_CALLBACKS(Tab_m_, _limits, menu, kLimitsTabM)
ANALOG_INPUT_CALLBACKS(Tab_s_, _interface, menu, kInterfaceTab)

// The second block's diagnosis page lies among the late items; it calls diagnosisPage as well.
CDDObject* CAttributeCalculation::calc_Page_diagnosis_func1(Context context, CDDObject* obj)
{
    // Gives diagnosisPage the kFunc1 record; the func5 page does the same with kFunc5.
    return analog_input::diagnosisPage(*this, context, obj, analog_input::kFunc1);
}
