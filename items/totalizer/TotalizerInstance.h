// One totalizer block (func2, func3, func4) as its shared item bodies need it: the ids of its items
// and menus and the texts and forms that differ between the blocks.
#pragma once

#include "ItemIds.h"
#include "Steps.h"

#include <cstdint>

struct TotalizerInstance {
    // One limit alarm: its limit and its fields, and the online and offline alarm pages.
    struct Alarm {
        std::int32_t limit, unacknowledged, state, subcode, value;
        std::int32_t onlinePage, offlinePage;
    };

    const char* title;              // "Totalizer 1  |de|Summenzähler 1"
    const char* resetTitle;         // the reset dialog's label
    const char* simulationTitle;    // the output simulation dialog's label
    MenuForm diagnosisForm;         // where the diagnosis page sets its access
    MenuForm simulationForm;        // where the output simulation dialog sets its access
    std::int32_t shortCollection, blankCollection;

    // Variables and methods.
    std::int32_t outValue, outStatusQuality, outStatusLimit;   // the totalizer's value and status
    std::int32_t blkObject, blkParentClass, blkClass, blkDdReference, blkDdRev, blkProfile, blkProfileRev;
    std::int32_t stRev, targetMode, actualMode, channel, presetTot, modeTot, unitTot, failTot;
    std::int32_t channelNew, overflow;   // the bus tab's channel and the overflow value
    const char* modeMember;              // the parameter collection's member for the totalizer mode
    std::int32_t batchId, batchUnit, batchOperation, batchPhase, alarmHys;
    std::int32_t currentAlarmSum, unacknowledgedAlarmSum, unreportedAlarmSum, disabledAlarmSum;
    std::int32_t resetMethod, presetMethod;
    Alarm hiHi, hi, lo, loLo;

    // Offline menus the online pages list.
    std::int32_t alarmOverview, alarmSum, resetPage, valueDisplay, displayOutGroup, displayInGroup;
    std::int32_t simulationOutputGroup, totalizerSimulationPage, totalizerSimulationGroup;
    // Online tabs the block's online tab lists.
    std::int32_t batchInfoTab, limitsTab;
};

// The three totalizer blocks.
extern const TotalizerInstance kTotalizer1;   // func2
extern const TotalizerInstance kTotalizer2;   // func3
extern const TotalizerInstance kTotalizer3;   // func4
