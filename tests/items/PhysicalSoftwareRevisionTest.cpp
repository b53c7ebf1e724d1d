// The software revision's overlay variables: one label, no help, class flag, type with its setup,
// default and read handling of each.
#include "ItemTest.h"

#include <cstdint>
#include <string>

namespace items_physical_software_revision_test {

using namespace itemtest;

// The fixture adds nothing to ItemTest. Each row is an independent run whose recorded calls are
// summarised by stepsOf.
class PhysicalSoftwareRevisionTest : public ItemTest {};

TEST_F(PhysicalSoftwareRevisionTest, EveryVariableCarriesItsShape)
{
    // All overlay variables share this one label, and none carries help.
    const char* const label =
        "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  "
        "|es|Revisión de software";
    // Expected class flags, type shape, default and step string, in the rendered text forms used
    // by the ItemTest helpers.
    struct Row {
        std::int32_t id;
        Callback callback;
        std::string classes;
        std::string type;
        std::string values;
        std::string steps;
    };
    // The step string for rows without a default: label, classes, type, handling and done.
    const char* const character = "label classes type handling done";
    // Only the numeric variant has class 12, a 2-byte size and a default of 0. The byte-sized
    // parts and the rest carry class 14 and no default.
    const Row rows[] = {
        {ITEM(phys_software_rev_numeric), "12", "unsigned 2, range -1, %u / %u", "default int:0",
         "label classes type default handling done"},
        {ITEM(phys_software_rev_000), "14", "unsigned 1, range -1, %u / %u", "no default", character},
        {ITEM(phys_software_rev_001), "14", "unsigned 1, range -1, %u / %u", "no default", character},
        {ITEM(phys_software_rev_002), "14", "unsigned 1, range -1, %u / %u", "no default", character},
        {ITEM(phys_software_rev_003), "14", "unsigned 1, range -1, %u / %u", "no default", character},
        {ITEM(phys_software_rev_004), "14", "unsigned 1, range -1, %u / %u", "no default", character},
        {ITEM(phys_software_rev_005), "14", "unsigned 1, range -1, %u / %u", "no default", character},
        {ITEM(phys_software_rev_rest), "14", "code 7", "no default", character},
    };
    for (const Row& row : rows) {
        auto obj = run(row.id, row.callback);
        const CDDVariable& v = variable(obj);
        // The trace is set after run because it takes the name from the built variable's own
        // definition.
        SCOPED_TRACE(v.getcDefinition()->name());
        EXPECT_EQ(v.label()->str(), label);
        EXPECT_FALSE(v.help().has_value());
        // Not even the empty help text is put, so the help step never starts.
        EXPECT_EQ(count("CDDVariable::putHelp(\"\")"), 0);
        EXPECT_EQ(classesOf(v), row.classes);
        EXPECT_EQ(typeOf(*v.type()), row.type);
        EXPECT_EQ(valuesOf(*v.type()), row.values);
        EXPECT_EQ(handlingOf(v), "R");
        // The default step appears only for the numeric row, matching its "default int:0".
        EXPECT_EQ(stepsOf(calls), row.steps);
        EXPECT_EQ(storeCalls, 0);
    }

    // The rest of the revision: a 10-character text without formats, scaling or range count.
    auto rest = run(ITEM(phys_software_rev_rest));
    const CDDType& type = *variable(rest).type();
    EXPECT_EQ(type.code(), TYPE_VISIBLE_STRING);
    EXPECT_EQ(type.size(), 10);
    EXPECT_FALSE(type.displayFormat().has_value());
    EXPECT_FALSE(type.editFormat().has_value());
    EXPECT_FALSE(type.scalingFactor().has_value());
    // Unlike the unsigned rows, which render with range -1, this string type has no range count
    // set at all.
    EXPECT_FALSE(type.maxRangeNo().has_value());
}

}  // namespace items_physical_software_revision_test
