// The alarm summaries, the batch record and the four limit alarm records of a totalizer block:
// constant, read-only apart from the batch record, and alike in the three blocks. The bodies are
// those of every function block; the alarm summary fields take the record prefix first.
#include "Steps.h"

#include "FunctionBlockParameters.h"
#include "TotalizerInstance.h"

// The alarm summary record
TOTALIZER_CALLBACKS(, _TOT_current_state_alarm_sum, sameInEveryInstance<alarmSummaryVariable>,
                    kCurrentStateAlarmSum, RecordPrefix::Cleared)
TOTALIZER_CALLBACKS(, _TOT_unacknowledged_state_alarm_sum, sameInEveryInstance<alarmSummaryVariable>,
                    kUnacknowledgedStateAlarmSum, RecordPrefix::Cleared)
TOTALIZER_CALLBACKS(, _TOT_unreported_state_alarm_sum, sameInEveryInstance<alarmSummaryVariable>,
                    kUnreportedStateAlarmSum, RecordPrefix::Cleared)
TOTALIZER_CALLBACKS(, _TOT_disabled_state_alarm_sum, sameInEveryInstance<alarmSummaryVariable>,
                    kDisabledStateAlarmSum, RecordPrefix::Cleared)

// The batch record
TOTALIZER_CALLBACKS(, _TOT_batch_id, sameInEveryInstance<batchVariable>, kBatchId)
TOTALIZER_CALLBACKS(, _TOT_batch_unit, sameInEveryInstance<batchVariable>, kBatchUnit)
TOTALIZER_CALLBACKS(, _TOT_batch_operation, sameInEveryInstance<batchVariable>, kBatchOperation)
TOTALIZER_CALLBACKS(, _TOT_batch_phase, sameInEveryInstance<batchVariable>, kBatchPhase)

// The five fields of each limit's record, in record order.
#define TOTALIZER_LIMIT_RECORD(limit, texts)                                                                    \
    TOTALIZER_CALLBACKS(, _TOT_##limit##_alm_unacknowledged, sameInEveryInstance<limitAlarmUnacknowledgedVariable>, \
                        texts)                                                                                  \
    TOTALIZER_CALLBACKS(, _TOT_##limit##_alm_state, sameInEveryInstance<limitAlarmStateVariable>, texts)          \
    TOTALIZER_CALLBACKS(, _TOT_##limit##_alm_time_stamp, sameInEveryInstance<limitAlarmTimeStampVariable>, texts) \
    TOTALIZER_CALLBACKS(, _TOT_##limit##_alm_subcode, sameInEveryInstance<limitAlarmSubcodeVariable>, texts)      \
    TOTALIZER_CALLBACKS(, _TOT_##limit##_alm_value, sameInEveryInstance<limitAlarmValueVariable>, texts)

TOTALIZER_LIMIT_RECORD(hi_hi, kHiHiAlarmRecord)
TOTALIZER_LIMIT_RECORD(hi, kHiAlarmRecord)
TOTALIZER_LIMIT_RECORD(lo, kLoAlarmRecord)
TOTALIZER_LIMIT_RECORD(lo_lo, kLoLoAlarmRecord)
