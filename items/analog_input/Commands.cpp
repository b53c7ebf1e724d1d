// The commands of an analog input block: each addresses a parameter of its own block by relative
// index, reads or writes it in one transaction, and names the variables its data fills, with their
// masks (a status byte is its quality, mask 252, and its limit, mask 3). Also the placeholders that
// take the fields of the output scale which one of its two read commands does not fill.
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "FunctionBlockParameters.h"

#include <span>
#include <vector>

namespace {

using analog_input::AnalogInputInstance;
using I = AnalogInputInstance;

struct Field {
    std::int32_t AnalogInputInstance::*variable;
    std::uint32_t mask = 0;
};
using Fields = std::span<const Field>;

constexpr std::uint32_t kQualityMask = 252;
constexpr std::uint32_t kLimitMask = 3;

CDDObject* command(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai,
                   int index, enumDDCommandOperationType operation, Fields fields)
{
    std::vector<DataItem> items;
    for (const Field& f : fields)
        items.emplace_back(ai.*f.variable, f.mask);
    return function_block::parameterCommand(calc, context, obj, ai.function_block, index, operation, items);
}

// The block header record (index 0), in the order of its elements
constexpr Field kHeader[] = {
    {&I::funcN_AI_blk_reserve},         {&I::funcN_AI_blk_object},        {&I::funcN_AI_blk_parent_class},
    {&I::funcN_AI_blk_class},           {&I::funcN_AI_blk_dd_reference},  {&I::funcN_AI_blk_dd_rev},
    {&I::funcN_AI_blk_profile},         {&I::funcN_AI_blk_profile_rev},   {&I::funcN_AI_blk_execution_time},
    {&I::funcN_AI_blk_num_parameters},  {&I::funcN_AI_blk_index_view_1},  {&I::funcN_AI_blk_num_view_lists},
};
constexpr Field kStaticRevision[] = {{&I::funcN_AI_st_rev}};
constexpr Field kTag[] = {{&I::funcN_AI_tag_desc}};
constexpr Field kStrategy[] = {{&I::funcN_AI_strategy}};
constexpr Field kAlertKey[] = {{&I::funcN_AI_alert_key}};
constexpr Field kTargetMode[] = {{&I::funcN_AI_target_mode}};
constexpr Field kMode[] = {{&I::funcN_AI_actual_mode}, {&I::funcN_AI_permitted_mode}, {&I::funcN_AI_normal_mode}};
constexpr Field kAlarmSummary[] = {
    {&I::funcN_AI_current_state_alarm_sum}, {&I::funcN_AI_unacknowledged_state_alarm_sum},
    {&I::funcN_AI_unreported_state_alarm_sum}, {&I::funcN_AI_disabled_state_alarm_sum},
};
constexpr Field kBatch[] = {
    {&I::funcN_AI_batch_id}, {&I::funcN_AI_batch_unit}, {&I::funcN_AI_batch_operation}, {&I::funcN_AI_batch_phase},
};

// Output, process value and output scale, linearisation, channel, filter time, fail-safe
constexpr Field kOut[] = {
    {&I::funcN_AI_out_value}, {&I::funcN_AI_out_status_quality, kQualityMask}, {&I::funcN_AI_out_status_limit, kLimitMask},
};
constexpr Field kProcessValueScale[] = {{&I::funcN_AI_pv_upper_range_value}, {&I::funcN_AI_pv_lower_range_value}};
// The output scale: upper and lower range value, unit code, decimal point. Each read fills two of
// the fields and passes the others to placeholders of their width.
constexpr Field kOutScale[] = {
    {&I::funcN_AI_out_upper_range_value}, {&I::funcN_AI_out_lower_range_value},
    {&I::funcN_AI_out_unit}, {&I::funcN_AI_out_decimal_point},
};
constexpr Field kOutScaleRanges[] = {
    {&I::funcN_AI_out_upper_range_value}, {&I::funcN_AI_out_lower_range_value},
    {&I::dummy_2bytes_value}, {&I::dummy_1byte_value},
};
constexpr Field kOutScaleUnit[] = {
    {&I::dummy_float_value}, {&I::dummy_float_value}, {&I::funcN_AI_out_unit}, {&I::funcN_AI_out_decimal_point},
};
constexpr Field kLinearisation[] = {{&I::funcN_AI_lin_type}};
constexpr Field kChannel[] = {{&I::funcN_AI_channel}};
constexpr Field kFilterTime[] = {{&I::funcN_AI_pv_ftime}};
constexpr Field kFailSafeType[] = {{&I::funcN_AI_FSafeType}};
constexpr Field kFailSafeValue[] = {{&I::funcN_AI_FSafeValue}};

// Hysteresis and limits, output unit text
constexpr Field kHysteresis[] = {{&I::funcN_AI_alarm_hys}};
constexpr Field kHiHiLimit[] = {{&I::funcN_AI_hi_hi_lim}};
constexpr Field kHiLimit[] = {{&I::funcN_AI_hi_lim}};
constexpr Field kLoLimit[] = {{&I::funcN_AI_lo_lim}};
constexpr Field kLoLoLimit[] = {{&I::funcN_AI_lo_lo_lim}};
constexpr Field kOutUnitText[] = {{&I::funcN_AI_out_unit_text}};

// The limit alarm records and the simulation record (status pair first, then value and switch)
constexpr Field kHiHiAlarm[] = {
    {&I::funcN_AI_hi_hi_alm_unacknowledged}, {&I::funcN_AI_hi_hi_alm_state}, {&I::funcN_AI_hi_hi_alm_time_stamp},
    {&I::funcN_AI_hi_hi_alm_subcode}, {&I::funcN_AI_hi_hi_alm_value},
};
constexpr Field kHiAlarm[] = {
    {&I::funcN_AI_hi_alm_unacknowledged}, {&I::funcN_AI_hi_alm_state}, {&I::funcN_AI_hi_alm_time_stamp},
    {&I::funcN_AI_hi_alm_subcode}, {&I::funcN_AI_hi_alm_value},
};
constexpr Field kLoAlarm[] = {
    {&I::funcN_AI_lo_alm_unacknowledged}, {&I::funcN_AI_lo_alm_state}, {&I::funcN_AI_lo_alm_time_stamp},
    {&I::funcN_AI_lo_alm_subcode}, {&I::funcN_AI_lo_alm_value},
};
constexpr Field kLoLoAlarm[] = {
    {&I::funcN_AI_lo_lo_alm_unacknowledged}, {&I::funcN_AI_lo_lo_alm_state}, {&I::funcN_AI_lo_lo_alm_time_stamp},
    {&I::funcN_AI_lo_lo_alm_subcode}, {&I::funcN_AI_lo_lo_alm_value},
};
constexpr Field kSimulate[] = {
    {&I::funcN_AI_simulate_status_quality, kQualityMask}, {&I::funcN_AI_simulate_status_limit, kLimitMask},
    {&I::funcN_AI_simulate_value}, {&I::funcN_AI_simulation_enabled},
};

// The placeholders: the empty label only, class 14, a type of the field's width; no handling.
CDDObject* placeholder(CAttributeCalculation& calc, Context context, CDDObject* obj, int unsignedSize)
{
    VariableSteps v(calc, context, obj);
    v.emptyLabel();
    v.classes({14});
    if (unsignedSize)
        v.unsignedType(unsignedSize);
    else
        v.floatType(-1);
    return v.done();
}

} // namespace

#define READ(name, index, fields) ANALOG_INPUT_CALLBACKS(read_, name, command, index, OPERATION_READ, fields)
#define WRITE(name, index, fields) ANALOG_INPUT_CALLBACKS(write_, name, command, index, OPERATION_WRITE, fields)

READ(_AI_blk, 0, kHeader)
READ(_AI_st_rev, 1, kStaticRevision)
READ(_AI_tag_desc, 2, kTag)
WRITE(_AI_tag_desc, 2, kTag)
READ(_AI_strategy, 3, kStrategy)
WRITE(_AI_strategy, 3, kStrategy)
READ(_AI_alert_key, 4, kAlertKey)
WRITE(_AI_alert_key, 4, kAlertKey)
READ(_AI_target_mode, 5, kTargetMode)
WRITE(_AI_target_mode, 5, kTargetMode)
READ(_AI_mode, 6, kMode)
READ(_AI_alarm, 7, kAlarmSummary)
READ(_AI_batch_information, 8, kBatch)
WRITE(_AI_batch_information, 8, kBatch)

READ(_AI_out, 10, kOut)
WRITE(_AI_out, 10, kOut)
READ(_AI_pv, 11, kProcessValueScale)
WRITE(_AI_pv, 11, kProcessValueScale)
READ(_AI_out_scale, 12, kOutScaleRanges)
READ(_AI_out_scale_2, 12, kOutScaleUnit)
WRITE(_AI_out_scale, 12, kOutScale)
READ(_AI_lin_type, 13, kLinearisation)
WRITE(_AI_lin_type, 13, kLinearisation)
READ(_AI_channel, 14, kChannel)
WRITE(_AI_channel, 14, kChannel)
READ(_AI_pv_ftime, 16, kFilterTime)
WRITE(_AI_pv_ftime, 16, kFilterTime)
READ(_AI_FSafeType, 17, kFailSafeType)
WRITE(_AI_FSafeType, 17, kFailSafeType)
READ(_AI_FSafeValue, 18, kFailSafeValue)
WRITE(_AI_FSafeValue, 18, kFailSafeValue)

READ(_AI_alarm_hys, 19, kHysteresis)
WRITE(_AI_alarm_hys, 19, kHysteresis)
READ(_AI_hi_hi_lim, 21, kHiHiLimit)
WRITE(_AI_hi_hi_lim, 21, kHiHiLimit)
READ(_AI_hi_lim, 23, kHiLimit)
WRITE(_AI_hi_lim, 23, kHiLimit)
READ(_AI_lo_lim, 25, kLoLimit)
WRITE(_AI_lo_lim, 25, kLoLimit)
READ(_AI_lo_lo_lim, 27, kLoLoLimit)
WRITE(_AI_lo_lo_lim, 27, kLoLoLimit)
READ(_AI_hi_hi_alm, 30, kHiHiAlarm)
READ(_AI_hi_alm, 31, kHiAlarm)
READ(_AI_lo_alm, 32, kLoAlarm)
READ(_AI_lo_lo_alm, 33, kLoLoAlarm)
READ(_AI_simulate, 34, kSimulate)
WRITE(_AI_simulate, 34, kSimulate)
READ(_AI_out_unit_text, 35, kOutUnitText)
WRITE(_AI_out_unit_text, 35, kOutUnitText)

#undef READ
#undef WRITE

CDDObject* CAttributeCalculation::calc_dummy_2bytes_value(Context context, CDDObject* obj)
{
    return placeholder(*this, context, obj, 2);
}
CDDObject* CAttributeCalculation::calc_dummy_2bytes_value5(Context context, CDDObject* obj)
{
    return placeholder(*this, context, obj, 2);
}
CDDObject* CAttributeCalculation::calc_dummy_1byte_value(Context context, CDDObject* obj)
{
    return placeholder(*this, context, obj, 1);
}
CDDObject* CAttributeCalculation::calc_dummy_1byte_value5(Context context, CDDObject* obj)
{
    return placeholder(*this, context, obj, 1);
}
CDDObject* CAttributeCalculation::calc_dummy_float_value(Context context, CDDObject* obj)
{
    return placeholder(*this, context, obj, 0);
}
CDDObject* CAttributeCalculation::calc_dummy_float_value5(Context context, CDDObject* obj)
{
    return placeholder(*this, context, obj, 0);
}
