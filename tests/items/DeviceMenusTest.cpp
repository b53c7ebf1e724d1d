// The device-level menus and top tabs: access, label and entries of the fixed menus, the entries
// that follow the device variant with their fetches, the empty-pipe dialog under its nested
// conditions, and the tab tables labelled with the device's id.
#include "ItemTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace items_device_menus_test {

using namespace itemtest;

// Runs device-level menu calculations, with one profil_par member for the empty-pipe dialog.
class DeviceMenusTest : public ItemTest {
protected:
    // Base setup first, then the member std_trans1_epd_adjustment under trans1_epd_adjustment's
    // definition, which becomes the first entry of OnlineDialog_MSUE_Abgleich.
    void SetUp() override
    {
        ItemTest::SetUp();
        host.collections["profil_par"] = {
            {"std_trans1_epd_adjustment", *calc.definition(item::trans1_epd_adjustment), "EPD adjustment member"}};
    }

    // Same flattening as for the matrix tabs: the name plus " q<kind>" per qualification, "=false"
    // when unset.
    static Calls entries(const CDDObject& obj)
    {
        Calls out;
        for (const CDDMenuItem& item : static_cast<const CDDMenu&>(obj).items()->items()) {
            std::string text = item.definition()->name();
            for (const auto& [kind, set] : item.qualifications())
                text += " q" + std::to_string(kind) + (set ? "" : "=false");
            out.push_back(text);
        }
        return out;
    }
};

// Id then callback, as Case and run expect.
#define CB(name) item::name, &CAttributeCalculation::calc_##name

// Labels are shared by several cases below and compared as whole strings, translations included.
const char* const kMainMenu =
    "&Main Menu  |de|&Hauptmenü  |fr|Menu &principal  |it|Menu P&rincipale  |es|&Menú principal";
const char* const kDevice = "&Device  |de|&Gerät  |fr|&Appareil  |it|&Dispositivo  |es|&Aparato";
const char* const kView = "View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver";
const char* const kAlarm =
    "Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma";
const char* const kVolume = "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica";
const char* const kCalcMass =
    "Calc. mass flow  |de|Berechn.Massefl.  |fr|Débit masse calc.  |sp|Caudal másico  |it|Portata massa calc.";
const char* const kAo = "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value";
const char* const kCode = "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso";
const char* const kReset = "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema";
const char* const kStd =
    "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
    "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)";
const char* const kProfil =
    "Electromagnetic Flowmeter   |de|Elektromagnetische Durchflußmeßeinrichtung  "
    "|fr|Dispositif de mesure du débit électro-magnétique  |it|Misuratore di portata elettromagnetico   "
    "|es|Caudalímetro electromagnético";
const char* const kInput = "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada";
const char* const kOutput = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";
// Shared by Page_MSUE_Service and the tail of the empty-pipe dialog; four of the five carry a set
// qualification of kind 1.
const Calls kEpdService{"trans1_empty_pipe_adjust_value q1", "trans1_full_pipe_adjust_value q1",
                        "trans1_oed_full_value q1", "trans1_oed_empty_value q1", "trans1_epd_periode"};

// Menus that depend on no value: access, label and entries are fixed, and the run makes no store
// call.
TEST_F(DeviceMenusTest, FixedMenusCarryAccessLabelAndEntries)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        enumDDAccessType access;
        const char* label;
        Calls entries;
    };
    const auto off = ACCESS_OFFLINE;
    const auto on = ACCESS_ONLINE;
    // __menu_Observe is the only case with an empty label, which changes the putLabel count below.
    const Case cases[] = {
        {CB(__menu_Observe), off, "", {"trans1_volume_flow_value"}},
        {CB(Menu_Main_Specialist), off, kMainMenu, {"Menu_File", "Menu_S_Device", "Menu_S_View"}},
        {CB(Menu_Main_Maintenance), off, kMainMenu, {"Menu_File", "Menu_M_Device", "Menu_M_View"}},
        {CB(OnlineDialog_phys_ident_number), off, "Selection GSD  |de|Selection GSD", {"phys_ident_number"}},
        {CB(Menu_S_Device), off, kDevice,
         {"std_NodeAddress", "std_LoadinDevice", "std_LoadinPC", "OnlineDialog_reset", "OnlineDialog_system_reset",
          "Menu_S_reset_func", "Menu_S_simulation", "OnlineDialog_write_locking", "OnlineDialog_MSUE_Abgleich",
          "OnlineDialog_access_code", "meth_set_unit_to_bus"}},
        {CB(Menu_M_Device), off, kDevice, {"std_LoadinDevice", "std_LoadinPC"}},
        {CB(Page_MSUE_Service), off, "EPD Adjustment 2  |de|MSÜ Abgleich 2", kEpdService},
        {CB(Menu_S_View), off, kView,
         {"OnlineWindow_display", "Menu_S_Alarm", "OnlineWindow_diagnosis", "std_Funktionsleiste", "std_Statuszeile",
          "std_Update"}},
        {CB(Menu_M_View), off, kView,
         {"OnlineWindow_display", "Menu_M_Alarm", "OnlineWindow_diagnosis", "SEPARATOR", "std_Funktionsleiste",
          "std_Statuszeile", "std_Update"}},
        {CB(Val_volume_flow_display), off, kVolume, {"trans1_volume_flow_value"}},
        {CB(BarVal_volume_flow_display), off, kVolume,
         {"trans1_volume_flow_value", "func1_AI_pv_lower_range_value q1", "func1_AI_pv_upper_range_value q1"}},
        {CB(Page_display_ao), off, kAo, {"trans1_out_value", "Group_display_ao"}},
        {CB(Group_display_ao), off, kAo, {"trans1_out_value_status_limit"}},
        {CB(OnlineDialog_access_code), off, kCode, {"Page_access_code"}},
        {CB(Page_access_code), off, kCode, {"trans1_status_access q1", "Group_access_code"}},
        {CB(Group_access_code), off, kCode,
         {"local_access_code", "local_define_private_code", "enter_access_code", "enter_private_code"}},
        {CB(debug_code), off, "debug codeeingabe", {"trans1_access_code", "trans1_define_private_code"}},
        {CB(Menu_Procedures), off,
         "Calibrating procedures  |de|Abgleichprozeduren  |fr|Procédures de calibrage  |it|Procedure di calibratura",
         {"meth_set_unit_to_bus"}},
        {CB(OnlineDialog_system_reset), on, kReset, {"Page_system_reset"}},
        {CB(Page_system_reset), on, kReset, {"trans1_system_reset", "phys_factory_reset"}},
        {CB(OnlineDialog_qx_simulation), on, "Device Simulation  |de|Geräte Simulation",
         {"trans1_simulation_measurand", "trans1_value_simulation_measurand", "trans1_simu_fail_safemode"}},
        {CB(Menu_Debuggen), off, "Debuggen", {"Menu_Debuggen1", "Menu_Debuggen2"}},
        {CB(Menu_Debuggen1), off, "Debuggen1",
         {"local_int1", "local_int2", "local_int3", "local_int4", "local_int5", "local_int6", "local_int7",
          "local_int8", "local_int9", "local_int10", "local_int11", "local_int12", "local_int13", "local_int14",
          "local_int15", "local_int16"}},
        {CB(Menu_Debuggen2), off, "Debuggen2", {"phys_ident_number"}},
        {CB(Tab_s_QX_Std_Matrix), off, kStd,
         {"Tab_s_QX_WK_Process_values_Measured_variables_Measure_values", "Tab_s_QX_WK_Conf_Measured_var_Sys_units",
          "Tab_s_QX_WK_Conf_Display_Control_Betrieb", "Tab_s_QX_WK_Conf_Display_Control_Anzeige",
          "Tab_s_QX_WK_Conf_Basic_function_Summenzaehler", "Tab_s_QX_WK_Conf_Basic_function_Kommunikation",
          "Tab_s_QX_WK_Conf_Basic_function_Prozessparameter", "Tab_s_QX_WK_Conf_Basic_function_System_parameter",
          "Tab_s_QX_WK_Conf_Basic_function_Sensor_data", "Tab_s_QX_WK_Conf_Supervision",
          "Tab_s_QX_WK_Conf_Simulat_System", "Tab_s_QX_WK_Conf_Sensor_Version", "Tab_s_QX_WK_Conf_Amp_Version",
          "Tab_s_Service_Analysis_OFFLINE"}},
        {CB(Tab_m_QX_Std_Matrix), off, kStd,
         {"Tab_s_QX_WK_Conf_Measured_var", "Tab_s_QX_WK_Conf_Display", "Tab_s_QX_WK_Conf_Basic_function",
          "Tab_s_QX_WK_Conf_Supervision"}},
        {CB(Tab_s_PA_Profil), off, kProfil, {"Tab_s_ident", "Tab_s_input", "Tab_s_output", "Tab_s_certificates"}},
        {CB(Tab_m_PA_Profil), off, kProfil, {"Tab_m_ident", "Tab_m_input", "Tab_m_output", "Tab_m_certificates"}},
        {CB(Tab_s_input), off, kInput, {"Tab_s_trans1_flow"}},
        {CB(Tab_m_input), off, kInput, {"Tab_m_trans1_flow"}},
        {CB(Tab_s_output), off, kOutput, {"Tab_s_func1", "Tab_s_func2", "Tab_s_func3", "Tab_s_func4", "Tab_s_func5"}},
        {CB(Tab_m_output), off, kOutput, {"Tab_m_func1", "Tab_m_func2", "Tab_m_func3", "Tab_m_func4", "Tab_m_func5"}},
        {CB(Tab_s_interface), off,
         "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
         "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización",
         {"Tab_s_QX_Display_Function_v3", "Tab_s_QX_Display_Function_v4", "Tab_s_QX_Display_Function_v5",
          "Tab_s_QX_Display_Function_v6", "Tab_s_QX_Display_Function_v7", "Tab_s_QX_Display_Function_v8",
          "Tab_s_QX_Display_Function_v9"}},
    };
    for (const Case& c : cases) {
        const std::string name = calc.definition(c.id)->name();
        auto obj = run(c.id, c.callback);
        const auto& menu = static_cast<const CDDMenu&>(*obj);
        EXPECT_EQ(menu.access(), c.access) << name;
        EXPECT_EQ(menu.label()->str(), c.label) << name;
        EXPECT_EQ(entries(*obj), c.entries) << name;
        // None of these menus sets help.
        EXPECT_FALSE(menu.help().has_value()) << name;
        // Access is set exactly once.
        EXPECT_EQ(countStarting("CDDMenu::putAccess("), 1) << name;
        // Every menu first gets an empty label.
        EXPECT_EQ(count("CDDMenu::putLabel(\"\")"), 1) << name;
        // A second putLabel follows only for a non-empty label: __menu_Observe gives 1,
        // Menu_Main_Specialist 2.
        EXPECT_EQ(countStarting("CDDMenu::putLabel("), std::string(c.label).empty() ? 1 : 2) << name;
        // No store access, so these menus read no values.
        EXPECT_EQ(storeCalls, 0) << name;
        // Marking attributes available is the last step of each run.
        EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)") << name;
    }
}

// Menus that append extra entries for some variants, with the read count following how many
// constants the condition compares.
TEST_F(DeviceMenusTest, VariantMenusFollowTheDeviceVariant)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        enumDDAccessType access;
        const char* label;
        Calls always;
        Calls extra;
        std::vector<int> shownFor;   // the variants that add `extra`
        int first;                   // the first constant of the condition
    };
    // Tab_s_QX_Std_Opalcast is the only case whose condition starts at 1; the others start at 2 or
    // 4.
    const Case cases[] = {
        {CB(Menu_S_Alarm), ACCESS_ONLINE, kAlarm, {"OnlineWindow_S_alarm_func1", "OnlineWindow_S_alarm_func2"},
         {"OnlineWindow_S_alarm_func3", "OnlineWindow_S_alarm_func4", "OnlineWindow_S_alarm_func5"}, {2}, 2},
        {CB(Menu_M_Alarm), ACCESS_OFFLINE, kAlarm, {"OnlineWindow_M_alarm_func1", "OnlineWindow_M_alarm_func2"},
         {"OnlineWindow_M_alarm_func3", "OnlineWindow_M_alarm_func4", "OnlineWindow_M_alarm_func5"}, {2}, 2},
        {CB(OnlineWindow_display), ACCESS_OFFLINE,
         "Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  |it|Visualizza valori di "
         "misura/processo  |es|Visualizar valores medidos",
         {"Page_display_trans1", "Page_display_ao", "Page_display_func1", "Page_display_func2"},
         {"Page_display_func3", "Page_display_func4", "Page_display_func5"}, {2, 8}, 2},
        {CB(Val_calc_mass_flow_display), ACCESS_OFFLINE, kCalcMass, {}, {"trans1_calc_mass_flow"}, {2}, 2},
        {CB(Val_mass_flow_display), ACCESS_OFFLINE, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa",
         {}, {"trans1_mass_flow_value"}, {4, 8}, 4},
        {CB(BarVal_mass_flow_display), ACCESS_OFFLINE, kCalcMass, {"trans1_calc_mass_flow"},
         {"func5_AI_pv_lower_range_value q1", "func5_AI_pv_upper_range_value q1"}, {2}, 2},
        {CB(OnlineWindow_diagnosis), ACCESS_ONLINE,
         "Device Status  |de|Gerätezustand  |fr|Etat de l'appareil  |it|Stato del dispositivo  |es|Estado del aparato",
         {"Page_diagnosis_general", "Page_diagnosis_phys_block", "Page_diagnosis_trans1", "Page_diagnosis_func1",
          "Page_diagnosis_func2"},
         {"Page_diagnosis_func3", "Page_diagnosis_func4", "Page_diagnosis_func5"}, {2}, 2},
        {CB(Menu_S_simulation), ACCESS_ONLINE,
         "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación",
         {"OnlineDialog_qx_simulation", "OnlineDialog_simulation_func1", "OnlineDialog_simulation_func2"},
         {"OnlineDialog_simulation_func3", "OnlineDialog_simulation_func4", "OnlineDialog_simulation_func5"}, {2, 8},
         2},
        {CB(Menu_S_reset_func), ACCESS_ONLINE,
         "Totalizer reset  |de|Zähler rücksetzen  |fr|Remise à zéro compteur  |it|Reset contatore  "
         "|es|Reset totalizador",
         {"OnlineDialog_reset_func2"}, {"OnlineDialog_reset_func3", "OnlineDialog_reset_func4"}, {2}, 2},
        {CB(Tab_s_QX_Std_Opalcast), ACCESS_OFFLINE, "Opalcast  |de|Opalcast",
         {"Tab_s_QX_Device_Matrix", "Tab_s_QX_Display_Matrix", "Tab_s_QX_Diagnosis_Matrix"},
         {"Tab_s_QX_Sensor_Matrix"}, {1, 2}, 1},
    };
    for (const Case& c : cases) {
        for (const int measid : {0, 1, 2, 4, 8}) {
            const std::string name = calc.definition(c.id)->name() + " with phys_measid " + std::to_string(measid);
            host.values["phys_measid"] = CDDCommonVariant(measid);
            auto obj = run(c.id, c.callback);
            const auto& menu = static_cast<const CDDMenu&>(*obj);
            // Extra entries go after the fixed ones, never among them.
            const bool shown = std::find(c.shownFor.begin(), c.shownFor.end(), measid) != c.shownFor.end();
            Calls expected = c.always;
            if (shown)
                expected.insert(expected.end(), c.extra.begin(), c.extra.end());
            EXPECT_EQ(entries(*obj), expected) << name;
            const bool twoConstants = c.shownFor.size() == 2;
            // With one constant phys_measid is read once; with two, a match on the first stops
            // after one read and any other value reads twice; e.g. Val_mass_flow_display ({4, 8})
            // reads once for 4 and twice for 8 or 0, Menu_S_Alarm ({2}) once for every value.
            EXPECT_EQ(fetches("phys_measid"), twoConstants && measid != c.first ? 2 : 1) << name;
            EXPECT_EQ(menu.access(), c.access) << name;
            EXPECT_EQ(menu.label()->str(), c.label) << name;
            // The list is set once whether or not the extra entries are added.
            EXPECT_EQ(count("CDDMenu::setMenuItems()"), 1) << name;
        }
    }
}

// The dialog grows under nested conditions: detection is tested first, access only inside it.
TEST_F(DeviceMenusTest, EmptyPipeDialogNestsItsConditions)
{
    struct Case {
        int detection;
        int access;
        // Length of the prefix kept from the full eight-entry list.
        std::size_t size;
        // Reads of trans1_status_access: 0 when detection is 0, since the inner condition is not
        // reached.
        long accessFetches;
    };
    // Detection 0 gives 2 entries and no access read; any non-zero detection (1 or 3) gives 3
    // entries for access 0 or 1 and all 8 for access 2.
    const Case cases[] = {{0, 2, 2, 0}, {1, 1, 3, 1}, {1, 0, 3, 1}, {1, 2, 8, 1}, {3, 2, 8, 1}};
    for (const Case& c : cases) {
        const std::string name =
            "detection " + std::to_string(c.detection) + ", access " + std::to_string(c.access);
        host.values["trans1_empty_pipe_detection"] = CDDCommonVariant(c.detection);
        host.values["trans1_status_access"] = CDDCommonVariant(c.access);
        auto obj = run(CB(OnlineDialog_MSUE_Abgleich));
        const auto& menu = static_cast<const CDDMenu&>(*obj);
        Calls expected{"trans1_epd_adjustment", "trans1_empty_pipe_detection", "trans1_epd_response_time"};
        expected.insert(expected.end(), kEpdService.begin(), kEpdService.end());
        // Cutting the full list gives the expected one, e.g. size 3 keeps trans1_epd_adjustment,
        // trans1_empty_pipe_detection and trans1_epd_response_time.
        expected.resize(c.size);
        EXPECT_EQ(entries(*obj), expected) << name;
        // Detection is read exactly once on every path.
        EXPECT_EQ(fetches("trans1_empty_pipe_detection"), 1) << name;
        EXPECT_EQ(fetches("trans1_status_access"), c.accessFetches) << name;
        // The member lookup happens on every path, since the member entry comes first.
        EXPECT_EQ(count("IObjectStore::getCollection(profil_par)"), 2) << name;
        EXPECT_EQ(count("IObjectStore::getMemberObject(std_trans1_epd_adjustment)"), 1) << name;
        EXPECT_EQ(menu.access(), ACCESS_OFFLINE) << name;
        EXPECT_EQ(menu.label()->str(), "EPD Adjustment  |de|MSÜ Abgleich") << name;
        // The first item is the member entry, listed under the name of its definition.
        const CDDMenuItem& member = menu.items()->items().front();
        EXPECT_EQ(member.description()->str(), "EPD adjustment member") << name;
        // Help is present but holds an empty string.
        EXPECT_EQ(member.help()->str(), "") << name;
        EXPECT_TRUE(member.qualifications().empty()) << name;
    }
}

// Tab tables take their label from phys_device_id and list fixed entries.
TEST_F(DeviceMenusTest, TabTablesAreLabelledWithTheDeviceId)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        Calls entries;
    };
    const Case cases[] = {
        {CB(Table_Main_Specialist), {"Tab_s_QX_Std_Matrix", "Tab_s_PA_Profil"}},
        {CB(Table_Main_Maintenance), {"Tab_m_QX_Std_Matrix", "Tab_m_PA_Profil"}},
    };
    for (const Case& c : cases) {
        // Two different ids and an empty one; the empty one shows the label is read, not left at
        // its default.
        for (const char* id : {"Vantor 1", "Vantor 2", ""}) {
            const std::string name = calc.definition(c.id)->name() + " with \"" + id + "\"";
            host.values["phys_device_id"] = CDDCommonVariant(id);
            auto obj = run(c.id, c.callback);
            const auto& menu = static_cast<const CDDMenu&>(*obj);
            EXPECT_EQ(menu.label()->str(), id) << name;
            // The empty default label is always set; an empty id sets it a second time, so ""
            // gives 2 and a non-empty id 1.
            EXPECT_EQ(count("CDDMenu::putLabel(\"\")"), std::string(id).empty() ? 2 : 1) << name;
            // The id is read once whatever its value.
            EXPECT_EQ(fetches("phys_device_id"), 1) << name;
            EXPECT_EQ(entries(*obj), c.entries) << name;
            EXPECT_EQ(menu.access(), ACCESS_OFFLINE) << name;
        }
    }
}

}  // namespace items_device_menus_test
