// The service tool's display, unit and control subtabs: access, label and entries with their
// qualifications and member descriptions, the entries that follow phys_measid with the fetches each
// costs, and the display-test variable.
#include "ItemTest.h"

#include <string>
#include <vector>

namespace items_service_display_tabs_test {

using namespace itemtest;

class ServiceDisplayTabsTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        // These names are members of profil_par, and each maps to the item it points at. An item
        // can sit under two names: phys_hmi_assign_line is both std_trans_hmi_assign_line and
        // std_Disp_V4H0, and std_Not_implemented is two names. The bracketed description then
        // shows which name the menu used.
        const std::pair<const char*, std::int32_t> members[] = {
            {"std_Text_Vol_Einh", item::std_Not_implemented},
            {"std_Faktor_Vol_Einh", item::std_Not_implemented},
            {"std_Disp_V3H0", item::phys_language},
            {"std_Disp_V3H1", item::phys_display_damping},
            {"std_Disp_contrast", item::phys_display_contrast},
            {"std_DevMat_V2H0", item::std_DevMat_V2H0},
            {"std_DevMat_V2H1", item::std_DevMat_V2H1},
            {"std_DevMat_V2H2", item::trans1_status_access},
            {"std_trans_hmi_assign_line", item::phys_hmi_assign_line},
            {"std_Zuordnung_Zeile2", item::phys_hmi_assign_line_2},
            {"std_Disp_V4H0", item::phys_hmi_assign_line},
            {"std_Disp_V4H1", item::phys_hmi_100pc_value},
            {"std_Disp_V4H2", item::phys_hmi_format},
            {"std_Disp_V5H0", item::phys_hmi_mult_assign_line},
            {"std_Disp_V5H1", item::phys_hmi_mult_100pc_value},
            {"std_Disp_V5H2", item::phys_hmi_mult_format},
            {"std_Disp_V6H0", item::phys_hmi_assign_line_add},
            {"std_Disp_V6H1", item::phys_hmi_100pc_value_add},
            {"std_Disp_V6H2", item::phys_hmi_format_add},
            {"std_Disp_V6H3", item::phys_hmi_display_mode_add},
            {"std_Disp_V7H0", item::phys_hmi_mult_assign_line_add},
            {"std_Disp_V7H1", item::phys_hmi_mult_100pc_value_add},
            {"std_Disp_V7H2", item::phys_hmi_mult_format_add},
            {"std_Disp_V7H3", item::phys_hmi_mult_display_mode_add},
            {"std_Disp_V8H0", item::phys_hmi_assign_line_info},
            {"std_Disp_V8H1", item::phys_hmi_100pc_value_info},
            {"std_Disp_V8H2", item::phys_hmi_format_info},
            {"std_Disp_V8H3", item::phys_hmi_display_mode_info},
            {"std_Disp_V9H0", item::phys_hmi_mult_assign_line_info},
            {"std_Disp_V9H1", item::phys_hmi_mult_100pc_value_info},
            {"std_Disp_V9H2", item::phys_hmi_mult_format_info},
            {"std_Disp_V9H3", item::phys_hmi_mult_display_mode_info},
        };
        // Each member's description is "about " plus its name, so an entry's bracket names the
        // member it came from.
        auto& set = host.collections["profil_par"];
        for (const auto& [name, id] : members)
            set.push_back({name, *calc.definition(id), std::string("about ") + name});
    }

    // The entries of a menu as "name", "name q1", a member entry with its description in brackets.
    static Calls entries(const CDDObject& obj)
    {
        Calls out;
        // The cast assumes obj is a menu. Every caller passes the result of building a menu item.
        for (const CDDMenuItem& item : static_cast<const CDDMenu&>(obj).items()->items()) {
            std::string text = item.definition()->name();
            // Only entries taken as collection members carry a description.
            if (item.description())
                text += " [" + item.description()->str() + "]";
            // A qualification of kind 1 that is set gives " q1". An unset one would give "
            // q1=false".
            for (const auto& [kind, set] : item.qualifications())
                text += " q" + std::to_string(kind) + (set ? "" : "=false");
            out.push_back(text);
        }
        return out;
    }
};

// CB expands to the item id and the matching calc_ member function, filling the id and callback
// fields of a case.
#define CB(name) item::name, &CAttributeCalculation::calc_##name

// The members of one display row, columns 0 to last, as entries.
Calls row(int r, int last, const std::vector<const char*>& items)
{
    // For example, row(4, 2, {a, b, c}) gives "a [about std_Disp_V4H0]", "b [about std_Disp_V4H1]"
    // and "c [about std_Disp_V4H2]". items must hold at least last + 1 names.
    Calls out;
    for (int c = 0; c <= last; ++c)
        out.push_back(std::string(items[c]) + " [about std_Disp_V" + std::to_string(r) + "H" + std::to_string(c) + "]");
    return out;
}

TEST_F(ServiceDisplayTabsTest, SubtabsCarryLabelEntriesAndFetches)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        int measid;
        const char* label;
        Calls entries;
        long fetches;
    };
    const char* const conf = "Configuration  |de|Einstellungen";
    const char* const units = "Arbitrary Units  |de|Freie Einheit";
    const char* const basic = "Basic config  |de|Grundeinstellungen";
    const std::string language = "phys_language [about std_Disp_V3H0]";
    // The language entry comes from the collection. trans1_status_access appears both as a member
    // and with a q1 qualification. The other entries are plain items.
    const Calls operation{"phys_sw_rev_amp q3", "phys_sw_rev_amp_As_Integer q3", language, "local_access_code",
                          "local_define_private_code", "trans1_status_access [about std_DevMat_V2H2] q1",
                          "phys_access_code_counter"};
    const Calls userInterface{"phys_hmi_assign_line [about std_trans_hmi_assign_line]",
                              "phys_hmi_assign_line_2 [about std_Zuordnung_Zeile2]",
                              "phys_hmi_format [about std_Disp_V4H2]", "phys_hmi_100pc_value [about std_Disp_V4H1]",
                              "phys_display_damping [about std_Disp_V3H1] q1", "Verweis3",
                              "phys_display_contrast [about std_Disp_contrast]", "phys_hmi_lcd_backlight"};
    // Freie Einheit lists its two members only for measid 2 and always costs one fetch.
    // Grundeinstellungen always costs two fetches. Measid 4 adds the DevMat row, 8 adds damping
    // and contrast, and 1, 2 and 3 list only the language. The remaining tabs read nothing.
    const Case cases[] = {
        {CB(Tab_s_QX_WK_Conf_Measured_var_Special_units_freie_Einheit), 2, units,
         {"std_Not_implemented [about std_Text_Vol_Einh]", "std_Not_implemented [about std_Faktor_Vol_Einh]"}, 1},
        {CB(Tab_s_QX_WK_Conf_Measured_var_Special_units_freie_Einheit), 1, units, {}, 1},
        {CB(Tab_s_QX_WK_Conf_Measured_var_Special_units_freie_Einheit), 8, units, {}, 1},
        {CB(Tab_s_QX_WK_Conf_Display_Control_Betrieb), 1, "Operation  |de|Betrieb", operation, 0},
        {CB(Tab_s_QX_WK_Conf_Display_Control_Betrieb), 8, "Operation  |de|Betrieb", operation, 0},
        {CB(Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen), 1, basic, {language}, 2},
        {CB(Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen), 2, basic, {language}, 2},
        {CB(Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen), 4, basic,
         {language, "std_DevMat_V2H0 [about std_DevMat_V2H0]", "std_DevMat_V2H1 [about std_DevMat_V2H1]",
          "trans1_status_access [about std_DevMat_V2H2]"}, 2},
        {CB(Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen), 8, basic,
         {language, "phys_display_damping [about std_Disp_V3H1]", "phys_display_contrast [about std_Disp_contrast]"}, 2},
        {CB(Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen), 3, basic, {language}, 2},
        {CB(Tab_s_QX_WK_Conf_Display_Control_EntVerriegelung), 2, "Un-/Locking  |de|Ent/Verriegelung", {}, 0},
        {CB(Tab_s_QX_WK_Conf_Display_Control_Anzeige), 2, "User interface  |de|Anzeige", userInterface, 0},
        {CB(Tab_s_QX_WK_Conf_Display_Main_line_Konfiguration), 2, conf,
         row(4, 2, {"phys_hmi_assign_line", "phys_hmi_100pc_value", "phys_hmi_format"}), 0},
        {CB(Tab_s_QX_WK_Conf_Display_Main_line_Multiplex), 2, "Multiplex",
         row(5, 2, {"phys_hmi_mult_assign_line", "phys_hmi_mult_100pc_value", "phys_hmi_mult_format"}), 0},
        {CB(Tab_s_QX_WK_Conf_Display_Add_line_Konfiguration), 2, conf,
         row(6, 3, {"phys_hmi_assign_line_add", "phys_hmi_100pc_value_add", "phys_hmi_format_add",
                    "phys_hmi_display_mode_add"}), 0},
        {CB(Tab_s_QX_WK_Conf_Display_Add_line_Multiplex), 2, "Multiplex",
         row(7, 3, {"phys_hmi_mult_assign_line_add", "phys_hmi_mult_100pc_value_add", "phys_hmi_mult_format_add",
                    "phys_hmi_mult_display_mode_add"}), 0},
        {CB(Tab_s_QX_WK_Conf_Display_Info_line_Konfiguration), 2, conf,
         row(8, 3, {"phys_hmi_assign_line_info", "phys_hmi_100pc_value_info", "phys_hmi_format_info",
                    "phys_hmi_display_mode_info"}), 0},
        {CB(Tab_s_QX_WK_Conf_Display_Info_line_Multiplex), 2, "Multiplex",
         row(9, 3, {"phys_hmi_mult_assign_line_info", "phys_hmi_mult_100pc_value_info", "phys_hmi_mult_format_info",
                    "phys_hmi_mult_display_mode_info"}), 0},
    };
    for (const Case& c : cases) {
        const std::string name = calc.definition(c.id)->name() + " with " + std::to_string(c.measid);
        // The measid is set for every case, including tabs that never read it, so no case depends
        // on the one before.
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        auto obj = run(c.id, c.callback);
        const auto& menu = static_cast<const CDDMenu&>(*obj);
        EXPECT_EQ(menu.access(), ACCESS_OFFLINE) << name;
        EXPECT_EQ(menu.label()->str(), c.label) << name;
        EXPECT_EQ(entries(*obj), c.entries) << name;
        EXPECT_EQ(fetches("phys_measid"), c.fetches) << name;
        // All getCurrentValue calls must be for phys_measid; no other variable may be read.
        EXPECT_EQ(countStarting("IObjectStore::getCurrentValue"), c.fetches) << name;
        EXPECT_TRUE(menu.attributesAvailable()) << name;
        EXPECT_FALSE(menu.help().has_value()) << name;
        // At least five calls are required, so calls[1] and calls[3] exist before they are
        // indexed.
        ASSERT_GE(calls.size(), 5u) << name;
        EXPECT_EQ(count("CDDMenu::putAccess(1)"), 1) << name;
        // The label is first put as the empty string at call 1, before the real one. The menu
        // items are set at call 3, and attributes are marked available as the very last call.
        EXPECT_EQ(calls[1], "CDDMenu::putLabel(\"\")") << name;
        EXPECT_EQ(calls[3], "CDDMenu::setMenuItems()") << name;
        EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)") << name;
    }
}

TEST_F(ServiceDisplayTabsTest, DisplayTestVariableIsReadOnlyWithOneEnumerator)
{
    // Building the display-test variable makes no host calls at all.
    auto obj = run(CB(Verweis3));
    const CDDVariable& v = variable(obj);
    EXPECT_EQ(v.label()->str(), "Test display  |de|Test Anzeige");
    // The empty label is put exactly once, and the final label is the real one.
    EXPECT_EQ(count("CDDVariable::putLabel(\"\")"), 1);
    EXPECT_EQ(classesOf(v), "12");
    EXPECT_EQ(typeOf(*v.type()), "enumerated 1, max 0");
    EXPECT_EQ(valuesOf(*v.type()), "no default");
    // Its single enumerator is value 0 with an empty help, and the type has no default.
    EXPECT_EQ(enumeratorsOf(v), (Entries{{0, "Not available in PROFIBUS|de|Über PROFIBUS nicht verfügbar", ""}}));
    EXPECT_EQ(handlingOf(v), "R");
    EXPECT_EQ(hostCalls(), Calls{});
    EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)");
}

}  // namespace items_service_display_tabs_test
