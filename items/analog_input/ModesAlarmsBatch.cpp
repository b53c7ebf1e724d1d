// The mode parameter, the alarm summary and the batch information of an analog input block. The
// modes offer AUTO, MAN and out of service; the alarm summaries the four limit alarm bits and the
// parameter modification.
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "BlockStandardParameters.h"
#include "FunctionBlockParameters.h"
#include "ModeAndAlarmTables.h"

// The mode parameter
ANALOG_INPUT_CALLBACKS(, _AI_target_mode, sameInEveryInstance<targetModeVariable>, kAutoManOutOfServiceEntries)
ANALOG_INPUT_CALLBACKS(, _AI_actual_mode, sameInEveryInstance<actualModeVariable>, kAutoManOutOfServiceEntries)
ANALOG_INPUT_CALLBACKS(, _AI_permitted_mode, sameInEveryInstance<permittedModeVariable>, kAutoManOutOfServiceEntries)
ANALOG_INPUT_CALLBACKS(, _AI_normal_mode, sameInEveryInstance<normalModeVariable>, kAutoManOutOfServiceEntries)

// The alarm summary record
ANALOG_INPUT_CALLBACKS(, _AI_current_state_alarm_sum, sameInEveryInstance<alarmSummaryVariable>,
                       kCurrentStateAlarmSum, RecordPrefix::None)
ANALOG_INPUT_CALLBACKS(, _AI_unacknowledged_state_alarm_sum, sameInEveryInstance<alarmSummaryVariable>,
                       kUnacknowledgedStateAlarmSum, RecordPrefix::None)
ANALOG_INPUT_CALLBACKS(, _AI_unreported_state_alarm_sum, sameInEveryInstance<alarmSummaryVariable>,
                       kUnreportedStateAlarmSum, RecordPrefix::None)
ANALOG_INPUT_CALLBACKS(, _AI_disabled_state_alarm_sum, sameInEveryInstance<alarmSummaryVariable>,
                       kDisabledStateAlarmSum, RecordPrefix::None)

// The batch record
ANALOG_INPUT_CALLBACKS(, _AI_batch_id, sameInEveryInstance<batchVariable>, kBatchId)
ANALOG_INPUT_CALLBACKS(, _AI_batch_unit, sameInEveryInstance<batchVariable>, kBatchUnit)
ANALOG_INPUT_CALLBACKS(, _AI_batch_operation, sameInEveryInstance<batchVariable>, kBatchOperation)
ANALOG_INPUT_CALLBACKS(, _AI_batch_phase, sameInEveryInstance<batchVariable>, kBatchPhase)
