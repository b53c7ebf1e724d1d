/*
 * Builds the mass flow unit list from two kinds of entry. Most come from the shared unit code
 * tables through unitCodeEntry; the US ounce and ton rows, whose codes those tables lack, are
 * written out here. The array order mixes both kinds, so the list is not sorted by code.
 */
#include "MassFlowUnits.h"

#include "UnitCodeTable.h"

namespace {

// The units that the unit code tables hold are their entries; the device's own codes stand here.
const EnumeratorEntry kMassFlow[] = {
    unitCodeEntry(1318),
    unitCodeEntry(1319),
    unitCodeEntry(1320),
    unitCodeEntry(1321),
    unitCodeEntry(1322),
    unitCodeEntry(1323),
    unitCodeEntry(1324),
    unitCodeEntry(1325),
    unitCodeEntry(1326),
    unitCodeEntry(1327),
    unitCodeEntry(1328),
    unitCodeEntry(1329),
    {33280, "oz/s (US)", "ounce per second (US)"},
    {33281, "oz/min (US)", "ounce per minute (US)"},
    {33282, "oz/h (US)", "ounce per hour (US)"},
    {33283, "oz/d (US)", "ounce per day (US)"},
    unitCodeEntry(1330),
    unitCodeEntry(1331),
    unitCodeEntry(1332),
    unitCodeEntry(1333),
    {33284, "ton/s", "ton per second (US)"},
    {33285, "ton/min", "ton per minute (US)"},
    {33286, "ton/h", "ton per hour (US)"},
    {33287, "ton/d", "ton per day (US)"},
};

}  // namespace

// constinit forces this table to be set up at compile time, before any dynamic initialiser can
// read it. It covers all 24 entries: 12 and 4 shared ones, plus 4 ounce and 4 ton rows.
constinit const EnumeratorTable kMassFlowUnitEntries{kMassFlow};
