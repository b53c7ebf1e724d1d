// The operand fetch of every condition: an item's current value from the host, owned by the
// caller's keeper, compared with an integer constant.
#pragma once

#include "ObjectKeeper.h"
#include "StrPP.h"

#include <cstdint>
#include <initializer_list>

// A fetched current value. Absent when the host gave none; an absent value compares false with
// every constant, so an IF takes its ELSE and a SELECT its DEFAULT (or nothing).
class ItemValue {
public:
    explicit ItemValue(const CDDCommonVariant* value) : m_value(value) {}

    bool operator==(int k) const { return m_value && *m_value == CDDCommonVariant(k); }
    bool operator!=(int k) const { return m_value && *m_value != CDDCommonVariant(k); }
    bool operator>(int k) const { return m_value && *m_value > CDDCommonVariant(k); }
    bool operator<(int k) const { return m_value && *m_value < CDDCommonVariant(k); }

    // A select on this value, already fetched: true when it equals one of the listed values, tried
    // in the listed order. Nothing is fetched.
    bool isOneOf(std::initializer_list<int> values) const
    {
        for (int k : values)
            if (*this == k)
                return true;
        return false;
    }

    const CDDCommonVariant* get() const { return m_value; }

private:
    const CDDCommonVariant* m_value;
};
