// Validity of the first part of the physical block, the analog input and totalizer blocks and the
// local variables: the fail-safe values follow their block's fail-safe type, some menus of analog
// input 2 and of totalizers 2 and 3 follow the device variant and the ident number, and every other
// item is always valid.
#include "ValidityProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace validity_physical_and_function_blocks_test {

using namespace validity_test;

// The variables and menus of this part.
constexpr std::int32_t kFirst = 568, kLast = 1360;

// Alarm window, display page and tab of totalizers 2 and 3.
const std::vector<Item> kTotalizerMenus = {
    VALIDITY_ITEM(OnlineWindow_M_alarm_func3), VALIDITY_ITEM(Page_display_func3), VALIDITY_ITEM(Tab_m_func3),
    VALIDITY_ITEM(OnlineWindow_M_alarm_func4), VALIDITY_ITEM(Page_display_func4), VALIDITY_ITEM(Tab_m_func4)};
// Alarm windows, display page and simulation dialog of analog input 2.
const std::vector<Item> kAnalogInputMenus = {
    VALIDITY_ITEM(OnlineWindow_S_alarm_func5), VALIDITY_ITEM(OnlineWindow_M_alarm_func5), VALIDITY_ITEM(Page_display_func5),
    VALIDITY_ITEM(OnlineDialog_simulation_func5)};

class PhysicalAndFunctionBlocksValidity : public ValidityProbe {};

TEST_F(PhysicalAndFunctionBlocksValidity, FailSafeValueFollowsItsOwnBlocksFailSafeType)
{
    struct Case {
        int type1, type5;
        bool valid1, valid5;
    };
    const Case cases[] = {{0, 0, true, true}, {0, 1, true, false}, {1, 0, false, true},
                          {2, 2, false, false}, {1, 2, false, false}, {7, 0, false, true}};
    for (const Case& c : cases) {
        setValues({{"func1_AI_FSafeType", c.type1}, {"func5_AI_FSafeType", c.type5}});
        EXPECT_EQ(ask(VALIDITY_ITEM(func1_AI_FSafeValue)), c.valid1) << c.type1 << " " << c.type5;
        EXPECT_EQ(fetched, Names{"func1_AI_FSafeType"});
        EXPECT_EQ(ask(VALIDITY_ITEM(func5_AI_FSafeValue)), c.valid5) << c.type1 << " " << c.type5;
        EXPECT_EQ(fetched, Names{"func5_AI_FSafeType"});
    }
}

TEST_F(PhysicalAndFunctionBlocksValidity, MenusOfTheMxModel)
{
    struct Case {
        int measid, ident;
        bool totalizerValid;
        Names totalizerFetched;
        bool analogInputValid;
    };
    const Names both = {"phys_measid", "phys_ident_number"};
    const Names measid = {"phys_measid"};
    const Case cases[] = {
        {2, 1, true, both, true},      {2, 0, false, both, true},    {1, 1, false, measid, false},
        {1, 0, false, measid, false},  {4, 1, false, measid, false}, {8, 1, false, measid, false},
        {0, 1, false, measid, false},  {3, 1, false, measid, false},
    };
    for (const Case& c : cases) {
        setValues({{"phys_measid", c.measid}, {"phys_ident_number", c.ident}});
        for (const Item& item : kTotalizerMenus) {
            EXPECT_EQ(ask(item), c.totalizerValid) << item.name << " " << c.measid << " " << c.ident;
            EXPECT_EQ(fetched, c.totalizerFetched) << item.name << " " << c.measid << " " << c.ident;
        }
        for (const Item& item : kAnalogInputMenus) {
            EXPECT_EQ(ask(item), c.analogInputValid) << item.name << " " << c.measid << " " << c.ident;
            EXPECT_EQ(fetched, measid) << item.name;
        }
    }
}

TEST_F(PhysicalAndFunctionBlocksValidity, EveryOtherItemOfTheRangeIsAlwaysValid)
{
    std::set<std::int32_t> conditional = {item::func1_AI_FSafeValue, item::func5_AI_FSafeValue};
    for (const auto* menus : {&kTotalizerMenus, &kAnalogInputMenus})
        for (const Item& item : *menus)
            conditional.insert(item.id);
    const std::vector<Item> items = itemsOfRange(kFirst, kLast);
    EXPECT_EQ(items.size(), 497u);
    const std::vector<Values> states = {{},
                                        {{"phys_measid", 1}, {"phys_ident_number", 0}, {"func1_AI_FSafeType", 1}},
                                        {{"phys_measid", 2}, {"phys_ident_number", 1}, {"func5_AI_FSafeType", 2}},
                                        {{"phys_measid", 8}, {"phys_ident_number", 0}}};
    EXPECT_EQ(expectAlwaysValid(items, conditional, states), 485u);
}

}  // namespace validity_physical_and_function_blocks_test
