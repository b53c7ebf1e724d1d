// Installation direction, access code and status, the system resets, nominal diameter, positive
// zero return and actual diameter.
#include "ItemTest.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace items_access_and_diameter_test {

using namespace itemtest;

// Adds nothing to ItemTest; each test sets values on the inherited host, builds items with run()
// and reads the recorded call journal.
class AccessAndDiameterTest : public ItemTest {};

// The expected label of both reset rows below; the restore test and the encoding test also compare
// against these texts, so a change here moves all of their expectations together.
const char* const kResetLabel = "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema";
// The value 0 text, first in both reset lists and shared by the reset rows and the restore test.
const char* const kNoReset = "No reset  |de|Kein Reset  |fr|No reset  |it|No reset";
// The value 1 text, which follows kNoReset in every reset list the restore test expects.
const char* const kRestart = "Restart System  |de|Neustart  |fr|Démarrage à chaud  |it|Partenza a caldo";

// Builds each of the eight items in turn and compares its whole attribute set against one table
// row.
TEST_F(AccessAndDiameterTest, AttributesOfEveryVariable)
{
    // One row per item; ITEM(...) in the initializer fills the first two fields, id and callback,
    // and the other fields follow in order.
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* help;
        int classFlag;
        enumDDVariableType code;
        // Empty only for the float row, whose type reports no size.
        std::optional<int> size;
        // Set for the enumerated rows (0, 2 or 13) and empty for the integer and float rows.
        std::optional<std::int32_t> maxEnumIndex;
        int defaultValue;   // always an int variant
        ValueTexts entries;
        // Compared with writeHandling; readHandling is expected true for every row.
        bool writable;
        const char* postEdit;   // null: no post-edit list
    };
    // Access 1 makes both reset items offer only their first two entries, which is what their rows
    // expect.
    host.values["trans1_status_access"] = CDDCommonVariant(1);
    // Unit value 0 gives the nominal diameter no entries (see the unit-system test), matching that
    // row's empty list.
    host.values["trans1_nominal_size_units"] = CDDCommonVariant(0);
    const std::vector<Row> rows = {
        {ITEM(trans1_install_direction_sensor),
         "Instl.dir.sensor  |de|Einbauricht.Aufn  |fr|Sens installation capteur  |it|Installazione direzione sensore",
         "Installation direction sensor", 14, TYPE_ENUMERATED, 1, 0, 0,
         {{0, "Normal  |de|Normal  |fr|Normal  |it|Normale"}, {1, "Inverse  |de|Invers  |fr|Inverse  |it|Inverso"}},
         true, "method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor"},
        {ITEM(trans1_access_code), "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso", "Access Code",
         14, TYPE_INTEGER, 2, {}, 0, {}, true, nullptr},
        {ITEM(trans1_status_access), "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso",
         "Status access", 12, TYPE_ENUMERATED, 1, 2, 1,
         {{0, "Locked  |de|Verriegelt  |fr|Verrouillé  |it|Bloccato"},
          {1, "Access customer  |de|Zugriff Kunde  |fr|Accès client  |it|Accesso cliente"},
          {2, "Access service  |de|Zugriff Service  |fr|Accès service  |it|Accesso servizio"}},
         false, nullptr},
        {ITEM(trans1_system_reset), kResetLabel, "System reset", 12, TYPE_ENUMERATED, 1, 0, 0,
         {{0, kNoReset}, {1, kRestart}}, true, "trans1_system_reset_post_edit"},
        {ITEM(trans1_system_reset_device), kResetLabel, "System reset", 14, TYPE_ENUMERATED, 1, 0, 0,
         {{0, kNoReset}, {1, kRestart}}, true, nullptr},
        {ITEM(trans1_nominal_diameter),
         "Nominal diameter  |de|Nennweite  |fr|Diamètre nominal  |it|Diametro nominale", "Nominal diameter", 14,
         TYPE_ENUMERATED, 1, 0, 13, {}, false, nullptr},
        {ITEM(trans1_positive_zero_return),
         "Positive zero return  |de|Messwertunterdr.  |fr|Blocage mesure  |it|Sistema inattesa",
         "Positive zero return", 14, TYPE_ENUMERATED, 1, 0, 0,
         {{1, "On  |de|Ein  |fr|allumé  |it|acceso"}, {0, "Off  |de|Aus  |fr|fermé  |it|Più distante"}}, true,
         nullptr},
        {ITEM(trans1_actual_diameter), " trans_actual_diameter", " trans_actual_diameter_help", 14, TYPE_FLOAT, {},
         {}, 0, {}, true, nullptr},
    };
    for (const Row& row : rows) {
        // Names the item in any failure, so a mismatch points at the row that caused it.
        SCOPED_TRACE(calc.definition(row.id)->name());
        auto obj = run(row.id, row.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), row.label);
        EXPECT_EQ(v.help()->str(), row.help);
        // Each item is expected to set exactly one class flag, and that flag is the row's.
        EXPECT_EQ(v.classes().setFlags(), std::vector<int>{row.classFlag});
        const CDDType* type = v.type();
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->code(), row.code);
        EXPECT_EQ(type->size(), row.size);
        EXPECT_EQ(type->maxEnumIndex(), row.maxEnumIndex);
        // Only the integer and float rows have formats: "%d" for the integer, "%G" for the float,
        // with scaling 1.0 and range number -1.
        if (row.code != TYPE_ENUMERATED) {
            const char* format = row.code == TYPE_INTEGER ? "%d" : "%G";
            EXPECT_EQ(type->displayFormat()->str(), format);
            EXPECT_EQ(type->editFormat()->str(), format);
            EXPECT_EQ(type->scalingFactor(), 1.0);
            EXPECT_EQ(type->maxRangeNo(), -1);
        }
        // An ASSERT, so a missing default ends this row before the dereferences below.
        ASSERT_TRUE(type->defaultValue().has_value());
        // Even the float actual diameter must carry an Int default, as the dedicated test below
        // also checks.
        EXPECT_EQ(type->defaultValue()->type(), CDDCommonVariant::Int);
        EXPECT_EQ(type->defaultValue()->getInt(), row.defaultValue);
        EXPECT_EQ(valueTextsOf(v), row.entries);
        // No item in this table defines min or max values.
        EXPECT_TRUE(type->minValues().empty() && type->maxValues().empty());
        EXPECT_FALSE(v.constantUnit().has_value());
        EXPECT_EQ(v.readHandling(), true);
        EXPECT_EQ(v.writeHandling(), row.writable);
        const CDDDefinitionList* postEdit = v.actions(ACTION_POST_EDIT);
        // Presence must match the row; as an ASSERT it stops the row before items() is indexed on
        // a list that is missing.
        ASSERT_EQ(postEdit != nullptr, row.postEdit != nullptr);
        if (postEdit) {
            ASSERT_EQ(postEdit->size(), 1u);
            EXPECT_EQ(postEdit->items()[0].name(), row.postEdit);
        }
        // Attributes-available is set last in the callback's journal (see the install direction
        // test), so it is true only once a callback has run to its end.
        EXPECT_TRUE(v.attributesAvailable());
    }
}

// Checks that the reset lists grow from two entries to four only when the access status is 2.
TEST_F(AccessAndDiameterTest, ResetsOfferTheRestoreEntriesOnlyWithServiceAccess)
{
    // The system reset's full list; its extra values are 3 and 10, the device reset's are 2 and 3.
    const ValueTexts reset{{0, kNoReset},
                           {1, kRestart},
                           {3, "Restore original transmitter data  |de|Original Umformerdaten"},
                           {10, "|en|Reset Err Hist.  |de|Reset Fehlerhist"}};
    const ValueTexts device{{0, kNoReset},
                            {1, kRestart},
                            {2, "Restore original sensor data  |de|Original Aufnehmerdaten"},
                            {3, "Restore original transmitter data  |de|Original Umformerdaten"}};
    // Values 0 and 1 are below 2 and 7 is above it; each must still give only two entries.
    for (int access : {0, 1, 2, 7}) {
        SCOPED_TRACE(access);
        host.values["trans1_status_access"] = CDDCommonVariant(access);
        // For example, access 2 keeps all 4 entries, and access 7 keeps 2: No reset and Restart.
        const std::size_t offered = access == 2 ? 4 : 2;
        // Pairs each reset item with a pointer to its full expected list, so the same loop body
        // serves both.
        for (auto [id, callback, expected] : {std::tuple{ITEM(trans1_system_reset), &reset},
                                              std::tuple{ITEM(trans1_system_reset_device), &device}}) {
            auto obj = run(id, callback);
            // Expects a prefix of the full list, so the entries must also come in this order.
            EXPECT_EQ(valueTextsOf(variable(obj)), ValueTexts(expected->begin(), expected->begin() + offered));
            // Each build must read the access status once.
            EXPECT_EQ(fetches("trans1_status_access"), 1);
        }
    }
}

// Fixes the call order after the last enumerator: the post-edit list is built and handed to the
// variable, then handling is set, then attributes-available is set last.
TEST_F(AccessAndDiameterTest, InstallDirectionHandsItsPostEditListOverBeforeTheHandling)
{
    run(ITEM(trans1_install_direction_sensor));
    // Finds the first journal entry for the enumerator with value 1; everything after it is
    // compared exactly.
    const auto tail = std::find(calls.begin(), calls.end(), "CDDEnumeratorSet::Add(1)");
    ASSERT_NE(tail, calls.end());
    // An exact sequence, so reordering the post-edit hand-over, the four handling calls or the
    // final call fails the test.
    EXPECT_EQ(Calls(tail + 1, calls.end()),
              (Calls{"CDDDefinitionList::Add("
                     "method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor, -1, -1)",
                     "CDDVariable::setPostEditActions(1 items)", "CDDVariable::putHandling(0, false)",
                     "CDDVariable::putHandling(1, false)", "CDDVariable::putHandling(1, true)",
                     "CDDVariable::putHandling(0, true)", "CDDObject::putAttributesAvailable(true)"}));
}

// The nominal diameter list depends on the unit value: 1019 and 1013 give 43 entries each, while 0
// and 1012 give none.
TEST_F(AccessAndDiameterTest, NominalDiameterListFollowsTheUnitSystem)
{
    struct Case {
        int units;
        std::size_t entries;
    };
    ValueTexts inch, millimetre;
    // The test stores the list from 1019 as inch and the list from 1013 as millimetre.
    for (const Case c : {Case{1019, 43}, Case{1013, 43}, Case{0, 0}, Case{1012, 0}}) {
        SCOPED_TRACE(c.units);
        host.values["trans1_nominal_size_units"] = CDDCommonVariant(c.units);
        auto obj = run(ITEM(trans1_nominal_diameter));
        // Each build must read the unit value once.
        EXPECT_EQ(fetches("trans1_nominal_size_units"), 1);
        const CDDVariable& v = variable(obj);
        const ValueTexts entries = valueTextsOf(v);
        EXPECT_EQ(entries.size(), c.entries);
        // The default stays 13 whatever the units, even when the list is empty.
        EXPECT_EQ(v.type()->defaultValue()->getInt(), 13);
        EXPECT_EQ(v.readHandling(), true);
        EXPECT_EQ(v.writeHandling(), false);
        if (c.units == 1019)
            inch = entries;
        else if (c.units == 1013)
            millimetre = entries;
    }
    // These guard the index loop below, which reads 43 rows from each list.
    ASSERT_EQ(inch.size(), 43u);
    ASSERT_EQ(millimetre.size(), 43u);

    // Both lists: 0 to 43 without 33, ascending.
    std::vector<std::int32_t> values;
    // 0 to 43 is 44 values; dropping 33 leaves the 43 entries expected above.
    for (std::int32_t k = 0; k <= 43; ++k)
        if (k != 33)
            values.push_back(k);
    for (const ValueTexts* list : {&inch, &millimetre}) {
        std::vector<std::int32_t> got;
        for (const auto& e : *list)
            got.push_back(e.first);
        EXPECT_EQ(got, values);
    }

    // Which rows the two lists share, and where each holds the other's kind of text.
    std::vector<std::int32_t> same, dnInInch, inchInDn;
    // The value lists were just shown to be equal, so index i refers to the same value in both
    // lists.
    for (std::size_t i = 0; i < 43; ++i) {
        if (inch[i].second == millimetre[i].second)
            same.push_back(inch[i].first);
        // rfind with position 0 only matches at the start, so this is a prefix test for "DN ".
        if (inch[i].second.rfind("DN ", 0) == 0)
            dnInInch.push_back(inch[i].first);
        // Collects rows whose millimetre text ends in a double quote, which the samples below
        // write for inch texts.
        if (millimetre[i].second.back() == '"')
            inchInDn.push_back(millimetre[i].first);
    }
    // The 11 shared rows are exactly the 6 DN rows found in the inch list plus the 5 inch rows
    // found in the millimetre list.
    EXPECT_EQ(same, (std::vector<std::int32_t>{11, 17, 28, 35, 36, 37, 38, 39, 40, 42, 43}));
    EXPECT_EQ(dnInInch, (std::vector<std::int32_t>{11, 17, 35, 37, 39, 42}));
    EXPECT_EQ(inchInDn, (std::vector<std::int32_t>{28, 36, 38, 40, 43}));

    // Sample rows by value, the default's among them.
    const auto at = [](const ValueTexts& list, std::int32_t value) {
        const auto found = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == value; });
        return found == list.end() ? std::string("<none>") : found->second;
    };
    // Value 13, the default, reads "2\"" in one list and "DN 50" in the other; value 43 is one of
    // the rows whose text is the same in both.
    const std::pair<std::int32_t, std::pair<const char*, const char*>> rows[] = {
        {0, {"1/24\"", "DN 1"}},   {3, {"9/64\"", "DN 3,5"}}, {12, {"1 1/2\"", "DN 40"}},
        {13, {"2\"", "DN 50"}},    {14, {"2 1/2\"", "DN 65"}}, {32, {"42\"", "DN 1050"}},
        {34, {"48\"", "DN 1200"}}, {41, {"72\"", "DN 1800"}}, {43, {"78\"", "78\""}},
    };
    for (const auto& [value, texts] : rows) {
        EXPECT_EQ(at(inch, value), texts.first) << value;
        EXPECT_EQ(at(millimetre, value), texts.second) << value;
    }
}

// The float actual diameter's default is recorded as an int variant with value 0.
TEST_F(AccessAndDiameterTest, ActualDiameterDefaultIsAnIntegerVariant)
{
    run(ITEM(trans1_actual_diameter));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "CDDType::putDefaultValue(int:0)"), calls.end());
}

// The expected texts here write each accented letter as a single-byte escape, so a text built with
// a multi-byte encoding of those letters fails to match.
TEST_F(AccessAndDiameterTest, TextsAreWindows1252)
{
    // The same entries as the table row for this item, in the same order: value 1 before value 0.
    auto zero = run(ITEM(trans1_positive_zero_return));
    EXPECT_EQ(valueTextsOf(variable(zero)),
              (ValueTexts{{1, "On  |de|Ein  |fr|allum\xE9  |it|acceso"},
                          {0, "Off  |de|Aus  |fr|ferm\xE9  |it|Pi\xF9 distante"}}));
    // The reset label is checked as a second item, in its escaped form.
    auto reset = run(ITEM(trans1_system_reset));
    EXPECT_EQ(variable(reset).label()->str(),
              "System reset  |de|System Reset  |fr|Remise \xE0 z\xE9ro syst\xE8me  |it|Reset sistema");
}

}  // namespace items_access_and_diameter_test
