// Validity of the second part of the physical block: ident number and system condition
// references, bus address, display value from the bus, module identification, display settings,
// operating hours.
//
// The local display has two sets of settings. The LX model (phys_measid 1) assigns line 1
// (phys_hmi_assign_line, with its 100 % value and format) and line 2 (phys_hmi_assign_line_2).
// The MX model (phys_measid 2) uses the same line-1 variables and adds five line assignments for
// lines 1 to 3, each with its 100 % value, format and (lines 2 and 3) display mode. The line
// assignments also accept the variants 4 and 8, which are no model of this device; their
// dependents test only 1 and 2.
#include "Validity.h"

// ---- module identification and operating hours ----

// Hardware and software idents, product numbers and the I/O module's hardware revision: service
// access only.
VALID_WITH_SERVICE_ACCESS(phys_hw_ident_sensor)
VALID_WITH_SERVICE_ACCESS(phys_prod_num_sensor)
VALID_WITH_SERVICE_ACCESS(phys_hw_ident_amp)
VALID_WITH_SERVICE_ACCESS(phys_sw_ident_amp)
VALID_WITH_SERVICE_ACCESS(phys_prod_num_amp)
VALID_WITH_SERVICE_ACCESS(phys_hw_rev_io)
VALID_WITH_SERVICE_ACCESS(phys_hw_ident_io)
VALID_WITH_SERVICE_ACCESS(phys_sw_ident_io)
VALID_WITH_SERVICE_ACCESS(phys_prod_num_io)

// The operating hours: customer or service access.
bool CAttributeCalculation::validity_phys_operating_hours(Context context, CDDObject*)
{
    ValiditySteps v(*this, context);
    return v.value(item::trans1_status_access) > 0;
}

// The I/O type placeholder of the variants 4 and 8; with either model of this device it is
// invalid (phys_io_type serves them).
VALID_FOR_VARIANTS(std_phys_io_type, 4, 8)

// ---- display ----

// The display language: never valid; nothing is read.
NEVER_VALID(phys_language)

// Line 1's 100 % value: only while line 1 shows a flow in percent of the model in use
// (LX: volume flow %; MX: volume or mass flow %).
bool CAttributeCalculation::validity_phys_hmi_100pc_value(Context context, CDDObject*)
{
    ValiditySteps v(*this, context);
    const ItemValue m = v.value(item::phys_measid);
    if (m == 1) {
        const ItemValue line = v.value(item::phys_hmi_assign_line);
        return line == 2;
    }
    if (m == 2) {
        const ItemValue line = v.value(item::phys_hmi_assign_line);
        return line == 3 || line == 4;
    }
    return false;
}

// Line 1's format. LX: needed unless line 1 is off and line 2 shows no value (off, the flow
// direction, the bargraph or the tag); line 2 is read anew for each of its values, and only when
// line 1 is off. MX: only while line 1 shows a value.
bool CAttributeCalculation::validity_phys_hmi_format(Context context, CDDObject*)
{
    ValiditySteps v(*this, context);
    const ItemValue m = v.value(item::phys_measid);
    if (m == 1)
        return !(v.value(item::phys_hmi_assign_line) == 0 &&
                 (v.value(item::phys_hmi_assign_line_2) == 0 || v.value(item::phys_hmi_assign_line_2) == 7 ||
                  v.value(item::phys_hmi_assign_line_2) == 6 || v.value(item::phys_hmi_assign_line_2) == 26));
    if (m == 2) {
        const ItemValue line = v.value(item::phys_hmi_assign_line);
        return line.isOneOf({1, 2, 3, 4, 22, 23, 32, 33, 34, 35});
    }
    return false;
}

// Line 2 of the LX set: the LX model, else the variant 4 (fetched again for the second test).
VALID_IF_VARIANT_IS_EITHER(phys_hmi_assign_line_2, 1, 4)

// The line assignments of the MX set: the MX model, else the variant 8 (fetched again for the
// second test).
VALID_IF_VARIANT_IS_EITHER(phys_hmi_mult_assign_line, 2, 8)
VALID_IF_VARIANT_IS_EITHER(phys_hmi_assign_line_add, 2, 8)
VALID_IF_VARIANT_IS_EITHER(phys_hmi_mult_assign_line_add, 2, 8)
VALID_IF_VARIANT_IS_EITHER(phys_hmi_assign_line_info, 2, 8)
VALID_IF_VARIANT_IS_EITHER(phys_hmi_mult_assign_line_info, 2, 8)

// The dependents of the MX set's line assignments: only on the MX model, and only while their
// line shows one of the listed values (100 % values: the flows in percent and the bargraphs;
// formats: the values shown as numbers; display modes: the bargraphs).
#define VALID_FOR_MX_WHILE_LINE_SHOWS(name, line, ...)                                     \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*)              \
    {                                                                                      \
        ValiditySteps v(*this, context);                                                   \
        return v.onMxOnly([&] { return v.value(item::line).isOneOf({__VA_ARGS__}); });     \
    }
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_mult_100pc_value, phys_hmi_mult_assign_line, 3, 4)
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_mult_format, phys_hmi_mult_assign_line,
                              1, 2, 3, 4, 22, 23, 32, 33, 34, 35)
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_100pc_value_add, phys_hmi_assign_line_add, 3, 4, 5, 6)
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_format_add, phys_hmi_assign_line_add,
                              1, 2, 3, 4, 7, 22, 23, 32, 33, 34, 35)
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_display_mode_add, phys_hmi_assign_line_add, 5, 6)
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_mult_100pc_value_add, phys_hmi_mult_assign_line_add, 3, 4, 5, 6)
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_mult_format_add, phys_hmi_mult_assign_line_add,
                              1, 2, 3, 4, 7, 22, 23, 32, 33, 34, 35)
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_mult_display_mode_add, phys_hmi_mult_assign_line_add, 5, 6)
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_format_info, phys_hmi_assign_line_info,
                              3, 4, 7, 22, 23, 32, 33, 34, 35)
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_100pc_value_info, phys_hmi_assign_line_info, 3, 4, 5, 6)
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_display_mode_info, phys_hmi_assign_line_info, 5, 6)
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_mult_100pc_value_info, phys_hmi_mult_assign_line_info, 3, 4, 5, 6)
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_mult_format_info, phys_hmi_mult_assign_line_info,
                              3, 4, 7, 22, 23, 32, 33, 34, 35)
VALID_FOR_MX_WHILE_LINE_SHOWS(phys_hmi_mult_display_mode_info, phys_hmi_mult_assign_line_info, 5, 6)
#undef VALID_FOR_MX_WHILE_LINE_SHOWS

// ---- always valid ----

// Ident number and system condition references, bus address, the unit-to-bus local variable and
// the display value received from the bus.
ALWAYS_VALID(phys_ident_number_verweis)
ALWAYS_VALID(phys_ident_number_verweis_VH)
ALWAYS_VALID(phys_actual_error_code)
ALWAYS_VALID(phys_bus_address)
ALWAYS_VALID(std_DevMat_V6H2)
ALWAYS_VALID(phys_pa_input_value)
ALWAYS_VALID(phys_pa_input_value_quality)
ALWAYS_VALID(phys_pa_input_value_limit)

// The special-parameter tab.
ALWAYS_VALID(Tab_spec_parameter)

// Module identification: serial number, sensor and I/O types, revisions.
ALWAYS_VALID(phys_serial_num)
ALWAYS_VALID(phys_sensor_type)
ALWAYS_VALID(phys_hw_rev_sensor)
ALWAYS_VALID(phys_sw_rev_s_dat)
ALWAYS_VALID(phys_hw_rev_amp)
ALWAYS_VALID(phys_sw_rev_amp)
ALWAYS_VALID(phys_sw_rev_t_dat)
ALWAYS_VALID(phys_io_type)
ALWAYS_VALID(phys_sw_rev_io)

// Display damping and contrast, and line 1's assignment, which both sets share.
ALWAYS_VALID(phys_display_damping)
ALWAYS_VALID(phys_display_contrast)
ALWAYS_VALID(phys_hmi_assign_line)

// The amplifier's software revision as an integer and the previous system condition.
ALWAYS_VALID(phys_sw_rev_amp_As_Integer)
ALWAYS_VALID(phys_prev_sys_cond)
