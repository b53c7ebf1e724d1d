// The two value lists of a measured value's status byte (PROFIBUS PA status coding): the quality
// with its sub-status (the upper six bits) and the limit bits (the lower two). Every status quality
// and status limit variable offers them whole, in this order.
#pragma once

#include "Steps.h"

// 25 entries: good, then uncertain, then bad (not sorted by value).
extern const EnumeratorTable kStatusQualityEntries;
// 4 entries: 0 to 3.
extern const EnumeratorTable kStatusLimitEntries;

// The attributes that every status quality and status limit variable takes (label, help, classes,
// type, list, read handling): one body for all pairs.
CDDObject* statusQualityVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* statusLimitVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
