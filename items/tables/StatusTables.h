// The two value lists of a measured value's status byte (PROFIBUS PA status coding): the quality
// with its sub-status (the upper six bits) and the limit bits (the lower two). Every status quality
// and status limit variable offers them whole, in this order.
#pragma once

#include "Steps.h"

#include <optional>

// 25 entries: good, then uncertain, then bad (not sorted by value).
extern const EnumeratorTable kStatusQualityEntries;
// 4 entries: 0 to 3.
extern const EnumeratorTable kStatusLimitEntries;

// The labels of a status pair's quality and limit.
extern const char* const kStatusQualityLabel;
extern const char* const kStatusLimitLabel;

// The attributes that every status quality and status limit variable takes (label, help, classes,
// type, list, read handling): one body for all pairs.
CDDObject* statusQualityVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* statusLimitVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);

// The mode-dependent status form: a status pair whose offered qualities, writability and post-edit
// action follow the block's target mode (manual mode 16 or not), and whose offered limits follow the
// current quality. Every step reads its operand anew.
struct ModeDependentStatus {
    std::int32_t targetMode;       // the block's target mode variable
    std::int32_t postEditMethod;   // named while the block is in manual mode
};
inline constexpr int kManualMode = 16;

// The qualities offered: in manual mode the list without 2 (not connected) and 5 (last usable value,
// no communication), otherwise all 25.
void statusQualities(VariableSteps& v, bool manual);
// The target mode decides the quality list.
void modeDependentQualities(VariableSteps& v, const ModeDependentStatus& form);
// The limits offered: 0 and 3 while the quality is 32 or 48 (good), otherwise all four.
void statusLimits(VariableSteps& v, std::int32_t quality);
// The post-edit action list, handed over also when empty, then the handling: both by the target mode.
void modeDependentEditing(VariableSteps& v, const ModeDependentStatus& form);

// The status pair of a block's output (the analog inputs' output, the totalizers' total): the
// mode-dependent form, labelled and explained alike. The quality has the block's own default; the
// limit follows the current `quality`, with the largest index and default its block gives it.
CDDObject* outputStatusQualityVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                       const ModeDependentStatus& form, int defaultValue);
CDDObject* outputStatusLimitVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                     const ModeDependentStatus& form, std::int32_t quality,
                                     std::int32_t maxEnumIndex, std::optional<int> defaultValue);
