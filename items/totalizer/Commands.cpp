// The commands of the totalizer blocks: each reads or writes one parameter of its block at the
// parameter's relative index; the read and the write command of a parameter carry the same data
// items. Relative index 9 is addressed by no command.
#include "Steps.h"

#include "FunctionBlockParameters.h"
#include "TotalizerInstance.h"

#include <initializer_list>
#include <span>

using totalizer::TotalizerInstance;

namespace {

// Every command goes through here, so block, relative index, operation and data items reach
// function_block::parameterCommand in one place.
CDDObject* parameter(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot,
                     enumDDCommandOperationType op, int relativeIndex, std::initializer_list<DataItem> items)
{
    // The span views the initializer list's backing array, which lives only as long as this call.
    return function_block::parameterCommand(calc, context, obj, tot.block, relativeIndex, op,
                                            std::span(items.begin(), items.size()));
}

// A parameter held by one variable of the template (`late` false) or by one late item.
template <enumDDCommandOperationType op, int relativeIndex, std::int32_t tot1Variable, bool late = false>
CDDObject* single(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    // The same template id is turned into this block's item by tot.of, or by tot.late when `late`
    // is set; exactly one data item is carried.
    return parameter(calc, context, obj, tot, op, relativeIndex, {late ? tot.late(tot1Variable) : tot.of(tot1Variable)});
}

// Relative index 0, read only: no write callback is registered for it.
CDDObject* blk(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    // Twelve header fields; the command carries the items in the order they are listed here.
    return parameter(calc, context, obj, tot, OPERATION_READ, 0,
                     {tot.of(item::func2_TOT_blk_reserve), tot.of(item::func2_TOT_blk_object),
                      tot.of(item::func2_TOT_blk_parent_class), tot.of(item::func2_TOT_blk_class),
                      tot.of(item::func2_TOT_blk_dd_reference), tot.of(item::func2_TOT_blk_dd_rev),
                      tot.of(item::func2_TOT_blk_profile), tot.of(item::func2_TOT_blk_profile_rev),
                      tot.of(item::func2_TOT_blk_execution_time), tot.of(item::func2_TOT_blk_num_parameters),
                      tot.of(item::func2_TOT_blk_index_view_1), tot.of(item::func2_TOT_blk_num_view_lists)});
}

// Relative index 6 carries actual, permitted and normal mode. The target mode has its own
// read-write command at index 5.
CDDObject* mode(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    return parameter(calc, context, obj, tot, OPERATION_READ, 6,
                     {tot.of(item::func2_TOT_actual_mode), tot.of(item::func2_TOT_permitted_mode),
                      tot.of(item::func2_TOT_normal_mode)});
}

// Relative index 7 carries the four alarm summary fields: current, unacknowledged, unreported,
// disabled. Only a read command is registered.
CDDObject* alarm(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    return parameter(calc, context, obj, tot, OPERATION_READ, 7,
                     {tot.of(item::func2_TOT_current_state_alarm_sum),
                      tot.of(item::func2_TOT_unacknowledged_state_alarm_sum),
                      tot.of(item::func2_TOT_unreported_state_alarm_sum),
                      tot.of(item::func2_TOT_disabled_state_alarm_sum)});
}

// One template serves both operations; both a read and a write callback are registered with the
// same items at index 8.
template <enumDDCommandOperationType op>
CDDObject* batchInformation(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    return parameter(calc, context, obj, tot, op, 8,
                     {tot.of(item::func2_TOT_batch_id), tot.of(item::func2_TOT_batch_unit),
                      tot.of(item::func2_TOT_batch_operation), tot.of(item::func2_TOT_batch_phase)});
}

// The total with its status byte, split between quality (upper six bits) and limit (lower two).
template <enumDDCommandOperationType op>
CDDObject* total(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    // The quality and limit items share one status byte. The masks 252 (binary 11111100) and 3
    // (binary 00000011) pick their bits, so together they cover the whole byte with no overlap.
    return parameter(calc, context, obj, tot, op, 10,
                     {tot.of(item::func2_TOT_total_value), {tot.of(item::func2_TOT_total_status_quality), 252},
                      {tot.of(item::func2_TOT_total_status_limit), 3}});
}

// A limit alarm record: unacknowledged, state, time stamp, subcode, value.
template <int relativeIndex, std::int32_t tot1First>
CDDObject* alarmRecord(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    // The five items are taken as consecutive ids starting at tot1First, so the record's fields
    // must keep consecutive ids in this order. The registrations pass indexes 22 to 25 for hi_hi,
    // hi, lo and lo_lo.
    return parameter(calc, context, obj, tot, OPERATION_READ, relativeIndex,
                     {tot.of(tot1First), tot.of(tot1First + 1), tot.of(tot1First + 2), tot.of(tot1First + 3),
                      tot.of(tot1First + 4)});
}

// The new-channel variable, which upload and download carry, and its diagnosis twin: at the
// channel's relative index.
template <enumDDCommandOperationType op, bool diagnostic>
CDDObject* newChannel(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    // Both variants use the channel's index 12. The twin's item comes from the
    // channelNewDiagnostic() call and gets only a read callback; channelNew gets read and write.
    return parameter(calc, context, obj, tot, op, 12, {diagnostic ? tot.channelNewDiagnostic() : tot.channelNew});
}

} // namespace

// The read command and, for a writable parameter, the write command of one template variable.
#define TOTALIZER_READ(name, relativeIndex, variable) \
    TOTALIZER_CALLBACKS(read_, _TOT_##name, (single<OPERATION_READ, relativeIndex, item::func2_TOT_##variable>))
// Emits the read_ and write_ callbacks with the same index and late flag. The template ids are
// parenthesised so their commas do not split the macro arguments.
#define TOTALIZER_READ_WRITE(name, relativeIndex, variable, late)                                              \
    TOTALIZER_CALLBACKS(read_, _TOT_##name, (single<OPERATION_READ, relativeIndex, item::func2_TOT_##variable, late>)) \
    TOTALIZER_CALLBACKS(write_, _TOT_##name, (single<OPERATION_WRITE, relativeIndex, item::func2_TOT_##variable, late>))

// Registrations follow relative indexes 0 to 25. Channel, alarm hysteresis and the four limits use
// late items; all others use template variables.
TOTALIZER_CALLBACKS(read_, _TOT_blk, blk)
TOTALIZER_READ(st_rev, 1, st_rev)
TOTALIZER_READ_WRITE(tag_desc, 2, tag_desc, false)
TOTALIZER_READ_WRITE(strategy, 3, strategy, false)
TOTALIZER_READ_WRITE(alert_key, 4, alert_key, false)
TOTALIZER_READ_WRITE(target_mode, 5, target_mode, false)
TOTALIZER_CALLBACKS(read_, _TOT_mode, mode)
TOTALIZER_CALLBACKS(read_, _TOT_alarm, alarm)
TOTALIZER_CALLBACKS(read_, _TOT_batch_information, batchInformation<OPERATION_READ>)
TOTALIZER_CALLBACKS(write_, _TOT_batch_information, batchInformation<OPERATION_WRITE>)
TOTALIZER_CALLBACKS(read_, _TOT_total, total<OPERATION_READ>)
TOTALIZER_CALLBACKS(write_, _TOT_total, total<OPERATION_WRITE>)
TOTALIZER_READ_WRITE(unit_tot, 11, unit_tot, false)
TOTALIZER_READ_WRITE(channel, 12, channel, true)
TOTALIZER_READ_WRITE(set_tot, 13, set_tot, false)
TOTALIZER_READ_WRITE(mode_tot, 14, mode_tot, false)
TOTALIZER_READ_WRITE(fail_tot, 15, fail_tot, false)
TOTALIZER_READ_WRITE(preset_tot, 16, preset_tot, false)
TOTALIZER_READ_WRITE(alarm_hys, 17, alarm_hys, true)
TOTALIZER_READ_WRITE(hi_hi_lim, 18, hi_hi_lim, true)
TOTALIZER_READ_WRITE(hi_lim, 19, hi_lim, true)
TOTALIZER_READ_WRITE(lo_lim, 20, lo_lim, true)
TOTALIZER_READ_WRITE(lo_lo_lim, 21, lo_lo_lim, true)
TOTALIZER_CALLBACKS(read_, _TOT_hi_hi_alm, (alarmRecord<22, item::func2_TOT_hi_hi_alm_unacknowledged>))
TOTALIZER_CALLBACKS(read_, _TOT_hi_alm, (alarmRecord<23, item::func2_TOT_hi_alm_unacknowledged>))
TOTALIZER_CALLBACKS(read_, _TOT_lo_alm, (alarmRecord<24, item::func2_TOT_lo_alm_unacknowledged>))
TOTALIZER_CALLBACKS(read_, _TOT_lo_lo_alm, (alarmRecord<25, item::func2_TOT_lo_lo_alm_unacknowledged>))
TOTALIZER_CALLBACKS(read_, _TOT_channel_new, (newChannel<OPERATION_READ, false>))
TOTALIZER_CALLBACKS(write_, _TOT_channel_new, (newChannel<OPERATION_WRITE, false>))
TOTALIZER_CALLBACKS(read_, _TOT_channel_new_DIAGNOSTIC, (newChannel<OPERATION_READ, true>))
