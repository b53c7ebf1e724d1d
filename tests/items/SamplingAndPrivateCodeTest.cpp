// The sampling frequency with its unit, and the private code whose default follows the device
// variant through an IF / ELSE IF chain.
#include "ItemTest.h"

#include <optional>
#include <string>
#include <vector>

namespace items_sampling_and_private_code_test {

using namespace itemtest;

// The fixture adds nothing to ItemTest.
class SamplingAndPrivateCodeTest : public ItemTest {};

TEST_F(SamplingAndPrivateCodeTest, EachItemHasItsShape)
{
    // For the float row, size is nullopt. maxRangeNo is -1 for the float and the integer and
    // absent for the enumerated. maxEnumIndex is 0 only for the enumerated, matching its single
    // enumerator.
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* help;
        std::vector<int> classes;
        enumDDVariableType code;
        std::optional<int> size;
        const char* display;   // null for enumerated
        std::optional<int> maxRangeNo;
        std::optional<std::int32_t> maxEnumIndex;
        const char* defaultValue;
        bool writable;
    };
    // Measid 1 takes the first branch of the private code's chain, which is why that row expects
    // "int:61".
    host.values["phys_measid"] = CDDCommonVariant(1);
    const Row rows[] = {
        {ITEM(trans1_sampling_freq_value), "Sampling frequency  |de|Abtastfrequenz",
         "Indicates the field frequency of the sensor.", {9, 14}, TYPE_FLOAT, std::nullopt, "%G", -1, std::nullopt,
         "double:0", false},
        {ITEM(trans1_sampling_freq_units), "|en|Sampling frequency Unit|de|Sampling Frequenz Einheit",
         "Selected unit code for Sampling frequency  |de|Einheit der Sampling Frequenz", {14}, TYPE_ENUMERATED, 2,
         nullptr, std::nullopt, 0, "int:1077", false},
        {ITEM(trans1_define_private_code),
         "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato", "Define private code", {14},
         TYPE_INTEGER, 2, "%d", -1, std::nullopt, "int:61", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(calc.definition(r.id)->name());
        auto obj = run(r.id, r.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), r.label);
        EXPECT_EQ(v.help()->str(), r.help);
        EXPECT_EQ(v.classes().setFlags(), r.classes);
        const CDDType& t = *v.type();
        EXPECT_EQ(t.code(), r.code);
        EXPECT_EQ(t.size(), r.size);
        // Non-enumerated types carry scaling 1.0 and identical display and edit formats.
        // Enumerated types carry neither format.
        if (r.display) {
            EXPECT_EQ(t.scalingFactor(), 1.0);
            EXPECT_EQ(t.displayFormat()->str(), r.display);
            EXPECT_EQ(t.editFormat()->str(), r.display);
        } else {
            EXPECT_FALSE(t.displayFormat());
            EXPECT_FALSE(t.editFormat());
        }
        EXPECT_EQ(t.maxRangeNo(), r.maxRangeNo);
        EXPECT_EQ(t.maxEnumIndex(), r.maxEnumIndex);
        // None of the three items sets minimum or maximum values.
        EXPECT_TRUE(t.minValues().empty());
        EXPECT_TRUE(t.maxValues().empty());
        ASSERT_TRUE(t.defaultValue());
        EXPECT_EQ(t.defaultValue()->describe(), r.defaultValue);
        // All three are readable. Only the private code is writable.
        EXPECT_EQ(v.readHandling(), true);
        EXPECT_EQ(v.writeHandling(), r.writable);
        // No action slot of any kind is filled.
        for (int k = 0; k < ACTION_KIND_COUNT; ++k)
            EXPECT_EQ(v.actions(static_cast<DDActionKind>(k)), nullptr);
    }
}

// The only enumerator, 1077, is the same value as the unit's default "int:1077". Building this
// item never asks the host for the object store.
TEST_F(SamplingAndPrivateCodeTest, UnitOffersHertzAlone)
{
    auto obj = run(ITEM(trans1_sampling_freq_units));
    const auto& entries = variable(obj).type()->enumerators().items();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].value(), 1077);
    EXPECT_EQ(entries[0].description().str(), "Hz");
    EXPECT_EQ(entries[0].help().str(), "Hertz; 1 Hz = 1 s-1");
    EXPECT_EQ(count("IAttributeCalcHost::getObjectStore()"), 0);
}

// IF measid == 1 … ELSE IF == 2 … ELSE IF == 4 … ELSE: each comparison fetches anew, and exactly one
// int default is set, between the type and the handling.
TEST_F(SamplingAndPrivateCodeTest, PrivateCodeDefaultFollowsTheDeviceVariant)
{
    struct Case {
        int measid;
        const char* defaultValue;
        long fetches;
    };
    // The fetch counts are traced through the chain. Measid 1 matches at the first comparison (one
    // fetch), 2 at the second (two), and 4 at the third (three). Measids 8 and 0 fail all three
    // and take the ELSE default "int:76".
    const Case cases[] = {{1, "int:61", 1}, {2, "int:64", 2}, {4, "int:72", 3}, {8, "int:76", 3}, {0, "int:76", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.measid);
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        auto obj = run(ITEM(trans1_define_private_code));
        EXPECT_EQ(variable(obj).type()->defaultValue()->describe(), c.defaultValue);
        EXPECT_EQ(count("IObjectStore::getCurrentValue(phys_measid)"), c.fetches);
        // Each comparison asks the host for the object store again, so store requests equal value
        // fetches.
        EXPECT_EQ(count("IAttributeCalcHost::getObjectStore()"), c.fetches);
        // Exactly one default is put, whichever branch runs.
        EXPECT_EQ(count(std::string("CDDType::putDefaultValue(") + c.defaultValue + ")"), 1);
        EXPECT_EQ(variable(obj).writeHandling(), true);

        // The chain stands after the type setup and before the handling.
        Calls order;
        // Only the four kinds of call whose relative order is checked are kept.
        for (const auto& call : calls)
            if (call.starts_with("CDDType::putMaxRangeNo") || call.starts_with("IObjectStore::getCurrentValue") ||
                call.starts_with("CDDType::putDefaultValue") || call.starts_with("CDDVariable::putHandling"))
                order.push_back(call);
        // putMaxRangeNo(-1) is the last type-setup call the chain must follow.
        Calls expected = {"CDDType::putMaxRangeNo(-1)"};
        expected.insert(expected.end(), c.fetches, "IObjectStore::getCurrentValue(phys_measid)");
        // The fetches come next, one per comparison, then the single default. The four handling
        // calls come last in this fixed order.
        expected.insert(expected.end(),
                        {std::string("CDDType::putDefaultValue(") + c.defaultValue + ")",
                         "CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)",
                         "CDDVariable::putHandling(1, true)", "CDDVariable::putHandling(0, true)"});
        EXPECT_EQ(order, expected);
    }
}

// Without a value every comparison fails: the last branch's default, one log line per fetch.
TEST_F(SamplingAndPrivateCodeTest, PrivateCodeWithoutAValueTakesTheLastBranch)
{
    // The host answers no value, so measid matches no branch. All three comparisons run and the
    // ELSE default is taken.
    host.answerNull = true;
    auto obj = run(ITEM(trans1_define_private_code));
    EXPECT_EQ(variable(obj).type()->defaultValue()->describe(), "int:76");
    // Each of the three failed fetches logs this exact line once.
    EXPECT_EQ(host.messages, Calls(3, ":   0,  0 : no current value for object phys_measid"));
}

}  // namespace items_sampling_and_private_code_test
