// The transducer block's flow measurement variables: shape of each item, the order of the steps
// where the items depart from the usual one, the volume flow unit list and the texts with odd bytes.
#include "ItemTest.h"

#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace items_flow_measurement_test {

using namespace itemtest;

// The type code with its range or size, without the formats (formatsOf gives those).
std::string codeOf(const CDDType& t)
{
    // For a float only the range number shows, for an enumerated the size and the highest index,
    // e.g. trans1_volume_flow_unit reads "enumerated 2, max 0". The optionals are dereferenced
    // directly, so each float row relies on a range number and each enumerated row on a size and a
    // highest index. Any other code falls back to its bare number, which gives a string no row
    // expects.
    switch (t.code()) {
    case TYPE_FLOAT:
        return "float, range " + std::to_string(*t.maxRangeNo());
    case TYPE_ENUMERATED:
        return "enumerated " + std::to_string(*t.size()) + ", max " + std::to_string(*t.maxEnumIndex());
    default:
        return "code " + std::to_string(t.code());
    }
}

// A non-float gives "-" only when it has neither format; otherwise it gives a marker text that no
// row holds, so a stray format fails the row.
std::string formatsOf(const CDDType& t)
{
    if (t.code() != TYPE_FLOAT)
        return t.displayFormat() || t.editFormat() ? "formats on a non-float" : "-";
    // Display comes before edit, e.g. the calibration factor gives ".6f / 8.6f".
    return t.displayFormat()->str() + " / " + t.editFormat()->str();
}

// Every action the variable holds, as kind:method, one entry per method.
std::string actionEntriesOf(const CDDVariable& v)
{
    // Entries are grouped kind by kind in the enum's order, and within a kind they follow the
    // list's order, each separated by one blank.
    std::string out;
    for (int k = 0; k < ACTION_KIND_COUNT; ++k) {
        const auto kind = static_cast<DDActionKind>(k);
        // A kind with no list at all is skipped, as is an empty list, so neither adds text.
        if (const CDDDefinitionList* list = v.actions(kind))
            for (const auto& def : list->items())
                out += (out.empty() ? "" : " ") + std::string(ddActionName(kind)) + ":" + def.name();
    }
    // "-" stands for a variable without any action, matching most rows of the shape table.
    return out.empty() ? "-" : out;
}

// The fixture adds only the journal filter; running items, the host and the journal come from
// ItemTest.
class FlowMeasurementTest : public ItemTest {
protected:
    // The journal reduced to the steps whose order the items fix, doubles written as %g.
    Calls steps() const
    {
        // The filter keeps only the type setters, handling, action lists, enumerator additions and
        // the final attributes flag. Labels, help, classes and enumerator texts drop out, so the
        // expected lists name only the steps whose order matters.
        static const std::regex kept("CDDType::put(MaxRangeNo|DefaultValue|MinValues|MaxValues|DisplayFormat|EditFormat)"
                                     "|CDDVariable::(putHandling|set\\w+Actions)|CDDEnumeratorSet::Add"
                                     "|CDDObject::putAttributesAvailable");
        // This captures the digits of a double literal so they can be rewritten in one short form.
        static const std::regex dbl("double:([-0-9.e+]+)");
        Calls out;
        // The order test compares whole lists after each run, which works only if the journal
        // covers that run alone.
        for (const auto& c : calls) {
            if (!std::regex_search(c, kept))
                continue;
            std::smatch m;
            std::string s = c;
            // Only the first double in an entry is rewritten, and each kept entry holds at most
            // one.
            if (std::regex_search(s, m, dbl)) {
                char buf[64];
                // With %g and six significant digits the value keeps only the digits that carry
                // it, e.g. a stored 0.1 prints as "double:0.1" and 1 as "double:1". The 64-byte
                // buffer is far larger than any such output.
                std::snprintf(buf, sizeof buf, "double:%g", std::stod(m[1]));
                // Prefix and suffix keep the rest of the entry unchanged, e.g.
                // "CDDType::putMinValues(0, " and ")" around "double:0.1".
                s = m.prefix().str() + buf + m.suffix().str();
            }
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(FlowMeasurementTest, EachItemHasItsShape)
{
    // Each text field is compared with the string form built by codeOf, valuesOf, formatsOf,
    // classesOf, handlingOf or actionEntriesOf. "-" means the part is absent.
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* type;
        const char* values;
        const char* formats;
        const char* classes;
        const char* handling;
        const char* actions;
        std::size_t enumerators;
    };
    // The enumerator counts tie to the other tests: 84 for the volume flow units and 3 for the
    // temperature units. The zero point unit has 1, whose value 1062 is also its default.
    const Row rows[] = {
        {ITEM(trans1_calibration_factor), "float, range 0", "default double:1, min double:0.1, max double:9.9",
         ".6f / 8.6f", "14", "-",
         "postEdit:method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor", 0},
        {ITEM(trans1_low_flow_cutoff), "float, range 0", "default double:0, min double:0", "%G / %G", "14", "-",
         "postEdit:method_float_sync__trans1_on_value_low_flow_cutoff_WITH_trans1_low_flow_cutoff", 0},
        {ITEM(trans1_flow_direction), "enumerated 1, max 0", "default int:0", "-", "14", "-",
         "postEdit:method_integer_sync__trans1_install_direction_sensor_WITH_trans1_flow_direction", 2},
        {ITEM(trans1_zero_point), "float, range 0", "no default, min int:-1000, max int:1000", "4.0f / %G", "14",
         "RW", "postEdit:method_float_sync__trans1_zero_point_qx_WITH_trans1_zero_point", 0},
        {ITEM(trans1_zero_point_adjust), "enumerated 1, max 0", "default int:0", "-", "14", "RW", "-", 2},
        {ITEM(trans1_zero_point_unit), "enumerated 2, max 0", "default int:1062", "-", "14", "RW", "-", 1},
        {ITEM(trans1_nominal_size), "float, range -1", "default double:50", "%G / %G", "14", "R", "-", 0},
        {ITEM(trans1_nominal_size_units), "enumerated 2, max 0", "default int:1013", "-", "14", "RW",
         "postEdit:method_Diameter_replace", 2},
        {ITEM(trans1_volume_flow_unit), "enumerated 2, max 0", "default int:1351", "-", "14", "RW", "-", 84},
        {ITEM(trans1_volume_flow_lower_limit), "float, range -1", "default double:-26397.9", "%G / %G", "11,14",
         "R", "-", 0},
        {ITEM(trans1_volume_flow_upper_limit), "float, range -1", "default double:26397.9", "%G / %G", "11,14",
         "R", "-", 0},
        {ITEM(trans1_temperature_unit), "enumerated 2, max 0", "default int:1001", "-", "14", "RW", "-", 3},
    };
    for (const auto& r : rows) {
        // Naming the item in the trace tells which of the twelve rows failed.
        SCOPED_TRACE(calc.definition(r.id)->name());
        auto obj = run(r.id, r.callback);
        const CDDVariable& v = variable(obj);
        // The ASSERT ends the test here, because every check below dereferences the type.
        ASSERT_NE(v.type(), nullptr);
        EXPECT_EQ(codeOf(*v.type()), r.type);
        EXPECT_EQ(valuesOf(*v.type()), r.values);
        EXPECT_EQ(formatsOf(*v.type()), r.formats);
        EXPECT_EQ(classesOf(v), r.classes);
        EXPECT_EQ(handlingOf(v), r.handling);
        EXPECT_EQ(actionEntriesOf(v), r.actions);
        // Every row has plain enumerators only: no bit enumerators and no dedicated values.
        EXPECT_EQ(v.type()->enumerators().size(), r.enumerators);
        EXPECT_EQ(v.type()->bitEnumerators().size(), 0u);
        EXPECT_EQ(v.type()->dedicatedValues().size(), 0u);
        EXPECT_FALSE(v.constantUnit());
        // The scaling factor is checked only for the float rows, and each must be exactly 1.
        if (v.type()->code() == TYPE_FLOAT) {
            EXPECT_EQ(v.type()->scalingFactor(), 1.0);
        }
        // Label and help must be present and non-empty for every item in the table.
        EXPECT_TRUE(v.label() && !v.label()->str().empty());
        EXPECT_TRUE(v.help() && !v.help()->str().empty());
    }
    // The host's count of store requests stays zero over all twelve runs together.
    EXPECT_EQ(host.storeCalls, 0);   // nothing here depends on another item's value
}

// Where the items fix the order: formats after the limits (edit before display for the
// calibration factor), the post-edit list after the formats or after the handling.
TEST_F(FlowMeasurementTest, StepsDepartingFromTheUsualOrder)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        Calls expected;
    };
    // Each float starts with "%G" for both formats and sets its own formats only after the limits.
    // The zero point replaces only the display format, which is why its shape row reads "4.0f /
    // %G". Its handling clears both flags and then sets 1 before 0, giving RW. The low flow cutoff
    // has no maximum step, and the zero point has no default.
    const Case cases[] = {
        {ITEM(trans1_calibration_factor),
         {"CDDType::putDisplayFormat(\"%G\")", "CDDType::putEditFormat(\"%G\")", "CDDType::putMaxRangeNo(0)",
          "CDDType::putDefaultValue(double:1)", "CDDType::putMinValues(0, double:0.1)",
          "CDDType::putMaxValues(0, double:9.9)", "CDDType::putEditFormat(\"8.6f\")",
          "CDDType::putDisplayFormat(\".6f\")", "CDDVariable::setPostEditActions(1 items)",
          "CDDObject::putAttributesAvailable(true)"}},
        {ITEM(trans1_low_flow_cutoff),
         {"CDDType::putDisplayFormat(\"%G\")", "CDDType::putEditFormat(\"%G\")", "CDDType::putMaxRangeNo(0)",
          "CDDType::putDefaultValue(double:0)", "CDDType::putMinValues(0, double:0)",
          "CDDVariable::setPostEditActions(1 items)", "CDDObject::putAttributesAvailable(true)"}},
        {ITEM(trans1_zero_point),
         {"CDDType::putDisplayFormat(\"%G\")", "CDDType::putEditFormat(\"%G\")", "CDDType::putMaxRangeNo(0)",
          "CDDType::putMinValues(0, int:-1000)", "CDDType::putMaxValues(0, int:1000)",
          "CDDType::putDisplayFormat(\"4.0f\")", "CDDVariable::putHandling(0, false)",
          "CDDVariable::putHandling(1, false)", "CDDVariable::putHandling(1, true)",
          "CDDVariable::putHandling(0, true)", "CDDVariable::setPostEditActions(1 items)",
          "CDDObject::putAttributesAvailable(true)"}},
        {ITEM(trans1_nominal_size_units),
         {"CDDType::putDefaultValue(int:1013)", "CDDEnumeratorSet::Add(1013)", "CDDEnumeratorSet::Add(1019)",
          "CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)",
          "CDDVariable::putHandling(1, true)", "CDDVariable::putHandling(0, true)",
          "CDDVariable::setPostEditActions(1 items)", "CDDObject::putAttributesAvailable(true)"}},
        {ITEM(trans1_flow_direction),
         {"CDDType::putDefaultValue(int:0)", "CDDEnumeratorSet::Add(0)", "CDDEnumeratorSet::Add(1)",
          "CDDVariable::setPostEditActions(1 items)", "CDDObject::putAttributesAvailable(true)"}},
    };
    // Each case checks the filtered journal of its own run, so a step moved, added or dropped
    // fails that item alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(calc.definition(c.id)->name());
        run(c.id, c.callback);
        EXPECT_EQ(steps(), c.expected);
    }
}

TEST_F(FlowMeasurementTest, VolumeFlowUnitListInTheDevicesOrder)
{
    // ITEM supplies both the id and the callback that run takes.
    auto obj = run(ITEM(trans1_volume_flow_unit));
    const auto& entries = variable(obj).type()->enumerators().items();
    // Device order, not sorted: the default 1351 sits at position 16, and values from 32768 upward
    // are mixed with the smaller ones.
    const std::vector<std::int32_t> expected = {
        1511,  1512,  1513,  1514,  32768, 32769, 32770, 32771, 1347,  1348,  1349,  1350,  32772, 32773,
        32774, 32775, 1351,  1352,  1353,  1354,  32776, 32777, 32778, 32779, 32780, 32781, 32782, 1355,
        32783, 32784, 32785, 32786, 32787, 32788, 32789, 32790, 1356,  1357,  1358,  1359,  32791, 32792,
        32793, 32794, 1362,  1363,  1364,  1365,  1451,  1455,  1459,  1366,  1371,  1372,  1373,  1374,
        32795, 32796, 32797, 32798, 32799, 32800, 32801, 32802, 32803, 32804, 32805, 32806, 1367,  1368,
        1369,  1370,  1466,  1470,  1474,  1478,  32807, 32808, 32809, 32810, 32811, 32812, 32813, 32814};
    std::vector<std::int32_t> values;
    for (const auto& e : entries)
        values.push_back(e.value());
    // The whole sequence is compared at once, so a reordering fails as surely as a missing value.
    EXPECT_EQ(values, expected);

    struct Entry {
        std::size_t position;
        const char* description;
        const char* help;
    };
    // Positions 12 and 24 must carry the same text, while 32 and 83 carry a help with no language
    // parts. Bytes are compared exactly as written.
    const Entry spots[] = {
        {0, "cm\xB3/s",
         "Cubic centimeter per second  |de|Kubikcentimeter pro Sekunde  |fr|centim\xE8tre cube par seconde  "
         "|it|Centimetri cubi al secondo  |es|cent\xEDmetro c\xFA" "bico por segundo"},
        {4, "dm\xB3/s",
         "cubic decimeter per second  |de|Kubikdezimeter pro Sekunde  |fr|D\xE9" "cim\xE8tres cube par seconde  "
         "|sp|Dec\xEDmetros c\xFA" "bicos por segundo  |it|Decimetro cubo al secondo"},
        {12, "ml/s",
         "Milliliters per second  |de|Milliliter pro Sekunde  |fr|Millilitre par seconde  |sp|Mil\xEDlitros por "
         "segundo  |it|Millilitri al secondo"},
        {24, "ml/s",
         "Milliliters per second  |de|Milliliter pro Sekunde  |fr|Millilitre par seconde  |sp|Mil\xEDlitros por "
         "segundo  |it|Millilitri al secondo"},
        {36, "ft\xB3/s",
         "Cubic feet per second  |de|Kubikfuss pro Sekunde  |fr|Pieds cube par seconde  |it|Piedi cubi al "
         "secondo   |es|Pies c\xFA" "bicos por segundo"},
        {50, "US Mgal/h",
         "Mega US gallon per hour  |de|Milli US Gallonen pro Stunde  |fr|Milligallons US par heure  "
         "|it|Megagalloni USA all'ora  |es|Megagalones US/hora"},
        {32, "af/s", "Acre foot/sec"},
        {83, "Imp bbl/d PETR.", "Imp barrel/d (petrochemicals)"},
    };
    // The ASSERT stops the test before any spot indexes past the end, even if the value comparison
    // above has already failed.
    ASSERT_EQ(entries.size(), 84u);
    for (const auto& s : spots) {
        // Streaming the position names the failing spot.
        EXPECT_EQ(entries[s.position].description().str(), s.description) << s.position;
        EXPECT_EQ(entries[s.position].help().str(), s.help) << s.position;
    }
    EXPECT_EQ(entries[27].description().str(), "ml/d");   // 1355 repeats the text of 32775
    // Position 15 holds 32775, and position 27 (1355) must show the same description.
    EXPECT_EQ(entries[15].description().str(), "ml/d");
}

TEST_F(FlowMeasurementTest, TextsWithOddBlanksTagsAndBytes)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
    };
    const Case labels[] = {
        // No French part.
        {ITEM(trans1_low_flow_cutoff),
         "Low Flow Cut Off  |de|Einpkt. Schleichm.  |it|Soppressione delle quantit\xE0 diffuse  "
         "|es|Supresi\xF3n de flujo lento"},
        // Ends with a blank.
        {ITEM(trans1_volume_flow_lower_limit),
         "Lower Value Min  |de|Anfangswert Min  |fr|Valeur initiale min.  |it|Valore iniziale min  "
         "|es|Valor inicial m\xEDn. "},
        {ITEM(trans1_nominal_size), "Nominal size  |de|Istwert Durchmesser"},
        {ITEM(trans1_nominal_size_units), "Unit length  |de|Einheit L\xE4nge  |fr|Unit\xE9 Longeur  |it|Unit\xE0 lunghezza"},
    };
    // Each label is compared byte for byte, blanks and language tags included.
    for (const auto& c : labels) {
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(variable(obj).label()->str(), c.label);
    }

    // The help is taken from a fresh run of the same item.
    auto cutoff = run(ITEM(trans1_low_flow_cutoff));
    const std::string help = variable(cutoff).help()->str();
    // The run of three blanks inside the text must survive.
    EXPECT_TRUE(help.starts_with("Low flow threshold value underneath which the transmitter indicates   zero"));
    EXPECT_TRUE(help.ends_with("transductor de medida   indica caudal cero. "));   // ends with a blank

    // The three unit selections share the engineering-unit help.
    auto zeroUnit = run(ITEM(trans1_zero_point_unit));
    // All three unit items stay alive together so that their help texts can be compared.
    auto flowUnit = run(ITEM(trans1_volume_flow_unit));
    auto temperatureUnit = run(ITEM(trans1_temperature_unit));
    // The zero point unit's help serves as the reference text that the other two must equal.
    const std::string unitHelp = variable(zeroUnit).help()->str();
    // Only the start, one German piece and the end are checked, since the full text is long. Full
    // equality is checked against the other two items below.
    EXPECT_TRUE(unitHelp.starts_with("Engineering unit to be displayed with the Digital Value representation,   "));
    EXPECT_TRUE(unitHelp.find("|de|Physikal. Einheit angezeigt mit dem digitalen Wert f\xFCr min. Me\xDFspanne,   ") !=
                std::string::npos);
    EXPECT_TRUE(unitHelp.ends_with("l\xEDmite inferior y l\xEDmite superior del rango   de medida."));
    EXPECT_EQ(variable(flowUnit).help()->str(), unitHelp);
    EXPECT_EQ(variable(temperatureUnit).help()->str(), unitHelp);

    const auto& temperatures = variable(temperatureUnit).type()->enumerators().items();
    // The ASSERT keeps the indexing into the three temperature entries in range.
    ASSERT_EQ(temperatures.size(), 3u);
    EXPECT_EQ(temperatures[0].description().str(), "K");
    EXPECT_EQ(temperatures[1].description().str(), "\xB0" "C");
    EXPECT_EQ(temperatures[1].help().str(),
              "degree Celsius; delta-T 1\xB0" "C = delta-T 1K  |de|Grad Celsiuus ; delta-T 1\xB0" "C = delta-T 1K  "
              "|fr|Degr\xE9 Celsius ; delta-T 1\xB0" "C = delta-T 1K  |it|Gradi Celsius; delta T 1\xB0 C= delta T 1 K  "
              "|es|Grado Celsius; delta T 1\xB0" "C = delta T 1K");
    EXPECT_EQ(temperatures[2].description().str(), "\xB0" "F");

    const auto& zeroUnits = variable(zeroUnit).type()->enumerators().items();
    ASSERT_EQ(zeroUnits.size(), 1u);
    // The single zero point unit has the value 1062, which is also the item's default in the shape
    // table.
    EXPECT_EQ(zeroUnits[0].value(), 1062);
    EXPECT_EQ(zeroUnits[0].description().str(), "mm/s");

    auto direction = run(ITEM(trans1_flow_direction));
    const auto& directions = variable(direction).type()->enumerators().items();
    ASSERT_EQ(directions.size(), 2u);
    // The second direction entry carries all of its language parts in its description, while its
    // help is empty.
    EXPECT_EQ(directions[1].description().str(), "-Direction  |de|-Richtung  |fr|Direction -  |it|Direzione -  |es|- sentido");
    EXPECT_EQ(directions[1].help().str(), "");
}

}  // namespace items_flow_measurement_test
