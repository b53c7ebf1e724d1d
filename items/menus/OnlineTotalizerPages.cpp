// The online pages of the three totalizer blocks (func2, func3, func4): output value, block
// diagnosis, alarm windows and pages, reset dialog and page, display page and groups, output and
// totalizer simulation dialogs, pages and groups, and parameter tabs. One body per page over the
// block's record, with the access at the place the record gives where the blocks differ; none reads a
// current value. Sub-menu entries name the offline pages.
#include "FunctionBlockPages.h"
#include "TotalizerInstance.h"

namespace {

using Instance = TotalizerInstance;
using Body = void (*)(TwinMenuSteps&, const Instance&);

const char* const kSimulationTotalizer =
    "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  |it|Simulazione (contatore)  "
    "|es|Simulación (Totalizador)";

CDDObject* page(CAttributeCalculation& calc, Context context, CDDObject* obj, const Instance& block, MenuForm form,
                Body body)
{
    TwinMenuSteps m(calc, context, obj, form);
    body(m, block);
    return m.done();
}

// A body over the record alone, for the pages that set their access after their entries.
template <void (*Shared)(MenuSteps&, const Instance&)>
void shared(TwinMenuSteps& m, const Instance& b)
{
    Shared(m, b);
}

// ---- output value, diagnosis and alarm pages ----

void outValueDisplay(TwinMenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.items();
    m.entry(b.outValue);
}

void diagnosis(TwinMenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.items();
    blockPages::diagnosisEntries(m, b);
}

void alarmOverview(TwinMenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kOverview);
    blockPages::alarmOverviewEntries(m, b);
}

// ---- reset, display and simulation ----

void resetDialog(TwinMenuSteps& m, const Instance& b)
{
    m.label(b.resetTitle);
    m.items();
    m.entry(b.resetPage);
}

void resetPage(TwinMenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.items();
    m.entry(b.outValue, Qualified1);
    m.entry(b.presetTot);
    m.entry(b.outStatusQuality, Qualified1);
    m.entry(b.outStatusLimit, Qualified1);
    m.entry(b.modeTot, Qualified1);
    m.entry(b.channel, Qualified1);
    m.entries({b.resetMethod, b.presetMethod});
}

void displayPage(TwinMenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.items();
    m.entries({b.valueDisplay, b.displayOutGroup, b.displayInGroup});
}

void displayGroup(TwinMenuSteps& m, const Instance& b)
{
    m.label(b.title);
    m.items();
    m.entry(b.valueDisplay);
    m.entry(b.outStatusQuality, Qualified1);
    m.entry(b.outStatusLimit, Qualified1);
}

void valueDisplay(TwinMenuSteps& m, const Instance& b)
{
    m.label("Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  "
            "|es|Salida totalizador");
    m.items();
    m.entry(b.outValue);
}

void displayInGroup(TwinMenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kInput);
    m.items();
    m.entry(b.channel, Qualified1);
}

void simulationDialog(TwinMenuSteps& m, const Instance& b)
{
    m.label(b.simulationTitle);
    m.items();
    m.entries({b.targetMode, b.actualMode, b.outValue, b.outStatusQuality, b.outStatusLimit});
}

void simulationOutputPage(TwinMenuSteps& m, const Instance& b)
{
    m.label(twinLabel::kSimulationOutput);
    m.items();
    m.entries({b.targetMode, b.actualMode, b.simulationOutputGroup});
}

void totalizerSimulationDialog(TwinMenuSteps& m, const Instance& b)
{
    m.label(kSimulationTotalizer);
    m.items();
    m.entry(b.totalizerSimulationPage);
}

void totalizerSimulationPage(TwinMenuSteps& m, const Instance& b)
{
    m.label(kSimulationTotalizer);
    m.items();
    m.entries({b.targetMode, b.actualMode, b.totalizerSimulationGroup});
}

using namespace blockPages;

} // namespace

// Each page of the three blocks: the block's record, where the page sets its access, and its body.
#define TOTALIZER_PAGE(name, block, form, body)                                   \
    CDDObject* CAttributeCalculation::calc_##name(Context context, CDDObject* obj) \
    {                                                                              \
        return page(*this, context, obj, block, form, body);                       \
    }
#define TOTALIZER_PAGES(page2, page3, page4, form, body)       \
    TOTALIZER_PAGE(page2, kTotalizer1, (form(kTotalizer1)), body) \
    TOTALIZER_PAGE(page3, kTotalizer2, (form(kTotalizer2)), body) \
    TOTALIZER_PAGE(page4, kTotalizer3, (form(kTotalizer3)), body)
// Where the pages set their access: after their entries, first, or as the block's record says.
#define LAST(block) kOnlineLast
#define FIRST(block) kOnlineFirst
#define DIAGNOSIS(block) block.diagnosisForm
#define SIMULATION(block) block.simulationForm

TOTALIZER_PAGES(Val_func2_out_display_ONLINE, Val_func3_out_display_ONLINE, Val_func4_out_display_ONLINE, LAST,
                outValueDisplay)
TOTALIZER_PAGES(Page_diagnosis_func2_ONLINE, Page_diagnosis_func3_ONLINE, Page_diagnosis_func4_ONLINE, DIAGNOSIS,
                diagnosis)
TOTALIZER_PAGES(OnlineWindow_S_alarm_func2_ONLINE, OnlineWindow_S_alarm_func3_ONLINE,
                OnlineWindow_S_alarm_func4_ONLINE, LAST, shared<alarmWindow<Instance>>)
TOTALIZER_PAGES(OnlineWindow_M_alarm_func2_ONLINE, OnlineWindow_M_alarm_func3_ONLINE,
                OnlineWindow_M_alarm_func4_ONLINE, LAST, shared<alarmWindow<Instance>>)
TOTALIZER_PAGES(Page_alarm_overview_func2_ONLINE, Page_alarm_overview_func3_ONLINE, Page_alarm_overview_func4_ONLINE,
                LAST, alarmOverview)
TOTALIZER_PAGES(Page_alarm_hi_hi_alm_func2_ONLINE, Page_alarm_hi_hi_alm_func3_ONLINE,
                Page_alarm_hi_hi_alm_func4_ONLINE, LAST, (shared<limitAlarm<0, Instance>>))
TOTALIZER_PAGES(Page_alarm_hi_alm_func2_ONLINE, Page_alarm_hi_alm_func3_ONLINE, Page_alarm_hi_alm_func4_ONLINE,
                LAST, (shared<limitAlarm<1, Instance>>))
TOTALIZER_PAGES(Page_alarm_lo_alm_func2_ONLINE, Page_alarm_lo_alm_func3_ONLINE, Page_alarm_lo_alm_func4_ONLINE,
                LAST, (shared<limitAlarm<2, Instance>>))
TOTALIZER_PAGES(Page_alarm_lo_lo_alm_func2_ONLINE, Page_alarm_lo_lo_alm_func3_ONLINE,
                Page_alarm_lo_lo_alm_func4_ONLINE, LAST, (shared<limitAlarm<3, Instance>>))
TOTALIZER_PAGES(Page_alarm_sum_func2_ONLINE, Page_alarm_sum_func3_ONLINE, Page_alarm_sum_func4_ONLINE, LAST,
                shared<alarmSum<Instance>>)
TOTALIZER_PAGES(OnlineDialog_reset_func2_ONLINE, OnlineDialog_reset_func3_ONLINE, OnlineDialog_reset_func4_ONLINE,
                FIRST, resetDialog)
TOTALIZER_PAGES(Page_reset_func2_ONLINE, Page_reset_func3_ONLINE, Page_reset_func4_ONLINE, LAST, resetPage)
TOTALIZER_PAGES(Page_display_func2_ONLINE, Page_display_func3_ONLINE, Page_display_func4_ONLINE, LAST, displayPage)
TOTALIZER_PAGES(Group_display_func2_ONLINE, Group_display_func3_ONLINE, Group_display_func4_ONLINE, LAST,
                displayGroup)
TOTALIZER_PAGES(Val_display_func2_ONLINE, Val_display_func3_ONLINE, Val_display_func4_ONLINE, LAST, valueDisplay)
TOTALIZER_PAGES(Group_display_func2_out_ONLINE, Group_display_func3_out_ONLINE, Group_display_func4_out_ONLINE, LAST,
                shared<displayOutGroup<Instance>>)
TOTALIZER_PAGES(Group_display_func2_in_ONLINE, Group_display_func3_in_ONLINE, Group_display_func4_in_ONLINE, LAST,
                displayInGroup)
TOTALIZER_PAGES(OnlineDialog_simulation_func2_ONLINE, OnlineDialog_simulation_func3_ONLINE,
                OnlineDialog_simulation_func4_ONLINE, SIMULATION, simulationDialog)
TOTALIZER_PAGES(Page_simulation_output_func2_ONLINE, Page_simulation_output_func3_ONLINE,
                Page_simulation_output_func4_ONLINE, LAST, simulationOutputPage)
TOTALIZER_PAGES(Group_simulate_output_func2_ONLINE, Group_simulate_output_func3_ONLINE,
                Group_simulate_output_func4_ONLINE, LAST, shared<simulationOutputGroup<Instance>>)
TOTALIZER_PAGES(Tab_s_func2_tot_batch_info_ONLINE, Tab_s_func3_tot_batch_info_ONLINE,
                Tab_s_func4_tot_batch_info_ONLINE, LAST, shared<batchTab<Instance>>)
TOTALIZER_PAGES(Tab_s_func2_tot_limits_ONLINE, Tab_s_func3_tot_limits_ONLINE, Tab_s_func4_tot_limits_ONLINE, LAST,
                shared<limitsTab<Instance>>)
TOTALIZER_PAGES(OnlineDialog_simulation_func2_TOT_ONLINE, OnlineDialog_simulation_func3_TOT_ONLINE,
                OnlineDialog_simulation_func4_TOT_ONLINE, LAST, totalizerSimulationDialog)
TOTALIZER_PAGES(Page_simulation_output_func2_TOT_ONLINE, Page_simulation_output_func3_TOT_ONLINE,
                Page_simulation_output_func4_TOT_ONLINE, LAST, totalizerSimulationPage)
TOTALIZER_PAGES(Group_simulate_output_func2_TOT_ONLINE, Group_simulate_output_func3_TOT_ONLINE,
                Group_simulate_output_func4_TOT_ONLINE, LAST, shared<simulationOutputGroup<Instance>>)

#undef SIMULATION
#undef DIAGNOSIS
#undef FIRST
#undef LAST
#undef TOTALIZER_PAGES
#undef TOTALIZER_PAGE
