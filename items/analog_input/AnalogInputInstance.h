// One analog input block (func1, func5) as its shared item bodies need it: the ids of its items and
// menus and the texts that differ between the blocks.
#pragma once

#include "ItemIds.h"

#include <cstdint>

struct AnalogInputInstance {
    // One limit alarm: its limit and its fields, and the online and offline alarm pages.
    struct Alarm {
        std::int32_t limit, unacknowledged, state, subcode, value;
        std::int32_t onlinePage, offlinePage;
    };

    const char* title;   // "Function Block 1 - Analog Input  |fr|…"
    std::int32_t shortCollection, blankCollection;

    // Variables.
    std::int32_t outValue, outStatusQuality, outStatusLimit, outLowerRange, outUpperRange;
    std::int32_t blkObject, blkParentClass, blkClass, blkDdReference, blkDdRev, blkProfile, blkProfileRev;
    std::int32_t stRev, targetMode, actualMode, channel, simulationEnabled;
    std::int32_t simulateValue, simulateStatusQuality, simulateStatusLimit;
    std::int32_t outUnit, outUnitText, pvFtime, outDecimalPoint;
    std::int32_t batchId, batchUnit, batchOperation, batchPhase;
    std::int32_t pvLowerRange, pvUpperRange, fsafeType, fsafeValue, alarmHys;
    std::int32_t currentAlarmSum, unacknowledgedAlarmSum, unreportedAlarmSum, disabledAlarmSum;
    Alarm hiHi, hi, lo, loLo;

    // Offline menus the online pages list.
    std::int32_t alarmOverview, alarmSum;
    std::int32_t barValue, displayOutGroup, displayInGroup, simulationInputPage, simulationOutputPage;
    std::int32_t batchTab, pvRangeTab, outscaleTab, limitsTab, fsafeTab, interfaceTab;
};

// The two analog input blocks.
extern const AnalogInputInstance kAnalogInput1;   // func1
extern const AnalogInputInstance kAnalogInput5;   // func5
