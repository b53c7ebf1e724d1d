// Validity of the identification items, the application menus and the transducer block's
// variables, menus and local variables.
//
// Most conditions follow the device variant in phys_measid: 1 is the LX model, 2 the MX model; the
// variants coded 4 and 8 are no model of this device, so their items stay invalid with either
// model and become valid only if the host holds 4 or 8. A select on phys_measid fetches it once;
// a chain of comparisons fetches it anew for each comparison it reaches.
#include "Validity.h"

// ---- conditions on the access level and on other transducer settings ----

// The electrode cleaning items: never valid; nothing is read.
NEVER_VALID(trans1_ecc)
NEVER_VALID(trans1_ecc_duration)
NEVER_VALID(trans1_ecc_recovery_time)
NEVER_VALID(trans1_ecc_cleaning_cycle)
NEVER_VALID(trans1_ecc_polarity)

// The open-electrode detection values and the empty-pipe detection period: service access only.
VALID_WITH_SERVICE_ACCESS(trans1_oed_empty_value)
VALID_WITH_SERVICE_ACCESS(trans1_oed_full_value)
VALID_WITH_SERVICE_ACCESS(trans1_epd_periode)

// The empty- and full-pipe adjust values: only with the empty-pipe electrode fitted, and then only
// with service access (the access level is not read without the electrode).
#define VALID_WITH_ELECTRODE_AND_SERVICE_ACCESS(name)                        \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        return v.value(item::trans1_epd_electrode) == 1 &&                    \
               v.value(item::trans1_status_access) == 2;                      \
    }
VALID_WITH_ELECTRODE_AND_SERVICE_ACCESS(trans1_empty_pipe_adjust_value)
VALID_WITH_ELECTRODE_AND_SERVICE_ACCESS(trans1_full_pipe_adjust_value)
#undef VALID_WITH_ELECTRODE_AND_SERVICE_ACCESS

// Pressure shock suppression and the switching values of the low-flow cutoff: only while the
// cutoff is assigned to a flow (not "Off").
#define VALID_WHILE_LOW_FLOW_CUTOFF_ASSIGNED(name)                            \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        return !(v.value(item::trans1_assign_low_flow_cutoff) == 0);          \
    }
VALID_WHILE_LOW_FLOW_CUTOFF_ASSIGNED(trans1_pressure_shock_surpres)
VALID_WHILE_LOW_FLOW_CUTOFF_ASSIGNED(trans1_on_value_low_flow_cutoff)
VALID_WHILE_LOW_FLOW_CUTOFF_ASSIGNED(trans1_off_value_low_flow_cutoff)
#undef VALID_WHILE_LOW_FLOW_CUTOFF_ASSIGNED

// The simulation value of the measurand being simulated: volume flow ...
bool CAttributeCalculation::validity_trans1_value_simulation_measurand(Context context, CDDObject*)
{
    ValiditySteps v(*this, context);
    return !(v.value(item::trans1_simulation_measurand) != 1);
}

// ... or mass flow.
bool CAttributeCalculation::validity_trans1_value_simulation_measurand_Ex(Context context, CDDObject*)
{
    ValiditySteps v(*this, context);
    return !(v.value(item::trans1_simulation_measurand) != 2);
}

// ---- conditions on the device variant ----

// Sampling frequency, integration time, measuring period and K-factors: the LX and MX models.
VALID_FOR_VARIANTS(trans1_sampling_freq_value, 1, 2)
VALID_FOR_VARIANTS(trans1_sampling_freq_units, 1, 2)
VALID_FOR_VARIANTS(trans1_integration_time, 1, 2)
VALID_FOR_VARIANTS(trans1_measuring_periode, 1, 2)
VALID_FOR_VARIANTS(trans1_k_factor_positive, 1, 2)
VALID_FOR_VARIANTS(trans1_k_factor_negative, 1, 2)

// The sampling frequency display: LX, else MX (the variant is fetched again for the second test).
VALID_IF_VARIANT_IS_EITHER(Val_sampling_freq_display, 1, 2)

// Mass flow, temperature and density: only the MX model measures them.
VALID_FOR_VARIANTS(trans1_unit_massflow, 2)
VALID_FOR_VARIANTS(trans1_unit_temperature, 2)
VALID_FOR_VARIANTS(trans1_unit_density, 2)
VALID_FOR_VARIANTS(trans1_density, 2)
VALID_FOR_VARIANTS(trans1_calc_mass_flow, 2)

// The mass unit: every variant but the LX model.
bool CAttributeCalculation::validity_trans1_unit_mass(Context context, CDDObject*)
{
    ValiditySteps v(*this, context);
    return v.value(item::phys_measid) != 1;
}

// The density unit of the MX model and of the variants 4 and 8.
VALID_FOR_VARIANTS(trans1_unit_density_VRX, 2, 4, 8)

// Items of the variants 4 and 8: carrier tube, oscillation, gas mode, density coefficients and
// adjustment, temperature limits.
VALID_FOR_VARIANTS(trans1_carr_tube_temp, 4, 8)
VALID_FOR_VARIANTS(trans1_supervision_mode, 4, 8)
VALID_FOR_VARIANTS(trans1_osc_amplitude, 4, 8)
VALID_FOR_VARIANTS(trans1_amp_gain, 4, 8)
VALID_FOR_VARIANTS(trans1_gas_mode, 4, 8)
VALID_FOR_VARIANTS(trans1_k_factor, 4, 8)
VALID_FOR_VARIANTS(trans1_unit_massflow_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(trans1_density_damping, 4, 8)
VALID_FOR_VARIANTS(trans1_mass_flow_value, 4, 8)
VALID_FOR_VARIANTS(trans1_temperature_value, 4, 8)
VALID_FOR_VARIANTS(trans1_zeropoint_adjust, 4, 8)
VALID_FOR_VARIANTS(trans1_density_ref_value, 4, 8)
VALID_FOR_VARIANTS(trans1_service_testpoint_assign, 4, 8)
VALID_FOR_VARIANTS(trans1_density_adjust_assign, 4, 8)
VALID_FOR_VARIANTS(trans1_restore_origin, 4, 8)
VALID_FOR_VARIANTS(trans1_flow_coef_temp_KM, 4, 8)
VALID_FOR_VARIANTS(trans1_flow_coef_temp_KM2, 4, 8)
VALID_FOR_VARIANTS(trans1_flow_coef_temp_KT, 4, 8)
VALID_FOR_VARIANTS(trans1_flow_coef_cal_temp_KD1, 4, 8)
VALID_FOR_VARIANTS(trans1_flow_coef_cal_temp_KD2, 4, 8)
VALID_FOR_VARIANTS(trans1_dens_coef_C0, 4, 8)
VALID_FOR_VARIANTS(trans1_dens_coef_C1, 4, 8)
VALID_FOR_VARIANTS(trans1_dens_coef_C2, 4, 8)
VALID_FOR_VARIANTS(trans1_dens_coef_C3, 4, 8)
VALID_FOR_VARIANTS(trans1_dens_coef_C4, 4, 8)
VALID_FOR_VARIANTS(trans1_dens_coef_C5, 4, 8)
VALID_FOR_VARIANTS(trans1_dens_coef_C0_ori, 4, 8)
VALID_FOR_VARIANTS(trans1_dens_coef_C1_ori, 4, 8)
VALID_FOR_VARIANTS(trans1_dens_coef_C2_ori, 4, 8)
VALID_FOR_VARIANTS(trans1_dens_coef_C3_ori, 4, 8)
VALID_FOR_VARIANTS(trans1_dens_coef_C4_ori, 4, 8)
VALID_FOR_VARIANTS(trans1_dens_coef_C5_ori, 4, 8)
VALID_FOR_VARIANTS(trans1_meas_tube_temp_min, 4, 8)
VALID_FOR_VARIANTS(trans1_meas_tube_temp_max, 4, 8)
VALID_FOR_VARIANTS(trans1_carrier_temp_min, 4, 8)
VALID_FOR_VARIANTS(trans1_carrier_temp_max, 4, 8)

// The temperature display: variant 4, else variant 8 (fetched again for the second test).
VALID_IF_VARIANT_IS_EITHER(Val_temperature_display, 4, 8)

// Corrected volume flow, reference density and the gas data: variant 8 only.
VALID_FOR_VARIANTS(trans1_unit_corr_vol_flow, 8)
VALID_FOR_VARIANTS(trans1_gas_type, 8)
VALID_FOR_VARIANTS(trans1_sonic_velocity, 8)
VALID_FOR_VARIANTS(trans1_temp_coeff_sonic_velocity, 8)
VALID_FOR_VARIANTS(trans1_unit_ref_density, 8)
VALID_FOR_VARIANTS(trans1_corr_vol_flow_value, 8)
VALID_FOR_VARIANTS(trans1_ref_density_value, 8)
VALID_FOR_VARIANTS(trans1_corr_vol_calc_mode, 8)
VALID_FOR_VARIANTS(trans1_exp_coeff_lin, 8)
VALID_FOR_VARIANTS(trans1_exp_coeff_quad, 8)
VALID_FOR_VARIANTS(trans1_ref_temperature, 8)

// The corrected volume flow display: variant 8 only.
VALID_IF_VARIANT_IS(Val_corr_vol_flow_value, 8)

// The reference density display: variant 8 only.
VALID_IF_VARIANT_IS(Val_ref_density_value, 8)

// ---- always valid ----

// Identification.
ALWAYS_VALID(__GVR__phys_device_man_id)
ALWAYS_VALID(__GVR__device_man_id)
ALWAYS_VALID(__GVR__phys_device_id)
ALWAYS_VALID(__GVR__DD_device_id)
ALWAYS_VALID(__GVR__phys_software_rev)
ALWAYS_VALID(__GVR__software_rev)
ALWAYS_VALID(__GVR__dummy__8bit)
ALWAYS_VALID(__GVR__dummy__16bit)
ALWAYS_VALID(__GVR__dummy__32bit)
ALWAYS_VALID(__GVR__phys_profile_rev)
ALWAYS_VALID(__GVR__profile_rev)
ALWAYS_VALID(__GVR__ident_number)

// Application menus.
ALWAYS_VALID(Menu_File)
ALWAYS_VALID(Menu_Help)

// Transducer block header, modes and alarm summary.
ALWAYS_VALID(trans1_blk_reserve)
ALWAYS_VALID(trans1_blk_object)
ALWAYS_VALID(trans1_blk_parent_class)
ALWAYS_VALID(trans1_blk_class)
ALWAYS_VALID(trans1_blk_dd_reference)
ALWAYS_VALID(trans1_blk_dd_rev)
ALWAYS_VALID(trans1_blk_profile)
ALWAYS_VALID(trans1_blk_profile_rev)
ALWAYS_VALID(trans1_blk_execution_time)
ALWAYS_VALID(trans1_blk_highest_rel_offset)
ALWAYS_VALID(trans1_blk_index_view_1)
ALWAYS_VALID(trans1_blk_num_view_lists)
ALWAYS_VALID(trans1_st_rev)
ALWAYS_VALID(trans1_tag_desc)
ALWAYS_VALID(trans1_strategy)
ALWAYS_VALID(trans1_alert_key)
ALWAYS_VALID(trans1_target_mode)
ALWAYS_VALID(trans1_actual_mode)
ALWAYS_VALID(trans1_permitted_mode)
ALWAYS_VALID(trans1_normal_mode)
ALWAYS_VALID(trans1_current_state_alarm_sum)
ALWAYS_VALID(trans1_unacknowledged_state_alarm_sum)
ALWAYS_VALID(trans1_unreported_state_alarm_sum)
ALWAYS_VALID(trans1_disabled_state_alarm_sum)

// Volume flow measurement: calibration, zero point, nominal size, volume flow and its limits.
ALWAYS_VALID(trans1_calibration_factor)
ALWAYS_VALID(trans1_low_flow_cutoff)
ALWAYS_VALID(trans1_flow_direction)
ALWAYS_VALID(trans1_zero_point)
ALWAYS_VALID(trans1_zero_point_adjust)
ALWAYS_VALID(trans1_zero_point_unit)
ALWAYS_VALID(trans1_nominal_size)
ALWAYS_VALID(trans1_nominal_size_units)
ALWAYS_VALID(trans1_volume_flow_status_quality)
ALWAYS_VALID(trans1_volume_flow_status_limit)
ALWAYS_VALID(trans1_volume_flow_unit)
ALWAYS_VALID(trans1_volume_flow_lower_limit)
ALWAYS_VALID(trans1_volume_flow_upper_limit)
ALWAYS_VALID(trans1_temperature_unit)

// The flow tab and the transducer block's diagnosis and display pages.
ALWAYS_VALID(Tab_m_trans1_flow)
ALWAYS_VALID(Page_diagnosis_trans1)
ALWAYS_VALID(Page_display_trans1)

// Sampling frequency status and the private code.
ALWAYS_VALID(trans1_sampling_freq_status_quality)
ALWAYS_VALID(trans1_sampling_freq_status_limit)
ALWAYS_VALID(trans1_define_private_code)

// Low-flow cutoff assignment, empty-pipe detection, damping, alarm delay, simulated measurand.
ALWAYS_VALID(trans1_assign_low_flow_cutoff)
ALWAYS_VALID(trans1_epd_electrode)
ALWAYS_VALID(trans1_empty_pipe_detection)
ALWAYS_VALID(trans1_epd_adjustment)
ALWAYS_VALID(trans1_epd_response_time)
ALWAYS_VALID(trans1_system_damping)
ALWAYS_VALID(trans1_zero_point_qx)
ALWAYS_VALID(trans1_alarm_delay)
ALWAYS_VALID(trans1_simulation_measurand)

// Fail-safe simulation, output value, baud rate, configuration check, totalizer channel, device
// id and volume flow value.
ALWAYS_VALID(trans1_simu_fail_safemode)
ALWAYS_VALID(trans1_block_selection)
ALWAYS_VALID(trans1_out_value)
ALWAYS_VALID(trans1_out_value_status_quality)
ALWAYS_VALID(trans1_out_value_status_limit)
ALWAYS_VALID(trans1_actual_baudrate)
ALWAYS_VALID(trans1_check_configuration)
ALWAYS_VALID(trans1_Totalizer_Channel)
ALWAYS_VALID(trans1_device_id)
ALWAYS_VALID(trans1_volume_flow_value)

// Measuring-limit and control-parameter tabs.
ALWAYS_VALID(Tab_s_trans1_input_meassurelimit)
ALWAYS_VALID(Tab_m_trans1_input_meassurelimit)
ALWAYS_VALID(Tab_s_control_parameter)
ALWAYS_VALID(Tab_m_control_parameter)

// Local variables.
ALWAYS_VALID(std_Not_implemented)
ALWAYS_VALID(std_Rst_Datafailure_Verweis)
ALWAYS_VALID(std_menu_device_adjust)
ALWAYS_VALID(std_Zuordnung_Zeile2)
ALWAYS_VALID(menutree_selection)
ALWAYS_VALID(select_Totalizer)
ALWAYS_VALID(local_access_code)
ALWAYS_VALID(local_define_private_code)
ALWAYS_VALID(never_used)

// Value displays and the parameter and matrix tabs.
ALWAYS_VALID(Group_display_volume_flow)
ALWAYS_VALID(Val_density_display)
ALWAYS_VALID(Tab_s_spec_trans1_parameter)
ALWAYS_VALID(Tab_m_spec_trans1_parameter)
ALWAYS_VALID(Tab_s_QX_Hersteller_Device_Matrix)
ALWAYS_VALID(Tab_s_QX_Hersteller_Diagnosis_Matrix)
