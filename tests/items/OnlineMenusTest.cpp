// The online device, matrix and service-tool menus: label, entries in order with their
// qualifications and access of every menu without a condition; the entries and labels that follow
// the device variant, the access level, the totalizer channel and the empty-pipe detection, with
// the fetches each costs; the tab tables labelled with the device's id; and the offline twins that
// share their body, each keeping its own access and its stated differences.
#include "ItemTest.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace items_online_menus_test {

using namespace itemtest;

// Fixture for the online menus. Before each test it fills the "profil_par" collection with
// members, renders a menu's entries as comparable strings, and checks how and where online access
// was set.
class OnlineMenusTest : public ItemTest {
protected:
    void SetUp() override
    {
        // The base setup runs before the collection is filled.
        ItemTest::SetUp();
        // Each member with the item it stands for; its description is its own name.
        const std::pair<const char*, std::int32_t> members[] = {
            {"std_Operating_hours", item::phys_operating_hours},
            {"std_phys_prod_num_amp", item::phys_prod_num_amp},
            {"std_phys_sw_ident_amp", item::phys_sw_ident_amp},
            {"std_phys_hw_ident_amp", item::phys_hw_ident_amp},
            {"std_phys_prod_num_sensor", item::phys_prod_num_sensor},
            {"std_phys_hw_ident_sensor", item::phys_hw_ident_sensor},
            {"std_func2_TOT_set_tot", item::func2_TOT_set_tot},
            {"std_func2_TOT_preset_tot", item::func2_TOT_preset_tot},
            {"std_func2_TOT_mode_tot", item::func2_TOT_mode_tot},
            {"std_Status_F_Chip", item::std_Not_implemented},
            {"std_System_Options_F_Chip", item::std_Not_implemented},
            {"std_hw_ident_F_Chip", item::std_Not_implemented},
            {"std_sw_ident_F_Chip", item::std_Not_implemented},
            {"std_prod_nr_F_Chip", item::std_Not_implemented},
            {"std_phys_hw_ident_io", item::phys_hw_ident_io},
            {"std_phys_sw_ident_io", item::phys_sw_ident_io},
            {"std_phys_prod_num_io", item::phys_prod_num_io},
            {"std_trans1_epd_adjustment", item::trans1_epd_adjustment},
            {"std_trans1_epd_response_time", item::trans1_epd_response_time},
            {"std_trans_hmi_assign_line", item::phys_hmi_assign_line},
            {"std_trans1_empty_pipe_detection", item::trans1_empty_pipe_detection},
            {"std_phys_actual_error_code", item::phys_actual_error_code},
            {"std_phys_hw_rev_sensor", item::phys_hw_rev_sensor},
            {"std_Disp_contrast", item::phys_display_contrast},
            {"std_Zuordnung_Zeile2", item::phys_hmi_assign_line_2},
            {"std_DevMat_V1H1_VH", item::trans1_volume_flow_unit},
            {"std_DevMat_V1H1", item::trans1_volume_flow_unit},
            {"std_DevMat_V1H0", item::trans1_unit_massflow},
            {"std_DevMat_V1H2", item::trans1_unit_density},
            {"std_DevMat_V1H4", item::trans1_nominal_size_units},
            {"std_DevMat_V3H0", item::trans1_assign_low_flow_cutoff},
            {"std_DevMat_V3H2", item::trans1_on_value_low_flow_cutoff},
            {"std_DevMat_V3H3", item::trans1_off_value_low_flow_cutoff},
            {"std_DevMat_V4H6", item::trans1_epd_electrode},
            {"std_DevMat_V6H0", item::phys_hw_write_protection},
            {"std_DevMat_V7H0", item::phys_bus_address},
            {"std_DevMat_V7H1", item::phys_blk_profile_rev},
            {"std_DevMat_V7H2", item::trans1_actual_baudrate},
            {"std_DevMat_V7H3", item::trans1_device_id},
            {"std_DevMat_V7H4", item::trans1_check_configuration},
            {"std_DevMat_V9H0", item::trans1_k_factor_positive},
            {"std_DevMat_V9H1", item::trans1_k_factor_negative},
            {"std_DevMat_V9H2", item::trans1_zero_point_qx},
            {"std_DevMat_V9H3", item::trans1_nominal_diameter},
            {"std_DevMat_V9H5", item::trans1_measuring_periode},
            {"std_DevMat_V9H6", item::trans1_shot_time},
            {"std_phys_io_type", item::phys_io_type},
            {"std_Disp_V3H0", item::phys_language},
            {"std_Disp_V3H1", item::phys_display_damping},
            {"std_Disp_V4H0", item::phys_hmi_assign_line},
            {"std_Disp_V4H1", item::phys_hmi_100pc_value},
            {"std_Disp_V4H2", item::phys_hmi_format},
            {"std_Disp_V5H0", item::phys_hmi_mult_assign_line},
            {"std_Disp_V5H1", item::phys_hmi_mult_100pc_value},
            {"std_Disp_V5H2", item::phys_hmi_mult_format},
            {"std_Disp_V6H0", item::phys_hmi_assign_line_add},
            {"std_Disp_V6H1", item::phys_hmi_100pc_value_add},
            {"std_Disp_V6H2", item::phys_hmi_format_add},
            {"std_Disp_V6H3", item::phys_hmi_display_mode_add},
            {"std_Disp_V7H0", item::phys_hmi_mult_assign_line_add},
            {"std_Disp_V7H1", item::phys_hmi_mult_100pc_value_add},
            {"std_Disp_V7H2", item::phys_hmi_mult_format_add},
            {"std_Disp_V7H3", item::phys_hmi_mult_display_mode_add},
            {"std_Disp_V8H0", item::phys_hmi_assign_line_info},
            {"std_Disp_V8H1", item::phys_hmi_100pc_value_info},
            {"std_Disp_V8H2", item::phys_hmi_format_info},
            {"std_Disp_V8H3", item::phys_hmi_display_mode_info},
            {"std_Disp_V9H0", item::phys_hmi_mult_assign_line_info},
            {"std_Disp_V9H1", item::phys_hmi_mult_100pc_value_info},
            {"std_Disp_V9H2", item::phys_hmi_mult_format_info},
            {"std_Disp_V9H3", item::phys_hmi_mult_display_mode_info},
            {"std_Service_V0H3", item::trans1_alarm_delay},
            {"std_DevMat_V2H0", item::std_DevMat_V2H0},
            {"std_DevMat_V2H1", item::std_DevMat_V2H1},
            {"std_DevMat_V2H2", item::trans1_status_access},
            {"std_DevMat_VAH0", item::phys_tag_desc},
            {"std_phys_prev_sys_cond", item::phys_prev_sys_cond},
            {"std_DevMat_V6H0_VH", item::phys_hw_write_protection},
            {"std_DevMat_V7H1_VH", item::phys_blk_profile_rev},
            {"std_Service_V4H0", item::trans1_simulation_measurand},
            {"std_Service_V6H0", item::phys_serial_num},
            {"std_Service_V6H1", item::phys_sensor_type},
            {"std_Service_V6H5", item::phys_sw_rev_s_dat},
            {"std_Service_V7H0", item::phys_hw_rev_amp},
            {"std_Service_V7H2", item::phys_sw_rev_amp},
            {"std_Service_V7H5", item::phys_sw_rev_t_dat},
            {"std_Service_V8H1", item::phys_hw_rev_io},
            {"std_Service_V8H3", item::phys_sw_rev_io},
            {"std_Tot1_Outvalue", item::func2_TOT_total_value},
            {"std_Tot3_Outvalue", item::func4_TOT_total_value},
            {"std_Text_Vol_Einh", item::std_Not_implemented},
            {"std_Zuord_Systemf", item::std_Not_implemented},
            {"std_Zuord_Prozessf", item::std_Not_implemented},
            {"std_Quitt_Stoerungen", item::std_Not_implemented},
            {"std_Hw_Rev_F_Chip", item::std_Not_implemented},
            {"std_Sw_Rev_F_Chip", item::std_Not_implemented},
            {"std_Type_Sub_Ae", item::std_Not_implemented},
            {"std_Hw_Rev_Sub_Ae", item::std_Not_implemented},
            {"std_Sw_Rev_Sub_Ae", item::std_Not_implemented},
            {"std_Faktor_Vol_Einh", item::std_Not_implemented},
        };
        // Several member names point at the same item. Both std_DevMat_V1H1_VH and std_DevMat_V1H1
        // stand for trans1_volume_flow_unit, and many names stand for std_Not_implemented. Menus
        // tell them apart only by the description.
        auto& set = host.collections["profil_par"];
        // Each member is stored as its name, a copy of the item's definition, and a description
        // equal to the name. A member entry therefore shows "[<member name>]" after the item it
        // stands for.
        for (const auto& [name, id] : members)
            set.push_back({name, *calc.definition(id), name});
    }

    // The entries as "item", "item q1", a member entry with its description in brackets.
    static Calls entries(const CDDObject& obj)
    {
        // Builds one string per menu item in list order: the item's definition name, then "
        // [description]" if the item has one, then " q<kind>" for each qualification, with
        // "=false" added when that qualification is not set. For example, trans1_status_access
        // with description std_DevMat_V2H2 and qualification 1 set gives "trans1_status_access
        // [std_DevMat_V2H2] q1".
        Calls out;
        // The object must be a CDDMenu. The static_cast does not check this.
        for (const CDDMenuItem& item : static_cast<const CDDMenu&>(obj).items()->items()) {
            std::string text = item.definition()->name();
            if (item.description())
                text += " [" + item.description()->str() + "]";
            // Qualifications are appended in the order the item returns them, so two kinds on one
            // item give e.g. " q1 q3".
            for (const auto& [kind, set] : item.qualifications())
                text += " q" + std::to_string(kind) + (set ? "" : "=false");
            out.push_back(text);
        }
        return out;
    }

    // Views the object as a menu without a check. It is only valid for objects built from menu
    // items.
    static const CDDMenu& menu(const std::unique_ptr<CDDObject>& obj) { return static_cast<const CDDMenu&>(*obj); }

    // Access 0, set once: after the last entry, or where `beforeItems` between label and list.
    void expectOnlineAccess(const std::unique_ptr<CDDObject>& obj, bool beforeItems, const std::string& name)
    {
        EXPECT_EQ(menu(obj).access(), ACCESS_ONLINE) << name;
        EXPECT_EQ(countStarting("CDDMenu::putAccess("), 1) << name;
        // first returns the index of the first recorded call that starts with this text. Since the
        // count above is 1, it is the only putAccess call.
        const std::size_t access = first("CDDMenu::putAccess(");
        if (beforeItems) {
            EXPECT_LT(first("CDDMenu::putLabel("), access) << name;
            // No other call may fall between setting access and setting the entries.
            EXPECT_EQ(access + 1, first("CDDMenu::setMenuItems(")) << name;
        } else {
            // For example, with 12 recorded calls putAccess must sit at index 10, and index 11 is
            // the attributes flag.
            EXPECT_EQ(access + 2, calls.size()) << name;   // then only the attributes flag
        }
        EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)") << name;
    }

    // Replaces every host value with the given name/int pairs. Values from an earlier case never
    // leak into the next.
    void setValues(const std::vector<std::pair<const char*, int>>& values)
    {
        host.values.clear();
        for (const auto& [name, value] : values)
            host.values[name] = CDDCommonVariant(value);
    }
};

// Menus whose content never depends on a device value. The label is reset and then set, the
// entries are set once, there is no help and no current-value read, and access is online.
TEST_F(OnlineMenusTest, MenusWithoutConditionCarryLabelEntriesAndAccess)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        Calls entries;
    };
    const Case cases[] = {
        {ITEM(Tab_s_trans1_input_meassurelimit_ONLINE),
         "Measuring Limits  "
         "|de|Meßgrenzen  "
         "|fr|Etendue de mesure  "
         "|it|Limiti di misura  "
         "|es|Límites de medida",
         {"trans1_volume_flow_unit", "trans1_volume_flow_lower_limit", "trans1_volume_flow_upper_limit"}},
        {ITEM(Tab_s_control_parameter_ONLINE),
         "Operation Parameter  "
         "|de|Betriebsparameter  "
         "|fr|Parametr.Base  "
         "|it|Param.operativo  "
         "|es|Parám.operativos",
         {"trans1_calibration_factor q1", "trans1_zero_point q1", "trans1_zero_point_unit",
          "trans1_nominal_size_units", "trans1_nominal_diameter q1", "trans1_nominal_size q1"}},
        {ITEM(Group_display_volume_flow_ONLINE),
         "Volume flow  "
         "|de|Volumenfluss  "
         "|fr|Débit volumétrique  "
         "|it|Portata volumetrica",
         {"trans1_volume_flow_status_quality", "trans1_volume_flow_status_limit"}},
        {ITEM(Val_density_display_ONLINE), "Density value  |de|Dichtewert",
         {"trans1_density"}},
        {ITEM(Tab_s_spec_trans1_parameter_ONLINE),
         "Operation Parameter (manufacturer specific)  "
         "|de|Betriebsparameter (herstellerspezifisch)  "
         "|fr|Parametres base (fabricant spécifique)  "
         "|it|Parametri di base (costruttore specifico)",
         {"Tab_s_QX_Hersteller_Device_Matrix", "Tab_s_QX_Hersteller_Diagnosis_Matrix"}},
        {ITEM(Tab_s_QX_Hersteller_Device_Matrix_ONLINE),
         "Device Matrix  "
         "|de|Geräte Matrix  "
         "|fr|Matrice Appareil  "
         "|it|Matr. apparecchi",
         {"trans1_unit_massflow", "trans1_unit_density", "std_DevMat_V2H0", "std_DevMat_V2H1", "trans1_status_access",
          "phys_access_code_counter", "trans1_assign_low_flow_cutoff", "trans1_on_value_low_flow_cutoff",
          "trans1_off_value_low_flow_cutoff", "trans1_empty_pipe_detection", "trans1_epd_response_time",
          "trans1_epd_electrode", "trans1_epd_adjustment", "trans1_epd_periode", "trans1_empty_pipe_adjust_value",
          "trans1_full_pipe_adjust_value", "trans1_oed_full_value", "trans1_oed_empty_value", "trans1_ecc",
          "trans1_ecc_duration", "trans1_ecc_recovery_time", "trans1_ecc_cleaning_cycle", "trans1_ecc_polarity",
          "std_DevMat_V6H2", "trans1_block_selection", "std_DevMat_V6H4", "std_DevMat_V6H5", "std_DevMat_V6H6",
          "std_DevMat_V6H7", "trans1_actual_baudrate", "trans1_device_id", "trans1_check_configuration",
          "trans1_install_direction_sensor", "trans1_system_damping", "trans1_integration_time",
          "trans1_positive_zero_return", "std_DevMat_V8H5", "trans1_k_factor_positive", "trans1_k_factor_negative",
          "trans1_zero_point_qx", "trans1_nominal_diameter", "trans1_measuring_periode", "trans1_shot_time"}},
        {ITEM(Tab_s_QX_Hersteller_Diagnosis_Matrix_ONLINE),
         "Service & Analysis  "
         "|de|Service & Analyse  "
         "|fr|Maintenance  "
         "|it|Service / Analis",
         {"trans1_alarm_delay", "Tab_s_QX_Diagnosis_Matrix_v4", "Tab_s_QX_Diagnosis_Matrix_v6",
          "Tab_s_QX_Diagnosis_Matrix_v7", "Tab_s_QX_Diagnosis_Matrix_v8"}},
        {ITEM(Tab_spec_parameter_ONLINE),
         "Manufacturer Specific Parameter  "
         "|de|Herstellerspezifische Parameter",
         {"phys_actual_error_code", "std_DevMat_V6H2", "phys_bus_address", "phys_measid"}},
        {ITEM(Menu_Main_Specialist_ONLINE),
         "&Main Menu  "
         "|de|&Hauptmenü  "
         "|fr|Menu &principal  "
         "|it|Menu P&rincipale  "
         "|es|&Menú principal",
         {"Menu_File", "Menu_S_Device", "Menu_S_View"}},
        {ITEM(OnlineDialog_phys_ident_number_ONLINE), "Selection GSD  |de|Selection GSD",
         {"phys_ident_number"}},
        {ITEM(Menu_S_Device_ONLINE),
         "&Device  "
         "|de|&Gerät  "
         "|fr|&Appareil  "
         "|it|&Dispositivo  "
         "|es|&Aparato",
         {"std_NodeAddress", "std_LoadinDevice", "std_LoadinPC", "OnlineDialog_reset", "OnlineDialog_system_reset",
          "Menu_S_reset_func", "Menu_S_simulation", "OnlineDialog_write_locking", "OnlineDialog_MSUE_Abgleich",
          "OnlineDialog_access_code", "meth_set_unit_to_bus"}},
        {ITEM(Menu_M_Device_ONLINE),
         "&Device  "
         "|de|&Gerät  "
         "|fr|&Appareil  "
         "|it|&Dispositivo  "
         "|es|&Aparato",
         {"std_LoadinDevice", "std_LoadinPC"}},
        {ITEM(Page_MSUE_Service_ONLINE), "EPD Adjustment 2  |de|MSÜ Abgleich 2",
         {"trans1_empty_pipe_adjust_value q1", "trans1_full_pipe_adjust_value q1", "trans1_oed_full_value q1",
          "trans1_oed_empty_value q1", "trans1_epd_periode"}},
        {ITEM(Menu_S_View_ONLINE), "View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver",
         {"OnlineWindow_display", "Menu_S_Alarm", "OnlineWindow_diagnosis", "std_Funktionsleiste", "std_Statuszeile",
          "std_Update"}},
        {ITEM(Menu_M_View_ONLINE), "View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver",
         {"OnlineWindow_display", "Menu_M_Alarm", "OnlineWindow_diagnosis", "SEPARATOR", "std_Funktionsleiste",
          "std_Statuszeile", "std_Update"}},
        {ITEM(Val_volume_flow_display_ONLINE),
         "Volume flow  "
         "|de|Volumenfluss  "
         "|fr|Débit volumétrique  "
         "|it|Portata volumetrica",
         {"trans1_volume_flow_value"}},
        {ITEM(BarVal_volume_flow_display_ONLINE),
         "Volume flow  "
         "|de|Volumenfluss  "
         "|fr|Débit volumétrique  "
         "|it|Portata volumetrica",
         {"trans1_volume_flow_value", "func1_AI_pv_lower_range_value q1", "func1_AI_pv_upper_range_value q1"}},
        {ITEM(Page_display_ao_ONLINE),
         "AO-Display value  "
         "|de|AO-Display value  "
         "|fr|AO-Display value  "
         "|it|AO-Display value",
         {"trans1_out_value", "Group_display_ao"}},
        {ITEM(Group_display_ao_ONLINE),
         "AO-Display value  "
         "|de|AO-Display value  "
         "|fr|AO-Display value  "
         "|it|AO-Display value",
         {"trans1_out_value_status_limit"}},
        {ITEM(OnlineDialog_access_code_ONLINE),
         "Access code  "
         "|de|Code Eingabe  "
         "|fr|Entrée code  "
         "|it|Codice accesso",
         {"Page_access_code"}},
        {ITEM(Page_access_code_ONLINE),
         "Access code  "
         "|de|Code Eingabe  "
         "|fr|Entrée code  "
         "|it|Codice accesso",
         {"trans1_status_access q1", "Group_access_code"}},
        {ITEM(Group_access_code_ONLINE),
         "Access code  "
         "|de|Code Eingabe  "
         "|fr|Entrée code  "
         "|it|Codice accesso",
         {"local_access_code", "local_define_private_code", "enter_access_code", "enter_private_code"}},
        {ITEM(debug_code_ONLINE), "debug codeeingabe",
         {"trans1_access_code", "trans1_define_private_code"}},
        {ITEM(Menu_Procedures_ONLINE),
         "Calibrating procedures  "
         "|de|Abgleichprozeduren  "
         "|fr|Procédures de calibrage  "
         "|it|Procedure di calibratura",
         {"meth_set_unit_to_bus"}},
        {ITEM(OnlineDialog_system_reset_ONLINE),
         "System reset  "
         "|de|System Reset  "
         "|fr|Remise à zéro système  "
         "|it|Reset sistema",
         {"Page_system_reset"}},
        {ITEM(Page_system_reset_ONLINE),
         "System reset  "
         "|de|System Reset  "
         "|fr|Remise à zéro système  "
         "|it|Reset sistema",
         {"trans1_system_reset", "phys_factory_reset"}},
        {ITEM(Menu_Debuggen_ONLINE), "Debuggen",
         {"Menu_Debuggen1", "Menu_Debuggen2"}},
        {ITEM(Menu_Debuggen1_ONLINE), "Debuggen1",
         {"local_int1", "local_int2", "local_int3", "local_int4", "local_int5", "local_int6", "local_int7",
          "local_int8", "local_int9", "local_int10", "local_int11", "local_int12", "local_int13", "local_int14",
          "local_int15", "local_int16"}},
        {ITEM(Menu_Debuggen2_ONLINE), "Debuggen2",
         {"phys_ident_number"}},
        {ITEM(Tab_s_QX_Std_Matrix_ONLINE),
         "Standard View (manufacturer specific table)  "
         "|de|Standard Ansicht (herstellerspezifische Tabelle)  "
         "|fr|Standard Affichage (fabricant spécifique)  "
         "|it|Standard Visualizza (costruttore specifico)",
         {"Tab_s_QX_WK_Process_values_Measured_variables_Measure_values_ONLINE",
          "Tab_s_QX_WK_Conf_Measured_var_Sys_units_ONLINE", "Tab_s_QX_WK_Conf_Display_Control_Betrieb_ONLINE",
          "Tab_s_QX_WK_Conf_Display_Control_Anzeige_ONLINE", "Tab_s_QX_WK_Conf_Basic_function_Summenzaehler_ONLINE",
          "Tab_s_QX_WK_Conf_Basic_function_Kommunikation_ONLINE",
          "Tab_s_QX_WK_Conf_Basic_function_Prozessparameter_ONLINE",
          "Tab_s_QX_WK_Conf_Basic_function_System_parameter_ONLINE",
          "Tab_s_QX_WK_Conf_Basic_function_Sensor_data_ONLINE", "Tab_s_QX_WK_Conf_Supervision_ONLINE",
          "Tab_s_QX_WK_Conf_Simulat_System_ONLINE", "Tab_s_QX_WK_Conf_Sensor_Version_ONLINE",
          "Tab_s_QX_WK_Conf_Amp_Version_ONLINE", "Tab_s_Service_Analysis"}},
        {ITEM(Tab_s_interface_ONLINE),
         "Human Interface  "
         "|de|Anzeige- und Bedienoberfläche  "
         "|fr|Interface de contrôle-commande  "
         "|it|Superficie di controllo e di comando  "
         "|es|Interface de manejo y visualización",
         {"Tab_s_QX_Display_Function_v3", "Tab_s_QX_Display_Function_v4", "Tab_s_QX_Display_Function_v5",
          "Tab_s_QX_Display_Function_v6", "Tab_s_QX_Display_Function_v7", "Tab_s_QX_Display_Function_v8",
          "Tab_s_QX_Display_Function_v9"}},
        {ITEM(Tab_s_QX_Diagnosis_Matrix_ONLINE),
         "Service & Analysis  "
         "|de|Service & Analyse  "
         "|fr|Maintenance  "
         "|it|Service / Analis",
         {"Tab_s_QX_Diagnosis_Matrix_v0", "Tab_s_QX_v2", "Tab_s_QX_Diagnosis_Matrix_v4",
          "Tab_s_QX_Diagnosis_Matrix_v6", "Tab_s_QX_Diagnosis_Matrix_v7", "Tab_s_QX_Diagnosis_Matrix_v8",
          "Tab_s_QX_vA"}},
        {ITEM(Tab_s_QX_Display_Matrix_ONLINE),
         "Display Function  "
         "|de|Anzeigefunktion  "
         "|fr|Founction affichage  "
         "|it|Funzioni Display",
         {"Tab_s_QX_v2", "Tab_s_QX_Display_Function_v3", "Tab_s_QX_Display_Function_v4",
          "Tab_s_QX_Display_Function_v5", "Tab_s_QX_Display_Function_v6", "Tab_s_QX_Display_Function_v7",
          "Tab_s_QX_Display_Function_v8", "Tab_s_QX_Display_Function_v9", "Tab_s_QX_vA"}},
        {ITEM(Tab_s_QX_Device_Matrix_v0_ONLINE),
         "V0   Measuring values  "
         "|de|V0   Messwerte  "
         "|fr|V0   Valeurs mesurées  "
         "|it|V0   Valori misurati",
         {"std_DevMat_V0H0_VH", "std_DevMat_V0H1_VH", "std_DevMat_V0H2_VH"}},
        {ITEM(Tab_s_QX_Diagnosis_Matrix_v0_ONLINE),
         "V0   Diagnosis / Alarm  "
         "|de|V0   Diagnose / Alarm  "
         "|fr|V0   Maintenance / Alarm  "
         "|it|V0   Diagnosi / Allarme",
         {"phys_actual_error_code", "trans1_alarm_delay"}},
        {ITEM(Tab_s_QX_Device_Matrix_v1_ONLINE),
         "V1   System units  "
         "|de|V1   Systemeinheiten  "
         "|fr|V1   Choix unités  "
         "|it|V1   Unità sistema",
         {"trans1_unit_massflow", "trans1_volume_flow_unit [std_DevMat_V1H1_VH]", "trans1_unit_density",
          "trans1_nominal_size_units"}},
        {ITEM(Tab_s_QX_v2_ONLINE),
         "V2   User interface  "
         "|de|V2   Anzeige  "
         "|fr|V2   Interface utilisé  "
         "|it|V2   Interfaccia utente",
         {"std_DevMat_V2H0", "std_DevMat_V2H1", "trans1_status_access q1"}},
        {ITEM(Tab_s_QX_Display_Function_v3_ONLINE),
         "Display Function  "
         "|de|Anzeigefunktion  "
         "|fr|Founction affichage  "
         "|it|Funzioni display",
         {"phys_language", "phys_display_damping", "phys_display_contrast"}},
        {ITEM(Tab_s_QX_Diagnosis_Matrix_v4_ONLINE),
         "Simulation  "
         "|de|Simulation  "
         "|fr|Simulation  "
         "|it|Simulazione",
         {"trans1_simulation_measurand", "trans1_value_simulation_measurand", "trans1_simu_fail_safemode"}},
        {ITEM(Tab_s_QX_Display_Function_v4_ONLINE),
         "Main line  "
         "|de|Hauptzeile  "
         "|fr|Ligne principale  "
         "|it|Linea principale",
         {"phys_hmi_assign_line", "phys_hmi_100pc_value", "phys_hmi_format"}},
        {ITEM(Tab_s_QX_Display_Function_v5_ONLINE),
         "Multiplex  "
         "|de|Multiplex  "
         "|fr|Multiplex  "
         "|it|Multiplex",
         {"phys_hmi_mult_assign_line", "phys_hmi_mult_100pc_value", "phys_hmi_mult_format"}},
        {ITEM(Tab_s_QX_Device_Matrix_v6_ONLINE),
         "V6   PROFIBUS-DP/PA  "
         "|de|V6   PROFIBUS-DP/PA  "
         "|fr|V6   PROFIBUS-DP/PA  "
         "|it|V6   PROFIBUS-DP/PA",
         {"phys_hw_write_protection [std_DevMat_V6H0_VH]", "phys_ident_number_verweis_VH", "std_DevMat_V6H2",
          "trans1_block_selection", "std_DevMat_V6H4_VH", "std_DevMat_V6H5", "std_DevMat_V6H6", "std_DevMat_V6H7"}},
        {ITEM(Tab_s_QX_Diagnosis_Matrix_v6_ONLINE),
         "Sensor Info  "
         "|de|Aufnehmer Info  "
         "|fr|Information capteur  "
         "|it|Informazione sensore",
         {"phys_serial_num", "phys_sensor_type", "phys_hw_rev_sensor", "phys_hw_ident_sensor", "phys_prod_num_sensor",
          "phys_sw_rev_s_dat"}},
        {ITEM(Tab_s_QX_Device_Matrix_v7_ONLINE),
         "V7   PROFIBUS Info  "
         "|de|V7   PROFIBUS Info  "
         "|fr|V7   Infos PROFIBUS  "
         "|it|V7   Info PROFIBUS",
         {"phys_bus_address", "phys_blk_profile_rev [std_DevMat_V7H1_VH]", "trans1_actual_baudrate",
          "trans1_device_id", "trans1_check_configuration"}},
        {ITEM(Tab_s_QX_Diagnosis_Matrix_v7_ONLINE),
         "Amplifier Info  "
         "|de|Verstärker Info  "
         "|fr|Information amplificateur  "
         "|it|Amplificatore Info",
         {"phys_hw_rev_amp", "phys_hw_ident_amp", "phys_sw_rev_amp", "phys_sw_ident_amp", "phys_prod_num_amp",
          "phys_sw_rev_t_dat"}},
        {ITEM(Tab_s_QX_Display_Function_v7_ONLINE),
         "Multiplex  "
         "|de|Multiplex  "
         "|fr|Multiplex  "
         "|it|Multiplex",
         {"phys_hmi_mult_assign_line_add", "phys_hmi_mult_100pc_value_add", "phys_hmi_mult_format_add",
          "phys_hmi_mult_display_mode_add"}},
        {ITEM(Tab_s_QX_Device_Matrix_v8_ONLINE),
         "V8   System parameter  "
         "|de|V8   Systemparameter  "
         "|fr|V8   Paramètres système  "
         "|it|V8   Parametri sistema",
         {"trans1_install_direction_sensor", "trans1_system_damping", "trans1_integration_time",
          "trans1_positive_zero_return", "std_DevMat_V8H5"}},
        {ITEM(Tab_s_QX_Diagnosis_Matrix_v8_ONLINE),
         "Info-Input-Output-Modul  "
         "|de|I/O Modul Info  "
         "|fr|Inforamtion Module E/S  "
         "|it|I/O Module Info",
         {"phys_io_type", "phys_hw_rev_io", "phys_hw_ident_io", "phys_sw_rev_io", "phys_sw_ident_io",
          "phys_prod_num_io"}},
        {ITEM(Tab_s_QX_Display_Function_v8_ONLINE),
         "Information line  "
         "|de|Infozeile  "
         "|fr|Ligne information  "
         "|it|Linea informazione",
         {"phys_hmi_assign_line_info", "phys_hmi_100pc_value_info", "phys_hmi_format_info",
          "phys_hmi_display_mode_info"}},
        {ITEM(Tab_s_QX_Device_Matrix_v9_ONLINE),
         "V9   Sensor data  "
         "|de|V9   Aufnehmer-Daten  "
         "|fr|V9   Paramètres capteur  "
         "|it|V9   Dati sensore",
         {"trans1_k_factor_positive", "trans1_k_factor_negative", "trans1_zero_point_qx", "trans1_nominal_diameter",
          "trans1_actual_diameter", "trans1_measuring_periode", "trans1_shot_time"}},
        {ITEM(Tab_s_QX_Display_Function_v9_ONLINE),
         "Multiplex  "
         "|de|Multiplex  "
         "|fr|Multiplex  "
         "|it|Multiplex",
         {"phys_hmi_mult_assign_line_info", "phys_hmi_mult_100pc_value_info", "phys_hmi_mult_format_info",
          "phys_hmi_mult_display_mode_info"}},
        {ITEM(Tab_s_QX_Diagnosis_Matrix_v9_ONLINE),
         "V9   Service&Analyse  "
         "|de|V9   Service&Analyse  "
         "|fr|V9   Service&analyse  "
         "|it|V9   Servizio&analisi",
         {}},
        {ITEM(Tab_s_QX_Sensor_Matrix_ONLINE), "Sensor data  |de|Aufnehm.-Daten",
         {"Tab_s_QX_v2", "Tab_s_QX_Sensor_Function_v3", "Tab_s_QX_Sensor_Function_v4", "Tab_s_QX_Sensor_Function_v5",
          "Tab_s_QX_Sensor_Function_v6", "Tab_s_QX_vA"}},
        {ITEM(Tab_s_QX_Sensor_Function_v3_ONLINE), "V3   Sensor data  |de|V3   Aufnehmer-Daten",
         {}},
        {ITEM(Tab_s_QX_Sensor_Function_v4_ONLINE),
         "V4   Systen flow coef  "
         "|de|V4   Durchfluss-Koef.",
         {}},
        {ITEM(Tab_s_QX_Sensor_Function_v5_ONLINE), "V5   Density coef  |de|V5   Durchfluss-Koeff.",
         {}},
        {ITEM(Tab_s_QX_Sensor_Function_v6_ONLINE), "V6   additional coef  |de|V6   Zusatz-Koeff.",
         {}},
        {ITEM(Tab_s_QX_WK_TraceDesk_ONLINE), "TraceDesk  |de|TraceDesk",
         {"Tab_s_QX_WK_Conf_Measured_var", "Tab_s_QX_WK_Conf_Display", "Tab_s_QX_WK_Conf_Basic_function",
          "Tab_s_QX_WK_Conf_Supervision"}},
        {ITEM(Tab_s_QX_WK_Conf_ONLINE), "Configuration  |de|Konfiguration",
         {"Tab_s_QX_WK_Conf_Measured_var", "Tab_s_QX_WK_Conf_Display", "Tab_s_QX_WK_Conf_Basic_function",
          "Tab_s_QX_WK_Conf_Supervision"}},
        {ITEM(Tab_s_QX_WK_Process_values_ONLINE), "Process values  |de|Prozesswerte",
         {"Tab_s_QX_WK_Process_values_Measured_variables"}},
        {ITEM(Tab_s_QX_WK_Process_values_Measured_variables_ONLINE), "Measurands  |de|Messgrössen",
         {"Tab_s_QX_WK_Process_values_Measured_variables_Basic_function"}},
        {ITEM(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_ONLINE),
         "Basic function  "
         "|de|Grundfunktion",
         {"Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp"}},
        {ITEM(Tab_s_QX_WK_Conf_Measured_var_Sys_units_Einstellungen_ONLINE),
         "Configuration  "
         "|de|Einstellungen",
         {"trans1_unit_massflow [std_DevMat_V1H0]", "trans1_volume_flow_unit [std_DevMat_V1H1]"}},
        {ITEM(Tab_s_QX_WK_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE),
         "Additional Conf.  "
         "|de|Zusatz Einstell",
         {"trans1_unit_density [std_DevMat_V1H2]", "trans1_nominal_size_units [std_DevMat_V1H4]"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Control_Betrieb_ONLINE), "Operation  |de|Betrieb",
         {"phys_sw_rev_amp q3", "phys_sw_rev_amp_As_Integer q3", "phys_language [std_Disp_V3H0]", "local_access_code",
          "local_define_private_code", "trans1_status_access [std_DevMat_V2H2] q1", "phys_access_code_counter"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Control_Anzeige_ONLINE), "User interface  |de|Anzeige",
         {"phys_hmi_assign_line [std_trans_hmi_assign_line]", "phys_hmi_assign_line_2 [std_Zuordnung_Zeile2]",
          "phys_hmi_format [std_Disp_V4H2]", "phys_hmi_100pc_value [std_Disp_V4H1]",
          "phys_display_damping [std_Disp_V3H1]", "Verweis3", "phys_display_contrast [std_Disp_contrast]",
          "phys_hmi_lcd_backlight"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Main_line_Konfiguration_ONLINE),
         "Configuration  "
         "|de|Einstellungen",
         {"phys_hmi_assign_line [std_Disp_V4H0]", "phys_hmi_100pc_value [std_Disp_V4H1]",
          "phys_hmi_format [std_Disp_V4H2]"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Main_line_Multiplex_ONLINE), "Multiplex",
         {"phys_hmi_mult_assign_line [std_Disp_V5H0]", "phys_hmi_mult_100pc_value [std_Disp_V5H1]",
          "phys_hmi_mult_format [std_Disp_V5H2]"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Add_line_Konfiguration_ONLINE),
         "Configuration  "
         "|de|Einstellungen",
         {"phys_hmi_assign_line_add [std_Disp_V6H0]", "phys_hmi_100pc_value_add [std_Disp_V6H1]",
          "phys_hmi_format_add [std_Disp_V6H2]", "phys_hmi_display_mode_add [std_Disp_V6H3]"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Add_line_Multiplex_ONLINE), "Multiplex",
         {"phys_hmi_mult_assign_line_add [std_Disp_V7H0]", "phys_hmi_mult_100pc_value_add [std_Disp_V7H1]",
          "phys_hmi_mult_format_add [std_Disp_V7H2]", "phys_hmi_mult_display_mode_add [std_Disp_V7H3]"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Info_line_Konfiguration_ONLINE),
         "Configuration  "
         "|de|Einstellungen",
         {"phys_hmi_assign_line_info [std_Disp_V8H0]", "phys_hmi_100pc_value_info [std_Disp_V8H1]",
          "phys_hmi_format_info [std_Disp_V8H2]", "phys_hmi_display_mode_info [std_Disp_V8H3]"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Info_line_Multiplex_ONLINE), "Multiplex",
         {"phys_hmi_mult_assign_line_info [std_Disp_V9H0]", "phys_hmi_mult_100pc_value_info [std_Disp_V9H1]",
          "phys_hmi_mult_format_info [std_Disp_V9H2]", "phys_hmi_mult_display_mode_info [std_Disp_V9H3]"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Kommunikation_ONLINE),
         "Communication  "
         "|de|Kommunikation",
         {"phys_tag_desc [std_DevMat_VAH0]", "phys_bus_address [std_DevMat_V7H0]",
          "phys_hw_write_protection [std_DevMat_V6H0]", "phys_ident_number q1", "phys_pa_set_unit_to_bus_online",
          "phys_blk_profile_rev [std_DevMat_V7H1]", "trans1_actual_baudrate [std_DevMat_V7H2]",
          "trans1_device_id [std_DevMat_V7H3]", "trans1_check_configuration [std_DevMat_V7H4]"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE),
         "Configuration  "
         "|de|Einstellungen",
         {"phys_tag_desc [std_DevMat_VAH0]", "phys_bus_address [std_DevMat_V7H0]",
          "phys_hw_write_protection [std_DevMat_V6H0]"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1_value_ONLINE),
         "Totalizer Value  "
         "|de|Zählwerkausgang  "
         "|fr|Sortie compteur  "
         "|it|Uscita contatore  "
         "|es|Salida totalizador",
         {"func2_TOT_total_value"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2_value_ONLINE),
         "Totalizer Value  "
         "|de|Zählwerkausgang  "
         "|fr|Sortie compteur  "
         "|it|Uscita contatore  "
         "|es|Salida totalizador",
         {"func3_TOT_total_value"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3_value_ONLINE),
         "Totalizer Value  "
         "|de|Zählwerkausgang  "
         "|fr|Sortie compteur  "
         "|it|Uscita contatore  "
         "|es|Salida totalizador",
         {"func4_TOT_total_value"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Information_ONLINE), "Information",
         {"phys_blk_profile_rev [std_DevMat_V7H1]", "trans1_actual_baudrate [std_DevMat_V7H2]",
          "trans1_device_id [std_DevMat_V7H3]", "trans1_check_configuration [std_DevMat_V7H4]"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Prozessparameter_ONLINE),
         "Process parameter  "
         "|de|Prozessparameter",
         {"trans1_assign_low_flow_cutoff [std_DevMat_V3H0]", "trans1_on_value_low_flow_cutoff [std_DevMat_V3H2]",
          "trans1_off_value_low_flow_cutoff [std_DevMat_V3H3]", "trans1_empty_pipe_detection",
          "trans1_epd_response_time [std_trans1_epd_response_time]", "trans1_epd_adjustment",
          "trans1_empty_pipe_adjust_value q1", "trans1_full_pipe_adjust_value q1", "trans1_oed_full_value q1",
          "trans1_oed_empty_value q1", "trans1_epd_periode"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE),
         "Configuration  "
         "|de|Einstellungen",
         {"trans1_assign_low_flow_cutoff [std_DevMat_V3H0]", "trans1_on_value_low_flow_cutoff [std_DevMat_V3H2]",
          "trans1_off_value_low_flow_cutoff [std_DevMat_V3H3]", "trans1_pressure_shock_surpres"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE),
         "Ref.Parameters  "
         "|de|Ref.Parameter",
         {"trans1_corr_vol_calc_mode", "trans1_exp_coeff_lin", "trans1_exp_coeff_quad", "trans1_ref_temperature"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE),
         "Configuration  "
         "|de|Einstellungen",
         {"trans1_k_factor q1", "trans1_k_factor_positive [std_DevMat_V9H0] q1",
          "trans1_k_factor_negative [std_DevMat_V9H1] q1", "trans1_zero_point_qx [std_DevMat_V9H2] q1",
          "trans1_nominal_diameter [std_DevMat_V9H3] q1", "trans1_nominal_size q1"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Betrieb_ONLINE), "Operation  |de|Betrieb",
         {"trans1_measuring_periode [std_DevMat_V9H5] q1", "trans1_shot_time [std_DevMat_V9H6] q1",
          "trans1_epd_electrode [std_DevMat_V4H6] q1"}},
        {ITEM(Tab_s_QX_WK_Conf_Simulat_System_ONLINE), "Simulat. system  |de|Simulat. System",
         {"trans1_simu_fail_safemode", "trans1_simulation_measurand", "trans1_value_simulation_measurand"}},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Sub_Module1_ONLINE), "I/O Sub Module 1",
         {"std_Not_implemented [std_Type_Sub_Ae] q1", "std_Not_implemented [std_Sw_Rev_Sub_Ae] q1",
          "std_Not_implemented [std_Hw_Rev_Sub_Ae] q1"}},
        {ITEM(Tab_m_certificates_ONLINE),
         "Certificates and Approvals  "
         "|de|Zertifikate und Zulassungen  "
         "|fr|Certificats et homologations  "
         "|it|Certificati e omologazioni  "
         "|es|Certificados y homologaciones",
         {"phys_device_certification q1"}},
    };
    // Every case runs on the same fixture, one after another. The checks on calls rely on run
    // recording only the calls of its own object.
    for (const Case& c : cases) {
        const std::string name = calc.definition(c.id)->name();
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(menu(obj).label()->str(), c.label) << name;
        // Of the two putLabel calls, one passes the empty string and the other the label checked
        // above.
        EXPECT_EQ(count("CDDMenu::putLabel(\"\")"), 1) << name;
        EXPECT_EQ(countStarting("CDDMenu::putLabel("), 2) << name;
        EXPECT_EQ(entries(*obj), c.entries) << name;
        // The entry list is handed over in a single call, even for the menus whose list is empty.
        EXPECT_EQ(count("CDDMenu::setMenuItems()"), 1) << name;
        EXPECT_FALSE(menu(obj).help().has_value()) << name;
        EXPECT_EQ(countStarting("IObjectStore::getCurrentValue("), 0) << name;
        // Only these two menus set their access between label and entries. All the others set it
        // after the entries.
        const bool beforeItems = c.id == item::OnlineDialog_access_code_ONLINE || c.id == item::Page_system_reset_ONLINE;
        expectOnlineAccess(obj, beforeItems, name);
    }
}

// Labels of the menus whose entries follow a condition.
const char* const kAlarm =
    "Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma";
// The calculated-mass label appears on both the value display and the bar display cases below.
const char* const kCalcMass =
    "Calc. mass flow  |de|Berechn.Massefl.  |fr|Débit masse calc.  |sp|Caudal másico  |it|Portata massa calc.";
const char* const kDisplay = "Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  "
                             "|it|Visualizza valori di misura/processo  |es|Visualizar valores medidos";
const char* const kStatus =
    "Device Status  |de|Gerätezustand  |fr|Etat de l'appareil  |it|Stato del dispositivo  |es|Estado del aparato";
const char* const kSimulation = "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación";
const char* const kTotReset =
    "Totalizer reset  |de|Zähler rücksetzen  |fr|Remise à zéro compteur  |it|Reset contatore  |es|Reset totalizador";
const char* const kDeviceMatrix = "Device Matrix  |de|Geräte Matrix  |fr|Matrice Appareil  |it|Matr. apparecchi";
const char* const kAddLine = "Addition line  |de|Zusatzzeile  |fr|Ligne additionn.  |it|Linea addizion.";

// Entry lists shared by several conditional cases. firstOf cuts a shorter variant from the full
// list, so the variants stay ordered prefixes of one another.
const Calls kSAlarm2{"OnlineWindow_S_alarm_func1", "OnlineWindow_S_alarm_func2"};
const Calls kSAlarm5{"OnlineWindow_S_alarm_func1", "OnlineWindow_S_alarm_func2", "OnlineWindow_S_alarm_func3",
                     "OnlineWindow_S_alarm_func4", "OnlineWindow_S_alarm_func5"};
const Calls kMAlarm5{"OnlineWindow_M_alarm_func1", "OnlineWindow_M_alarm_func2", "OnlineWindow_M_alarm_func3",
                     "OnlineWindow_M_alarm_func4", "OnlineWindow_M_alarm_func5"};
const Calls kDisplay7{"Page_display_trans1", "Page_display_ao", "Page_display_func1", "Page_display_func2",
                      "Page_display_func3",  "Page_display_func4", "Page_display_func5"};
const Calls kDiagnosis8{"Page_diagnosis_general", "Page_diagnosis_phys_block", "Page_diagnosis_trans1",
                        "Page_diagnosis_func1",   "Page_diagnosis_func2",      "Page_diagnosis_func3",
                        "Page_diagnosis_func4",   "Page_diagnosis_func5"};
const Calls kSimulation6{"OnlineDialog_qx_simulation",    "OnlineDialog_simulation_func1",
                         "OnlineDialog_simulation_func2", "OnlineDialog_simulation_func3",
                         "OnlineDialog_simulation_func4", "OnlineDialog_simulation_func5"};
// Full list of the EPD adjustment dialog. Conditions cut it to its first two or three entries.
const Calls kEpd{"trans1_epd_adjustment [std_trans1_epd_adjustment]", "trans1_empty_pipe_detection",
                 "trans1_epd_response_time",         "trans1_empty_pipe_adjust_value q1",
                 "trans1_full_pipe_adjust_value q1", "trans1_oed_full_value q1",
                 "trans1_oed_empty_value q1",        "trans1_epd_periode"};

// Returns the first n entries. n must not exceed all.size(). The cast to long matches the
// iterator's signed difference type.
Calls firstOf(const Calls& all, std::size_t n) { return Calls(all.begin(), all.begin() + static_cast<long>(n)); }

// The matrix group tabs of the device matrix, by group.
Calls deviceGroups(const std::string& groups)
{
    Calls out;
    for (char g : groups) {
        if (g == '2')
            out.push_back("Tab_s_QX_v2");
        else if (g == 'A')
            out.push_back("Tab_s_QX_vA");
        else
            out.push_back(std::string("Tab_s_QX_Device_Matrix_v") + g);
    }
    return out;
}

// A menu run with given host values. The loops name a failing case after values[0], so each
// conditional case needs at least one value.
struct Conditional {
    std::int32_t id;
    Callback callback;
    // Every value listed here replaces the host's values before the run. A variable left out has
    // no host value at all.
    std::vector<std::pair<const char*, int>> values;
    const char* label;
    Calls entries;
};

// Value displays, alarm, display, diagnosis, simulation and reset menus whose entries depend on
// phys_measid, plus the EPD dialog, which depends on detection and access.
TEST_F(OnlineMenusTest, DeviceMenusFollowTheVariantAndTheEmptyPipeDetection)
{
    const char* m = "phys_measid";
    // The same menu appears with several values so that both sides of each condition are reached.
    // Temperature is empty for 1 and shows its value for 4 and 8, and the alarm menu lists five
    // windows only for 2.
    const Conditional cases[] = {
        {ITEM(Val_sampling_freq_display_ONLINE), {{m, 1}}, "Sampling frequency  |de|Abtastfrequenz",
         {"trans1_sampling_freq_value"}},
        {ITEM(Val_sampling_freq_display_ONLINE), {{m, 2}}, "Sampling frequency  |de|Abtastfrequenz",
         {"trans1_sampling_freq_value"}},
        {ITEM(Val_sampling_freq_display_ONLINE), {{m, 4}}, "Sampling frequency  |de|Abtastfrequenz", {}},
        {ITEM(Val_temperature_display_ONLINE), {{m, 1}}, "Temperature  |de|Temperatur", {}},
        {ITEM(Val_temperature_display_ONLINE), {{m, 4}}, "Temperature  |de|Temperatur", {"trans1_temperature_value"}},
        {ITEM(Val_temperature_display_ONLINE), {{m, 8}}, "Temperature  |de|Temperatur", {"trans1_temperature_value"}},
        {ITEM(Val_corr_vol_flow_value_ONLINE), {{m, 4}}, "cor. volume flow  |de|Normvolumenfluss", {}},
        {ITEM(Val_corr_vol_flow_value_ONLINE), {{m, 8}}, "cor. volume flow  |de|Normvolumenfluss",
         {"trans1_corr_vol_flow_value"}},
        {ITEM(Val_ref_density_value_ONLINE), {{m, 2}}, "Ref.density  |de|Normdichte", {}},
        {ITEM(Val_ref_density_value_ONLINE), {{m, 8}}, "Ref.density  |de|Normdichte", {"trans1_ref_density_value"}},
        {ITEM(Val_calc_mass_flow_display_ONLINE), {{m, 1}}, kCalcMass, {}},
        {ITEM(Val_calc_mass_flow_display_ONLINE), {{m, 2}}, kCalcMass, {"trans1_calc_mass_flow"}},
        {ITEM(Val_mass_flow_display_ONLINE), {{m, 2}}, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa",
         {}},
        {ITEM(Val_mass_flow_display_ONLINE), {{m, 4}}, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa",
         {"trans1_mass_flow_value"}},
        {ITEM(Menu_S_Alarm_ONLINE), {{m, 1}}, kAlarm, kSAlarm2},
        {ITEM(Menu_S_Alarm_ONLINE), {{m, 2}}, kAlarm, kSAlarm5},
        {ITEM(Menu_S_Alarm_ONLINE), {{m, 8}}, kAlarm, kSAlarm2},
        {ITEM(Menu_M_Alarm_ONLINE), {{m, 2}}, kAlarm, kMAlarm5},
        {ITEM(Menu_M_Alarm_ONLINE), {{m, 4}}, kAlarm, firstOf(kMAlarm5, 2)},
        {ITEM(OnlineWindow_display_ONLINE), {{m, 1}}, kDisplay, firstOf(kDisplay7, 4)},
        {ITEM(OnlineWindow_display_ONLINE), {{m, 2}}, kDisplay, kDisplay7},
        {ITEM(OnlineWindow_display_ONLINE), {{m, 4}}, kDisplay, firstOf(kDisplay7, 4)},
        {ITEM(OnlineWindow_display_ONLINE), {{m, 8}}, kDisplay, kDisplay7},
        {ITEM(BarVal_mass_flow_display_ONLINE), {{m, 1}}, kCalcMass, {"trans1_calc_mass_flow"}},
        {ITEM(BarVal_mass_flow_display_ONLINE), {{m, 2}}, kCalcMass,
         {"trans1_calc_mass_flow", "func5_AI_pv_lower_range_value q1", "func5_AI_pv_upper_range_value q1"}},
        {ITEM(OnlineWindow_diagnosis_ONLINE), {{m, 1}}, kStatus, firstOf(kDiagnosis8, 5)},
        {ITEM(OnlineWindow_diagnosis_ONLINE), {{m, 2}}, kStatus, kDiagnosis8},
        {ITEM(OnlineDialog_MSUE_Abgleich_ONLINE),
         {{"trans1_empty_pipe_detection", 0}, {"trans1_status_access", 2}},
         "EPD Adjustment  |de|MSÜ Abgleich",
         firstOf(kEpd, 2)},
        {ITEM(OnlineDialog_MSUE_Abgleich_ONLINE),
         {{"trans1_empty_pipe_detection", 1}, {"trans1_status_access", 1}},
         "EPD Adjustment  |de|MSÜ Abgleich",
         firstOf(kEpd, 3)},
        {ITEM(OnlineDialog_MSUE_Abgleich_ONLINE),
         {{"trans1_empty_pipe_detection", 3}, {"trans1_status_access", 2}},
         "EPD Adjustment  |de|MSÜ Abgleich",
         kEpd},
        {ITEM(Menu_S_simulation_ONLINE), {{m, 2}}, kSimulation, kSimulation6},
        {ITEM(Menu_S_simulation_ONLINE), {{m, 8}}, kSimulation, kSimulation6},
        {ITEM(Menu_S_simulation_ONLINE), {{m, 4}}, kSimulation, firstOf(kSimulation6, 3)},
        {ITEM(Menu_S_reset_func_ONLINE), {{m, 2}}, kTotReset,
         {"OnlineDialog_reset_func2", "OnlineDialog_reset_func3", "OnlineDialog_reset_func4"}},
        {ITEM(Menu_S_reset_func_ONLINE), {{m, 8}}, kTotReset, {"OnlineDialog_reset_func2"}},
    };
    // Each case starts from only its own values, so a variable from the previous case cannot
    // satisfy a condition here.
    for (const Conditional& c : cases) {
        setValues(c.values);
        // The failure text is the menu name plus the first value, e.g. "Menu_S_Alarm_ONLINE with
        // 2".
        const std::string name = calc.definition(c.id)->name() + " with " + std::to_string(c.values[0].second);
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(entries(*obj), c.entries) << name;
        EXPECT_EQ(menu(obj).label()->str(), c.label) << name;
        // Among these menus only Menu_S_simulation_ONLINE sets its access before its entries.
        expectOnlineAccess(obj, c.id == item::Menu_S_simulation_ONLINE, name);
    }
}

// The access level is fetched only when detection is nonzero. Detection itself is always fetched
// once.
TEST_F(OnlineMenusTest, EmptyPipeDialogFetchesTheAccessOnlyWhenDetectionIsOn)
{
    for (const int detection : {0, 1}) {
        setValues({{"trans1_empty_pipe_detection", detection}, {"trans1_status_access", 2}});
        run(ITEM(OnlineDialog_MSUE_Abgleich_ONLINE));
        EXPECT_EQ(fetches("trans1_empty_pipe_detection"), 1);
        // With detection 0 the access is never read, and with 1 it is read once. The loop value is
        // therefore also the expected fetch count.
        EXPECT_EQ(fetches("trans1_status_access"), detection);
    }
}

// Matrix tabs whose entries or labels depend on phys_measid, and the number of times each run
// fetches it.
TEST_F(OnlineMenusTest, MatrixTabsFollowTheVariant)
{
    const char* m = "phys_measid";
    // Each label pair holds the variant text at index 0 and the alternative at index 1. The cases
    // pick one by measid.
    const char* const v3[] = {"V3   Low flow cutoff parameter  |de|V3   Schleichmengen-Parameter  "
                              "|fr|V3   Paramètres débit fuite  |it|V3   Parametri tag. bas. por",
                              "V3   Low flow cutoff and EPD parameter  |de|V3   SM MSUE-Param"};
    const char* const v4[] = {"V4   EPD Parameter  |de|V4   MSÜ Parameter  |fr|V4   Paramètres DPP  "
                              "|it|V4   Parametri tubo vuoto",
                              "V4   ref. parameter  |de|V4   Ref. Parameter"};
    const char* const v5[] = {"ECC Parameter  |de|ECC Parameter  |fr|Paramètres ECC  |it|Parametri ECC",
                              "V5   adjust  |de|V5   Abgleich"};
    const char* const vA[] = {"VA   Measuring point  |de|VA   Messpunkt  |fr|VA   Point mesure  |it|VA   Punto misura",
                              "VA   Measuring point  |de|VA   Messstelle"};
    const Calls lowFlow{"trans1_assign_low_flow_cutoff", "trans1_on_value_low_flow_cutoff",
                        "trans1_off_value_low_flow_cutoff"};
    const Calls epd{"trans1_empty_pipe_detection", "trans1_empty_pipe_adjust_value", "trans1_full_pipe_adjust_value",
                    "trans1_epd_adjustment",       "trans1_epd_response_time",       "trans1_epd_periode",
                    "trans1_epd_electrode"};
    const Calls ecc{"trans1_ecc", "trans1_ecc_duration", "trans1_ecc_recovery_time", "trans1_ecc_cleaning_cycle",
                    "trans1_ecc_polarity"};
    const Calls addLine{"phys_hmi_assign_line_add", "phys_hmi_100pc_value_add", "phys_hmi_format_add",
                        "phys_hmi_display_mode_add"};
    const Calls opalcast{"Tab_s_QX_Device_Matrix", "Tab_s_QX_Display_Matrix", "Tab_s_QX_Diagnosis_Matrix",
                         "Tab_s_QX_Sensor_Matrix"};
    // The device matrix keeps groups 0 to 3, 6 to 8 and A for every variant tried. It adds 4 and 9
    // for measid 1 and 2, and 4 and 5 for 8. measid 4 drops group 4, and 0 drops 4, 5 and 9.
    const Conditional cases[] = {
        {ITEM(Tab_s_QX_Device_Matrix_ONLINE), {{m, 1}}, kDeviceMatrix, deviceGroups("012346789A")},
        {ITEM(Tab_s_QX_Device_Matrix_ONLINE), {{m, 2}}, kDeviceMatrix, deviceGroups("012346789A")},
        {ITEM(Tab_s_QX_Device_Matrix_ONLINE), {{m, 4}}, kDeviceMatrix, deviceGroups("01235678A")},
        {ITEM(Tab_s_QX_Device_Matrix_ONLINE), {{m, 8}}, kDeviceMatrix, deviceGroups("012345678A")},
        {ITEM(Tab_s_QX_Device_Matrix_ONLINE), {{m, 0}}, kDeviceMatrix, deviceGroups("0123678A")},
        {ITEM(Tab_s_QX_Std_Opalcast_ONLINE), {{m, 2}}, "Opalcast  |de|Opalcast", opalcast},
        {ITEM(Tab_s_QX_Std_Opalcast_ONLINE), {{m, 8}}, "Opalcast  |de|Opalcast", firstOf(opalcast, 3)},
        {ITEM(Tab_s_QX_Device_Matrix_v3_ONLINE), {{m, 1}}, v3[0], lowFlow},
        {ITEM(Tab_s_QX_Device_Matrix_v3_ONLINE), {{m, 4}}, v3[1], lowFlow},
        {ITEM(Tab_s_QX_Device_Matrix_v4_ONLINE), {{m, 2}}, v4[0], epd},
        {ITEM(Tab_s_QX_Device_Matrix_v4_ONLINE), {{m, 8}}, v4[1], epd},
        {ITEM(Tab_s_QX_Device_Matrix_v5_ONLINE), {{m, 1}}, v5[0], ecc},
        {ITEM(Tab_s_QX_Device_Matrix_v5_ONLINE), {{m, 0}}, v5[1], ecc},
        {ITEM(Tab_s_QX_vA_ONLINE), {{m, 2}}, vA[0], {"phys_measid"}},
        {ITEM(Tab_s_QX_vA_ONLINE), {{m, 8}}, vA[1], {"phys_measid"}},
        {ITEM(Tab_s_QX_Display_Function_v6_ONLINE), {{m, 1}}, kAddLine, {"phys_hmi_assign_line_2"}},
        {ITEM(Tab_s_QX_Display_Function_v6_ONLINE), {{m, 4}}, kAddLine, {"phys_hmi_assign_line_2"}},
        {ITEM(Tab_s_QX_Display_Function_v6_ONLINE), {{m, 2}}, kAddLine, addLine},
        {ITEM(Tab_s_QX_Display_Function_v6_ONLINE), {{m, 8}}, kAddLine, addLine},
    };
    for (const Conditional& c : cases) {
        setValues(c.values);
        const std::string name = calc.definition(c.id)->name() + " with " + std::to_string(c.values[0].second);
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(entries(*obj), c.entries) << name;
        EXPECT_EQ(menu(obj).label()->str(), c.label) << name;
        // Conditional labels are still written in exactly two putLabel calls.
        EXPECT_EQ(countStarting("CDDMenu::putLabel("), 2) << name;
        expectOnlineAccess(obj, false, name);
    }
    // An OR whose first comparison holds fetches once; otherwise the variable is fetched again.
    for (const auto& [value, expected] : {std::pair{1, 1L}, std::pair{2, 2L}, std::pair{8, 2L}}) {
        setValues({{m, value}});
        run(ITEM(Tab_s_QX_vA_ONLINE));
        EXPECT_EQ(fetches(m), expected) << value;
    }
    setValues({{m, 0}});
    run(ITEM(Tab_s_QX_Device_Matrix_ONLINE));
    // With measid 0 the device matrix reads phys_measid seven times in one run.
    EXPECT_EQ(fetches(m), 3 + 2 + 2);
}

// Both main tables take their label from phys_device_id on every run. Two different ids show that
// the label is not kept from an earlier run.
TEST_F(OnlineMenusTest, TabTablesAreLabelledWithTheDeviceIdEachTime)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        Calls entries;
    };
    const Case cases[] = {
        {ITEM(Table_Main_Specialist_ONLINE), {"Tab_s_QX_Std_Matrix", "Tab_s_PA_Profil"}},
        {ITEM(Table_Main_Maintenance_ONLINE), {"Tab_m_QX_Std_Matrix", "Tab_m_PA_Profil"}},
    };
    for (const Case& c : cases) {
        for (const char* id : {"Vantor LX", "Vantor MX 2"}) {
            host.values["phys_device_id"] = CDDCommonVariant(id);
            auto obj = run(c.id, c.callback);
            EXPECT_EQ(menu(obj).label()->str(), id);
            // Exactly one fetch per run, even though the same menu has run before with another id.
            EXPECT_EQ(fetches("phys_device_id"), 1);
            EXPECT_EQ(entries(*obj), c.entries);
            expectOnlineAccess(obj, false, id);
        }
    }
}

// Service tool tabs whose entries depend on the variant, the totalizer channel, the ident number
// or the access level.
TEST_F(OnlineMenusTest, ServiceToolTabsFollowVariantChannelAndAccess)
{
    const char* m = "phys_measid";
    const char* a = "trans1_status_access";
    const Calls measuring{"trans1_calc_mass_flow", "trans1_volume_flow_value", "trans1_density"};
    const Calls profibus{"func1_AI_out_value", "func2_TOT_total_value [std_Tot1_Outvalue]",
                         "func4_TOT_total_value [std_Tot3_Outvalue]"};
    const char* const kProfibus = "PROFIBUS-DP  |de|PROFIBUS-DP  |fr|PROFIBUS-DP  |it|PROFIBUS-DP";
    const Calls totalizer{"func2_TOT_total_value",
                          "func2_TOT_channel_new",
                          "func2_TOT_unit_tot",
                          "func2_TOT_set_tot [std_func2_TOT_set_tot]",
                          "func2_TOT_preset_tot [std_func2_TOT_preset_tot]",
                          "func2_TOT_mode_tot [std_func2_TOT_mode_tot]",
                          "phys_cycle_calc_tot"};
    Calls withoutUnit = totalizer;
    // Drops func2_TOT_unit_tot, the third entry. Channel 0 lists everything except the unit.
    withoutUnit.erase(withoutUnit.begin() + 2);
    const char* const kTotalizer = "Totalizer  |de|Summenzähler";
    const char* const kBasic = "Basic config  |de|Grundeinstellungen";
    const char* const kConfiguration = "Configuration  |de|Einstellungen";
    const Calls supervision{"std_Not_implemented [std_Zuord_Systemf]", "std_Not_implemented [std_Zuord_Prozessf]",
                            "std_Not_implemented [std_Quitt_Stoerungen]", "trans1_alarm_delay [std_Service_V0H3] q1"};
    const Calls operation{"phys_actual_error_code [std_phys_actual_error_code]",
                          "phys_prev_sys_cond [std_phys_prev_sys_cond]",
                          "trans1_simu_fail_safemode",
                          "trans1_simulation_measurand [std_Service_V4H0]",
                          "trans1_value_simulation_measurand",
                          "trans1_system_reset",
                          "phys_operating_hours [std_Operating_hours]"};
    // Profibus needs measid 2 and ident number 1 for its third entry. With measid 1 the ident
    // number does not matter.
    const Conditional cases[] = {
        {ITEM(Tab_s_QX_WK_Process_values_Measured_variables_Measure_values_ONLINE), {{m, 2}},
         "Measuring values  |de|Messwerte", measuring},
        {ITEM(Tab_s_QX_WK_Process_values_Measured_variables_Measure_values_ONLINE), {{m, 8}},
         "Measuring values  |de|Messwerte", {"trans1_volume_flow_value"}},
        {ITEM(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp_ONLINE),
         {{m, 2}, {"phys_ident_number", 1}}, kProfibus, profibus},
        {ITEM(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp_ONLINE),
         {{m, 2}, {"phys_ident_number", 0}}, kProfibus, firstOf(profibus, 2)},
        {ITEM(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp_ONLINE),
         {{m, 1}, {"phys_ident_number", 1}}, kProfibus, firstOf(profibus, 2)},
        {ITEM(Tab_s_QX_WK_Conf_Measured_var_Special_units_freie_Einheit_ONLINE), {{m, 2}},
         "Arbitrary Units  |de|Freie Einheit",
         {"std_Not_implemented [std_Text_Vol_Einh]", "std_Not_implemented [std_Faktor_Vol_Einh]"}},
        {ITEM(Tab_s_QX_WK_Conf_Measured_var_Special_units_freie_Einheit_ONLINE), {{m, 1}},
         "Arbitrary Units  |de|Freie Einheit", {}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen_ONLINE), {{m, 2}}, kBasic,
         {"phys_language [std_Disp_V3H0]"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen_ONLINE), {{m, 4}}, kBasic,
         {"phys_language [std_Disp_V3H0]", "std_DevMat_V2H0 [std_DevMat_V2H0]", "std_DevMat_V2H1 [std_DevMat_V2H1]",
          "trans1_status_access [std_DevMat_V2H2]"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen_ONLINE), {{m, 8}}, kBasic,
         {"phys_language [std_Disp_V3H0]", "phys_display_damping [std_Disp_V3H1]",
          "phys_display_contrast [std_Disp_contrast]"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Summenzaehler_ONLINE), {{"func2_TOT_channel_new", 0}}, kTotalizer,
         withoutUnit},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Summenzaehler_ONLINE), {{"func2_TOT_channel_new", 273}}, kTotalizer,
         totalizer},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Summenzaehler_ONLINE), {{"func2_TOT_channel_new", 277}}, kTotalizer,
         totalizer},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_System_Einstellungen_ONLINE), {{m, 2}}, kConfiguration,
         firstOf(Calls(supervision.rbegin(), supervision.rend()), 1)},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_System_Einstellungen_ONLINE), {{m, 8}}, kConfiguration, supervision},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_System_Betrieb_ONLINE), {{a, 0}}, "Operation  |de|Betrieb",
         {operation[0], operation[1], operation[5]}},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_System_Betrieb_ONLINE), {{a, 1}}, "Operation  |de|Betrieb",
         firstOf(operation, 6)},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_System_Betrieb_ONLINE), {{a, 2}}, "Operation  |de|Betrieb", operation},
    };
    for (const Conditional& c : cases) {
        setValues(c.values);
        const std::string name = calc.definition(c.id)->name() + " with " + std::to_string(c.values[0].second);
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(entries(*obj), c.entries) << name;
        EXPECT_EQ(menu(obj).label()->str(), c.label) << name;
        expectOnlineAccess(obj, false, name);
    }
}

// Counts how often one variable is fetched. The counts show which operands of each condition are
// actually read.
TEST_F(OnlineMenusTest, ServiceToolTabsFetchEachOperandAsWritten)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        std::vector<std::pair<const char*, int>> values;
        const char* variable;
        long fetches;
    };
    // A case with no values leaves the host without any, and a fetch count of 0 shows the menu
    // never asks for that variable.
    const Case cases[] = {
        // A failed first comparison of an AND leaves the second operand unread.
        {ITEM(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp_ONLINE),
         {{"phys_measid", 1}}, "phys_ident_number", 0},
        {ITEM(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp_ONLINE),
         {{"phys_measid", 2}}, "phys_ident_number", 1},
        // Two conditions one after the other fetch twice, whatever the first gives.
        {ITEM(Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen_ONLINE), {{"phys_measid", 4}}, "phys_measid", 2},
        {ITEM(Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen_ONLINE), {{"phys_measid", 1}}, "phys_measid", 2},
        {ITEM(Tab_s_QX_WK_Process_values_Measured_variables_Measure_values_ONLINE), {{"phys_measid", 1}},
         "phys_measid", 1},
        // The OR on the access level, then its own IF.
        {ITEM(Tab_s_QX_WK_Conf_Supervision_System_Betrieb_ONLINE), {{"trans1_status_access", 2}},
         "trans1_status_access", 2},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_System_Betrieb_ONLINE), {{"trans1_status_access", 1}},
         "trans1_status_access", 3},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker_ONLINE), {{"trans1_status_access", 0}},
         "trans1_status_access", 2},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Sub_Module1_ONLINE), {}, "trans1_status_access", 0},
        {ITEM(Tab_m_certificates_ONLINE), {}, "trans1_status_access", 0},
    };
    for (const Case& c : cases) {
        setValues(c.values);
        run(c.id, c.callback);
        // Only the count of the named variable is checked. Other fetches in the same run are not
        // constrained.
        EXPECT_EQ(fetches(c.variable), c.fetches) << calc.definition(c.id)->name();
    }
}

// The EPD tab shows everything only when detection is above zero. -1 and 0 both count as off and
// leave just the detection member entry.
TEST_F(OnlineMenusTest, EmptyPipePageReadsTheMemberItShows)
{
    const Calls all{"trans1_empty_pipe_detection [std_trans1_empty_pipe_detection]",
                    "trans1_epd_response_time [std_trans1_epd_response_time]",
                    "trans1_empty_pipe_adjust_value q1",
                    "trans1_full_pipe_adjust_value q1",
                    "trans1_oed_full_value q1",
                    "trans1_oed_empty_value q1",
                    "trans1_epd_periode q1"};
    for (const int detection : {-1, 0, 1, 2, 3}) {
        setValues({{"trans1_empty_pipe_detection", detection}});
        auto obj = run(ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE_ONLINE));
        // Detection 3 is on just like 1 and 2. Only the sign decides.
        const bool on = detection > 0;
        EXPECT_EQ(entries(*obj), on ? all : firstOf(all, 1)) << detection;
        EXPECT_EQ(menu(obj).label()->str(), "EPD  |de|MSÜ") << detection;
        EXPECT_EQ(fetches("trans1_empty_pipe_detection"), 1) << detection;
        // When on, the tab reads the profil_par collection five times, and when off, three times.
        // Detection is still fetched only once either way.
        EXPECT_EQ(count("IObjectStore::getCollection(profil_par)"), on ? 5 : 3) << detection;
        expectOnlineAccess(obj, false, std::to_string(detection));
    }
}

// Version and coefficient tabs that hide or qualify entries according to trans1_status_access.
TEST_F(OnlineMenusTest, VersionAndCoefficientTabsFollowTheAccessLevel)
{
    const char* a = "trans1_status_access";
    const Calls sensor{"phys_serial_num [std_Service_V6H0]", "phys_sensor_type [std_Service_V6H1]",
                       "phys_hw_rev_sensor [std_phys_hw_rev_sensor] q1",
                       "phys_hw_ident_sensor [std_phys_hw_ident_sensor] q1",
                       "phys_prod_num_sensor [std_phys_prod_num_sensor] q1", "phys_sw_rev_s_dat [std_Service_V6H5] q1"};
    Calls sensorQualified = sensor;
    // On the version info sensor tab the serial number and sensor type are qualified too, unlike
    // on the sensor version tab.
    sensorQualified[0] += " q1";
    sensorQualified[1] += " q1";
    const Calls amplifier{"phys_hw_rev_amp [std_Service_V7H0] q1",    "phys_hw_ident_amp [std_phys_hw_ident_amp] q1",
                          "phys_sw_rev_amp [std_Service_V7H2] q1",    "phys_sw_ident_amp [std_phys_sw_ident_amp] q1",
                          "phys_prod_num_amp [std_phys_prod_num_amp] q1", "phys_io_type [std_phys_io_type] q1",
                          "phys_hw_rev_io [std_Service_V8H1] q1",     "phys_hw_ident_io [std_phys_hw_ident_io] q1",
                          "phys_sw_rev_io [std_Service_V8H3] q1",     "phys_sw_ident_io [std_phys_sw_ident_io] q1",
                          "phys_prod_num_io [std_phys_prod_num_io] q1"};
    // The amplifier info tab takes the five amplifier entries of the amp version list and ends
    // with the T-DAT software revision.
    const Calls messverstaerker{amplifier[0], amplifier[1], amplifier[2], amplifier[3], amplifier[4],
                                "phys_sw_rev_t_dat [std_Service_V7H5] q1"};
    const Calls fchip{"std_Not_implemented [std_Status_F_Chip]",    "std_Not_implemented [std_System_Options_F_Chip]",
                      "std_Not_implemented [std_Hw_Rev_F_Chip] q1", "std_Not_implemented [std_hw_ident_F_Chip]",
                      "std_Not_implemented [std_Sw_Rev_F_Chip] q1", "std_Not_implemented [std_sw_ident_F_Chip]",
                      "std_Not_implemented [std_prod_nr_F_Chip]"};
    // The I/O module lists the I/O entries with phys_io_type moved to third place, after the two
    // hardware entries.
    const Calls ioModule{amplifier[6], amplifier[7], amplifier[5], amplifier[8], amplifier[9], amplifier[10]};
    const Calls flow{"trans1_flow_coef_temp_KM", "trans1_flow_coef_temp_KM2", "trans1_flow_coef_temp_KT",
                     "trans1_flow_coef_cal_temp_KD1", "trans1_flow_coef_cal_temp_KD2"};
    const Calls density{"trans1_dens_coef_C0", "trans1_dens_coef_C1", "trans1_dens_coef_C2",
                        "trans1_dens_coef_C3", "trans1_dens_coef_C4", "trans1_dens_coef_C5"};
    const Calls additional{"trans1_meas_tube_temp_min", "trans1_meas_tube_temp_max", "trans1_carrier_temp_min",
                           "trans1_carrier_temp_max"};
    // Takes the list by value and appends " q1" to each copy, leaving the original list unchanged
    // for the unqualified cases.
    auto qualified = [](Calls calls) {
        for (auto& c : calls)
            c += " q1";
        return calls;
    };
    // Full access (2) shows every entry. Lower access either removes entries, e.g. the amplifier
    // tab at access 1 keeps indices 2, 5 and 8, or adds qualification 1 to each coefficient.
    const Conditional cases[] = {
        {ITEM(Tab_s_QX_WK_Conf_Sensor_Version_ONLINE), {{a, 2}}, "Sensor Version  |de|Sensor version", sensor},
        {ITEM(Tab_s_QX_WK_Conf_Sensor_Version_ONLINE), {{a, 1}}, "Sensor Version  |de|Sensor version",
         {sensor[0], sensor[1], sensor[5]}},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor_ONLINE), {{a, 2}}, "Sensor  |de|Aufnehmer",
         sensorQualified},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor_ONLINE), {{a, 0}}, "Sensor  |de|Aufnehmer",
         {sensorQualified[0], sensorQualified[1], sensorQualified[5]}},
        {ITEM(Tab_s_QX_WK_Conf_Amp_Version_ONLINE), {{a, 2}}, "Amp. Version  |de|Amp. version", amplifier},
        {ITEM(Tab_s_QX_WK_Conf_Amp_Version_ONLINE), {{a, 1}}, "Amp. Version  |de|Amp. version",
         {amplifier[2], amplifier[5], amplifier[8]}},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker_ONLINE), {{a, 2}},
         "Amplifier  |de|Messverstärker", messverstaerker},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker_ONLINE), {{a, 1}},
         "Amplifier  |de|Messverstärker", {amplifier[2]}},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_FChip_ONLINE), {{a, 2}}, "F Chip", fchip},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_FChip_ONLINE), {{a, 0}}, "F Chip",
         {fchip[0], fchip[1], fchip[4]}},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module_ONLINE), {{a, 2}}, "I/O Module", ioModule},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module_ONLINE), {{a, 3}}, "I/O Module",
         firstOf(ioModule, 4)},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE), {{a, 2}},
         "Flow Coef  |de|Durchfluss Koef.", flow},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE), {{a, 1}},
         "Flow Coef  |de|Durchfluss Koef.", qualified(flow)},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE), {{a, 2}}, "Dens.Coef  |de|Dichte Koef.",
         density},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE), {{a, 0}}, "Dens.Coef  |de|Dichte Koef.",
         qualified(density)},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE), {{a, 2}}, "Add.Coef  |de|Zusatz Koef.",
         additional},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE), {{a, 1}}, "Add.Coef  |de|Zusatz Koef.",
         qualified(additional)},
    };
    // The same loop as the other conditional tests, so labels here must not change with the access
    // level.
    for (const Conditional& c : cases) {
        setValues(c.values);
        const std::string name = calc.definition(c.id)->name() + " with " + std::to_string(c.values[0].second);
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(entries(*obj), c.entries) << name;
        EXPECT_EQ(menu(obj).label()->str(), c.label) << name;
        expectOnlineAccess(obj, false, name);
    }
}

// The offline twins that share a body keep their own access and place, and their stated
// differences.
TEST_F(OnlineMenusTest, OfflineTwinsKeepTheirAccessAndDifferences)
{
    struct Case {
        std::int32_t offline;
        Callback offlineCallback;
        std::int32_t online;
        Callback onlineCallback;
        enumDDAccessType offlineAccess;
        // onlyOffline[i] replaces onlyOnline[i] in the online list, so both lists must have the
        // same length and pair up by index.
        Calls onlyOffline;   // entries of the offline twin where the online one differs
        Calls onlyOnline;
    };
    // Menu_S_Alarm and Page_system_reset keep online access in their offline form. The other twins
    // use offline access.
    const Case cases[] = {
        {ITEM(Tab_s_QX_Device_Matrix_v0), ITEM(Tab_s_QX_Device_Matrix_v0_ONLINE), ACCESS_OFFLINE, {}, {}},
        {ITEM(Menu_S_Alarm), ITEM(Menu_S_Alarm_ONLINE), ACCESS_ONLINE, {}, {}},
        {ITEM(Page_system_reset), ITEM(Page_system_reset_ONLINE), ACCESS_ONLINE, {}, {}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Kommunikation), ITEM(Tab_s_QX_WK_Conf_Basic_function_Kommunikation_ONLINE),
         ACCESS_OFFLINE, {"phys_pa_set_unit_to_bus_offline"}, {"phys_pa_set_unit_to_bus_online"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Prozessparameter),
         ITEM(Tab_s_QX_WK_Conf_Basic_function_Prozessparameter_ONLINE), ACCESS_OFFLINE,
         {"trans1_epd_adjustment q1", "trans1_epd_periode q1"}, {"trans1_epd_adjustment", "trans1_epd_periode"}},
        {ITEM(Tab_s_QX_WK_Conf_Simulat_System), ITEM(Tab_s_QX_WK_Conf_Simulat_System_ONLINE), ACCESS_OFFLINE,
         {"trans1_simu_fail_safemode q1", "trans1_simulation_measurand q1", "trans1_value_simulation_measurand q1"},
         {"trans1_simu_fail_safemode", "trans1_simulation_measurand", "trans1_value_simulation_measurand"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Control_Anzeige), ITEM(Tab_s_QX_WK_Conf_Display_Control_Anzeige_ONLINE),
         ACCESS_OFFLINE, {"phys_display_damping [std_Disp_V3H1] q1"}, {"phys_display_damping [std_Disp_V3H1]"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Summenzaehler),
         ITEM(Tab_s_QX_WK_Conf_Basic_function_Summenzaehler_ONLINE), ACCESS_OFFLINE,
         {"func2_TOT_set_tot [std_func2_TOT_set_tot] q1", "phys_cycle_calc_tot q1"},
         {"func2_TOT_set_tot [std_func2_TOT_set_tot]", "phys_cycle_calc_tot"}},
    };
    for (const Case& c : cases) {
        const std::string name = calc.definition(c.offline)->name();
        auto offline = run(c.offline, c.offlineCallback);
        const Calls offlineCalls = calls;
        // The offline entries are taken before the online run.
        const Calls offlineEntries = entries(*offline);
        auto online = run(c.online, c.onlineCallback);
        EXPECT_EQ(menu(offline).access(), c.offlineAccess) << name;
        EXPECT_EQ(menu(online).access(), ACCESS_ONLINE) << name;
        EXPECT_EQ(menu(offline).label()->str(), menu(online).label()->str()) << name;
        Calls expected = entries(*online);
        // std::replace swaps every occurrence of an online-only entry for its offline counterpart.
        // For example, "trans1_epd_periode" becomes "trans1_epd_periode q1" in the expected list.
        for (std::size_t i = 0; i < c.onlyOnline.size(); ++i)
            std::replace(expected.begin(), expected.end(), c.onlyOnline[i], c.onlyOffline[i]);
        EXPECT_EQ(offlineEntries, expected) << name;
    }
}

// Without answers from the host: the label stays empty, a member entry is left out, a condition
// fails; each missing answer is logged and the menu is still complete.
TEST_F(OnlineMenusTest, MissingHostAnswersLeaveTheRestOfTheMenu)
{
    // With answerNull set the host answers no query. Every check below shows the menu is still
    // built and access still set last.
    host.answerNull = true;
    auto table = run(ITEM(Table_Main_Specialist_ONLINE));
    // The device-id label comes back empty, but both table entries are still there and exactly one
    // message is logged.
    EXPECT_EQ(menu(table).label()->str(), "");
    EXPECT_EQ(entries(*table), (Calls{"Tab_s_QX_Std_Matrix", "Tab_s_PA_Profil"}));
    EXPECT_EQ(host.messages.size(), 1u);
    expectOnlineAccess(table, false, "table");

    host.messages.clear();
    auto page = run(ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE_ONLINE));
    // No member and no detection value, so the member entry is dropped and the condition fails.
    // The page ends up with no entries at all.
    EXPECT_TRUE(entries(*page).empty());
    EXPECT_EQ(host.messages.size(), 2u);   // the member entry and the member operand
    expectOnlineAccess(page, false, "page");
}

}  // namespace items_online_menus_test
