// The value lists of the local display's line settings: the quantities a line can show (six lists,
// by variant and line), the number formats and the bar-graph display modes.
#pragma once

#include "Steps.h"

// Quantities a display line can show. The same text carries different values in different lists.
extern const EnumeratorTable kDisplayQuantitiesA;   //  6 entries: main line, first variant
extern const EnumeratorTable kDisplayQuantitiesB;   // 11 entries: main line and its multiplex form
extern const EnumeratorTable kDisplayQuantitiesC;   // 16 entries: main line, third variant
extern const EnumeratorTable kDisplayQuantitiesD;   // 10 entries: second line, first variant
extern const EnumeratorTable kDisplayQuantitiesE;   // 16 entries: addition line
extern const EnumeratorTable kDisplayQuantitiesF;   // 16 entries: information line

// 5 entries: "XXXXX." (0) to "X.XXXX" (4).
extern const EnumeratorTable kDisplayFormatEntries;
// 2 entries: standard (0), symmetrical (1).
extern const EnumeratorTable kDisplayModeEntries;
