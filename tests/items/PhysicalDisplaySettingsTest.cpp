// The local display's language (offered by the installed language group), damping and contrast.
#include "ItemTest.h"

#include <string>
#include <vector>

namespace items_physical_display_settings_test {

using namespace itemtest;

class PhysicalDisplaySettingsTest : public ItemTest {};

// The calls without the action setters, so that an action list reads as one "actions" step.
std::string stepsWithoutSetters(const Calls& all)
{
    Calls kept;
    for (const auto& call : all)
        if (call.rfind("CDDVariable::setPostReadActions", 0) != 0 && call.rfind("CDDVariable::setPreWriteActions", 0) != 0)
            kept.push_back(call);
    return stepsOf(kept);
}

TEST_F(PhysicalDisplaySettingsTest, LanguagesFollowTheLanguageGroup)
{
    struct Case {
        int group;
        ValueTexts languages;
    };
    // English at value 0 appears in every group. Groups 0 and 4 give nothing else, and groups 1 to
    // 3 add their own values, with gaps.
    const Case cases[] = {
        {0, {{0, "English"}}},
        {1,
         {{0, "English"},
          {1, "Deutsch"},
          {2, "Fran\xE7" "ais"},
          {3, "Espa\xF1ol"},
          {4, "Italiano"},
          {5, "Nederlands"},
          {12, "Portuguese"}}},
        {2, {{0, "English"}, {7, "Norsk"}, {8, "Svenska"}, {9, "Suomi"}, {15, "Czech"}}},
        {3, {{0, "English"}, {10, "Bahasa  Indonesia"}, {11, "Japanese"}}},
        {4, {{0, "English"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group));
        // The group is set per case, so each run reads only its own group.
        host.values["phys_hmi_language_group"] = CDDCommonVariant(c.group);
        auto obj = run(ITEM(phys_language));
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), "Language  |de|Sprache  |fr|Langue  |it|Lingua");
        EXPECT_EQ(v.help()->str(), "Language");
        EXPECT_EQ(classesOf(v), "14");
        EXPECT_EQ(typeOf(*v.type()), "enumerated 1, max 0");
        EXPECT_EQ(valuesOf(*v.type()), "default int:0");
        EXPECT_EQ(valueTextsOf(v), c.languages);
        EXPECT_EQ(handlingOf(v), "RW");
        EXPECT_EQ(actionsOf(v),
                  "postRead:method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00; "
                  "preWrite:method_phys_language_anpassen;");
        // The post-read action is set before the pre-write one.
        EXPECT_LT(first("CDDVariable::setPostReadActions"), first("CDDVariable::setPreWriteActions"));
        // Three separate IFs: three fetches, also when the first one matched.
        EXPECT_EQ(fetches("phys_hmi_language_group"), 3);
        // Three store calls per run, whatever the group.
        EXPECT_EQ(storeCalls, 3);
    }
    // Traced with group 1: English first, then the first fetch matches and adds its list
    // ("enumerators"), and the second and third fetches add nothing, giving "enumerators fetch
    // enumerators fetch fetch".
    host.values["phys_hmi_language_group"] = CDDCommonVariant(1);
    run(ITEM(phys_language));
    EXPECT_EQ(stepsWithoutSetters(calls),
              "label help classes type default enumerators fetch enumerators fetch fetch handling actions done");
}

// Both values share one float type text and no actions. The limits come as their own "display
// limits" step between the default and the handling, and no store call is made.
TEST_F(PhysicalDisplaySettingsTest, DampingAndContrastHaveFixedLimitsAndAWidthThreeFormat)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* help;
        const char* values;
    };
    // Each default lies inside its limits: 1 in 0 to 100, and 50 in 10 to 100.
    const Row rows[] = {
        {ITEM(phys_display_damping),
         "Display damping  |de|D\xE4mpfung Anzeige  |fr|Amortissement affichage  |it|Smorzamento display",
         "Display damping", "default double:1, min double:0, max double:100"},
        {ITEM(phys_display_contrast), "Contrast LCD  |de|Kontrast LCD  |fr|Contraste LCD  |it|Contrasto LCD",
         "Contrast LCD", "default double:50, min double:10, max double:100"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(calc.definition(r.id)->name());
        auto obj = run(r.id, r.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), r.label);
        EXPECT_EQ(v.help()->str(), r.help);
        EXPECT_EQ(classesOf(v), "14");
        EXPECT_EQ(typeOf(*v.type()), "float, range 0, 3.0f / %G");
        EXPECT_EQ(valuesOf(*v.type()), r.values);
        EXPECT_EQ(handlingOf(v), "RW");
        EXPECT_EQ(actionsOf(v), "-");
        EXPECT_EQ(unitOf(v), "-");
        EXPECT_EQ(stepsOf(calls), "label help classes type default display limits handling done");
        EXPECT_EQ(storeCalls, 0);
    }
}

}  // namespace items_physical_display_settings_test
