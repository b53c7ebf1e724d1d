// Validity of the second part of the physical block: module identification and operating hours
// by access level, the two sets of display settings by device variant and line assignment, and
// the language, which is never valid.
#include "ValidityProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace validity_physical_block_part2_test {

using namespace validity_test;

// The variables and menus of this part.
constexpr std::int32_t kFirst = 1361, kLast = 1510;

const std::vector<Item> kServiceItems = {
    VALIDITY_ITEM(phys_hw_ident_sensor), VALIDITY_ITEM(phys_prod_num_sensor), VALIDITY_ITEM(phys_hw_ident_amp),
    VALIDITY_ITEM(phys_sw_ident_amp),    VALIDITY_ITEM(phys_prod_num_amp),    VALIDITY_ITEM(phys_hw_rev_io),
    VALIDITY_ITEM(phys_hw_ident_io),     VALIDITY_ITEM(phys_sw_ident_io),     VALIDITY_ITEM(phys_prod_num_io)};

// Conditions on phys_measid alone: the answer and the number of its fetches for each of
// kVariants.
const std::vector<VariantRow> kVariantRows = {
    // never
    {{VALIDITY_ITEM(phys_language)}, {F, F, F, F, F, F, F}, {0, 0, 0, 0, 0, 0, 0}},
    // in {4, 8}
    {{VALIDITY_ITEM(std_phys_io_type)}, {F, F, F, F, T, T, F}, {1, 1, 1, 1, 1, 1, 1}},
    // == 1 or == 4
    {{VALIDITY_ITEM(phys_hmi_assign_line_2)}, {F, T, F, F, T, F, F}, {2, 1, 2, 2, 2, 2, 2}},
    // == 2 or == 8
    {{VALIDITY_ITEM(phys_hmi_mult_assign_line), VALIDITY_ITEM(phys_hmi_assign_line_add), VALIDITY_ITEM(phys_hmi_mult_assign_line_add),
      VALIDITY_ITEM(phys_hmi_assign_line_info), VALIDITY_ITEM(phys_hmi_mult_assign_line_info)},
     {F, F, T, F, F, T, F},
     {2, 2, 1, 2, 2, 2, 2}},
};

// The dependents of the MX set: each valid with the MX model while its line holds a value of S.
struct Dependent {
    Item item;
    const char* line;
    std::vector<int> shownWhen;
};
const std::vector<Dependent> kDependents = {
    {VALIDITY_ITEM(phys_hmi_mult_100pc_value), "phys_hmi_mult_assign_line", {3, 4}},
    {VALIDITY_ITEM(phys_hmi_mult_format), "phys_hmi_mult_assign_line", {1, 2, 3, 4, 22, 23, 32, 33, 34, 35}},
    {VALIDITY_ITEM(phys_hmi_100pc_value_add), "phys_hmi_assign_line_add", {3, 4, 5, 6}},
    {VALIDITY_ITEM(phys_hmi_format_add), "phys_hmi_assign_line_add", {1, 2, 3, 4, 7, 22, 23, 32, 33, 34, 35}},
    {VALIDITY_ITEM(phys_hmi_display_mode_add), "phys_hmi_assign_line_add", {5, 6}},
    {VALIDITY_ITEM(phys_hmi_mult_100pc_value_add), "phys_hmi_mult_assign_line_add", {3, 4, 5, 6}},
    {VALIDITY_ITEM(phys_hmi_mult_format_add), "phys_hmi_mult_assign_line_add",
     {1, 2, 3, 4, 7, 22, 23, 32, 33, 34, 35}},
    {VALIDITY_ITEM(phys_hmi_mult_display_mode_add), "phys_hmi_mult_assign_line_add", {5, 6}},
    {VALIDITY_ITEM(phys_hmi_format_info), "phys_hmi_assign_line_info", {3, 4, 7, 22, 23, 32, 33, 34, 35}},
    {VALIDITY_ITEM(phys_hmi_100pc_value_info), "phys_hmi_assign_line_info", {3, 4, 5, 6}},
    {VALIDITY_ITEM(phys_hmi_display_mode_info), "phys_hmi_assign_line_info", {5, 6}},
    {VALIDITY_ITEM(phys_hmi_mult_100pc_value_info), "phys_hmi_mult_assign_line_info", {3, 4, 5, 6}},
    {VALIDITY_ITEM(phys_hmi_mult_format_info), "phys_hmi_mult_assign_line_info", {3, 4, 7, 22, 23, 32, 33, 34, 35}},
    {VALIDITY_ITEM(phys_hmi_mult_display_mode_info), "phys_hmi_mult_assign_line_info", {5, 6}},
};

class PhysicalBlockPart2Validity : public ValidityProbe {};

TEST_F(PhysicalBlockPart2Validity, ModuleIdentsNeedServiceAccessOperatingHoursAnyAccess)
{
    struct Case {
        int access;
        bool serviceItemsValid, operatingHoursValid;
    };
    const Case cases[] = {{0, false, false}, {1, false, true}, {2, true, true}, {3, false, true}};
    for (const Case& c : cases) {
        setValues({{"trans1_status_access", c.access}, {"phys_measid", 2}});
        for (const Item& item : kServiceItems) {
            EXPECT_EQ(ask(item), c.serviceItemsValid) << item.name << " with access " << c.access;
            EXPECT_EQ(fetched, Names{"trans1_status_access"}) << item.name;
        }
        EXPECT_EQ(ask(VALIDITY_ITEM(phys_operating_hours)), c.operatingHoursValid) << "access " << c.access;
        EXPECT_EQ(fetched, Names{"trans1_status_access"});
    }
}

TEST_F(PhysicalBlockPart2Validity, ConditionsOnTheDeviceVariantAlone)
{
    expectVariantRows(kVariantRows);
}

// Line 1's 100 % value and format, which serve both sets. Each case: phys_measid, line 1, line 2.
struct LineCase {
    int measid, line1, line2;
    bool valid;
    Names fetched;
};
const Names kMeasid = {"phys_measid"};
const Names kLine1 = {"phys_measid", "phys_hmi_assign_line"};
Names lxLine2Reads(int n)
{
    Names names = kLine1;
    names.insert(names.end(), n, "phys_hmi_assign_line_2");
    return names;
}

TEST_F(PhysicalBlockPart2Validity, LineOneHundredPercentValue)
{
    const LineCase cases[] = {
        {1, 2, 0, true, kLine1},   {1, 3, 0, false, kLine1},  {1, 0, 0, false, kLine1},
        {2, 3, 0, true, kLine1},   {2, 4, 0, true, kLine1},   {2, 2, 0, false, kLine1},
        {2, 0, 0, false, kLine1},  {4, 2, 0, false, kMeasid}, {8, 3, 0, false, kMeasid},
        {0, 2, 0, false, kMeasid},
    };
    for (const LineCase& c : cases) {
        setValues({{"phys_measid", c.measid},
                   {"phys_hmi_assign_line", c.line1},
                   {"phys_hmi_assign_line_2", c.line2}});
        EXPECT_EQ(ask(VALIDITY_ITEM(phys_hmi_100pc_value)), c.valid) << c.measid << " " << c.line1;
        EXPECT_EQ(fetched, c.fetched) << c.measid << " " << c.line1;
    }
}

TEST_F(PhysicalBlockPart2Validity, LineOneFormat)
{
    const LineCase cases[] = {
        // LX: invalid only with line 1 off and line 2 at 0, 7, 6 or 26, tried in that order.
        {1, 0, 0, false, lxLine2Reads(1)},
        {1, 0, 7, false, lxLine2Reads(2)},
        {1, 0, 6, false, lxLine2Reads(3)},
        {1, 0, 26, false, lxLine2Reads(4)},
        {1, 0, 5, true, lxLine2Reads(4)},
        {1, 2, 0, true, kLine1},
        {1, 7, 26, true, kLine1},
        // MX: valid while line 1 shows a value; line 2 plays no part.
        {2, 0, 5, false, kLine1},
        {2, 1, 0, true, kLine1},
        {2, 4, 0, true, kLine1},
        {2, 22, 0, true, kLine1},
        {2, 35, 0, true, kLine1},
        {2, 5, 0, false, kLine1},
        {2, 36, 0, false, kLine1},
        // No other variant.
        {4, 0, 5, false, kMeasid},
        {8, 1, 0, false, kMeasid},
        {3, 1, 0, false, kMeasid},
    };
    for (const LineCase& c : cases) {
        setValues({{"phys_measid", c.measid},
                   {"phys_hmi_assign_line", c.line1},
                   {"phys_hmi_assign_line_2", c.line2}});
        EXPECT_EQ(ask(VALIDITY_ITEM(phys_hmi_format)), c.valid) << c.measid << " " << c.line1 << " " << c.line2;
        EXPECT_EQ(fetched, c.fetched) << c.measid << " " << c.line1 << " " << c.line2;
    }
}

TEST_F(PhysicalBlockPart2Validity, LineOneFormatReadsUpToSixValuesAndDeletesThemNewestFirst)
{
    // LX with line 1 off and line 2 at none of 0, 7, 6, 26: the selector, line 1, then line 2 four
    // times; all six values are gone by the time the answer returns, the last fetched first.
    setValues({{"phys_measid", 1}, {"phys_hmi_assign_line", 0}, {"phys_hmi_assign_line_2", 5}});
    EXPECT_TRUE(ask(VALIDITY_ITEM(phys_hmi_format)));
    EXPECT_EQ(fetched, lxLine2Reads(4));
    EXPECT_EQ(host.deleted, (std::vector<int>{6, 5, 4, 3, 2, 1}));
}

TEST_F(PhysicalBlockPart2Validity, DependentsOfTheMxSetFollowTheirLine)
{
    const int lineValues[] = {0, 1, 2, 3, 4, 5, 6, 7, 22, 23, 26, 32, 33, 34, 35, 36};
    for (const Dependent& d : kDependents) {
        for (int shown : lineValues) {
            setValues({{"phys_measid", 2}, {d.line, shown}});
            const bool expected =
                std::find(d.shownWhen.begin(), d.shownWhen.end(), shown) != d.shownWhen.end();
            EXPECT_EQ(ask(d.item), expected) << d.item.name << " with " << d.line << " " << shown;
            EXPECT_EQ(fetched, (Names{"phys_measid", d.line})) << d.item.name;
        }
        // Any other variant, even with a value the line would show: invalid, the line is not read.
        for (int measid : {1, 4, 8, 0}) {
            setValues({{"phys_measid", measid}, {d.line, d.shownWhen.front()}});
            EXPECT_FALSE(ask(d.item)) << d.item.name << " with phys_measid " << measid;
            EXPECT_EQ(fetched, kMeasid) << d.item.name;
        }
    }
}

TEST_F(PhysicalBlockPart2Validity, EveryOtherItemOfTheRangeIsAlwaysValid)
{
    std::set<std::int32_t> conditional = {item::phys_operating_hours, item::phys_hmi_100pc_value,
                                          item::phys_hmi_format};
    for (const Item& item : kServiceItems)
        conditional.insert(item.id);
    for (const VariantRow& row : kVariantRows)
        for (const Item& item : row.items)
            conditional.insert(item.id);
    for (const Dependent& d : kDependents)
        conditional.insert(d.item.id);
    EXPECT_EQ(conditional.size(), 34u);

    const std::vector<Item> items = itemsOfRange(kFirst, kLast);
    EXPECT_EQ(items.size(), 57u);
    const std::vector<Values> states = {
        {},
        {{"phys_measid", 1}, {"trans1_status_access", 0}, {"phys_hmi_assign_line", 0}},
        {{"phys_measid", 2}, {"trans1_status_access", 2}, {"phys_hmi_assign_line", 3}}};
    EXPECT_EQ(expectAlwaysValid(items, conditional, states), 23u);
}

}  // namespace validity_physical_block_part2_test
