// The online pages of the two analog input blocks (func1, func5): output value, block diagnosis,
// alarm windows and pages, display page and groups, simulation dialog, pages and groups, and
// parameter tabs. One body per page over the block's record; all are online menus with access set
// after their entries, and none reads a current value. Sub-menu entries name the offline pages.
#include "AnalogInputInstance.h"
#include "FunctionBlockPages.h"

namespace {

using Instance = AnalogInputInstance;
using Body = void (*)(MenuSteps&, const Instance&);

const char* const kOutputValueHelp =
    "Output Value: Process variable (including transfer function and damping   settings). In MAN mode the output "
    "value may be specified by an operator.  |de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und "
    "Dämpfungseinstellungen).   Im MAN-Modus wird der Ausgangswert vom Anwender definiert.  |fr|Valeur de sortie "
    ": grandeur de processus (y compris caractéristique   et réglages d'amorti). en mode MAN, la valeur de sortie "
    "est définie   par l'utilisateur.  |it|Valore di uscita: grandezza di processo (incluse le curve caratteri    "
    "stiche e le impostazioni di smorzamento). In modalità MAN il valore   di uscita viene definito dall'utiente.  "
    "|es|Valor de salida: variable de proceso (incluye ajustes de características   y atenuación). En el modo MAN, "
    "el valor de salida lo especifica el   operador. ";

CDDObject* page(CAttributeCalculation& calc, Context context, CDDObject* obj, const Instance& block, Body body)
{
    MenuSteps m(calc, context, obj);
    body(m, block);
    m.access(ACCESS_ONLINE);
    return m.done();
}

// ---- output value, diagnosis and alarm pages ----

void outValueDisplay(MenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.help(kOutputValueHelp);
    m.items();
    m.entry(b.outValue);
}

void barValue(MenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kOutputValue);
    m.help(kOutputValueHelp);
    m.items();
    m.entry(b.outValue, Qualified1);
    m.entry(b.outLowerRange, Qualified1);
    m.entry(b.outUpperRange, Qualified1);
}

void diagnosis(MenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.items();
    blockPages::diagnosisEntries(m, b);
    m.entry(b.simulationEnabled, Qualified1);
}

void alarmOverview(MenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kOverview);
    m.help("Column 1: limit, column 2: state, column 3: alarm value  |de|Spalte 1: Grenzwert, Spalte 2: Zustand, "
           "Spalte 3: Alarmwert  |fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme  "
           "|it|Colonna 1: Valore limite, colonna 2: stato, colonna 3: valore di allarme  |es|Columna 1: límite, "
           "Columna 2: estado, Columna 3: valor alarma");
    blockPages::alarmOverviewEntries(m, b);
}

// ---- display pages and groups ----

void displayPage(MenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.items();
    m.entries({b.barValue, b.displayOutGroup, b.displayInGroup});
}

void displayGroup(MenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.items();
    m.entry(b.barValue);
    m.entry(b.outStatusQuality, Qualified1);
    m.entry(b.outStatusLimit, Qualified1);
}

void displayInGroup(MenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kInput);
    m.items();
    m.entry(b.channel, Qualified1);
    m.entry(b.simulationEnabled, Qualified1);
}

// ---- simulation dialog, pages and groups ----

void simulationDialog(MenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.items();
    m.entries({b.simulationInputPage, b.simulationOutputPage});
}

void simulationInputPage(MenuSteps& m, const Instance& b)
{
    m.label("Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  "
            "|it|Simulazione (valore di misura)  |es|Simulación (valor medido)");
    m.items();
    m.entries({b.simulationEnabled, b.simulateValue, b.simulateStatusQuality, b.simulateStatusLimit});
}

void simulationInputGroup(MenuSteps& m, const Instance& b)
{
    m.label("Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  "
            "|es|Valor de simulación");
    m.items();
    m.entries({b.simulateValue, b.simulateStatusQuality, b.simulateStatusLimit});
}

void simulationOutputPage(MenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kSimulationOutput);
    m.items();
    m.entries({b.targetMode, b.actualMode, b.outValue, b.outStatusQuality, b.outStatusLimit});
}

// ---- parameter tabs ----

void pvRangeTab(MenuSteps& m, const Instance& b)
{
    m.label("Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
            "|es|Escala v. medidos");
    m.items();
    m.entries({b.pvLowerRange, b.pvUpperRange});
}

void outscaleTab(MenuSteps& m, const Instance& b)
{
    m.label("Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  "
            "|es|Escala de salida");
    m.items();
    m.entries({b.outLowerRange, b.outUpperRange});
}

void fsafeTab(MenuSteps& m, const Instance& b)
{
    m.label("Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
            "|it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo");
    m.items();
    m.entries({b.fsafeType, b.fsafeValue});
}

void interfaceTab(MenuSteps& m, const Instance& b)
{
    m.label("Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
            "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización");
    m.items();
    m.entry(b.outDecimalPoint);
}

using namespace blockPages;

} // namespace

// The first block's tab; the second block's has contents of its own.
CDDObject* CAttributeCalculation::calc_Tab_s_func1_ONLINE(Context context, CDDObject* obj)
{
    const Instance& b = kAnalogInput1;
    MenuSteps m(*this, context, obj);
    m.label("Analog Input  |de|Analog Eingang");
    m.items();
    m.entries({b.stRev, b.channel, b.outUnit, b.outUnitText, b.pvFtime, b.batchTab, b.pvRangeTab, b.outscaleTab,
               b.limitsTab, b.fsafeTab, b.interfaceTab});
    m.access(ACCESS_ONLINE);
    return m.done();
}

// Each page of both blocks: the block's record and the page's body.
#define ANALOG_INPUT_PAGE(name1, name5, body)                                           \
    CDDObject* CAttributeCalculation::calc_##name1(Context context, CDDObject* obj)     \
    {                                                                                   \
        return page(*this, context, obj, kAnalogInput1, body);                          \
    }                                                                                   \
    CDDObject* CAttributeCalculation::calc_##name5(Context context, CDDObject* obj)     \
    {                                                                                   \
        return page(*this, context, obj, kAnalogInput5, body);                          \
    }

ANALOG_INPUT_PAGE(Val_func1_out_display_ONLINE, Val_func5_out_display_ONLINE, outValueDisplay)
ANALOG_INPUT_PAGE(BarVal_out_display_func1_ONLINE, BarVal_out_display_func5_ONLINE, barValue)
ANALOG_INPUT_PAGE(Page_diagnosis_func1_ONLINE, Page_diagnosis_func5_ONLINE, diagnosis)
ANALOG_INPUT_PAGE(OnlineWindow_S_alarm_func1_ONLINE, OnlineWindow_S_alarm_func5_ONLINE, alarmWindow<Instance>)
ANALOG_INPUT_PAGE(OnlineWindow_M_alarm_func1_ONLINE, OnlineWindow_M_alarm_func5_ONLINE, alarmWindow<Instance>)
ANALOG_INPUT_PAGE(Page_alarm_overview_func1_ONLINE, Page_alarm_overview_func5_ONLINE, alarmOverview)
ANALOG_INPUT_PAGE(Page_alarm_hi_hi_alm_func1_ONLINE, Page_alarm_hi_hi_alm_func5_ONLINE, (limitAlarm<0, Instance>))
ANALOG_INPUT_PAGE(Page_alarm_hi_alm_func1_ONLINE, Page_alarm_hi_alm_func5_ONLINE, (limitAlarm<1, Instance>))
ANALOG_INPUT_PAGE(Page_alarm_lo_alm_func1_ONLINE, Page_alarm_lo_alm_func5_ONLINE, (limitAlarm<2, Instance>))
ANALOG_INPUT_PAGE(Page_alarm_lo_lo_alm_func1_ONLINE, Page_alarm_lo_lo_alm_func5_ONLINE, (limitAlarm<3, Instance>))
ANALOG_INPUT_PAGE(Page_alarm_sum_func1_ONLINE, Page_alarm_sum_func5_ONLINE, alarmSum<Instance>)
ANALOG_INPUT_PAGE(Page_display_func1_ONLINE, Page_display_func5_ONLINE, displayPage)
ANALOG_INPUT_PAGE(Group_display_func1_ONLINE, Group_display_func5_ONLINE, displayGroup)
ANALOG_INPUT_PAGE(Group_display_func1_out_ONLINE, Group_display_func5_out_ONLINE, displayOutGroup<Instance>)
ANALOG_INPUT_PAGE(Group_display_func1_in_ONLINE, Group_display_func5_in_ONLINE, displayInGroup)
ANALOG_INPUT_PAGE(OnlineDialog_simulation_func1_ONLINE, OnlineDialog_simulation_func5_ONLINE, simulationDialog)
ANALOG_INPUT_PAGE(Page_simulation_input_func1_ONLINE, Page_simulation_input_func5_ONLINE, simulationInputPage)
ANALOG_INPUT_PAGE(Group_simulate_input_func1_ONLINE, Group_simulate_input_func5_ONLINE, simulationInputGroup)
ANALOG_INPUT_PAGE(Page_simulation_output_func1_ONLINE, Page_simulation_output_func5_ONLINE, simulationOutputPage)
ANALOG_INPUT_PAGE(Group_simulate_output_func1_ONLINE, Group_simulate_output_func5_ONLINE, simulationOutputGroup<Instance>)
ANALOG_INPUT_PAGE(Tab_s_func1_batch_ONLINE, Tab_s_func5_batch_ONLINE, batchTab<Instance>)
ANALOG_INPUT_PAGE(Tab_s_func1_pv_range_ONLINE, Tab_s_func5_pv_range_ONLINE, pvRangeTab)
ANALOG_INPUT_PAGE(Tab_s_func1_outscale_ONLINE, Tab_s_func5_outscale_ONLINE, outscaleTab)
ANALOG_INPUT_PAGE(Tab_s_func1_FSafe_ONLINE, Tab_s_func5_FSafe_ONLINE, fsafeTab)
ANALOG_INPUT_PAGE(Tab_s_func1_limits_ONLINE, Tab_s_func5_limits_ONLINE, limitsTab<Instance>)
ANALOG_INPUT_PAGE(Tab_s_func1_interface_ONLINE, Tab_s_func5_interface_ONLINE, interfaceTab)

#undef ANALOG_INPUT_PAGE
