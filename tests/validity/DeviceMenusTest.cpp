// Validity of the device menus, the offline tabs and the service-tool tabs: the role-dependent
// views, the model-dependent display items and tabs, the totalizer tabs that follow the ident
// number, and the always-valid rest.
#include "ValidityProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace validity_device_menus_test {

using namespace validity_test;

constexpr std::int32_t kFirst = 1511, kLast = 1669;

// The items that carry a condition; every other variable and menu of the range is always valid.
const std::set<std::string> kConditional = {
    "Val_calc_mass_flow_display",   "Val_mass_flow_display",        "BarVal_mass_flow_display",
    "Tab_s_QX_Std_Matrix",          "Tab_m_QX_Std_Matrix",          "Tab_s_PA_Profil",
    "Tab_m_PA_Profil",              "Tab_s_QX_Display_Function_v5", "Tab_s_QX_Display_Function_v7",
    "Tab_s_QX_Display_Function_v8", "Tab_s_QX_Display_Function_v9", "Tab_s_QX_Sensor_Matrix",
    "Tab_s_QX_WK_Conf_Display_Info_line",
    "Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2",
    "Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3"};

class DeviceMenusValidity : public ValidityProbe {};

TEST_F(DeviceMenusValidity, EveryItemOfTheRangeAnswers)
{
    const std::vector<Item> items = itemsOfRange(kFirst, kLast);
    EXPECT_EQ(items.size(), 149u);
    EXPECT_EQ(menusAmong(items), 148u);
    answerWithoutValues(items);
}

TEST_F(DeviceMenusValidity, ItemsWithoutConditionAreValidAndReadNothing)
{
    const std::vector<Values> states = {
        {},
        {{"_FDT_UserRole", 2}, {"phys_measid", 0}, {"phys_ident_number", 0}},
        {{"_FDT_UserRole", 0}, {"phys_measid", 1}, {"phys_ident_number", 0}},
        {{"_FDT_UserRole", 1}, {"phys_measid", 4}, {"phys_ident_number", 1}},
    };
    EXPECT_EQ(expectAlwaysValid(itemsOfRange(kFirst, kLast), kConditional, states), 134u);
}

TEST_F(DeviceMenusValidity, RoleDependentViewsAndTheItemsBelowThem)
{
    // Specialist views, maintenance views, then tables and input tabs that do not read the role.
    const std::vector<Item> specialist = {VALIDITY_ITEM(Tab_s_QX_Std_Matrix), VALIDITY_ITEM(Tab_s_PA_Profil)};
    const std::vector<Item> maintenance = {VALIDITY_ITEM(Tab_m_QX_Std_Matrix), VALIDITY_ITEM(Tab_m_PA_Profil)};
    const std::vector<Item> below = {VALIDITY_ITEM(Table_Main_Specialist), VALIDITY_ITEM(Table_Main_Maintenance),
                                     VALIDITY_ITEM(Tab_s_input), VALIDITY_ITEM(Tab_m_input)};
    struct Case {
        int role;
        bool specialistValid, maintenanceValid;
    };
    const Case cases[] = {{1, true, false}, {0, false, true}, {2, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        setValues({{"_FDT_UserRole", c.role}});
        for (const Item& item : specialist) {
            EXPECT_EQ(ask(item), c.specialistValid) << item.name << " in role " << c.role;
            EXPECT_EQ(fetched, Names{"_FDT_UserRole"}) << item.name;
        }
        for (const Item& item : maintenance) {
            EXPECT_EQ(ask(item), c.maintenanceValid) << item.name << " in role " << c.role;
            EXPECT_EQ(fetched, Names{"_FDT_UserRole"}) << item.name;
        }
        for (const Item& item : below) {
            EXPECT_TRUE(ask(item)) << item.name << " in role " << c.role;
            EXPECT_TRUE(fetched.empty()) << item.name;
        }
    }
}

TEST_F(DeviceMenusValidity, ModelDependentItems)
{
    // The answer and the number of fetches of phys_measid for each of kVariants.
    expectVariantRows({
        // == 2
        {{VALIDITY_ITEM(Val_calc_mass_flow_display)}, {F, F, T, F, F, F, F}, {1, 1, 1, 1, 1, 1, 1}},
        // in {2}
        {{VALIDITY_ITEM(BarVal_mass_flow_display)}, {F, F, T, F, F, F, F}, {1, 1, 1, 1, 1, 1, 1}},
        // in {2, 8}
        {{VALIDITY_ITEM(Tab_s_QX_Display_Function_v5), VALIDITY_ITEM(Tab_s_QX_Display_Function_v7),
          VALIDITY_ITEM(Tab_s_QX_Display_Function_v8), VALIDITY_ITEM(Tab_s_QX_Display_Function_v9)},
         {F, F, T, F, F, T, F},
         {1, 1, 1, 1, 1, 1, 1}},
        // == 2 or == 8
        {{VALIDITY_ITEM(Tab_s_QX_WK_Conf_Display_Info_line)}, {F, F, T, F, F, T, F}, {2, 2, 1, 2, 2, 2, 2}},
        // == 4 or == 8
        {{VALIDITY_ITEM(Val_mass_flow_display)}, {F, F, F, F, T, T, F}, {2, 2, 2, 2, 1, 2, 2}},
        // == 4 | == 8, both read every time
        {{VALIDITY_ITEM(Tab_s_QX_Sensor_Matrix)}, {F, F, F, F, T, T, F}, {2, 2, 2, 2, 2, 2, 2}},
        // beside them, always valid
        {{VALIDITY_ITEM(Val_volume_flow_display), VALIDITY_ITEM(BarVal_volume_flow_display), VALIDITY_ITEM(Tab_s_QX_Display_Function_v3),
          VALIDITY_ITEM(Tab_s_QX_Display_Function_v4), VALIDITY_ITEM(Tab_s_QX_Display_Function_v6),
          VALIDITY_ITEM(Tab_s_QX_Sensor_Function_v3), VALIDITY_ITEM(Tab_s_QX_Sensor_Function_v6)},
         {T, T, T, T, T, T, T},
         {0, 0, 0, 0, 0, 0, 0}},
    });
}

TEST_F(DeviceMenusValidity, TotalizerTabsFollowTheIdentNumberAlone)
{
    const std::vector<Item> tabs = {VALIDITY_ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2),
                                    VALIDITY_ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3)};
    struct Case {
        int ident, measid;
        bool valid;
    };
    const Case cases[] = {{0, 1, false}, {0, 2, false}, {1, 1, true},
                          {1, 2, true},  {2, 1, true},  {1, 8, true}};
    for (const Case& c : cases) {
        setValues({{"phys_ident_number", c.ident}, {"phys_measid", c.measid}});
        for (const Item& item : tabs) {
            EXPECT_EQ(ask(item), c.valid) << item.name << " with ident number " << c.ident;
            EXPECT_EQ(fetched, Names{"phys_ident_number"}) << item.name;
        }
    }
}

TEST_F(DeviceMenusValidity, ValuesAreDeletedNewestFirst)
{
    // The both-evaluated form reads twice even when the first comparison holds; the short-circuit
    // form reads the second time only when the first comparison fails.
    struct Case {
        Item item;
        int measid;
        std::vector<int> deleted;
    };
    const Case cases[] = {
        {VALIDITY_ITEM(Tab_s_QX_Sensor_Matrix), 4, {2, 1}},
        {VALIDITY_ITEM(Tab_s_QX_Sensor_Matrix), 1, {2, 1}},
        {VALIDITY_ITEM(Val_mass_flow_display), 8, {2, 1}},
        {VALIDITY_ITEM(Val_mass_flow_display), 4, {1}},
    };
    for (const Case& c : cases) {
        setValues({{"phys_measid", c.measid}});
        ask(c.item);
        EXPECT_EQ(host.deleted, c.deleted) << c.item.name << " with " << c.measid;
    }
}

}  // namespace validity_device_menus_test
