// The page bodies that the analog input and the totalizer blocks share, over either block's record
// (AnalogInputInstance, TotalizerInstance): both name the same fields.
#pragma once

#include "TwinBodies.h"

namespace blockPages {

// The block header, the static revision and the actual mode.
template <class Block>
void diagnosisEntries(MenuSteps& m, const Block& b)
{
    m.entries({b.blkObject, b.blkParentClass, b.blkClass, b.blkDdReference, b.blkDdRev, b.blkProfile,
               b.blkProfileRev, b.stRev, b.actualMode});
}

// Both alarm windows list the offline alarm pages, the summary second.
template <class Block>
void alarmWindow(MenuSteps& m, const Block& b)
{
    m.label(b.title);
    m.items();
    m.entries({b.alarmOverview, b.alarmSum, b.hiHi.offlinePage, b.hi.offlinePage, b.lo.offlinePage,
               b.loLo.offlinePage});
}

// The four limits, then the alarm states and values as members of the block's collection.
template <class Block>
void alarmOverviewEntries(MenuSteps& m, const Block& b)
{
    m.items();
    for (std::int32_t limit : {b.hiHi.limit, b.hi.limit, b.lo.limit, b.loLo.limit})
        m.entry(limit, Qualified1);
    for (const char* member : twinLabel::kOverviewMembers)
        m.memberEntry(b.blankCollection, member);
}

// One limit-alarm page: Index 0 to 3 for hi_hi, hi, lo, lo_lo.
template <int Index, class Block>
void limitAlarm(MenuSteps& m, const Block& b)
{
    const typename Block::Alarm* alarms[] = {&b.hiHi, &b.hi, &b.lo, &b.loLo};
    const typename Block::Alarm& a = *alarms[Index];
    m.label(twinLabel::kLimitAlarms[Index]);
    m.items();
    m.entries({a.unacknowledged, a.state, a.subcode});
    m.entry(a.limit, Qualified1);
    m.entry(a.value);
}

template <class Block>
void alarmSum(MenuSteps& m, const Block& b)
{
    m.label(twinLabel::kAlarmSummary);
    m.items();
    m.entries({b.currentAlarmSum, b.unacknowledgedAlarmSum, b.unreportedAlarmSum, b.disabledAlarmSum});
}

template <class Block>
void displayOutGroup(MenuSteps& m, const Block& b)
{
    m.label(twinLabel::kOutput);
    m.items();
    m.entry(b.actualMode);
    m.entry(b.outStatusQuality, Qualified1);
    m.entry(b.outStatusLimit, Qualified1);
    m.memberEntry(b.shortCollection, "alarm_sum");
}

template <class Block>
void simulationOutputGroup(MenuSteps& m, const Block& b)
{
    m.label(twinLabel::kOutputValue);
    m.items();
    m.entries({b.outValue, b.outStatusQuality, b.outStatusLimit});
}

template <class Block>
void batchTab(MenuSteps& m, const Block& b)
{
    m.label(twinLabel::kBatchInformation);
    m.items();
    m.entries({b.batchId, b.batchUnit, b.batchOperation, b.batchPhase});
}

// The limits from low-low to high-high, then the hysteresis.
template <class Block>
void limitsTab(MenuSteps& m, const Block& b)
{
    m.label(twinLabel::kOutputLimits);
    m.items();
    m.entries({b.loLo.limit, b.lo.limit, b.hi.limit, b.hiHi.limit, b.alarmHys});
}

} // namespace blockPages
