// The online pages of the three totalizer blocks: the first block's pages in full, the names and
// labels of the others with the stated exceptions (the third block's reset dialog, the output
// simulation dialogs and diagnosis pages of the second and third), the access points, and the
// entry counts per block.
#include "MenuTest.h"

namespace items_online_totalizer_pages_test {

using namespace itemtest;

// Registers an alarm_sum member for each block and collects the alarm states and values, so
// entries tagged "[about ...]" can be matched.
class OnlineTotalizerPagesTest : public MenuTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so calc and host are ready before any member is added.
        MenuTest::SetUp();
        // Gives the current alarm sum its "[about alarm_sum]" tag, as the output group of the
        // first block expects.
        addMember("func2_short", "alarm_sum", item::func2_TOT_current_state_alarm_sum);
        addMember("func3_short", "alarm_sum", item::func3_TOT_current_state_alarm_sum);
        addMember("func4_short", "alarm_sum", item::func4_TOT_current_state_alarm_sum);
        // The alarm states and values of every block, as members of the block's collection.
        for (std::int32_t id = 1; id <= 2180; ++id) {
            // Scans every id from 1 to 2180 and reads its definition name.
            const std::string name = calc.definition(id)->name();
            const std::size_t alm = name.find("_TOT_");
            // Keeps only variables whose name starts with "func" and contains "_TOT_"; the rest
            // are skipped.
            if (name.rfind("func", 0) != 0 || alm == std::string::npos || calc.definition(id)->getKind() != OBJ_VARIABLE)
                continue;
            // For example, "func2_TOT_hi_hi_alm_state" gives member "hi_hi_alm_state" and goes to
            // collection "func2_blank" with help "about hi_hi_alm_state", which yields the tagged
            // entries on the overview page.
            const std::string member = name.substr(alm + 5);
            // Both suffixes are ten characters; the size test keeps compare in range and needs
            // text before the suffix, and any member containing "alarm" is left out.
            for (const char* field : {"_alm_state", "_alm_value"})
                if (member.size() > 10 && member.compare(member.size() - 10, 10, field) == 0 &&
                    member.find("alarm") == std::string::npos)
                    host.collections[name.substr(0, alm) + "_blank"].push_back(
                        {member, *calc.definition(id), "about " + member});
        }
    }
};

// Block labels shared by many pages; they also appear where a page of one block expects another
// block's label.
const char* const kTotalizer1 = "Totalizer 1  |de|Summenzähler 1";
const char* const kTotalizer2 = "Totalizer 2  |de|Summenzähler 2";
const char* const kTotalizer3 = "Totalizer 3  |de|Summenzähler 3";
const char* const kSimulationTotalizer =
    "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  |it|Simulazione (contatore)  "
    "|es|Simulación (Totalizador)";

TEST_F(OnlineTotalizerPagesTest, FirstBlockPages)
{
    // at is the access point the page must report: "first", "before items" or "after items".
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* at;
        Calls entries;
    };
    // The first block's pages with labels, entries and access points in full; only the reset
    // dialog sets its access first.
    const Case cases[] = {
        {ITEM(Val_func2_out_display_ONLINE), kTotalizer1, "after items", {"func2_TOT_total_value"}},
        {ITEM(Page_diagnosis_func2_ONLINE), kTotalizer1, "after items",
         {"func2_TOT_blk_object", "func2_TOT_blk_parent_class", "func2_TOT_blk_class", "func2_TOT_blk_dd_reference",
          "func2_TOT_blk_dd_rev", "func2_TOT_blk_profile", "func2_TOT_blk_profile_rev", "func2_TOT_st_rev",
          "func2_TOT_actual_mode"}},
        {ITEM(OnlineWindow_S_alarm_func2_ONLINE), kTotalizer1, "after items",
         {"Page_alarm_overview_func2", "Page_alarm_sum_func2", "Page_alarm_hi_hi_alm_func2", "Page_alarm_hi_alm_func2",
          "Page_alarm_lo_alm_func2", "Page_alarm_lo_lo_alm_func2"}},
        {ITEM(Page_alarm_overview_func2_ONLINE), "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis",
         "after items",
         {"func2_TOT_hi_hi_lim q1", "func2_TOT_hi_lim q1", "func2_TOT_lo_lim q1", "func2_TOT_lo_lo_lim q1",
          "func2_TOT_hi_hi_alm_state [about hi_hi_alm_state]", "func2_TOT_hi_alm_state [about hi_alm_state]",
          "func2_TOT_lo_alm_state [about lo_alm_state]", "func2_TOT_lo_lo_alm_state [about lo_lo_alm_state]",
          "func2_TOT_hi_hi_alm_value [about hi_hi_alm_value]", "func2_TOT_hi_alm_value [about hi_alm_value]",
          "func2_TOT_lo_alm_value [about lo_alm_value]", "func2_TOT_lo_lo_alm_value [about lo_lo_alm_value]"}},
        {ITEM(Page_alarm_lo_alm_func2_ONLINE),
         "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  "
         "|it|Limite di avviso inferiore  |es|Límite inferior de advertencia",
         "after items",
         {"func2_TOT_lo_alm_unacknowledged", "func2_TOT_lo_alm_state", "func2_TOT_lo_alm_subcode", "func2_TOT_lo_lim q1",
          "func2_TOT_lo_alm_value"}},
        {ITEM(OnlineDialog_reset_func2_ONLINE), kTotalizer1, "first", {"Page_reset_func2"}},
        {ITEM(Page_reset_func2_ONLINE), kTotalizer1, "after items",
         {"func2_TOT_total_value q1", "func2_TOT_preset_tot", "func2_TOT_total_status_quality q1",
          "func2_TOT_total_status_limit q1", "func2_TOT_mode_tot q1", "func2_TOT_channel q1", "func2_reset_totalizer",
          "func2_preset_totalizer"}},
        {ITEM(Page_display_func2_ONLINE), kTotalizer1, "after items",
         {"Val_display_func2", "Group_display_func2_out", "Group_display_func2_in"}},
        {ITEM(Group_display_func2_ONLINE), kTotalizer1, "after items",
         {"Val_display_func2", "func2_TOT_total_status_quality q1", "func2_TOT_total_status_limit q1"}},
        {ITEM(Val_display_func2_ONLINE),
         "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador",
         "after items", {"func2_TOT_total_value"}},
        {ITEM(Group_display_func2_out_ONLINE), "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida", "after items",
         {"func2_TOT_actual_mode", "func2_TOT_total_status_quality q1", "func2_TOT_total_status_limit q1",
          "func2_TOT_current_state_alarm_sum [about alarm_sum]"}},
        {ITEM(OnlineDialog_simulation_func2_ONLINE), kTotalizer1, "after items",
         {"func2_TOT_target_mode", "func2_TOT_actual_mode", "func2_TOT_total_value", "func2_TOT_total_status_quality",
          "func2_TOT_total_status_limit"}},
        {ITEM(Page_simulation_output_func2_ONLINE),
         "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
         "|es|Simulación (salida)",
         "after items", {"func2_TOT_target_mode", "func2_TOT_actual_mode", "Group_simulate_output_func2"}},
        {ITEM(OnlineDialog_simulation_func2_TOT_ONLINE), kSimulationTotalizer, "after items",
         {"Page_simulation_output_func2_TOT"}},
        {ITEM(Page_simulation_output_func2_TOT_ONLINE), kSimulationTotalizer, "after items",
         {"func2_TOT_target_mode", "func2_TOT_actual_mode", "Group_simulate_output_func2_TOT"}},
        {ITEM(Group_simulate_output_func2_TOT_ONLINE),
         "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida", "after items",
         {"func2_TOT_total_value", "func2_TOT_total_status_quality", "func2_TOT_total_status_limit"}},
        {ITEM(Tab_s_func2_tot_limits_ONLINE),
         "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
         "|es|Límites de salida",
         "after items",
         {"func2_TOT_lo_lo_lim", "func2_TOT_lo_lim", "func2_TOT_hi_lim", "func2_TOT_hi_hi_lim", "func2_TOT_alarm_hys"}},
    };
    for (const Case& c : cases) {
        const std::string name = calc.definition(c.id)->name();
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(menu(obj).label()->str(), c.label) << name;
        // No page of the first block carries a help.
        EXPECT_FALSE(menu(obj).help().has_value()) << name;
        EXPECT_EQ(entriesOf(menu(obj)), c.entries) << name;
        EXPECT_EQ(menu(obj).access(), ACCESS_ONLINE) << name;
        EXPECT_EQ(accessPoint(), c.at) << name;
    }
}

TEST_F(OnlineTotalizerPagesTest, OtherBlocksFollowTheNamesWithTheStatedExceptions)
{
    // An unnamed struct, because the type is needed only for this table.
    const struct {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* at;
        Calls entries;
    } cases[] = {
        {ITEM(Page_diagnosis_func3_ONLINE), kTotalizer2, "first",
         {"func3_TOT_blk_object", "func3_TOT_blk_parent_class", "func3_TOT_blk_class", "func3_TOT_blk_dd_reference",
          "func3_TOT_blk_dd_rev", "func3_TOT_blk_profile", "func3_TOT_blk_profile_rev", "func3_TOT_st_rev",
          "func3_TOT_actual_mode"}},
        {ITEM(Page_diagnosis_func4_ONLINE), kTotalizer3, "before items",
         {"func4_TOT_blk_object", "func4_TOT_blk_parent_class", "func4_TOT_blk_class", "func4_TOT_blk_dd_reference",
          "func4_TOT_blk_dd_rev", "func4_TOT_blk_profile", "func4_TOT_blk_profile_rev", "func4_TOT_st_rev",
          "func4_TOT_actual_mode"}},
        {ITEM(OnlineWindow_M_alarm_func4_ONLINE), kTotalizer3, "after items",
         {"Page_alarm_overview_func4", "Page_alarm_sum_func4", "Page_alarm_hi_hi_alm_func4", "Page_alarm_hi_alm_func4",
          "Page_alarm_lo_alm_func4", "Page_alarm_lo_lo_alm_func4"}},
        {ITEM(OnlineDialog_reset_func3_ONLINE), kTotalizer2, "first", {"Page_reset_func3"}},
        {ITEM(OnlineDialog_reset_func4_ONLINE), kTotalizer1, "first", {"Page_reset_func4"}},
        {ITEM(Page_reset_func4_ONLINE), kTotalizer3, "after items",
         {"func4_TOT_total_value q1", "func4_TOT_preset_tot", "func4_TOT_total_status_quality q1",
          "func4_TOT_total_status_limit q1", "func4_TOT_mode_tot q1", "func4_TOT_channel q1", "func4_reset_totalizer",
          "func4_preset_totalizer"}},
        {ITEM(Page_display_func4_ONLINE), kTotalizer3, "after items",
         {"Val_display_func4", "Group_display_func4_out", "Group_display_func4_in"}},
        {ITEM(OnlineDialog_simulation_func3_ONLINE), kTotalizer2, "before items",
         {"func3_TOT_target_mode", "func3_TOT_actual_mode", "func3_TOT_total_value", "func3_TOT_total_status_quality",
          "func3_TOT_total_status_limit"}},
        {ITEM(OnlineDialog_simulation_func4_ONLINE), kTotalizer2, "before items",
         {"func4_TOT_target_mode", "func4_TOT_actual_mode", "func4_TOT_total_value", "func4_TOT_total_status_quality",
          "func4_TOT_total_status_limit"}},
        {ITEM(Group_display_func3_in_ONLINE), "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada", "after items",
         {"func3_TOT_channel q1"}},
        {ITEM(Tab_s_func4_tot_batch_info_ONLINE),
         "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch",
         "after items",
         {"func4_TOT_batch_id", "func4_TOT_batch_unit", "func4_TOT_batch_operation", "func4_TOT_batch_phase"}},
    };
    // Help is not checked here, only label, entries, access and access point.
    for (const auto& c : cases) {
        const std::string name = calc.definition(c.id)->name();
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(menu(obj).label()->str(), c.label) << name;
        EXPECT_EQ(entriesOf(menu(obj)), c.entries) << name;
        EXPECT_EQ(menu(obj).access(), ACCESS_ONLINE) << name;
        EXPECT_EQ(accessPoint(), c.at) << name;
    }
}

TEST_F(OnlineTotalizerPagesTest, EachBlockHoldsTheSameEntriesAndNoneReadsAValue)
{
    // Per block: the ten alarm and diagnosis pages, then the fifteen reset, display, simulation and
    // parameter pages.
    const std::int32_t firsts[] = {item::Val_func2_out_display_ONLINE, item::Val_func3_out_display_ONLINE,
                                   item::Val_func4_out_display_ONLINE};
    // The first id of each block; the 25 pages of a block are taken to have consecutive ids from
    // there.
    for (std::int32_t first : firsts) {
        long entries = 0, qualified = 0;
        for (std::int32_t id = first; id < first + 25; ++id) {
            // object and runOn build and calculate each page with its own callback, so value reads
            // can be counted page by page.
            auto obj = object(id);
            runOn(obj.get(), calc.callback(id));
            // No page of any block may ask the store for a current value.
            EXPECT_EQ(countStarting("IObjectStore::getCurrentValue"), 0) << calc.definition(id)->name();
            for (const auto& e : entriesOf(menu(obj))) {
                ++entries;
                // Counts the entries that carry the q1 qualifier.
                qualified += e.find(" q1") != std::string::npos;
            }
        }
        // The sum is 106 entries per block, and every block must reach the same total.
        EXPECT_EQ(entries, 1 + 9 + 6 + 6 + 12 + 4 * 5 + 4 + 48) << first;
        // 18 qualified entries per block, for example the four limits on the alarm overview page.
        EXPECT_EQ(qualified, 4 + 4 + 10) << first;
    }
}

}  // namespace items_online_totalizer_pages_test
