// The mode parameter, the alarm summary and the batch information of an analog input block. The
// modes offer AUTO, MAN and out of service; the alarm summaries the four limit alarm bits and the
// parameter modification.
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "FunctionBlockParameters.h"

FUNCTION_BLOCK_MODE_CALLBACKS(ANALOG_INPUT_CALLBACKS, _AI)
FUNCTION_BLOCK_ALARM_SUMMARY_CALLBACKS(ANALOG_INPUT_CALLBACKS, _AI, None)
FUNCTION_BLOCK_BATCH_CALLBACKS(ANALOG_INPUT_CALLBACKS, _AI)
