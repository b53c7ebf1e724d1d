// The unit codes the output units of the analog input blocks offer: the profile's codes 1000 to
// 1566 with their symbols and multilingual names, then the special codes, and the further volume
// flow codes 32768 to 32814 that the first block offers between 1499 and 1500. The textual unit
// (1995) follows last; its description is the block's own unit text.
#pragma once

#include "Steps.h"

#include <cstddef>
#include <cstdint>

// 541 entries: codes 1000 to 1499 (the first 500), 1500 to 1520, 1551 to 1566, then 1996, 1998,
// 1999 and 1997.
extern const EnumeratorTable kUnitCodeTable;
inline constexpr std::size_t kUnitCodesBefore1500 = 500;

// 47 entries, codes 32768 to 32814.
extern const EnumeratorTable kFurtherVolumeFlowCodes;

inline constexpr std::int32_t kTextualUnitCode = 1995;

// The help of the unit selections.
extern const char* const kEngineeringUnitHelp;

// The entry of a code of the unit code table or of the further volume flow codes (the first where a
// code stands twice). The code must stand in one of them.
const EnumeratorEntry& unitCodeEntry(std::int32_t code);
