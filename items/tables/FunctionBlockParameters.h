// What the function blocks (the two analog inputs and the three totalizers) have alike: the block
// object, the alarm summary, batch and limit alarm records, the collections of the alarm summary
// and of the alarm records by short name, the texts of the limits and the channel, the parameter
// command and the menu of plain entries, and the lists of the members every block defines alike.
// One body or table each; every instance's member calls it.
#pragma once

#include "BlockStandardParameters.h"
#include "ModeAndAlarmTables.h"
#include "Steps.h"

#include <cstdint>
#include <initializer_list>
#include <span>

// Defines the callback calc_<name> of one instance's member: it calls `body` with the calculation
// object, the call's context and object, the instance record and any further arguments. The
// callback macros of the blocks define each member once per instance with it.
#define FUNCTION_BLOCK_INSTANCE_CALLBACK(name, instance, body, ...)               \
    CDDObject* CAttributeCalculation::calc_##name(Context context, CDDObject* obj) \
    {                                                                              \
        return body(*this, context, obj, instance __VA_OPT__(, ) __VA_ARGS__);     \
    }

namespace function_block {

// A body that is the same in every instance of a block, as the member body of a block that exists
// in several instances: the instance record goes unused, any further arguments are passed on.
template <auto body, class Instance, class... Args>
CDDObject* sameInEveryInstance(CAttributeCalculation& calc, Context context, CDDObject* obj, const Instance&,
                               const Args&... args)
{
    return body(calc, context, obj, args...);
}

// The block object of a function block (kind 2).
CDDObject* functionBlockObjectVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);

struct FieldTexts {
    const char* label;
    const char* help;
};

// ---- the alarm summary record ----

// Whether a field first takes the record prefix: the label cleared and the record's class set
// before the field's own steps.
enum class RecordPrefix { None, Cleared };

// A field of the alarm summary: the four limit alarm bits and the parameter modification, read-only,
// with the texts every block's alarm summary has.
CDDObject* alarmSummaryVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, AlarmSumField field,
                                RecordPrefix prefix);

// ---- the batch record ----

struct BatchField {
    FieldTexts texts;
    int size;   // the identifier has four bytes, the others two
};
extern const BatchField kBatchId, kBatchUnit, kBatchOperation, kBatchPhase;

// A field of the batch record: unsigned, writable, default 0.
CDDObject* batchVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, const BatchField& field);

// ---- the limit alarm records ----

// What differs between the four records (upper alarm, upper warning, lower warning, lower alarm):
// the texts; the text of the state's value 1 is the record's bit of the alarm summary.
struct LimitAlarmRecord {
    const char* noAlarm;              // the state's value 0
    std::uint32_t summaryBit;         // the state's value 1
    const char* unacknowledgedLabel;
    const char* stateHelp;
    const char* subcodeHelp;
    const char* valueLabel;
    const char* valueHelp;
};
extern const LimitAlarmRecord kHiHiAlarmRecord, kHiAlarmRecord, kLoAlarmRecord, kLoLoAlarmRecord;

// The five fields of a record, in record order, each read-only: whether unacknowledged, the state,
// the time stamp, the cause and the output value at the time of the alarm.
CDDObject* limitAlarmUnacknowledgedVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                            const LimitAlarmRecord& record);
CDDObject* limitAlarmStateVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                   const LimitAlarmRecord& record);
CDDObject* limitAlarmTimeStampVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                       const LimitAlarmRecord& record);
CDDObject* limitAlarmSubcodeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                     const LimitAlarmRecord& record);
CDDObject* limitAlarmValueVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                   const LimitAlarmRecord& record);

// ---- the limits, the hysteresis and the channel ----

// The texts of the four limits and the hysteresis of the output (the bodies differ by block).
extern const FieldTexts kHiHiLimit, kHiLimit, kLoLimit, kLoLoLimit, kAlarmHysteresis;
// The texts of the channel that connects the block to a transducer block output.
extern const FieldTexts kChannel;

// ---- the collections ----

// The block's alarm summary as the member "alarm_sum": the current state's summary.
CDDObject* alarmSummaryCollection(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                  std::int32_t currentStateAlarmSum);

// The members of the collection that names the block's mode, output and alarm records by short name.
struct ShortNameMembers {
    std::int32_t actualMode;
    std::int32_t simulationEnabled;   // 0 where the block has no simulation switch
    std::int32_t out;
    std::int32_t loLoState, loState, hiState, hiHiState;
    std::int32_t loLoValue, loValue, hiValue, hiHiValue;
};
// The actual mode, the simulation switch, the output, then the four alarm states and the four
// alarm values from the lower alarm limit up.
CDDObject* shortNameCollection(CAttributeCalculation& calc, Context context, CDDObject* obj,
                               const ShortNameMembers& members);

// ---- commands and menus ----

// A command that reads (OPERATION_READ) or writes one parameter of the block at its relative
// index, in one transaction whose data fills (or comes from) `items`.
CDDObject* parameterCommand(CAttributeCalculation& calc, Context context, CDDObject* obj, std::int32_t block,
                            int relativeIndex, enumDDCommandOperationType operation,
                            std::span<const DataItem> items);

// A menu of a label and plain entries, its access set where `form` says.
CDDObject* entryMenu(CAttributeCalculation& calc, Context context, CDDObject* obj, MenuForm form,
                     const char* label, std::initializer_list<std::int32_t> entries);

} // namespace function_block

// ---- the members every function block defines alike ----

// Each defines the callbacks of a group of members for a block's callback macro
// `CALLBACKS(before, after, body, arguments...)` and the tag its member names carry (_AI, _TOT).
#define FUNCTION_BLOCK_SAME(body) function_block::sameInEveryInstance<body>

// The block header record without the parent class and class (the block's own), the static
// revision, tag, strategy and alert key.
#define FUNCTION_BLOCK_HEADER_CALLBACKS(CALLBACKS, tag)                                                 \
    CALLBACKS(, tag##_blk_reserve, FUNCTION_BLOCK_SAME(blockReserveVariable))                          \
    CALLBACKS(, tag##_blk_object, FUNCTION_BLOCK_SAME(function_block::functionBlockObjectVariable))    \
    CALLBACKS(, tag##_blk_dd_reference, FUNCTION_BLOCK_SAME(blockDdReferenceVariable))                 \
    CALLBACKS(, tag##_blk_dd_rev, FUNCTION_BLOCK_SAME(blockDdRevisionVariable))                        \
    CALLBACKS(, tag##_blk_profile, FUNCTION_BLOCK_SAME(blockProfileVariable), kProfileForm)            \
    CALLBACKS(, tag##_blk_profile_rev, FUNCTION_BLOCK_SAME(blockProfileRevisionVariable),              \
              kProfileRevisionEntries)                                                                  \
    CALLBACKS(, tag##_blk_execution_time, FUNCTION_BLOCK_SAME(blockExecutionTimeVariable))             \
    CALLBACKS(, tag##_blk_num_parameters, FUNCTION_BLOCK_SAME(blockNumParametersVariable))             \
    CALLBACKS(, tag##_blk_index_view_1, FUNCTION_BLOCK_SAME(blockIndexView1Variable))                  \
    CALLBACKS(, tag##_blk_num_view_lists, FUNCTION_BLOCK_SAME(blockNumViewListsVariable))              \
    CALLBACKS(, tag##_st_rev, FUNCTION_BLOCK_SAME(staticRevisionVariable))                             \
    CALLBACKS(, tag##_tag_desc, FUNCTION_BLOCK_SAME(tagDescriptionVariable))                           \
    CALLBACKS(, tag##_strategy, FUNCTION_BLOCK_SAME(strategyVariable), 0)                              \
    CALLBACKS(, tag##_alert_key, FUNCTION_BLOCK_SAME(alertKeyVariable), 0)

// The mode parameter: a function block knows the modes AUTO, MAN and Out of Service.
#define FUNCTION_BLOCK_MODE_CALLBACKS(CALLBACKS, tag)                                                   \
    CALLBACKS(, tag##_target_mode, FUNCTION_BLOCK_SAME(targetModeVariable), kAutoManOutOfServiceEntries) \
    CALLBACKS(, tag##_actual_mode, FUNCTION_BLOCK_SAME(actualModeVariable), kAutoManOutOfServiceEntries) \
    CALLBACKS(, tag##_permitted_mode, FUNCTION_BLOCK_SAME(permittedModeVariable),                      \
              kAutoManOutOfServiceEntries)                                                              \
    CALLBACKS(, tag##_normal_mode, FUNCTION_BLOCK_SAME(normalModeVariable), kAutoManOutOfServiceEntries, \
              kNormalModeForm)

// The alarm summary record, its fields with or without the record prefix.
#define FUNCTION_BLOCK_ALARM_SUMMARY_CALLBACKS(CALLBACKS, tag, prefix)                                  \
    CALLBACKS(, tag##_current_state_alarm_sum, FUNCTION_BLOCK_SAME(function_block::alarmSummaryVariable), \
              AlarmSumField::Current, function_block::RecordPrefix::prefix)                             \
    CALLBACKS(, tag##_unacknowledged_state_alarm_sum,                                                   \
              FUNCTION_BLOCK_SAME(function_block::alarmSummaryVariable),                               \
              AlarmSumField::Unacknowledged, function_block::RecordPrefix::prefix)                      \
    CALLBACKS(, tag##_unreported_state_alarm_sum, FUNCTION_BLOCK_SAME(function_block::alarmSummaryVariable), \
              AlarmSumField::Unreported, function_block::RecordPrefix::prefix)                          \
    CALLBACKS(, tag##_disabled_state_alarm_sum, FUNCTION_BLOCK_SAME(function_block::alarmSummaryVariable), \
              AlarmSumField::Disabled, function_block::RecordPrefix::prefix)

// The batch record.
#define FUNCTION_BLOCK_BATCH_CALLBACKS(CALLBACKS, tag)                                                  \
    CALLBACKS(, tag##_batch_id, FUNCTION_BLOCK_SAME(function_block::batchVariable),                    \
              function_block::kBatchId)                                                                 \
    CALLBACKS(, tag##_batch_unit, FUNCTION_BLOCK_SAME(function_block::batchVariable),                  \
              function_block::kBatchUnit)                                                               \
    CALLBACKS(, tag##_batch_operation, FUNCTION_BLOCK_SAME(function_block::batchVariable),             \
              function_block::kBatchOperation)                                                          \
    CALLBACKS(, tag##_batch_phase, FUNCTION_BLOCK_SAME(function_block::batchVariable),                 \
              function_block::kBatchPhase)

// The four limit alarm records, the fields of each in record order.
#define FUNCTION_BLOCK_LIMIT_ALARM_CALLBACKS(CALLBACKS, tag)                                            \
    FUNCTION_BLOCK_LIMIT_ALARM_RECORD(CALLBACKS, tag##_hi_hi_alm, function_block::kHiHiAlarmRecord)    \
    FUNCTION_BLOCK_LIMIT_ALARM_RECORD(CALLBACKS, tag##_hi_alm, function_block::kHiAlarmRecord)         \
    FUNCTION_BLOCK_LIMIT_ALARM_RECORD(CALLBACKS, tag##_lo_alm, function_block::kLoAlarmRecord)         \
    FUNCTION_BLOCK_LIMIT_ALARM_RECORD(CALLBACKS, tag##_lo_lo_alm, function_block::kLoLoAlarmRecord)
#define FUNCTION_BLOCK_LIMIT_ALARM_RECORD(CALLBACKS, record, texts)                                     \
    CALLBACKS(, record##_unacknowledged,                                                                \
              FUNCTION_BLOCK_SAME(function_block::limitAlarmUnacknowledgedVariable), texts)            \
    CALLBACKS(, record##_state, FUNCTION_BLOCK_SAME(function_block::limitAlarmStateVariable), texts)   \
    CALLBACKS(, record##_time_stamp, FUNCTION_BLOCK_SAME(function_block::limitAlarmTimeStampVariable), \
              texts)                                                                                    \
    CALLBACKS(, record##_subcode, FUNCTION_BLOCK_SAME(function_block::limitAlarmSubcodeVariable), texts) \
    CALLBACKS(, record##_value, FUNCTION_BLOCK_SAME(function_block::limitAlarmValueVariable), texts)
