// Which item functions exist yet. The item code is added group by group; an item whose functions
// are not written yet keeps an empty callback entry and is not served by the validity and execute
// dispatch. Each built group adds its kind and id range here; once every group is built these
// answer true throughout and this file goes.
#pragma once

#include "DDBase.h"

#include <cstdint>

namespace built {

struct Group {
    enumDDObjectKind kind;
    std::int32_t first, last;   // every item of that kind from first to last
};

// The groups whose attribute callbacks exist.
inline constexpr Group kAttributeCallbacks[] = {
    {OBJ_VARIABLE, 1, 16},    // identification items and their read commands
    {OBJ_COMMAND, 1, 16},
    {OBJ_MENU, 23, 34},       // File and Help menus
    {OBJ_BLOCK, 1, 2180},     // all seven blocks
    {OBJ_VARIABLE, 54, 261},  // transducer block variables and local variables
    {OBJ_UNIT, 179, 252},     // transducer block unit relations
    {OBJ_COMMAND, 78, 535},   // transducer block commands
    {OBJ_MENU, 127, 271},     // transducer block menus
    {OBJ_VARIABLE, 434, 594}, // display-matrix placeholders, transducer installation to diameter
                              // variables, physical block header, modes, revisions, identification
    {OBJ_VARIABLE, 595, 608}, // physical block manufacturer, identification, diagnosis and
                              // protection variables
    {OBJ_MENU, 545, 567},     // physical block pages and identification tabs
    {OBJ_COMMAND, 564, 643},  // physical block commands, part 1
    {OBJ_VARIABLE, 1336, 1417}, // local integers, overflow values and the physical block, part 2
    {OBJ_COMMAND, 1355, 1510},  // overflow and physical block commands, part 2
    {OBJ_MENU, 1369, 1369},     // service tab of the physical block
    {OBJ_MENU, 1515, 1669},     // offline device menus, device matrix and service-tool tabs
    {OBJ_VARIABLE, 1630, 1630}, // the display test reference of the service tabs
    {OBJ_COLLECTION, 1670, 1670}, // the parameter collection
    {OBJ_UNIT, 1672, 1677},     // late unit relations
    {OBJ_VARIABLE, 1678, 1680}, // late local variables
    {OBJ_MENU, 1684, 1684},     // the upload menu
    {OBJ_MENU, 1796, 1807},     // root menus and online display pages
    {OBJ_VARIABLE, 1808, 1820}, // shortcut variables
    {OBJ_MENU, 1821, 1822},     // online and offline root menus
    {OBJ_VARIABLE, 1823, 1823}, // the user role
    {OBJ_MENU, 1824, 1869},     // online service-tool tabs, profile tabs and block pages
    {OBJ_MENU, 1824, 1997},     // online service-tool tabs, profile tabs, block pages and the online
                                // pages of the five function blocks
    {OBJ_VARIABLE, 2124, 2179}, // late physical block variables and the bus parameters
    {OBJ_COMMAND, 2127, 2144},  // late physical block commands
    {OBJ_MENU, 1998, 2123},     // online device, matrix and service-tool menus, second half
    {OBJ_MENU, 2180, 2180},     // the channel module setup menu
    {OBJ_VARIABLE, 1686, 1795}, // ident number, channels, unit bookkeeping locals, write-locking
                                // companions, instrument variant, late transducer items, output
                                // units, range values, totalizer limits
    {OBJ_COMMAND, 1688, 1739},  // their read and write commands
    {OBJ_MENU, 1692, 1765},     // the download menu, late tabs, dialogs and diagnosis pages
    {OBJ_VARIABLE, 644, 751},   // analog input blocks: variables and output scale unit relations
    {OBJ_VARIABLE, 1214, 1286},
    {OBJ_UNIT, 722, 722},
    {OBJ_UNIT, 1257, 1257},
    {OBJ_COLLECTION, 656, 658}, // analog input block collections
    {OBJ_COMMAND, 701, 799},    // analog input block commands and output-scale placeholders
    {OBJ_COMMAND, 1236, 1334},
    {OBJ_VARIABLE, 770, 773},
    {OBJ_VARIABLE, 1305, 1308},
    {OBJ_MENU, 659, 689},       // analog input block pages, groups, dialogs and tabs
    {OBJ_MENU, 1184, 1213},
    {OBJ_COLLECTION, 1181, 1183},
    {OBJ_COLLECTION, 800, 802},   // totalizer 1: collections, menus, variables, unit relation
    {OBJ_MENU, 803, 813},         //   and commands (814 and 815 are methods)
    {OBJ_MENU, 816, 826},
    {OBJ_VARIABLE, 827, 882},
    {OBJ_MENU, 883, 885},
    {OBJ_UNIT, 886, 886},
    {OBJ_COMMAND, 887, 928},
    {OBJ_COLLECTION, 929, 931},   // totalizer 2, the same
    {OBJ_MENU, 932, 940},
    {OBJ_MENU, 943, 952},
    {OBJ_VARIABLE, 953, 1008},
    {OBJ_MENU, 1009, 1011},
    {OBJ_UNIT, 1012, 1012},
    {OBJ_COMMAND, 1013, 1054},
    {OBJ_COLLECTION, 1055, 1057}, // totalizer 3, the same
    {OBJ_MENU, 1058, 1066},
    {OBJ_MENU, 1069, 1078},
    {OBJ_VARIABLE, 1079, 1134},
    {OBJ_MENU, 1135, 1137},
    {OBJ_UNIT, 1138, 1138},
    {OBJ_COMMAND, 1139, 1180},
    {OBJ_METHOD, 1, 2180},    // all methods
};

// The groups whose validity functions exist (variables, menus, methods).
inline constexpr Group kValidity[] = {
    {OBJ_VARIABLE, 1, 2180},
    {OBJ_MENU, 1, 2180},
    {OBJ_METHOD, 1, 2180},
};

// The method ranges whose execute wrappers and bodies exist.
inline constexpr Group kMethods[] = {
    {OBJ_METHOD, 1, 2180},
};

template <std::size_t N>
constexpr bool contains(const Group (&groups)[N], enumDDObjectKind kind, std::int32_t id)
{
    for (const Group& g : groups)
        if (g.kind == kind && id >= g.first && id <= g.last)
            return true;
    return false;
}

constexpr bool attributeCallback(enumDDObjectKind kind, std::int32_t id)
{
    return contains(kAttributeCallbacks, kind, id);
}
constexpr bool validity(enumDDObjectKind kind, std::int32_t id) { return contains(kValidity, kind, id); }
constexpr bool method(std::int32_t id) { return contains(kMethods, OBJ_METHOD, id); }

} // namespace built
