// The physical block's late items: label, help, classes, type, formats, limits, default,
// enumerators, unit, handling and post-edit actions of each variable with the order of its steps;
// block, index, operation and data items of each command, the constant of the unit-to-bus write.
#include "ItemTest.h"

#include <cstdint>
#include <string>

namespace items_physical_late_items_test {

using namespace itemtest;

// Empty fixture over ItemTest; all helpers come from it or the itemtest namespace.
class PhysicalLateItemsTest : public ItemTest {};

// Each variable is built twice on one object, and both passes must give the same label, help,
// classes, type, default, unit, handling and steps, so the callback has to replace its attributes
// rather than add to them.
TEST_F(PhysicalLateItemsTest, EveryVariableCarriesItsShape)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* help;   // null: no help step
        // These fields hold the strings that classesOf, typeOf, valuesOf, unitOf and handlingOf
        // render; "-" stands for no unit.
        std::string classes;
        std::string type;
        std::string values;
        std::string unit;
        std::string handling;
        std::string steps;
    };
    // Three shared step orders: notAvailable has no help step, confirmation ends with post-edit
    // actions, and time sets classes before the label and the unit after handling, followed by
    // type, display and edit formats and limits.
    const char* const notAvailable = "label classes type enumerators handling done";
    const char* const confirmation = "label help classes type enumerators handling actions done";
    const char* const time = "classes label handling unit type display edit limits done";
    // The plain unit-to-bus variable has an empty label and expects only one putLabel call; its
    // offline and online forms carry a label, help and confirmation actions.
    const Row rows[] = {
        {ITEM(VarVerweis1), "Assign sys.error  |de|Zuord.Systemf.", nullptr, "12", "enumerated 1, max 0",
         "no default", "-", "R", notAvailable},
        {ITEM(VarVerweis2), "Assign proc.err  |de|Zuord.Prozessf.", nullptr, "12", "enumerated 1, max 0",
         "no default", "-", "R", notAvailable},
        {ITEM(phys_hmi_lcd_backlight), "Backlight  |de|Hintergrundbeleuchtung", "Backlight  |de|Hintergrundbeleuchtung",
         "14", "float, range 0, 4.0f / 4.0f", "default double:50, min double:0, max double:100", "%", "RW",
         "label help classes unit type default display edit limits handling done"},
        {ITEM(phys_operation_hours_s_r), "Hrs. Since Reset  |de|Std. seit Reset", "Hrs. Since Reset", "14",
         "float, range 0, 7.2f / %G", "default int:0, min double:0, max double:1e+21", "h", "R",
         "label help classes type default display limits unit handling done"},
        {ITEM(phys_hmi_language_group), "|en|Language Group  |de|Sprach Gruppe", "Language Group", "14",
         "enumerated 1, max 0", "default int:0", "-", "R",
         "label help classes type default enumerators handling done"},
        {ITEM(phys_access_code_counter), "|en|ACCESS CODE CNTR  |de|Zugriffscode Zaehl.", "ACCESS CODE CNTR", "14",
         "float, range -1, 7.0f / %G", "no default", "-", "R", "label help classes type display handling done"},
        {ITEM(phys_cycle_calc_tot), "CYCL._CALC._TOT.", "CYCL._CALC._TOT.", "14", "enumerated 1, max 0",
         "default int:0", "-", "RW", "label help classes type default enumerators handling done"},
        {ITEM(TB_SA_RISETIME), "|en|Risetime|de|Anstiegszeit|fr|T.Effect.Mont.B|it|Tempo Att.Salita", nullptr, "2,9",
         "float, range 0, 5.3f / 5.3f", "no default, min double:-1e+21, max double:1e+21", "|en|ms", "R", time},
        {ITEM(TB_SA_MEASURING_PERIOD), "|en|Measuring Period|de|Messperiode|fr|Periode Mesure|it|Periodo Misura",
         nullptr, "2", "float, range 0, 5.3f / 5.3f", "no default, min double:-1e+21, max double:1e+21", "|en|ms",
         "R", time},
        {ITEM(phys_pa_set_unit_to_bus), "", nullptr, "14", "enumerated 1, max 1", "no default", "-", "R",
         notAvailable},
        {ITEM(phys_pa_set_unit_to_bus_offline), "Set unit to bus  |de|Setze Einheit", "Set unit to bus  |de|Setze Einheit",
         "12", "enumerated 1, max 1", "no default", "-", "RW", confirmation},
        {ITEM(phys_pa_set_unit_to_bus_online), "Set unit to bus  |de|Setze Einheit", "Set unit to bus  |de|Setze Einheit",
         "12", "enumerated 1, max 1", "no default", "-", "RW", confirmation},
    };
    for (const Row& row : rows) {
        // A second call on the same object leaves the same attributes.
        std::unique_ptr<CDDObject> obj = object(row.id);
        // The second pass runs the callback on the object the first pass already filled.
        for (int pass = 0; pass < 2; ++pass) {
            runOn(obj.get(), row.callback);
            const CDDVariable& v = variable(obj);
            SCOPED_TRACE(v.getcDefinition()->name() + " pass " + std::to_string(pass));
            EXPECT_EQ(v.label()->str(), row.label);
            // An empty label expects one putLabel call and any other label two; as the count is
            // the same on both passes, the recorded calls start afresh with each runOn.
            EXPECT_EQ(countStarting("CDDVariable::putLabel("), std::string(row.label).empty() ? 1 : 2);
            // Help is present exactly when the row gives one; a null row help also means no help
            // step.
            EXPECT_EQ(v.help().has_value(), row.help != nullptr);
            if (row.help) {
                EXPECT_EQ(v.help()->str(), row.help);
            }
            EXPECT_EQ(classesOf(v), row.classes);
            EXPECT_EQ(typeOf(*v.type()), row.type);
            EXPECT_EQ(valuesOf(*v.type()), row.values);
            EXPECT_EQ(unitOf(v), row.unit);
            EXPECT_EQ(handlingOf(v), row.handling);
            EXPECT_EQ(stepsOf(calls), row.steps);
            // No object-store call is made while these variables are built.
            EXPECT_EQ(storeCalls, 0);
        }
    }
    // Classes set in the listed order: 9 before 2.
    run(ITEM(TB_SA_RISETIME));
    // first gives a call's position in the record; class 9 is set before 2 even though classesOf
    // renders "2,9".
    EXPECT_LT(first("CDDVariableClass::putClassInfo(9, true)"), first("CDDVariableClass::putClassInfo(2, true)"));
}

// Enumerator texts and post-edit actions per variable; "-" means no actions.
TEST_F(PhysicalLateItemsTest, EnumeratorsAndPostEditActions)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        ValueTexts enumerators;
        // Actions render as postEdit:name; once per action.
        std::string actions;
    };
    // The plain unit-to-bus variable lists 0 and 1 with their digits as texts; its offline and
    // online forms list only 1 with a confirm text, and each names its own post-edit method.
    const Row rows[] = {
        {ITEM(VarVerweis1), {{0, "Not available in PROFIBUS|de|Über PROFIBUS nicht verfügbar"}}, "-"},
        {ITEM(VarVerweis2), {{0, "Not available in PROFIBUS|de|Über PROFIBUS nicht verfügbar"}}, "-"},
        {ITEM(phys_hmi_language_group),
         {{0, "unknown  |de|unbekannt  |fr|inconnue  |it|sconosciuto"}, {1, "West Eu / USA"},
          {2, "East Eu / Scand."}, {3, "Asia"}},
         "-"},
        {ITEM(phys_cycle_calc_tot),
         {{0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"}, {1, "On  |de|Ein  |fr|Activé  |it|Attivato"}},
         "-"},
        {ITEM(phys_pa_set_unit_to_bus), {{0, "0"}, {1, "1"}}, "-"},
        {ITEM(phys_pa_set_unit_to_bus_offline), {{1, "confirm|de|Bestätigen"}},
         "postEdit:set_unit_to_bus_offline_post_edit;"},
        {ITEM(phys_pa_set_unit_to_bus_online), {{1, "confirm|de|Bestätigen"}},
         "postEdit:set_unit_to_bus_online_post_edit;"},
    };
    for (const Row& row : rows) {
        // run builds a fresh object for the id and runs the callback on it.
        auto obj = run(row.id, row.callback);
        SCOPED_TRACE(calc.definition(row.id)->name());
        EXPECT_EQ(valueTextsOf(variable(obj)), row.enumerators);
        EXPECT_EQ(actionsOf(variable(obj)), row.actions);
    }
}

// Each command must name its block, index, operation and data items.
TEST_F(PhysicalLateItemsTest, CommandsAddressTheirBlockIndexAndDataItems)
{
    struct Row {
        std::int32_t command;
        Callback callback;
        const char* block;
        enumDDCommandOperationType operation;
        std::int32_t index;
        // Pairs of a variable id and 0, as dataItemsOf renders them.
        DataItems items;
    };
    const char* const physical = "physical_block";
    // Read and write of one variable share block, index and data item; the two transducer items go
    // to transducer_block_1 at 116 and 115.
    const Row rows[] = {
        {ITEM(read_phys_hmi_lcd_backlight), physical, OPERATION_READ, 65, {{item::phys_hmi_lcd_backlight, 0}}},
        {ITEM(write_phys_hmi_lcd_backlight), physical, OPERATION_WRITE, 65, {{item::phys_hmi_lcd_backlight, 0}}},
        {ITEM(read_phys_operation_hours_s_r), physical, OPERATION_READ, 74, {{item::phys_operation_hours_s_r, 0}}},
        {ITEM(read_phys_hmi_language_group), physical, OPERATION_READ, 75, {{item::phys_hmi_language_group, 0}}},
        {ITEM(read_phys_access_code_counter), physical, OPERATION_READ, 84, {{item::phys_access_code_counter, 0}}},
        {ITEM(read_phys_cycle_calc_tot), physical, OPERATION_READ, 85, {{item::phys_cycle_calc_tot, 0}}},
        {ITEM(write_phys_cycle_calc_tot), physical, OPERATION_WRITE, 85, {{item::phys_cycle_calc_tot, 0}}},
        {ITEM(read_TB_SA_RISETIME), "transducer_block_1", OPERATION_READ, 116, {{item::TB_SA_RISETIME, 0}}},
        {ITEM(read_TB_SA_MEASURING_PERIOD), "transducer_block_1", OPERATION_READ, 115,
         {{item::TB_SA_MEASURING_PERIOD, 0}}},
        {ITEM(read_phys_pa_set_unit_to_bus), physical, OPERATION_READ, 40, {{item::phys_pa_set_unit_to_bus, 0}}},
    };
    for (const Row& row : rows) {
        const std::string name = calc.definition(row.command)->name();
        SCOPED_TRACE(name);
        auto obj = run(row.command, row.callback);
        const CDDCommand& c = command(obj);
        // ASSERT ends the row before a null block or index is dereferenced.
        ASSERT_NE(c.block(), nullptr);
        EXPECT_EQ(c.block()->getcDefinition()->name(), row.block);
        ASSERT_NE(c.index(), nullptr);
        EXPECT_EQ(c.index()->value(), row.index);
        EXPECT_EQ(c.operation(), row.operation);
        EXPECT_EQ(dataItemsOf(c), row.items);
        expectTheBuildsItemSets(c, name);
    }
}

// Unlike the other commands, the unit-to-bus write sends a constant in its request rather than a
// reference to the variable.
TEST_F(PhysicalLateItemsTest, UnitToBusWriteCarriesTheConstantOne)
{
    auto obj = run(ITEM(write_phys_pa_set_unit_to_bus));
    const CDDCommand& c = command(obj);
    ASSERT_NE(c.block(), nullptr);
    EXPECT_EQ(c.block()->getcDefinition()->name(), "physical_block");
    EXPECT_EQ(c.index()->value(), 40);
    EXPECT_EQ(c.operation(), OPERATION_WRITE);
    // ASSERT guards the items()[0] reads below.
    ASSERT_EQ(c.transactions()->size(), 1u);
    const CDDTransaction& transaction = c.transactions()->items()[0];
    EXPECT_EQ(transaction.number(), 0);
    // The reply is present but holds no item.
    EXPECT_EQ(transaction.reply()->size(), 0u);
    ASSERT_EQ(transaction.request()->size(), 1u);
    const CDDDataItem& data = transaction.request()->items()[0];
    // A constant item: int 1, with no referenced definition and no mask.
    EXPECT_EQ(data.kind(), DATAITEM_CONSTANT);
    ASSERT_TRUE(data.constant().has_value());
    EXPECT_EQ(data.constant()->describe(), "int:1");
    EXPECT_FALSE(data.reference().definition().has_value());
    EXPECT_FALSE(data.mask().has_value());
    // The empty reply is attached after the request's item.
    EXPECT_LT(first("CDDDataItemList::Add("), first("CDDTransaction::setReply("));
}

}  // namespace items_physical_late_items_test
