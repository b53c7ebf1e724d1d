// The value lists of a block's mode and alarm summary parameters (PROFIBUS PA block modes and
// the alarm summary bits). The mode variables offer the mode values as enumerators, the permitted
// mode as bit masks equal to the values; the alarm summaries offer their bits as bit masks.
#pragma once

#include "Steps.h"

// 5 entries, in this order: 2 Remote Cascade (RCAS), 8 AUTO, 16 MAN, 32 Local Override (LO),
// 128 Out of Service (O/S).
extern const EnumeratorTable kBlockModeEntries;
// 3 entries: 8 AUTO, 16 MAN, 128 Out of Service (O/S): the modes of a block without cascade and
// local override.
extern const EnumeratorTable kAutoManOutOfServiceEntries;
// 2 entries: 0 no alarm, 32768 parameter modification.
extern const EnumeratorTable kAlarmSummaryEntries;
// 5 entries: the four limit alarms and warnings (upper alarm 512, upper warning 1024, lower alarm
// 2048, lower warning 4096), then 32768 parameter modification.
extern const EnumeratorTable kLimitAlarmSummaryEntries;
