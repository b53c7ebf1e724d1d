// The two analog input blocks are one template in two instances. An instance record holds what
// differs between them: the item ids of every template member (named as the template names them,
// funcN standing for func1 or func5), the block number, and the texts and settings that differ.
// Every callback body of the blocks is written once, as a function of this record; the per-item
// members calc_func1_… and calc_func5_… only call it with their instance.
#pragma once

#include "DDBase.h"
#include "FunctionBlockParameters.h"
#include "ItemIds.h"

#include <cstdint>

namespace analog_input {

// The members whose names carry the block tag, as (text before the tag, text after it): the
// member (Val_, _out_display) is Val_func1_out_display in the first block and Val_func5_out_display
// in the second. Items of other subsystems that belong to one block (its output unit, range values
// and diagnosis page) stand here too.
#define ANALOG_INPUT_MEMBERS(X)                                                                    \
    /* block header and identification */                                                          \
    X(, _AI_blk_reserve) X(, _AI_blk_object) X(, _AI_blk_parent_class) X(, _AI_blk_class)          \
    X(, _AI_blk_dd_reference) X(, _AI_blk_dd_rev) X(, _AI_blk_profile) X(, _AI_blk_profile_rev)    \
    X(, _AI_blk_execution_time) X(, _AI_blk_num_parameters) X(, _AI_blk_index_view_1)              \
    X(, _AI_blk_num_view_lists) X(, _AI_st_rev) X(, _AI_tag_desc) X(, _AI_strategy)                \
    X(, _AI_alert_key)                                                                             \
    /* limits, filter time, channel */                                                             \
    X(, _AI_alarm_hys) X(, _AI_hi_hi_lim) X(, _AI_hi_lim) X(, _AI_lo_lim) X(, _AI_lo_lo_lim)       \
    X(, _AI_pv_ftime) X(, _AI_channel)                                                             \
    /* modes, alarm summary, batch */                                                              \
    X(, _AI_target_mode) X(, _AI_actual_mode) X(, _AI_permitted_mode) X(, _AI_normal_mode)         \
    X(, _AI_current_state_alarm_sum) X(, _AI_unacknowledged_state_alarm_sum)                       \
    X(, _AI_unreported_state_alarm_sum) X(, _AI_disabled_state_alarm_sum)                          \
    X(, _AI_batch_id) X(, _AI_batch_unit) X(, _AI_batch_operation) X(, _AI_batch_phase)            \
    /* output, scaling, fail-safe */                                                               \
    X(, _AI_out_value) X(, _AI_out_status_quality) X(, _AI_out_status_limit)                       \
    X(, _AI_out_decimal_point) X(, _AI_lin_type) X(, _AI_FSafeType) X(, _AI_FSafeValue)            \
    X(, _AI_out_unit_text) X(, _AI_out_unit) X(, _AI_pv_lower_range_value)                         \
    X(, _AI_pv_upper_range_value) X(, _AI_out_lower_range_value) X(, _AI_out_upper_range_value)    \
    /* limit alarm records */                                                                      \
    X(, _AI_hi_hi_alm_unacknowledged) X(, _AI_hi_hi_alm_state) X(, _AI_hi_hi_alm_time_stamp)       \
    X(, _AI_hi_hi_alm_subcode) X(, _AI_hi_hi_alm_value)                                            \
    X(, _AI_hi_alm_unacknowledged) X(, _AI_hi_alm_state) X(, _AI_hi_alm_time_stamp)                \
    X(, _AI_hi_alm_subcode) X(, _AI_hi_alm_value)                                                  \
    X(, _AI_lo_alm_unacknowledged) X(, _AI_lo_alm_state) X(, _AI_lo_alm_time_stamp)                \
    X(, _AI_lo_alm_subcode) X(, _AI_lo_alm_value)                                                  \
    X(, _AI_lo_lo_alm_unacknowledged) X(, _AI_lo_lo_alm_state) X(, _AI_lo_lo_alm_time_stamp)       \
    X(, _AI_lo_lo_alm_subcode) X(, _AI_lo_lo_alm_value)                                            \
    /* simulation */                                                                               \
    X(, _AI_simulate_value) X(, _AI_simulate_status_quality) X(, _AI_simulate_status_limit)        \
    X(, _AI_simulation_enabled)                                                                    \
    /* method, collections */                                                                      \
    X(method_check_, _AI_alarm_hys) X(, ) X(, _short) X(, _blank)                                  \
    /* pages, groups, tabs */                                                                      \
    X(Val_, _out_display) X(BarVal_out_display_, ) X(Page_diagnosis_, )                            \
    X(OnlineWindow_S_alarm_, ) X(OnlineWindow_M_alarm_, ) X(Page_alarm_overview_, )                \
    X(Page_alarm_hi_hi_alm_, ) X(Page_alarm_hi_alm_, ) X(Page_alarm_lo_alm_, )                     \
    X(Page_alarm_lo_lo_alm_, ) X(Page_alarm_sum_, ) X(Page_display_, ) X(Group_display_, )         \
    X(Group_display_, _out) X(Group_display_, _in) X(OnlineDialog_simulation_, )                   \
    X(Page_simulation_input_, ) X(Group_simulate_input_, ) X(Page_simulation_output_, )            \
    X(Group_simulate_output_, ) X(Tab_m_, ) X(Tab_s_, _batch) X(Tab_s_, _pv_range)                 \
    X(Tab_s_, _outscale) X(Tab_s_, _FSafe) X(Tab_m_, _pv_range) X(Tab_m_, _outscale)               \
    X(Tab_m_, _FSafe) X(Tab_s_, _limits) X(Tab_m_, _limits) X(Tab_s_, _interface)                  \
    /* commands */                                                                                 \
    X(read_, _AI_pv_ftime) X(write_, _AI_pv_ftime) X(read_, _AI_channel) X(write_, _AI_channel)    \
    X(read_, _AI_blk) X(read_, _AI_st_rev) X(read_, _AI_tag_desc) X(write_, _AI_tag_desc)          \
    X(read_, _AI_strategy) X(write_, _AI_strategy) X(read_, _AI_alert_key)                         \
    X(write_, _AI_alert_key) X(read_, _AI_target_mode) X(write_, _AI_target_mode)                  \
    X(read_, _AI_mode) X(read_, _AI_alarm) X(read_, _AI_batch_information)                         \
    X(write_, _AI_batch_information) X(read_, _AI_out) X(write_, _AI_out) X(read_, _AI_pv)         \
    X(write_, _AI_pv) X(read_, _AI_out_scale) X(read_, _AI_out_scale_2) X(write_, _AI_out_scale)   \
    X(read_, _AI_lin_type) X(write_, _AI_lin_type) X(read_, _AI_FSafeType)                         \
    X(write_, _AI_FSafeType) X(read_, _AI_FSafeValue) X(write_, _AI_FSafeValue)                    \
    X(read_, _AI_alarm_hys) X(write_, _AI_alarm_hys) X(read_, _AI_hi_hi_lim)                       \
    X(write_, _AI_hi_hi_lim) X(read_, _AI_hi_lim) X(write_, _AI_hi_lim) X(read_, _AI_lo_lim)       \
    X(write_, _AI_lo_lim) X(read_, _AI_lo_lo_lim) X(write_, _AI_lo_lo_lim) X(read_, _AI_hi_hi_alm) \
    X(read_, _AI_hi_alm) X(read_, _AI_lo_alm) X(read_, _AI_lo_lo_alm) X(read_, _AI_simulate)       \
    X(write_, _AI_simulate) X(read_, _AI_out_unit_text) X(write_, _AI_out_unit_text)

struct AnalogInputInstance {
    // The item id of every tagged member, e.g. funcN_AI_out_value, Val_funcN_out_display.
#define ANALOG_INPUT_FIELD(before, after) std::int32_t before##funcN##after;
    ANALOG_INPUT_MEMBERS(ANALOG_INPUT_FIELD)
#undef ANALOG_INPUT_FIELD

    // The members named apart in each block.
    std::int32_t function_block;         // function_block_1 / function_block_5
    std::int32_t AI_N_OUT_SCALE_UNIT;    // AI_1_OUT_SCALE_UNIT / AI_5_OUT_SCALE_UNIT
    std::int32_t dummy_2bytes_value;     // the placeholders of the output-scale commands
    std::int32_t dummy_1byte_value;
    std::int32_t dummy_float_value;

    // What differs between the blocks.
    int blockNumber;                 // set on the block object
    const char* title;               // the block title: collection members, pages, dialogs
    const char* outValueLabel;       // label of the output value
    const char* tabLabel;            // label of the block's main tab
    enumDDAccessType pageAccess;     // the six alarm pages and the two simulation pages
    std::int32_t channelValue;       // the one channel the block offers, with its text
    const char* channelText;
    std::int32_t channelMaxEnumIndex;
    bool channelDefault;             // whether the channel defaults to that value
    std::int32_t outUnitDefault;     // the output unit's default code
    bool furtherVolumeFlowUnits;     // whether the output unit offers the codes 32768 to 32814
    int pvUpperRangeDefault;         // the upper range values' defaults (the lower ones are 0)
    int outUpperRangeDefault;
};

// Shared by both blocks: the post-edit action of their status variables.
inline constexpr std::int32_t kSetStatusLimitMethod = item::method_set_status_limit_1;

#define ANALOG_INPUT_IDS(tag) ANALOG_INPUT_MEMBERS(ANALOG_INPUT_ID_##tag)
#define ANALOG_INPUT_ID_func1(before, after) item::before##func1##after,
#define ANALOG_INPUT_ID_func5(before, after) item::before##func5##after,

inline constexpr AnalogInputInstance kFunc1{
    ANALOG_INPUT_IDS(func1)
    item::function_block_1,
    item::AI_1_OUT_SCALE_UNIT,
    item::dummy_2bytes_value,
    item::dummy_1byte_value,
    item::dummy_float_value,
    1,
    "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entrée analogique  "
    "|it|Blocco funzionale 1 - Ingresso analogico  |es|Bloque de función 1 - Entrada analógica",
    "AI-1 Output Value|de|AI-1 Ausgangswert",
    "Analog Input  |de|Analog Eingang",
    ACCESS_OFFLINE,
    273,
    "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica",
    0,
    true,
    1349, true, 10, 36,
};

inline constexpr AnalogInputInstance kFunc5{
    ANALOG_INPUT_IDS(func5)
    item::function_block_5,
    item::AI_5_OUT_SCALE_UNIT,
    item::dummy_2bytes_value5,
    item::dummy_1byte_value5,
    item::dummy_float_value5,
    5,
    "Function Block 5 - Analog Input  |fr|Bloc fonctionnel 5 - Entrée analogique  "
    "|it|Blocco funzionale 5 - Ingresso analogico  |es|Bloque de función 5 - Entrada analógica",
    "AI-2 Output Value|de|AI-2 Ausgangswert",
    "Mass flow  |de|Massefluss",
    ACCESS_ONLINE,
    277,
    "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa",
    277,
    false,
    1322, false, 36000, 10,
};

#undef ANALOG_INPUT_IDS
#undef ANALOG_INPUT_ID_func1
#undef ANALOG_INPUT_ID_func5

} // namespace analog_input

// Defines the callbacks of one tagged member in both blocks: each calls `body` with the calculation
// object, the call's context and object, its block's instance record and any further arguments.
#define ANALOG_INPUT_CALLBACKS(before, after, body, ...)                                                   \
    FUNCTION_BLOCK_INSTANCE_CALLBACK(before##func1##after, analog_input::kFunc1, body __VA_OPT__(, ) __VA_ARGS__) \
    FUNCTION_BLOCK_INSTANCE_CALLBACK(before##func5##after, analog_input::kFunc5, body __VA_OPT__(, ) __VA_ARGS__)
