// The physical block's scratch integers, the totalizer overflow counters and their commands, the
// system condition codes and the PA input value with its status pair.
#include "ItemTest.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace items_physical_locals_and_conditions_test {

using namespace itemtest;

// Empty fixture over ItemTest; all helpers come from it or the itemtest namespace.
class PhysicalLocalsAndConditionsTest : public ItemTest {};

// Help text shared by the quality and limit variables of the input value's status pair.
const char* const kStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enth\xE4lt folgende "
    "Qualtit\xE4tszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'\xE9tat de "
    "qualit\xE9 suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualit\xE0: "
    "buono, incerto, scarto.  |es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo.";

// Each variable is built once and checked for label, help, classes, type, default, handling and
// step order; none has actions or a unit.
TEST_F(PhysicalLocalsAndConditionsTest, VariablesCarryTheirAttributesInTheirOrder)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        std::optional<const char*> help;   // none: no help step
        const char* classes;
        const char* type;
        const char* values;
        const char* handling;
        const char* steps;
    };
    // The literals are split after \xDC so that the hex escape stops before the 'b' that follows,
    // which is itself a hex digit.
    const char* const overflowLabel = "Overflow  |de|\xDC" "berlauf";
    const char* const overflowHelp = "overflows above 9,999,999  |de|\xDC" "berl\xE4" "ufe \xFC" "ber 9.999.999";
    // The three local_int scratch integers have no help and no handling ("-"), size 1 and default
    // 1; the three overflow counters are read-only with size 2 and default 0; the input value's
    // help is present but empty, unlike the {} of the scratch integers.
    const Row rows[] = {
        {ITEM(local_int1), "local_int1", {}, "14", "unsigned 1, range -1, %u / %u", "default int:1", "-",
         "label classes type default done"},
        {ITEM(local_int9), "local_int9", {}, "14", "unsigned 1, range -1, %u / %u", "default int:1", "-",
         "label classes type default done"},
        {ITEM(local_int16), "local_int16", {}, "14", "unsigned 1, range -1, %u / %u", "default int:1", "-",
         "label classes type default done"},
        {ITEM(TOT1_overflow), overflowLabel, overflowHelp, "14", "unsigned 2, range -1, %u / %u", "default int:0",
         "R", "label help classes type default handling done"},
        {ITEM(TOT2_overflow), overflowLabel, overflowHelp, "14", "unsigned 2, range -1, %u / %u", "default int:0",
         "R", "label help classes type default handling done"},
        {ITEM(TOT3_overflow), overflowLabel, overflowHelp, "14", "unsigned 2, range -1, %u / %u", "default int:0",
         "R", "label help classes type default handling done"},
        {ITEM(phys_pa_input_value),
         "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value", "", "9,14",
         "float, range -1, %G / %G", "default double:0", "R", "label help classes type default handling done"},
        {ITEM(phys_pa_input_value_quality), "Quality  |de|Qualit\xE4t  |fr|Qualit\xE9  |it|Qualit\xE0  |es|Calidad",
         kStatusHelp, "9,14", "enumerated 1, max 0", "default int:0", "R",
         "label help classes type default enumerators handling done"},
        {ITEM(phys_pa_input_value_limit), "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status", kStatusHelp, "9,14",
         "enumerated 1, max 3", "no default", "R", "label help classes type enumerators handling done"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(calc.definition(r.id)->name());
        auto obj = run(r.id, r.callback);
        const CDDVariable& v = variable(obj);
        // ASSERT stops the row before *v.type() is read below.
        ASSERT_NE(v.type(), nullptr);
        EXPECT_EQ(v.label()->str(), r.label);
        // ASSERT, since the help read below needs a present help.
        ASSERT_EQ(v.help().has_value(), r.help.has_value());
        if (r.help) {
            EXPECT_EQ(v.help()->str(), *r.help);
        }
        // Every row makes two putLabel calls; putHelp is called twice when help is present, the
        // empty help included, and not at all otherwise.
        EXPECT_EQ(countStarting("CDDVariable::putLabel"), 2);
        EXPECT_EQ(countStarting("CDDVariable::putHelp"), r.help ? 2 : 0);
        EXPECT_EQ(classesOf(v), r.classes);
        EXPECT_EQ(typeOf(*v.type()), r.type);
        EXPECT_EQ(valuesOf(*v.type()), r.values);
        EXPECT_EQ(handlingOf(v), r.handling);
        EXPECT_EQ(actionsOf(v), "-");
        EXPECT_EQ(unitOf(v), "-");
        EXPECT_EQ(stepsOf(calls), r.steps);
        // No object-store call is made while these variables are built.
        EXPECT_EQ(storeCalls, 0);
    }
}

// Both enumerations of the status pair keep their values and texts in the listed order.
TEST_F(PhysicalLocalsAndConditionsTest, StatusPairListsTheStatusByteCodes)
{
    auto quality = run(ITEM(phys_pa_input_value_quality));
    // The quality values are not sorted: three runs starting at 32, 16 and 0, with 39 absent from
    // the first run, and the comparison checks that exact order.
    EXPECT_EQ(valuesIn(variable(quality)), (std::vector<std::int32_t>{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18,
                                                                       19, 20, 21, 22, 23, 0, 1, 2, 3, 4, 5, 6, 7}));
    const auto& q = variable(quality).type()->enumerators().items();
    // q[0] is the first listed enumerator, value 32.
    EXPECT_EQ(q[0].description().str(), "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno ");   // trailing blank

    auto limit = run(ITEM(phys_pa_input_value_limit));
    // The limit lists 0 to 3; the OK text has no |de| part.
    EXPECT_EQ(valueTextsOf(variable(limit)),
              (ValueTexts{{0, "OK  |fr|OK  |it|OK  |es|OK"},
                          {1, "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inf\xE9rieure non atteinte  "
                              "|it|Valore limite superato verso il basso  |es|Por debajo del l\xEDmite inferior"},
                          {2, "Limit overflow  |de|Grenzwert \xFC" "berschritten  |fr|Valeur inf\xE9rieure d\xE9pass\xE9" "e  "
                              "|it|Valore limite superato verso l'alto  |es|Por encima del l\xEDmite superior"},
                          {3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  "
                              "|es|Valor constante"}}));
}

// The three totalizer overflow counters are read and written at index 37 of function_block_2, 3
// and 4 in turn.
TEST_F(PhysicalLocalsAndConditionsTest, OverflowCommandsAddressIndex37OfTheirTotalizer)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        enumDDCommandOperationType operation;
        const char* block;
        std::int32_t variable;
    };
    const Row rows[] = {
        {ITEM(read_TOT1_overflow), OPERATION_READ, "function_block_2", item::TOT1_overflow},
        {ITEM(write_TOT1_overflow), OPERATION_WRITE, "function_block_2", item::TOT1_overflow},
        {ITEM(read_TOT2_overflow), OPERATION_READ, "function_block_3", item::TOT2_overflow},
        {ITEM(write_TOT2_overflow), OPERATION_WRITE, "function_block_3", item::TOT2_overflow},
        {ITEM(read_TOT3_overflow), OPERATION_READ, "function_block_4", item::TOT3_overflow},
        {ITEM(write_TOT3_overflow), OPERATION_WRITE, "function_block_4", item::TOT3_overflow},
    };
    for (const auto& r : rows) {
        const std::string name = calc.definition(r.id)->name();
        SCOPED_TRACE(name);
        auto obj = run(r.id, r.callback);
        const CDDCommand& c = command(obj);
        ASSERT_NE(c.block(), nullptr);
        EXPECT_EQ(c.block()->getcDefinition()->name(), r.block);
        ASSERT_NE(c.index(), nullptr);
        EXPECT_EQ(c.index()->value(), 37);
        EXPECT_EQ(c.operation(), r.operation);
        // One data item per command: the counter itself.
        EXPECT_EQ(dataItemsOf(c), (DataItems{{r.variable, 0}}));
        expectTheBuildsItemSets(c, name);
        // Resolving the block makes exactly two host calls in this order: the object store is
        // fetched, then asked for the block by name.
        EXPECT_EQ(hostCalls(), (Calls{"IAttributeCalcHost::getObjectStore()",
                                      "IObjectStore::getBlock(" + std::string(r.block) + ")"}));
    }
}

// The 43 codes, in the order the device lists them.
const std::vector<std::int32_t> kConditionValues = {0,  1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 15,
                                                    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                                    39, 40, 41, 72, 78, 79, 96, 97, 98, 99, 103, 109, 110};

// The two condition variables share help, classes, type, default, handling, values and
// enumerators; only the label differs.
TEST_F(PhysicalLocalsAndConditionsTest, ConditionCodesDifferOnlyInTheirLabel)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
    };
    const Row rows[] = {
        {ITEM(phys_actual_error_code),
         "Act.Sys.Condition  |de|Akt.Syst.Zustand  |fr|Condition syst\xE8me actuel  |it|Condizioni attuale sistema"},
        {ITEM(phys_prev_sys_cond), "Prev.Sys.Cond.  |de|Alt.Syst.Zust."},
    };
    // Holds the first row's enumerators; the later row must match them entry for entry.
    std::optional<Entries> first;
    for (const auto& r : rows) {
        SCOPED_TRACE(calc.definition(r.id)->name());
        auto obj = run(r.id, r.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), r.label);
        // Help is present but empty, set by two putHelp("") calls.
        EXPECT_EQ(v.help()->str(), "");
        EXPECT_EQ(count("CDDVariable::putHelp(\"\")"), 2);
        EXPECT_EQ(classesOf(v), "9,14");
        EXPECT_EQ(typeOf(*v.type()), "enumerated 2, max 0");
        EXPECT_EQ(valuesOf(*v.type()), "default int:0");
        EXPECT_EQ(handlingOf(v), "R");
        // The values match kConditionValues exactly, in that order.
        EXPECT_EQ(valuesIn(v), kConditionValues);
        EXPECT_EQ(stepsOf(calls), "label help classes type default enumerators handling done");
        EXPECT_EQ(storeCalls, 0);
        // enumeratorsOf yields each enumerator's value, description and help.
        const Entries entries = enumeratorsOf(v);
        if (first) {
            EXPECT_EQ(entries, *first);
        } else {
            first = entries;
        }
    }
}

// Line feeds, runs of blanks, soft hyphens and repeated texts in the condition enumerators must
// come through byte for byte.
TEST_F(PhysicalLocalsAndConditionsTest, ConditionTextsKeepLineFeedsBlanksAndSoftHyphens)
{
    auto obj = run(ITEM(phys_actual_error_code));
    const Entries entries = enumeratorsOf(variable(obj));
    // The size is asserted first; at dereferences the find_if result without checking it, so every
    // value it is given must be in the list.
    ASSERT_EQ(entries.size(), kConditionValues.size());
    auto at = [&](std::int32_t value) {
        return *std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.value == value; });
    };

    // 0xAD is a soft hyphen: 34 of them in all.
    long softHyphens = 0;
    // Soft hyphens are counted in both the description and the help of each entry, then summed.
    for (const auto& e : entries)
        softHyphens += std::count(e.description.begin(), e.description.end(), '\xAD') +
                       std::count(e.help.begin(), e.help.end(), '\xAD');
    EXPECT_EQ(softHyphens, 34);

    // Value 4 serves as the reference: 27 and 28 must carry the same description and help.
    const Entry romRam = at(4);
    EXPECT_EQ(romRam.description, "E001: ROM / RAM failure  (S)  |de|E001: ROM\xAD/RAM\xAD" "Fehler (S)");
    EXPECT_EQ(romRam.help,
              "E001: ROM / RAM failure  (S).\n  System Failure. Error when accessing the program memory (ROM) or the   "
              "random access memory (RAM) of the processor. Remedy: Replace the amplifier board.  |de|E001: "
              "ROM\xAD/RAM\xAD" "Fehler (S).\n  Systemfehler. Fehler beim Zugriff auf den Programmspeicher (ROM) oder "
              "Arbeitsspeicher (RAM) des  Prozessors. Behebung: Messverst\xE4rkerplatine austauschen.");
    EXPECT_EQ(at(27).description, romRam.description);
    EXPECT_EQ(at(27).help, romRam.help);
    EXPECT_EQ(at(28).description, romRam.description);
    EXPECT_EQ(at(28).help, romRam.help);

    // Entry 0 is compared whole, and its help is empty.
    EXPECT_EQ(at(0), (Entry{0, "System Ok  |de|System Ok  |fr|Syst\xE8me Ok  |it|Sistema Ok", ""}));
    // The help of 1 ends in a colon and a blank, within its last 24 characters.
    EXPECT_EQ(at(1).help.substr(at(1).help.size() - 24), "Simulation ausschalten: ");
    // The soft hyphen is followed by three blanks, and the `` '' quotes stay as written.
    EXPECT_NE(at(8).help.find("Messverst\xE4rker\xAD   EEPROM. Behebung: F\xFChren Sie einen ``Warmstart''   durch"),
              std::string::npos);
    // A soft hyphen may stand before blanks or inside a word; the split after \xAD keeps the
    // following 'b' out of the escape.
    EXPECT_NE(at(14).help.find("acces\xAD   sing the calibration values stored in the T-DAT. Remedy:   1. Check "
                               "whether the T\xAD DAT is correctly plugged into the I/O\xAD" "board."),
              std::string::npos);
    EXPECT_NE(at(35).help.find("Ersatzteil\xADSetnummer"), std::string::npos);
    // Split after \xAD because 'A' is a hex digit.
    EXPECT_NE(at(97).help.find("MS\xDC\xAD" "Abgleich nicht m\xF6glich"), std::string::npos);
    // Value 33 repeats the same English text in all four language parts and has an empty help.
    EXPECT_EQ(at(33).description,
              "Checksum totalizer(COM EEPROM TOT)  |de|Checksum totalizer(COM EEPROM TOT)  |fr|Checksum "
              "totalizer(COM EEPROM TOT)  |it|Checksum totalizer(COM EEPROM TOT)");
    EXPECT_EQ(at(33).help, "");
    // Each language part of 109 ends with a line feed, and the English one is followed by two
    // blanks before |de|.
    EXPECT_EQ(at(109).description,
              "E698: Device Test via Pelmora active (S)\n  |de|E698: Device Test via Pelmora active (S)\n");
    // Line feeds inside the help are each followed by two blanks, and some also have a blank
    // before them.
    EXPECT_EQ(at(109).help,
              "E698: Device Test via Pelmora active (S)\n  Cause: System error. The measuring device is being checked on "
              "site via\n  the test and simulation device.\n  Remedy: Wait until the procedure has finished. \n  "
              "|de|E698: Device Test via Pelmora active (S)\n  Ursache: Systemfehler. Das Messger\xE4t wird vor Ort "
              "\xFC" "ber das Test- und \n  Simulationsger\xE4t \xFC" "berpr\xFC" "ft.\n  Behebung: Warten Sie, bis der "
              "Vorgang beendet ist.");
    // The English part ends with a line feed and two blanks before |de|, and the German part has
    // no period after (S).
    EXPECT_EQ(at(110).help,
              "E502: Up-/Download active (S).\n  Cause: Up- or downloading the device data via configuration "
              "program.\n  Currently no other functions are possible.\n  Remedy: Wait until procedure is finished.\n  "
              "|de|E502: Up-/Download active (S)\n  \xDC" "ber ein Bedienprogramm findet ein Up- oder Download der "
              "Ger\xE4tedaten\n  statt. Das Ausf\xFChren weiterer Funktionen ist nicht m\xF6glich.");
}

}  // namespace items_physical_locals_and_conditions_test
