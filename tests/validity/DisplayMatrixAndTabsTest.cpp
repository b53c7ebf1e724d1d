// Validity of the display-matrix placeholders, the unit helpers, the transducer variables of
// access, reset and diameter, the physical block's pages, the identification tabs and the
// software-revision helpers: the placeholders of the variants 4 and 8 and the unit helpers follow
// phys_measid, everything else is always valid.
#include "Validity.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Validity = bool (CAttributeCalculation::*)(Context, CDDObject*);

struct Item {
    std::int32_t id;
    const char* name;
    Validity validity;
};

// Every variable and menu with an id from 434 to 567, from the item table.
std::vector<Item> itemsOfRange()
{
    std::vector<Item> items;
#define DD_VARIABLE(id, name, typeCode, classBits) DD_MENU(id, name)
#define DD_MENU(id, name)                                                          \
    if constexpr (id >= 434 && id <= 567)                                          \
        items.push_back(Item{id, #name, &CAttributeCalculation::validity_##name});
#include "items.def"
    return items;
}

// The placeholders of the variants 4 and 8 and the unit helpers, which carry their condition.
bool followsTheVariant(std::int32_t id)
{
    return id >= item::std_DevMat_V0H0_VH_VNX_RX && id <= item::density4_factor_unit_density;
}

class DisplayMatrixAndTabsValidity : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.attachHost(&host);
        calc.buildModel();
        host.objects.clear();
    }

    // Asks an item's validity once; `fetches` receives the number of values read.
    bool ask(const Item& item)
    {
        std::unique_ptr<CDDObject> obj(ddCreateObject(*calc.definition(item.id)));
        host.storeCalls = 0;
        const long live = CDDPersistent::liveCount();
        JournalScope scope;
        const bool valid = (calc.*item.validity)(0, obj.get());
        fetches = 0;
        for (const std::string& call : scope.journal.calls()) {
            if (call.rfind("IObjectStore::getCurrentValue(", 0) == 0) {
                EXPECT_EQ(call, "IObjectStore::getCurrentValue(phys_measid)") << item.name;
                ++fetches;
            }
        }
        EXPECT_EQ(host.storeCalls, fetches) << item.name;
        EXPECT_EQ(CDDPersistent::liveCount(), live) << item.name;   // every fetched value is deleted
        return valid;
    }

    RecordingHost host;
    CAttributeCalculation calc;
    int fetches = 0;
};

TEST_F(DisplayMatrixAndTabsValidity, TheVariantPlaceholdersNeedFourOrEight)
{
    // The access level and the user role, operands elsewhere, change nothing here.
    struct Case {
        int measid, access, role;
        bool placeholdersValid;
    };
    const Case cases[] = {{1, 0, 1, false}, {2, 2, 0, false}, {4, 0, 0, true}, {8, 2, 1, true},
                          {0, 1, 1, false}, {3, 0, 0, false}, {16, 2, 1, false}};
    const std::vector<Item> items = itemsOfRange();
    for (const Case& c : cases) {
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        host.values["trans1_status_access"] = CDDCommonVariant(c.access);
        host.values["_FDT_UserRole"] = CDDCommonVariant(c.role);
        int followers = 0;
        for (const Item& item : items) {
            const bool valid = ask(item);
            if (followsTheVariant(item.id)) {
                ++followers;
                EXPECT_EQ(valid, c.placeholdersValid) << item.name << " with phys_measid " << c.measid;
                EXPECT_EQ(fetches, 1) << item.name;
            } else {
                EXPECT_TRUE(valid) << item.name << " with phys_measid " << c.measid;
                EXPECT_EQ(fetches, 0) << item.name;
            }
        }
        EXPECT_EQ(followers, 68);
    }
}

TEST_F(DisplayMatrixAndTabsValidity, EveryItemOfTheRangeAnswersWithAnEmptyHost)
{
    const std::vector<Item> items = itemsOfRange();
    EXPECT_EQ(items.size(), 109u);
    for (const Item& item : items) {
        const bool valid = ask(item);
        if (!followsTheVariant(item.id)) {
            EXPECT_TRUE(valid) << item.name;
            EXPECT_EQ(fetches, 0) << item.name;
        }
    }
}

} // namespace
