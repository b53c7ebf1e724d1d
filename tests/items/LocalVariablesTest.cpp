// The local variables among the transducer block's items: notes, display line, menu-tree view,
// totalizer choice, access and private code entries, and the spare variable.
#include "ItemTest.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace items_local_variables_test {

using namespace itemtest;

// Fixture with no members of its own. The tests use only the shared item helpers.
class LocalVariablesTest : public ItemTest {};

// One table row per local variable, with ids running without gaps from 253 to 261.
TEST_F(LocalVariablesTest, AttributesOfEveryVariable)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        std::optional<const char*> help;   // empty: no help step
        enumDDVariableType code;
        std::optional<int> size;
        std::optional<int> defaultValue;   // an int variant where present
        std::optional<std::int32_t> maxEnumIndex;
        ValueTexts entries;                // enumerators, or the dedicated values
        bool writable;
        const char* postEdit;              // null: no post-edit list
    };
    // These host values fix the branches of the variant-dependent items. Measid 1 gives
    // select_Totalizer its single entry, and access 1 makes the private code writable.
    host.values["phys_measid"] = CDDCommonVariant(1);
    host.values["trans1_status_access"] = CDDCommonVariant(1);
    const std::vector<Row> rows = {
        {ITEM(std_Not_implemented), " std_not_implemented",
         "This Message is a replacement for the value which is visble with 'TraceDesk'  |de|Diese Meldung ist Ersatz "
         "für den in der 'TraceDesk'-Darstellung sichtbaren Wert",
         TYPE_INTEGER, 1, 0, {}, {{0, "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar"}}, false,
         nullptr},
        {ITEM(std_Rst_Datafailure_Verweis), "Troubleshooting  |de|Fehlerbehebung", " std_Rst_Datafailure_help",
         TYPE_INTEGER, 1, 0, {}, {{0, "see Menu Device: Troubleshooting  |de|s. Menü Gerät: Fehlerbehebung"}}, false,
         nullptr},
        {ITEM(std_menu_device_adjust), "", {}, TYPE_INTEGER, 1, 0, {},
         {{0, "see Menu Device: EPD Adjustment  |de|s. Menü Gerät: MSÜ Abgleich"}}, false, nullptr},
        {ITEM(std_Zuordnung_Zeile2), "Add. Line  |de| Zusatzzeile", " trans1_hmi_assign_line_2_help", TYPE_INTEGER, 1,
         {}, {}, {}, false, nullptr},
        {ITEM(menutree_selection), "Standard view  |de|Standard Ansicht",
         "Depending on the selection only a part of the menu tree is visible.  |de|Je nach Auswahl ist nur ein Teil "
         "des Menübaums sichtbar.",
         TYPE_ENUMERATED, 1, 2, 0,
         {{0, "Opalcast only  |de|Nur Opalcast"}, {1, "TraceDesk only  |de|Nur TraceDesk"},
          {2, "Opalcast and TraceDesk  |de|Opalcast und TraceDesk"}},
         true, nullptr},
        {ITEM(select_Totalizer), " select_Totalizer", " select_Totalizer_help", TYPE_ENUMERATED, 1, 1, 0,
         {{1, "Totalizer 1  |de|Summenzähler 1"}}, true, nullptr},
        {ITEM(local_access_code), "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso", "Access Code",
         TYPE_INTEGER, 2, 0, {}, {}, true, "enter_access_code_PEA"},
        {ITEM(local_define_private_code),
         "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato", "Define private code",
         TYPE_INTEGER, 2, 0, {}, {}, true, "enter_private_code_PEA"},
        {ITEM(never_used), "", {}, TYPE_FLOAT, {}, {}, {}, {}, true, nullptr},
    };
    // 261 - 253 + 1 = 9 rows, one for each id in the range.
    ASSERT_EQ(rows.size(), 261u - 253u + 1u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // Row i must carry id 253 + i. So row 0 is 253 (std_Not_implemented) and row 8 is 261
        // (never_used): no id is skipped and none is out of order.
        ASSERT_EQ(row.id, static_cast<std::int32_t>(253 + i));
        SCOPED_TRACE(calc.definition(row.id)->name());
        auto obj = run(row.id, row.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), row.label);
        // Presence is asserted first, so help is only dereferenced when the row expects it.
        ASSERT_EQ(v.help().has_value(), row.help.has_value());
        if (row.help) {
            EXPECT_EQ(v.help()->str(), *row.help);
        }
        // Every variable has class 12 and no other.
        EXPECT_EQ(v.classes().setFlags(), std::vector<int>{12});
        const CDDType* type = v.type();
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->code(), row.code);
        EXPECT_EQ(type->size(), row.size);
        EXPECT_EQ(type->maxEnumIndex(), row.maxEnumIndex);
        // Integer types are checked for %d and float types for %G. Enumerated types are skipped
        // here.
        if (row.code == TYPE_INTEGER || row.code == TYPE_FLOAT) {
            const char* format = row.code == TYPE_INTEGER ? "%d" : "%G";
            EXPECT_EQ(type->displayFormat()->str(), format);
            EXPECT_EQ(type->editFormat()->str(), format);
            EXPECT_EQ(type->scalingFactor(), 1.0);
            EXPECT_EQ(type->maxRangeNo(), -1);
        }
        ASSERT_EQ(type->defaultValue().has_value(), row.defaultValue.has_value());
        if (row.defaultValue) {
            // A present default must be an Int variant; the float variable's row has no default at
            // all.
            EXPECT_EQ(type->defaultValue()->type(), CDDCommonVariant::Int);
            EXPECT_EQ(type->defaultValue()->getInt(), *row.defaultValue);
        }
        // The entries column is the enumerator list for enumerated types and the dedicated values
        // otherwise. The other list must then be empty.
        if (row.code == TYPE_ENUMERATED) {
            EXPECT_EQ(valueTextsOf(v), row.entries);
            EXPECT_EQ(type->dedicatedValues().size(), 0u);
        } else {
            ValueTexts dedicated;
            for (const auto& d : type->dedicatedValues().items()) {
                EXPECT_EQ(d.value().type(), CDDCommonVariant::Int);
                // Dedicated values carry an empty help text and an Int value.
                EXPECT_EQ(d.help().str(), "");
                dedicated.emplace_back(d.value().getInt(), d.description().str());
            }
            EXPECT_EQ(dedicated, row.entries);
            EXPECT_EQ(type->enumerators().size(), 0u);
        }
        // Every variable is readable; only the write flag varies by row.
        EXPECT_EQ(v.readHandling(), true);
        EXPECT_EQ(v.writeHandling(), row.writable);
        const CDDDefinitionList* postEdit = v.actions(ACTION_POST_EDIT);
        // A post-edit list exists exactly when the row names one, and it then holds that single
        // method.
        ASSERT_EQ(postEdit != nullptr, row.postEdit != nullptr);
        if (postEdit) {
            ASSERT_EQ(postEdit->size(), 1u);
            EXPECT_EQ(postEdit->items()[0].name(), row.postEdit);
        }
        EXPECT_TRUE(v.attributesAvailable());
    }
}

// Variables with no label text and no help put only the empty label. It is the first call and
// happens once, and no help is put.
TEST_F(LocalVariablesTest, VariablesWithoutTextsPutOnlyTheEmptyLabel)
{
    for (auto [id, callback] : {std::pair{ITEM(std_menu_device_adjust)}, std::pair{ITEM(never_used)}}) {
        run(id, callback);
        EXPECT_EQ(calls.front(), "CDDVariable::putLabel(\"\")");
        EXPECT_EQ(count("CDDVariable::putLabel(\"\")"), 1);
        EXPECT_EQ(countStarting("CDDVariable::putHelp"), 0);
    }
}

// Measid 2 and 8 offer totalizers 1 to 3, while 1 and 4 offer only totalizer 1. Measid is read
// once for 2 and twice otherwise.
TEST_F(LocalVariablesTest, TotalizersTwoAndThreeFollowTheMeasuringInstrument)
{
    struct Case {
        int measid;
        long fetches;
        std::vector<std::int32_t> values;
    };
    for (const Case& c : {Case{2, 1, {1, 2, 3}}, Case{8, 2, {1, 2, 3}}, Case{1, 2, {1}}, Case{4, 2, {1}}}) {
        SCOPED_TRACE(c.measid);
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        auto obj = run(ITEM(select_Totalizer));
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(valuesIn(v), c.values);
        EXPECT_EQ(fetches("phys_measid"), c.fetches);
        // The default and the maximum enum index do not change with the variant.
        EXPECT_EQ(v.type()->defaultValue()->getInt(), 1);
        EXPECT_EQ(v.type()->maxEnumIndex(), 0);
    }
    // A final run with measid 8 checks the texts of all three entries, written with hex escape
    // bytes.
    host.values["phys_measid"] = CDDCommonVariant(8);
    auto obj = run(ITEM(select_Totalizer));
    EXPECT_EQ(valueTextsOf(variable(obj)),
              (ValueTexts{{1, "Totalizer 1  |de|Summenz\xE4hler 1"}, {2, "Totalizer 2  |de|Summenz\xE4hler 2"},
                          {3, "Totalizer 3  |de|Summenz\xE4hler 3"}}));
}

// Access 1 and 2 make the private code writable, while 0 and 3 leave it read-only. The status is
// read once for 1 and twice otherwise.
TEST_F(LocalVariablesTest, PrivateCodeIsWritableWithCustomerOrServiceAccess)
{
    // Index 0 is the write flag and index 1 the read flag. The read-only case sets only index 1,
    // yet reads back readable and not writable.
    const Calls reset{"CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)"};
    const Calls fetch{"IAttributeCalcHost::getObjectStore()", "IObjectStore::getCurrentValue(trans1_status_access)"};
    const Calls writeRead{"CDDVariable::putHandling(0, true)", "CDDVariable::putHandling(1, true)"};
    const Calls readOnly{"CDDVariable::putHandling(1, true)"};
    struct Case {
        int access;
        long fetches;
        bool writable;
    };
    for (const Case c : {Case{1, 1, true}, Case{2, 2, true}, Case{0, 2, false}, Case{3, 2, false}}) {
        SCOPED_TRACE(c.access);
        host.values["trans1_status_access"] = CDDCommonVariant(c.access);
        auto obj = run(ITEM(local_define_private_code));
        // The access status is read after the handling is cleared, and the post-edit list follows.
        Calls expected = reset;
        // For example, access 2 gives 2 reset calls, 2 x 2 fetch calls, 2 puts and 3 trailing
        // calls, 11 in all. Access 0 gives 2 + 4 + 1 + 3 = 10.
        for (long k = 0; k < c.fetches; ++k)
            expected.insert(expected.end(), fetch.begin(), fetch.end());
        const Calls& puts = c.writable ? writeRead : readOnly;
        expected.insert(expected.end(), puts.begin(), puts.end());
        expected.push_back("CDDDefinitionList::Add(enter_private_code_PEA, -1, -1)");
        expected.push_back("CDDVariable::setPostEditActions(1 items)");
        expected.push_back("CDDObject::putAttributesAvailable(true)");
        // Only calls from the first handling reset onward are compared, so label, type and other
        // earlier steps are ignored. If no reset was recorded, the range is empty and the
        // comparison fails.
        const auto first = std::find(calls.begin(), calls.end(), reset.front());
        EXPECT_EQ(Calls(first, calls.end()), expected);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.readHandling(), true);
        EXPECT_EQ(v.writeHandling(), c.writable);
        EXPECT_EQ(v.type()->defaultValue()->getInt(), 0);
    }
}

// The dedicated value's text is compared with hex escapes, so the expected string holds the exact
// single bytes.
TEST_F(LocalVariablesTest, TextsAreWindows1252)
{
    auto obj = run(ITEM(std_menu_device_adjust));
    EXPECT_EQ(variable(obj).type()->dedicatedValues().items()[0].description().str(),
              "see Menu Device: EPD Adjustment  |de|s. Men\xFC Ger\xE4t: MS\xDC Abgleich");
}

}  // namespace items_local_variables_test
