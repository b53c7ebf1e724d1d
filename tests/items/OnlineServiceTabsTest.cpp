// The online display, measured-variable, supervision, profile and block tabs and the write-locking
// dialog: fixed entries, the entries that follow the device variant and the access status, and the
// differences from their offline twins.
#include "MenuTest.h"

namespace items_online_service_tabs_test {

using namespace itemtest;

// Adds nothing to MenuTest; every test here relies on its run, menu, entriesOf, accessPoint,
// fetches and storeCalls.
class OnlineServiceTabsTest : public MenuTest {};

// Compared whole against the label of both write-locking dialogs, so every language section and
// its double-space separator must match.
const char* const kWriteLocking =
    "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  |it|Chiusura di sicurezza  "
    "|es|Cierre de seguridad";

TEST_F(OnlineServiceTabsTest, TabsWithFixedEntries)
{
    // ITEM expands to two initializers, the item id and its callback, so each row holds one tab,
    // its expected label and the names of its entries in their order.
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        Calls entries;
    };
    // Shared name prefixes: for example, d + "Control_ONLINE" gives
    // "Tab_s_QX_WK_Conf_Display_Control_ONLINE".
    const std::string d = "Tab_s_QX_WK_Conf_Display_";
    const std::string v = "Tab_s_QX_WK_Conf_Supervision_Version_Info_";
    const Case cases[] = {
        {ITEM(Tab_s_QX_WK_Conf_Display_ONLINE), "User interface  |de|Anzeige",
         {d + "Control_ONLINE", d + "Main_line_ONLINE", d + "Add_line_ONLINE", d + "Info_line_ONLINE"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Control_ONLINE), "Control  |de|Bedienung",
         {d + "Control_Grundeinstellungen_ONLINE", d + "Control_EntVerriegelung_ONLINE"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Info_line_ONLINE),
         "Information line  |de|Infozeile  |fr|Ligne information  |it|Linea informazione",
         {d + "Info_line_Konfiguration_ONLINE", d + "Info_line_Multiplex_ONLINE"}},
        {ITEM(Tab_s_QX_WK_Conf_Measured_var_ONLINE), "Measured variables  |de|Messgrössen",
         {"Tab_s_QX_WK_Process_values_Measured_variables_Measure_values_ONLINE",
          "Tab_s_QX_WK_Conf_Measured_var_Sys_units_ONLINE"}},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_System_ONLINE), "System  |de|System  |fr|Système  |it|Sistema",
         {"Tab_s_QX_WK_Conf_Supervision_System_Einstellungen_ONLINE",
          "Tab_s_QX_WK_Conf_Supervision_System_Betrieb_ONLINE"}},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_ONLINE), "Version info  |de|Version-Info",
         {v + "Sensor_ONLINE", v + "Messverstaerker_ONLINE", v + "IO_Module_ONLINE"}},
        {ITEM(Tab_s_input_ONLINE), "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada",
         {"Tab_s_trans1_flow_ONLINE"}},
        {ITEM(Tab_s_output_ONLINE), "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida",
         {"Tab_s_func1", "Tab_s_func2", "Tab_s_func3", "Tab_s_func4", "Tab_s_func5"}},
        {ITEM(Tab_s_ident_ONLINE),
         "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación",
         {"Tab_s_ident_opunit_ONLINE", "Tab_s_ident_device_ONLINE"}},
        {ITEM(Tab_s_func2_ONLINE), "Totalizer 1  |de|Summenzähler 1",
         {"func2_TOT_st_rev", "func2_TOT_channel", "func2_TOT_unit_tot", "func2_TOT_mode_tot", "func2_TOT_preset_tot",
          "func2_TOT_fail_tot", "Tab_s_func2_tot_batch_info_ONLINE", "Tab_s_func2_tot_limits_ONLINE"}},
        {ITEM(Tab_s_func3_ONLINE), "Totalizer 2  |de|Summenzähler 2",
         {"func3_TOT_st_rev", "func3_TOT_channel", "func3_TOT_unit_tot", "func3_TOT_mode_tot", "func3_TOT_preset_tot",
          "func3_TOT_fail_tot", "Tab_s_func3_tot_batch_info_ONLINE", "Tab_s_func3_tot_limits_ONLINE"}},
        {ITEM(Tab_s_func4_ONLINE), "Totalizer 3  |de|Summenzähler 3",
         {"func4_TOT_st_rev", "func4_TOT_channel", "func4_TOT_unit_tot", "func4_TOT_mode_tot", "func4_TOT_preset_tot",
          "func4_TOT_fail_tot", "Tab_s_func4_tot_batch_info_ONLINE", "Tab_s_func4_tot_limits_ONLINE"}},
        {ITEM(Tab_s_func5_ONLINE), "Mass flow  |de|Massefluss",
         {"func5_AI_st_rev", "func5_AI_out_unit", "func5_AI_out_unit_text", "func5_AI_pv_ftime",
          "Tab_s_func5_batch_ONLINE", "Tab_s_func5_pv_range_ONLINE", "Tab_s_func5_outscale_ONLINE",
          "Tab_s_func5_limits_ONLINE", "Tab_s_func5_FSafe_ONLINE", "Tab_s_func5_interface_ONLINE"}},
    };
    for (const Case& c : cases) {
        // The definition name only tags failure messages, so a failing row names its tab.
        const std::string name = calc.definition(c.id)->name();
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(menu(obj).label()->str(), c.label) << name;
        EXPECT_EQ(entriesOf(menu(obj)), c.entries) << name;
        // Every fixed tab must be online, set its access after its entries and make no store call.
        EXPECT_EQ(menu(obj).access(), ACCESS_ONLINE) << name;
        EXPECT_EQ(accessPoint(), "after items") << name;
        EXPECT_EQ(storeCalls, 0) << name;
    }
}

TEST_F(OnlineServiceTabsTest, TabsFollowVariantAndAccessStatus)
{
    // measid and access are what the host answers for phys_measid and trans1_status_access; the
    // two counts say how often the tab reads each one in a single run.
    struct Case {
        std::int32_t id;
        Callback callback;
        int measid, access;
        Calls entries;
        long measidFetches, accessFetches;
    };
    const std::string add = "Tab_s_QX_WK_Conf_Display_Add_line_";
    const std::string main = "Tab_s_QX_WK_Conf_Display_Main_line_";
    const std::string units = "Tab_s_QX_WK_Conf_Measured_var_Sys_units_";
    // The one entry the additional line shows when phys_measid is not 2.
    const Calls line2{"phys_hmi_assign_line_2 [about std_Zuordnung_Zeile2]"};
    const Calls supervised{"phys_actual_error_code [about std_phys_actual_error_code]",
                           "phys_prev_sys_cond [about std_phys_prev_sys_cond]",
                           "trans1_alarm_delay [about std_Service_V0H3]", "trans1_system_reset q1",
                           "phys_factory_reset q1"};
    // Copies supervised and appends the two operating-hours entries, giving the list expected only
    // for measid 1 with access 2.
    Calls serviced = supervised;
    serviced.insert(serviced.end(), {"phys_operating_hours [about std_Operating_hours]", "phys_operation_hours_s_r"});
    // Traced by row: the additional line gives two sub-tabs for measid 2 and only line2 for 1 or
    // 8; the main line drops Multiplex for 1 or 8; the system units read measid twice and give
    // nothing for 4 or 8; supervision reads only the access value.
    const Case cases[] = {
        {ITEM(Tab_s_QX_WK_Conf_Display_Add_line_ONLINE), 2, 0,
         {add + "Konfiguration_ONLINE", add + "Multiplex_ONLINE"}, 1, 0},
        {ITEM(Tab_s_QX_WK_Conf_Display_Add_line_ONLINE), 1, 0, line2, 1, 0},
        {ITEM(Tab_s_QX_WK_Conf_Display_Add_line_ONLINE), 8, 0, line2, 1, 0},
        {ITEM(Tab_s_QX_WK_Conf_Display_Main_line_ONLINE), 2, 0,
         {main + "Konfiguration_ONLINE", main + "Multiplex_ONLINE"}, 1, 0},
        {ITEM(Tab_s_QX_WK_Conf_Display_Main_line_ONLINE), 1, 0, {main + "Konfiguration_ONLINE"}, 1, 0},
        {ITEM(Tab_s_QX_WK_Conf_Display_Main_line_ONLINE), 8, 0, {main + "Konfiguration_ONLINE"}, 1, 0},
        {ITEM(Tab_s_QX_WK_Conf_Measured_var_Sys_units_ONLINE), 1, 0,
         {"trans1_volume_flow_unit [about std_DevMat_V1H1]", "trans1_nominal_size_units [about std_DevMat_V1H4]"}, 2, 0},
        {ITEM(Tab_s_QX_WK_Conf_Measured_var_Sys_units_ONLINE), 2, 0,
         {units + "Einstellungen_ONLINE", units + "Zusatzeinstell_ONLINE"}, 2, 0},
        {ITEM(Tab_s_QX_WK_Conf_Measured_var_Sys_units_ONLINE), 4, 0, {}, 2, 0},
        {ITEM(Tab_s_QX_WK_Conf_Measured_var_Sys_units_ONLINE), 8, 0, {}, 2, 0},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_ONLINE), 1, 2, serviced, 0, 1},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_ONLINE), 1, 1, supervised, 0, 1},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_ONLINE), 2, 0, supervised, 0, 1},
    };
    for (const Case& c : cases) {
        // The name carries both host values, so rows sharing a tab stay apart in failure messages.
        const std::string name = calc.definition(c.id)->name() + " with " + std::to_string(c.measid) + "/" +
                                 std::to_string(c.access);
        // Both values are set on every row, including the one a tab never reads, so no row
        // inherits the previous row's value.
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        host.values["trans1_status_access"] = CDDCommonVariant(c.access);
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(entriesOf(menu(obj)), c.entries) << name;
        EXPECT_EQ(fetches("phys_measid"), c.measidFetches) << name;
        EXPECT_EQ(fetches("trans1_status_access"), c.accessFetches) << name;
        EXPECT_EQ(menu(obj).access(), ACCESS_ONLINE) << name;
        EXPECT_EQ(accessPoint(), "after items") << name;
    }
    // The offline supervision tab qualifies the alarm delay and sets its access first.
    host.values["trans1_status_access"] = CDDCommonVariant(0);
    // The access value 0 set above is the one this offline run sees.
    auto offline = run(ITEM(Tab_s_QX_WK_Conf_Supervision));
    // Index 2 is the alarm delay, the third entry of supervised, listed there without q1.
    EXPECT_EQ(entriesOf(menu(offline))[2], "trans1_alarm_delay [about std_Service_V0H3] q1");
    EXPECT_EQ(menu(offline).access(), ACCESS_OFFLINE);
    EXPECT_EQ(accessPoint(), "first");
}

TEST_F(OnlineServiceTabsTest, WriteLockingDialogAndItsOnlineCopyAreAlike)
{
    // Each ITEM gives an id and a callback, so std::pair deduces a pair that the structured
    // binding splits; both dialogs go through the same checks.
    for (auto [id, callback] : {std::pair{ITEM(OnlineDialog_write_locking)},
                                std::pair{ITEM(OnlineDialog_write_locking_ONLINE)}}) {
        auto obj = run(id, callback);
        EXPECT_EQ(menu(obj).label()->str(), kWriteLocking);
        const std::string help = menu(obj).help()->str();
        // rfind at position 0 can only match at the start, so this is a starts-with test; with the
        // tail check below the long help is pinned at both ends rather than whole.
        EXPECT_EQ(help.rfind("Storage location for a password used by the host software to check   if", 0), 0u);
        const std::string tail = "para verificar los derechos de acceso. ";
        EXPECT_EQ(help.substr(help.size() - tail.size()), tail);
        // Exactly one putHelp call with an empty string is recorded in each run.
        EXPECT_EQ(count("CDDMenu::putHelp(\"\")"), 1);
        EXPECT_EQ(entriesOf(menu(obj)),
                  (Calls{"phys_write_locking", "phys_hw_write_protection", "local_access_code",
                         "phys_access_code_counter", "local_define_private_code", "trans1_status_access q1"}));
        // The dialog whose name lacks the ONLINE suffix is online as well.
        EXPECT_EQ(menu(obj).access(), ACCESS_ONLINE);
        EXPECT_EQ(accessPoint(), "before items");
        // first returns where a call first appears in the record, so the help must be put before
        // the access.
        EXPECT_LT(first("CDDMenu::putHelp("), first("CDDMenu::putAccess("));
        EXPECT_EQ(storeCalls, 0);
    }
}

}  // namespace items_online_service_tabs_test
