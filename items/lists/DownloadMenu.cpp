// The download menu: the parameter set the host writes to the device, with the methods it runs
// before and after writing. Which parameters it lists follows the instrument variant, the
// ident-number selection and the display lines' assignments; every comparison fetches anew.
#include "ParameterLists.h"
#include "Steps.h"
#include "TotalizerInstance.h"

namespace {

// Instrument 2 or 8 with the manufacturer-specific ident number.
bool extendedWithManufacturerIdent(MenuSteps& m)
{
    // oneOf fetches the variant once per constant and stops at the first match, and && fetches the
    // ident number only when the variant matched. For variant 8 that means three fetches: 2 fails,
    // 8 holds, then the ident number.
    return m.oneOf(item::phys_measid, {2, 8}) && m.value(item::phys_ident_number) != 0;
}

// The parameters written to one analog input block.
void writtenAnalogInput(MenuSteps& m, const analog_input::AnalogInputInstance& ai)
{
    // Entries join the item list in the given order, so the list must already be open through
    // items(). The limits and the remaining entries follow in the same order.
    m.entries({ai.funcN_AI_channel,
               ai.funcN_AI_out_unit,
               ai.funcN_AI_out_unit_text,
               ai.funcN_AI_pv_upper_range_value,
               ai.funcN_AI_pv_lower_range_value,
               ai.funcN_AI_out_upper_range_value,
               ai.funcN_AI_out_lower_range_value});
    parameter_lists::analogInputLimits(m, ai);
    m.entries({ai.funcN_AI_out_decimal_point,
               ai.funcN_AI_batch_id,
               ai.funcN_AI_batch_unit,
               ai.funcN_AI_batch_operation,
               ai.funcN_AI_batch_phase});
}

// The parameters written to one totalizer block.
void writtenTotalizer(MenuSteps& m, const totalizer::TotalizerInstance& t)
{
    // The batch parameters come first, then the channel, unit, preset, set, mode and fail
    // parameters, and the alarm hysteresis and limits last.
    m.entries({t.of(item::func2_TOT_batch_id),
               t.of(item::func2_TOT_batch_unit),
               t.of(item::func2_TOT_batch_operation),
               t.of(item::func2_TOT_batch_phase),
               t.channelNew,
               t.of(item::func2_TOT_unit_tot),
               t.of(item::func2_TOT_preset_tot),
               t.of(item::func2_TOT_set_tot),
               t.of(item::func2_TOT_mode_tot),
               t.of(item::func2_TOT_fail_tot),
               t.late(item::func2_TOT_alarm_hys),
               t.late(item::func2_TOT_hi_hi_lim),
               t.late(item::func2_TOT_hi_lim),
               t.late(item::func2_TOT_lo_lo_lim),
               t.late(item::func2_TOT_lo_lim)});
}

} // namespace

// The steps follow the record's order: texts, access, action lists, the item list, then the
// entries. Each conditional block fetches its variable anew rather than reusing an earlier result.
CDDObject* CAttributeCalculation::calc_upload_variables(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label("&Download Menu  |de|&Downloadmenü  |fr|Menu &Download  |it|Menu Scar&ica  |es|&Menú Descargar");
    m.access(ACCESS_ONLINE);
    m.preWriteActions({item::meth_pre_write_lock, item::method_WriteToDevice_PRE_WRITE});
    m.postWriteActions({item::meth_post_write_lock});
    // The item list goes to the menu here, before the first entry.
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
    // Variant 2 adds the mass-flow and density units and the pressure-shock suppression. This
    // takes one fetch, compared once.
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
    // The format is listed only for an assignment in kLineWithFormat. An assignment of 22 matches
    // on the sixth fetch.
    if (m.oneOf(item::phys_hmi_assign_line, parameter_lists::kLineWithFormat))
        m.entry(item::phys_hmi_format);
    // Variants 1 and 4 get the second display line. Variants 2 and 8 get the multiplex lines below
    // instead.
    if (m.oneOf(item::phys_measid, {1, 4}))
        m.entry(item::phys_hmi_assign_line_2);
    if (m.oneOf(item::phys_measid, {2, 8})) {
        m.entries({item::phys_hmi_mult_assign_line,
                   item::phys_hmi_mult_100pc_value});
        parameter_lists::additionAndInformationLines(m);
    }
    // Variant 2's density comes after the display lines and is fetched again here, not taken from
    // the fetch above.
    if (m.value(item::phys_measid) == 2)
        m.entry(item::trans1_density);
    // For variants 4 and 8 the pressure-shock suppression is listed here, so for any one variant
    // it appears once.
    if (m.oneOf(item::phys_measid, {4, 8})) {
        m.entries({item::trans1_temperature_unit,
                   item::trans1_pressure_shock_surpres,
                   item::trans1_zeropoint_adjust,
                   item::trans1_density_adjust_assign,
                   item::trans1_restore_origin,
                   item::trans1_density_damping});
        parameter_lists::sensorCoefficients(m);
        m.entries({item::phys_pa_set_unit_to_bus,
                   item::func1_AI_out_unit});
        // The helper checks the variant again, so within this block only variant 8 with a nonzero
        // ident number passes. Variant 4 fails at oneOf.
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
    // Analog input 1 and totalizer 2 are written for every variant.
    writtenAnalogInput(m, analog_input::kFunc1);
    writtenTotalizer(m, totalizer::kFunc2);
    if (m.oneOf(item::phys_measid, {2, 8})) {
        // For variant 8 with ident 3, reaching and passing the first helper costs six fetches: two
        // here for the variant, one for the ident number, and three inside the helper.
        if (m.value(item::phys_ident_number) != 0) {
            if (extendedWithManufacturerIdent(m))
                writtenTotalizer(m, totalizer::kFunc3);
            if (extendedWithManufacturerIdent(m))
                writtenTotalizer(m, totalizer::kFunc4);
        }
        // Analog input 5 is written for variants 2 and 8 even when the ident number is 0.
        writtenAnalogInput(m, analog_input::kFunc5);
    }
    return m.done();
}
