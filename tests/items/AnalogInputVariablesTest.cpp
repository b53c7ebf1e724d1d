// The variables of the analog input blocks whose attributes follow current values: the display
// format by decimal point and value, the hysteresis default from the output range, the output value
// and the status pairs by target mode and quality; and the few that differ between the blocks.
#include "ItemTest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace items_analog_input_variables_test {

using namespace itemtest;
using Values = std::vector<std::int32_t>;

// Adds two readers over the calls and objects that ItemTest records; both expect the object
// returned by run to hold a variable.
class AnalogInputVariablesTest : public ItemTest {
protected:
    // Reads the display format text of the variable's type, as the calc left it after its last
    // putDisplayFormat.
    std::string displayFormat(const std::unique_ptr<CDDObject>& obj)
    {
        return variable(obj).type()->displayFormat()->str();
    }
    // Keeps only the store's value reads, in call order with repeats kept, so tests can check both
    // which values were read and how often. The prefix "IObjectStore::getCurrentValue(" is 30
    // characters, and the closing parenthesis is the 31st to drop. For example,
    // "IObjectStore::getCurrentValue(func5_AI_alarm_hys)" becomes "func5_AI_alarm_hys".
    Calls fetched() const
    {
        Calls out;
        // rfind with position 0 can only match at the start, so this is a prefix test.
        for (const auto& c : calls)
            if (c.rfind("IObjectStore::getCurrentValue(", 0) == 0)
                out.push_back(c.substr(30, c.size() - 31));
        return out;
    }
};

// The format from the decimal point and the value, with the fallbacks; the host sees "%G" first.
TEST_F(AnalogInputVariablesTest, DecimalPointDisplayFormat)
{
    // ownFetches counts reads of the variable's own value. In the table it is 1 when the value is
    // at least 1.0E+9, and 2 otherwise. Negative values at or below -1.0E+9 still take two reads
    // but get the "g" format.
    struct Case {
        CDDCommonVariant own;
        CDDCommonVariant decimalPoint;
        const char* format;
        long ownFetches;
    };
    // Each value below 1.0E+9 in size gives "f" with the decimal point as precision. For example,
    // 12.5 with 2 gives ".2f". A large value gives "g" with one digit more: 2.0E+9 with 2 gives
    // ".3g". A decimal point of 8, -1, 2.5 or none falls back to "7.4f", or to "8.4g" for large
    // values.
    const Case cases[] = {
        {CDDCommonVariant(12.5), CDDCommonVariant(2), ".2f", 2},
        {CDDCommonVariant(2.0E+9), CDDCommonVariant(2), ".3g", 1},
        {CDDCommonVariant(999999999), CDDCommonVariant(0), ".0f", 2},     // the bounds are not large
        {CDDCommonVariant(-999999999), CDDCommonVariant(7), ".7f", 2},
        {CDDCommonVariant(1.0E+9), CDDCommonVariant(7), ".8g", 1},
        {CDDCommonVariant(-1.0E+9), CDDCommonVariant(0), ".1g", 2},
        {CDDCommonVariant(3.4E+38), CDDCommonVariant(4), ".5g", 1},       // a limit at its default
        {CDDCommonVariant(5), CDDCommonVariant(8), "7.4f", 2},
        {CDDCommonVariant(5), CDDCommonVariant(-1), "7.4f", 2},
        {CDDCommonVariant(2.0E+9), CDDCommonVariant(8), "8.4g", 1},
        {CDDCommonVariant(-2.0E+9), CDDCommonVariant(-1), "8.4g", 2},
        {CDDCommonVariant(5), CDDCommonVariant(2.5), "7.4f", 2},          // not an integer
        {CDDCommonVariant(5), CDDCommonVariant(), "7.4f", 2},             // no value at all
    };
    // Each tuple holds the item id, its callback, the name of the item's own value and the name of
    // its block's decimal point. Two blocks share the same case table.
    for (const auto& [id, callback, own, dp] :
         {std::tuple{ITEM(func1_AI_hi_lim), "func1_AI_hi_lim", "func1_AI_out_decimal_point"},
          std::tuple{ITEM(func5_AI_out_value), "func5_AI_out_value", "func5_AI_out_decimal_point"},
          std::tuple{ITEM(func5_AI_lo_lo_lim), "func5_AI_lo_lo_lim", "func5_AI_out_decimal_point"}}) {
        for (const Case& c : cases) {
            // Both values are overwritten before every run, so no case inherits the previous
            // case's decimal point.
            host.values[own] = c.own;
            host.values[dp] = c.decimalPoint;
            auto obj = run(id, callback);
            // Names the variable and both inputs in any failure, since the same table runs for
            // three items.
            SCOPED_TRACE(std::string(own) + " = " + c.own.describe() + ", decimal point " + c.decimalPoint.describe());
            EXPECT_EQ(displayFormat(obj), c.format);
            // The edit format stays "%G" in every case; only the display format depends on the
            // inputs.
            EXPECT_EQ(variable(obj).type()->editFormat()->str(), "%G");
            // The counts are checked for this run alone, against the ownFetches column and a
            // single decimal-point read.
            EXPECT_EQ(fetches(own), c.ownFetches);
            EXPECT_EQ(fetches(dp), 1);
            // Collects every display-format write. Exactly two are expected: the "%G" default
            // first, then the derived format that replaces it.
            Calls formats;
            for (const auto& call : calls)
                if (call.rfind("CDDType::putDisplayFormat", 0) == 0)
                    formats.push_back(call);
            EXPECT_EQ(formats, (Calls{"CDDType::putDisplayFormat(\"%G\")",
                                      "CDDType::putDisplayFormat(\"" + std::string(c.format) + "\")"}));
        }
    }
}

// The hysteresis default: a hundredth of the output span, in the variant arithmetic, fetched
// before the format rule.
TEST_F(AnalogInputVariablesTest, HysteresisDefaultFromTheOutputRange)
{
    // The own value and decimal point stay fixed, so only the range changes between cases.
    host.values["func5_AI_alarm_hys"] = CDDCommonVariant(1.5);
    host.values["func5_AI_out_decimal_point"] = CDDCommonVariant(2);
    struct Case {
        CDDCommonVariant lower, upper;
        double expected;
    };
    // The default is (upper - lower) / 100 with no absolute value. So 0 to 36 gives 0.36, and the
    // reversed range gives -0.36. Integer bounds still give a fractional result.
    for (const Case& c : {Case{CDDCommonVariant(0), CDDCommonVariant(36), 0.36},
                          Case{CDDCommonVariant(36), CDDCommonVariant(0), -0.36},
                          Case{CDDCommonVariant(0.0), CDDCommonVariant(10.0), 0.1}}) {
        host.values["func5_AI_out_lower_range_value"] = c.lower;
        host.values["func5_AI_out_upper_range_value"] = c.upper;
        auto obj = run(ITEM(func5_AI_alarm_hys));
        const CDDType& type = *variable(obj).type();
        ASSERT_TRUE(type.defaultValue().has_value());
        // Compares with DOUBLE_EQ because the division by 100 need not give the literal exactly.
        EXPECT_DOUBLE_EQ(type.defaultValue()->getDouble(), c.expected);
        // The range is read first for the default. The own value is read twice for the format,
        // since 1.5 is below both bounds, and the decimal point is read last.
        EXPECT_EQ(fetched(), (Calls{"func5_AI_out_lower_range_value", "func5_AI_out_upper_range_value",
                                    "func5_AI_alarm_hys", "func5_AI_alarm_hys", "func5_AI_out_decimal_point"}));
        // With decimal point 2 and a small value, the format rule gives ".2f".
        EXPECT_EQ(displayFormat(obj), ".2f");
        // The post-edit action names the check method of the variable's own block.
        EXPECT_EQ(actionsOf(variable(obj)), "postEdit:method_check_func5_AI_alarm_hys;");
        EXPECT_EQ(handlingOf(variable(obj)), "RW");
    }
    // The limits' defaults are the doubles 3.4E+38 and -3.4E+38.
    auto hi = run(ITEM(func1_AI_hi_hi_lim));
    // The limit's default is stored as a double, not as an integer.
    EXPECT_EQ(valuesOf(*variable(hi).type()), "default double:3.4e+38");
    // Exact equality holds here because the default is the literal itself, not a computed value.
    EXPECT_EQ(variable(hi).type()->defaultValue()->getDouble(), 3.4E+38);
    auto lo = run(ITEM(func1_AI_lo_lim));
    EXPECT_EQ(variable(lo).type()->defaultValue()->getDouble(), -3.4E+38);
    // The low limit's post-edit action is the block's hysteresis check, not a method named after
    // the limit.
    EXPECT_EQ(actionsOf(variable(lo)), "postEdit:method_check_func1_AI_alarm_hys;");
}

// Only target mode 16 makes the output value writable; modes 8 and 128 leave it read-only.
TEST_F(AnalogInputVariablesTest, OutputValueWritableOnlyInManualMode)
{
    host.values["func1_AI_out_value"] = CDDCommonVariant(12.5);
    host.values["func1_AI_out_decimal_point"] = CDDCommonVariant(3);
    // Each pair is a target mode and the handling it should give.
    for (const auto& [mode, handling] : {std::pair{16, "RW"}, std::pair{8, "R"}, std::pair{128, "R"}}) {
        host.values["func1_AI_target_mode"] = CDDCommonVariant(mode);
        auto obj = run(ITEM(func1_AI_out_value));
        EXPECT_EQ(handlingOf(variable(obj)), handling) << mode;
        EXPECT_EQ(displayFormat(obj), ".3f");
        // The value and decimal point are read for the format before the mode is read for
        // handling. Changing the mode never changes these reads.
        EXPECT_EQ(fetched(), (Calls{"func1_AI_out_value", "func1_AI_out_value", "func1_AI_out_decimal_point",
                                    "func1_AI_target_mode"}));
        // The default and the classes stay the same whatever the mode.
        EXPECT_EQ(valuesOf(*variable(obj).type()), "default double:0");
        EXPECT_EQ(classesOf(variable(obj)), "9,15");
    }
    // Fresh runs with the values left by the last loop pass; only the block number and its German
    // text differ between the two labels.
    EXPECT_EQ(variable(run(ITEM(func1_AI_out_value))).label()->str(), "AI-1 Output Value|de|AI-1 Ausgangswert");
    EXPECT_EQ(variable(run(ITEM(func5_AI_out_value))).label()->str(), "AI-2 Output Value|de|AI-2 Ausgangswert");
}

// 25 quality codes, offered when the target mode is not manual.
const Values kAllQualities{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1, 2, 3, 4, 5, 6, 7};
// The manual-mode list: the same codes without 2 and 5, 23 in all.
const Values kManualQualities{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1, 3, 4, 6, 7};

// The output status by target mode: qualities offered, writability, post-edit action (an empty
// list, not none, outside manual mode); the target mode is read at each of the three steps.
TEST_F(AnalogInputVariablesTest, OutputStatusByTargetMode)
{
    // Quality 0 is not good, so the limit below offers its full list.
    host.values["func5_AI_out_status_quality"] = CDDCommonVariant(0);
    // Only mode 16 counts as manual; 0 is included to show that an unknown mode takes the
    // non-manual branch.
    for (const auto& [mode, manual] : {std::pair{16, true}, std::pair{8, false}, std::pair{128, false},
                                       std::pair{0, false}}) {
        SCOPED_TRACE(mode);
        host.values["func5_AI_target_mode"] = CDDCommonVariant(mode);
        auto quality = run(ITEM(func5_AI_out_status_quality));
        // The mode selects between the two lists above.
        EXPECT_EQ(valuesIn(variable(quality)), manual ? kManualQualities : kAllQualities);
        EXPECT_EQ(handlingOf(variable(quality)), manual ? "RW" : "R");
        // Outside manual mode, the action attribute is still written, with an empty list.
        EXPECT_EQ(actionsOf(variable(quality)), manual ? "postEdit:method_set_status_limit_1;" : "postEdit:");
        EXPECT_EQ(fetched(), (Calls{"func5_AI_target_mode", "func5_AI_target_mode", "func5_AI_target_mode"}));
        // The type has size 1 and max 0, with default 0, whatever the mode.
        EXPECT_EQ(typeOf(*variable(quality).type()), "enumerated 1, max 0");
        EXPECT_EQ(valuesOf(*variable(quality).type()), "default int:0");

        // The limit reads the quality twice, because 0 fails both good checks, then reads the mode
        // for handling and for the action.
        auto limit = run(ITEM(func5_AI_out_status_limit));
        // With a quality that is not good, all four limits 0 to 3 are offered.
        EXPECT_EQ(valuesIn(variable(limit)), (Values{0, 1, 2, 3}));
        EXPECT_EQ(handlingOf(variable(limit)), manual ? "RW" : "R");
        EXPECT_EQ(actionsOf(variable(limit)), manual ? "postEdit:method_set_status_limit_1;" : "postEdit:");
        EXPECT_EQ(typeOf(*variable(limit).type()), "enumerated 1, max 3");
        // Unlike the quality, the limit has no default value.
        EXPECT_EQ(valuesOf(*variable(limit).type()), "no default");
        EXPECT_EQ(fetched(), (Calls{"func5_AI_out_status_quality", "func5_AI_out_status_quality",
                                    "func5_AI_target_mode", "func5_AI_target_mode"}));
    }
}

// The limits offered by the current quality: good (32, or 48 which no list offers) gives 0 and 3.
TEST_F(AnalogInputVariablesTest, StatusLimitsByQuality)
{
    host.values["func1_AI_target_mode"] = CDDCommonVariant(8);
    // qualityFetches is 1 only when the first good check matches.
    struct Case {
        int quality;
        Values limits;
        long qualityFetches;
    };
    // Quality 32 matches at once, so it is read once. 48 matches on the second check, so it is
    // read twice. Every other quality fails both checks, is read twice and gets the full list 0 to
    // 3.
    for (const Case& c : {Case{32, {0, 3}, 1}, Case{48, {0, 3}, 2}, Case{0, {0, 1, 2, 3}, 2},
                          Case{16, {0, 1, 2, 3}, 2}, Case{33, {0, 1, 2, 3}, 2}, Case{41, {0, 1, 2, 3}, 2}}) {
        SCOPED_TRACE(c.quality);
        host.values["func1_AI_out_status_quality"] = CDDCommonVariant(c.quality);
        // Both quality values are set alike, so the output and simulated limits must give the same
        // list.
        host.values["func1_AI_simulate_status_quality"] = CDDCommonVariant(c.quality);
        auto out = run(ITEM(func1_AI_out_status_limit));
        EXPECT_EQ(valuesIn(variable(out)), c.limits);
        EXPECT_EQ(fetches("func1_AI_out_status_quality"), c.qualityFetches);
        auto simulated = run(ITEM(func1_AI_simulate_status_limit));
        EXPECT_EQ(valuesIn(variable(simulated)), c.limits);
        EXPECT_EQ(fetches("func1_AI_simulate_status_quality"), c.qualityFetches);
        EXPECT_EQ(fetches("func1_AI_target_mode"), 0);
        // The simulated limit is writable and keeps its post-edit action even in mode 8, unlike
        // the output limit.
        EXPECT_EQ(handlingOf(variable(simulated)), "RW");
        EXPECT_EQ(actionsOf(variable(simulated)), "postEdit:method_set_status_limit_1;");
    }
    // With quality 32 the list shrinks to 0 and 3, and only those two value texts are attached.
    host.values["func1_AI_simulate_status_quality"] = CDDCommonVariant(32);
    auto limit = run(ITEM(func1_AI_simulate_status_limit));
    EXPECT_EQ(valueTextsOf(variable(limit)),
              (ValueTexts{{0, "OK  |fr|OK  |it|OK  |es|OK"},
                          {3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |es|Valor constante"}}));
}

// The simulation quality offers the manual-mode list whatever the mode and reads nothing.
TEST_F(AnalogInputVariablesTest, SimulationQualityIgnoresTheMode)
{
    // All three modes give the same result, since the mode is never read.
    for (int mode : {8, 16, 128}) {
        host.values["func5_AI_target_mode"] = CDDCommonVariant(mode);
        auto obj = run(ITEM(func5_AI_simulate_status_quality));
        EXPECT_EQ(valuesIn(variable(obj)), kManualQualities);
        EXPECT_EQ(handlingOf(variable(obj)), "RW");
        EXPECT_EQ(actionsOf(variable(obj)), "postEdit:method_set_status_limit_1;");
        // The classes differ from the output status variable's "9,15".
        EXPECT_EQ(classesOf(variable(obj)), "11,14");
        // No value is read, so neither the list nor the handling can follow the host.
        EXPECT_TRUE(fetched().empty());
    }
    auto obj = run(ITEM(func5_AI_simulate_status_quality));
    // Both quality variables carry fixed help texts, checked here in full for every language.
    EXPECT_EQ(variable(obj).help()->str(),
              "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  |es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo");
    EXPECT_EQ(variable(run(ITEM(func5_AI_out_status_quality))).help()->str(),
              "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  |es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo");
}

// The channel is the one variable whose attributes differ between the blocks.
TEST_F(AnalogInputVariablesTest, EachBlockOffersItsOwnChannel)
{
    // Block 1's channel has size 2, default 273 and a single value text for 273.
    auto first = run(ITEM(func1_AI_channel));
    EXPECT_EQ(typeOf(*variable(first).type()), "enumerated 2, max 0");
    EXPECT_EQ(valuesOf(*variable(first).type()), "default int:273");
    EXPECT_EQ(valueTextsOf(variable(first)),
              (ValueTexts{{273, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"}}));
    auto second = run(ITEM(func5_AI_channel));
    // Block 5's channel has max 277, no default and only the value text for 277.
    EXPECT_EQ(typeOf(*variable(second).type()), "enumerated 2, max 277");
    EXPECT_EQ(valuesOf(*variable(second).type()), "no default");
    EXPECT_EQ(valueTextsOf(variable(second)), (ValueTexts{{277, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa"}}));
    // The two channels still share the same label.
    EXPECT_EQ(variable(first).label()->str(), variable(second).label()->str());
    EXPECT_EQ(handlingOf(variable(second)), "RW");
}

// Shapes the blocks share, from the header to the alarm records: type, values, classes, handling.
TEST_F(AnalogInputVariablesTest, ShapesOfFixedVariables)
{
    // Each row holds the expected typeOf, valuesOf, classesOf and handlingOf texts for one item.
    // In handlingOf, "-" marks items that are neither readable nor writable as R or RW.
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* type;
        const char* values;
        const char* classes;
        const char* handling;
    };
    // Rows mix both blocks, to show that the shared shapes hold for each. The simulation value and
    // alarm records add class 11 or 9 to class 14.
    const Row rows[] = {
        {ITEM(func1_AI_blk_reserve), "unsigned 1, range -1, %u / %u", "no default", "14", "R"},   // built as integer
        {ITEM(func5_AI_blk_reserve), "unsigned 1, range -1, %u / %u", "no default", "14", "R"},
        {ITEM(func1_AI_blk_object), "enumerated 1, max 2", "no default", "14", "R"},
        {ITEM(func5_AI_blk_profile), "enumerated 2, max 16514", "no default", "14", "R"},
        {ITEM(func1_AI_blk_profile_rev), "enumerated 2, max 0", "default int:768", "14", "R"},
        {ITEM(func5_AI_tag_desc), "code 7", "no default", "14", "RW"},
        {ITEM(func1_AI_alert_key), "unsigned 1, range -1, %u / %u", "default int:0", "14", "RW"},
        {ITEM(func5_AI_pv_ftime), "float, range 0, %G / %G", "default int:1, min double:0, max int:300", "14", "RW"},
        {ITEM(func1_AI_target_mode), "enumerated 1, max 0", "default int:8", "14", "RW"},
        {ITEM(func5_AI_normal_mode), "enumerated 1, max 0", "default int:8", "14", "R"},
        {ITEM(func1_AI_batch_id), "unsigned 4, range -1, %u / %u", "default int:0", "14", "RW"},
        {ITEM(func1_AI_out_decimal_point), "code 2", "default int:2", "14", "RW"},
        {ITEM(func5_AI_FSafeType), "enumerated 1, max 0", "default int:1", "14", "RW"},
        {ITEM(func5_AI_FSafeValue), "float, range -1, %G / %G", "default int:0", "14", "RW"},
        {ITEM(func1_AI_out_unit_text), "code 7", "no default", "14", "RW"},
        {ITEM(func1_AI_simulate_value), "float, range -1, %G / %G", "default double:0", "11,14", "RW"},
        {ITEM(func5_AI_simulation_enabled), "enumerated 1, max 0", "default int:0", "14", "RW"},
        {ITEM(func1_AI_hi_alm_unacknowledged), "unsigned 1, range -1, %u / %u", "no default", "9,14", "R"},
        {ITEM(func5_AI_lo_lo_alm_state), "enumerated 1, max 0", "default int:0", "9,14", "R"},
        {ITEM(func1_AI_hi_hi_alm_time_stamp), "code 18", "no default", "9,14", "R"},
        {ITEM(func5_AI_lo_alm_subcode), "unsigned 2, range -1, %u / %u", "no default", "9,14", "R"},
        {ITEM(func1_AI_lo_alm_value), "float, range -1, %G / %G", "no default", "9,14", "R"},
        {ITEM(dummy_2bytes_value5), "unsigned 2, range -1, %u / %u", "no default", "14", "-"},
        {ITEM(dummy_float_value), "float, range -1, %G / %G", "no default", "14", "-"},
    };
    for (const Row& row : rows) {
        // Each row builds its own object, so the host-call check below covers that row's run
        // alone.
        auto obj = run(row.id, row.callback);
        const CDDVariable& v = variable(obj);
        SCOPED_TRACE(v.getcDefinition()->name());
        EXPECT_EQ(typeOf(*v.type()), row.type);
        EXPECT_EQ(valuesOf(*v.type()), row.values);
        EXPECT_EQ(classesOf(v), row.classes);
        EXPECT_EQ(handlingOf(v), row.handling);
        // None of these items asks the host for anything, so their shape is fixed.
        EXPECT_EQ(hostCalls(), Calls{});
    }
    // The time stamp's type carries its code only; a placeholder its empty label and no help.
    auto stamp = run(ITEM(func5_AI_hi_alm_time_stamp));
    // The type-info write comes directly after the type is constructed, carrying code 18.
    EXPECT_EQ(calls[first("CDDType::CDDType") + 1], "CDDVariable::setTypeInfo(18)");
    auto placeholder = run(ITEM(dummy_1byte_value5));
    // The counts cover only the placeholder's run: one label write, with an empty text, and no
    // help write.
    EXPECT_EQ(countStarting("CDDVariable::putLabel"), 1);
    EXPECT_EQ(countStarting("CDDVariable::putHelp"), 0);
    EXPECT_EQ(variable(placeholder).label()->str(), "");
}

// The mode and alarm-summary lists, and the alarm records' state texts, which repeat the summary's.
TEST_F(AnalogInputVariablesTest, ModeAndAlarmValueLists)
{
    // The permitted mode is a bit enumeration; its masks must match the values of the actual
    // mode's plain list.
    auto permitted = run(ITEM(func5_AI_permitted_mode));
    Values masks;
    for (const auto& b : variable(permitted).type()->bitEnumerators().items())
        masks.push_back(static_cast<std::int32_t>(b.mask()));
    EXPECT_EQ(masks, (Values{8, 16, 128}));
    EXPECT_EQ(valuesIn(variable(run(ITEM(func1_AI_actual_mode)))), (Values{8, 16, 128}));

    auto sum = run(ITEM(func1_AI_disabled_state_alarm_sum));
    const CDDType& type = *variable(sum).type();
    // The highest index equals the largest mask in the list, 32768.
    EXPECT_EQ(type.maxBitEnumIndex(), 32768u);
    EXPECT_FALSE(type.defaultValue().has_value());
    masks.clear();
    // Every alarm-summary bit carries empty help and a method with an empty name.
    for (const auto& b : type.bitEnumerators().items()) {
        masks.push_back(static_cast<std::int32_t>(b.mask()));
        EXPECT_EQ(b.help().str(), "");
        EXPECT_EQ(b.method()->name(), "");
    }
    EXPECT_EQ(masks, (Values{512, 1024, 2048, 4096, 32768}));
    // The first bit, mask 512, is the upper limit alarm.
    EXPECT_EQ(type.bitEnumerators().items()[0].description().str(),
              "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite superiore allarme   |es|Valor límite superior de la alarma");

    // A record's state offers the values 0 and 1, with texts matching the summary's wording.
    auto state = run(ITEM(func5_AI_lo_alm_state));
    EXPECT_EQ(valueTextsOf(variable(state)),
              (ValueTexts{{0, "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia"},
                          {1, "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  |it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia"}}));
    auto unacknowledged = run(ITEM(func1_AI_lo_lo_alm_unacknowledged));
    // The help text is a single space, not an empty string.
    EXPECT_EQ(variable(unacknowledged).help()->str(), " ");
}

// A host that gives no values: every condition takes its other branch, the hysteresis gets no
// default, and each missing value is one line in the host's log.
TEST_F(AnalogInputVariablesTest, WithoutHostValues)
{
    // Every value read now gets no answer, and each miss is logged in host.messages.
    host.answerNull = true;
    auto hysteresis = run(ITEM(func1_AI_alarm_hys));
    EXPECT_FALSE(variable(hysteresis).type()->defaultValue().has_value());
    // Without a decimal point, the format falls back to "7.4f", as in the empty-variant case
    // above.
    EXPECT_EQ(displayFormat(hysteresis), "7.4f");
    auto quality = run(ITEM(func5_AI_out_status_quality));
    // Without a mode, the quality takes the non-manual list, read-only handling and an empty
    // action.
    EXPECT_EQ(valuesIn(variable(quality)), kAllQualities);
    EXPECT_EQ(handlingOf(variable(quality)), "R");
    EXPECT_EQ(actionsOf(variable(quality)), "postEdit:");
    auto limit = run(ITEM(func1_AI_simulate_status_limit));
    // Without a quality, both good checks fail and the full limit list is offered.
    EXPECT_EQ(valuesIn(variable(limit)), (Values{0, 1, 2, 3}));
    // The hysteresis misses 5 reads: both range bounds, its own value twice and the decimal point.
    // The quality misses 3 mode reads, and the limit misses 2 quality reads.
    EXPECT_EQ(host.messages.size(), 5u + 3u + 2u);
}

// The output scale unit relation: the block's output unit, and its thirteen variables in order.
TEST_F(AnalogInputVariablesTest, OutputScaleUnitRelation)
{
    // The item is a unit relation, so the result is cast to CDDUnit, not read as a variable.
    auto obj = run(ITEM(AI_5_OUT_SCALE_UNIT));
    const auto& unit = static_cast<const CDDUnit&>(*obj);
    EXPECT_EQ(unit.unit()->name(), "func5_AI_out_unit");
    Names reread;
    for (const auto& def : unit.reread()->items())
        reread.push_back(def.name());
    // The reread list must keep exactly this order: value, range, hysteresis, four limits, four
    // alarm values, then the fail-safe value.
    EXPECT_EQ(reread, (Names{"func5_AI_out_value", "func5_AI_out_upper_range_value", "func5_AI_out_lower_range_value",
                             "func5_AI_alarm_hys", "func5_AI_hi_hi_lim", "func5_AI_hi_lim", "func5_AI_lo_lim",
                             "func5_AI_lo_lo_lim", "func5_AI_hi_hi_alm_value", "func5_AI_hi_alm_value",
                             "func5_AI_lo_alm_value", "func5_AI_lo_lo_alm_value", "func5_AI_FSafeValue"}));
    // The relation gets no label and makes no store call.
    EXPECT_EQ(countStarting("CDDUnit::putLabel"), 0);
    EXPECT_EQ(storeCalls, 0);
}

}  // namespace items_analog_input_variables_test
