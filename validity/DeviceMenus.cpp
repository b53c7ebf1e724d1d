// Validity of the device menus, the offline tabs and the service-tool tabs. The role-dependent
// views decide by the user role alone; the items below them carry their own rules or none, so the
// role acts through those views. The mass-flow displays and some display-function tabs need the
// MX model (phys_measid 2); a few items test the variants 4 and 8, which are no model of this
// device, and so are never valid with either model. The totalizer-2 and totalizer-3 tabs of the
// service tool need the manufacturer-specific ident number on the bus.
#include "Validity.h"

// ---- role-dependent views ----

// Specialist views: valid in the specialist role only.
VALID_FOR_SPECIALIST(Tab_s_QX_Std_Matrix)
VALID_FOR_SPECIALIST(Tab_s_PA_Profil)

// Maintenance views: valid in the maintenance role only.
VALID_FOR_MAINTENANCE(Tab_m_QX_Std_Matrix)
VALID_FOR_MAINTENANCE(Tab_m_PA_Profil)

// ---- display values and bars ----

// The calculated mass flow: MX model only.
VALID_IF_VARIANT_IS(Val_calc_mass_flow_display, 2)

// The measured mass flow: the variants 4 and 8 only, so with neither model of this device.
VALID_IF_VARIANT_IS_EITHER(Val_mass_flow_display, 4, 8)

// The mass-flow bar: MX model only (the variant is selected once; 1, 4 and 8 answer false).
VALID_FOR_VARIANTS(BarVal_mass_flow_display, 2)

// ---- offline tabs ----

// Display functions 5, 7, 8 and 9: MX model or variant 8 (the variant is selected once; 1 and 4
// answer false).
VALID_FOR_VARIANTS(Tab_s_QX_Display_Function_v5, 2, 8)
VALID_FOR_VARIANTS(Tab_s_QX_Display_Function_v7, 2, 8)
VALID_FOR_VARIANTS(Tab_s_QX_Display_Function_v8, 2, 8)
VALID_FOR_VARIANTS(Tab_s_QX_Display_Function_v9, 2, 8)

// The sensor matrix: the variants 4 and 8 only, so with neither model of this device. Both
// comparisons are made on every call.
VALID_IF_VARIANT_IS_EITHER_READING_BOTH(Tab_s_QX_Sensor_Matrix, 4, 8)

// ---- service-tool tabs ----

// The info line of the display: MX model or variant 8.
VALID_IF_VARIANT_IS_EITHER(Tab_s_QX_WK_Conf_Display_Info_line, 2, 8)

// Totalizers 2 and 3 on the bus: not while the profile-specific ident number (0) is in use; the
// model is not read.
VALID_WITH_MANUFACTURER_IDENT(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2)
VALID_WITH_MANUFACTURER_IDENT(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3)

// ---- always valid ----

// The observe menu, the main menus with their device, view, alarm, simulation and reset menus, the
// dialogs, pages and groups, the display and diagnosis windows, the volume-flow display items, the
// debug menus and the two main tables, which do not read the role themselves.
ALWAYS_VALID(__menu_Observe)
ALWAYS_VALID(Menu_Main_Specialist)
ALWAYS_VALID(Menu_Main_Maintenance)
ALWAYS_VALID(OnlineDialog_phys_ident_number)
ALWAYS_VALID(Menu_S_Device)
ALWAYS_VALID(Menu_M_Device)
ALWAYS_VALID(OnlineDialog_MSUE_Abgleich)
ALWAYS_VALID(Page_MSUE_Service)
ALWAYS_VALID(Menu_S_View)
ALWAYS_VALID(Menu_M_View)
ALWAYS_VALID(Menu_S_Alarm)
ALWAYS_VALID(Menu_M_Alarm)
ALWAYS_VALID(OnlineWindow_display)
ALWAYS_VALID(Val_volume_flow_display)
ALWAYS_VALID(BarVal_volume_flow_display)
ALWAYS_VALID(Page_display_ao)
ALWAYS_VALID(Group_display_ao)
ALWAYS_VALID(OnlineWindow_diagnosis)
ALWAYS_VALID(Menu_S_simulation)
ALWAYS_VALID(Menu_S_reset_func)
ALWAYS_VALID(OnlineDialog_access_code)
ALWAYS_VALID(Page_access_code)
ALWAYS_VALID(Group_access_code)
ALWAYS_VALID(debug_code)
ALWAYS_VALID(Menu_Procedures)
ALWAYS_VALID(OnlineDialog_system_reset)
ALWAYS_VALID(Page_system_reset)
ALWAYS_VALID(OnlineDialog_qx_simulation)
ALWAYS_VALID(Menu_Debuggen)
ALWAYS_VALID(Menu_Debuggen1)
ALWAYS_VALID(Menu_Debuggen2)
ALWAYS_VALID(Table_Main_Specialist)
ALWAYS_VALID(Table_Main_Maintenance)

// Offline tabs: the tab beside the standard views, the profile sub-tabs, the interface tab, the
// operating-matrix and matrix-group tabs, display functions 3, 4 and 6 and the sensor functions.
ALWAYS_VALID(Tab_s_QX_Std_Opalcast)
ALWAYS_VALID(Tab_s_input)
ALWAYS_VALID(Tab_m_input)
ALWAYS_VALID(Tab_s_output)
ALWAYS_VALID(Tab_m_output)
ALWAYS_VALID(Tab_s_interface)
ALWAYS_VALID(Tab_s_QX_Device_Matrix)
ALWAYS_VALID(Tab_m_QX_Device_Matrix)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix)
ALWAYS_VALID(Tab_m_QX_Diagnosis_Matrix)
ALWAYS_VALID(Tab_s_QX_Display_Matrix)
ALWAYS_VALID(Tab_m_QX_Display_Matrix)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v0)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix_v0)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v1)
ALWAYS_VALID(Tab_s_QX_v2)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v3)
ALWAYS_VALID(Tab_s_QX_Display_Function_v3)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v4)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix_v4)
ALWAYS_VALID(Tab_s_QX_Display_Function_v4)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v5)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v6)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix_v6)
ALWAYS_VALID(Tab_s_QX_Display_Function_v6)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v7)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix_v7)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v8)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix_v8)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v9)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix_v9)
ALWAYS_VALID(Tab_s_QX_vA)
ALWAYS_VALID(Tab_s_QX_Sensor_Function_v3)
ALWAYS_VALID(Tab_s_QX_Sensor_Function_v4)
ALWAYS_VALID(Tab_s_QX_Sensor_Function_v5)
ALWAYS_VALID(Tab_s_QX_Sensor_Function_v6)

// The service-tool tree, with the reference variable among its tabs.
ALWAYS_VALID(Tab_s_QX_WK_TraceDesk)
ALWAYS_VALID(Tab_s_QX_WK_Conf)
ALWAYS_VALID(Tab_s_QX_WK_Process_values)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Measured_var)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision)
ALWAYS_VALID(Tab_s_QX_WK_Process_values_Measured_variables)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Measured_var_Sys_units)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Control)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Main_line)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Add_line)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Process_parameter)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_System_parameter)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Sensor_data)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_System)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_Version_Info)
ALWAYS_VALID(Tab_s_QX_WK_Process_values_Measured_variables_Measure_values)
ALWAYS_VALID(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function)
ALWAYS_VALID(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Measured_var_Sys_units_Einstellungen)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Measured_var_Sys_units_Zusatzeinstell)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Measured_var_Special_units_freie_Einheit)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Control_Betrieb)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Control_EntVerriegelung)
ALWAYS_VALID(Verweis3)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Control_Anzeige)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Main_line_Konfiguration)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Main_line_Multiplex)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Add_line_Konfiguration)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Add_line_Multiplex)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Info_line_Konfiguration)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Info_line_Multiplex)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Summenzaehler)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Kommunikation)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Einstellungen)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Funktionsbloecke)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1_value)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2_value)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3_value)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Betriebsmodus)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Information)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Prozessparameter)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Einstellungen)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Abgleich)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Ref_Parameter)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Einstellungen)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Betrieb)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_System_Einstellungen)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Simulat_System)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_System_Betrieb)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Sensor_Version)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Amp_Version)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_Version_Info_FChip)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Sub_Module1)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Durchfluss_Koef)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Dichte_Koef)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Zusatz_koef)
