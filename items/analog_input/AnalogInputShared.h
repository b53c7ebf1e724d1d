// What the item files of the analog input blocks share beyond the instance record.
#pragma once

#include "AnalogInputInstance.h"
#include "Steps.h"

namespace analog_input {

// The help of the output value, which its display menus carry as well.
extern const char* const kOutValueHelp;

// The block's diagnosis page: its identification, static revision, actual mode and simulation
// switch under the block title. Both blocks' diagnosis pages call it.
CDDObject* diagnosisPage(CAttributeCalculation& calc, Context context, CDDObject* obj,
                         const AnalogInputInstance& ai);

} // namespace analog_input
