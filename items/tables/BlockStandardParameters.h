// The block standard parameters that every block offers with the same attributes: members of the
// block header record, the static revision, the tag, and the actual and permitted modes. One body
// each, called by the callbacks of every block's own items.
#pragma once

#include "ModeAndAlarmTables.h"
#include "Steps.h"

// The block object: the one kind of block it is (1 physical, 2 function, 3 transducer block).
CDDObject* blockObjectVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, std::int32_t kind,
                               const char* description);
// The parent class and class of a function block: the texts all function blocks share, with the
// block's own single enumerator (its value is also the largest index).
CDDObject* functionBlockParentClassVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                            std::int32_t value, const char* description);
CDDObject* functionBlockClassVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                      std::int32_t value, const char* description);
CDDObject* blockProfileVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* blockProfileRevisionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* blockNumParametersVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* strategyVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* alertKeyVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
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
CDDObject* normalModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                              EnumeratorTable modes = kBlockModeEntries);
CDDObject* actualModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                              EnumeratorTable modes = kBlockModeEntries);
CDDObject* permittedModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                 EnumeratorTable modes = kBlockModeEntries);
