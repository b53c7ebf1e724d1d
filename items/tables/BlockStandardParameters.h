// The block standard parameters that every block offers with the same attributes: members of the
// block header record, the static revision, the tag, and the actual and permitted modes. One body
// each, called by the callbacks of every block's own items.
#pragma once

#include "Steps.h"

CDDObject* blockReserveVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* blockDdReferenceVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* blockDdRevisionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* blockExecutionTimeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* blockIndexView1Variable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* blockNumViewListsVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* staticRevisionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* tagDescriptionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* actualModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
CDDObject* permittedModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj);
