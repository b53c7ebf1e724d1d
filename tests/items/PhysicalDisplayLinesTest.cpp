// The assignments of the local display's lines: texts, type, default and handling of each variable,
// the quantity lists with their values and order, and the lists that follow phys_measid.
#include "ItemTest.h"

#include <cstdint>
#include <string>

namespace items_physical_display_lines_test {

using namespace itemtest;

// The display quantities' texts.
const std::string kOff = "Off  |de|Aus  |fr|fermé  |it|Più distante";
const std::string kVolumeFlow = "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica";
const std::string kVolumePct = "Volume flow %  |de|Volumenfluss in %  |fr|Débit volumétrique en %  |it|Portata volumetrica %";
// The AI, AO and TOT texts have only an English part; kDensity and kTemperature have only English
// and German parts.
const std::string kAi1 = "AI1-Out value";
const std::string kAo = "AO-Display value";
const std::string kTot1 = "TOT1-Out value";
const std::string kMassFlow = "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa";
const std::string kMassPct = "Mass flow in %  |de|Massefluss in %  |fr|Débit masse en %  |it|Portata massa %";
const std::string kAi2 = "AI2-Out value";
const std::string kTot2 = "TOT2-Out value";
const std::string kTot3 = "TOT3-Out value";
const std::string kDensity = "Density  |de|Dichte";
const std::string kTemperature = "Temperature  |de|Temperatur";
const std::string kTag = "TAG name  |de|Messstellen-Bezeichnung  |fr|Nom repere  |it|Nome TAG";
const std::string kCondition = "Operation/System Condition  |de|Betriebs-/Systemzustand  |fr|Condition/fonct. système  "
                               "|it|Condizioni oper./sistema";
const std::string kDirection = "Display flow direction  |de|Anzeige Durchflussrichtung  |fr|Sens d'écoulement  "
                               "|it|Direzione flusso";
const std::string kMassBar = "Mass flow bargraph %  |de|Masse Durchfluss Bargraph in %  |fr|Débit masse bargraph %  "
                             "|it|Portata massa bargraph %";
const std::string kVolumeBar = "Volume flow bargraph%  |de|Volumenfluss Bargraph in %  |fr|Volume flux bargraph%  "
                               "|it|Volume flusso bargraph%";
const std::string kTagPb = "TAG name PB  |de|Messstellen-Bezeichnung PB  |fr|Nom repere PB  |it|Nome TAG PB";
const std::string kVelocity = "Flow velocity  |de|Durchflussgeschwindigkeit  |fr|Vitesse ecoul.  |it|Velocita flus.";
const std::string kBlank = "Blank line  |de|Leerzeile  |fr|Ligne vide  |it|Linea vuota";

// The main line's list for phys_measid 1. Values have gaps and are compared in order, so a list
// with the same texts under other values or in another order fails.
const ValueTexts kListA{{0, kOff}, {1, kVolumeFlow}, {2, kVolumePct}, {9, kAi1}, {19, kAo}, {20, kTot1}};
// Used for the main line with phys_measid 2 and 8, and for the multiplex main line whatever the
// variant.
const ValueTexts kListB{{0, kOff},   {1, kVolumeFlow}, {2, kMassFlow}, {3, kVolumePct}, {4, kMassPct}, {22, kAi1},
                        {23, kAi2}, {32, kAo},        {33, kTot1},    {34, kTot2},     {35, kTot3}};
// Only phys_measid 4 selects this list. The same texts take other values here than in kListA or
// kListE, for example kVolumeBar is 12 here but 5 in kListE.
const ValueTexts kListC{{0, kOff},         {1, kMassFlow},   {2, kMassPct},    {3, kVolumeFlow},
                        {4, kVolumePct},   {5, kDensity},    {6, kTemperature}, {8, kTag},
                        {9, kCondition},   {10, kDirection}, {11, kMassBar},   {12, kVolumeBar},
                        {15, kAi1},        {25, kAo},        {26, kTot1},      {32, kTagPb}};
// The second line's list; only phys_measid 1 selects it.
const ValueTexts kListD{{0, kOff},        {1, kVolumeFlow}, {2, kVolumePct}, {5, kCondition}, {6, kDirection},
                        {7, kVolumeBar}, {9, kAi1},        {19, kAo},       {20, kTot1},     {26, kTagPb}};
// The list of both additional lines, plain and multiplex; neither depends on the variant.
const ValueTexts kListE{{0, kOff},      {1, kVolumeFlow}, {2, kMassFlow}, {3, kVolumePct}, {4, kMassPct}, {5, kVolumeBar},
                        {6, kMassBar},  {7, kVelocity},   {22, kAi1},     {23, kAi2},      {32, kAo},     {33, kTot1},
                        {34, kTot2},    {35, kTot3},      {39, kTagPb},   {41, kBlank}};
// The list of both info lines. It is kListE without values 1 and 2, plus 16 (kCondition) and 18
// (kDirection).
const ValueTexts kListF{{0, kOff},     {3, kVolumePct}, {4, kMassPct}, {5, kVolumeBar}, {6, kMassBar}, {7, kVelocity},
                        {16, kCondition}, {18, kDirection}, {22, kAi1}, {23, kAi2},     {32, kAo},     {33, kTot1},
                        {34, kTot2},   {35, kTot3},     {39, kTagPb},  {41, kBlank}};

// Each line's label; the expected help is the English part alone.
const char* const kLine1 = "Assign line 1  |de|Zuordnung Zeile 1  |fr|Affectation ligne 1  |it|Assegnazione linea 1";
const char* const kLine2 = "Assign line 2  |de|Zuordnung Zeile 2  |fr|Affectation ligne 2  |it|Assegnazione linea 2";
const char* const kLine3 = "Assign line 3  |de|Zuordnung Zeile 3  |fr|Affectation ligne 3  |it|Assegnazione linea 3";

class PhysicalDisplayLinesTest : public ItemTest {};

// Every variable with phys_measid 1, where both selections give a list.
TEST_F(PhysicalDisplayLinesTest, EachVariableHasItsTextsDefaultAndList)
{
    // 1 is the only variant in the cases below for which both selecting lines get a list, so every
    // row here compares a non-empty list.
    host.values["phys_measid"] = CDDCommonVariant(1);
    // The two variant-dependent lines read phys_measid after setting the default and before adding
    // entries; the other lines never fetch.
    const char* const kSelect = "label help classes type default fetch enumerators handling done";
    const char* const kAlways = "label help classes type default enumerators handling done";
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* help;
        const char* values;
        const ValueTexts& list;
        const char* steps;
    };
    // Defaults differ per line. The plain additional line defaults to 33, which is kTot1 in
    // kListE, the plain info line to 16 (kCondition in kListF), and the multiplex lines to 0.
    const Row rows[] = {
        {ITEM(phys_hmi_assign_line), kLine1, "Assign line 1", "default int:1", kListA, kSelect},
        {ITEM(phys_hmi_assign_line_2), kLine2, "Assign line 2", "default int:0", kListD, kSelect},
        {ITEM(phys_hmi_mult_assign_line), kLine1, "Assign line 1", "default int:0", kListB, kAlways},
        {ITEM(phys_hmi_assign_line_add), kLine2, "Assign line 2", "default int:33", kListE, kAlways},
        {ITEM(phys_hmi_mult_assign_line_add), kLine2, "Assign line 2", "default int:0", kListE, kAlways},
        {ITEM(phys_hmi_assign_line_info), kLine3, "Assign line 3", "default int:16", kListF, kAlways},
        {ITEM(phys_hmi_mult_assign_line_info), kLine3, "Assign line 3", "default int:0", kListF, kAlways},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(calc.definition(r.id)->name());
        auto obj = run(r.id, r.callback);
        const CDDVariable& v = variable(obj);
        ASSERT_NE(v.type(), nullptr);
        EXPECT_EQ(v.label()->str(), r.label);
        EXPECT_EQ(v.help()->str(), r.help);
        EXPECT_EQ(count("CDDVariable::putLabel(\"\")"), 1);
        EXPECT_EQ(count("CDDVariable::putHelp(\"\")"), 1);
        EXPECT_EQ(classesOf(v), "14");
        EXPECT_EQ(typeOf(*v.type()), "enumerated 1, max 0");
        EXPECT_EQ(valuesOf(*v.type()), r.values);
        EXPECT_EQ(valueTextsOf(v), r.list);
        // One description per entry, so an entry written twice or skipped fails even when the
        // resulting list looks right.
        EXPECT_EQ(countStarting("CDDEnumerator::putDescription("), static_cast<long>(r.list.size()));
        EXPECT_EQ(handlingOf(v), "RW");
        EXPECT_EQ(unitOf(v), "-");
        EXPECT_EQ(actionsOf(v), "-");
        EXPECT_EQ(stepsOf(calls), r.steps);
    }
}

// The two selections on phys_measid: one fetch, the first matching case, nothing when none matches;
// the default stays whatever the variant.
TEST_F(PhysicalDisplayLinesTest, MainAndSecondLineFollowTheVariant)
{
    // The expected list when phys_measid matches no case of a line.
    const ValueTexts kNone;
    struct Case {
        int measid;
        const ValueTexts& line;
        const ValueTexts& line2;
    };
    // Variants 2 and 8 give the same main list. Only 1 gives the second line a list, and 0, 3 and
    // 16 match nothing at all.
    const Case cases[] = {
        {1, kListA, kListD}, {2, kListB, kNone}, {4, kListC, kNone}, {8, kListB, kNone},
        {0, kNone, kNone},   {3, kNone, kNone},  {16, kNone, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("phys_measid " + std::to_string(c.measid));
        // Each run fetches phys_measid exactly once, even when no case matches, so every case is
        // tested against one read value.
        host.values["phys_measid"] = CDDCommonVariant(c.measid);

        auto line = run(ITEM(phys_hmi_assign_line));
        EXPECT_EQ(valueTextsOf(variable(line)), c.line);
        // The default stays fixed when the list comes out empty too, as for variant 0.
        EXPECT_EQ(valuesOf(*variable(line).type()), "default int:1");
        EXPECT_EQ(fetches("phys_measid"), 1);

        auto line2 = run(ITEM(phys_hmi_assign_line_2));
        EXPECT_EQ(valueTextsOf(variable(line2)), c.line2);
        EXPECT_EQ(valuesOf(*variable(line2).type()), "default int:0");
        EXPECT_EQ(fetches("phys_measid"), 1);
    }
}

// The lists that do not depend on the variant ask the host for nothing.
TEST_F(PhysicalDisplayLinesTest, MultiplexAndAdditionalLinesAskForNoValue)
{
    // A value is present so that a callback that did ask for phys_measid would find one; the empty
    // host calls show that none of these lines asks.
    host.values["phys_measid"] = CDDCommonVariant(4);
    const std::pair<std::int32_t, Callback> items[] = {
        {ITEM(phys_hmi_mult_assign_line)},     {ITEM(phys_hmi_assign_line_add)},
        {ITEM(phys_hmi_mult_assign_line_add)}, {ITEM(phys_hmi_assign_line_info)},
        {ITEM(phys_hmi_mult_assign_line_info)},
    };
    for (const auto& [id, callback] : items) {
        SCOPED_TRACE(calc.definition(id)->name());
        run(id, callback);
        EXPECT_TRUE(hostCalls().empty());
    }
}

}  // namespace items_physical_display_lines_test
