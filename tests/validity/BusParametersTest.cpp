// Validity of the late physical-block items and of the bus parameters: three service values by
// access level, the language group that is never valid, and the always-valid rest.
#include "ValidityProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace validity_bus_parameters_test {

using namespace validity_test;

constexpr std::int32_t kFirst = 2124, kLast = 2180;

// The items that carry a condition; every other variable and menu of the range is always valid.
const std::set<std::string> kConditional = {"phys_operation_hours_s_r", "phys_hmi_language_group",
                                            "phys_cycle_calc_tot", "TB_SA_RISETIME"};

class BusParametersValidity : public ValidityProbe {};

TEST_F(BusParametersValidity, EveryItemOfTheRangeAnswers)
{
    const std::vector<Item> items = itemsOfRange(kFirst, kLast);
    EXPECT_EQ(items.size(), 44u);
    EXPECT_EQ(menusAmong(items), 1u);
    answerWithoutValues(items);
}

TEST_F(BusParametersValidity, ItemsWithoutConditionAreValidAndReadNothing)
{
    // The protection flags are set too: the channel setups do not depend on them.
    const std::vector<Values> states = {
        {},
        {{"trans1_status_access", 0},
         {"_GVRGSD_ChannelProtectionSlot01", 1},
         {"_GVRGSD_ChannelProtectionSlot04", 1}},
        {{"trans1_status_access", 2},
         {"_GVRGSD_ChannelProtectionSlot02", 0},
         {"_GVRGSD_ChannelProtectionSlot03", 0}},
    };
    EXPECT_EQ(expectAlwaysValid(itemsOfRange(kFirst, kLast), kConditional, states), 40u);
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
        EXPECT_EQ(ask(VALIDITY_ITEM(phys_operation_hours_s_r)), c.operationHoursValid) << "access " << c.access;
        EXPECT_EQ(fetched, Names{"trans1_status_access"});
        for (const Item& item : {VALIDITY_ITEM(phys_cycle_calc_tot), VALIDITY_ITEM(TB_SA_RISETIME)}) {
            EXPECT_EQ(ask(item), c.serviceValuesValid) << item.name << " with access " << c.access;
            EXPECT_EQ(fetched, Names{"trans1_status_access"}) << item.name;
        }
    }
}

TEST_F(BusParametersValidity, LanguageGroupNeverValidMeasuringPeriodAlways)
{
    for (int access : {0, 1, 2, 3}) {
        setValues({{"trans1_status_access", access}, {"phys_hmi_language_group", 1}});
        EXPECT_FALSE(ask(VALIDITY_ITEM(phys_hmi_language_group))) << "access " << access;
        EXPECT_TRUE(fetched.empty());
        EXPECT_TRUE(ask(VALIDITY_ITEM(TB_SA_MEASURING_PERIOD))) << "access " << access;
        EXPECT_TRUE(fetched.empty());
    }
}

}  // namespace validity_bus_parameters_test
