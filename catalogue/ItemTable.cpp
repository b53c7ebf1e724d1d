// The rows of the item table as data: the name, kind, build type and class bits of every item id.
#include "ItemIds.h"

constexpr item::Row item::kRows[item::kCount] = {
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

static_assert(
    [] {
        for (std::int32_t id = 1; id <= item::kCount; ++id)
            if (item::kRows[id - 1].id != id)
                return false;
        return true;
    }(),
    "one row per item id, in ascending order");
