// The online pages of the two analog input blocks: labels, helps, entries with their qualifications
// for the first block, the second block's names and titles, the overview's members, and the access
// that every page sets after its entries.
#include "MenuTest.h"

#include <deque>

namespace items_online_analog_input_pages_test {

using namespace itemtest;

// Fixture that adds member collections for both analog input blocks before each test, and finds
// item ids by name so those members can be written with readable names.
class OnlineAnalogInputPagesTest : public MenuTest {
protected:
    // For func1 and func5 it fills two collections each. "<block>_short" gets one member,
    // alarm_sum. "<block>_blank" gets eight members, one per alarm (hi_hi, hi, lo, lo_lo) and
    // field (state, value). Each member points at the item named "<block>_AI_<alarm>_alm_<field>".
    // For example, "func5_blank" receives hi_hi_alm_state, hi_hi_alm_value, hi_alm_state and so
    // on, in that order.
    void SetUp() override
    {
        MenuTest::SetUp();
        for (const char* f : {"func1", "func5"}) {
            // The block name is copied into a std::string so the suffixes can be joined with
            // operator+ instead of on raw pointers.
            const std::string b = f;
            // The short collection's single member stands for the block's current alarm summary.
            // Group_display_func1_out shows it as "[about alarm_sum]".
            addMember(b + "_short", "alarm_sum", id(b + "_AI_current_state_alarm_sum"));
            // Alarms form the outer loop and fields the inner one, so each alarm's state member is
            // added right before its value member.
            for (const char* a : {"hi_hi", "hi", "lo", "lo_lo"})
                for (const char* field : {"state", "value"})
                    addMember(b + "_blank", memberName(a, field), id(b + "_AI_" + a + "_alm_" + field));
        }
    }
    // Returns the first item id, scanning 1 through 2180, whose definition has this name. It is
    // called once per member while SetUp runs.
    std::int32_t id(const std::string& name) const
    {
        for (std::int32_t i = 1; i <= 2180; ++i)
            if (calc.definition(i)->name() == name)
                return i;
        // An unknown name fails the test but still returns id 1. SetUp then carries on and reports
        // every missing name, not just the first.
        ADD_FAILURE() << "no item " << name;
        return 1;
    }
    // Builds "<alarm>_alm_<field>", e.g. "lo" and "value" give "lo_alm_value", and returns a
    // pointer into storage owned by the fixture.
    const char* memberName(const char* alarm, const char* field)
    {
        // A deque keeps earlier elements in place on push_back, so pointers handed out by earlier
        // calls stay valid. A vector could reallocate and move them.
        names.push_back(std::string(alarm) + "_alm_" + field);
        return names.back().c_str();
    }
    // Owns the member name strings for as long as the fixture object lives.
    std::deque<std::string> names;
};

// Each label is one string: the English text, then "|xx|" sections for the other languages. The
// checks compare the whole string, so a change to any translation or to the double spaces between
// sections fails them.
const char* const kTitle1 = "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entrée analogique  "
                            "|it|Blocco funzionale 1 - Ingresso analogico  |es|Bloque de función 1 - Entrada analógica";
const char* const kTitle5 = "Function Block 5 - Analog Input  |fr|Bloc fonctionnel 5 - Entrée analogique  "
                            "|it|Blocco funzionale 5 - Ingresso analogico  |es|Bloque de función 5 - Entrada analógica";
const char* const kOutputValue =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";

// Each case gives a page of block 1, its expected label and its entries in display order. " q1"
// marks an entry that carries a qualification, and "[about …]" marks a member entry with its
// description.
TEST_F(OnlineAnalogInputPagesTest, FirstBlockPages)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        Calls entries;
    };
    // The S and the M alarm windows of block 1 list the same six alarm pages, so both cases share
    // this list.
    const Calls alarmPages{"Page_alarm_overview_func1", "Page_alarm_sum_func1", "Page_alarm_hi_hi_alm_func1",
                           "Page_alarm_hi_alm_func1", "Page_alarm_lo_alm_func1", "Page_alarm_lo_lo_alm_func1"};
    // ITEM fills both the id and the callback field, which is why each initializer names three
    // values for four fields.
    const Case cases[] = {
        {ITEM(Val_func1_out_display_ONLINE), kTitle1, {"func1_AI_out_value"}},
        {ITEM(BarVal_out_display_func1_ONLINE), kOutputValue,
         {"func1_AI_out_value q1", "func1_AI_out_lower_range_value q1", "func1_AI_out_upper_range_value q1"}},
        {ITEM(Page_diagnosis_func1_ONLINE), kTitle1,
         {"func1_AI_blk_object", "func1_AI_blk_parent_class", "func1_AI_blk_class", "func1_AI_blk_dd_reference",
          "func1_AI_blk_dd_rev", "func1_AI_blk_profile", "func1_AI_blk_profile_rev", "func1_AI_st_rev",
          "func1_AI_actual_mode", "func1_AI_simulation_enabled q1"}},
        {ITEM(OnlineWindow_S_alarm_func1_ONLINE), kTitle1, alarmPages},
        {ITEM(OnlineWindow_M_alarm_func1_ONLINE), kTitle1, alarmPages},
        {ITEM(Page_alarm_hi_alm_func1_ONLINE),
         "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  "
         "|it|Limite di avviso superiore  |es|Límite superior de advertencia",
         {"func1_AI_hi_alm_unacknowledged", "func1_AI_hi_alm_state", "func1_AI_hi_alm_subcode", "func1_AI_hi_lim q1",
          "func1_AI_hi_alm_value"}},
        {ITEM(Page_alarm_lo_lo_alm_func1_ONLINE),
         "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  "
         "|es|Límite inferior de alarma",
         {"func1_AI_lo_lo_alm_unacknowledged", "func1_AI_lo_lo_alm_state", "func1_AI_lo_lo_alm_subcode",
          "func1_AI_lo_lo_lim q1", "func1_AI_lo_lo_alm_value"}},
        {ITEM(Page_alarm_sum_func1_ONLINE),
         "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada",
         {"func1_AI_current_state_alarm_sum", "func1_AI_unacknowledged_state_alarm_sum",
          "func1_AI_unreported_state_alarm_sum", "func1_AI_disabled_state_alarm_sum"}},
        {ITEM(Page_display_func1_ONLINE), kTitle1,
         {"BarVal_out_display_func1", "Group_display_func1_out", "Group_display_func1_in"}},
        {ITEM(Group_display_func1_ONLINE), kTitle1,
         {"BarVal_out_display_func1", "func1_AI_out_status_quality q1", "func1_AI_out_status_limit q1"}},
        {ITEM(Group_display_func1_out_ONLINE), "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida",
         {"func1_AI_actual_mode", "func1_AI_out_status_quality q1", "func1_AI_out_status_limit q1",
          "func1_AI_current_state_alarm_sum [about alarm_sum]"}},
        {ITEM(Group_display_func1_in_ONLINE), "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada",
         {"func1_AI_channel q1", "func1_AI_simulation_enabled q1"}},
        {ITEM(OnlineDialog_simulation_func1_ONLINE), kTitle1,
         {"Page_simulation_input_func1", "Page_simulation_output_func1"}},
        {ITEM(Page_simulation_input_func1_ONLINE),
         "Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  "
         "|it|Simulazione (valore di misura)  |es|Simulación (valor medido)",
         {"func1_AI_simulation_enabled", "func1_AI_simulate_value", "func1_AI_simulate_status_quality",
          "func1_AI_simulate_status_limit"}},
        {ITEM(Page_simulation_output_func1_ONLINE),
         "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
         "|es|Simulación (salida)",
         {"func1_AI_target_mode", "func1_AI_actual_mode", "func1_AI_out_value", "func1_AI_out_status_quality",
          "func1_AI_out_status_limit"}},
        {ITEM(Group_simulate_output_func1_ONLINE), kOutputValue,
         {"func1_AI_out_value", "func1_AI_out_status_quality", "func1_AI_out_status_limit"}},
        {ITEM(Tab_s_func1_ONLINE), "Analog Input  |de|Analog Eingang",
         {"func1_AI_st_rev", "func1_AI_channel", "func1_AI_out_unit", "func1_AI_out_unit_text", "func1_AI_pv_ftime",
          "Tab_s_func1_batch", "Tab_s_func1_pv_range", "Tab_s_func1_outscale", "Tab_s_func1_limits",
          "Tab_s_func1_FSafe", "Tab_s_func1_interface"}},
        {ITEM(Tab_s_func1_limits_ONLINE),
         "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
         "|es|Límites de salida",
         {"func1_AI_lo_lo_lim", "func1_AI_lo_lim", "func1_AI_hi_lim", "func1_AI_hi_hi_lim", "func1_AI_alarm_hys"}},
        {ITEM(Tab_s_func1_interface_ONLINE),
         "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
         "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización",
         {"func1_AI_out_decimal_point"}},
    };
    for (const Case& c : cases) {
        // The item name goes into each failure message so a failing row can be found among the
        // cases.
        const std::string name = calc.definition(c.id)->name();
        // Label and entries are both read from the one object this run returns.
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(menu(obj).label()->str(), c.label) << name;
        EXPECT_EQ(entriesOf(menu(obj)), c.entries) << name;
    }
}

// Block 5's alarm overview mixes plain qualified limits with entries built from the func5_blank
// members added in SetUp.
TEST_F(OnlineAnalogInputPagesTest, OverviewShowsLimitsThenTheBlanksMembers)
{
    auto obj = run(ITEM(Page_alarm_overview_func5_ONLINE));
    EXPECT_EQ(menu(obj).label()->str(), "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis");
    // rfind with position 0 can only match at index 0. This checks that the help starts with the
    // English column text and the German marker, without fixing the translations after it.
    EXPECT_EQ(menu(obj).help()->str().rfind("Column 1: limit, column 2: state, column 3: alarm value  |de|", 0), 0u);
    // The four limits come first. The eight blank members follow in the order SetUp added them,
    // but regrouped: all states first, then all values.
    EXPECT_EQ(entriesOf(menu(obj)),
              (Calls{"func5_AI_hi_hi_lim q1", "func5_AI_hi_lim q1", "func5_AI_lo_lim q1", "func5_AI_lo_lo_lim q1",
                     "func5_AI_hi_hi_alm_state [about hi_hi_alm_state]", "func5_AI_hi_alm_state [about hi_alm_state]",
                     "func5_AI_lo_alm_state [about lo_alm_state]", "func5_AI_lo_lo_alm_state [about lo_lo_alm_state]",
                     "func5_AI_hi_hi_alm_value [about hi_hi_alm_value]", "func5_AI_hi_alm_value [about hi_alm_value]",
                     "func5_AI_lo_alm_value [about lo_alm_value]", "func5_AI_lo_lo_alm_value [about lo_lo_alm_value]"}));
    // Eight member entries, two collection lookups each, give 16. Each entry fetches its member
    // object once, giving 8. None of them reads a current value from the store.
    EXPECT_EQ(count("IObjectStore::getCollection(func5_blank)"), 16);
    EXPECT_EQ(countStarting("IObjectStore::getMemberObject("), 8);
    EXPECT_EQ(countStarting("IObjectStore::getCurrentValue"), 0);
}

// Block 5 pages are checked against the same shapes as block 1 but with func5 names and kTitle5. A
// page bound to the wrong block or the wrong title fails here.
TEST_F(OnlineAnalogInputPagesTest, SecondBlockCarriesItsNamesAndTitle)
{
    const struct {
        std::int32_t id;
        Callback callback;
        const char* label;
        Calls entries;
    } cases[] = {
        {ITEM(Val_func5_out_display_ONLINE), kTitle5, {"func5_AI_out_value"}},
        {ITEM(Page_diagnosis_func5_ONLINE), kTitle5,
         {"func5_AI_blk_object", "func5_AI_blk_parent_class", "func5_AI_blk_class", "func5_AI_blk_dd_reference",
          "func5_AI_blk_dd_rev", "func5_AI_blk_profile", "func5_AI_blk_profile_rev", "func5_AI_st_rev",
          "func5_AI_actual_mode", "func5_AI_simulation_enabled q1"}},
        {ITEM(OnlineWindow_M_alarm_func5_ONLINE), kTitle5,
         {"Page_alarm_overview_func5", "Page_alarm_sum_func5", "Page_alarm_hi_hi_alm_func5", "Page_alarm_hi_alm_func5",
          "Page_alarm_lo_alm_func5", "Page_alarm_lo_lo_alm_func5"}},
        {ITEM(Page_display_func5_ONLINE), kTitle5,
         {"BarVal_out_display_func5", "Group_display_func5_out", "Group_display_func5_in"}},
        {ITEM(Group_display_func5_ONLINE), kTitle5,
         {"BarVal_out_display_func5", "func5_AI_out_status_quality q1", "func5_AI_out_status_limit q1"}},
        {ITEM(OnlineDialog_simulation_func5_ONLINE), kTitle5,
         {"Page_simulation_input_func5", "Page_simulation_output_func5"}},
        {ITEM(Group_display_func5_out_ONLINE), "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida",
         {"func5_AI_actual_mode", "func5_AI_out_status_quality q1", "func5_AI_out_status_limit q1",
          "func5_AI_current_state_alarm_sum [about alarm_sum]"}},
        {ITEM(Page_alarm_hi_hi_alm_func5_ONLINE),
         "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  "
         "|es|Límite superior de alarma",
         {"func5_AI_hi_hi_alm_unacknowledged", "func5_AI_hi_hi_alm_state", "func5_AI_hi_hi_alm_subcode",
          "func5_AI_hi_hi_lim q1", "func5_AI_hi_hi_alm_value"}},
        {ITEM(Tab_s_func5_batch_ONLINE),
         "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch",
         {"func5_AI_batch_id", "func5_AI_batch_unit", "func5_AI_batch_operation", "func5_AI_batch_phase"}},
        {ITEM(Tab_s_func5_FSafe_ONLINE),
         "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  "
         "|es|Comportamiento en caso de fallo",
         {"func5_AI_FSafeType", "func5_AI_FSafeValue"}},
    };
    for (const auto& c : cases) {
        const std::string name = calc.definition(c.id)->name();
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(menu(obj).label()->str(), c.label) << name;
        EXPECT_EQ(entriesOf(menu(obj)), c.entries) << name;
    }
}

// Walks every item id from the first to the last online page of block 1. This relies on those ids
// forming one unbroken run of menu items.
TEST_F(OnlineAnalogInputPagesTest, EveryPageIsOnlineWithItsAccessAfterItsEntries)
{
    // entries totals the entries of every page in the range, and qualified totals those whose text
    // contains " q1".
    long entries = 0, qualified = 0;
    for (std::int32_t id = item::Val_func1_out_display_ONLINE; id <= item::Tab_s_func1_interface_ONLINE; ++id) {
        // The object is built first and then run with the callback that calc holds for the same
        // id.
        auto obj = object(id);
        runOn(obj.get(), calc.callback(id));
        const std::string name = calc.definition(id)->name();
        EXPECT_EQ(menu(obj).access(), ACCESS_ONLINE) << name;
        // On every page the access is set once the entry list is in place, never before it.
        EXPECT_EQ(accessPoint(), "after items") << name;
        for (const auto& e : entriesOf(menu(obj))) {
            ++entries;
            // The bool from the comparison adds 0 or 1, so an entry counts once however many
            // qualifications it has.
            qualified += e.find(" q1") != std::string::npos;
        }
    }
    // Eleven pages of the first part, sixteen of the second.
    EXPECT_EQ(entries, 62 + 3 + 3 + 4 + 2 + 2 + 4 + 3 + 5 + 3 + 11 + 4 + 2 + 2 + 2 + 5 + 1);
    EXPECT_EQ(qualified, 12 + 6);
}

}  // namespace items_online_analog_input_pages_test
