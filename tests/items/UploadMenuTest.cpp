// The upload menu: access and its place, label, read actions, and the entries that follow the
// instrument variant, the access status, the ident-number selection and the display assignments.
#include "ItemTest.h"

#include <algorithm>
#include <set>
#include <string>

namespace items_upload_menu_test {

using namespace itemtest;

class UploadMenuTest : public ItemTest {
protected:
    // Every operand set; the display assignments outside their sets unless a case says otherwise.
    void set(int measid, int access, int ident, int line = 5, int add = 0, int info = 1)
    {
        // All six operands are written on every call, so no value from an earlier case carries
        // over into the next run.
        host.values["phys_measid"] = CDDCommonVariant(measid);
        host.values["trans1_status_access"] = CDDCommonVariant(access);
        host.values["phys_ident_number"] = CDDCommonVariant(ident);
        host.values["phys_hmi_assign_line"] = CDDCommonVariant(line);
        host.values["phys_hmi_assign_line_add"] = CDDCommonVariant(add);
        host.values["phys_hmi_assign_line_info"] = CDDCommonVariant(info);
    }

    static Names entries(const CDDObject& obj)
    {
        Names out;
        for (const CDDMenuItem& item : static_cast<const CDDMenu&>(obj).items()->items()) {
            // Every entry is required to carry no qualifications, which lets a plain name list
            // describe the menu fully.
            EXPECT_TRUE(item.qualifications().empty());
            out.push_back(item.definition()->name());
        }
        return out;
    }

    static Names actions(const CDDMenu& menu, DDActionKind kind)
    {
        Names out;
        // A kind with no list gives an empty Names, so "not set" and "set but empty" compare the
        // same.
        if (const CDDDefinitionList* list = menu.actions(kind))
            for (const auto& def : list->items())
                out.push_back(def.name());
        return out;
    }

    static long occurrences(const Names& names, const std::string& name)
    {
        // std::count returns a difference type, narrowed here to long to match the expected
        // counts.
        return std::count(names.begin(), names.end(), name);
    }
};

TEST_F(UploadMenuTest, AccessLabelAndReadActions)
{
    set(1, 0, 0);
    auto obj = run(ITEM(download_variables));
    const auto& menu = static_cast<const CDDMenu&>(*obj);
    EXPECT_EQ(menu.access(), ACCESS_ONLINE);
    ASSERT_TRUE(menu.label().has_value());
    EXPECT_EQ(menu.label()->str(),
              "&Upload Menu  |de|&Uploadmenü  |fr|Menu &Upload  |it|Menu Cari&ca  |es|&Menú Cargar");
    // The log shows a single putLabel entry with an empty quoted argument, even though label()
    // returns the full text.
    EXPECT_EQ(count("CDDMenu::putLabel(\"\")"), 1);
    EXPECT_EQ(actions(menu, ACTION_PRE_READ),
              (Names{"pre_read_download_variables_lock", "pre_read_download_variables"}));
    EXPECT_EQ(actions(menu, ACTION_POST_READ),
              (Names{"post_read_download_variables_lock", "method_phys_ident_number_remember"}));
    EXPECT_EQ(actions(menu, ACTION_PRE_WRITE), Names{});
    EXPECT_EQ(actions(menu, ACTION_POST_WRITE), Names{});
    // Label, access, pre-read, post-read, then the item list.
    EXPECT_LT(first("CDDMenu::putLabel"), first("CDDMenu::putAccess"));
    EXPECT_LT(first("CDDMenu::putAccess"), first("CDDMenu::setPreReadActions"));
    EXPECT_LT(first("CDDMenu::setPreReadActions"), first("CDDMenu::setPostReadActions"));
    EXPECT_LT(first("CDDMenu::setPostReadActions"), first("CDDMenu::setMenuItems"));
    // The object store is first reached only after the item list has been set.
    EXPECT_LT(first("CDDMenu::setMenuItems"), first("IAttributeCalcHost::getObjectStore"));
}

TEST_F(UploadMenuTest, ItemCountsPerVariant)
{
    struct Case {
        int measid, access, ident;
        std::size_t items;
    };
    // Some differences can be read off the cases. Ident 0 removes 35 entries (215 vs 180, 254 vs
    // 219). Access 2 adds 8 over access 0 (129 to 137, 211 to 219). Measid 3 gives 130, which is
    // measid 0's 122 plus those 8.
    const Case cases[] = {
        {1, 0, 1, 129}, {1, 2, 1, 137}, {2, 0, 1, 207}, {2, 1, 0, 172}, {2, 2, 1, 215}, {2, 2, 0, 180},
        {4, 0, 1, 165}, {4, 2, 0, 173}, {8, 1, 1, 246}, {8, 0, 0, 211}, {8, 2, 1, 254}, {8, 2, 0, 219},
        {0, 0, 1, 122}, {3, 2, 1, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.measid) + "/" + std::to_string(c.access) + "/" + std::to_string(c.ident));
        set(c.measid, c.access, c.ident);
        auto obj = run(ITEM(download_variables));
        EXPECT_EQ(entries(*obj).size(), c.items);
    }
}

TEST_F(UploadMenuTest, FetchesStopAsSoonAsKnown)
{
    set(0, 0, 1);
    run(ITEM(download_variables));
    // 35 is the sum of the reads below: 21 + 11 + 3. Ident and the add and info assignments are
    // never read for measid 0.
    EXPECT_EQ(storeCalls, 35);
    EXPECT_EQ(fetches("phys_measid"), 21);
    EXPECT_EQ(fetches("phys_hmi_assign_line"), 11);
    EXPECT_EQ(fetches("trans1_status_access"), 3);
    EXPECT_EQ(fetches("phys_ident_number"), 0);
    EXPECT_EQ(fetches("phys_hmi_assign_line_add"), 0);
    EXPECT_EQ(fetches("phys_hmi_assign_line_info"), 0);

    set(8, 0, 1);
    run(ITEM(download_variables));
    // Measid 8 reaches 82 store calls, more than twice the 35 for measid 0.
    EXPECT_EQ(storeCalls, 82);
}

TEST_F(UploadMenuTest, DisplayAssignmentsAddTheirFormats)
{
    struct Case {
        int measid, line, add, info;
        std::size_t items;
        long lineFetches;
    };
    const Case cases[] = {
        {1, 0, 0, 1, 130, 1}, {1, 5, 2, 0, 129, 11}, {2, 0, 7, 0, 212, 1}, {8, 5, 1, 2, 246, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.measid) + "/" + std::to_string(c.line) + "/" + std::to_string(c.add) + "/" +
                     std::to_string(c.info));
        set(c.measid, 0, 1, c.line, c.add, c.info);
        auto obj = run(ITEM(download_variables));
        const Names names = entries(*obj);
        EXPECT_EQ(names.size(), c.items);
        EXPECT_EQ(fetches("phys_hmi_assign_line"), c.lineFetches);
        // Each format entry for a display assignment comes with its matching mult_format entry, in
        // equal numbers.
        EXPECT_EQ(occurrences(names, "phys_hmi_format_add"), occurrences(names, "phys_hmi_mult_format_add"));
        EXPECT_EQ(occurrences(names, "phys_hmi_format_info"), occurrences(names, "phys_hmi_mult_format_info"));
    }
}

TEST_F(UploadMenuTest, OrderRepeatsAndAbsentItems)
{
    set(8, 2, 1);
    auto obj = run(ITEM(download_variables));
    const Names names = entries(*obj);
    // 254 entries but only 242 distinct names, so 12 entries repeat a name. The four names checked
    // below account for four of them.
    ASSERT_EQ(names.size(), 254u);
    EXPECT_EQ(names.front(), "phys_tag_desc");
    EXPECT_EQ(names.back(), "TB_SA_RISETIME");
    EXPECT_EQ(occurrences(names, "trans1_zero_point_qx"), 2);
    EXPECT_EQ(occurrences(names, "phys_sw_rev_io"), 2);
    EXPECT_EQ(occurrences(names, "func1_AI_out_unit"), 2);
    EXPECT_EQ(occurrences(names, "phys_hw_rev_sensor"), 2);
    // Names from these blocks are left out for this variant.
    EXPECT_EQ(occurrences(names, "func3_TOT_lo_lim"), 0);
    EXPECT_EQ(occurrences(names, "func5_AI_out_value"), 0);
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), 242u);
    // Service access puts the sensor items before phys_sw_rev_s_dat.
    const auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(at("phys_prod_num_sensor"), at("phys_sw_rev_s_dat"));
    EXPECT_LT(at("phys_prod_num_io"), at("phys_operating_hours"));
}

}  // namespace items_upload_menu_test
