// The bus unit methods: the confirmed request in the dataset, the offline copy of unit and range
// into the first analog input block, and the online command with its two read-backs.
#include "MethodTest.h"

#include <memory>
#include <string>
#include <vector>

namespace methods_bus_units_test {

using namespace methodtest;

class BusUnitsTest : public MethodTest {};

// The acknowledge text as the scripted host records it: the call name around the full message,
// including the German part and its embedded newline.
const char* const kApply = "acknowledge(Apply the unit!  |de|Übernehmen Sie die Einheit, \nindem Sie 'OK' drücken!)";

TEST_F(BusUnitsTest, AttributesAndValidity)
{
    struct Row {
        Method method;
        const char* label;
        enumDDAccessType access;
    };
    const Row rows[] = {
        {METHOD(meth_set_unit_to_bus), "Set Unit to Bus  |de|Setze Einheit  |fr|Set Unit to Bus  |it|Set Unit to Bus",
         ACCESS_ONLINE},
        {METHOD(set_unit_to_bus_offline_post_edit), "Set unit to bus  |de|Setze Einheit", ACCESS_OFFLINE},
        {METHOD(set_unit_to_bus_online_post_edit), "Set unit to bus  |de|Setze Einheit", ACCESS_ONLINE},
    };
    // Each bus unit method is checked for its label, class flag 14, access type and validity.
    for (const Row& row : rows) {
        auto obj = object(row.method.id);
        expectAttributes(*obj, row.method.calc, row.label, 14, row.access);
        expectAlwaysValid(*obj, row.method.validity);
    }
}

TEST_F(BusUnitsTest, TheProcedureAsksFirstAndMarksTheRequest)
{
    // getMethodStatus yields the scripted status 2, and execute passes it through as its result.
    host.script.status = 2;
    auto obj = object(item::meth_set_unit_to_bus);
    // The recorded calls show the order: the method environment starts with 6, local variables are
    // handed over (one, ret=int:0), the message is shown, abort is checked, the request is marked
    // with 1, values are saved and the status is read. The environment is destroyed last.
    EXPECT_EQ(calc.execute_meth_set_unit_to_bus(0, obj.get(), 6, false), 2);
    EXPECT_EQ(host.script.calls,
              (Calls{"beginMethod(meth_set_unit_to_bus, 6)", "putLocalVariables", kApply, "isAbortPending",
                     "putIntValue(phys_pa_set_unit_to_bus, 1)", "saveValues", "getMethodStatus",
                     "~CMethodEnvironment"}));
    EXPECT_EQ(host.script.handOvers, std::vector<Calls>{Calls{"ret=int:0"}});
    EXPECT_EQ(host.script.values["phys_pa_set_unit_to_bus"], 1);

    // An abort after the message: nothing is assigned.
    host.script = {};
    // The first abort check comes right after the message, so phys_pa_set_unit_to_bus is never
    // assigned.
    host.script.abortFrom = 0;
    EXPECT_EQ(run(METHOD(meth_set_unit_to_bus)), -2);
    EXPECT_EQ(statements,
              (Calls{"putLocalVariables", kApply, "isAbortPending", "abortOnError(0)", "putMethodStatus(-2)"}));
    EXPECT_EQ(host.script.values.count("phys_pa_set_unit_to_bus"), 0u);
}

TEST_F(BusUnitsTest, OfflineTheUnitAndRangeAreCopied)
{
    // The body copies the transducer unit and the pv range into the out unit and range,
    // overwriting 1038, -5 and 5. Floats are recorded with six decimals.
    host.script.values["trans1_volume_flow_unit"] = 1351;
    host.script.values["func1_AI_pv_lower_range_value"] = 0.0;
    host.script.values["func1_AI_pv_upper_range_value"] = 100.0;
    host.script.values["func1_AI_out_unit"] = 1038;
    host.script.values["func1_AI_out_lower_range_value"] = -5.0;
    host.script.values["func1_AI_out_upper_range_value"] = 5.0;
    host.script.abortFrom = 0;   // nothing in the body can be aborted
    run(METHOD(set_unit_to_bus_offline_post_edit));
    EXPECT_EQ(statements, (Calls{"getIntValue(trans1_volume_flow_unit)", "putIntValue(func1_AI_out_unit, 1351)",
                                 "getFloatValue(func1_AI_pv_lower_range_value)",
                                 "putFloatValue(func1_AI_out_lower_range_value, 0.000000)",
                                 "getFloatValue(func1_AI_pv_upper_range_value)",
                                 "putFloatValue(func1_AI_out_upper_range_value, 100.000000)", "saveValues"}));
    EXPECT_EQ(host.script.values["func1_AI_out_unit"], 1351);
    EXPECT_EQ(host.script.values["func1_AI_out_lower_range_value"], 0.0);
    EXPECT_EQ(host.script.values["func1_AI_out_upper_range_value"], 100.0);
}

TEST_F(BusUnitsTest, OnlineTheWriteGoesFirstThenUnitThenRange)
{
    // Each command is followed by its own abort check, so the checks sit at positions 1, 3 and 5.
    const Calls all{"writeCommand(write_phys_pa_set_unit_to_bus)", "isAbortPending",
                    "readCommand(read_func1_AI_out_scale_2)",       "isAbortPending",
                    "readCommand(read_func1_AI_out_scale)",         "isAbortPending"};
    run(METHOD(set_unit_to_bus_online_post_edit));
    EXPECT_EQ(statements, all);

    for (int abortFrom : {0, 1, 2}) {
        SCOPED_TRACE(abortFrom);
        host.script = {};
        host.script.abortFrom = abortFrom;
        EXPECT_EQ(run(METHOD(set_unit_to_bus_online_post_edit)), -2);
        // abortFrom n keeps the first 2*(n+1) statements, up to the check that aborts. For n = 1
        // that keeps the write, the scale_2 read and both of their checks.
        Calls expected(all.begin(), all.begin() + 2 * (abortFrom + 1));
        expected.push_back("abortOnError(0)");
        expected.push_back("putMethodStatus(-2)");
        EXPECT_EQ(statements, expected);
    }

    host.script = {};
    host.script.abortFrom = 0;
    // With suppressAbort the reported abort is ignored, all three commands go out, and the result
    // is 0.
    EXPECT_EQ(run(METHOD(set_unit_to_bus_online_post_edit), true), 0);
    EXPECT_EQ(statements, all);
}

}  // namespace methods_bus_units_test
