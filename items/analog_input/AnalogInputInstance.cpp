/*
 * Builds the constant instance records of the two analog input blocks, one from func1 and one from
 * func5, by pasting each block's token into the item ids. ANALOG_INPUT_ALARM gives one limit
 * alarm's sub-record: its limit, unacknowledged flag, state, subcode, value, and its online and
 * offline alarm pages. ANALOG_INPUT nests four of these alarm sub-records, in the order hi_hi, hi,
 * lo, lo_lo, between the block's other ids. Both macros are undefined at the end, so they stay
 * local to this file.
 */
#include "AnalogInputInstance.h"

// The records of the two blocks: the same names with the block's token.
#define ANALOG_INPUT_ALARM(f, a, lim)                                                                          \
    {item::f##_AI_##lim, item::f##_AI_##a##_alm_unacknowledged, item::f##_AI_##a##_alm_state,               \
     item::f##_AI_##a##_alm_subcode, item::f##_AI_##a##_alm_value, item::Page_alarm_##a##_alm_##f##_ONLINE, \
     item::Page_alarm_##a##_alm_##f}

// The braces fill the record by position, so the order of ids here must follow the order of its
// fields. `#n` puts the block number into the title's English, French, Italian and Spanish texts.
// For example, ANALOG_INPUT(func5, 5) gives "Function Block 5 - Analog Input" first and
// item::func5_short next. Its alarm ANALOG_INPUT_ALARM(func5, hi, hi_lim) gives
// item::func5_AI_hi_lim, then item::func5_AI_hi_alm_unacknowledged, and ends with
// item::Page_alarm_hi_alm_func5.
#define ANALOG_INPUT(f, n)                                                                                      \
    {"Function Block " #n " - Analog Input  |fr|Bloc fonctionnel " #n " - Entrée analogique  "                  \
     "|it|Blocco funzionale " #n " - Ingresso analogico  |es|Bloque de función " #n " - Entrada analógica",     \
     item::f##_short, item::f##_blank,                                                                          \
     item::f##_AI_out_value, item::f##_AI_out_status_quality, item::f##_AI_out_status_limit,                    \
     item::f##_AI_out_lower_range_value, item::f##_AI_out_upper_range_value,                                    \
     item::f##_AI_blk_object, item::f##_AI_blk_parent_class, item::f##_AI_blk_class,                            \
     item::f##_AI_blk_dd_reference, item::f##_AI_blk_dd_rev, item::f##_AI_blk_profile,                          \
     item::f##_AI_blk_profile_rev,                                                                              \
     item::f##_AI_st_rev, item::f##_AI_target_mode, item::f##_AI_actual_mode, item::f##_AI_channel,             \
     item::f##_AI_simulation_enabled,                                                                           \
     item::f##_AI_simulate_value, item::f##_AI_simulate_status_quality, item::f##_AI_simulate_status_limit,     \
     item::f##_AI_out_unit, item::f##_AI_out_unit_text, item::f##_AI_pv_ftime, item::f##_AI_out_decimal_point,  \
     item::f##_AI_batch_id, item::f##_AI_batch_unit, item::f##_AI_batch_operation, item::f##_AI_batch_phase,    \
     item::f##_AI_pv_lower_range_value, item::f##_AI_pv_upper_range_value, item::f##_AI_FSafeType,              \
     item::f##_AI_FSafeValue, item::f##_AI_alarm_hys,                                                           \
     item::f##_AI_current_state_alarm_sum, item::f##_AI_unacknowledged_state_alarm_sum,                         \
     item::f##_AI_unreported_state_alarm_sum, item::f##_AI_disabled_state_alarm_sum,                            \
     ANALOG_INPUT_ALARM(f, hi_hi, hi_hi_lim), ANALOG_INPUT_ALARM(f, hi, hi_lim),                                \
     ANALOG_INPUT_ALARM(f, lo, lo_lim), ANALOG_INPUT_ALARM(f, lo_lo, lo_lo_lim),                                \
     item::Page_alarm_overview_##f, item::Page_alarm_sum_##f,                                                   \
     item::BarVal_out_display_##f, item::Group_display_##f##_out, item::Group_display_##f##_in,                 \
     item::Page_simulation_input_##f, item::Page_simulation_output_##f,                                         \
     item::Tab_s_##f##_batch, item::Tab_s_##f##_pv_range, item::Tab_s_##f##_outscale, item::Tab_s_##f##_limits, \
     item::Tab_s_##f##_FSafe, item::Tab_s_##f##_interface}

// Block 1: all ids carry func1, and the title says "Function Block 1".
const AnalogInputInstance kAnalogInput1 = ANALOG_INPUT(func1, 1);
const AnalogInputInstance kAnalogInput5 = ANALOG_INPUT(func5, 5);

#undef ANALOG_INPUT
#undef ANALOG_INPUT_ALARM
