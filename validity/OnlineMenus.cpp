// Validity of the online menus. Each online menu (name ending in _ONLINE) carries the rule of
// the offline menu of the same name without the suffix: the same operands, constants, cases and
// form of evaluation. The rules are written out here in full, each with its offline twin named.
// Analog input 1 and totalizer 1 are there on every model; of analog input 2 and totalizers 2
// and 3 six menus per block follow the model (and for the totalizers the ident number), the
// others are always valid.
#include "Validity.h"

// ---- role-dependent views ----

// Specialist views (twins of Tab_s_PA_Profil, Tab_s_QX_Std_Matrix): specialist role only.
#define VALID_FOR_SPECIALIST(name)                                            \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        return v.value(item::_FDT_UserRole) == 1;                             \
    }
VALID_FOR_SPECIALIST(Tab_s_PA_Profil_ONLINE)
VALID_FOR_SPECIALIST(Tab_s_QX_Std_Matrix_ONLINE)
#undef VALID_FOR_SPECIALIST

// ---- service-tool tabs ----

// Totalizers 2 and 3 on the bus (twins of the offline Totalisator2 and Totalisator3 tabs): not
// while the profile-specific ident number (0) is in use; the model is not read.
#define VALID_WITH_MANUFACTURER_IDENT(name)                                   \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        return v.value(item::phys_ident_number) != 0;                         \
    }
VALID_WITH_MANUFACTURER_IDENT(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE)
VALID_WITH_MANUFACTURER_IDENT(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE)
#undef VALID_WITH_MANUFACTURER_IDENT

// The info line of the display (twin of Tab_s_QX_WK_Conf_Display_Info_line): MX model or
// variant 8.
bool CAttributeCalculation::validity_Tab_s_QX_WK_Conf_Display_Info_line_ONLINE(Context context, CDDObject*)
{
    ValiditySteps v(*this, context);
    return v.value(item::phys_measid) == 2 || v.value(item::phys_measid) == 8;
}

// ---- function blocks ----

// Totalizers 2 and 3 (tab, diagnosis page, alarm windows, display page, simulation dialog; twins
// of the same menus offline): not on the LX model; on the MX model only while the
// manufacturer-specific ident number is in use; no other variant.
#define VALID_FOR_MX_WITH_MANUFACTURER_IDENT(name)                            \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        const ItemValue m = v.value(item::phys_measid);                       \
        if (m == 1)                                                           \
            return false;                                                     \
        if (m == 2)                                                           \
            return v.value(item::phys_ident_number) != 0;                     \
        return false;                                                         \
    }
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(Tab_s_func3_ONLINE)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(Tab_s_func4_ONLINE)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(Page_diagnosis_func3_ONLINE)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(OnlineWindow_S_alarm_func3_ONLINE)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(OnlineWindow_M_alarm_func3_ONLINE)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(Page_display_func3_ONLINE)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(OnlineDialog_simulation_func3_ONLINE)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(Page_diagnosis_func4_ONLINE)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(OnlineWindow_S_alarm_func4_ONLINE)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(OnlineWindow_M_alarm_func4_ONLINE)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(Page_display_func4_ONLINE)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(OnlineDialog_simulation_func4_ONLINE)
#undef VALID_FOR_MX_WITH_MANUFACTURER_IDENT

// Analog input 2 (tab, diagnosis page, alarm windows, display page, simulation dialog) and the
// mass-flow bar (twins of the same menus offline): MX model only. The variant is selected once;
// the other cases (1, and for all but the tab and the diagnosis page also 4 and 8) answer false.
#define VALID_FOR_MX(name)                                                    \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        const ItemValue m = v.value(item::phys_measid);                       \
        return m == 2;                                                        \
    }
VALID_FOR_MX(Tab_s_func5_ONLINE)
VALID_FOR_MX(Page_diagnosis_func5_ONLINE)
VALID_FOR_MX(OnlineWindow_S_alarm_func5_ONLINE)
VALID_FOR_MX(OnlineWindow_M_alarm_func5_ONLINE)
VALID_FOR_MX(Page_display_func5_ONLINE)
VALID_FOR_MX(OnlineDialog_simulation_func5_ONLINE)
VALID_FOR_MX(BarVal_mass_flow_display_ONLINE)
#undef VALID_FOR_MX

// ---- display values ----

// The sampling frequency (twin of Val_sampling_freq_display): LX or MX model.
bool CAttributeCalculation::validity_Val_sampling_freq_display_ONLINE(Context context, CDDObject*)
{
    ValiditySteps v(*this, context);
    return v.value(item::phys_measid) == 1 || v.value(item::phys_measid) == 2;
}

// Temperature and measured mass flow (twins of Val_temperature_display, Val_mass_flow_display):
// the variants 4 and 8 only, so with neither model of this device.
#define VALID_FOR_4_OR_8(name)                                                     \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*)       \
    {                                                                              \
        ValiditySteps v(*this, context);                                           \
        return v.value(item::phys_measid) == 4 || v.value(item::phys_measid) == 8; \
    }
VALID_FOR_4_OR_8(Val_temperature_display_ONLINE)
VALID_FOR_4_OR_8(Val_mass_flow_display_ONLINE)
#undef VALID_FOR_4_OR_8

// Corrected volume flow and reference density (twins of Val_corr_vol_flow_value,
// Val_ref_density_value): variant 8 only, so with neither model of this device.
#define VALID_FOR_8(name)                                                     \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        return v.value(item::phys_measid) == 8;                               \
    }
VALID_FOR_8(Val_corr_vol_flow_value_ONLINE)
VALID_FOR_8(Val_ref_density_value_ONLINE)
#undef VALID_FOR_8

// The calculated mass flow (twin of Val_calc_mass_flow_display): MX model only.
bool CAttributeCalculation::validity_Val_calc_mass_flow_display_ONLINE(Context context, CDDObject*)
{
    ValiditySteps v(*this, context);
    return v.value(item::phys_measid) == 2;
}

// ---- matrix tabs ----

// Display functions 5, 7, 8 and 9 (twins of the offline tabs): MX model or variant 8 (the
// variant is selected once; 1 and 4 answer false).
#define VALID_FOR_MX_OR_8(name)                                               \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        const ItemValue m = v.value(item::phys_measid);                       \
        return m == 2 || m == 8;                                              \
    }
VALID_FOR_MX_OR_8(Tab_s_QX_Display_Function_v5_ONLINE)
VALID_FOR_MX_OR_8(Tab_s_QX_Display_Function_v7_ONLINE)
VALID_FOR_MX_OR_8(Tab_s_QX_Display_Function_v8_ONLINE)
VALID_FOR_MX_OR_8(Tab_s_QX_Display_Function_v9_ONLINE)
#undef VALID_FOR_MX_OR_8

// The sensor matrix (twin of Tab_s_QX_Sensor_Matrix): the variants 4 and 8 only, so with neither
// model of this device. Both comparisons are made on every call.
bool CAttributeCalculation::validity_Tab_s_QX_Sensor_Matrix_ONLINE(Context context, CDDObject*)
{
    ValiditySteps v(*this, context);
    return v.eitherEquals(item::phys_measid, 4, item::phys_measid, 8);
}

// ---- always valid ----

// Profile and service-tool tabs, the input and output tabs, the totalizer-1 entry tab, the
// identification and certificate tabs, the file and help menus, the transducer pages and tabs,
// the reset dialog and the write-locking dialog with its own online twin.
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_System_parameter_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Add_line_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Control_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Main_line_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Measured_var_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Measured_var_Sys_units_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_System_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_Version_Info_ONLINE)
ALWAYS_VALID(Tab_s_input_ONLINE)
ALWAYS_VALID(Tab_s_output_ONLINE)
ALWAYS_VALID(Tab_s_func2_ONLINE)
ALWAYS_VALID(Tab_s_ident_ONLINE)
ALWAYS_VALID(OnlineDialog_write_locking)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Abgleich_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Funktionsbloecke_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Control_EntVerriegelung_ONLINE)
ALWAYS_VALID(Menu_File_ONLINE)
ALWAYS_VALID(Menu_Help_ONLINE)
ALWAYS_VALID(Page_diagnosis_trans1_ONLINE)
ALWAYS_VALID(Page_display_trans1_ONLINE)
ALWAYS_VALID(Tab_s_trans1_flow_ONLINE)
ALWAYS_VALID(Tab_s_opconds_ONLINE)
ALWAYS_VALID(Tab_s_const_ONLINE)
ALWAYS_VALID(Page_diagnosis_phys_block_ONLINE)
ALWAYS_VALID(OnlineDialog_reset_ONLINE)
ALWAYS_VALID(Page_reset_ONLINE)
ALWAYS_VALID(Tab_s_ident_opunit_ONLINE)
ALWAYS_VALID(Tab_s_certificates_ONLINE)
ALWAYS_VALID(Page_diagnosis_general_ONLINE)
ALWAYS_VALID(Tab_s_ident_device_ONLINE)
ALWAYS_VALID(OnlineDialog_write_locking_ONLINE)

// Every menu of analog input 1 and totalizer 1.
ALWAYS_VALID(Val_func1_out_display_ONLINE)
ALWAYS_VALID(BarVal_out_display_func1_ONLINE)
ALWAYS_VALID(Page_diagnosis_func1_ONLINE)
ALWAYS_VALID(OnlineWindow_S_alarm_func1_ONLINE)
ALWAYS_VALID(OnlineWindow_M_alarm_func1_ONLINE)
ALWAYS_VALID(Page_alarm_overview_func1_ONLINE)
ALWAYS_VALID(Page_alarm_hi_hi_alm_func1_ONLINE)
ALWAYS_VALID(Page_alarm_hi_alm_func1_ONLINE)
ALWAYS_VALID(Page_alarm_lo_alm_func1_ONLINE)
ALWAYS_VALID(Page_alarm_lo_lo_alm_func1_ONLINE)
ALWAYS_VALID(Page_alarm_sum_func1_ONLINE)
ALWAYS_VALID(Page_display_func1_ONLINE)
ALWAYS_VALID(Group_display_func1_ONLINE)
ALWAYS_VALID(Group_display_func1_out_ONLINE)
ALWAYS_VALID(Group_display_func1_in_ONLINE)
ALWAYS_VALID(OnlineDialog_simulation_func1_ONLINE)
ALWAYS_VALID(Page_simulation_input_func1_ONLINE)
ALWAYS_VALID(Group_simulate_input_func1_ONLINE)
ALWAYS_VALID(Page_simulation_output_func1_ONLINE)
ALWAYS_VALID(Group_simulate_output_func1_ONLINE)
ALWAYS_VALID(Tab_s_func1_ONLINE)
ALWAYS_VALID(Tab_s_func1_batch_ONLINE)
ALWAYS_VALID(Tab_s_func1_pv_range_ONLINE)
ALWAYS_VALID(Tab_s_func1_outscale_ONLINE)
ALWAYS_VALID(Tab_s_func1_FSafe_ONLINE)
ALWAYS_VALID(Tab_s_func1_limits_ONLINE)
ALWAYS_VALID(Tab_s_func1_interface_ONLINE)
ALWAYS_VALID(Val_func2_out_display_ONLINE)
ALWAYS_VALID(Page_diagnosis_func2_ONLINE)
ALWAYS_VALID(OnlineWindow_S_alarm_func2_ONLINE)
ALWAYS_VALID(OnlineWindow_M_alarm_func2_ONLINE)
ALWAYS_VALID(Page_alarm_overview_func2_ONLINE)
ALWAYS_VALID(Page_alarm_hi_hi_alm_func2_ONLINE)
ALWAYS_VALID(Page_alarm_hi_alm_func2_ONLINE)
ALWAYS_VALID(Page_alarm_lo_alm_func2_ONLINE)
ALWAYS_VALID(Page_alarm_lo_lo_alm_func2_ONLINE)
ALWAYS_VALID(Page_alarm_sum_func2_ONLINE)
ALWAYS_VALID(OnlineDialog_reset_func2_ONLINE)
ALWAYS_VALID(Page_reset_func2_ONLINE)
ALWAYS_VALID(Page_display_func2_ONLINE)
ALWAYS_VALID(Group_display_func2_ONLINE)
ALWAYS_VALID(Val_display_func2_ONLINE)
ALWAYS_VALID(Group_display_func2_out_ONLINE)
ALWAYS_VALID(Group_display_func2_in_ONLINE)
ALWAYS_VALID(OnlineDialog_simulation_func2_ONLINE)
ALWAYS_VALID(Page_simulation_output_func2_ONLINE)
ALWAYS_VALID(Group_simulate_output_func2_ONLINE)
ALWAYS_VALID(Tab_s_func2_tot_batch_info_ONLINE)
ALWAYS_VALID(Tab_s_func2_tot_limits_ONLINE)
ALWAYS_VALID(OnlineDialog_simulation_func2_TOT_ONLINE)
ALWAYS_VALID(Page_simulation_output_func2_TOT_ONLINE)
ALWAYS_VALID(Group_simulate_output_func2_TOT_ONLINE)

// The other menus of totalizers 2 and 3: output values, alarm pages, reset dialogs and pages,
// display groups, simulation pages, the totalizer tabs and the simulation dialogs of the totals.
ALWAYS_VALID(Val_func3_out_display_ONLINE)
ALWAYS_VALID(Page_alarm_overview_func3_ONLINE)
ALWAYS_VALID(Page_alarm_hi_hi_alm_func3_ONLINE)
ALWAYS_VALID(Page_alarm_hi_alm_func3_ONLINE)
ALWAYS_VALID(Page_alarm_lo_alm_func3_ONLINE)
ALWAYS_VALID(Page_alarm_lo_lo_alm_func3_ONLINE)
ALWAYS_VALID(Page_alarm_sum_func3_ONLINE)
ALWAYS_VALID(OnlineDialog_reset_func3_ONLINE)
ALWAYS_VALID(Page_reset_func3_ONLINE)
ALWAYS_VALID(Group_display_func3_ONLINE)
ALWAYS_VALID(Val_display_func3_ONLINE)
ALWAYS_VALID(Group_display_func3_out_ONLINE)
ALWAYS_VALID(Group_display_func3_in_ONLINE)
ALWAYS_VALID(Page_simulation_output_func3_ONLINE)
ALWAYS_VALID(Group_simulate_output_func3_ONLINE)
ALWAYS_VALID(Tab_s_func3_tot_batch_info_ONLINE)
ALWAYS_VALID(Tab_s_func3_tot_limits_ONLINE)
ALWAYS_VALID(OnlineDialog_simulation_func3_TOT_ONLINE)
ALWAYS_VALID(Page_simulation_output_func3_TOT_ONLINE)
ALWAYS_VALID(Group_simulate_output_func3_TOT_ONLINE)
ALWAYS_VALID(Val_func4_out_display_ONLINE)
ALWAYS_VALID(Page_alarm_overview_func4_ONLINE)
ALWAYS_VALID(Page_alarm_hi_hi_alm_func4_ONLINE)
ALWAYS_VALID(Page_alarm_hi_alm_func4_ONLINE)
ALWAYS_VALID(Page_alarm_lo_alm_func4_ONLINE)
ALWAYS_VALID(Page_alarm_lo_lo_alm_func4_ONLINE)
ALWAYS_VALID(Page_alarm_sum_func4_ONLINE)
ALWAYS_VALID(OnlineDialog_reset_func4_ONLINE)
ALWAYS_VALID(Page_reset_func4_ONLINE)
ALWAYS_VALID(Group_display_func4_ONLINE)
ALWAYS_VALID(Val_display_func4_ONLINE)
ALWAYS_VALID(Group_display_func4_out_ONLINE)
ALWAYS_VALID(Group_display_func4_in_ONLINE)
ALWAYS_VALID(Page_simulation_output_func4_ONLINE)
ALWAYS_VALID(Group_simulate_output_func4_ONLINE)
ALWAYS_VALID(Tab_s_func4_tot_batch_info_ONLINE)
ALWAYS_VALID(Tab_s_func4_tot_limits_ONLINE)
ALWAYS_VALID(OnlineDialog_simulation_func4_TOT_ONLINE)
ALWAYS_VALID(Page_simulation_output_func4_TOT_ONLINE)
ALWAYS_VALID(Group_simulate_output_func4_TOT_ONLINE)

// The other menus of analog input 2: output value and bar, alarm pages, display groups,
// simulation pages and the block's tabs.
ALWAYS_VALID(Val_func5_out_display_ONLINE)
ALWAYS_VALID(BarVal_out_display_func5_ONLINE)
ALWAYS_VALID(Page_alarm_overview_func5_ONLINE)
ALWAYS_VALID(Page_alarm_hi_hi_alm_func5_ONLINE)
ALWAYS_VALID(Page_alarm_hi_alm_func5_ONLINE)
ALWAYS_VALID(Page_alarm_lo_alm_func5_ONLINE)
ALWAYS_VALID(Page_alarm_lo_lo_alm_func5_ONLINE)
ALWAYS_VALID(Page_alarm_sum_func5_ONLINE)
ALWAYS_VALID(Group_display_func5_ONLINE)
ALWAYS_VALID(Group_display_func5_out_ONLINE)
ALWAYS_VALID(Group_display_func5_in_ONLINE)
ALWAYS_VALID(Page_simulation_input_func5_ONLINE)
ALWAYS_VALID(Group_simulate_input_func5_ONLINE)
ALWAYS_VALID(Page_simulation_output_func5_ONLINE)
ALWAYS_VALID(Group_simulate_output_func5_ONLINE)
ALWAYS_VALID(Tab_s_func5_batch_ONLINE)
ALWAYS_VALID(Tab_s_func5_pv_range_ONLINE)
ALWAYS_VALID(Tab_s_func5_outscale_ONLINE)
ALWAYS_VALID(Tab_s_func5_FSafe_ONLINE)
ALWAYS_VALID(Tab_s_func5_limits_ONLINE)
ALWAYS_VALID(Tab_s_func5_interface_ONLINE)

// Transducer tabs, the display values of volume flow and density, the main menus with their
// device, view, alarm, simulation and reset menus, dialogs, pages, debug menus and main tables.
ALWAYS_VALID(Tab_s_trans1_input_meassurelimit_ONLINE)
ALWAYS_VALID(Tab_s_control_parameter_ONLINE)
ALWAYS_VALID(Group_display_volume_flow_ONLINE)
ALWAYS_VALID(Val_density_display_ONLINE)
ALWAYS_VALID(Tab_s_spec_trans1_parameter_ONLINE)
ALWAYS_VALID(Tab_s_QX_Hersteller_Device_Matrix_ONLINE)
ALWAYS_VALID(Tab_s_QX_Hersteller_Diagnosis_Matrix_ONLINE)
ALWAYS_VALID(Tab_spec_parameter_ONLINE)
ALWAYS_VALID(Menu_Main_Specialist_ONLINE)
ALWAYS_VALID(OnlineDialog_phys_ident_number_ONLINE)
ALWAYS_VALID(Menu_S_Device_ONLINE)
ALWAYS_VALID(Menu_M_Device_ONLINE)
ALWAYS_VALID(OnlineDialog_MSUE_Abgleich_ONLINE)
ALWAYS_VALID(Page_MSUE_Service_ONLINE)
ALWAYS_VALID(Menu_S_View_ONLINE)
ALWAYS_VALID(Menu_M_View_ONLINE)
ALWAYS_VALID(Menu_S_Alarm_ONLINE)
ALWAYS_VALID(Menu_M_Alarm_ONLINE)
ALWAYS_VALID(OnlineWindow_display_ONLINE)
ALWAYS_VALID(Val_volume_flow_display_ONLINE)
ALWAYS_VALID(BarVal_volume_flow_display_ONLINE)
ALWAYS_VALID(Page_display_ao_ONLINE)
ALWAYS_VALID(Group_display_ao_ONLINE)
ALWAYS_VALID(OnlineWindow_diagnosis_ONLINE)
ALWAYS_VALID(Menu_S_simulation_ONLINE)
ALWAYS_VALID(Menu_S_reset_func_ONLINE)
ALWAYS_VALID(OnlineDialog_access_code_ONLINE)
ALWAYS_VALID(Page_access_code_ONLINE)
ALWAYS_VALID(Group_access_code_ONLINE)
ALWAYS_VALID(debug_code_ONLINE)
ALWAYS_VALID(Menu_Procedures_ONLINE)
ALWAYS_VALID(OnlineDialog_system_reset_ONLINE)
ALWAYS_VALID(Page_system_reset_ONLINE)
ALWAYS_VALID(Menu_Debuggen_ONLINE)
ALWAYS_VALID(Menu_Debuggen1_ONLINE)
ALWAYS_VALID(Menu_Debuggen2_ONLINE)
ALWAYS_VALID(Table_Main_Specialist_ONLINE)
ALWAYS_VALID(Table_Main_Maintenance_ONLINE)
ALWAYS_VALID(Tab_s_QX_Std_Opalcast_ONLINE)

// Operating-matrix, matrix-group, display-function (3, 4, 6) and sensor-function tabs.
ALWAYS_VALID(Tab_s_interface_ONLINE)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_ONLINE)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix_ONLINE)
ALWAYS_VALID(Tab_s_QX_Display_Matrix_ONLINE)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v0_ONLINE)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix_v0_ONLINE)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v1_ONLINE)
ALWAYS_VALID(Tab_s_QX_v2_ONLINE)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v3_ONLINE)
ALWAYS_VALID(Tab_s_QX_Display_Function_v3_ONLINE)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v4_ONLINE)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix_v4_ONLINE)
ALWAYS_VALID(Tab_s_QX_Display_Function_v4_ONLINE)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v5_ONLINE)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v6_ONLINE)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix_v6_ONLINE)
ALWAYS_VALID(Tab_s_QX_Display_Function_v6_ONLINE)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v7_ONLINE)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix_v7_ONLINE)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v8_ONLINE)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix_v8_ONLINE)
ALWAYS_VALID(Tab_s_QX_Device_Matrix_v9_ONLINE)
ALWAYS_VALID(Tab_s_QX_Diagnosis_Matrix_v9_ONLINE)
ALWAYS_VALID(Tab_s_QX_vA_ONLINE)
ALWAYS_VALID(Tab_s_QX_Sensor_Function_v3_ONLINE)
ALWAYS_VALID(Tab_s_QX_Sensor_Function_v4_ONLINE)
ALWAYS_VALID(Tab_s_QX_Sensor_Function_v5_ONLINE)
ALWAYS_VALID(Tab_s_QX_Sensor_Function_v6_ONLINE)

// The service-tool tree, the totalizer value tabs among it, and the certificates tab.
ALWAYS_VALID(Tab_s_QX_WK_TraceDesk_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Process_values_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Process_values_Measured_variables_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Process_values_Measured_variables_Measure_values_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Measured_var_Sys_units_Einstellungen_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Measured_var_Special_units_freie_Einheit_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Control_Betrieb_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Control_Anzeige_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Main_line_Konfiguration_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Main_line_Multiplex_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Add_line_Konfiguration_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Add_line_Multiplex_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Info_line_Konfiguration_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Display_Info_line_Multiplex_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Summenzaehler_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Kommunikation_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1_value_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2_value_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3_value_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Information_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Prozessparameter_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Betrieb_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_System_Einstellungen_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Simulat_System_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_System_Betrieb_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Sensor_Version_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Amp_Version_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_Version_Info_FChip_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Sub_Module1_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE)
ALWAYS_VALID(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE)
ALWAYS_VALID(Tab_m_certificates_ONLINE)
