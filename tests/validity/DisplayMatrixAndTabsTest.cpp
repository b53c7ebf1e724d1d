// Validity of the display-matrix placeholders, the unit helpers, the transducer variables of
// access, reset and diameter, the physical block's pages, the identification tabs and the
// software-revision helpers: the placeholders of the variants 4 and 8 and the unit helpers follow
// phys_measid, everything else is always valid.
#include "ValidityProbe.h"

#include <gtest/gtest.h>

#include <vector>

namespace validity_display_matrix_and_tabs_test {

using namespace validity_test;

// The variables and menus of this part.
constexpr std::int32_t kFirst = 434, kLast = 567;

// The placeholders of the variants 4 and 8 and the unit helpers, which carry their condition.
bool followsTheVariant(std::int32_t id)
{
    return id >= item::std_DevMat_V0H0_VH_VNX_RX && id <= item::density4_factor_unit_density;
}

class DisplayMatrixAndTabsValidity : public ValidityProbe {};

TEST_F(DisplayMatrixAndTabsValidity, TheVariantPlaceholdersNeedFourOrEight)
{
    // The access level and the user role, operands elsewhere, change nothing here.
    struct Case {
        int measid, access, role;
        bool placeholdersValid;
    };
    const Case cases[] = {{1, 0, 1, false}, {2, 2, 0, false}, {4, 0, 0, true}, {8, 2, 1, true},
                          {0, 1, 1, false}, {3, 0, 0, false}, {16, 2, 1, false}};
    const std::vector<Item> items = itemsOfRange(kFirst, kLast);
    for (const Case& c : cases) {
        setValues({{"phys_measid", c.measid}, {"trans1_status_access", c.access}, {"_FDT_UserRole", c.role}});
        int followers = 0;
        for (const Item& item : items) {
            const bool valid = ask(item);
            if (followsTheVariant(item.id)) {
                ++followers;
                EXPECT_EQ(valid, c.placeholdersValid) << item.name << " with phys_measid " << c.measid;
                EXPECT_EQ(fetched, Names{"phys_measid"}) << item.name;
            } else {
                EXPECT_TRUE(valid) << item.name << " with phys_measid " << c.measid;
                EXPECT_TRUE(fetched.empty()) << item.name;
            }
        }
        EXPECT_EQ(followers, 68);
    }
}

TEST_F(DisplayMatrixAndTabsValidity, EveryItemOfTheRangeAnswersWithAnEmptyHost)
{
    const std::vector<Item> items = itemsOfRange(kFirst, kLast);
    EXPECT_EQ(items.size(), 109u);
    for (const Item& item : items) {
        const bool valid = ask(item);
        EXPECT_EQ(fetched, Names(fetched.size(), "phys_measid")) << item.name;   // nothing else is read
        if (!followsTheVariant(item.id)) {
            EXPECT_TRUE(valid) << item.name;
            EXPECT_TRUE(fetched.empty()) << item.name;
        }
    }
}

}  // namespace validity_display_matrix_and_tabs_test
