// The physical block's identification and service data, the local references to other menus, the
// I/O type with its placeholder, the numbers, and the manufacturer parameter tab.
#include "ItemTest.h"

#include <optional>
#include <string>
#include <vector>

namespace items_physical_service_data_test {

using namespace itemtest;

// Uses the shared ItemTest setup unchanged. Every test drives one item through run, object or
// runOn and then inspects the result and the recorded calls.
class PhysicalServiceDataTest : public ItemTest {};

// Summarises the calls as a step string after dropping every call whose name starts with
// CDDVariable::setPostReadActions. The phys_sw_rev_amp row is then compared against a string
// containing a single "actions" step.
std::string stepsWithoutSetters(const Calls& all)
{
    Calls kept;
    // An rfind starting at position 0 can only match at the start, so this is a prefix test and
    // not a search anywhere in the call.
    for (const auto& call : all)
        if (call.rfind("CDDVariable::setPostReadActions", 0) != 0)
            kept.push_back(call);
    return stepsOf(kept);
}

TEST_F(PhysicalServiceDataTest, StringsCarryTheirTextsDefaultsAndHandling)
{
    // One visible-string variable: its label and help texts, the text of its default value, and
    // its handling as rendered by handlingOf.
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* help;
        const char* defaultText;
        const char* handling;
    };
    // Most defaults are a single space. Only phys_sensor_type and phys_sw_rev_io carry a real
    // default text. The \x escapes keep those label bytes exact regardless of source encoding.
    const Row rows[] = {
        {ITEM(phys_serial_num), "Serial number  |de|Seriennummer  |fr|s\xE9rie nombre  |it|serie numero",
         "Series number", " ", "R"},
        {ITEM(phys_sensor_type), "Sensor type  |de|Sensor Type  |fr|Type de capteur  |it|Tipo sensore", "Sensor type",
         "Vantor", "R"},
        {ITEM(phys_hw_rev_sensor),
         "HW-Revision sensor  |de|HW-Revision Aufnehmer  |fr|HW-Revision capteur  |it|HW-Revision sensore",
         "HW-Revision sensor", " ", "RW"},
        {ITEM(phys_prod_num_sensor), "Prod-No. sensor  |de|Prod-Nr.Aufnehmr  |fr|No. prod. capteur  |it|No. prod. sensore",
         "Prod-No. sensor", " ", "R"},
        {ITEM(phys_hw_rev_amp), "HW-Rev. amp.  |de|HW-Rev. Verst\xE4r.  |fr|HW-Rev. amplifier  |it|HW-Rev. amplifier",
         "HW-Revision amplifier", " ", "RW"},
        {ITEM(phys_sw_rev_amp),
         "SW-Rev. amp.  |de|SW-Rev. Verst\xE4r.  |fr|SW-Revision amplifier  |it|SW-Revision amplifier",
         "SW-Revision amplifier", " ", "R"},
        {ITEM(phys_sw_rev_t_dat), "SW-Rev. T-DAT  |de|SW-Rev. T-DAT  |fr|SW-Rev. T-DAT  |it|SW-Rev. T-DAT",
         "SW-Revision T-DAT", " ", "R"},
        {ITEM(phys_hw_rev_io), "HW-Revision I/O  |de|HW-Revision A/E", "HW-Revision I/O", " ", "RW"},
        {ITEM(phys_sw_rev_io), "SW-Revision I/O  |de|SW-Rev. A/E  |fr|SW-Rev. E/S  |it|SW-Rev. I/O",
         "SW-Revision I/O", "V2.03.00", "R"},
        {ITEM(phys_prod_num_io), "Prod-No. I/O  |de|Prod-Nr.  A/E  |fr|No. prod. E/S  |it|No. prod. I/O",
         "Prod-No. I/O", " ", "RW"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(calc.definition(r.id)->name());
        // Each row is run on a fresh call record, so the step strings below cover just this item.
        auto obj = run(r.id, r.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), r.label);
        EXPECT_EQ(v.help()->str(), r.help);
        // Every string here carries only class flag 14, the same as the read-only and writable
        // rows.
        EXPECT_EQ(classesOf(v), "14");
        EXPECT_EQ(v.type()->code(), TYPE_VISIBLE_STRING);
        // All of these strings share the type code and the 16-character size. Rows differ only in
        // their texts and their handling.
        EXPECT_EQ(v.type()->size(), 16);
        // ASSERT stops the row before the default is dereferenced when the type has none.
        ASSERT_TRUE(v.type()->defaultValue());
        EXPECT_EQ(v.type()->defaultValue()->type(), CDDCommonVariant::String);
        EXPECT_EQ(v.type()->defaultValue()->getString().str(), r.defaultText);
        EXPECT_EQ(handlingOf(v), r.handling);
        // No row stores anything into the host while its attributes are calculated.
        EXPECT_EQ(storeCalls, 0);
        // phys_sw_rev_amp is the only row with a post-read action, so it alone expects an actions
        // step and needs the setter calls filtered out of the step string.
        if (r.id == item::phys_sw_rev_amp) {
            // The post-read action stands between the default and the handling.
            EXPECT_EQ(actionsOf(v),
                      "postRead:method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00_without_new_reading;");
            // The "actions" step comes after the default and before handling. Moving the action
            // elsewhere in the calculation changes this string.
            EXPECT_EQ(stepsWithoutSetters(calls), "label help classes type default actions handling done");
        } else {
            EXPECT_EQ(actionsOf(v), "-");
            // Without actions, the step list ends with handling and done.
            EXPECT_EQ(stepsOf(calls), "label help classes type default handling done");
        }
    }
}

TEST_F(PhysicalServiceDataTest, OtherVariablesCarryTheirAttributesInTheirOrder)
{
    // Shared by std_phys_io_type and phys_io_type, which differ in help, class flags and
    // enumerators.
    const char* const ioLabel = "I/O Type  |de|A/E Typ  |fr|Type E/S  |it|Tipo I/O";
    // Used by both ident-number variants together with the single enumerator text below.
    const char* const identLabel = "PROFIBUS Ident Number  |fr|Num\xE9ro d'indentification PROFIBUS  |it|Numero di "
                                   "identificazione PROFIBUS  |es|N\xBA de identificaci\xF3n PROFIBUS";
    const char* const identEntry = "see Menu View: Device/PROFIBUS reset, 'Selection GSD'  |de|s. Men\xFC  "
                                   "'Ger\xE4t/PROFIBUS reset, 'Selection GSD'";
    // One variable's expected attributes, each in the text form produced by the ItemTest render
    // helpers, plus its full step string.
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        std::optional<const char*> help;   // none: no help step
        const char* classes;
        const char* type;
        const char* values;
        ValueTexts entries;
        const char* handling;
        const char* unit;
        const char* steps;
    };
    // The help value "(long)" marks a help that exists but whose text is checked in
    // IdentNumberHelpIsOneMultilingualText instead. phys_bus_address has an empty help that is
    // still present, so it still has a help step.
    const Row rows[] = {
        {ITEM(phys_ident_number_verweis), identLabel, "(long)", "12", "enumerated 1, max 0", "default int:1",
         {{1, identEntry}}, "R", "-", "label help classes type default enumerators handling done"},
        {ITEM(phys_ident_number_verweis_VH), "V6H1   Selection GSD", "(long)", "12", "enumerated 1, max 0",
         "default int:1", {{1, identEntry}}, "R", "-", "label help classes type default enumerators handling done"},
        {ITEM(phys_bus_address), "Instrument Addresse  |de|Ger\xE4teadresse", "", "14", "unsigned 1, range -1, %u / %u",
         "default int:0", {}, "R", "-", "label help classes type default handling done"},
        {ITEM(std_DevMat_V6H2), "Set Unit to Bus  |de|Setze Einheit  |fr|Set Unit to Bus  |it|Set Unit to Bus", {},
         "12", "enumerated 1, max 0", "default int:0",
         {{0, "see Menu Device: Set Unit To Bus  |de|s. Men\xFC Ger\xE4t: Set Unit To Bus  |fr|voir Menu Appareil: Set "
              "Unit To Bus  |it|vedere Menu Dispositivo: Set Unit To Bus"}},
         "R", "-", "label classes type default enumerators handling done"},
        {ITEM(std_phys_io_type), ioLabel, {}, "12", "enumerated 1, max 0", "default int:0", {}, "R", "-",
         "label classes type default handling done"},
        {ITEM(phys_io_type), ioLabel, "I/O Type", "14", "enumerated 1, max 0", "default int:0",
         {{0, "unknown  |de|unbekannt  |fr|inconnue  |it|sconosciuto"}, {1, "PROFIBUS DP"}, {2, "PROFIBUS PA"}}, "R",
         "-", "label help classes type default enumerators handling done"},
        {ITEM(phys_operating_hours), " operating_hours", " operating_hours_sens_Help", "9,14",
         "float, range -1, %G / %G", "no default", {}, "R", "h", "label help classes type handling unit done"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(calc.definition(r.id)->name());
        auto obj = run(r.id, r.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), r.label);
        // ASSERT stops the row on a presence mismatch, so the dereferences below only run when
        // both sides agree.
        ASSERT_EQ(v.help().has_value(), r.help.has_value());
        // The "(long)" placeholder skips the text comparison, leaving only presence and call
        // counts checked.
        if (r.help && std::string(*r.help) != "(long)") {
            EXPECT_EQ(v.help()->str(), *r.help);
        }
        // A present help takes two putHelp calls, even when its text is empty, as with
        // phys_bus_address. An absent help takes none.
        EXPECT_EQ(countStarting("CDDVariable::putHelp"), r.help ? 2 : 0);
        EXPECT_EQ(classesOf(v), r.classes);
        EXPECT_EQ(typeOf(*v.type()), r.type);
        EXPECT_EQ(valuesOf(*v.type()), r.values);
        // Enumerator texts are compared with their values. Rows with no enumerators expect an
        // empty list, and their step string then omits "enumerators".
        EXPECT_EQ(valueTextsOf(v), r.entries);
        EXPECT_EQ(handlingOf(v), r.handling);
        EXPECT_EQ(unitOf(v), r.unit);
        EXPECT_EQ(actionsOf(v), "-");
        // The step string fixes the order of the attributes. For example, phys_operating_hours
        // places its unit after handling.
        EXPECT_EQ(stepsOf(calls), r.steps);
        EXPECT_EQ(storeCalls, 0);
    }
}

// The help text is too long to list in a table row. Only its start, two language boundaries and
// its end are checked, and then the _VH twin must produce exactly the same text.
TEST_F(PhysicalServiceDataTest, IdentNumberHelpIsOneMultilingualText)
{
    auto obj = run(ITEM(phys_ident_number_verweis));
    const std::string help = variable(obj).help()->str();
    // The spaces inside these fragments are part of the stored text and must match exactly.
    EXPECT_TRUE(help.starts_with("Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO."));
    EXPECT_NE(help.find("parameters.  |de|Jedes PROFIBUS-DP /EN50170/ Ger\xE4t muss eine"), std::string::npos);
    EXPECT_NE(help.find("L'utente pu\xF3   scegliere tra i due  |es|Todo aparato"), std::string::npos);
    EXPECT_TRUE(help.ends_with("del perfil o del fabricante. El usuario puede elegir uno de ambos."));
    auto twin = run(ITEM(phys_ident_number_verweis_VH));
    EXPECT_EQ(variable(twin).help()->str(), help);
}

TEST_F(PhysicalServiceDataTest, AmplifierRevisionNumberHasOnlyAnEmptyLabel)
{
    // This item is not driven through run. The object is built first so its handling can be
    // preset, and only then is the calculation member called on it.
    auto obj = object(item::phys_sw_rev_amp_As_Integer);
    auto& v = static_cast<CDDVariable&>(*obj);
    v.putHandling(HANDLING_WRITE, true);   // the host's handling stays as it was
    runOn(obj.get(), &CAttributeCalculation::calc_phys_sw_rev_amp_As_Integer);
    EXPECT_EQ(v.label()->str(), "");
    // Unlike the other variables, the label is put once with the empty text and never with a real
    // one.
    EXPECT_EQ(countStarting("CDDVariable::putLabel"), 1);
    EXPECT_FALSE(v.help());
    EXPECT_EQ(classesOf(v), "12");
    EXPECT_EQ(v.type()->code(), TYPE_INTEGER);
    EXPECT_EQ(v.type()->size(), 4);
    EXPECT_EQ(v.type()->displayFormat()->str(), "%d");
    EXPECT_EQ(v.type()->editFormat()->str(), "%d");
    // Range count -1 as on the other variables, while the formats here are plain %d.
    EXPECT_EQ(v.type()->maxRangeNo(), -1);
    EXPECT_EQ(valuesOf(*v.type()), "default int:10201");
    // No handling call is made. The write handling preset above therefore remains true, which the
    // next check relies on.
    EXPECT_EQ(countStarting("CDDVariable::putHandling"), 0);
    EXPECT_EQ(v.writeHandling(), true);
    // No help or handling step appears. The step string records only label, classes, type, default
    // and done.
    EXPECT_EQ(stepsOf(calls), "label classes type default done");
}

// Entries are unqualified here, and access is issued after the entries, as with the Last-placed
// pages.
TEST_F(PhysicalServiceDataTest, ManufacturerTabSetsItsAccessAfterTheEntries)
{
    auto obj = run(ITEM(Tab_spec_parameter));
    const auto& menu = static_cast<const CDDMenu&>(*obj);
    EXPECT_EQ(menu.label()->str(), "Manufacturer Specific Parameter  |de|Herstellerspezifische Parameter");
    // The label is cleared exactly once with the empty string before its text is set.
    EXPECT_EQ(count("CDDMenu::putLabel(\"\")"), 1);
    EXPECT_FALSE(menu.help());
    EXPECT_EQ(menu.access(), ACCESS_OFFLINE);
    Names entries;
    for (const CDDMenuItem& entry : menu.items()->items()) {
        entries.push_back(entry.definition()->name());
        // None of the four entries may carry a qualification.
        EXPECT_TRUE(entry.qualifications().empty());
    }
    EXPECT_EQ(entries, (Names{"phys_actual_error_code", "std_DevMat_V6H2", "phys_bus_address", "phys_measid"}));
    EXPECT_EQ(countStarting("CDDMenu::putAccess"), 1);
    // Access is the second-to-last call, so it comes after every entry and directly before
    // putAttributesAvailable(true).
    EXPECT_EQ(first("CDDMenu::putAccess"), calls.size() - 2);
    EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)");
    EXPECT_TRUE(hostCalls().empty());
}

}  // namespace items_physical_service_data_test
