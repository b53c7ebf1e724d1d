/*
 * Builds three more instance records, kTotalizer1 to kTotalizer3, by pasting the block's token
 * (func2, func3, func4) into every item name, so each record names its own items directly instead
 * of reaching them through an offset. TOTALIZER_ALARM bundles one limit with its alarm record
 * (unacknowledged, state, subcode, value) and its online and offline alarm pages. TOTALIZER lays
 * out a whole record, including the four alarm bundles, from a token, a number, two title numbers
 * and two access forms. All three macros are undefined once the records are built.
 */
#include "TotalizerInstance.h"

// The records of the three blocks: the same names with the block's token.
#define TOTALIZER_ALARM(f, a, lim)                                                                              \
    {item::f##_TOT_##lim, item::f##_TOT_##a##_alm_unacknowledged, item::f##_TOT_##a##_alm_state,             \
     item::f##_TOT_##a##_alm_subcode, item::f##_TOT_##a##_alm_value, item::Page_alarm_##a##_alm_##f##_ONLINE, \
     item::Page_alarm_##a##_alm_##f}

// Stringizes its argument and relies on adjacent literals joining, so TOTALIZER_TITLE(2) becomes
// "Totalizer 2  |de|Summenzähler 2".
#define TOTALIZER_TITLE(n) "Totalizer " #n "  |de|Summenzähler " #n

// f goes into every item name and into the mode member text. n chooses the title and the overflow
// item, while resetN and simulationN choose only the numbers in the reset and simulation titles.
// For example, TOTALIZER(func3, 2, ...) yields item::TOT2_overflow and "std_func3_TOT_mode_tot".
#define TOTALIZER(f, n, resetN, simulationN, diagnosisForm, simulationForm)                                     \
    {TOTALIZER_TITLE(n), TOTALIZER_TITLE(resetN), TOTALIZER_TITLE(simulationN), diagnosisForm, simulationForm,  \
     item::f##_short, item::f##_blank,                                                                          \
     item::f##_TOT_total_value, item::f##_TOT_total_status_quality, item::f##_TOT_total_status_limit,           \
     item::f##_TOT_blk_object, item::f##_TOT_blk_parent_class, item::f##_TOT_blk_class,                         \
     item::f##_TOT_blk_dd_reference, item::f##_TOT_blk_dd_rev, item::f##_TOT_blk_profile,                       \
     item::f##_TOT_blk_profile_rev,                                                                             \
     item::f##_TOT_st_rev, item::f##_TOT_target_mode, item::f##_TOT_actual_mode, item::f##_TOT_channel,         \
     item::f##_TOT_preset_tot, item::f##_TOT_mode_tot, item::f##_TOT_unit_tot, item::f##_TOT_fail_tot,          \
     item::f##_TOT_channel_new, item::TOT##n##_overflow, "std_" #f "_TOT_mode_tot",                             \
     item::f##_TOT_batch_id, item::f##_TOT_batch_unit, item::f##_TOT_batch_operation, item::f##_TOT_batch_phase, \
     item::f##_TOT_alarm_hys,                                                                                   \
     item::f##_TOT_current_state_alarm_sum, item::f##_TOT_unacknowledged_state_alarm_sum,                       \
     item::f##_TOT_unreported_state_alarm_sum, item::f##_TOT_disabled_state_alarm_sum,                          \
     item::f##_reset_totalizer, item::f##_preset_totalizer,                                                     \
     TOTALIZER_ALARM(f, hi_hi, hi_hi_lim), TOTALIZER_ALARM(f, hi, hi_lim),                                      \
     TOTALIZER_ALARM(f, lo, lo_lim), TOTALIZER_ALARM(f, lo_lo, lo_lo_lim),                                      \
     item::Page_alarm_overview_##f, item::Page_alarm_sum_##f, item::Page_reset_##f, item::Val_display_##f,      \
     item::Group_display_##f##_out, item::Group_display_##f##_in, item::Group_simulate_output_##f,              \
     item::Page_simulation_output_##f##_TOT, item::Group_simulate_output_##f##_TOT,                             \
     item::Tab_s_##f##_tot_batch_info_ONLINE, item::Tab_s_##f##_tot_limits_ONLINE}

// The third block's reset dialog reads "Totalizer 1", and the output simulation dialogs of the
// second and third "Totalizer 2" and set their access before their item list; the diagnosis page of
// the second sets its access first, that of the third before its item list.
const TotalizerInstance kTotalizer1 = TOTALIZER(func2, 1, 1, 1, kOnlineLast, kOnlineLast);
const TotalizerInstance kTotalizer2 = TOTALIZER(func3, 2, 2, 2, kOnlineFirst, kOnlineBeforeItems);
// Only the title and the overflow item carry the 3. The last two arguments are the diagnosis form
// and then the simulation form.
const TotalizerInstance kTotalizer3 = TOTALIZER(func4, 3, 1, 2, kOnlineBeforeItems, kOnlineBeforeItems);

#undef TOTALIZER
#undef TOTALIZER_TITLE
#undef TOTALIZER_ALARM
