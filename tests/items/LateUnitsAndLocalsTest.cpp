// The late unit relations (unit variable, re-read set in order, the low-flow cut-off's choice by the
// cut-off's assignment) and the two local variables of the device methods.
#include "ItemTest.h"

#include <string>

namespace items_late_units_and_locals_test {

using namespace itemtest;

// Fixture that adds a helper listing a unit relation's re-read definitions by name, in their
// stored order.
class LateUnitsAndLocalsTest : public ItemTest {
protected:
    static Names reread(const CDDUnit& unit)
    {
        Names names;
        for (const auto& def : unit.reread()->items())
            names.push_back(def.name());
        return names;
    }
};

// Each fixed relation names one unit variable and an ordered re-read list. None of them reads the
// object store.
TEST_F(LateUnitsAndLocalsTest, FixedRelations)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* unit;
        Names reread;
    };
    const Row rows[] = {
        {ITEM(TB_UNIT_volume_flow_unit), "trans1_volume_flow_unit",
         {"trans1_volume_flow_value", "trans1_volume_flow_lower_limit", "trans1_volume_flow_upper_limit",
          "func1_AI_pv_upper_range_value", "func1_AI_pv_lower_range_value", "func1_AI_simulate_value"}},
        {ITEM(TB_UNIT_MASSFLOW), "trans1_unit_massflow",
         {"trans1_calc_mass_flow", "trans1_mass_flow_value", "func5_AI_pv_upper_range_value",
          "func5_AI_pv_lower_range_value", "func5_AI_simulate_value"}},
        {ITEM(TB_UNIT_CORR_VOL_FLOW), "trans1_unit_corr_vol_flow", {"trans1_corr_vol_flow_value"}},
        {ITEM(TB_UNIT_ref_density), "trans1_unit_ref_density", {"trans1_ref_density_value"}},
        {ITEM(TB_UNIT_temperature), "trans1_temperature_unit", {"trans1_temperature_value"}},
    };
    for (const Row& row : rows) {
        // The trace names the definition, so a failure shows which relation broke.
        SCOPED_TRACE(calc.definition(row.id)->name());
        auto obj = run(row.id, row.callback);
        const auto& unit = static_cast<const CDDUnit&>(*obj);
        ASSERT_TRUE(unit.unit().has_value());
        EXPECT_EQ(unit.unit()->name(), row.unit);
        EXPECT_EQ(reread(unit), row.reread);
        // A fixed relation never touches the object store.
        EXPECT_EQ(storeCalls, 0);
        // putUnit is recorded exactly once, as the first call of the run (index 0), before any
        // re-read entries.
        EXPECT_EQ(countStarting("CDDUnit::putUnit"), 1);
        EXPECT_EQ(first("CDDUnit::putUnit"), 0u);
    }
}

// The cut-off's unit depends on its assignment: 1 selects the volume flow unit, while 0 and 2 both
// select the mass flow unit. The re-read list stays the same.
TEST_F(LateUnitsAndLocalsTest, LowFlowCutoffUnitFollowsTheAssignment)
{
    struct Case {
        int assignment;
        const char* unit;
    };
    for (const Case c : {Case{1, "trans1_volume_flow_unit"}, Case{0, "trans1_unit_massflow"},
                         Case{2, "trans1_unit_massflow"}}) {
        SCOPED_TRACE(c.assignment);
        // The assignment is the only host value this relation reads, and it is set anew on each
        // pass.
        host.values["trans1_assign_low_flow_cutoff"] = CDDCommonVariant(c.assignment);
        auto obj = run(ITEM(TB_UNIT_for_low_flow_cutoff));
        const auto& unit = static_cast<const CDDUnit&>(*obj);
        ASSERT_TRUE(unit.unit().has_value());
        EXPECT_EQ(unit.unit()->name(), c.unit);
        EXPECT_EQ(reread(unit), Names{"trans1_on_value_low_flow_cutoff"});
        EXPECT_EQ(fetches("trans1_assign_low_flow_cutoff"), 1);
        // The host sees exactly one object store lookup and one value read, with nothing else.
        EXPECT_EQ(hostCalls(), (Calls{"IAttributeCalcHost::getObjectStore()",
                                      "IObjectStore::getCurrentValue(trans1_assign_low_flow_cutoff)"}));
        // The value must be read before the unit is put, because the unit is chosen from it.
        EXPECT_LT(first("IObjectStore::getCurrentValue"), first("CDDUnit::putUnit"));
    }
}

// Both local variables are one-byte integers shown and edited with %d, with scale 1 and no range
// number.
TEST_F(LateUnitsAndLocalsTest, LocalVariables)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* values;
        const char* handling;
        const char* steps;
    };
    // ABORT has default 1 and is read-write. Debug Unlock has no default and no handling. Their
    // step orders differ: ABORT puts the label before the classes, Debug Unlock after.
    const Row rows[] = {
        {ITEM(local_abort), "ABORT", "default int:1", "RW", "label classes type default handling done"},
        {ITEM(trans1_status_access_backup), "Debug Unlock", "no default", "-", "classes label type done"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        auto obj = run(row.id, row.callback);
        const CDDVariable& v = variable(obj);
        ASSERT_TRUE(v.label().has_value());
        EXPECT_EQ(v.label()->str(), row.label);
        // One putLabel with an empty string is recorded even though the label read back is not
        // empty.
        EXPECT_EQ(count("CDDVariable::putLabel(\"\")"), 1);
        EXPECT_EQ(countStarting("CDDVariable::putHelp"), 0);
        EXPECT_EQ(classesOf(v), "12");
        EXPECT_EQ(v.type()->code(), TYPE_INTEGER);
        EXPECT_EQ(v.type()->size(), 1);
        EXPECT_EQ(v.type()->scalingFactor(), 1.0);
        EXPECT_EQ(v.type()->displayFormat()->str(), "%d");
        EXPECT_EQ(v.type()->editFormat()->str(), "%d");
        EXPECT_EQ(v.type()->maxRangeNo(), -1);
        EXPECT_EQ(valuesOf(*v.type()), row.values);
        EXPECT_EQ(handlingOf(v), row.handling);
        // stepsOf reduces the call record to step names, so the full order of attribute puts is
        // compared.
        EXPECT_EQ(stepsOf(calls), row.steps);
        EXPECT_EQ(storeCalls, 0);
    }
}

}  // namespace items_late_units_and_locals_test
