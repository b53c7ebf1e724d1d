// The basic-function subtabs of the service tool: access after the last entry, label, entries in
// order with their qualifications (members of the parameter collection shown as "@member"), and
// the entries that follow the totalizer channels, the empty-pipe detection and the device variant.
#include "ItemTest.h"

#include <string>
#include <utility>

namespace items_basic_function_tabs_test {

using namespace itemtest;

// Shared by the three tabs labelled "Configuration".
const char* const kConfiguration = "Configuration  |de|Einstellungen";
// Shared by the three totalizer value tabs.
const char* const kTotalizerValue =
    "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador";

// Fills the "profil_par" collection before each test, so member entries ("@name") and conditions
// can resolve through it.
class BasicFunctionTabsTest : public ItemTest {
protected:
    // Runs the base setup first, then adds the members to the host's collection.
    void SetUp() override
    {
        ItemTest::SetUp();
        // Each member carries its own name as description; two carry the items they stand for.
        const std::pair<const char*, std::int32_t> members[] = {
            {"std_trans1_empty_pipe_detection", item::trans1_empty_pipe_detection},
            {"std_Service_V0H3", item::trans1_alarm_delay},
        };
        // operator[] creates the collection if it does not exist. Each entry is a name, the
        // definition it stands for and a description equal to the name.
        auto& set = host.collections["profil_par"];
        // These two members point at real items, so a condition or entry can reach the item
        // through them.
        for (const auto& [name, id] : members)
            set.push_back({name, *calc.definition(id), name});
        // Every other member points at the std_Not_implemented item; its entry still prints as
        // "@name" because the description is set.
        for (const char* name :
             {"std_func2_TOT_set_tot", "std_func2_TOT_preset_tot", "std_func2_TOT_mode_tot", "std_func3_TOT_set_tot",
              "std_func3_TOT_preset_tot", "std_func3_TOT_mode_tot", "std_func4_TOT_set_tot",
              "std_func4_TOT_preset_tot", "std_func4_TOT_mode_tot", "std_DevMat_VAH0", "std_DevMat_V7H0",
              "std_DevMat_V6H0", "std_DevMat_V7H1", "std_DevMat_V7H2", "std_DevMat_V7H3", "std_DevMat_V7H4",
              "std_DevMat_V3H0", "std_DevMat_V3H2", "std_DevMat_V3H3", "std_trans1_epd_response_time",
              "std_DevMat_V9H0", "std_DevMat_V9H1", "std_DevMat_V9H2", "std_DevMat_V9H3", "std_DevMat_V9H5",
              "std_DevMat_V9H6", "std_DevMat_V4H6", "std_Zuord_Systemf", "std_Zuord_Prozessf",
              "std_Quitt_Stoerungen"})
            set.push_back({name, *calc.definition(item::std_Not_implemented), name});
    }

    // The entries of the last menu as "name", or "@member" for a member entry, with " q1" marks.
    static Names entries(const CDDObject& obj)
    {
        // Produces one text per entry of the menu's item list, in list order.
        Names out;
        for (const CDDMenuItem& item : static_cast<const CDDMenu&>(obj).items()->items()) {
            // Since a member's description is its own name, a member entry prints the member's
            // name, not its item's. For example, the entry for trans1_alarm_delay prints
            // "@std_Service_V0H3".
            std::string text = item.description() ? "@" + item.description()->str() : item.definition()->name();
            // Each qualification appends " q" and its kind, plus "=false" when not set. So kind 1
            // set gives " q1".
            for (const auto& [kind, set] : item.qualifications())
                text += " q" + std::to_string(kind) + (set ? "" : "=false");
            // Entries and their marks form a single string, so one comparison checks both order
            // and qualifications.
            out.push_back(text);
        }
        return out;
    }

    // Access once, after the last entry; the empty label first; the list before any entry.
    void expectFrame(const CDDObject& obj, const char* label)
    {
        // The checks index calls from both ends, so they assume calls holds only this menu's run.
        const auto& menu = static_cast<const CDDMenu&>(obj);
        EXPECT_EQ(menu.access(), ACCESS_OFFLINE);
        EXPECT_EQ(menu.label()->str(), label);
        EXPECT_FALSE(menu.help().has_value());
        // Unlike the application menus, access is written exactly once, as the second-to-last
        // call.
        EXPECT_EQ(count("CDDMenu::putAccess(1)"), 1);
        EXPECT_EQ(calls[calls.size() - 2], "CDDMenu::putAccess(1)");
        // The empty label comes first, the real label second, then the item list is created at
        // index 2.
        EXPECT_EQ(calls[0], "CDDMenu::putLabel(\"\")");
        EXPECT_EQ(calls[2], "CDDMenu::setMenuItems()");
        EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)");
    }
};

// These tabs have no condition, so their entries never depend on a value read.
TEST_F(BasicFunctionTabsTest, UnconditionalTabsCarryLabelAndEntries)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        Names entries;
    };
    // Two tabs have empty entry lists, and several tabs repeat the same members.
    const Case cases[] = {
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Kommunikation), "Communication  |de|Kommunikation",
         {"@std_DevMat_VAH0", "@std_DevMat_V7H0", "@std_DevMat_V6H0", "phys_ident_number q1",
          "phys_pa_set_unit_to_bus_offline", "@std_DevMat_V7H1", "@std_DevMat_V7H2", "@std_DevMat_V7H3",
          "@std_DevMat_V7H4"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Einstellungen), kConfiguration,
         {"@std_DevMat_VAH0", "@std_DevMat_V7H0", "@std_DevMat_V6H0"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Funktionsbloecke), "Function blocks  |de|Funktionsblöcke",
         {}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1_value), kTotalizerValue,
         {"func2_TOT_total_value"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2_value), kTotalizerValue,
         {"func3_TOT_total_value"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3_value), kTotalizerValue,
         {"func4_TOT_total_value"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Betriebsmodus), "Operation Mode  |de|Betrieb",
         {"phys_ident_number q1", "phys_pa_set_unit_to_bus"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Information), "Information",
         {"@std_DevMat_V7H1", "@std_DevMat_V7H2", "@std_DevMat_V7H3", "@std_DevMat_V7H4"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Prozessparameter), "Process parameter  |de|Prozessparameter",
         {"@std_DevMat_V3H0", "@std_DevMat_V3H2", "@std_DevMat_V3H3", "trans1_empty_pipe_detection",
          "@std_trans1_epd_response_time", "trans1_epd_adjustment q1", "trans1_empty_pipe_adjust_value q1",
          "trans1_full_pipe_adjust_value q1", "trans1_oed_full_value q1", "trans1_oed_empty_value q1",
          "trans1_epd_periode q1"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Einstellungen), kConfiguration,
         {"@std_DevMat_V3H0", "@std_DevMat_V3H2", "@std_DevMat_V3H3", "trans1_pressure_shock_surpres"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Abgleich), "EPD Adjustment  |de|MSÜ Abgleich", {}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Ref_Parameter), "Ref.Parameters  |de|Ref.Parameter",
         {"trans1_corr_vol_calc_mode", "trans1_exp_coeff_lin", "trans1_exp_coeff_quad", "trans1_ref_temperature"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Einstellungen), kConfiguration,
         {"trans1_k_factor q1", "@std_DevMat_V9H0 q1", "@std_DevMat_V9H1 q1", "@std_DevMat_V9H2 q1",
          "@std_DevMat_V9H3 q1", "trans1_nominal_size q1"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Betrieb), "Operation  |de|Betrieb",
         {"@std_DevMat_V9H5 q1", "@std_DevMat_V9H6 q1", "@std_DevMat_V4H6 q1"}},
    };
    // The trace names the tab, since several tabs share a label.
    for (const Case& c : cases) {
        SCOPED_TRACE(calc.definition(c.id)->name());
        auto obj = run(c.id, c.callback);
        expectFrame(*obj, c.label);
        EXPECT_EQ(entries(*obj), c.entries);
        // Member entries alone ask the store: the collection twice and the member once each.
        long members = 0;
        // Counts member entries by their "@" prefix. For example, the Communication tab has 7, so
        // it expects 14 collection reads and 7 member reads.
        for (const auto& e : c.entries)
            members += e[0] == '@';
        EXPECT_EQ(count("IObjectStore::getCollection(profil_par)"), 2 * members);
        EXPECT_EQ(countStarting("IObjectStore::getMemberObject("), members);
        EXPECT_EQ(countStarting("IObjectStore::getCurrentValue("), 0);
    }
}

// Each tab reads exactly one operand, and the entry list follows its value.
TEST_F(BasicFunctionTabsTest, ConditionalTabsFollowTheirOperand)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* operand;
        int value;
        Names entries;
    };
    // Builds the start of a totalizer-1 list. tot1(true, false) gives total_value, channel_new and
    // unit_tot; passing true for overflow inserts TOT1_overflow after total_value.
    const auto tot1 = [](bool unit, bool overflow) {
        Names n{"func2_TOT_total_value"};
        if (overflow)
            n.push_back("TOT1_overflow");
        n.push_back("func2_TOT_channel_new");
        if (unit)
            n.push_back("func2_TOT_unit_tot");
        return n;
    };
    // The Totalizer tab has no overflow entry. Its set_tot member carries q1, and it ends with
    // phys_cycle_calc_tot q1.
    Names sum0 = tot1(false, false), sum1 = tot1(true, false);
    for (Names* n : {&sum0, &sum1})
        n->insert(n->end(), {"@std_func2_TOT_set_tot q1", "@std_func2_TOT_preset_tot", "@std_func2_TOT_mode_tot",
                             "phys_cycle_calc_tot q1"});
    // The Totalizer 1 tab adds the overflow entry, and its members carry no qualification.
    Names t1a = tot1(false, true), t1b = tot1(true, true);
    for (Names* n : {&t1a, &t1b})
        n->insert(n->end(), {"@std_func2_TOT_set_tot", "@std_func2_TOT_preset_tot", "@std_func2_TOT_mode_tot"});
    // For each totalizer, "a" is for channel 0 with no unit entry, and "b" adds the unit entry
    // after channel_new.
    const Names t2a{"func3_TOT_total_value", "TOT2_overflow", "func3_TOT_channel_new", "@std_func3_TOT_set_tot",
                    "@std_func3_TOT_preset_tot", "@std_func3_TOT_mode_tot"};
    const Names t2b{"func3_TOT_total_value", "TOT2_overflow", "func3_TOT_channel_new", "func3_TOT_unit_tot",
                    "@std_func3_TOT_set_tot", "@std_func3_TOT_preset_tot", "@std_func3_TOT_mode_tot"};
    const Names t3a{"func4_TOT_total_value", "TOT3_overflow", "func4_TOT_channel_new", "@std_func4_TOT_set_tot",
                    "@std_func4_TOT_preset_tot", "@std_func4_TOT_mode_tot"};
    const Names t3b{"func4_TOT_total_value", "TOT3_overflow", "func4_TOT_channel_new", "func4_TOT_unit_tot",
                    "@std_func4_TOT_set_tot", "@std_func4_TOT_preset_tot", "@std_func4_TOT_mode_tot"};
    // Detection 0 shows only the member entry; a nonzero value adds the response time and the
    // adjust entries.
    const Names epdOff{"@std_trans1_empty_pipe_detection"};
    const Names epdOn{"@std_trans1_empty_pipe_detection", "@std_trans1_epd_response_time",
                      "trans1_empty_pipe_adjust_value q1", "trans1_full_pipe_adjust_value q1",
                      "trans1_oed_full_value q1", "trans1_oed_empty_value q1", "trans1_epd_periode q1"};
    // phys_measid 1 and 2 give one entry; 8 adds three members before it.
    const Names sup1{"@std_Service_V0H3 q1"};
    const Names sup8{"@std_Zuord_Systemf", "@std_Zuord_Prozessf", "@std_Quitt_Stoerungen", "@std_Service_V0H3 q1"};
    const char* const epd = "EPD  |de|MSÜ";
    // Channel 0 drops the unit entry, while 273 and 277 keep it. Detection 1 and 3 both count as
    // on.
    const Case cases[] = {
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Summenzaehler), "Totalizer  |de|Summenzähler", "func2_TOT_channel_new", 0,
         sum0},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Summenzaehler), "Totalizer  |de|Summenzähler", "func2_TOT_channel_new",
         273, sum1},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Summenzaehler), "Totalizer  |de|Summenzähler", "func2_TOT_channel_new",
         277, sum1},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1), "Totalizer 1  |de|Summenzähler 1",
         "func2_TOT_channel_new", 0, t1a},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1), "Totalizer 1  |de|Summenzähler 1",
         "func2_TOT_channel_new", 273, t1b},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2), "Totalizer 2  |de|Summenzähler 2",
         "func3_TOT_channel_new", 0, t2a},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2), "Totalizer 2  |de|Summenzähler 2",
         "func3_TOT_channel_new", 277, t2b},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3), "Totalizer 3  |de|Summenzähler 3",
         "func4_TOT_channel_new", 0, t3a},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3), "Totalizer 3  |de|Summenzähler 3",
         "func4_TOT_channel_new", 273, t3b},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE), epd, "trans1_empty_pipe_detection", 0, epdOff},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE), epd, "trans1_empty_pipe_detection", 1, epdOn},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE), epd, "trans1_empty_pipe_detection", 3, epdOn},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_System_Einstellungen), kConfiguration, "phys_measid", 1, sup1},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_System_Einstellungen), kConfiguration, "phys_measid", 2, sup1},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_System_Einstellungen), kConfiguration, "phys_measid", 8, sup8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(calc.definition(c.id)->name() + " with " + c.operand + " " + std::to_string(c.value));
        // The other channels hold the opposite of the tested one: each tab reads only its own.
        for (const char* channel : {"func2_TOT_channel_new", "func3_TOT_channel_new", "func4_TOT_channel_new"})
            host.values[channel] = CDDCommonVariant(c.value == 0 ? 273 : 0);
        // This is set after the loop above, so the tested operand overrides the opposite value
        // given to its own channel.
        host.values[c.operand] = CDDCommonVariant(c.value);
        auto obj = run(c.id, c.callback);
        expectFrame(*obj, c.label);
        EXPECT_EQ(entries(*obj), c.entries);
        // Each tab reads its operand exactly once, and makes no other value read.
        EXPECT_EQ(fetches(c.operand), 1);
        EXPECT_EQ(countStarting("IObjectStore::getCurrentValue("), 1);
    }
}

TEST_F(BasicFunctionTabsTest, DetectionConditionReadsTheMembersItemThroughTheCollection)
{
    // Detection 0 leaves only the member entry in the list.
    host.values["trans1_empty_pipe_detection"] = CDDCommonVariant(0);
    auto obj = run(ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE));
    // The member entry resolves to the member's item and carries no qualification.
    const CDDMenuItem& entry = static_cast<const CDDMenu&>(*obj).items()->items().front();
    EXPECT_EQ(entry.definition()->name(), "trans1_empty_pipe_detection");
    EXPECT_TRUE(entry.qualifications().empty());
    // The member entry fetches the collection twice and the member once; the condition fetches
    // the collection and the member once more, then the member's value.
    const std::size_t add = first("CDDMenuItemList::Add(");
    // Each store call is preceded by a getObjectStore call. The Add call comes before the
    // condition's reads, which run after the entries are listed.
    EXPECT_EQ(Calls(calls.begin() + static_cast<long>(add), calls.end()),
              (Calls{"CDDMenuItemList::Add(trans1_empty_pipe_detection, -1, -1)",
                     "IAttributeCalcHost::getObjectStore()", "IObjectStore::getCollection(profil_par)",
                     "IAttributeCalcHost::getObjectStore()",
                     "IObjectStore::getMemberObject(std_trans1_empty_pipe_detection)",
                     "IAttributeCalcHost::getObjectStore()",
                     "IObjectStore::getCurrentValue(trans1_empty_pipe_detection)", "CDDMenu::putAccess(1)",
                     "CDDObject::putAttributesAvailable(true)"}));
    // Three collection reads in total: two for the entry and one for the condition.
    EXPECT_EQ(count("IObjectStore::getCollection(profil_par)"), 3);
    EXPECT_EQ(countStarting("IObjectStore::getMemberObject("), 2);
}

TEST_F(BasicFunctionTabsTest, MemberEntryTakesTheMembersItemAndTexts)
{
    // Value 1 selects the one-entry list whose only entry is the std_Service_V0H3 member.
    host.values["phys_measid"] = CDDCommonVariant(1);
    auto obj = run(ITEM(Tab_s_QX_WK_Conf_Supervision_System_Einstellungen));
    const CDDMenuItem& entry = static_cast<const CDDMenu&>(*obj).items()->items().front();
    // The entry takes the item from SetUp's pair, trans1_alarm_delay.
    EXPECT_EQ(entry.definition()->name(), "trans1_alarm_delay");
    // The description is the member's own name, and the help is empty.
    EXPECT_EQ(entry.description()->str(), "std_Service_V0H3");
    EXPECT_EQ(entry.help()->str(), "");
    // The condition is read first. Then the member entry makes two collection reads around one
    // member read, each preceded by getObjectStore.
    EXPECT_EQ(hostCalls(), (Calls{"IAttributeCalcHost::getObjectStore()", "IObjectStore::getCurrentValue(phys_measid)",
                                  "IAttributeCalcHost::getObjectStore()", "IObjectStore::getCollection(profil_par)",
                                  "IAttributeCalcHost::getObjectStore()",
                                  "IObjectStore::getMemberObject(std_Service_V0H3)",
                                  "IAttributeCalcHost::getObjectStore()", "IObjectStore::getCollection(profil_par)"}));
}

}  // namespace items_basic_function_tabs_test
