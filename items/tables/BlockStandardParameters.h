// The block standard parameters that every block offers with the same attributes: members of the
// block header record, the static revision, the tag, and the actual and permitted modes. One body
// each, called by the callbacks of every block's own items.
#pragma once

#include "ModeAndAlarmTables.h"
#include "Steps.h"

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
