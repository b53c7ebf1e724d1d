// The frame of a validity function: its keeper and the operand fetch. A condition is plain C++
// over value(): each call fetches anew, so `||` and `&&` stop where the rule says, and a select
// keeps one fetched value and compares it case by case.
//
//     bool CAttributeCalculation::validity_trans1_epd_periode(Context context, CDDObject*)
//     {
//         ValiditySteps v(*this, context);
//         return v.value(item::trans1_status_access) == 2;
//     }
#pragma once

#include "Steps.h"

class ValiditySteps : public ItemSteps {
public:
    ValiditySteps(CAttributeCalculation& calc, Context context) : ItemSteps(calc, context) {}

    // X == a | Y == b: both operands are fetched first, then both compared.
    bool eitherEquals(std::int32_t x, int a, std::int32_t y, int b)
    {
        const ItemValue left = value(x);
        const ItemValue right = value(y);
        const bool first = left == a;
        const bool second = right == b;
        return first || second;
    }
};

// An item without a condition: valid, and nothing is read.
#define ALWAYS_VALID(name) \
    bool CAttributeCalculation::validity_##name(Context, CDDObject*) { return true; }
