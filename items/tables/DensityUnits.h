// The density units a transducer block unit selection offers: unit codes with their symbols and
// names: metric units, SD and SG at 4, 15 and 20 °C, then US and imperial units (not sorted by code).
#pragma once

#include "Steps.h"

// 20 entries.
extern const EnumeratorTable kDensityUnitEntries;
