// Validity of the late physical-block items and of the bus parameters: three service values by
// access level, the language group that is never valid, and the always-valid rest.
#include "Validity.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Validity = bool (CAttributeCalculation::*)(Context, CDDObject*);
using Names = std::vector<std::string>;
using Values = std::map<std::string, int>;

struct Item {
    std::int32_t id;
    const char* name;
    Validity validity;
};
#define ITEM(name) Item{item::name, #name, &CAttributeCalculation::validity_##name}

constexpr std::int32_t kFirst = 2124, kLast = 2180;

// Every variable and menu with an id from kFirst to kLast, from the item table.
std::vector<Item> itemsOfRange()
{
    std::vector<Item> items;
#define DD_VARIABLE(id, name, typeCode, classBits) DD_MENU(id, name)
#define DD_MENU(id, name)            \
    if (id >= kFirst && id <= kLast) \
        items.push_back(ITEM(name));
#include "items.def"
    return items;
}

// The items that carry a condition; every other variable and menu of the range is always valid.
const std::set<std::string> kConditional = {"phys_operation_hours_s_r", "phys_hmi_language_group",
                                            "phys_cycle_calc_tot", "TB_SA_RISETIME"};

class BusParametersValidity : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.attachHost(&host);
        calc.buildModel();
        host.objects.clear();
    }

    void setValues(const Values& values)
    {
        host.values.clear();
        for (const auto& [name, value] : values)
            host.values[name] = CDDCommonVariant(value);
    }

    // Asks an item's validity once; `fetched` receives the variables read, in order. Each fetch is
    // a store request followed by a value request, and nothing else is called (the item object is
    // not touched); every fetched value is gone when the answer returns.
    bool ask(const Item& item)
    {
        std::unique_ptr<CDDObject> obj(ddCreateObject(*calc.definition(item.id)));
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
        EXPECT_EQ(CDDPersistent::liveCount(), live) << item.name;
        return valid;
    }

    RecordingHost host;
    CAttributeCalculation calc;
    Names fetched;
};

TEST_F(BusParametersValidity, EveryItemOfTheRangeAnswers)
{
    const std::vector<Item> items = itemsOfRange();
    std::size_t menus = 0;
    for (const Item& item : items)
        menus += calc.definition(item.id)->getKind() == OBJ_MENU;
    EXPECT_EQ(items.size(), 44u);
    EXPECT_EQ(menus, 1u);

    for (const Item& item : items)
        ask(item);   // a host that holds no values

    host.answerNull = true;   // a host that gives no value at all
    for (const Item& item : items) {
        std::unique_ptr<CDDObject> obj(ddCreateObject(*calc.definition(item.id)));
        (calc.*item.validity)(0, obj.get());
    }
}

TEST_F(BusParametersValidity, ItemsWithoutConditionAreValidAndReadNothing)
{
    // The protection flags are set too: the channel setups do not depend on them.
    const Values states[] = {
        {},
        {{"trans1_status_access", 0},
         {"_GVRGSD_ChannelProtectionSlot01", 1},
         {"_GVRGSD_ChannelProtectionSlot04", 1}},
        {{"trans1_status_access", 2},
         {"_GVRGSD_ChannelProtectionSlot02", 0},
         {"_GVRGSD_ChannelProtectionSlot03", 0}},
    };
    std::size_t always = 0;
    for (const Item& item : itemsOfRange()) {
        if (kConditional.count(item.name))
            continue;
        ++always;
        for (const Values& state : states) {
            setValues(state);
            EXPECT_TRUE(ask(item)) << item.name;
            EXPECT_TRUE(fetched.empty()) << item.name;
        }
    }
    EXPECT_EQ(always, 40u);
}

TEST_F(BusParametersValidity, ServiceValuesByAccessLevel)
{
    struct Case {
        int access;
        bool operationHoursValid, serviceValuesValid;
    };
    const Case cases[] = {
        {0, false, false}, {1, false, false}, {2, true, true}, {3, true, false}, {7, true, false},
    };
    for (const Case& c : cases) {
        setValues({{"trans1_status_access", c.access}});
        EXPECT_EQ(ask(ITEM(phys_operation_hours_s_r)), c.operationHoursValid) << "access " << c.access;
        EXPECT_EQ(fetched, Names{"trans1_status_access"});
        for (const Item& item : {ITEM(phys_cycle_calc_tot), ITEM(TB_SA_RISETIME)}) {
            EXPECT_EQ(ask(item), c.serviceValuesValid) << item.name << " with access " << c.access;
            EXPECT_EQ(fetched, Names{"trans1_status_access"}) << item.name;
        }
    }
}

TEST_F(BusParametersValidity, LanguageGroupNeverValidMeasuringPeriodAlways)
{
    for (int access : {0, 1, 2, 3}) {
        setValues({{"trans1_status_access", access}, {"phys_hmi_language_group", 1}});
        EXPECT_FALSE(ask(ITEM(phys_hmi_language_group))) << "access " << access;
        EXPECT_TRUE(fetched.empty());
        EXPECT_TRUE(ask(ITEM(TB_SA_MEASURING_PERIOD))) << "access " << access;
        EXPECT_TRUE(fetched.empty());
    }
}

} // namespace
