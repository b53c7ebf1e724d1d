// The physical block's identification, user text and protection variables: their shapes, the
// defaults with their variant types, the manufacturer list, and texts with odd blanks.
#include "ItemTest.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace items_physical_identification_test {

using namespace itemtest;

// Empty fixture; object, run, runOn, calls, first and the other helpers used below come from
// ItemTest or the itemtest namespace.
class PhysicalIdentificationTest : public ItemTest {};

TEST_F(PhysicalIdentificationTest, ShapeOfEveryVariable)
{
    // One row per variable: its expected type code, size, classes, handling, default, enumerator
    // values and step order.
    struct Row {
        std::int32_t id;
        Callback callback;
        enumDDVariableType code;
        int size;
        std::vector<int> classes;
        bool writable;
        const char* defaultValue;   // typeName:value, or null for none
        std::vector<std::int32_t> entries;
        const char* steps;
    };
    // Step orders as stepsOf renders them: string for rows with a default, bare for rows without
    // one, listed for the enumerations, which add their enumerators after the default.
    const char* const string = "label help classes type default handling done";
    const char* const bare = "label help classes type handling done";
    const char* const listed = "label help classes type default enumerators handling done";
    // A null default means none is set, while "string:" expects a default that is present with
    // empty text, as for the descriptor, message and install date.
    const Row rows[] = {
        {ITEM(phys_software_rev), TYPE_VISIBLE_STRING, 16, {14}, false, "string:1", {}, string},
        {ITEM(phys_hardware_rev), TYPE_VISIBLE_STRING, 16, {14}, false, "string:1", {}, string},
        {ITEM(phys_device_id), TYPE_VISIBLE_STRING, 16, {14}, false, "string:VANTOR LX PBUS", {}, string},
        {ITEM(phys_device_ser_num), TYPE_VISIBLE_STRING, 16, {14}, false, nullptr, {}, bare},
        {ITEM(phys_diagnosis_extension), TYPE_VISIBLE_STRING, 6, {9, 14}, false, nullptr, {}, bare},
        {ITEM(phys_diagnosis_extension_mask), TYPE_VISIBLE_STRING, 6, {14}, false, nullptr, {}, bare},
        {ITEM(phys_device_certification), TYPE_VISIBLE_STRING, 32, {14}, false, "string:CE,NE21, Exmarking see plate",
         {}, string},
        {ITEM(phys_write_locking), TYPE_ENUMERATED, 2, {14}, true, "int:2457", {2457, 0}, listed},
        {ITEM(phys_factory_reset), TYPE_INTEGER, 2, {14}, true, nullptr, {}, bare},
        {ITEM(phys_descriptor), TYPE_VISIBLE_STRING, 32, {14}, true, "string:", {}, string},
        {ITEM(phys_message), TYPE_VISIBLE_STRING, 32, {14}, true, "string:", {}, string},
        {ITEM(phys_install_date), TYPE_VISIBLE_STRING, 16, {14}, true, "string:", {}, string},
        {ITEM(phys_hw_write_protection), TYPE_ENUMERATED, 1, {14}, false, "int:0", {1, 0}, listed},
    };
    for (const Row& row : rows) {
        std::unique_ptr<CDDObject> obj = object(row.id);
        auto& v = static_cast<CDDVariable&>(*obj);
        // Class 12 and write handling are set before the callback runs, and the class and handling
        // checks below then show that the callback replaces both: a non-writable row ends as "R"
        // with only class 14.
        v.getClass()->putClassInfo(12, true);
        v.putHandling(HANDLING_WRITE, true);
        runOn(obj.get(), row.callback);
        SCOPED_TRACE(v.getcDefinition()->name());

        // The callback's recorded steps must come in exactly the row's order.
        EXPECT_EQ(stepsOf(calls), row.steps);
        // calls[first(...)] picks the first recorded call of that name, so each variable's label
        // and help are first set to empty text.
        EXPECT_EQ(calls[first("CDDVariable::putLabel")], "CDDVariable::putLabel(\"\")");
        EXPECT_EQ(calls[first("CDDVariable::putHelp")], "CDDVariable::putHelp(\"\")");
        // Only the diagnosis extension lists two classes, so the row's class count alone selects
        // "9,14" or "14".
        EXPECT_EQ(classesOf(v), row.classes.size() == 2 ? "9,14" : "14");
        const CDDType& type = *v.type();
        EXPECT_EQ(type.code(), row.code);
        EXPECT_EQ(type.size(), row.size);
        // Which optional type attributes exist depends on the code: integers carry scaling 1.0,
        // "%d" formats and range number -1; enumerations carry only a maximum enum index of 0;
        // strings carry none of them.
        switch (row.code) {
        case TYPE_INTEGER:
            EXPECT_EQ(type.scalingFactor(), 1.0);
            EXPECT_EQ(type.displayFormat()->str(), "%d");
            EXPECT_EQ(type.editFormat()->str(), "%d");
            EXPECT_EQ(type.maxRangeNo(), -1);
            EXPECT_FALSE(type.maxEnumIndex().has_value());
            break;
        case TYPE_ENUMERATED:
            EXPECT_EQ(type.maxEnumIndex(), 0);
            EXPECT_FALSE(type.scalingFactor().has_value());
            EXPECT_FALSE(type.displayFormat().has_value());
            EXPECT_FALSE(type.maxRangeNo().has_value());
            break;
        default:
            EXPECT_FALSE(type.scalingFactor().has_value());
            EXPECT_FALSE(type.displayFormat().has_value());
            EXPECT_FALSE(type.editFormat().has_value());
            EXPECT_FALSE(type.maxRangeNo().has_value());
            EXPECT_FALSE(type.maxEnumIndex().has_value());
        }
        if (row.defaultValue) {
            // ASSERT stops the row before an absent default is dereferenced below.
            ASSERT_TRUE(type.defaultValue().has_value());
            // The default is rendered as typeName:value to match the row, e.g. "int:2457" for
            // write locking.
            EXPECT_EQ(std::string(type.defaultValue()->typeName()) + ":" + type.defaultValue()->getString().str(),
                      row.defaultValue);
        } else {
            EXPECT_FALSE(type.defaultValue().has_value());
        }
        // Enumerator values in their listed order, empty for the non-enumerated rows.
        EXPECT_EQ(valuesIn(v), row.entries);
        EXPECT_TRUE(type.minValues().empty());
        EXPECT_TRUE(type.maxValues().empty());
        EXPECT_EQ(handlingOf(v), row.writable ? "RW" : "R");
        // Building these variables makes no host call.
        EXPECT_TRUE(hostCalls().empty());
    }
}

// The two protection enumerations: not in value order; the On text has no Spanish part.
TEST_F(PhysicalIdentificationTest, ProtectionValueLists)
{
    // Both protection lists below reuse these two texts.
    const std::string off = "Off  |de|Aus  |fr|D\xE9" "sactiver  |it|Disattivato  |es|Off";
    const std::string on = "On  |de|Ein  |fr|Activ\xE9  |it|Attivato";
    auto locking = run(ITEM(phys_write_locking));
    // Write locking lists 2457 (Off) before 0 (On), and the hardware protection lists 1 (On)
    // before 0 (Off); the comparison keeps that order.
    EXPECT_EQ(valueTextsOf(variable(locking)), (ValueTexts{{2457, off}, {0, on}}));
    auto protection = run(ITEM(phys_hw_write_protection));
    EXPECT_EQ(valueTextsOf(variable(protection)), (ValueTexts{{1, on}, {0, off}}));
}

// Texts with odd blanks, slips and near-copies pass unchanged.
TEST_F(PhysicalIdentificationTest, TextsPassUnchanged)
{
    auto mask = run(ITEM(phys_diagnosis_extension_mask));
    // The triple blank before |es| must survive as written.
    EXPECT_EQ(variable(mask).label()->str(),
              "Extended Diagnosis Mask  |de|Erweiterte Diagnosemaske  |fr|Masque de diagnostic \xE9tendu  "
              "|it|Maschera dettagliata di diagnostica   |es|M\xE1scara detallada de diagn\xF3stico");

    // The message's help is the descriptor's without the word "specific ".
    auto descriptor = run(ITEM(phys_descriptor));
    auto message = run(ITEM(phys_message));
    std::string expected = variable(descriptor).help()->str();
    // erase relies on the word being present: 9 is the length of "specific ", and a find returning
    // npos would make erase throw.
    expected.erase(expected.find("specific "), 9);
    EXPECT_EQ(variable(message).help()->str(), expected);
    // The help ends in a blank, which is counted in the 11 characters.
    EXPECT_EQ(expected.substr(expected.size() - 11), "su empleo. ");

    auto reset = run(ITEM(phys_factory_reset));
    // The literal is split after \xFC because a hex escape runs on through following hex digits;
    // written as one literal, the 'c' would be read into the escape.
    EXPECT_EQ(variable(reset).label()->str(),
              "Factory Reset  |de|R\xFC" "cksetzen in Auslieferzustand  |fr|Remise \xE0 l'\xE9tat de livraison  "
              "|it|Reset allo stato d fornitura  |es|Reposici\xF3n al estado original de suministro");

    auto serial = run(ITEM(phys_device_ser_num));
    // Two blanks follow the Italian text before the |es| marker.
    EXPECT_NE(variable(serial).help()->str().find("modificabile dall'utente  |es|"), std::string::npos);
}

}  // namespace items_physical_identification_test
