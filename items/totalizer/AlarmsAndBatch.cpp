// The alarm summaries, the batch record and the four limit alarm records of a totalizer block:
// constant, read-only apart from the batch record, and alike in the three blocks. The bodies are
// those of every function block; the alarm summary fields take the record prefix first.
#include "Steps.h"

#include "FunctionBlockParameters.h"
#include "TotalizerInstance.h"

FUNCTION_BLOCK_ALARM_SUMMARY_CALLBACKS(TOTALIZER_CALLBACKS, _TOT, Cleared)
FUNCTION_BLOCK_BATCH_CALLBACKS(TOTALIZER_CALLBACKS, _TOT)
FUNCTION_BLOCK_LIMIT_ALARM_CALLBACKS(TOTALIZER_CALLBACKS, _TOT)
