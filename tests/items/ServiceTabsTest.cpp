// The service tool's upper tab levels: access, label and entries of every tab, the entries that
// follow phys_measid, phys_ident_number and trans1_status_access with the fetches each costs, and
// the entries taken from the parameter collection with the member's description.
#include "ItemTest.h"

#include <map>
#include <string>
#include <vector>

namespace items_service_tabs_test {

using namespace itemtest;

class ServiceTabsTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        // These members map the std_ names to the items they point at. Each entry built from one
        // carries "about " plus the name in brackets.
        const std::pair<const char*, std::int32_t> members[] = {
            {"std_phys_actual_error_code", item::phys_actual_error_code},
            {"std_phys_prev_sys_cond", item::phys_prev_sys_cond},
            {"std_Service_V0H3", item::trans1_alarm_delay},
            {"std_Operating_hours", item::phys_operating_hours},
            {"std_DevMat_V1H0", item::trans1_unit_massflow},
            {"std_DevMat_V1H1", item::trans1_volume_flow_unit},
            {"std_DevMat_V1H2", item::trans1_unit_density},
            {"std_DevMat_V1H4", item::trans1_nominal_size_units},
            {"std_Zuordnung_Zeile2", item::phys_hmi_assign_line_2},
            {"std_DevMat_V8H0", item::trans1_install_direction_sensor},
            {"std_DevMat_V8H1", item::trans1_system_damping},
            {"std_DevMat_V8H2", item::trans1_integration_time},
            {"std_DevMat_V8H3", item::trans1_positive_zero_return},
            {"std_DevMat_V9H0", item::trans1_k_factor_positive},
            {"std_DevMat_V9H1", item::trans1_k_factor_negative},
            {"std_DevMat_V9H2", item::trans1_zero_point_qx},
            {"std_DevMat_V9H3", item::trans1_nominal_diameter},
            {"std_DevMat_V9H5", item::trans1_measuring_periode},
            {"std_DevMat_V9H6", item::trans1_shot_time},
            {"std_DevMat_V4H6", item::trans1_epd_electrode},
            {"std_Tot1_Outvalue", item::func2_TOT_total_value},
            {"std_Tot3_Outvalue", item::func4_TOT_total_value},
        };
        // All members go into the one collection profil_par, the collection these tabs read.
        auto& set = host.collections["profil_par"];
        for (const auto& [name, id] : members)
            set.push_back({name, *calc.definition(id), std::string("about ") + name});
    }

    // The entries of a menu as "name", "name q1", a member entry with its description in brackets.
    static Calls entries(const CDDObject& obj)
    {
        Calls out;
        // The cast assumes obj is a menu; every tab built here is one.
        for (const CDDMenuItem& item : static_cast<const CDDMenu&>(obj).items()->items()) {
            std::string text = item.definition()->name();
            if (item.description())
                text += " [" + item.description()->str() + "]";
            // Each qualification adds " q" and its kind, with "=false" when it is not set.
            for (const auto& [kind, set] : item.qualifications())
                text += " q" + std::to_string(kind) + (set ? "" : "=false");
            out.push_back(text);
        }
        return out;
    }

    // These are the shape checks shared by every tab. Unlike the display subtabs' test,
    // putAccess(1) must also be the very first call.
    void expectMenu(const CDDObject& obj, const char* label, const std::string& name)
    {
        const auto& menu = static_cast<const CDDMenu&>(obj);
        EXPECT_EQ(menu.access(), ACCESS_OFFLINE) << name;
        EXPECT_EQ(menu.label()->str(), label) << name;
        EXPECT_TRUE(menu.attributesAvailable()) << name;
        EXPECT_FALSE(menu.help().has_value()) << name;
        // A failing ASSERT here returns from this helper, not from the test. It still keeps the
        // index reads below in range.
        ASSERT_GE(calls.size(), 5u) << name;
        EXPECT_EQ(count("CDDMenu::putAccess(1)"), 1) << name;
        EXPECT_EQ(calls[0], "CDDMenu::putAccess(1)") << name;
        EXPECT_EQ(calls[1], "CDDMenu::putLabel(\"\")") << name;
        EXPECT_EQ(calls[3], "CDDMenu::setMenuItems()") << name;
        EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)") << name;
    }
};

// CB supplies the item id and its calc_ member function as the id and callback of a case.
#define CB(name) item::name, &CAttributeCalculation::calc_##name

TEST_F(ServiceTabsTest, TabsWithoutConditionCarryLabelAndEntries)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        Calls entries;
    };
    // TraceDesk and Configuration list the same four tabs, in the same order.
    const Calls confTabs{"Tab_s_QX_WK_Conf_Measured_var", "Tab_s_QX_WK_Conf_Display",
                         "Tab_s_QX_WK_Conf_Basic_function", "Tab_s_QX_WK_Conf_Supervision"};
    // The System parameter and the two Sys_units subtabs mix plain items with collection members.
    // positive_zero_return is the only one of them that also carries q1.
    const Case cases[] = {
        {CB(Tab_s_QX_WK_TraceDesk), "TraceDesk  |de|TraceDesk", confTabs},
        {CB(Tab_s_QX_WK_Conf), "Configuration  |de|Konfiguration", confTabs},
        {CB(Tab_s_QX_WK_Process_values), "Process values  |de|Prozesswerte",
         {"Tab_s_QX_WK_Process_values_Measured_variables"}},
        {CB(Tab_s_QX_WK_Conf_Measured_var), "Measured variables  |de|Messgrössen",
         {"Tab_s_QX_WK_Process_values_Measured_variables_Measure_values", "Tab_s_QX_WK_Conf_Measured_var_Sys_units"}},
        {CB(Tab_s_QX_WK_Conf_Display), "User interface  |de|Anzeige",
         {"Tab_s_QX_WK_Conf_Display_Control", "Tab_s_QX_WK_Conf_Display_Main_line",
          "Tab_s_QX_WK_Conf_Display_Add_line", "Tab_s_QX_WK_Conf_Display_Info_line"}},
        {CB(Tab_s_QX_WK_Conf_Basic_function), "Basic function  |de|Grundfunktion",
         {"Tab_s_QX_WK_Conf_Basic_function_Profibus_dp", "Tab_s_QX_WK_Conf_Basic_function_Process_parameter",
          "Tab_s_QX_WK_Conf_Basic_function_System_parameter", "Tab_s_QX_WK_Conf_Basic_function_Sensor_data"}},
        {CB(Tab_s_QX_WK_Process_values_Measured_variables), "Measurands  |de|Messgrössen",
         {"Tab_s_QX_WK_Process_values_Measured_variables_Basic_function"}},
        {CB(Tab_s_QX_WK_Conf_Display_Control), "Control  |de|Bedienung",
         {"Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen", "Tab_s_QX_WK_Conf_Display_Control_EntVerriegelung"}},
        {CB(Tab_s_QX_WK_Conf_Display_Info_line),
         "Information line  |de|Infozeile  |fr|Ligne information  |it|Linea informazione",
         {"Tab_s_QX_WK_Conf_Display_Info_line_Konfiguration", "Tab_s_QX_WK_Conf_Display_Info_line_Multiplex"}},
        {CB(Tab_s_QX_WK_Conf_Basic_function_System_parameter), "System parameter  |de|Systemparameter",
         {"trans1_install_direction_sensor [about std_DevMat_V8H0]", "trans1_measurement_mode",
          "trans1_positive_zero_return [about std_DevMat_V8H3] q1", "trans1_integration_time [about std_DevMat_V8H2]",
          "trans1_system_damping [about std_DevMat_V8H1]"}},
        {CB(Tab_s_QX_WK_Conf_Supervision_System), "System  |de|System  |fr|Système  |it|Sistema",
         {"Tab_s_QX_WK_Conf_Supervision_System_Einstellungen", "Tab_s_QX_WK_Conf_Supervision_System_Betrieb"}},
        {CB(Tab_s_QX_WK_Conf_Supervision_Version_Info), "Version info  |de|Version-Info",
         {"Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor",
          "Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker",
          "Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module"}},
        {CB(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function), "Basic function  |de|Grundfunktion",
         {"Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp"}},
        {CB(Tab_s_QX_WK_Conf_Measured_var_Sys_units_Einstellungen), "Configuration  |de|Einstellungen",
         {"trans1_unit_massflow [about std_DevMat_V1H0]", "trans1_volume_flow_unit [about std_DevMat_V1H1]"}},
        {CB(Tab_s_QX_WK_Conf_Measured_var_Sys_units_Zusatzeinstell), "Additional Conf.  |de|Zusatz Einstell",
         {"trans1_unit_density [about std_DevMat_V1H2]", "trans1_nominal_size_units [about std_DevMat_V1H4]"}},
    };
    for (const Case& c : cases) {
        const std::string name = calc.definition(c.id)->name();
        auto obj = run(c.id, c.callback);
        expectMenu(*obj, c.label, name);
        EXPECT_EQ(entries(*obj), c.entries) << name;
        // None of these tabs reads any current value.
        EXPECT_EQ(countStarting("IObjectStore::getCurrentValue"), 0) << name;
    }
}

TEST_F(ServiceTabsTest, ConditionalTabsFollowTheCurrentValues)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        // These three values are written to phys_measid, phys_ident_number and
        // trans1_status_access before each run.
        int measid, ident, access;
        Calls entries;
        long measidFetches, identFetches, accessFetches;
    };
    const char* const supervision = "Supervision  |de|Überwachung";
    const Calls supervised{"phys_actual_error_code [about std_phys_actual_error_code]",
                           "phys_prev_sys_cond [about std_phys_prev_sys_cond]",
                           "trans1_alarm_delay [about std_Service_V0H3] q1", "trans1_system_reset q1",
                           "phys_factory_reset q1"};
    // serviced is supervised plus the operating-hours entries. Supervision shows it only for
    // access 2. Access 1 and 0 give supervised, and Supervision fetches only trans1_status_access.
    Calls serviced = supervised;
    serviced.insert(serviced.end(), {"phys_operating_hours [about std_Operating_hours]", "phys_operation_hours_s_r"});
    const Calls unitsMembers{"trans1_volume_flow_unit [about std_DevMat_V1H1]",
                             "trans1_nominal_size_units [about std_DevMat_V1H4]"};
    const Calls unitsTabs{"Tab_s_QX_WK_Conf_Measured_var_Sys_units_Einstellungen",
                          "Tab_s_QX_WK_Conf_Measured_var_Sys_units_Zusatzeinstell"};
    const std::string main = "Tab_s_QX_WK_Conf_Display_Main_line_";
    const std::string add = "Tab_s_QX_WK_Conf_Display_Add_line_";
    const std::string dp = "Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_";
    // dp7 differs from dp5 only by Totalisator2 and Totalisator3.
    const Calls dp5{dp + "Einstellungen", dp + "Funktionsbloecke", dp + "Totalisator1", dp + "Betriebsmodus",
                    dp + "Information"};
    const Calls dp7{dp + "Einstellungen", dp + "Funktionsbloecke", dp + "Totalisator1", dp + "Totalisator2",
                    dp + "Totalisator3", dp + "Betriebsmodus", dp + "Information"};
    const std::string pp = "Tab_s_QX_WK_Conf_Basic_function_Process_parameter_";
    const Calls sensor1{"trans1_k_factor_positive [about std_DevMat_V9H0] q1",
                        "trans1_k_factor_negative [about std_DevMat_V9H1] q1",
                        "trans1_zero_point_qx [about std_DevMat_V9H2] q1",
                        "trans1_nominal_diameter [about std_DevMat_V9H3] q1", "trans1_nominal_size q1",
                        "trans1_measuring_periode [about std_DevMat_V9H5] q1",
                        "trans1_shot_time [about std_DevMat_V9H6] q1", "trans1_epd_electrode [about std_DevMat_V4H6]"};
    const std::string sd = "Tab_s_QX_WK_Conf_Basic_function_Sensor_data_";
    const Calls values1{"func1_AI_out_value", "func2_TOT_total_value [about std_Tot1_Outvalue]"};
    Calls values2 = values1;
    values2.push_back("func4_TOT_total_value [about std_Tot3_Outvalue]");
    // Sys_units lists its members for measid 1 and its subtabs otherwise. Main_line adds Multiplex
    // for 2 and 8, with fetches 1 for 2 and 2 otherwise, fitting two comparisons tried in order.
    // Add_line gives its subtabs only for 2, and one member for 1 and 8.
    const Case cases[] = {
        {CB(Tab_s_QX_WK_Conf_Supervision), 1, 0, 2, serviced, 0, 0, 1},
        {CB(Tab_s_QX_WK_Conf_Supervision), 1, 0, 1, supervised, 0, 0, 1},
        {CB(Tab_s_QX_WK_Conf_Supervision), 2, 1, 0, supervised, 0, 0, 1},
        {CB(Tab_s_QX_WK_Conf_Measured_var_Sys_units), 1, 1, 2, unitsMembers, 1, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Measured_var_Sys_units), 2, 1, 2, unitsTabs, 1, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Measured_var_Sys_units), 0, 1, 2, unitsTabs, 1, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Display_Main_line), 1, 1, 2, {main + "Konfiguration"}, 2, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Display_Main_line), 2, 1, 2, {main + "Konfiguration", main + "Multiplex"}, 1, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Display_Main_line), 4, 1, 2, {main + "Konfiguration"}, 2, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Display_Main_line), 8, 1, 2, {main + "Konfiguration", main + "Multiplex"}, 2, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Display_Add_line), 2, 1, 2, {add + "Konfiguration", add + "Multiplex"}, 1, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Display_Add_line), 1, 1, 2, {"phys_hmi_assign_line_2 [about std_Zuordnung_Zeile2]"}, 1, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Display_Add_line), 8, 1, 2, {"phys_hmi_assign_line_2 [about std_Zuordnung_Zeile2]"}, 1, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp), 2, 1, 2, dp7, 1, 1, 0},
        {CB(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp), 2, 0, 2, dp5, 1, 1, 0},
        {CB(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp), 1, 1, 2, dp5, 1, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Basic_function_Process_parameter), 1, 1, 2, {pp + "Einstellungen"}, 4, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Basic_function_Process_parameter), 2, 1, 2,
         {pp + "Einstellungen", pp + "MSUE", pp + "Abgleich"}, 4, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Basic_function_Process_parameter), 4, 1, 2,
         {pp + "Einstellungen", pp + "MSUE", pp + "Ref_Parameter", pp + "Abgleich"}, 3, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Basic_function_Process_parameter), 8, 1, 2,
         {pp + "Einstellungen", pp + "MSUE", pp + "Ref_Parameter", pp + "Abgleich"}, 4, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Basic_function_Sensor_data), 1, 1, 2, sensor1, 2, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Basic_function_Sensor_data), 2, 1, 2, {sd + "Einstellungen", sd + "Betrieb"}, 2, 0, 0},
        {CB(Tab_s_QX_WK_Conf_Basic_function_Sensor_data), 4, 1, 2, {}, 2, 0, 0},
        {CB(Tab_s_QX_WK_Process_values_Measured_variables_Measure_values), 2, 1, 2,
         {"trans1_calc_mass_flow", "trans1_volume_flow_value", "trans1_density"}, 1, 0, 0},
        {CB(Tab_s_QX_WK_Process_values_Measured_variables_Measure_values), 1, 1, 2, {"trans1_volume_flow_value"}, 1, 0, 0},
        {CB(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp), 2, 1, 2, values2, 1, 1, 0},
        {CB(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp), 2, 0, 2, values1, 1, 1, 0},
        {CB(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp), 1, 1, 2, values1, 1, 0, 0},
    };
    // Labels are keyed by item only, since no label depends on the current values. labels.at
    // throws if a case's id has no entry here.
    const std::map<std::int32_t, std::string> labels{
        {item::Tab_s_QX_WK_Conf_Supervision, supervision},
        {item::Tab_s_QX_WK_Conf_Measured_var_Sys_units,
         "System units  |de|Systemeinheiten  |fr|Choix unités  |it|Unità sistema"},
        {item::Tab_s_QX_WK_Conf_Display_Main_line,
         "Main line  |de|Hauptzeile  |fr|Ligne principale  |it|Linea principale"},
        {item::Tab_s_QX_WK_Conf_Display_Add_line,
         "Addition line  |de|Zusatzzeile  |fr|Ligne additionn.  |it|Linea addizion."},
        {item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp,
         "PROFIBUS-DP/PA  |de|PROFIBUS-DP/PA  |fr|PROFIBUS-DP/PA  |it|PROFIBUS-DP/PA"},
        {item::Tab_s_QX_WK_Conf_Basic_function_Process_parameter, "Process parameter  |de|Prozessparameter"},
        {item::Tab_s_QX_WK_Conf_Basic_function_Sensor_data,
         "Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore"},
        {item::Tab_s_QX_WK_Process_values_Measured_variables_Measure_values, "Measuring values  |de|Messwerte"},
        {item::Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp,
         "PROFIBUS-DP  |de|PROFIBUS-DP  |fr|PROFIBUS-DP  |it|PROFIBUS-DP"},
    };
    for (const Case& c : cases) {
        // The name carries all three values, so a failing case is identified exactly.
        const std::string name = calc.definition(c.id)->name() + " with " + std::to_string(c.measid) + "/" +
                                 std::to_string(c.ident) + "/" + std::to_string(c.access);
        // All three values are written for every case, so no case inherits values from the one
        // before.
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        host.values["phys_ident_number"] = CDDCommonVariant(c.ident);
        host.values["trans1_status_access"] = CDDCommonVariant(c.access);
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(static_cast<const CDDMenu&>(*obj).label()->str(), labels.at(c.id)) << name;
        EXPECT_EQ(entries(*obj), c.entries) << name;
        EXPECT_EQ(fetches("phys_measid"), c.measidFetches) << name;
        EXPECT_EQ(fetches("phys_ident_number"), c.identFetches) << name;
        EXPECT_EQ(fetches("trans1_status_access"), c.accessFetches) << name;
        EXPECT_EQ(static_cast<const CDDMenu&>(*obj).access(), ACCESS_OFFLINE) << name;
        EXPECT_TRUE(static_cast<const CDDMenu&>(*obj).attributesAvailable()) << name;
    }
    // Supervision is built again to run the full shape check, including putAccess first. Ident and
    // access keep the last case's values, 1 and 2.
    host.values["phys_measid"] = CDDCommonVariant(1);
    auto obj = run(CB(Tab_s_QX_WK_Conf_Supervision));
    expectMenu(*obj, supervision, "Tab_s_QX_WK_Conf_Supervision");
}

}  // namespace items_service_tabs_test
