// Validity of the online menus: the rules by role, ident number and model, the always-valid rest,
// and every online menu answering as the offline menu it mirrors.
#include "ValidityProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace validity_online_menus_test {

using namespace validity_test;

// The range spans 300 ids, and the test below expects 300 items, every one of them a menu.
constexpr std::int32_t kFirst = 1824, kLast = 2123;

// Rules on the device variant alone: the answer and the number of fetches of phys_measid for
// each of kVariants.
const std::vector<VariantRow> kVariantRows = {
    // == 2
    {{VALIDITY_ITEM(Val_calc_mass_flow_display_ONLINE)}, {F, F, T, F, F, F, F}, {1, 1, 1, 1, 1, 1, 1}},
    // == 8
    {{VALIDITY_ITEM(Val_corr_vol_flow_value_ONLINE), VALIDITY_ITEM(Val_ref_density_value_ONLINE)},
     {F, F, F, F, F, T, F},
     {1, 1, 1, 1, 1, 1, 1}},
    // == 1 or == 2
    {{VALIDITY_ITEM(Val_sampling_freq_display_ONLINE)}, {F, T, T, F, F, F, F}, {2, 1, 2, 2, 2, 2, 2}},
    // == 2 or == 8
    {{VALIDITY_ITEM(Tab_s_QX_WK_Conf_Display_Info_line_ONLINE)}, {F, F, T, F, F, T, F}, {2, 2, 1, 2, 2, 2, 2}},
    // == 4 or == 8
    {{VALIDITY_ITEM(Val_temperature_display_ONLINE), VALIDITY_ITEM(Val_mass_flow_display_ONLINE)},
     {F, F, F, F, T, T, F},
     {2, 2, 2, 2, 1, 2, 2}},
    // == 4 | == 8, both read every time
    {{VALIDITY_ITEM(Tab_s_QX_Sensor_Matrix_ONLINE)}, {F, F, F, F, T, T, F}, {2, 2, 2, 2, 2, 2, 2}},
    // in {2}
    {{VALIDITY_ITEM(Tab_s_func5_ONLINE), VALIDITY_ITEM(Page_diagnosis_func5_ONLINE), VALIDITY_ITEM(OnlineWindow_S_alarm_func5_ONLINE),
      VALIDITY_ITEM(OnlineWindow_M_alarm_func5_ONLINE), VALIDITY_ITEM(Page_display_func5_ONLINE),
      VALIDITY_ITEM(OnlineDialog_simulation_func5_ONLINE), VALIDITY_ITEM(BarVal_mass_flow_display_ONLINE)},
     {F, F, T, F, F, F, F},
     {1, 1, 1, 1, 1, 1, 1}},
    // in {2, 8}
    {{VALIDITY_ITEM(Tab_s_QX_Display_Function_v5_ONLINE), VALIDITY_ITEM(Tab_s_QX_Display_Function_v7_ONLINE),
      VALIDITY_ITEM(Tab_s_QX_Display_Function_v8_ONLINE), VALIDITY_ITEM(Tab_s_QX_Display_Function_v9_ONLINE)},
     {F, F, T, F, F, T, F},
     {1, 1, 1, 1, 1, 1, 1}},
};

// Totalizers 2 and 3: MX model with the manufacturer-specific ident number.
const std::vector<Item> kTotalizerMenus = {
    VALIDITY_ITEM(Tab_s_func3_ONLINE),
    VALIDITY_ITEM(Tab_s_func4_ONLINE),
    VALIDITY_ITEM(Page_diagnosis_func3_ONLINE),
    VALIDITY_ITEM(OnlineWindow_S_alarm_func3_ONLINE),
    VALIDITY_ITEM(OnlineWindow_M_alarm_func3_ONLINE),
    VALIDITY_ITEM(Page_display_func3_ONLINE),
    VALIDITY_ITEM(OnlineDialog_simulation_func3_ONLINE),
    VALIDITY_ITEM(Page_diagnosis_func4_ONLINE),
    VALIDITY_ITEM(OnlineWindow_S_alarm_func4_ONLINE),
    VALIDITY_ITEM(OnlineWindow_M_alarm_func4_ONLINE),
    VALIDITY_ITEM(Page_display_func4_ONLINE),
    VALIDITY_ITEM(OnlineDialog_simulation_func4_ONLINE),
};
// Valid with any non-zero phys_ident_number, whatever the model. Only the ident number is read.
const std::vector<Item> kIdentTabs = {VALIDITY_ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE),
                                      VALIDITY_ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE)};
// Valid only in user role 1. Roles 0 and 2 fail, and only _FDT_UserRole is read.
const std::vector<Item> kSpecialistViews = {VALIDITY_ITEM(Tab_s_PA_Profil_ONLINE), VALIDITY_ITEM(Tab_s_QX_Std_Matrix_ONLINE)};

// The items that carry a condition; every other menu of the range is always valid.
std::set<std::string> conditional()
{
    // The variant rows give 19 items (1 + 2 + 1 + 1 + 2 + 1 + 7 + 4). With the 12 totalizer menus
    // and two each of the ident and specialist tabs, they make the 35 asserted below, provided no
    // name repeats.
    std::set<std::string> names;
    for (const VariantRow& row : kVariantRows)
        for (const Item& item : row.items)
            names.insert(item.name);
    for (const auto* list : {&kTotalizerMenus, &kIdentTabs, &kSpecialistViews})
        for (const Item& item : *list)
            names.insert(item.name);
    return names;
}

class OnlineMenusValidity : public ValidityProbe {};

TEST_F(OnlineMenusValidity, EveryItemOfTheRangeAnswers)
{
    const std::vector<Item> items = itemsOfRange(kFirst, kLast);
    // All 300 items are menus, so the always-valid check further down deals with menus only.
    EXPECT_EQ(items.size(), 300u);
    EXPECT_EQ(menusAmong(items), 300u);
    answerWithoutValues(items);
}

TEST_F(OnlineMenusValidity, MenusWithoutConditionAreValidAndReadNothing)
{
    // Three mixes of model, ident number and role alongside the empty state. Between them they
    // give both answers of the ident and role rules, while the unconditional menus have to stay
    // valid throughout.
    const std::vector<Values> states = {
        {},
        {{"phys_measid", 0}, {"phys_ident_number", 0}, {"_FDT_UserRole", 0}},
        {{"phys_measid", 1}, {"phys_ident_number", 1}, {"_FDT_UserRole", 2}},
        {{"phys_measid", 2}, {"phys_ident_number", 0}, {"_FDT_UserRole", 1}},
    };
    const std::set<std::string> withCondition = conditional();
    EXPECT_EQ(withCondition.size(), 35u);
    // 300 menus less the 35 conditional names leave 265.
    EXPECT_EQ(expectAlwaysValid(itemsOfRange(kFirst, kLast), withCondition, states), 265u);
}

TEST_F(OnlineMenusValidity, RulesOnTheDeviceVariantAlone)
{
    // phys_ident_number 1 is passed as an extra value. The rows' fetch counts show the
    // short-circuit: a rule such as == 1 or == 2 reads phys_measid once where the first comparison
    // matches and twice elsewhere. The sensor-matrix row reads it twice every time.
    expectVariantRows(kVariantRows, {{"phys_ident_number", 1}});
}

TEST_F(OnlineMenusValidity, TotalizerMenusByModelAndIdentNumber)
{
    const Names measid = {"phys_measid"};
    const Names measidAndIdent = {"phys_measid", "phys_ident_number"};
    struct Case {
        int measid, ident;
        bool valid;
        Names fetched;
    };
    // 2/3 passing alongside 2/1 shows that any non-zero ident number counts. Measid 16 fails and,
    // like every other model but 2, never gets the ident number read.
    const Case cases[] = {
        {2, 1, true, measidAndIdent}, {2, 0, false, measidAndIdent}, {2, 3, true, measidAndIdent},
        {1, 1, false, measid},        {1, 0, false, measid},         {4, 1, false, measid},
        {8, 1, false, measid},        {0, 1, false, measid},         {16, 1, false, measid},
    };
    for (const Case& c : cases) {
        setValues({{"phys_measid", c.measid}, {"phys_ident_number", c.ident}});
        for (const Item& item : kTotalizerMenus) {
            EXPECT_EQ(ask(item), c.valid) << item.name << " with " << c.measid << "/" << c.ident;
            EXPECT_EQ(fetched, c.fetched) << item.name << " with " << c.measid << "/" << c.ident;
        }
    }
}

TEST_F(OnlineMenusValidity, TotalizerConfigurationTabsFollowTheIdentNumberAlone)
{
    struct Case {
        int ident, measid;
        bool valid;
    };
    // Ident 1 passes even with phys_measid 0, and ident 0 fails even with model 2, so the model
    // plays no part. Ident 2 passes too.
    const Case cases[] = {{0, 1, false}, {0, 2, false}, {0, 8, false}, {1, 1, true},
                          {1, 2, true},  {1, 0, true},  {2, 2, true}};
    for (const Case& c : cases) {
        setValues({{"phys_ident_number", c.ident}, {"phys_measid", c.measid}});
        for (const Item& item : kIdentTabs) {
            EXPECT_EQ(ask(item), c.valid) << item.name << " with ident number " << c.ident;
            EXPECT_EQ(fetched, Names{"phys_ident_number"}) << item.name;
        }
    }
}

TEST_F(OnlineMenusValidity, SpecialistViewsFollowTheRole)
{
    struct Case {
        int role;
        bool valid;
    };
    const Case cases[] = {{1, true}, {0, false}, {2, false}};
    for (const Case& c : cases) {
        setValues({{"_FDT_UserRole", c.role}});
        for (const Item& item : kSpecialistViews) {
            EXPECT_EQ(ask(item), c.valid) << item.name << " in role " << c.role;
            EXPECT_EQ(fetched, Names{"_FDT_UserRole"}) << item.name;
        }
    }
}

TEST_F(OnlineMenusValidity, OnlineMenusAnswerAsTheirOfflineCounterparts)
{
    // Counterparts are looked up among all menus of the instrument: ids 1 through item::kCount,
    // filtered to OBJ_MENU.
    std::map<std::string, Item> menus;   // every menu of the instrument, by name
    for (const Item& menu : itemsOfRange(1, item::kCount, {OBJ_MENU}))
        menus.emplace(menu.name, menu);

    // Each _ONLINE menu of the range with the menu of the same name without the suffix.
    const std::string suffix = "_ONLINE";
    std::vector<std::pair<Item, Item>> pairs;
    for (const Item& online : itemsOfRange(kFirst, kLast)) {
        const std::string name = online.name;
        // The length check comes first, so the compare never starts before the beginning of the
        // name. Names that do not end in _ONLINE are skipped.
        if (name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // Stripping the suffix turns Tab_s_func3_ONLINE into Tab_s_func3.
        const auto offline = menus.find(name.substr(0, name.size() - suffix.size()));
        // ASSERT_NE ends the test at once, so a missing counterpart is reported instead of end()
        // being dereferenced.
        ASSERT_NE(offline, menus.end()) << name;
        pairs.emplace_back(online, offline->second);
    }
    // 299 of the 300 menus in the range carry the suffix. The remaining one goes unpaired.
    EXPECT_EQ(pairs.size(), 299u);

    // 6 models × 2 ident numbers × 3 roles give 36 states, and each state is set before every pair
    // is asked.
    for (int measid : {0, 1, 2, 3, 4, 8})
        for (int ident : {0, 1})
            for (int role : {0, 1, 2}) {
                setValues({{"phys_measid", measid}, {"phys_ident_number", ident}, {"_FDT_UserRole", role}});
                for (const auto& [online, offline] : pairs) {
                    const bool onlineValid = ask(online);
                    // fetched is copied before the offline menu is asked, because that ask
                    // replaces it. Without the copy, the comparison below would set the offline
                    // reads against themselves.
                    const Names onlineFetched = fetched;
                    const std::string state = std::to_string(measid) + "/" + std::to_string(ident) + "/" +
                                              std::to_string(role);
                    EXPECT_EQ(onlineValid, ask(offline)) << online.name << " with " << state;
                    // Both menus must read the same variables the same number of times, not merely
                    // give the same answer.
                    EXPECT_EQ(onlineFetched, fetched) << online.name << " with " << state;
                }
            }
}

}  // namespace validity_online_menus_test
