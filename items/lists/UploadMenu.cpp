// The upload menu: the read list of the instrument's parameters, with the methods the host runs
// before and after reading them. Which parameters it lists follows the instrument variant, the
// access status, the ident-number selection and the display lines' assignments.
#include "ParameterLists.h"

namespace {

// The parameters read from one analog input block.
void readAnalogInput(MenuSteps& m, const analog_input::AnalogInputInstance& ai)
{
    // The block's identity, channel and process-value range come first, then its output unit and
    // scaling.
    m.entries({ai.funcN_AI_st_rev,
               ai.funcN_AI_channel,
               ai.funcN_AI_pv_lower_range_value,
               ai.funcN_AI_pv_upper_range_value,
               ai.funcN_AI_out_unit,
               ai.funcN_AI_out_unit_text,
               ai.funcN_AI_out_decimal_point,
               ai.funcN_AI_out_lower_range_value,
               ai.funcN_AI_out_upper_range_value});
    // Placed between the two groups, so the limits land after the output range and before the
    // batch data.
    parameter_lists::analogInputLimits(m, ai);
    m.entries({ai.funcN_AI_batch_id,
               ai.funcN_AI_batch_unit,
               ai.funcN_AI_batch_operation,
               ai.funcN_AI_batch_phase});
}

} // namespace

// Starts the menu with its label, online access and the host actions, opens the item list, then
// appends entries in code order. Each condition reads the device's current value of phys_measid,
// trans1_status_access, phys_ident_number or phys_hmi_assign_line through the steps object, so the
// same call yields a different list for a different device state. done() returns the built object.
CDDObject* CAttributeCalculation::calc_download_variables(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    // One text holds every language: the default first, then each translation after its |de|,
    // |fr|, |it| or |es| tag.
    m.label("&Upload Menu  |de|&Uploadmenü  |fr|Menu &Upload  |it|Menu Cari&ca  |es|&Menú Cargar");
    m.access(ACCESS_ONLINE);
    // Two actions run before the read and two after it. The last post-read action is the same
    // method the ident-number selector runs before and after an edit.
    m.preReadActions({item::pre_read_download_variables_lock, item::pre_read_download_variables});
    m.postReadActions({item::post_read_download_variables_lock, item::method_phys_ident_number_remember});
    // Every menu here calls items() before its first entry.
    m.items();

    // Read for every variant. phys_measid is among these entries, and the tests below branch on
    // its value.
    m.entries({item::phys_tag_desc,
               item::phys_device_id,
               item::phys_descriptor,
               item::phys_message,
               item::phys_device_man_id,
               item::phys_device_ser_num,
               item::phys_software_rev,
               item::phys_hardware_rev,
               item::phys_blk_profile_rev,
               item::phys_st_rev,
               item::phys_ident_number,
               item::phys_install_date,
               item::phys_device_certification,
               item::phys_hw_write_protection,
               item::phys_actual_error_code,
               item::phys_bus_address,
               item::phys_measid,
               item::phys_pa_input_value,
               item::phys_hmi_lcd_backlight,
               item::phys_operation_hours_s_r,
               item::phys_access_code_counter,
               item::trans1_Totalizer_Channel,
               item::trans1_low_flow_cutoff,
               item::trans1_volume_flow_unit,
               item::trans1_volume_flow_value,
               item::trans1_zero_point_unit,
               item::trans1_nominal_size_units,
               item::trans1_calibration_factor,
               item::trans1_measurement_mode,
               item::trans1_flow_direction,
               item::trans1_zero_point,
               item::trans1_zero_point_qx,
               item::trans1_nominal_size});
    // The variant picks the blocks below. For example, measid 1 adds this block and the second
    // display line. Measid 2 adds this block, the mass-flow units, the multi-line display, the
    // addition and information lines, the transmitter and I/O revisions, the pressure-shock and
    // density pair, and the extra totalizers. Measid 4 adds only the VRX density unit, the second
    // display line and the mass-flow and density group.
    if (m.oneOf(item::phys_measid, {1, 2}))
        m.entries({item::phys_prev_sys_cond,
                   item::trans1_volume_flow_lower_limit,
                   item::trans1_volume_flow_upper_limit,
                   item::trans1_sampling_freq_units,
                   item::trans1_epd_periode,
                   item::trans1_measuring_periode});
    if (m.value(item::phys_measid) == 2)
        m.entries({item::trans1_calc_mass_flow,
                   item::trans1_unit_density,
                   item::trans1_unit_massflow});
    // Only values 4 and 8 reach this entry. Neither passes the test just above.
    if (m.oneOf(item::phys_measid, {4, 8}))
        m.entry(item::trans1_unit_density_VRX);
    // Read for every variant. It ends with the first display line's assignment, which the next
    // test reads.
    m.entries({item::trans1_assign_low_flow_cutoff,
               item::trans1_on_value_low_flow_cutoff,
               item::trans1_off_value_low_flow_cutoff,
               item::trans1_empty_pipe_detection,
               item::trans1_full_pipe_adjust_value,
               item::trans1_empty_pipe_adjust_value,
               item::trans1_oed_empty_value,
               item::trans1_oed_full_value,
               item::trans1_epd_response_time,
               item::trans1_epd_periode,
               item::trans1_epd_electrode,
               item::trans1_actual_baudrate,
               item::trans1_device_id,
               item::trans1_check_configuration,
               item::trans1_install_direction_sensor,
               item::trans1_system_damping,
               item::trans1_integration_time,
               item::trans1_positive_zero_return,
               item::trans1_k_factor_positive,
               item::trans1_k_factor_negative,
               item::trans1_zero_point_qx,
               item::trans1_nominal_diameter,
               item::trans1_shot_time,
               item::phys_language,
               item::phys_display_damping,
               item::phys_display_contrast,
               item::phys_hmi_assign_line,
               item::phys_hmi_100pc_value});
    // The format entry is read only while the first line's assignment is one of kLineWithFormat.
    if (m.oneOf(item::phys_hmi_assign_line, parameter_lists::kLineWithFormat))
        m.entry(item::phys_hmi_format);
    // Of the values 1, 2, 4 and 8, each value takes exactly one of this block and the second-line
    // entry below it.
    if (m.oneOf(item::phys_measid, {2, 8}))
        m.entries({item::phys_hmi_mult_assign_line,
                   item::phys_hmi_mult_100pc_value});
    if (m.oneOf(item::phys_measid, {1, 4}))
        m.entry(item::phys_hmi_assign_line_2);
    // Only for 2 and 8. The helper appends its own entries at this point in the list.
    if (m.oneOf(item::phys_measid, {2, 8}))
        parameter_lists::additionAndInformationLines(m);
    m.entries({item::trans1_alarm_delay,
               item::phys_serial_num,
               item::phys_sensor_type});
    // Only an access status of exactly 2 adds the sensor identity details here. The same test
    // gates the amplifier details and the operating hours further down, and any other status skips
    // all three.
    if (m.value(item::trans1_status_access) == 2)
        m.entries({item::phys_hw_rev_sensor,
                   item::phys_hw_ident_sensor,
                   item::phys_prod_num_sensor});
    m.entry(item::phys_sw_rev_s_dat);
    if (m.value(item::trans1_status_access) == 2)
        m.entries({item::phys_hw_rev_amp,
                   item::phys_hw_ident_amp,
                   item::phys_sw_ident_amp,
                   item::phys_prod_num_amp});
    m.entry(item::phys_sw_rev_amp);
    if (m.oneOf(item::phys_measid, {2, 8}))
        m.entry(item::phys_sw_rev_t_dat);
    if (m.oneOf(item::phys_measid, {2, 8}))
        m.entries({item::phys_sw_rev_io,
                   item::phys_sw_ident_io,
                   item::phys_io_type});
    // Read for every variant, after the variant-specific I/O entries above.
    m.entries({item::phys_sw_rev_io,
               item::phys_io_type,
               item::phys_sw_ident_io,
               item::phys_hw_rev_io,
               item::phys_hw_ident_io,
               item::phys_prod_num_io});
    if (m.value(item::trans1_status_access) == 2)
        m.entry(item::phys_operating_hours);
    // Only for 8: the corrected-volume calculation with its reference density, expansion
    // coefficients and reference temperature.
    if (m.value(item::phys_measid) == 8)
        m.entries({item::trans1_corr_vol_flow_value,
                   item::trans1_ref_density_value,
                   item::trans1_unit_corr_vol_flow,
                   item::trans1_corr_vol_calc_mode,
                   item::trans1_exp_coeff_lin,
                   item::trans1_exp_coeff_quad,
                   item::trans1_ref_temperature,
                   item::trans1_unit_massflow_VNX_RX});
    if (m.value(item::phys_measid) == 2)
        m.entries({item::trans1_pressure_shock_surpres,
                   item::trans1_density});
    // For 4 and 8: mass flow, temperature and density adjustment. The sensor coefficients sit
    // between the two lists, and the original density coefficients and the unit-to-bus setting
    // close the block.
    if (m.oneOf(item::phys_measid, {4, 8})) {
        m.entries({item::trans1_mass_flow_value,
                   item::trans1_temperature_value,
                   item::trans1_temperature_unit,
                   item::trans1_zeropoint_adjust,
                   item::trans1_density_ref_value,
                   item::trans1_service_testpoint_assign,
                   item::trans1_density_adjust_assign,
                   item::trans1_restore_origin,
                   item::trans1_density_damping,
                   item::trans1_carr_tube_temp});
        parameter_lists::sensorCoefficients(m);
        m.entries({item::trans1_meas_tube_temp_min,
                   item::trans1_meas_tube_temp_max,
                   item::trans1_carrier_temp_min,
                   item::trans1_carrier_temp_max,
                   item::trans1_dens_coef_C0_ori,
                   item::trans1_dens_coef_C1_ori,
                   item::trans1_dens_coef_C2_ori,
                   item::trans1_dens_coef_C3_ori,
                   item::trans1_dens_coef_C4_ori,
                   item::trans1_dens_coef_C5_ori,
                   item::phys_pa_set_unit_to_bus,
                   item::func1_AI_out_unit});
    }
    // Read for every variant, whatever the access status.
    m.entries({item::phys_hw_rev_sensor,
               item::phys_hw_ident_sensor,
               item::phys_prod_num_sensor,
               item::phys_hw_rev_amp,
               item::phys_hw_ident_amp,
               item::phys_sw_ident_amp,
               item::phys_prod_num_amp});
    // The first analog input goes through the shared helper. Its output value is not among the
    // helper's entries, so it is added on its own right after.
    readAnalogInput(m, analog_input::kFunc1);
    // The first totalizer is read for every variant. The others follow only under the tests below.
    m.entries({item::func1_AI_out_value,
               item::func2_TOT_st_rev,
               item::func2_TOT_batch_id,
               item::func2_TOT_batch_unit,
               item::func2_TOT_batch_operation,
               item::func2_TOT_batch_phase,
               item::func2_TOT_channel_new,
               item::func2_TOT_unit_tot,
               item::func2_TOT_set_tot,
               item::func2_TOT_mode_tot,
               item::func2_TOT_fail_tot,
               item::func2_TOT_preset_tot,
               item::func2_TOT_alarm_hys,
               item::func2_TOT_hi_hi_lim,
               item::func2_TOT_hi_lim,
               item::func2_TOT_lo_lo_lim,
               item::func2_TOT_lo_lim,
               item::func2_TOT_total_value,
               item::TOT1_overflow});
    // Only 2 and 8 reach the second and third totalizers and the second analog input. The
    // totalizers also need an ident number other than 0, the profile-specific choice. At 0, only
    // the analog input is read.
    if (m.oneOf(item::phys_measid, {2, 8})) {
        if (m.value(item::phys_ident_number) != 0) {
            // Each totalizer repeats the outer tests, with fresh fetches.
            if (m.oneOf(item::phys_measid, {2, 8}) && m.value(item::phys_ident_number) != 0)
                m.entries({item::func3_TOT_st_rev,
                           item::func3_TOT_batch_id,
                           item::func3_TOT_batch_unit,
                           item::func3_TOT_batch_operation,
                           item::func3_TOT_batch_phase,
                           item::func3_TOT_channel_new,
                           item::func3_TOT_unit_tot,
                           item::func3_TOT_set_tot,
                           item::func3_TOT_mode_tot,
                           item::func3_TOT_preset_tot,
                           item::func3_TOT_fail_tot,
                           item::func3_TOT_alarm_hys,
                           item::func3_TOT_hi_hi_lim,
                           item::func3_TOT_hi_lim,
                           item::func3_TOT_lo_lo_lim,
                           item::func3_TOT_total_value,
                           item::TOT2_overflow});
            // Same tests as the previous totalizer, so both are read or both are skipped.
            if (m.oneOf(item::phys_measid, {2, 8}) && m.value(item::phys_ident_number) != 0)
                m.entries({item::func4_TOT_st_rev,
                           item::func4_TOT_batch_id,
                           item::func4_TOT_batch_unit,
                           item::func4_TOT_batch_operation,
                           item::func4_TOT_batch_phase,
                           item::func4_TOT_channel_new,
                           item::func4_TOT_unit_tot,
                           item::func4_TOT_set_tot,
                           item::func4_TOT_preset_tot,
                           item::func4_TOT_mode_tot,
                           item::func4_TOT_fail_tot,
                           item::func4_TOT_alarm_hys,
                           item::func4_TOT_hi_hi_lim,
                           item::func4_TOT_hi_lim,
                           item::func4_TOT_lo_lo_lim,
                           item::func4_TOT_lo_lim,
                           item::func4_TOT_total_value,
                           item::TOT3_overflow});
        }
        // Inside the variant test but outside the ident-number test, so it is read for 2 and 8 at
        // either selector value.
        readAnalogInput(m, analog_input::kFunc5);
    }
    // Read for every variant and always last before the list is closed.
    m.entries({item::phys_cycle_calc_tot,
               item::TB_SA_MEASURING_PERIOD,
               item::TB_SA_RISETIME});
    return m.done();
}
