// Validity of the device menus, the offline tabs and the service-tool tabs: the role-dependent
// views, the model-dependent display items and tabs, the totalizer tabs that follow the ident
// number, and the always-valid rest.
#include "Validity.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <array>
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

constexpr std::int32_t kFirst = 1511, kLast = 1669;

// Every variable and menu with an id from kFirst to kLast, from the item table.
std::vector<Item> itemsOfRange()
{
    std::vector<Item> items;
#define DD_VARIABLE(id, name, typeCode, classBits) DD_MENU(id, name)
#define DD_MENU(id, name)               \
    if (id >= kFirst && id <= kLast) \
        items.push_back(ITEM(name));
#include "items.def"
    return items;
}

// The items that carry a condition; every other variable and menu of the range is always valid.
const std::set<std::string> kConditional = {
    "Val_calc_mass_flow_display",   "Val_mass_flow_display",        "BarVal_mass_flow_display",
    "Tab_s_QX_Std_Matrix",          "Tab_m_QX_Std_Matrix",          "Tab_s_PA_Profil",
    "Tab_m_PA_Profil",              "Tab_s_QX_Display_Function_v5", "Tab_s_QX_Display_Function_v7",
    "Tab_s_QX_Display_Function_v8", "Tab_s_QX_Display_Function_v9", "Tab_s_QX_Sensor_Matrix",
    "Tab_s_QX_WK_Conf_Display_Info_line",
    "Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2",
    "Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3"};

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

class DeviceMenusValidity : public ::testing::Test {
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
        EXPECT_EQ(CDDPersistent::liveCount(), live) << item.name;
        EXPECT_EQ(host.deleted.size(), fetched.size()) << item.name;
        return valid;
    }

    TracingHost host;
    CAttributeCalculation calc;
    Names fetched;
};

TEST_F(DeviceMenusValidity, EveryItemOfTheRangeAnswers)
{
    const std::vector<Item> items = itemsOfRange();
    std::size_t menus = 0;
    for (const Item& item : items)
        menus += calc.definition(item.id)->getKind() == OBJ_MENU;
    EXPECT_EQ(items.size(), 149u);
    EXPECT_EQ(menus, 148u);

    for (const Item& item : items)
        ask(item);   // a host that holds no values

    host.answerNull = true;   // a host that gives no value at all
    for (const Item& item : items) {
        std::unique_ptr<CDDObject> obj(ddCreateObject(*calc.definition(item.id)));
        (calc.*item.validity)(0, obj.get());
    }
}

TEST_F(DeviceMenusValidity, ItemsWithoutConditionAreValidAndReadNothing)
{
    const Values states[] = {
        {},
        {{"_FDT_UserRole", 2}, {"phys_measid", 0}, {"phys_ident_number", 0}},
        {{"_FDT_UserRole", 0}, {"phys_measid", 1}, {"phys_ident_number", 0}},
        {{"_FDT_UserRole", 1}, {"phys_measid", 4}, {"phys_ident_number", 1}},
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
    EXPECT_EQ(always, 134u);
}

TEST_F(DeviceMenusValidity, RoleDependentViewsAndTheItemsBelowThem)
{
    // Specialist views, maintenance views, then tables and input tabs that do not read the role.
    const std::vector<Item> specialist = {ITEM(Tab_s_QX_Std_Matrix), ITEM(Tab_s_PA_Profil)};
    const std::vector<Item> maintenance = {ITEM(Tab_m_QX_Std_Matrix), ITEM(Tab_m_PA_Profil)};
    const std::vector<Item> below = {ITEM(Table_Main_Specialist), ITEM(Table_Main_Maintenance),
                                     ITEM(Tab_s_input), ITEM(Tab_m_input)};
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

// The answer and the number of fetches of phys_measid for each of these variants (1 LX, 2 MX;
// the others name no model of the device).
constexpr std::array<int, 7> kVariants = {0, 1, 2, 3, 4, 8, 16};
constexpr bool T = true, F = false;
struct VariantRow {
    std::vector<Item> items;
    std::array<bool, 7> valid;
    std::array<int, 7> fetches;
};

TEST_F(DeviceMenusValidity, ModelDependentItems)
{
    const VariantRow rows[] = {
        // == 2
        {{ITEM(Val_calc_mass_flow_display)}, {F, F, T, F, F, F, F}, {1, 1, 1, 1, 1, 1, 1}},
        // in {2}
        {{ITEM(BarVal_mass_flow_display)}, {F, F, T, F, F, F, F}, {1, 1, 1, 1, 1, 1, 1}},
        // in {2, 8}
        {{ITEM(Tab_s_QX_Display_Function_v5), ITEM(Tab_s_QX_Display_Function_v7),
          ITEM(Tab_s_QX_Display_Function_v8), ITEM(Tab_s_QX_Display_Function_v9)},
         {F, F, T, F, F, T, F},
         {1, 1, 1, 1, 1, 1, 1}},
        // == 2 or == 8
        {{ITEM(Tab_s_QX_WK_Conf_Display_Info_line)}, {F, F, T, F, F, T, F}, {2, 2, 1, 2, 2, 2, 2}},
        // == 4 or == 8
        {{ITEM(Val_mass_flow_display)}, {F, F, F, F, T, T, F}, {2, 2, 2, 2, 1, 2, 2}},
        // == 4 | == 8, both read every time
        {{ITEM(Tab_s_QX_Sensor_Matrix)}, {F, F, F, F, T, T, F}, {2, 2, 2, 2, 2, 2, 2}},
        // beside them, always valid
        {{ITEM(Val_volume_flow_display), ITEM(BarVal_volume_flow_display), ITEM(Tab_s_QX_Display_Function_v3),
          ITEM(Tab_s_QX_Display_Function_v4), ITEM(Tab_s_QX_Display_Function_v6),
          ITEM(Tab_s_QX_Sensor_Function_v3), ITEM(Tab_s_QX_Sensor_Function_v6)},
         {T, T, T, T, T, T, T},
         {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const VariantRow& row : rows)
        for (std::size_t v = 0; v < kVariants.size(); ++v) {
            setValues({{"phys_measid", kVariants[v]}});
            for (const Item& item : row.items) {
                EXPECT_EQ(ask(item), row.valid[v]) << item.name << " with phys_measid " << kVariants[v];
                EXPECT_EQ(fetched, Names(row.fetches[v], "phys_measid"))
                    << item.name << " with " << kVariants[v];
            }
        }
}

TEST_F(DeviceMenusValidity, TotalizerTabsFollowTheIdentNumberAlone)
{
    const std::vector<Item> tabs = {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2),
                                    ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3)};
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
        {ITEM(Tab_s_QX_Sensor_Matrix), 4, {2, 1}},
        {ITEM(Tab_s_QX_Sensor_Matrix), 1, {2, 1}},
        {ITEM(Val_mass_flow_display), 8, {2, 1}},
        {ITEM(Val_mass_flow_display), 4, {1}},
    };
    for (const Case& c : cases) {
        setValues({{"phys_measid", c.measid}});
        ask(c.item);
        EXPECT_EQ(host.deleted, c.deleted) << c.item.name << " with " << c.measid;
    }
}

} // namespace
