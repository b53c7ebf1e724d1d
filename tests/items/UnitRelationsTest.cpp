// The transducer block's unit relations: the unit variable, the variables re-read with it, and the
// density relation's choice by the measuring instrument.
#include "ItemTest.h"

#include <memory>
#include <string>
#include <vector>

namespace items_unit_relations_test {

using namespace itemtest;

// Fixture that turns a unit relation's reread list into names, so one Names literal can check both
// its members and their order.
class UnitRelationsTest : public ItemTest {
protected:
    // Walks the reread definitions in stored order. reread() is dereferenced at once, so the
    // callback under test must have created the list before this runs.
    static Names reread(const CDDUnit& unit)
    {
        Names names;
        for (const auto& def : unit.reread()->items())
            names.push_back(def.name());
        return names;
    }
};

TEST_F(UnitRelationsTest, UnitAndRereadSet)
{
    // Each row pairs a relation's item and callback with its expected unit variable and its reread
    // names, in insertion order.
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* unit;
        Names reread;
    };
    // phys_measid 1 is set for the whole table so that the density row resolves to
    // trans1_unit_density. DensityUnitFollowsTheMeasuringInstrument shows that value 1 selects the
    // plain unit.
    host.values["phys_measid"] = CDDCommonVariant(1);
    const Row rows[] = {
        {item::TB_NOMINAL_SIZE_UNITS, &CAttributeCalculation::calc_TB_NOMINAL_SIZE_UNITS, "trans1_nominal_size_units",
         {"trans1_nominal_size", "trans1_actual_diameter"}},
        {item::TB_ZERO_POINT_UNIT, &CAttributeCalculation::calc_TB_ZERO_POINT_UNIT, "trans1_zero_point_unit",
         {"trans1_zero_point"}},
        {item::TB_SAMPLING_FREQ_UNITS, &CAttributeCalculation::calc_TB_SAMPLING_FREQ_UNITS,
         "trans1_sampling_freq_units", {"trans1_sampling_freq_value"}},
        {item::TB_UNIT_DENSITY, &CAttributeCalculation::calc_TB_UNIT_DENSITY, "trans1_unit_density",
         {"trans1_density"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(calc.definition(row.id)->name());
        auto obj = run(row.id, row.callback);
        // Each item in the table is a unit relation, so the base object returned by run is taken
        // as a CDDUnit.
        const auto& unit = static_cast<const CDDUnit&>(*obj);
        ASSERT_TRUE(unit.unit().has_value());
        EXPECT_EQ(unit.unit()->name(), row.unit);
        EXPECT_EQ(reread(unit), row.reread);
        EXPECT_TRUE(unit.attributesAvailable());
    }
}

TEST_F(UnitRelationsTest, ARelationSetsOnlyItsUnitAndRereadSet)
{
    // The log holds no store access here, so only the density relation depends on a stored value.
    // The order shows the unit is set first, then the reread list is created and filled in
    // declared order, and availability comes last.
    run(ITEM(TB_NOMINAL_SIZE_UNITS));
    EXPECT_EQ(calls,
              (Names{"CDDUnit::putUnit(trans1_nominal_size_units)", "CDDUnit::setReread()",
                     "CDDVariableDefinitionSet::Insert(trans1_nominal_size)",
                     "CDDVariableDefinitionSet::Insert(trans1_actual_diameter)",
                     "CDDObject::putAttributesAvailable(true)"}));
}

TEST_F(UnitRelationsTest, DensityUnitFollowsTheMeasuringInstrument)
{
    struct Case {
        int measid;
        const char* unit;
        // Number of phys_measid reads made before the unit is chosen.
        long fetches;
    };
    // Value 1 settles after one read. Value 2 needs a second read and still gives the plain unit.
    // Values 4, 8 and 0 all reach the _VRX unit after two reads.
    for (const Case c : {Case{1, "trans1_unit_density", 1}, Case{2, "trans1_unit_density", 2},
                         Case{4, "trans1_unit_density_VRX", 2}, Case{8, "trans1_unit_density_VRX", 2},
                         Case{0, "trans1_unit_density_VRX", 2}}) {
        SCOPED_TRACE(c.measid);
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        run(ITEM(TB_UNIT_DENSITY));
        Names expected;
        // Each read is logged as a store lookup followed by the value fetch, so each read adds one
        // pair.
        for (long k = 0; k < c.fetches; ++k) {
            expected.push_back("IAttributeCalcHost::getObjectStore()");
            expected.push_back("IObjectStore::getCurrentValue(phys_measid)");
        }
        for (std::string call : {"CDDUnit::putUnit(" + std::string(c.unit) + ")", std::string("CDDUnit::setReread()"),
                                 std::string("CDDVariableDefinitionSet::Insert(trans1_density)"),
                                 std::string("CDDObject::putAttributesAvailable(true)")})
            expected.push_back(call);
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(UnitRelationsTest, FetchedValuesGoWithTheCall)
{
    host.values["phys_measid"] = CDDCommonVariant(8);
    // Value 8 takes the two-read path. If the live count matches before and after, every value
    // object fetched during the call was released by the time the menu object is gone.
    const long before = CDDPersistent::liveCount();
    std::unique_ptr<CDDObject> obj = object(item::TB_UNIT_DENSITY);
    // The callback is called directly instead of through run, so the count covers only this object
    // and whatever the callback itself creates.
    calc.calc_TB_UNIT_DENSITY(0, obj.get());
    obj.reset();
    EXPECT_EQ(CDDPersistent::liveCount(), before);
}

}  // namespace items_unit_relations_test
