// The bit meanings of the physical block's device diagnosis (PROFIBUS PA DIAGNOSIS): the diagnosis
// and its mask offer the same bits, in this order; the diagnosis adds "Status OK" (mask 0) before.
#pragma once

#include "Steps.h"

// 17 entries: bits 24 to 31, then 16 to 23, then bit 7 (not sorted by mask).
extern const EnumeratorTable kDiagnosisBitEntries;
