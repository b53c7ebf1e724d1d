// The root menus and the online display pages: label, access and where it is set, entries in
// order with their qualifications, the simulation dialogs that follow the device variant with the
// fetches each costs, and the display groups' alarm-summary member.
#include "MenuTest.h"

namespace items_root_menus_test {

using namespace itemtest;

class RootMenusTest : public MenuTest {
protected:
    // Adds one member named alarm_sum to each of the collections func1_short and func2_short. It
    // points at that block's current-state alarm summary. OutputGroupsTakeTheAlarmSummaryMember
    // needs these members: its expected entries end in "[about alarm_sum]", and it counts exactly
    // one getMemberObject(alarm_sum) per build.
    void SetUp() override
    {
        MenuTest::SetUp();
        addMember("func1_short", "alarm_sum", item::func1_AI_current_state_alarm_sum);
        addMember("func2_short", "alarm_sum", item::func2_TOT_current_state_alarm_sum);
    }
};

// Held in one constant because this long multilingual label is the expected label of
// Page_display_func1_online.
const char* const kFunctionBlock1 =
    "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entrée analogique  "
    "|it|Blocco funzionale 1 - Ingresso analogico  |es|Bloque de función 1 - Entrada analógica";

TEST_F(RootMenusTest, MenusWithFixedEntries)
{
    // ITEM(...) fills both id and callback. The field at is the point where access is set,
    // compared with accessPoint(). In entries, a trailing " q1" means the entry carries a set
    // qualification of kind 1.
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        enumDDAccessType access;
        const char* at;
        Calls entries;
    };
    // The root menus set access "before items". Observe and Trend set it "first". Every display
    // page and group sets it "after items". Only the offline root uses ACCESS_OFFLINE.
    const Case cases[] = {
        {ITEM(DTM_online_root_menu), "Online", ACCESS_ONLINE, "before items",
         {"Tab_s_QX_Std_Matrix_ONLINE", "Tab_s_PA_Profil_ONLINE"}},
        {ITEM(DTM_offline_root_menu), "Offline", ACCESS_OFFLINE, "before items",
         {"Tab_s_QX_Std_Matrix", "Tab_s_PA_Profil", "_GVRGSD_channel_module_setup"}},
        {ITEM(DTM_observe_menu), "Observe", ACCESS_ONLINE, "first",
         {"Page_display_trans1_online", "Page_display_ao_online", "Page_display_func1_online",
          "Page_display_func2_online"}},
        {ITEM(DTM_trend_menu), "Trend", ACCESS_ONLINE, "first",
         {"trans1_volume_flow_value", "trans1_out_value", "trans1_sampling_freq_value", "func1_AI_out_value",
          "func2_TOT_total_value"}},
        {ITEM(Page_display_trans1_online),
         "Measured Value  |de|Messwert  |fr|Valeur de mesure   |it|Valore di misura  |es|Valor medido",
         ACCESS_ONLINE, "after items",
         {"trans1_volume_flow_value", "trans1_sampling_freq_value", "phys_actual_error_code"}},
        {ITEM(Page_display_ao_online), "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value",
         ACCESS_ONLINE, "after items", {"trans1_out_value", "trans1_out_value_status_limit"}},
        {ITEM(Page_display_func1_online), kFunctionBlock1, ACCESS_ONLINE, "after items",
         {"func1_AI_out_value q1", "func1_AI_out_status_quality q1", "func1_AI_out_status_limit q1",
          "func1_AI_channel q1", "func1_AI_simulation_enabled q1"}},
        {ITEM(Group_display_func1_in_online), "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada",
         ACCESS_ONLINE, "after items", {"func1_AI_channel q1", "func1_AI_simulation_enabled q1"}},
        {ITEM(Page_display_func2_online), "Totalizer 1  |de|Summenzähler 1", ACCESS_ONLINE, "after items",
         {"func2_TOT_total_value", "func2_TOT_total_status_quality q1", "func2_TOT_total_status_limit q1",
          "func2_TOT_channel q1"}},
        {ITEM(Group_display_func2_in_online), "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada",
         ACCESS_ONLINE, "after items", {"func2_TOT_channel q1"}},
    };
    // None of these menus may touch the object store (storeCalls must stay 0). This is what
    // separates them from the simulation menu and the output groups below.
    for (const Case& c : cases) {
        // The definition's name is streamed into each expectation, so a failure names the menu
        // that broke.
        const std::string name = calc.definition(c.id)->name();
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(menu(obj).label()->str(), c.label) << name;
        // None of the fixed-entry menus sets help.
        EXPECT_FALSE(menu(obj).help().has_value()) << name;
        EXPECT_EQ(menu(obj).access(), c.access) << name;
        EXPECT_EQ(accessPoint(), c.at) << name;
        EXPECT_EQ(entriesOf(menu(obj)), c.entries) << name;
        EXPECT_EQ(storeCalls, 0) << name;
    }
}

// The label is set exactly once, and to the empty string. A second, real label set here would fail
// labelCalls() == 1.
TEST_F(RootMenusTest, DiagnosisMenuSetsOnlyTheEmptyLabel)
{
    auto obj = run(ITEM(DTM_diagnosis_menu));
    EXPECT_EQ(labelCalls(), 1);
    EXPECT_EQ(menu(obj).label()->str(), "");
    EXPECT_EQ(menu(obj).access(), ACCESS_ONLINE);
    EXPECT_EQ(accessPoint(), "before items");
    EXPECT_EQ(entriesOf(menu(obj)), (Calls{"Menu_S_Alarm", "OnlineWindow_diagnosis"}));
}

// The fetch counts fit two comparisons evaluated left to right, each fetching phys_measid anew.
// Measid 2 meets the first and costs one fetch. Measids 8, 1 and 4 reach the second and cost two.
// Only 2 and 8 give the six dialogs.
TEST_F(RootMenusTest, SimulationMenuListsBlocksThreeToFiveForVariantsTwoAndEight)
{
    const Calls three{"OnlineDialog_qx_simulation", "OnlineDialog_simulation_func1", "OnlineDialog_simulation_func2"};
    // six starts as a copy of three, so both lists share the same first three dialogs in the same
    // order.
    Calls six = three;
    six.insert(six.end(),
               {"OnlineDialog_simulation_func3", "OnlineDialog_simulation_func4", "OnlineDialog_simulation_func5"});
    const struct {
        int measid;
        // A reference to the locals three and six; both outlive the cases array that holds it.
        const Calls& entries;
        long fetches;
    } cases[] = {{2, six, 1}, {8, six, 2}, {1, three, 2}, {4, three, 2}};
    for (const auto& c : cases) {
        // The value is set before each run because the menu reads phys_measid while it is built.
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        auto obj = run(ITEM(DTM_simulation_menu));
        EXPECT_EQ(entriesOf(menu(obj)), c.entries) << c.measid;
        EXPECT_EQ(fetches("phys_measid"), c.fetches) << c.measid;
        // The label and access do not depend on the variant.
        EXPECT_EQ(menu(obj).label()->str(), "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación");
        EXPECT_EQ(menu(obj).access(), ACCESS_ONLINE);
        EXPECT_EQ(accessPoint(), "before items") << c.measid;
    }
    // The device's own simulation menu keeps its access first.
    host.values["phys_measid"] = CDDCommonVariant(2);
    // With measid 2 this menu has the same six dialogs as the DTM menu, but it sets access "first"
    // instead of "before items".
    auto device = run(ITEM(Menu_S_simulation));
    EXPECT_EQ(entriesOf(menu(device)), six);
    EXPECT_EQ(accessPoint(), "first");
}

TEST_F(RootMenusTest, OutputGroupsTakeTheAlarmSummaryMember)
{
    // The collection field is the name whose getCollection calls are counted; it is also streamed
    // so a failure names the group.
    const struct {
        std::int32_t id;
        Callback callback;
        const char* collection;
        Calls entries;
    } cases[] = {
        {ITEM(Group_display_func1_out_online), "func1_short",
         {"func1_AI_out_status_quality q1", "func1_AI_out_status_limit q1",
          "func1_AI_current_state_alarm_sum [about alarm_sum]"}},
        {ITEM(Group_display_func2_out_online), "func2_short",
         {"func2_TOT_total_status_quality q1", "func2_TOT_total_status_limit q1",
          "func2_TOT_current_state_alarm_sum [about alarm_sum]"}},
    };
    // Each group's last entry comes from the member added in SetUp, and carries its description in
    // brackets.
    for (const auto& c : cases) {
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(menu(obj).label()->str(), "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida");
        EXPECT_EQ(entriesOf(menu(obj)), c.entries) << c.collection;
        // Per build, the group's collection is fetched twice and the alarm_sum member once. Any
        // extra store lookup changes these counts.
        EXPECT_EQ(count(std::string("IObjectStore::getCollection(") + c.collection + ")"), 2);
        EXPECT_EQ(count("IObjectStore::getMemberObject(alarm_sum)"), 1);
        EXPECT_EQ(accessPoint(), "after items");
    }
}

}  // namespace items_root_menus_test
