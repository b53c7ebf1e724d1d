// The totalizer blocks' collections and menus: members in order, access and its place, labels,
// entries with their qualifications, and the entries taken from the block's collections.
#include "ItemTest.h"

#include "TotalizerInstance.h"

#include <string>

namespace items_totalizer_menus_test {

using namespace itemtest;
using totalizer::TotalizerInstance;

// Where putAccess falls among the recorded calls. First means before putLabel. Last means after
// the first item was added and as the second-to-last call.
enum AccessPlace { First, Last };

class TotalizerMenusTest : public ItemTest {
protected:
    void SetUp() override
    {
        // The base setup runs first so the host and call log exist before the collection callbacks
        // run here.
        ItemTest::SetUp();
        // The store answers the blocks' collections with the members their callbacks give.
        for (const TotalizerInstance* tot : {&totalizer::kFunc2, &totalizer::kFunc3, &totalizer::kFunc4})
            for (const std::int32_t id : {tot->shortCollection, tot->blankCollection}) {
                // Each block's short and blank collection is built once. Its members are stored
                // under the collection's name, so menu callbacks that take entries from a
                // collection find them in the host.
                auto obj = run(id, calc.callback(id));
                auto& members = host.collections[calc.definition(id)->name()];
                for (const CDDMember& m : static_cast<const CDDCollection&>(*obj).members()->items())
                    members.push_back({m.name().str(), *m.definition(), m.getDescription().str()});
            }
        // The collection builds above may touch the store. The count is zeroed so a test's
        // storeCalls counts only its own run.
        host.storeCalls = 0;
    }

    // The entries as "name", "name q1", or "name: description" for an entry that carries texts.
    static Names entries(const CDDMenu& menu)
    {
        Names out;
        for (const CDDMenuItem& item : menu.items()->items()) {
            std::string text = item.definition()->name();
            // Each qualification adds " q" and its kind, plus "=false" when it is not set.
            // Example: "func3_TOT_hi_lim q1".
            for (const auto& [kind, set] : item.qualifications())
                text += " q" + std::to_string(kind) + (set ? "" : "=false");
            // Described entries get ": " and the description. The " (help)" suffix is left off
            // only when a help is present and empty, which holds for every described entry
            // expected in this file.
            if (item.description())
                text += ": " + item.description()->str() + (item.help() && item.help()->str().empty() ? "" : " (help)");
            out.push_back(text);
        }
        return out;
    }

    // One menu's expectation. entries uses the text format built by entries().
    struct Case {
        std::int32_t id;
        enumDDAccessType access;
        AccessPlace place;
        std::string label;
        Names entries;
    };

    void expectMenu(const Case& c)
    {
        SCOPED_TRACE(calc.definition(c.id)->name());
        auto obj = run(c.id, calc.callback(c.id));
        const auto& menu = static_cast<const CDDMenu&>(*obj);
        EXPECT_EQ(menu.access(), c.access);
        // Access is put exactly once per menu. So the place check below compares against a single
        // call.
        EXPECT_EQ(countStarting("CDDMenu::putAccess"), 1);
        const auto access = first("CDDMenu::putAccess");
        // For Last, a menu with no item add has its bound fall back to 0. The comparison
        // first("CDDMenuItemList::Add") == calls.size() is what selects this fallback.
        if (c.place == First)
            EXPECT_LT(access, first("CDDMenu::putLabel"));
        else
            EXPECT_GT(access, first("CDDMenuItemList::Add") == calls.size() ? 0 : first("CDDMenuItemList::Add"));
        // Being second-to-last is required for Last and forbidden for First. A Last menu whose
        // access moved earlier fails here even if it is still after the first add.
        EXPECT_EQ(calls[calls.size() - 2].rfind("CDDMenu::putAccess", 0) == 0, c.place == Last);
        // Exactly one call puts an empty label, yet the final label is the non-empty c.label. So
        // the real text must come from another step.
        EXPECT_EQ(count("CDDMenu::putLabel(\"\")"), 1);
        ASSERT_TRUE(menu.label().has_value());
        EXPECT_EQ(menu.label()->str(), c.label);
        EXPECT_FALSE(menu.help().has_value());
        EXPECT_EQ(entries(menu), c.entries);
    }
};

// Descriptions shared by the overview pages' state and value entries and by the blank collection's
// members. The menu and collection texts must match them verbatim.
const char* const kStateHiHi = "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  |it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma";
const char* const kStateHi = "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  |it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia";
const char* const kStateLo = "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  |it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia";
const char* const kStateLoLo = "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  |it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma";
const char* const kValueHiHi = "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  |it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma";
const char* const kValueHi = "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia";
const char* const kValueLo = "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  |it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia";
const char* const kValueLoLo = "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  |it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma";
const char* const kAlarmSummary = "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada";

// Every menu of the second totalizer. The online pages put access last, and the offline windows,
// groups and tabs put it first, except the batch and limit sub-tabs.
TEST_F(TotalizerMenusTest, SecondBlockMenus)
{
    const std::string title = "Totalizer 2  |de|Summenzähler 2";
    // Entries with " q1" carry a qualification of kind 1. The overview's state and value entries
    // carry descriptions taken from the collections.
    const Case cases[] = {
        {item::Val_func3_out_display, ACCESS_OFFLINE, First, title, {"func3_TOT_total_value"}},
        {item::OnlineWindow_M_alarm_func3, ACCESS_OFFLINE, First, title,
         {"Page_alarm_overview_func3", "Page_alarm_sum_func3", "Page_alarm_hi_hi_alm_func3", "Page_alarm_hi_alm_func3",
          "Page_alarm_lo_alm_func3", "Page_alarm_lo_lo_alm_func3"}},
        {item::Page_alarm_overview_func3, ACCESS_ONLINE, Last,
         "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis",
         {"func3_TOT_hi_hi_lim q1", "func3_TOT_hi_lim q1", "func3_TOT_lo_lim q1", "func3_TOT_lo_lo_lim q1",
          std::string("func3_TOT_hi_hi_alm_state: ") + kStateHiHi, std::string("func3_TOT_hi_alm_state: ") + kStateHi,
          std::string("func3_TOT_lo_alm_state: ") + kStateLo, std::string("func3_TOT_lo_lo_alm_state: ") + kStateLoLo,
          std::string("func3_TOT_hi_hi_alm_value: ") + kValueHiHi, std::string("func3_TOT_hi_alm_value: ") + kValueHi,
          std::string("func3_TOT_lo_alm_value: ") + kValueLo, std::string("func3_TOT_lo_lo_alm_value: ") + kValueLoLo}},
        {item::Page_alarm_hi_hi_alm_func3, ACCESS_ONLINE, Last,
         "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  |es|Límite superior de alarma",
         {"func3_TOT_hi_hi_alm_unacknowledged", "func3_TOT_hi_hi_alm_state", "func3_TOT_hi_hi_alm_subcode",
          "func3_TOT_hi_hi_lim q1", "func3_TOT_hi_hi_alm_value"}},
        {item::Page_alarm_hi_alm_func3, ACCESS_ONLINE, Last,
         "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di avviso superiore  |es|Límite superior de advertencia",
         {"func3_TOT_hi_alm_unacknowledged", "func3_TOT_hi_alm_state", "func3_TOT_hi_alm_subcode", "func3_TOT_hi_lim q1",
          "func3_TOT_hi_alm_value"}},
        {item::Page_alarm_lo_alm_func3, ACCESS_ONLINE, Last,
         "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di avviso inferiore  |es|Límite inferior de advertencia",
         {"func3_TOT_lo_alm_unacknowledged", "func3_TOT_lo_alm_state", "func3_TOT_lo_alm_subcode", "func3_TOT_lo_lim q1",
          "func3_TOT_lo_alm_value"}},
        {item::Page_alarm_lo_lo_alm_func3, ACCESS_ONLINE, Last,
         "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  |es|Límite inferior de alarma",
         {"func3_TOT_lo_lo_alm_unacknowledged", "func3_TOT_lo_lo_alm_state", "func3_TOT_lo_lo_alm_subcode",
          "func3_TOT_lo_lo_lim q1", "func3_TOT_lo_lo_alm_value"}},
        {item::Page_alarm_sum_func3, ACCESS_ONLINE, Last, kAlarmSummary,
         {"func3_TOT_current_state_alarm_sum", "func3_TOT_unacknowledged_state_alarm_sum",
          "func3_TOT_unreported_state_alarm_sum", "func3_TOT_disabled_state_alarm_sum"}},
        {item::Page_reset_func3, ACCESS_ONLINE, Last, title,
         {"func3_TOT_total_value q1", "func3_TOT_preset_tot", "func3_TOT_total_status_quality q1",
          "func3_TOT_total_status_limit q1", "func3_TOT_mode_tot q1", "func3_TOT_channel q1", "func3_reset_totalizer",
          "func3_preset_totalizer"}},
        {item::Page_display_func3, ACCESS_OFFLINE, First, title,
         {"Val_display_func3", "Group_display_func3_out", "Group_display_func3_in"}},
        {item::Group_display_func3, ACCESS_OFFLINE, First, title,
         {"Val_display_func3", "func3_TOT_total_status_quality q1", "func3_TOT_total_status_limit q1"}},
        {item::Val_display_func3, ACCESS_OFFLINE, First,
         "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador",
         {"func3_TOT_total_value"}},
        {item::Group_display_func3_out, ACCESS_OFFLINE, First, "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida",
         {"func3_TOT_actual_mode", "func3_TOT_total_status_quality q1", "func3_TOT_total_status_limit q1",
          std::string("func3_TOT_current_state_alarm_sum: ") + kAlarmSummary}},
        {item::Group_display_func3_in, ACCESS_OFFLINE, First, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada",
         {"func3_TOT_channel q1"}},
        {item::Page_simulation_output_func3, ACCESS_OFFLINE, First,
         "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  |es|Simulación (salida)",
         {"func3_TOT_target_mode", "func3_TOT_actual_mode", "Group_simulate_output_func3"}},
        {item::Group_simulate_output_func3, ACCESS_OFFLINE, First,
         "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida",
         {"func3_TOT_total_value", "func3_TOT_total_status_quality", "func3_TOT_total_status_limit"}},
        {item::Tab_m_func3, ACCESS_OFFLINE, First, title,
         {"func3_TOT_st_rev", "func3_TOT_channel q1", "func3_TOT_unit_tot q1", "func3_TOT_mode_tot q1",
          "func3_TOT_fail_tot q1", "Tab_s_func3_tot_batch_info", "Tab_s_func3_tot_limits"}},
        {item::Tab_s_func3_tot_batch_info, ACCESS_OFFLINE, Last,
         "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch",
         {"func3_TOT_batch_id", "func3_TOT_batch_unit", "func3_TOT_batch_operation", "func3_TOT_batch_phase"}},
        {item::Tab_s_func3_tot_limits, ACCESS_OFFLINE, Last,
         "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  |es|Límites de salida",
         {"func3_TOT_lo_lo_lim", "func3_TOT_lo_lim", "func3_TOT_hi_lim", "func3_TOT_hi_hi_lim", "func3_TOT_alarm_hys"}},
    };
    // Each case is checked on its own run, so the call counts in expectMenu see only that menu's
    // calls.
    for (const Case& c : cases)
        expectMenu(c);
}

// Only the first totalizer's menus that differ from the second's pattern. The same six pages
// appear in the online S window (access last) and the offline M window (access first).
TEST_F(TotalizerMenusTest, FirstBlockMenusWhereTheyDiffer)
{
    const std::string title = "Totalizer 1  |de|Summenzähler 1";
    const Names pages = {"Page_alarm_overview_func2", "Page_alarm_sum_func2", "Page_alarm_hi_hi_alm_func2",
                         "Page_alarm_hi_alm_func2", "Page_alarm_lo_alm_func2", "Page_alarm_lo_lo_alm_func2"};
    const Case cases[] = {
        {item::Page_diagnosis_func2, ACCESS_ONLINE, Last, title,
         {"func2_TOT_blk_object", "func2_TOT_blk_parent_class", "func2_TOT_blk_class", "func2_TOT_blk_dd_reference",
          "func2_TOT_blk_dd_rev", "func2_TOT_blk_profile", "func2_TOT_blk_profile_rev", "func2_TOT_st_rev",
          "func2_TOT_actual_mode"}},
        {item::OnlineWindow_S_alarm_func2, ACCESS_ONLINE, Last, title, pages},
        {item::OnlineWindow_M_alarm_func2, ACCESS_OFFLINE, First, title, pages},
        {item::OnlineDialog_simulation_func2, ACCESS_ONLINE, Last, title,
         {"func2_TOT_target_mode", "func2_TOT_actual_mode", "func2_TOT_total_value", "func2_TOT_total_status_quality",
          "func2_TOT_total_status_limit"}},
        // The first block's maintenance tab sets its access after its items.
        {item::Tab_m_func2, ACCESS_OFFLINE, Last, title,
         {"func2_TOT_st_rev", "func2_TOT_channel q1", "func2_TOT_unit_tot q1", "func2_TOT_mode_tot q1",
          "func2_TOT_fail_tot q1", "Tab_s_func2_tot_batch_info", "Tab_s_func2_tot_limits"}},
        {item::Page_reset_func2, ACCESS_ONLINE, Last, title,
         {"func2_TOT_total_value q1", "func2_TOT_preset_tot", "func2_TOT_total_status_quality q1",
          "func2_TOT_total_status_limit q1", "func2_TOT_mode_tot q1", "func2_TOT_channel q1", "func2_reset_totalizer",
          "func2_preset_totalizer"}},
        {item::Page_alarm_overview_func2, ACCESS_ONLINE, Last,
         "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis",
         {"func2_TOT_hi_hi_lim q1", "func2_TOT_hi_lim q1", "func2_TOT_lo_lim q1", "func2_TOT_lo_lo_lim q1",
          std::string("func2_TOT_hi_hi_alm_state: ") + kStateHiHi, std::string("func2_TOT_hi_alm_state: ") + kStateHi,
          std::string("func2_TOT_lo_alm_state: ") + kStateLo, std::string("func2_TOT_lo_lo_alm_state: ") + kStateLoLo,
          std::string("func2_TOT_hi_hi_alm_value: ") + kValueHiHi, std::string("func2_TOT_hi_alm_value: ") + kValueHi,
          std::string("func2_TOT_lo_alm_value: ") + kValueLo, std::string("func2_TOT_lo_lo_alm_value: ") + kValueLoLo}},
    };
    for (const Case& c : cases)
        expectMenu(c);
}

// The third block's template simulation menus, with the "_TOT" suffix, are all offline and put
// their access before the label.
TEST_F(TotalizerMenusTest, TemplateSimulationMenusOfTheThirdBlock)
{
    const char* const simulation = "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  |it|Simulazione (contatore)  |es|Simulación (Totalizador)";
    const Case cases[] = {
        {item::OnlineDialog_simulation_func4_TOT, ACCESS_OFFLINE, First, simulation, {"Page_simulation_output_func4_TOT"}},
        {item::Page_simulation_output_func4_TOT, ACCESS_OFFLINE, First, simulation,
         {"func4_TOT_target_mode", "func4_TOT_actual_mode", "Group_simulate_output_func4_TOT"}},
        {item::Group_simulate_output_func4_TOT, ACCESS_OFFLINE, First,
         "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida",
         {"func4_TOT_total_value", "func4_TOT_total_status_quality", "func4_TOT_total_status_limit"}},
    };
    for (const Case& c : cases)
        expectMenu(c);
}

// Sixteen reads of func4_blank against eight member fetches give two collection reads for each of
// the eight described entries: the four alarm states and the four alarm values. No other block's
// collection is read.
TEST_F(TotalizerMenusTest, OverviewTakesEveryMemberFromTheCollectionTwice)
{
    run(ITEM(Page_alarm_overview_func4));
    EXPECT_EQ(count("IObjectStore::getCollection(func4_blank)"), 16);
    EXPECT_EQ(countStarting("IObjectStore::getMemberObject"), 8);
    EXPECT_EQ(countStarting("IObjectStore::getCollection(func3"), 0);
}

// Collections put an empty label once and no other label. They make no store call, and every
// member has an empty help.
TEST_F(TotalizerMenusTest, CollectionsNameTheirBlocksVariables)
{
    struct Case {
        std::int32_t id;
        // Each member as its name, the item it names, and its description. The order is the order
        // the collection lists them.
        std::vector<std::tuple<std::string, std::string, std::string>> members;   // name, item, description
    };
    const char* const title3 = "Totalizer 3  |de|Summenzähler 3";
    // func2 and func4 describe both members with the block title. func3_short holds only the alarm
    // summary. func4_blank holds ten members with per-member texts, the states and values running
    // lo_lo to hi_hi.
    const Case cases[] = {
        {item::func2, {{"actual_mode", "func2_TOT_actual_mode", "Totalizer 1  |de|Summenzähler 1"},
                       {"out", "func2_TOT_total_value", "Totalizer 1  |de|Summenzähler 1"}}},
        {item::func4, {{"actual_mode", "func4_TOT_actual_mode", title3}, {"out", "func4_TOT_total_value", title3}}},
        {item::func3_short, {{"alarm_sum", "func3_TOT_current_state_alarm_sum", kAlarmSummary}}},
        {item::func4_blank,
         {{"actual_mode", "func4_TOT_actual_mode", "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual"},
          {"out", "func4_TOT_total_value", "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida"},
          {"lo_lo_alm_state", "func4_TOT_lo_lo_alm_state", kStateLoLo},
          {"lo_alm_state", "func4_TOT_lo_alm_state", kStateLo},
          {"hi_alm_state", "func4_TOT_hi_alm_state", kStateHi},
          {"hi_hi_alm_state", "func4_TOT_hi_hi_alm_state", kStateHiHi},
          {"lo_lo_alm_value", "func4_TOT_lo_lo_alm_value", kValueLoLo},
          {"lo_alm_value", "func4_TOT_lo_alm_value", kValueLo},
          {"hi_alm_value", "func4_TOT_hi_alm_value", kValueHi},
          {"hi_hi_alm_value", "func4_TOT_hi_hi_alm_value", kValueHiHi}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(calc.definition(c.id)->name());
        auto obj = run(c.id, calc.callback(c.id));
        const auto& collection = static_cast<const CDDCollection&>(*obj);
        EXPECT_EQ(count("CDDCollection::putLabel(\"\")"), 1);
        EXPECT_EQ(countStarting("CDDCollection::putLabel"), 1);
        EXPECT_EQ(storeCalls, 0);
        std::vector<std::tuple<std::string, std::string, std::string>> members;
        for (const CDDMember& m : collection.members()->items()) {
            EXPECT_EQ(m.getHelp().str(), "");
            members.emplace_back(m.name().str(), m.definition()->name(), m.getDescription().str());
        }
        EXPECT_EQ(members, c.members);
    }
}

}  // namespace items_totalizer_menus_test
