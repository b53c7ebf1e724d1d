// The block profile classes of the PROFIBUS PA profile, offered alike by the block header of every
// block.
#pragma once

#include "Steps.h"

// 4 entries: compact class A and B, simple class A and B.
extern const EnumeratorTable kBlockProfileEntries;
