// Validity of the lists, the late items and the root menus: the function-block menus by model and
// ident number, the service-analysis tabs by access level, the shot time by model, and the
// always-valid rest.
#include "ValidityProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace validity_lists_and_root_menus_test {

using namespace validity_test;

// The bounds fix what the counts below assert: 113 items, 39 of them menus, 13 with a condition
// and 100 always valid. Moving either bound changes all four.
constexpr std::int32_t kFirst = 1670, kLast = 1823;

// Totalizers 2 and 3: MX model with the manufacturer-specific ident number.
const std::vector<Item> kTotalizerMenus = {
    VALIDITY_ITEM(Tab_s_func3),
    VALIDITY_ITEM(Tab_s_func4),
    VALIDITY_ITEM(OnlineDialog_simulation_func3),
    VALIDITY_ITEM(OnlineDialog_simulation_func4),
    VALIDITY_ITEM(Page_diagnosis_func3),
    VALIDITY_ITEM(Page_diagnosis_func4),
    VALIDITY_ITEM(OnlineWindow_S_alarm_func3),
    VALIDITY_ITEM(OnlineWindow_S_alarm_func4),
};
// Analog input 2: MX model.
const std::vector<Item> kAnalogInput2Menus = {VALIDITY_ITEM(Tab_s_func5), VALIDITY_ITEM(Page_diagnosis_func5)};
// Service access.
const std::vector<Item> kServiceTabs = {VALIDITY_ITEM(Tab_s_Service_Analysis), VALIDITY_ITEM(Tab_s_Service_Analysis_OFFLINE)};

// The items that carry a condition; every other variable and menu of the range is always valid.
std::set<std::string> conditional()
{
    // trans1_shot_time is in none of the lists because ShotTimeOnBothModels checks it on its own,
    // but it still has to be kept out of the always-valid check.
    std::set<std::string> names = {"trans1_shot_time"};
    // Pointers let one loop walk the three lists without copying them. The set drops repeats, so
    // the 13 asserted below (1 + 8 + 2 + 2) holds only while no name appears twice.
    for (const auto* list : {&kTotalizerMenus, &kAnalogInput2Menus, &kServiceTabs})
        for (const Item& item : *list)
            names.insert(item.name);
    return names;
}

class ListsAndRootMenusValidity : public ValidityProbe {};

TEST_F(ListsAndRootMenusValidity, EveryItemOfTheRangeAnswers)
{
    const std::vector<Item> items = itemsOfRange(kFirst, kLast);
    EXPECT_EQ(items.size(), 113u);
    EXPECT_EQ(menusAmong(items), 39u);
    answerWithoutValues(items);
}

TEST_F(ListsAndRootMenusValidity, ItemsWithoutConditionAreValidAndReadNothing)
{
    // The empty state plus three mixes of model, ident number and access level. An item outside
    // conditional() has to stay valid in each of them.
    const std::vector<Values> states = {
        {},
        {{"phys_measid", 1}, {"phys_ident_number", 0}, {"trans1_status_access", 0}},
        {{"phys_measid", 2}, {"phys_ident_number", 0}, {"trans1_status_access", 1}},
        {{"phys_measid", 3}, {"phys_ident_number", 1}, {"trans1_status_access", 2}},
    };
    const std::set<std::string> withCondition = conditional();
    EXPECT_EQ(withCondition.size(), 13u);
    // The 113 items of the range less the 13 conditional names leave the 100 that must come back
    // always valid.
    EXPECT_EQ(expectAlwaysValid(itemsOfRange(kFirst, kLast), withCondition, states), 100u);
}

TEST_F(ListsAndRootMenusValidity, FunctionBlockMenusByModelAndIdentNumber)
{
    const Names measid = {"phys_measid"};
    const Names measidAndIdent = {"phys_measid", "phys_ident_number"};
    struct Case {
        int measid, ident;
        bool totalizersValid, analogInput2Valid;
        Names totalizerFetches;
    };
    // Totalizer menus need phys_measid 2 and a non-zero ident number, so 2/1 and 2/5 pass and 2/0
    // fails. The ident number is read only once the model is 2, so every other model shows
    // phys_measid as the sole fetch. Analog input 2 follows the model alone.
    const Case cases[] = {
        {2, 1, true, true, measidAndIdent},   {2, 0, false, true, measidAndIdent},
        {2, 5, true, true, measidAndIdent},   {1, 1, false, false, measid},
        {1, 0, false, false, measid},         {4, 1, false, false, measid},
        {8, 1, false, false, measid},         {0, 1, false, false, measid},
        {3, 1, false, false, measid},
    };
    for (const Case& c : cases) {
        setValues({{"phys_measid", c.measid}, {"phys_ident_number", c.ident}});
        for (const Item& item : kTotalizerMenus) {
            EXPECT_EQ(ask(item), c.totalizersValid) << item.name << " with " << c.measid << "/" << c.ident;
            // fetched is checked right after each ask, so every item's reads are compared on their
            // own rather than summed over the loop.
            EXPECT_EQ(fetched, c.totalizerFetches) << item.name << " with " << c.measid << "/" << c.ident;
        }
        for (const Item& item : kAnalogInput2Menus) {
            EXPECT_EQ(ask(item), c.analogInput2Valid) << item.name << " with " << c.measid << "/" << c.ident;
            EXPECT_EQ(fetched, measid) << item.name;
        }
        // The reset dialogs of totalizers 2 and 3 carry no condition.
        for (const Item& item : {VALIDITY_ITEM(OnlineDialog_reset_func3), VALIDITY_ITEM(OnlineDialog_reset_func4)}) {
            EXPECT_TRUE(ask(item)) << item.name << " with " << c.measid << "/" << c.ident;
            EXPECT_TRUE(fetched.empty()) << item.name;
        }
    }
}

TEST_F(ListsAndRootMenusValidity, ShotTimeOnBothModels)
{
    struct Case {
        int measid;
        bool valid;
    };
    // Only 1 and 2 pass. 3 would pass a bit test against either of them, yet it fails, so the
    // expected answers demand an exact match.
    const Case cases[] = {{1, true}, {2, true}, {4, false}, {8, false}, {0, false}, {3, false}, {16, false}};
    for (const Case& c : cases) {
        setValues({{"phys_measid", c.measid}});
        EXPECT_EQ(ask(VALIDITY_ITEM(trans1_shot_time)), c.valid) << "phys_measid " << c.measid;
        EXPECT_EQ(fetched, Names{"phys_measid"});
        // The measurement mode is asked in every state as a control: it must stay valid whatever
        // the model.
        EXPECT_TRUE(ask(VALIDITY_ITEM(trans1_measurement_mode))) << "phys_measid " << c.measid;
    }
}

TEST_F(ListsAndRootMenusValidity, ServiceAnalysisTabsNeedServiceAccess)
{
    struct Case {
        int access;
        bool valid;
    };
    // Only access 2 passes. Level 3 fails just as 0 and 1 do, so a higher level does not count as
    // service access here.
    const Case cases[] = {{0, false}, {1, false}, {2, true}, {3, false}};
    for (const Case& c : cases) {
        setValues({{"trans1_status_access", c.access}});
        for (const Item& item : kServiceTabs) {
            EXPECT_EQ(ask(item), c.valid) << item.name << " with access " << c.access;
            EXPECT_EQ(fetched, Names{"trans1_status_access"}) << item.name;
        }
    }
}

}  // namespace validity_lists_and_root_menus_test
