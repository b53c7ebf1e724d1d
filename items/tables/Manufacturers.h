// The manufacturer identification list the physical block's manufacturer variable offers: the
// company name of each code 1 to 113 (in ascending order), then the four reserved codes. A build
// without the published list carries only the device maker's own entry, code 17.
#pragma once

#include "Steps.h"

extern const EnumeratorTable kManufacturerEntries;
