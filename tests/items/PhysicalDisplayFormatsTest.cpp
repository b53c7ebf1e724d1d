// The number formats, 100 % values and display modes of the local display's lines: every variable's
// attributes, the two helps of the formats, and the two value lists.
#include "ItemTest.h"

#include <cstdint>
#include <string>

namespace items_physical_display_formats_test {

using namespace itemtest;

// The label shared by every 100%-value row, plain and multiplex, main, additional and info; each
// of those rows expects as help the English part alone.
const char* const kPercentLabel = "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%";
const char* const kFormatLabel = "Format  |de|Format  |fr|Format  |it|Formato";
const char* const kModeLabel = "Display mode  |de|Anzeigemodus  |fr|Mode affichage  |it|Modo display";
// Help of the additional and info formats: only a German part, starting at its language tag and
// keeping the run of blanks inside it; rows compare it whole, so a changed blank fails them.
const char* const kGermanHelp = "|de|In dieser Funktion legen Sie die maximale Anzahl der Nachkommastellen   des "
                                "Anzeigewerts der Zusatzzeile fest.";

// Values 0 to 4 without gaps; each step of the value moves the point one place further left in the
// pattern, and these texts carry no language parts.
const ValueTexts kFormats{{0, "XXXXX."}, {1, "XXXX.X"}, {2, "XXX.XX"}, {3, "XX.XXX"}, {4, "X.XXXX"}};
const ValueTexts kModes{{0, "Standard  |de|Standard  |fr|Standard  |it|Standard"},
                        {1, "Symmetrical  |de|Symmetrisch  |fr|Symmetrique  |it|Simmetrico"}};
// The empty list expected of the float rows, which get no value texts.
const ValueTexts kNoList;

class PhysicalDisplayFormatsTest : public ItemTest {};

TEST_F(PhysicalDisplayFormatsTest, EachVariableHasItsAttributes)
{
    // The float rows have neither a "default" nor an "enumerators" step; the list rows have both,
    // in that order. Neither string has a "fetch" step, which fits the empty host calls checked at
    // the end of each row.
    const char* const kPercentSteps = "label help classes type handling done";
    const char* const kListSteps = "label help classes type default enumerators handling done";
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* help;
        const char* type;
        const char* values;
        const ValueTexts& list;
        const char* steps;
    };
    // Expected typeOf texts: kFloat for the 100%-value rows, kEnum for the formats and display
    // modes.
    const char* const kFloat = "float, range -1, %G / %G";
    const char* const kEnum = "enumerated 1, max 0";
    // Sixteen rows. Each format defaults to 4 and each display mode to 0. Display modes appear
    // only for the additional and info lines, and the main formats keep the plain help "Format".
    const Row rows[] = {
        {ITEM(phys_hmi_100pc_value), kPercentLabel, "100%-value", kFloat, "no default", kNoList, kPercentSteps},
        {ITEM(phys_hmi_format), kFormatLabel, "Format", kEnum, "default int:4", kFormats, kListSteps},
        {ITEM(phys_hmi_mult_100pc_value), kPercentLabel, "100%-value", kFloat, "no default", kNoList, kPercentSteps},
        {ITEM(phys_hmi_mult_format), kFormatLabel, "Format", kEnum, "default int:4", kFormats, kListSteps},
        {ITEM(phys_hmi_100pc_value_add), kPercentLabel, "100%-value", kFloat, "no default", kNoList, kPercentSteps},
        {ITEM(phys_hmi_format_add), kFormatLabel, kGermanHelp, kEnum, "default int:4", kFormats, kListSteps},
        {ITEM(phys_hmi_display_mode_add), kModeLabel, "Display mode", kEnum, "default int:0", kModes, kListSteps},
        {ITEM(phys_hmi_mult_100pc_value_add), kPercentLabel, "100%-value", kFloat, "no default", kNoList,
         kPercentSteps},
        {ITEM(phys_hmi_mult_format_add), kFormatLabel, kGermanHelp, kEnum, "default int:4", kFormats, kListSteps},
        {ITEM(phys_hmi_mult_display_mode_add), kModeLabel, "Display mode", kEnum, "default int:0", kModes,
         kListSteps},
        {ITEM(phys_hmi_format_info), kFormatLabel, kGermanHelp, kEnum, "default int:4", kFormats, kListSteps},
        {ITEM(phys_hmi_100pc_value_info), kPercentLabel, "100%-value", kFloat, "no default", kNoList, kPercentSteps},
        {ITEM(phys_hmi_display_mode_info), kModeLabel, "Display mode", kEnum, "default int:0", kModes, kListSteps},
        {ITEM(phys_hmi_mult_100pc_value_info), kPercentLabel, "100%-value", kFloat, "no default", kNoList,
         kPercentSteps},
        {ITEM(phys_hmi_mult_format_info), kFormatLabel, kGermanHelp, kEnum, "default int:4", kFormats, kListSteps},
        {ITEM(phys_hmi_mult_display_mode_info), kModeLabel, "Display mode", kEnum, "default int:0", kModes,
         kListSteps},
    };
    // Neither the variant nor the line's assignment changes anything.
    for (int measid : {1, 4}) {
        // Both host values get the same number on each pass, so passes 1 and 4 must give identical
        // attributes for every row.
        host.values["phys_measid"] = CDDCommonVariant(measid);
        host.values["phys_hmi_assign_line_add"] = CDDCommonVariant(measid);
        for (const Row& r : rows) {
            // The trace names both the item and the pass, so a failure points at one row of one
            // pass.
            SCOPED_TRACE(calc.definition(r.id)->name() + " phys_measid " + std::to_string(measid));
            auto obj = run(r.id, r.callback);
            const CDDVariable& v = variable(obj);
            ASSERT_NE(v.type(), nullptr);
            EXPECT_EQ(v.label()->str(), r.label);
            EXPECT_EQ(v.help()->str(), r.help);
            // Exactly one clearing call for the label and one for the help per run, before the
            // text is set.
            EXPECT_EQ(count("CDDVariable::putLabel(\"\")"), 1);
            EXPECT_EQ(count("CDDVariable::putHelp(\"\")"), 1);
            EXPECT_EQ(classesOf(v), "14");
            EXPECT_EQ(typeOf(*v.type()), r.type);
            // Float types carry no size; the enumerated ones do.
            EXPECT_EQ(v.type()->size().has_value(), v.type()->code() != TYPE_FLOAT);
            EXPECT_EQ(valuesOf(*v.type()), r.values);
            EXPECT_EQ(valueTextsOf(v), r.list);
            EXPECT_EQ(handlingOf(v), "RW");
            EXPECT_EQ(unitOf(v), "-");
            EXPECT_EQ(actionsOf(v), "-");
            EXPECT_EQ(stepsOf(calls), r.steps);
            // No row asks the host for anything, whatever the two values hold.
            EXPECT_TRUE(hostCalls().empty());
        }
    }
}

}  // namespace items_physical_display_formats_test
