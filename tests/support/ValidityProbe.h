// The probe of the validity tests. It builds the model with a recording host, runs an item's
// validity function with the current values a test sets, and gives back the answer with the
// variables fetched, in order. Every question also checks how the function reads: each fetch is a
// store request followed by a value request, nothing else is called (the item object is not
// touched), and every fetched value is freed by the time the answer returns.
//
//     class TransducerValidity : public validity_test::ValidityProbe {};
//
//     TEST_F(TransducerValidity, ServiceAccess)
//     {
//         setValues({{"trans1_status_access", 2}});
//         EXPECT_TRUE(ask(VALIDITY_ITEM(trans1_epd_periode)));
//         EXPECT_EQ(fetched, Names{"trans1_status_access"});
//     }
#pragma once

#include "AttributeCalculation.h"
#include "ItemIds.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace validity_test {

using Validity = bool (CAttributeCalculation::*)(Context, CDDObject*);
using Names = std::vector<std::string>;
using Values = std::map<std::string, int>;

// An item with its validity function.
struct Item {
    std::int32_t id;
    const char* name;
    Validity validity;
};
#define VALIDITY_ITEM(name) \
    ::validity_test::Item { item::name, #name, &CAttributeCalculation::validity_##name }

// The validity function of a variable or menu id; null for any other id.
inline Validity validityOf(std::int32_t id)
{
    static const std::array<Validity, item::kCount + 1> table = [] {
        std::array<Validity, item::kCount + 1> functions{};
#define DD_VARIABLE(id, name, typeCode, classBits) DD_MENU(id, name)
#define DD_MENU(id, name) functions[id] = &CAttributeCalculation::validity_##name;
#include "items.def"
        return functions;
    }();
    return item::valid(id) ? table[id] : nullptr;
}

// Every item of the given kinds (variables and menus unless named) with an id from first to last,
// in id order, from the item table.
inline std::vector<Item> itemsOfRange(std::int32_t first, std::int32_t last,
                                      std::initializer_list<enumDDObjectKind> kinds = {OBJ_VARIABLE, OBJ_MENU})
{
    std::vector<Item> items;
    for (const item::Row& row : item::kRows)
        if (row.id >= first && row.id <= last && std::find(kinds.begin(), kinds.end(), row.kind) != kinds.end())
            items.push_back(Item{row.id, row.name, validityOf(row.id)});
    return items;
}

// Rules on the device variant alone: the answer and the number of fetches of phys_measid for each
// of these variants (1 LX, 2 MX; the others name no model of the device).
inline constexpr std::array<int, 7> kVariants = {0, 1, 2, 3, 4, 8, 16};
inline constexpr bool T = true, F = false;
struct VariantRow {
    std::vector<Item> items;
    std::array<bool, 7> valid;
    std::array<int, 7> fetches;
};

// A fetched value that notes its own deletion, so that the order of deletions can be checked.
class TracedValue : public CDDCommonVariant {
public:
    TracedValue(const CDDCommonVariant& value, int number, std::vector<int>& deleted)
        : CDDCommonVariant(value), m_number(number), m_deleted(deleted)
    {
    }
    ~TracedValue() override { m_deleted.push_back(m_number); }

private:
    int m_number;
    std::vector<int>& m_deleted;
};

// Numbers the values it hands out (1, 2, … per question) and notes when each is deleted.
class TracingHost : public RecordingHost {
public:
    std::vector<int> deleted;
    int handedOut = 0;

    CDDCommonVariant* getCurrentValue(Context context, const CDDDefinition* def) override
    {
        std::unique_ptr<CDDCommonVariant> value(RecordingHost::getCurrentValue(context, def));
        return value ? new TracedValue(*value, ++handedOut, deleted) : nullptr;
    }
};

class ValidityProbe : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.attachHost(&host);
        calc.buildModel();
        host.objects.clear();
    }

    // The current values the host answers; every other variable has an empty value.
    void setValues(const Values& values)
    {
        host.values.clear();
        for (const auto& [name, value] : values)
            host.values[name] = CDDCommonVariant(value);
    }

    // Asks an item's validity once; `fetched` receives the variables read, in order, and
    // `host.deleted` the numbers of the fetched values in the order they were deleted.
    bool ask(const Item& item)
    {
        std::unique_ptr<CDDObject> obj(ddCreateObject(*calc.definition(item.id)));
        host.deleted.clear();
        host.handedOut = 0;
        const long live = CDDPersistent::liveCount();
        Names calls;
        bool valid = false;
        {
            JournalScope scope;
            valid = (calc.*item.validity)(0, obj.get());
            calls = scope.journal.calls();
        }
        fetched.clear();
        const std::string prefix = "IObjectStore::getCurrentValue(";
        EXPECT_EQ(calls.size() % 2, 0u) << item.name;
        for (std::size_t i = 0; i + 1 < calls.size(); i += 2) {
            EXPECT_EQ(calls[i], "IAttributeCalcHost::getObjectStore()") << item.name;
            EXPECT_EQ(calls[i + 1].rfind(prefix, 0), 0u) << item.name << ": " << calls[i + 1];
            fetched.push_back(calls[i + 1].substr(prefix.size(), calls[i + 1].size() - prefix.size() - 1));
        }
        EXPECT_EQ(CDDPersistent::liveCount(), live) << item.name;   // every fetched value is deleted
        EXPECT_EQ(host.deleted.size(), fetched.size()) << item.name;
        return valid;
    }

    // Runs an item's validity once, unchecked (for hosts that answer null).
    bool run(const Item& item)
    {
        std::unique_ptr<CDDObject> obj(ddCreateObject(*calc.definition(item.id)));
        return (calc.*item.validity)(0, obj.get());
    }

    // How many of `items` are menus.
    std::size_t menusAmong(const std::vector<Item>& items) const
    {
        std::size_t menus = 0;
        for (const Item& item : items)
            menus += calc.definition(item.id)->getKind() == OBJ_MENU;
        return menus;
    }

    // Asks every item once with a host that holds no values, then runs each with a host that gives
    // no value at all.
    void answerWithoutValues(const std::vector<Item>& items)
    {
        setValues({});
        for (const Item& item : items)
            ask(item);
        host.answerNull = true;
        for (const Item& item : items)
            run(item);
        host.answerNull = false;
    }

    // Asks every item in each state; each item that `conditional` does not name must be valid and
    // read nothing. Returns how many items those are.
    std::size_t expectAlwaysValid(const std::vector<Item>& items, const std::set<std::string>& conditional,
                                  const std::vector<Values>& states)
    {
        return expectAlwaysValidUnless([&](const Item& item) { return conditional.count(item.name) != 0; },
                                       items, states);
    }
    std::size_t expectAlwaysValid(const std::vector<Item>& items, const std::set<std::int32_t>& conditional,
                                  const std::vector<Values>& states)
    {
        return expectAlwaysValidUnless([&](const Item& item) { return conditional.count(item.id) != 0; },
                                       items, states);
    }

    // Asks every item of each row with each of kVariants as phys_measid (and the `others` beside
    // it): the row's answer, and phys_measid fetched the row's number of times.
    void expectVariantRows(const std::vector<VariantRow>& rows, const Values& others = {})
    {
        for (const VariantRow& row : rows)
            for (std::size_t v = 0; v < kVariants.size(); ++v) {
                Values values = others;
                values["phys_measid"] = kVariants[v];
                setValues(values);
                for (const Item& item : row.items) {
                    EXPECT_EQ(ask(item), row.valid[v]) << item.name << " with phys_measid " << kVariants[v];
                    EXPECT_EQ(fetched, Names(row.fetches[v], "phys_measid"))
                        << item.name << " with " << kVariants[v];
                }
            }
    }

    TracingHost host;
    CAttributeCalculation calc;
    Names fetched;

private:
    template <class IsConditional>
    std::size_t expectAlwaysValidUnless(IsConditional isConditional, const std::vector<Item>& items,
                                        const std::vector<Values>& states)
    {
        std::size_t always = 0;
        for (const Item& item : items)
            always += !isConditional(item);
        for (const Values& state : states) {
            setValues(state);
            for (const Item& item : items) {
                const bool valid = ask(item);   // the conditional ones answer too (tested apart)
                if (!isConditional(item)) {
                    EXPECT_TRUE(valid) << item.name;
                    EXPECT_TRUE(fetched.empty()) << item.name;
                }
            }
        }
        return always;
    }
};

} // namespace validity_test
