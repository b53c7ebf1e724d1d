// Validity of the local helper variables, the upload and download lists, the late variables, the
// function-block entry menus, the DTM menus, the shortcut variables and the root menus. Analog
// input 1 and totalizer 1 are there on every model; analog input 2 needs the MX model
// (phys_measid 2), totalizers 2 and 3 the MX model with the manufacturer-specific ident number on
// the bus. The service-analysis tabs need service access.
#include "Validity.h"

// ---- service analysis ----

// The service-analysis tabs, online and offline: service access only.
VALID_WITH_SERVICE_ACCESS(Tab_s_Service_Analysis)
VALID_WITH_SERVICE_ACCESS(Tab_s_Service_Analysis_OFFLINE)

// ---- function-block menus ----

// Totalizers 2 and 3 (tab, simulation dialog, diagnosis page, alarm window): not on the LX model;
// on the MX model only while the manufacturer-specific ident number is in use; no other variant.
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(Tab_s_func3)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(Tab_s_func4)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(OnlineDialog_simulation_func3)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(OnlineDialog_simulation_func4)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(Page_diagnosis_func3)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(Page_diagnosis_func4)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(OnlineWindow_S_alarm_func3)
VALID_FOR_MX_WITH_MANUFACTURER_IDENT(OnlineWindow_S_alarm_func4)

// Analog input 2 (tab, diagnosis page): MX model only, whatever the ident number (the variant is
// selected once; 1 answers false).
VALID_FOR_VARIANTS(Tab_s_func5, 2)
VALID_FOR_VARIANTS(Page_diagnosis_func5, 2)

// ---- late variables ----

// The shot time: on both models of the device (the variant is selected once; 4 and 8 answer
// false).
VALID_FOR_VARIANTS(trans1_shot_time, 1, 2)

// ---- always valid ----

// Local helper variables: the abort flag, backups and diagnostic copies, the new totalizer
// channels, the totalizer-unit flags and the placeholder of what is not implemented.
ALWAYS_VALID(local_abort)
ALWAYS_VALID(trans1_status_access_backup)
ALWAYS_VALID(phys_ident_number_LOCAL)
ALWAYS_VALID(phys_ident_number_DIAGNOSTIC)
ALWAYS_VALID(func2_TOT_channel_new)
ALWAYS_VALID(func2_TOT_channel_new_DIAGNOSTIC)
ALWAYS_VALID(func3_TOT_channel_new)
ALWAYS_VALID(func3_TOT_channel_new_DIAGNOSTIC)
ALWAYS_VALID(func4_TOT_channel_new)
ALWAYS_VALID(func4_TOT_channel_new_DIAGNOSTIC)
ALWAYS_VALID(local_func2_TOT_volflow_unit_is_no_longer_default)
ALWAYS_VALID(local_func2_TOT_massflow_unit_is_no_longer_default)
ALWAYS_VALID(local_func2_TOT_channel_new)
ALWAYS_VALID(local_tot1_unit_massflow)
ALWAYS_VALID(local_tot1_unit_volflow)
ALWAYS_VALID(local_func3_TOT_volflow_unit_is_no_longer_default)
ALWAYS_VALID(local_func3_TOT_massflow_unit_is_no_longer_default)
ALWAYS_VALID(local_func3_TOT_channel_new)
ALWAYS_VALID(local_tot2_unit_massflow)
ALWAYS_VALID(local_tot2_unit_volflow)
ALWAYS_VALID(local_func4_TOT_volflow_unit_is_no_longer_default)
ALWAYS_VALID(local_func4_TOT_massflow_unit_is_no_longer_default)
ALWAYS_VALID(local_func4_TOT_channel_new)
ALWAYS_VALID(local_tot3_unit_massflow)
ALWAYS_VALID(local_tot3_unit_volflow)
ALWAYS_VALID(std_not_implemented)
ALWAYS_VALID(phys_write_locking_BACKUP)
ALWAYS_VALID(phys_write_locking_DIAGNOSTIC)

// The download and upload lists: what they hold is settled by their own attributes.
ALWAYS_VALID(download_variables)
ALWAYS_VALID(upload_variables)

// The certificates tab.
ALWAYS_VALID(Tab_m_certificates)

// The device-variant selector and the ident number in use.
ALWAYS_VALID(phys_measid)
ALWAYS_VALID(phys_ident_number)

// Function-block entry menus of analog input 1 and totalizer 1, the reset dialogs (of every
// totalizer), the general diagnosis page and the transducer tabs.
ALWAYS_VALID(Tab_s_func1)
ALWAYS_VALID(Tab_s_func2)
ALWAYS_VALID(OnlineDialog_reset)
ALWAYS_VALID(OnlineDialog_reset_func2)
ALWAYS_VALID(OnlineDialog_reset_func3)
ALWAYS_VALID(OnlineDialog_reset_func4)
ALWAYS_VALID(Page_diagnosis_general)
ALWAYS_VALID(Tab_s_trans1_flow)
ALWAYS_VALID(Tab_s_opconds)
ALWAYS_VALID(Tab_s_const)

// Measurement mode and the unit, range, channel and limit variables of every function block.
ALWAYS_VALID(trans1_measurement_mode)
ALWAYS_VALID(func1_AI_out_unit)
ALWAYS_VALID(func1_AI_pv_lower_range_value)
ALWAYS_VALID(func1_AI_pv_upper_range_value)
ALWAYS_VALID(func1_AI_out_lower_range_value)
ALWAYS_VALID(func1_AI_out_upper_range_value)
ALWAYS_VALID(func2_TOT_channel)
ALWAYS_VALID(func2_TOT_lo_lo_lim)
ALWAYS_VALID(func2_TOT_lo_lim)
ALWAYS_VALID(func2_TOT_hi_lim)
ALWAYS_VALID(func2_TOT_hi_hi_lim)
ALWAYS_VALID(func2_TOT_alarm_hys)
ALWAYS_VALID(func3_TOT_channel)
ALWAYS_VALID(func3_TOT_lo_lo_lim)
ALWAYS_VALID(func3_TOT_lo_lim)
ALWAYS_VALID(func3_TOT_hi_lim)
ALWAYS_VALID(func3_TOT_hi_hi_lim)
ALWAYS_VALID(func3_TOT_alarm_hys)
ALWAYS_VALID(func4_TOT_channel)
ALWAYS_VALID(func4_TOT_lo_lo_lim)
ALWAYS_VALID(func4_TOT_lo_lim)
ALWAYS_VALID(func4_TOT_hi_lim)
ALWAYS_VALID(func4_TOT_hi_hi_lim)
ALWAYS_VALID(func4_TOT_alarm_hys)
ALWAYS_VALID(func5_AI_out_unit)
ALWAYS_VALID(func5_AI_pv_lower_range_value)
ALWAYS_VALID(func5_AI_pv_upper_range_value)
ALWAYS_VALID(func5_AI_out_lower_range_value)
ALWAYS_VALID(func5_AI_out_upper_range_value)

// DTM diagnosis, observe, trend and simulation menus, and the online display pages and groups.
ALWAYS_VALID(DTM_diagnosis_menu)
ALWAYS_VALID(DTM_observe_menu)
ALWAYS_VALID(Page_display_trans1_online)
ALWAYS_VALID(Page_display_ao_online)
ALWAYS_VALID(Page_display_func1_online)
ALWAYS_VALID(Group_display_func1_out_online)
ALWAYS_VALID(Group_display_func1_in_online)
ALWAYS_VALID(Page_display_func2_online)
ALWAYS_VALID(Group_display_func2_out_online)
ALWAYS_VALID(Group_display_func2_in_online)
ALWAYS_VALID(DTM_trend_menu)
ALWAYS_VALID(DTM_simulation_menu)

// Shortcut variables.
ALWAYS_VALID(shortcut_System_reset)
ALWAYS_VALID(shortcut_adjustment_zeropoint)
ALWAYS_VALID(shortcut_phys_ident_number)
ALWAYS_VALID(shortcut_phys_pa_set_unit_to_bus)
ALWAYS_VALID(shortcut_trans1_zero_point_adjust)
ALWAYS_VALID(shortcut_trans1_density_adjust_assign)
ALWAYS_VALID(shortcut_trans1_block_selection)
ALWAYS_VALID(shortcut_phys_pa_input_value)
ALWAYS_VALID(shortcut_trans1_out_value)
ALWAYS_VALID(shortcut_trans1_access_code)
ALWAYS_VALID(shortcut_define_private_code)
ALWAYS_VALID(shortcut_trans1_status_access)
ALWAYS_VALID(shortcut_std_Test_Anzeige)

// The root menus and the user role.
ALWAYS_VALID(DTM_offline_root_menu)
ALWAYS_VALID(DTM_online_root_menu)
ALWAYS_VALID(_FDT_UserRole)
