// The download menu: label, access, write actions, and the entries that follow the instrument
// variant, the ident-number selection and the three display lines' assignments.
#include "ItemTest.h"

#include <algorithm>
#include <set>
#include <string>

namespace items_download_menu_test {

using namespace itemtest;

class DownloadMenuTest : public ItemTest {
protected:
    void set(int measid, int ident, int line, int add, int info)
    {
        host.values["phys_measid"] = CDDCommonVariant(measid);
        host.values["phys_ident_number"] = CDDCommonVariant(ident);
        host.values["phys_hmi_assign_line"] = CDDCommonVariant(line);
        host.values["phys_hmi_assign_line_add"] = CDDCommonVariant(add);
        host.values["phys_hmi_assign_line_info"] = CDDCommonVariant(info);
    }

    Names entries()
    {
        auto obj = run(ITEM(upload_variables));
        Names out;
        for (const CDDMenuItem& entry : static_cast<const CDDMenu&>(*obj).items()->items()) {
            EXPECT_TRUE(entry.qualifications().empty());
            out.push_back(entry.definition()->name());
        }
        return out;
    }

    static Names actions(const CDDMenu& menu, DDActionKind kind)
    {
        Names out;
        if (const CDDDefinitionList* list = menu.actions(kind))
            for (const auto& def : list->items())
                out.push_back(def.name());
        return out;
    }

    static std::size_t distinct(const Names& names) { return std::set<std::string>(names.begin(), names.end()).size(); }

    static std::size_t position(const Names& names, const std::string& name, std::size_t from = 0)
    {
        return static_cast<std::size_t>(std::find(names.begin() + static_cast<long>(from), names.end(), name) -
                                        names.begin());
    }
};

TEST_F(DownloadMenuTest, LabelAccessAndWriteActions)
{
    set(1, 1, 0, 0, 0);
    auto obj = run(ITEM(upload_variables));
    const auto& menu = static_cast<const CDDMenu&>(*obj);
    EXPECT_EQ(menu.access(), ACCESS_ONLINE);
    ASSERT_TRUE(menu.label().has_value());
    EXPECT_EQ(menu.label()->str(),
              "&Download Menu  |de|&Downloadmenü  |fr|Menu &Download  |it|Menu Scar&ica  |es|&Menú Descargar");
    EXPECT_EQ(count("CDDMenu::putLabel(\"\")"), 1);
    EXPECT_FALSE(menu.help().has_value());
    EXPECT_EQ(actions(menu, ACTION_PRE_WRITE), (Names{"meth_pre_write_lock", "method_WriteToDevice_PRE_WRITE"}));
    EXPECT_EQ(actions(menu, ACTION_POST_WRITE), Names{"meth_post_write_lock"});
    EXPECT_EQ(actions(menu, ACTION_PRE_READ), Names{});
    // Label, access, the two action lists, then the (empty) item list before the first fetch.
    EXPECT_LT(first("CDDMenu::putLabel"), first("CDDMenu::putAccess"));
    EXPECT_LT(first("CDDMenu::putAccess"), first("CDDMenu::setPreWriteActions"));
    EXPECT_LT(first("CDDMenu::setPreWriteActions"), first("CDDMenu::setPostWriteActions"));
    EXPECT_LT(first("CDDMenu::setPostWriteActions"), first("CDDMenu::setMenuItems"));
    EXPECT_LT(first("CDDMenu::setMenuItems"), first("IObjectStore::getCurrentValue"));
}

// Entries and distinct items per variant and ident number, with each display line's assignment
// inside or outside the set that adds its formats (a, b, c).
TEST_F(DownloadMenuTest, CountsPerVariantIdentNumberAndAssignment)
{
    struct Variant {
        int measid, ident;
        std::size_t entries, items;   // a = b = c = 0
        bool linesAddTwo;             // b and c count twice
    };
    const Variant variants[] = {
        {1, 0, 59, 59, false},   {1, 1, 59, 59, false},   {2, 0, 96, 96, true},   {2, 1, 126, 126, true},
        {4, 0, 86, 85, false},   {4, 1, 86, 85, false},   {8, 0, 119, 118, true}, {8, 1, 159, 148, true},
        {3, 1, 58, 58, false},   {0, 0, 58, 58, false},   {16, 1, 58, 58, false},
    };
    struct Assignment {
        int line, add, info;
        int a, b, c;
    };
    const Assignment assignments[] = {
        {5, 0, 1, 0, 0, 0}, {0, 0, 1, 1, 0, 0}, {1, 2, 0, 1, 1, 1}, {35, 7, 35, 1, 1, 1},
        {5, 1, 2, 0, 0, 0}, {22, 1, 0, 1, 0, 1}, {6, 34, 2, 0, 1, 0},
    };
    for (const Variant& v : variants) {
        for (const Assignment& s : assignments) {
            SCOPED_TRACE(std::to_string(v.measid) + "/" + std::to_string(v.ident) + " lines " +
                         std::to_string(s.line) + "," + std::to_string(s.add) + "," + std::to_string(s.info));
            set(v.measid, v.ident, s.line, s.add, s.info);
            const Names names = entries();
            const std::size_t extra = static_cast<std::size_t>(s.a + (v.linesAddTwo ? 2 * s.b + 2 * s.c : 0));
            EXPECT_EQ(names.size(), v.entries + extra);
            EXPECT_EQ(distinct(names), v.items + extra);
        }
    }
}

TEST_F(DownloadMenuTest, LongestAndShortestList)
{
    set(8, 1, 0, 2, 0);
    EXPECT_EQ(entries().size(), 164u);
    set(8, 1, 0, 2, 0);
    EXPECT_EQ(distinct(entries()), 153u);
    set(7, 1, 5, 0, 0);
    EXPECT_EQ(entries().size(), 58u);
}

TEST_F(DownloadMenuTest, FetchesOnePerComparison)
{
    set(1, 1, 0, 0, 0);
    entries();
    EXPECT_EQ(fetches("phys_measid"), 9);
    EXPECT_EQ(fetches("phys_hmi_assign_line"), 1);
    EXPECT_EQ(hostCalls().size(), 2u * 10u);   // every fetch asks for the store first

    set(8, 1, 5, 0, 1);
    entries();
    EXPECT_EQ(fetches("phys_measid") + fetches("phys_ident_number") + fetches("phys_hmi_assign_line") +
                  fetches("phys_hmi_assign_line_add") + fetches("phys_hmi_assign_line_info"),
              71);
    EXPECT_EQ(fetches("phys_ident_number"), 4);
    EXPECT_EQ(fetches("phys_hmi_assign_line_add"), 20);
    EXPECT_EQ(fetches("phys_hmi_assign_line_info"), 20);

    // Variant 1, 4 and others never ask for the ident number or the second and third line.
    for (int measid : {1, 4, 5}) {
        set(measid, 1, 5, 2, 0);
        entries();
        EXPECT_EQ(fetches("phys_ident_number") + fetches("phys_hmi_assign_line_add") +
                      fetches("phys_hmi_assign_line_info"),
                  0)
            << measid;
    }
}

TEST_F(DownloadMenuTest, RowsAlwaysPresentAndTheirOrder)
{
    const Names head = {"phys_ident_number_LOCAL",  "trans1_status_access",    "phys_tag_desc",
                        "phys_descriptor",          "phys_message",            "phys_install_date",
                        "phys_hmi_lcd_backlight",   "trans1_Totalizer_Channel", "trans1_measurement_mode",
                        "trans1_volume_flow_unit",  "trans1_nominal_size_units"};
    for (int measid : {1, 2, 4, 8, 9}) {
        set(measid, 1, 0, 2, 0);
        const Names names = entries();
        ASSERT_GE(names.size(), 58u);
        EXPECT_EQ(Names(names.begin(), names.begin() + 11), head) << measid;
        // The first analog input and totalizer 1 follow in their own order: the preset value
        // before the set value, the limits last.
        const std::size_t channel = position(names, "func1_AI_channel");
        ASSERT_LT(channel + 35, names.size() + 1);
        EXPECT_EQ(names[channel + 1], "func1_AI_out_unit");
        EXPECT_EQ(names[channel + 2], "func1_AI_out_unit_text");
        EXPECT_EQ(names[channel + 26], "func2_TOT_preset_tot");
        EXPECT_EQ(names[channel + 27], "func2_TOT_set_tot");
        EXPECT_EQ(names[channel + 34], "func2_TOT_lo_lim");
    }
}

TEST_F(DownloadMenuTest, DisplayAssignmentSetsDiffer)
{
    set(1, 1, 1, 0, 0);
    EXPECT_EQ(position(entries(), "phys_hmi_format"), 23u);   // row 27, after rows 1 to 11 and 15 to 26
    set(1, 1, 5, 0, 0);
    const Names without = entries();
    EXPECT_EQ(std::count(without.begin(), without.end(), "phys_hmi_format"), 0);

    set(2, 1, 5, 1, 0);
    Names names = entries();
    EXPECT_EQ(std::count(names.begin(), names.end(), "phys_hmi_format_add"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "phys_hmi_mult_format_add"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "phys_hmi_format_info"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "phys_hmi_mult_format_info"), 1);

    set(8, 1, 5, 1, 2);
    names = entries();
    EXPECT_EQ(std::count(names.begin(), names.end(), "phys_hmi_format_info"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "phys_hmi_mult_format_info"), 0);
}

TEST_F(DownloadMenuTest, ItemsOnTwoRows)
{
    // Variant 8 with the manufacturer ident: totalizers 2 and 3 twice, the second time with the
    // preset value before the set value; the first output unit twice.
    set(8, 1, 5, 0, 1);
    const Names names = entries();
    EXPECT_EQ(std::count(names.begin(), names.end(), "func1_AI_out_unit"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "trans1_pressure_shock_surpres"), 1);
    const std::size_t firstRun = position(names, "func3_TOT_channel_new");
    EXPECT_EQ(names[firstRun + 2], "func3_TOT_set_tot");
    EXPECT_EQ(names[firstRun + 3], "func3_TOT_preset_tot");
    const std::size_t secondRun = position(names, "func3_TOT_channel_new", firstRun + 1);
    ASSERT_LT(secondRun, names.size());
    EXPECT_EQ(names[secondRun + 2], "func3_TOT_preset_tot");
    EXPECT_EQ(names[secondRun + 3], "func3_TOT_set_tot");
    const std::size_t fourth = position(names, "func4_TOT_channel_new", secondRun);
    ASSERT_LT(fourth, names.size());
    EXPECT_EQ(names[fourth + 2], "func4_TOT_preset_tot");

    // Variant 2 with the profile ident: no item of totalizers 2 and 3, the second analog input all the same.
    set(2, 0, 5, 0, 1);
    const Names variant2 = entries();
    for (const std::string& name : variant2) {
        EXPECT_NE(name.rfind("func3_TOT_", 0), 0u) << name;
        EXPECT_NE(name.rfind("func4_TOT_", 0), 0u) << name;
    }
    EXPECT_EQ(variant2.back(), "func5_AI_batch_phase");
    EXPECT_EQ(variant2[variant2.size() - 20], "func5_AI_channel");
}

// Without values from the host the conditions do not hold: the list keeps its fixed rows, and
// each missing value is logged.
TEST_F(DownloadMenuTest, NoCurrentValues)
{
    host.answerNull = true;
    EXPECT_EQ(entries().size(), 58u);
    EXPECT_EQ(host.messages.size(), 21u);   // one per comparison made
    EXPECT_EQ(host.messages.front(), ":   0,  0 : no current value for object phys_measid");
}

}  // namespace items_download_menu_test
