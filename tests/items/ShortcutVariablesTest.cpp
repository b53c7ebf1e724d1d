// The shortcut variables and the user role: texts, the one class flag and where it is set, the
// one-byte enumeration, the default and the handling; nothing depends on a current value.
#include "ItemTest.h"

namespace items_shortcut_variables_test {

using namespace itemtest;

// Empty fixture; run, variable, the text helpers, calls, storeCalls, calc and host come from
// ItemTest or the itemtest namespace.
class ShortcutVariablesTest : public ItemTest {};

// Drives eleven shortcut items through one table. Every item must come out as an "enumerated 1,
// max 1" type with a single enumerator of value 1, no default and read handling. The rows differ
// only in texts, class flag, step order and enumerator text.
TEST_F(ShortcutVariablesTest, EveryShortcutOffersOneEnumerator)
{
    // One expected result per item: ITEM supplies id and callback, label and help are the full
    // multilingual texts compared exactly, classes the class-flag text, steps the order of setter
    // calls, and enumerator the text of the only enumerator.
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* help;   // null: no help
        const char* classes;
        const char* steps;
        const char* enumerator;
    };
    // Enumerator text shared by the first ten rows; only the test display row has its own.
    const char* const see = "see Online Menu";
    // In labelFirst rows the label is set before the class flag, in classFirst rows after it, and
    // classFirstNoHelp drops the help step for rows whose help is null.
    const char* const labelFirst = "label help classes type enumerators handling done";
    const char* const classFirst = "classes label help type enumerators handling done";
    const char* const classFirstNoHelp = "classes label type enumerators handling done";
    // Texts are compared exactly, blanks included. For example, the density row expects a help
    // that begins with a blank.
    const Case cases[] = {
        {ITEM(shortcut_System_reset), "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema",
         "System reset", "12", labelFirst, see},
        {ITEM(shortcut_adjustment_zeropoint), "Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero", "Zero point",
         "12", classFirst, see},
        {ITEM(shortcut_phys_pa_set_unit_to_bus), "Set Unit to Bus  |de|Setze Einheit  |fr|Set Unit to Bus  |it|Set Unit to Bus",
         nullptr, "12", classFirstNoHelp, see},
        {ITEM(shortcut_trans1_density_adjust_assign), "Density adjust  |de|Dichteabgleich",
         " trans_density_adjust_assign_help", "14", classFirst, see},
        {ITEM(shortcut_trans1_block_selection), "Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection",
         "Block selection", "14", classFirst, see},
        {ITEM(shortcut_phys_pa_input_value), "Analog Output 1  |de|Analog Output 1", nullptr, "14", classFirstNoHelp, see},
        {ITEM(shortcut_trans1_out_value), "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value",
         nullptr, "14", classFirstNoHelp, see},
        {ITEM(shortcut_trans1_access_code), "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso",
         "Access Code", "12", labelFirst, see},
        {ITEM(shortcut_define_private_code), "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato",
         "Define private code", "12", labelFirst, see},
        {ITEM(shortcut_trans1_status_access), "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso",
         "Status access", "12", labelFirst, see},
        {ITEM(shortcut_std_Test_Anzeige), "Test display  |de|Test Anzeige", nullptr, "12",
         "label classes type enumerators handling done", "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar"},
    };
    for (const Case& c : cases) {
        // The name is taken before the run and streamed after each expectation, so a failing row
        // names its item.
        const std::string name = calc.definition(c.id)->name();
        auto obj = run(c.id, c.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), c.label) << name;
        // A null help in the row means the variable must have no help at all. The guard on the
        // next line keeps an absent help from being dereferenced once this check has already
        // failed.
        EXPECT_EQ(v.help().has_value(), c.help != nullptr) << name;
        if (c.help && v.help()) {
            EXPECT_EQ(v.help()->str(), c.help) << name;
        }
        EXPECT_EQ(classesOf(v), c.classes) << name;
        // The steps are read from this run's call log, so the order in which the callback sets its
        // attributes is checked, not only the result.
        EXPECT_EQ(stepsOf(calls), c.steps) << name;
        EXPECT_EQ(typeOf(*v.type()), "enumerated 1, max 1") << name;
        EXPECT_EQ(enumeratorsOf(v), (Entries{{1, c.enumerator, ""}})) << name;
        EXPECT_EQ(valuesOf(*v.type()), "no default") << name;
        EXPECT_EQ(handlingOf(v), "R") << name;
        // No shortcut item may store anything.
        EXPECT_EQ(storeCalls, 0) << name;
    }
}

// Two helps too long for the table are checked by prefix, substring and suffix, so runs of three
// blanks and a missing blank between sentences must survive as they are.
TEST_F(ShortcutVariablesTest, LongHelpTextsKeepTheirBlanks)
{
    auto zero = run(ITEM(shortcut_trans1_zero_point_adjust));
    EXPECT_EQ(classesOf(variable(zero)), "14");
    // rfind with start 0 can only match at position 0, so this is a starts-with test covering the
    // English part up to the German marker.
    EXPECT_EQ(variable(zero).help()->str().rfind("Initiates an adjustment cycle that determines the true zero point   "
                                                 "offset value during no-flow process conditions.  |de|",
                                                 0),
              0u);
    auto gsd = run(ITEM(shortcut_phys_ident_number));
    EXPECT_EQ(variable(gsd).label()->str(), "Selection GSD  |de|Selection GSD");
    const std::string help = variable(gsd).help()->str();
    EXPECT_NE(help.find("provided   by the PNO"), std::string::npos);
    EXPECT_NE(help.find("haben.Der Benutzer"), std::string::npos);
    // 37 is the length of the closing Spanish sentence, so the help must end with exactly that
    // sentence. A help shorter than 37 characters would make substr throw.
    EXPECT_EQ(help.substr(help.size() - 37), "El usuario puede elegir uno de ambos.");
}

// Runs the user role item with phys_measid 1 and then 2. Every expectation is the same on both
// passes, so the result must not depend on that value.
TEST_F(ShortcutVariablesTest, UserRoleIsMaintenanceOrSpecialistWithSpecialistByDefault)
{
    for (int round = 0; round < 2; ++round) {
        host.values["phys_measid"] = CDDCommonVariant(round + 1);
        auto obj = run(ITEM(_FDT_UserRole));
        const CDDVariable& v = variable(obj);
        // The label is set exactly once, to the empty string.
        EXPECT_EQ(count("CDDVariable::putLabel(\"\")"), 1);
        EXPECT_EQ(v.label()->str(), "");
        EXPECT_FALSE(v.help().has_value());
        EXPECT_EQ(classesOf(v), "12");
        EXPECT_EQ(stepsOf(calls), "label classes type enumerators default handling done");
        EXPECT_EQ(enumeratorsOf(v), (Entries{{0, "Maintenance", ""}, {1, "Specialist", ""}}));
        // The default 1 picks Specialist, the second of the two enumerators.
        EXPECT_EQ(valuesOf(*v.type()), "default int:1");
        EXPECT_EQ(handlingOf(v), "RW");
        EXPECT_EQ(count("CDDVariable::putHandling(1, true)"), 1);
        // putHandling(1, true) must come exactly once, and before the first putHandling(0, true);
        // together the two calls give RW.
        EXPECT_LT(first("CDDVariable::putHandling(1, true)"), first("CDDVariable::putHandling(0, true)"));
        EXPECT_EQ(storeCalls, 0);
    }
}

}  // namespace items_shortcut_variables_test
