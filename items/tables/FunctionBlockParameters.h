// The parameters that the function blocks (the two analog inputs and the three totalizers) offer
// alike: the block object, the alarm summary record, the batch record and the four limit alarm
// records, the collections of the alarm summary and of the alarm records by short name, and the
// texts of the limits and the channel. One body or table each; every instance's member calls it.
#pragma once

#include "Steps.h"

#include <cstdint>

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

// The four fields, in record order.
extern const FieldTexts kCurrentStateAlarmSum;
extern const FieldTexts kUnacknowledgedStateAlarmSum;
extern const FieldTexts kUnreportedStateAlarmSum;
extern const FieldTexts kDisabledStateAlarmSum;

// Whether a field first takes the record prefix: the label cleared and the record's class set
// before the field's own steps.
enum class RecordPrefix { None, Cleared };

// A field of the alarm summary: the four limit alarm bits and the parameter modification, read-only.
CDDObject* alarmSummaryVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                const FieldTexts& texts, RecordPrefix prefix);

// ---- the batch record ----

struct BatchField {
    FieldTexts texts;
    int size;   // the identifier has four bytes, the others two
};
extern const BatchField kBatchId;
extern const BatchField kBatchUnit;
extern const BatchField kBatchOperation;
extern const BatchField kBatchPhase;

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
extern const LimitAlarmRecord kHiHiAlarmRecord;
extern const LimitAlarmRecord kHiAlarmRecord;
extern const LimitAlarmRecord kLoAlarmRecord;
extern const LimitAlarmRecord kLoLoAlarmRecord;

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
extern const FieldTexts kHiHiLimit;
extern const FieldTexts kHiLimit;
extern const FieldTexts kLoLimit;
extern const FieldTexts kLoLoLimit;
extern const FieldTexts kAlarmHysteresis;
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
