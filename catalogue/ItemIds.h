// Item ids by EDD name (item::trans1_calibration_factor is 90) and the rows of the item table, both
// generated from it.
#pragma once

#include "DDBase.h"

#include <array>
#include <cstdint>

namespace item {

enum : std::int32_t {
#define DD_VARIABLE(id, name, typeCode, classBits) name = id,
#define DD_COMMAND(id, name) name = id,
#define DD_MENU(id, name) name = id,
#define DD_METHOD(id, name) name = id,
#define DD_COLLECTION(id, name) name = id,
#define DD_UNIT(id, name) name = id,
#define DD_BLOCK(id, name) name = id,
#include "items.def"
};

// The highest item id; per-item tables have kCount + 1 entries, entry 0 unused.
constexpr std::int32_t kCount = 2180;

// A row of the item table as data.
struct Row {
    std::int32_t id;
    const char* name;
    enumDDObjectKind kind;
    enumDDVariableType typeCode;   // variables only
    std::uint32_t classBits;       // variables only
};

// The item table, one row per id in ascending order without gaps (kRows[id - 1] is item id).
extern const Row kRows[kCount];

constexpr bool valid(std::int32_t id) { return id >= 1 && id <= kCount; }
// The row and kind of an id in 1..kCount.
inline const Row& row(std::int32_t id) { return kRows[id - 1]; }
inline enumDDObjectKind kindOf(std::int32_t id) { return row(id).kind; }

} // namespace item
