// Item ids by EDD name (item::trans1_calibration_factor is 90) and the kind of every item, both
// generated from the item table.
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

inline constexpr Row kRows[] = {
#define DD_VARIABLE(id, name, typeCode, classBits) \
    {id, #name, OBJ_VARIABLE, static_cast<enumDDVariableType>(typeCode), classBits},
#define DD_COMMAND(id, name) {id, #name, OBJ_COMMAND, TYPE_FLOAT, 0},
#define DD_MENU(id, name) {id, #name, OBJ_MENU, TYPE_FLOAT, 0},
#define DD_METHOD(id, name) {id, #name, OBJ_METHOD, TYPE_FLOAT, 0},
#define DD_COLLECTION(id, name) {id, #name, OBJ_COLLECTION, TYPE_FLOAT, 0},
#define DD_UNIT(id, name) {id, #name, OBJ_UNIT, TYPE_FLOAT, 0},
#define DD_BLOCK(id, name) {id, #name, OBJ_BLOCK, TYPE_FLOAT, 0},
#include "items.def"
};

static_assert(sizeof kRows / sizeof kRows[0] == kCount, "one row per item id");

// The row of an id in 1..kCount (rows are in ascending id without gaps).
constexpr const Row& row(std::int32_t id) { return kRows[id - 1]; }
constexpr bool valid(std::int32_t id) { return id >= 1 && id <= kCount; }
constexpr enumDDObjectKind kindOf(std::int32_t id) { return row(id).kind; }

} // namespace item
