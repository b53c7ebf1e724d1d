// The block profile classes of the PROFIBUS PA profile, offered alike by the block header of every
// block.
#pragma once

#include "Steps.h"

// 4 entries: compact class A and B, simple class A and B.
extern const EnumeratorTable kBlockProfileEntries;
// The profile revisions (major revision * 256 + minor revision) a block header names: 11 entries,
// 2.90 to 2.99 and 3.0.
extern const EnumeratorTable kProfileRevisionEntries;
// 4 entries: 2.0, 2.93, 2.95 and 3.0, the revisions the transducer block names.
extern const EnumeratorTable kTransducerProfileRevisionEntries;
