#include "DensityUnits.h"

#include "UnitCodeTable.h"

namespace {

// The units that the unit code tables hold are their entries; the device's own codes stand here.
const EnumeratorEntry kDensity[] = {
    unitCodeEntry(1100),
    {34304, "g/cc", "gram per cc"},
    unitCodeEntry(1099),
    unitCodeEntry(1103),
    unitCodeEntry(1097),
    {34305, "SD 4°C", "SD 4°C"},
    {34306, "SD 15°C", "SD 15°C"},
    {34307, "SD 20°C", "SD 20°C"},
    {34308, "SG 4°C", "SG 4°C"},
    {34309, "SG 15°C", "SG 15°C"},
    {34310, "SG 20°C", "SG 20°C"},
    unitCodeEntry(1107),
    unitCodeEntry(1108),
    {34311, "lb/US bbl NORM", "lb/US bbl NORM"},
    {34312, "lb/US bbl BEER", "lb/US bbl BEER"},
    {34313, "lb/US bbl PETR", "lb/US bbl PETR"},
    {34314, "lb/US bbl TANK", "lb/US bbl TANK"},
    {1430, "lb/imp.gal", "lb/imp.gal"},
    {34315, "lb/imp.bbl BEER", "lb/imp.bbl BEER"},
    {34316, "lb/imp.bbl PETR", "lb/imp.bbl PETR"},
};

}  // namespace

constinit const EnumeratorTable kDensityUnitEntries{kDensity};
