// The download menu: the parameter set the host writes to the device, with the methods it runs
// before and after writing. Which parameters it lists follows the instrument variant, the
// ident-number selection and the display lines' assignments; every comparison fetches anew.
#include "Steps.h"

namespace {

// The assignments of the three display lines that come with a format.
constexpr std::initializer_list<int> kLineWithFormat = {0, 1, 2, 3, 4, 22, 23, 32, 33, 34, 35};
constexpr std::initializer_list<int> kAddLineWithFormat = {2, 3, 4, 7, 22, 23, 32, 33, 34, 35};
constexpr std::initializer_list<int> kInfoLineWithFormat = {0, 3, 4, 7, 22, 23, 32, 33, 34, 35};

// Instrument 2 or 8 with the manufacturer-specific ident number.
bool extendedWithManufacturerIdent(MenuSteps& m)
{
    return m.oneOf(item::phys_measid, {2, 8}) && m.value(item::phys_ident_number) != 0;
}

} // namespace

CDDObject* CAttributeCalculation::calc_upload_variables(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label("&Download Menu  |de|&Downloadmenü  |fr|Menu &Download  |it|Menu Scar&ica  |es|&Menú Descargar");
    m.access(ACCESS_ONLINE);
    m.preWriteActions({item::meth_pre_write_lock, item::method_WriteToDevice_PRE_WRITE});
    m.postWriteActions({item::meth_post_write_lock});
    m.items();

    m.entries({item::phys_ident_number_LOCAL,
               item::trans1_status_access,
               item::phys_tag_desc,
               item::phys_descriptor,
               item::phys_message,
               item::phys_install_date,
               item::phys_hmi_lcd_backlight,
               item::trans1_Totalizer_Channel,
               item::trans1_measurement_mode,
               item::trans1_volume_flow_unit,
               item::trans1_nominal_size_units});
    if (m.value(item::phys_measid) == 2)
        m.entries({item::trans1_unit_massflow,
                   item::trans1_unit_density,
                   item::trans1_pressure_shock_surpres});
    m.entries({item::trans1_assign_low_flow_cutoff,
               item::trans1_on_value_low_flow_cutoff,
               item::trans1_off_value_low_flow_cutoff,
               item::trans1_empty_pipe_detection,
               item::trans1_epd_response_time,
               item::trans1_install_direction_sensor,
               item::trans1_system_damping,
               item::trans1_integration_time,
               item::phys_language,
               item::phys_display_contrast,
               item::phys_hmi_assign_line,
               item::phys_hmi_100pc_value});
    if (m.oneOf(item::phys_hmi_assign_line, kLineWithFormat))
        m.entry(item::phys_hmi_format);
    if (m.oneOf(item::phys_measid, {1, 4}))
        m.entry(item::phys_hmi_assign_line_2);
    if (m.oneOf(item::phys_measid, {2, 8})) {
        m.entries({item::phys_hmi_mult_assign_line,
                   item::phys_hmi_mult_100pc_value,
                   item::phys_hmi_assign_line_add,
                   item::phys_hmi_100pc_value_add});
        if (m.oneOf(item::phys_hmi_assign_line_add, kAddLineWithFormat))
            m.entry(item::phys_hmi_format_add);
        m.entries({item::phys_hmi_display_mode_add,
                   item::phys_hmi_mult_assign_line_add,
                   item::phys_hmi_mult_100pc_value_add});
        if (m.oneOf(item::phys_hmi_assign_line_add, kAddLineWithFormat))
            m.entry(item::phys_hmi_mult_format_add);
        m.entries({item::phys_hmi_mult_display_mode_add,
                   item::phys_hmi_assign_line_info,
                   item::phys_hmi_100pc_value_info});
        if (m.oneOf(item::phys_hmi_assign_line_info, kInfoLineWithFormat))
            m.entry(item::phys_hmi_format_info);
        m.entries({item::phys_hmi_display_mode_info,
                   item::phys_hmi_mult_assign_line_info,
                   item::phys_hmi_mult_100pc_value_info});
        if (m.oneOf(item::phys_hmi_assign_line_info, kInfoLineWithFormat))
            m.entry(item::phys_hmi_mult_format_info);
        m.entry(item::phys_hmi_mult_display_mode_info);
    }
    if (m.value(item::phys_measid) == 2)
        m.entry(item::trans1_density);
    if (m.oneOf(item::phys_measid, {4, 8})) {
        m.entries({item::trans1_temperature_unit,
                   item::trans1_pressure_shock_surpres,
                   item::trans1_zeropoint_adjust,
                   item::trans1_density_adjust_assign,
                   item::trans1_restore_origin,
                   item::trans1_density_damping,
                   item::trans1_supervision_mode,
                   item::trans1_osc_amplitude,
                   item::trans1_amp_gain,
                   item::trans1_gas_mode,
                   item::trans1_gas_type,
                   item::trans1_sonic_velocity,
                   item::trans1_temp_coeff_sonic_velocity,
                   item::trans1_k_factor,
                   item::trans1_flow_coef_temp_KM,
                   item::trans1_flow_coef_temp_KM2,
                   item::trans1_flow_coef_temp_KT,
                   item::trans1_flow_coef_cal_temp_KD1,
                   item::trans1_flow_coef_cal_temp_KD2,
                   item::trans1_dens_coef_C0,
                   item::trans1_dens_coef_C1,
                   item::trans1_dens_coef_C2,
                   item::trans1_dens_coef_C3,
                   item::trans1_dens_coef_C4,
                   item::trans1_dens_coef_C5,
                   item::phys_pa_set_unit_to_bus,
                   item::func1_AI_out_unit});
        if (extendedWithManufacturerIdent(m))
            m.entries({item::func3_TOT_channel_new,
                       item::func3_TOT_unit_tot,
                       item::func3_TOT_set_tot,
                       item::func3_TOT_preset_tot,
                       item::func3_TOT_mode_tot,
                       item::func4_TOT_channel_new,
                       item::func4_TOT_unit_tot,
                       item::func4_TOT_set_tot,
                       item::func4_TOT_preset_tot,
                       item::func4_TOT_mode_tot});
    }
    m.entries({item::func1_AI_channel,
               item::func1_AI_out_unit,
               item::func1_AI_out_unit_text,
               item::func1_AI_pv_upper_range_value,
               item::func1_AI_pv_lower_range_value,
               item::func1_AI_out_upper_range_value,
               item::func1_AI_out_lower_range_value,
               item::func1_AI_pv_ftime,
               item::func1_AI_alarm_hys,
               item::func1_AI_hi_lim,
               item::func1_AI_lo_lim,
               item::func1_AI_hi_hi_lim,
               item::func1_AI_lo_lo_lim,
               item::func1_AI_FSafeType,
               item::func1_AI_FSafeValue,
               item::func1_AI_out_decimal_point,
               item::func1_AI_batch_id,
               item::func1_AI_batch_unit,
               item::func1_AI_batch_operation,
               item::func1_AI_batch_phase,
               item::func2_TOT_batch_id,
               item::func2_TOT_batch_unit,
               item::func2_TOT_batch_operation,
               item::func2_TOT_batch_phase,
               item::func2_TOT_channel_new,
               item::func2_TOT_unit_tot,
               item::func2_TOT_preset_tot,
               item::func2_TOT_set_tot,
               item::func2_TOT_mode_tot,
               item::func2_TOT_fail_tot,
               item::func2_TOT_alarm_hys,
               item::func2_TOT_hi_hi_lim,
               item::func2_TOT_hi_lim,
               item::func2_TOT_lo_lo_lim,
               item::func2_TOT_lo_lim});
    if (m.oneOf(item::phys_measid, {2, 8})) {
        if (m.value(item::phys_ident_number) != 0) {
            if (extendedWithManufacturerIdent(m))
                m.entries({item::func3_TOT_batch_id,
                           item::func3_TOT_batch_unit,
                           item::func3_TOT_batch_operation,
                           item::func3_TOT_batch_phase,
                           item::func3_TOT_channel_new,
                           item::func3_TOT_unit_tot,
                           item::func3_TOT_preset_tot,
                           item::func3_TOT_set_tot,
                           item::func3_TOT_mode_tot,
                           item::func3_TOT_fail_tot,
                           item::func3_TOT_alarm_hys,
                           item::func3_TOT_hi_hi_lim,
                           item::func3_TOT_hi_lim,
                           item::func3_TOT_lo_lo_lim,
                           item::func3_TOT_lo_lim});
            if (extendedWithManufacturerIdent(m))
                m.entries({item::func4_TOT_batch_id,
                           item::func4_TOT_batch_unit,
                           item::func4_TOT_batch_operation,
                           item::func4_TOT_batch_phase,
                           item::func4_TOT_channel_new,
                           item::func4_TOT_unit_tot,
                           item::func4_TOT_preset_tot,
                           item::func4_TOT_set_tot,
                           item::func4_TOT_mode_tot,
                           item::func4_TOT_fail_tot,
                           item::func4_TOT_alarm_hys,
                           item::func4_TOT_hi_hi_lim,
                           item::func4_TOT_hi_lim,
                           item::func4_TOT_lo_lo_lim,
                           item::func4_TOT_lo_lim});
        }
        m.entries({item::func5_AI_channel,
                   item::func5_AI_out_unit,
                   item::func5_AI_out_unit_text,
                   item::func5_AI_pv_upper_range_value,
                   item::func5_AI_pv_lower_range_value,
                   item::func5_AI_out_upper_range_value,
                   item::func5_AI_out_lower_range_value,
                   item::func5_AI_pv_ftime,
                   item::func5_AI_alarm_hys,
                   item::func5_AI_hi_lim,
                   item::func5_AI_lo_lim,
                   item::func5_AI_hi_hi_lim,
                   item::func5_AI_lo_lo_lim,
                   item::func5_AI_FSafeType,
                   item::func5_AI_FSafeValue,
                   item::func5_AI_out_decimal_point,
                   item::func5_AI_batch_id,
                   item::func5_AI_batch_unit,
                   item::func5_AI_batch_operation,
                   item::func5_AI_batch_phase});
    }
    return m.done();
}
