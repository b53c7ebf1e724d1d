// The mass flow units a transducer block unit selection offers: unit codes with their symbols and
// multilingual names, grams to US tons per second, minute, hour and day (not sorted by code).
#pragma once

#include "Steps.h"

// 24 entries.
extern const EnumeratorTable kMassFlowUnitEntries;
