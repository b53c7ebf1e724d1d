// The block standard parameters that every block offers with the same attributes: members of the
// block header record, the static revision, the tag, and the actual and permitted modes. One body
// each, called by the callbacks of every block's own items.
#pragma once

#include "BlockProfileTables.h"
#include "ModeAndAlarmTables.h"
#include "Steps.h"

#include <optional>

// The block object: the one kind of block it is (1 physical, 2 function, 3 transducer block).
CDDObject* blockObjectVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, std::int32_t kind,
                               const char* description);
// The parent class and class of a function block: the texts all function blocks share, with the
// block's own single enumerator (its value is also the largest index).
CDDObject* functionBlockParentClassVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                            std::int32_t value, const char* description);
CDDObject* functionBlockClassVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                      std::int32_t value, const char* description);
CDDObject* blockNumParametersVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* blockReserveVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* blockDdReferenceVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* blockDdRevisionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* blockExecutionTimeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* blockIndexView1Variable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* blockNumViewListsVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* staticRevisionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* tagDescriptionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
// The mode parameter offers the block's modes: by default all five of the profile.
CDDObject* targetModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                              EnumeratorTable modes = kBlockModeEntries);
CDDObject* actualModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                              EnumeratorTable modes = kBlockModeEntries);
CDDObject* permittedModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                 EnumeratorTable modes = kBlockModeEntries);

// How a block declares an enumerated standard parameter's type: the largest index it gives and the
// default it gives, where it gives one.
struct EnumeratedForm {
    std::int32_t maxIndex;
    std::optional<int> defaultValue;
};
// The types the physical and function blocks give the profile and the normal mode.
inline constexpr EnumeratedForm kProfileForm{16514, std::nullopt};
inline constexpr EnumeratedForm kNormalModeForm{0, 8};

// The parameters that blocks declare apart: strategy and alert key with or without their default
// of 0, the normal mode and profile with the type a block gives them, the profile revision with the
// revisions it names (kProfileRevisionEntries for the physical and function blocks).
CDDObject* strategyVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                            std::optional<int> defaultValue);
CDDObject* alertKeyVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                            std::optional<int> defaultValue);
CDDObject* normalModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, EnumeratorTable modes,
                              EnumeratedForm form);
CDDObject* blockProfileVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, EnumeratedForm form);
CDDObject* blockProfileRevisionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                        EnumeratorTable revisions);

// The four fields of the alarm summary record, in its order.
enum class AlarmSumField { Current, Unacknowledged, Unreported, Disabled };
// One field of the alarm summary: its texts, then a bit set of the given form over the bits.
CDDObject* alarmSumVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, AlarmSumField field,
                            EnumeratedForm form, EnumeratorTable bits = kAlarmSummaryEntries);
// Its steps, for a field that comes after steps of its own.
void alarmSumSteps(VariableSteps& v, AlarmSumField field, EnumeratedForm form, EnumeratorTable bits);

// The parent class of a block that names one class: the block's own help and single enumerator (its
// value is also the largest index).
CDDObject* blockParentClassVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* help,
                                    std::int32_t value, const char* description);
