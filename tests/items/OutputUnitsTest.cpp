// The output units of the two analog input blocks: the unit code table, the further volume flow
// codes of the first block, and the textual unit described by the block's own unit text.
#include "ItemTest.h"

#include <set>

namespace items_output_units_test {

using namespace itemtest;

// Checks the shared properties of one unit variable and returns its code table for comparison.
class OutputUnitsTest : public ItemTest {
protected:
    Entries units(std::int32_t id, Callback callback)
    {
        // Every unit variable must share the label, help length, classes, type, handling, actions
        // and unit checked below.
        auto obj = run(id, callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad");
        EXPECT_EQ(v.help()->str().size(), 913u);
        EXPECT_EQ(classesOf(v), "11,14");
        EXPECT_EQ(typeOf(*v.type()), "enumerated 2, max 0");
        EXPECT_EQ(handlingOf(v), "RW");
        EXPECT_EQ(actionsOf(v), "-");
        EXPECT_EQ(unitOf(v), "-");
        // The order of steps is pinned only while the host answers values; under answerNull it is
        // not checked.
        if (!host.answerNull) {
            EXPECT_EQ(stepsOf(calls), "label help classes type default enumerators fetch enumerators handling done");
        }
        // Kept in a member so a test can check the default after units returns the entries.
        defaultValue = valuesOf(*v.type());
        return enumeratorsOf(v);
    }

    // Keeps only the code of each row, in table order.
    static std::vector<std::int32_t> codes(const Entries& entries)
    {
        std::vector<std::int32_t> out;
        for (const Entry& e : entries)
            out.push_back(e.value);
        return out;
    }

    // The codes in the table's order: 1000 to 1499, (32768 to 32814), 1500 to 1520, 1551 to 1566,
    // then the special codes.
    static std::vector<std::int32_t> expectedCodes(bool furtherVolumeFlow)
    {
        // Counts: 500 codes, then 47 further, 21, 16 and 5 special, giving 589 with the further
        // volume flow codes and 542 without.
        std::vector<std::int32_t> out;
        for (std::int32_t c = 1000; c <= 1499; ++c)
            out.push_back(c);
        if (furtherVolumeFlow)
            for (std::int32_t c = 32768; c <= 32814; ++c)
                out.push_back(c);
        for (std::int32_t c = 1500; c <= 1520; ++c)
            out.push_back(c);
        for (std::int32_t c = 1551; c <= 1566; ++c)
            out.push_back(c);
        // The special codes are not ascending; the order matters because the lists are compared as
        // vectors.
        for (std::int32_t c : {1996, 1998, 1999, 1997, 1995})
            out.push_back(c);
        return out;
    }

    // Finds a row by code; duplicate codes would return the first match.
    static const Entry& byCode(const Entries& entries, std::int32_t code)
    {
        // Static, so the reference returned for a missing code stays valid after the call, while
        // the failure is still recorded.
        static const Entry none{0, "", ""};
        for (const Entry& e : entries)
            if (e.value == code)
                return e;
        ADD_FAILURE() << "no code " << code;
        return none;
    }

    // Set by each units call, so it holds the default of the last variable calculated.
    std::string defaultValue;
};

TEST_F(OutputUnitsTest, FirstBlockOffersAll589Codes)
{
    // Becomes the description of the last row, the textual unit with code 1995.
    host.values["func1_AI_out_unit_text"] = CDDCommonVariant("Nm³/h");
    const Entries entries = units(ITEM(func1_AI_out_unit));
    EXPECT_EQ(codes(entries), expectedCodes(true));
    const std::vector<std::int32_t> all = codes(entries);
    // All 589 codes are distinct.
    EXPECT_EQ(std::set<std::int32_t>(all.begin(), all.end()).size(), 589u);
    EXPECT_EQ(defaultValue, "default int:1349");
    // Index 349 holds code 1349, since the first 500 rows run from 1000 with index equal to code
    // minus 1000.
    EXPECT_EQ(entries[349], (Entry{1349, "m³/h", "Cubic meter per hour  |de|Kubikmeter pro Stunde  "
                                                 "|fr|Mètres cube par heure  |it|Metri cubi all'ora  "
                                                 "|es|Metros cúbicos por hora"}));
    EXPECT_EQ(entries.back(), (Entry{1995, "Nm³/h", ""}));
    // Only the block's own unit text is read, exactly once.
    EXPECT_EQ(fetches("func1_AI_out_unit_text"), 1);
    EXPECT_EQ(fetches("func5_AI_out_unit_text"), 0);
}

TEST_F(OutputUnitsTest, SecondBlockOffersTheShared542)
{
    host.values["func5_AI_out_unit_text"] = CDDCommonVariant("kg/min");
    const Entries entries = units(ITEM(func5_AI_out_unit));
    EXPECT_EQ(codes(entries), expectedCodes(false));
    EXPECT_EQ(defaultValue, "default int:1322");
    // Without the 47 further codes, 1500 follows 1499 directly at index 500, and index 536 is the
    // last of 1551 to 1566 (500 + 21 + 16 = 537 rows).
    EXPECT_EQ(entries[499].value, 1499);
    EXPECT_EQ(entries[500].value, 1500);
    EXPECT_EQ(entries[536].value, 1566);
    // The default 1322 is a valid row.
    EXPECT_EQ(byCode(entries, 1322).description, "kg/s");
    EXPECT_EQ(entries.back(), (Entry{1995, "kg/min", ""}));
    EXPECT_EQ(fetches("func5_AI_out_unit_text"), 1);
    EXPECT_EQ(fetches("func1_AI_out_unit_text"), 0);

    // The shared rows are the first block's rows, character for character.
    const Entries first = units(ITEM(func1_AI_out_unit));
    // Rows from index 500 lie 47 places later in the first block's table; the last row is skipped
    // because its description follows each block's own unit text.
    for (std::size_t n = 0; n + 1 < entries.size(); ++n)
        EXPECT_EQ(entries[n], first[n < 500 ? n : n + 47]) << entries[n].value;
}

// Rows are compared exactly as stored, including trailing spaces, language tags and wording.
TEST_F(OutputUnitsTest, RowsAsStored)
{
    const Entries entries = units(ITEM(func1_AI_out_unit));
    // Codes 1052 and 1499 take their help from the table itself, so only their description is
    // pinned.
    const Entries quoted = {
        {1000, "K", "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI"},
        {1001, "°C", "degree Celsius; delta-T 1°C = delta-T 1K  |de|Grad Celsiuus ; delta-T 1°C = delta-T 1K  "
                     "|fr|Degré Celsius ; delta-T 1°C = delta-T 1K  |it|Gradi Celsius; delta T 1° C= delta T 1 K  "
                     "|es|Grado Celsius; delta T 1°C = delta T 1K"},
        {1022, "Nautical mile  |de|Seemeile  |fr|Mile nautique  |it|Miglio nautico  |es|Milla náutica",
         "Nautical mile; 1 nautical mile = 1852 meters  |de|Seemeile; 1 Seemeile = 1852 Meter  "
         "|fr|Mile nautique ; 1 Mile nautique = 1852 mètres  |it|Miglio nautico; 1 Miglio nautico = 1852 metri  "
         "|es|Milla náutica; 1 milla náutica = 1852 metros"},
        {1038, "l  |fr|Litre  |it|Litro  |es|L",
         "Liters; 1 L = 10-³ m³  |de|Liter; 1 l = 10-³ m³  |fr|Litre ; 1 l = 10-³ m³  |it|Litri; 1 l = 10-³ m³  "
         "|es|Litros; 1 L = 10-³ m³"},
        {1084, "Rev/s  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  |it|Rotazioni al secondo   "
               "|es|Vueltas/segundo",
         "Revolutions per second  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  "
         "|it|Rotazioni al secondo  |es|Revoluciones por segundo"},
        {1156, "inHg (0°C) ", "Inches of mercury at 0°C  |de|Zoll Quecksilbersäule bei 0°C  "
                              "|fr|Pouces de de colonne mercure à 0°C  |it|Pollici (in.) colonna di mercurio a 0° C  "
                              "|es|Pulgadas de mercurio a 0°C "},
        {1360, "SCFM", "Standard cubic feet per minute  |de|Normkubikfuß pro Minute   "
                       "|fr|Pieds cube standard par minute  |it|Piedi cubi standard al minuto  "
                       "|es|Pies cúbicos estándar por minuto"},
        {1465, "KImpGal/s  |fr|kImpGal/s  |it|kImpGal/s  |es|KImpGal/s",
         "Kilo imperial gallon per second  |fr|Kilogallons impériaux par seconde  "
         "|it|Chilogalloni imperiali al secondo  |es|Kilogalones imperiales/segundo"},
        {1555, "MOHM*cm", "Mega Ohm times centimeter  |de|Mega Ohm mal Zentimeter  |fr|Mégaohms par centimètre  "
                          "|it|Megaohm per centimetri"},
        {1560, "%Sät  |de|%Sät  |fr|%Saturation  |it|% Saturazione",
         "Percent saturation  |de|Prozent Sättigung  |fr|Pourcentage de saturation  |it|Saturazione in percentuale"},
        {32768, "dm³/s", "cubic decimeter per second  |de|Kubikdezimeter pro Sekunde  |fr|Décimètres cube par seconde  "
                         "|sp|Decímetros cúbicos por segundo  |it|Decimetro cubo al secondo"},
        {32786, "cc/d", "cubic centimeter per day  |de|Kubikcentimeter pro Tag  |fr|centimètre cube par jour  "
                        "|sp|centímetro cúbico por día  |it|centimetro cubo al giorno"},
        {32814, "Imp bbl/d PETR.", "Imp barrel/d (petrochemicals)"},
        {1130, "Pa", "Pascal; 1 Pa = 1 N/m²"},
        {1052, "bbl (liq) ", byCode(entries, 1052).help},
        {1499, "µm³/min ", byCode(entries, 1499).help},
        {1996, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado", ""},
        {1998, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido", ""},
        {1999, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial", ""},
        {1997, " ", ""},
    };
    // Each quoted row must match code, description and help.
    for (const Entry& e : quoted)
        EXPECT_EQ(byCode(entries, e.value), e);
    // One description on several codes, each its own row with its own code.
    for (std::int32_t code : {32772, 32780})
        EXPECT_EQ(byCode(entries, code).description, "ml/s");
    // Codes sharing a description keep their own rows, here with the same help.
    EXPECT_EQ(byCode(entries, 32772).help, byCode(entries, 32780).help);
    for (std::int32_t code : {1274, 1422})
        EXPECT_EQ(byCode(entries, code).description, "pH");
    for (std::int32_t code : {32773, 32781, 1563})
        EXPECT_EQ(byCode(entries, code).description, "ml/min");
    for (std::int32_t code : {1558, 1565})
        EXPECT_EQ(byCode(entries, code).description, "mg/l");

    // The empty helps; and every help in one of the six forms.
    std::set<std::int32_t> empty;
    // Collects every code whose help is empty; the expected set has 13 codes, including all five
    // special codes.
    for (const Entry& e : entries)
        if (e.help.empty())
            empty.insert(e.value);
    EXPECT_EQ(empty, (std::set<std::int32_t>{1046, 1047, 1050, 1139, 1184, 1417, 1418, 1561, 1996, 1998, 1999,
                                             1997, 1995}));
    // Counts the helps by form: index 0 de, fr, it, es; 1 without de; 2 without es; 3 de, fr, sp,
    // it; 4 no tag at all; 5 empty.
    int forms[6] = {};
    for (const Entry& e : entries) {
        const std::string& h = e.help;
        auto at = [&h](const char* tag) { return h.find(tag); };
        const auto npos = std::string::npos;
        // The sp test comes first because such a help also has de before fr before it and would
        // else count as form 2; a missing tag yields npos, the largest value, so any order test on
        // it fails.
        if (h.empty())
            ++forms[5];
        else if (at("|") == npos)
            ++forms[4];
        else if (at("|sp|") != npos && at("|de|") < at("|fr|") && at("|fr|") < at("|sp|") && at("|sp|") < at("|it|"))
            ++forms[3];
        else if (at("|de|") == npos && at("|fr|") < at("|it|") && at("|it|") < at("|es|") && at("|es|") != npos)
            ++forms[1];
        else if (at("|es|") == npos && at("|de|") < at("|fr|") && at("|fr|") < at("|it|") && at("|it|") != npos)
            ++forms[2];
        else if (at("|de|") < at("|fr|") && at("|fr|") < at("|it|") && at("|it|") < at("|es|") && at("|es|") != npos)
            ++forms[0];
        else
            ADD_FAILURE() << "help of " << e.value << " in no form: " << h;
    }
    // The six counts add up to 589, so every row falls into exactly one form.
    EXPECT_EQ((std::vector<int>(forms, forms + 6)), (std::vector<int>{406, 68, 11, 19, 72, 13}));
}

// The textual unit takes the unit text as the host has it at each calculation; without one it is
// empty, still last, and the missing value is logged.
TEST_F(OutputUnitsTest, TextualUnitFollowsTheUnitText)
{
    // The unit text is read at each calculation, so a later value replaces the earlier one in the
    // last row.
    host.values["func5_AI_out_unit_text"] = CDDCommonVariant("first");
    EXPECT_EQ(units(ITEM(func5_AI_out_unit)).back(), (Entry{1995, "first", ""}));
    // An empty string is still a value; it gives an empty description and logs nothing.
    host.values["func5_AI_out_unit_text"] = CDDCommonVariant("");
    EXPECT_EQ(units(ITEM(func5_AI_out_unit)).back(), (Entry{1995, "", ""}));
    EXPECT_TRUE(host.messages.empty());

    // The host now answers no value, which also skips the step-order check in units.
    host.answerNull = true;
    const Entries entries = units(ITEM(func1_AI_out_unit));
    // The table keeps all 589 rows even though the unit text is missing.
    ASSERT_EQ(entries.size(), 589u);
    EXPECT_EQ(entries.back(), (Entry{1995, "", ""}));
    // Exactly one message is logged, naming the unit text of the first block.
    EXPECT_EQ(host.messages, (std::vector<std::string>{":   0,  0 : no current value for object func1_AI_out_unit_text"}));
}

}  // namespace items_output_units_test
