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

    // SELECT phys_measid with the MX model as its one valid case: one fetch; the MX model answers
    // condition(), which reads what it needs only then; the LX model and every other variant false.
    template <class Condition>
    bool onMxOnly(Condition condition)
    {
        return value(item::phys_measid) == 2 && condition();
    }
};

// The rules that many items share, one macro a rule; `name` is the item's EDD name. The device
// variant is phys_measid: 1 is the LX model, 2 the MX model; 4 and 8 are no model of this device.

// An item without a condition: valid, and nothing is read.
#define ALWAYS_VALID(name) \
    bool CAttributeCalculation::validity_##name(Context, CDDObject*) { return true; }

// An item that is never valid; nothing is read.
#define NEVER_VALID(name) \
    bool CAttributeCalculation::validity_##name(Context, CDDObject*) { return false; }

// Service access only: trans1_status_access == 2.
#define VALID_WITH_SERVICE_ACCESS(name)                                       \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        return v.value(item::trans1_status_access) == 2;                      \
    }

// Specialist views: _FDT_UserRole == 1.
#define VALID_FOR_SPECIALIST(name)                                            \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        return v.value(item::_FDT_UserRole) == 1;                             \
    }

// Maintenance views: _FDT_UserRole == 0.
#define VALID_FOR_MAINTENANCE(name)                                           \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        return v.value(item::_FDT_UserRole) == 0;                             \
    }

// Not while the profile-specific ident number (0) is in use: phys_ident_number != 0; the model is
// not read.
#define VALID_WITH_MANUFACTURER_IDENT(name)                                   \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        return v.value(item::phys_ident_number) != 0;                         \
    }

// SELECT phys_measid: not on the LX model; on the MX model only while the manufacturer-specific
// ident number is in use (phys_ident_number != 0, read only then); no other variant.
#define VALID_FOR_MX_WITH_MANUFACTURER_IDENT(name)                                     \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*)          \
    {                                                                                  \
        ValiditySteps v(*this, context);                                               \
        return v.onMxOnly([&] { return v.value(item::phys_ident_number) != 0; });      \
    }

// SELECT phys_measid with the listed variants as its valid cases: one fetch, the cases tried in
// the listed order; every other variant answers false.
#define VALID_FOR_VARIANTS(name, ...)                                         \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        return v.value(item::phys_measid).isOneOf({__VA_ARGS__});             \
    }

// phys_measid == a: one comparison, one fetch.
#define VALID_IF_VARIANT_IS(name, a)                                          \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*) \
    {                                                                         \
        ValiditySteps v(*this, context);                                      \
        return v.value(item::phys_measid) == a;                               \
    }

// phys_measid == a || phys_measid == b: fetched anew for the second comparison, which is made only
// when the first fails.
#define VALID_IF_VARIANT_IS_EITHER(name, a, b)                                     \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*)       \
    {                                                                              \
        ValiditySteps v(*this, context);                                           \
        return v.value(item::phys_measid) == a || v.value(item::phys_measid) == b; \
    }

// phys_measid == a | phys_measid == b: the variant is fetched twice and both comparisons are made
// on every call.
#define VALID_IF_VARIANT_IS_EITHER_READING_BOTH(name, a, b)                         \
    bool CAttributeCalculation::validity_##name(Context context, CDDObject*)        \
    {                                                                               \
        ValiditySteps v(*this, context);                                            \
        return v.eitherEquals(item::phys_measid, a, item::phys_measid, b);          \
    }
