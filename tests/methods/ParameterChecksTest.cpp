// The parameter check methods: the low-flow cut-off write, the alarm hysteresis check of both
// analog input blocks (single-precision arithmetic, NaN counted as invalid), the status limit
// clearing of the second analog input block and the nominal diameter replacement.
#include "MethodTest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace methods_parameter_checks_test {

using namespace methodtest;

// Used both as a hysteresis and as a limit, to show that a NaN on either side of the comparison
// makes the hysteresis invalid.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

class ParameterChecksTest : public MethodTest {
protected:
    // Runs as MethodTest::run does; in `statements` a float assignment stands without its value.
    int run(const Method& method, bool suppressAbort = false)
    {
        // For example "putFloatValue(trans1_assign_low_flow_cutoff, 2.000000)" becomes
        // "putFloatValue(trans1_assign_low_flow_cutoff)"; the value is then checked through
        // value(), so formatted floats such as NaN or 0.45 are never compared as text.
        const int status = MethodTest::run(method, suppressAbort);
        // rfind starting at position 0 matches only a prefix, so calls that merely contain the
        // text elsewhere are left alone.
        for (std::string& call : statements)
            if (call.rfind("putFloatValue(", 0) == 0)
                call = call.substr(0, call.find(", ")) + ")";
        return status;
    }

    // The dataset's value of a variable, as a float.
    float value(const char* name) { return static_cast<float>(host.script.values[name]); }
};

// Compared verbatim with the acknowledge call, so the double spaces before each language marker
// must stay.
const char* const kHysteresisText =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  |de|Alarm-"
    "Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  |fr|L'hystérésis du "
    "signal d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite d'alarme.  |it|L'isteresi per "
    "l'elaborazione dell'allarme non è valida e viene, pertanto impostata al 5 % dei valori limite.  |es|La "
    "histéresis de la alarma no es válida, por lo que se ajustará al 5% de los límites de la alarma.";

// Each row gives the calculation dispatch, label, flag and access type; only the diameter method
// has a label and only the status limit method is online.
TEST_F(ParameterChecksTest, AttributesAndValidity)
{
    struct Row {
        Method method;
        const char* label;
        int flag;
        enumDDAccessType access;
    };
    const Row rows[] = {
        {METHOD(meth_update_trans1_assign_low_flow_cutoff), "", 14, ACCESS_OFFLINE},
        {METHOD(method_check_func1_AI_alarm_hys), "", 2, ACCESS_OFFLINE},
        {METHOD(method_check_func5_AI_alarm_hys), "", 2, ACCESS_OFFLINE},
        {METHOD(method_set_status_limit_1), "", 2, ACCESS_ONLINE},
        {METHOD(method_Diameter_replace), "method_Diameter_replace", 14, ACCESS_OFFLINE},
    };
    for (const Row& row : rows) {
        auto obj = object(row.method.id);
        // The validity comes through the calculation object's dispatch.
        expectAttributes(*obj, row.method.calc, row.label, row.flag, row.access);
        expectAlwaysValid(*obj, row.method.validity);
    }
}

TEST_F(ParameterChecksTest, LowFlowCutoffIsWrittenUnchangedEveryTime)
{
    host.script.values["trans1_assign_low_flow_cutoff"] = 2;
    host.script.status = 5;
    auto obj = object(item::meth_update_trans1_assign_low_flow_cutoff);
    // The execute wrapper is called itself rather than run, so the full host log includes
    // beginMethod with the argument 9, and the status 5 comes back from getMethodStatus.
    EXPECT_EQ(calc.execute_meth_update_trans1_assign_low_flow_cutoff(0, obj.get(), 9, false), 5);
    // The value 2 is read and put back unchanged, saved, and only then written.
    EXPECT_EQ(host.script.calls,
              (Calls{"beginMethod(meth_update_trans1_assign_low_flow_cutoff, 9)",
                     "getFloatValue(trans1_assign_low_flow_cutoff)",
                     "putFloatValue(trans1_assign_low_flow_cutoff, 2.000000)",
                     "saveValues", "writeCommand(write_trans1_assign_low_flow_cutoff)", "isAbortPending",
                     "getMethodStatus", "~CMethodEnvironment"}));
    // No locals are handed over because the method asks the user nothing.
    EXPECT_TRUE(host.script.handOvers.empty());

    // An abort after the write ends the run; the values are saved by then.
    host.script = {};
    // saveValues precedes writeCommand, so an abort at the write's check still leaves the values
    // saved; only abortOnError and the -2 status follow.
    host.script.abortFrom = 0;
    EXPECT_EQ(run(METHOD(meth_update_trans1_assign_low_flow_cutoff)), -2);
    EXPECT_EQ(statements,
              (Calls{"getFloatValue(trans1_assign_low_flow_cutoff)", "putFloatValue(trans1_assign_low_flow_cutoff)",
                     "saveValues", "writeCommand(write_trans1_assign_low_flow_cutoff)", "isAbortPending",
                     "abortOnError(0)", "putMethodStatus(-2)"}));
}

// One input triple for the alarm hysteresis check and its outcome; the same table drives both
// analog input blocks.
struct HysteresisCase {
    const char* what;
    float hiHi, loLo, hyst;
    bool replaced;
    float expected;   // the new hysteresis when replaced
};

// The hysteresis is kept only when it is at least 0 and below the span |HI_HI - LO_LO|; otherwise
// 5 percent of the span is put. For example, HI_HI -20 and LO_LO 20 give a span of 40, the
// hysteresis 40 is not below it, so it becomes 2. With span 0 even a hysteresis of 0 is replaced,
// by 0. A NaN makes either comparison false, so it is replaced, and a NaN span yields a NaN
// result.
const HysteresisCase kHysteresisCases[] = {
    {"hysteresis equal to the span", 100.0f, 0.0f, 100.0f, true, 5.0f},
    {"span 0", 50.0f, 50.0f, 0.0f, true, 0.0f},
    {"hysteresis 0 with a positive span", 100.0f, 0.0f, 0.0f, false, 0.0f},
    {"hysteresis below the span", 100.0f, 0.0f, 99.5f, false, 0.0f},
    {"HI_HI below LO_LO, valid", 0.0f, 100.0f, 10.0f, false, 0.0f},
    {"HI_HI below LO_LO, invalid", -20.0f, 20.0f, 40.0f, true, 2.0f},
    {"negative hysteresis", 100.0f, 0.0f, -1.0f, true, 5.0f},
    {"negative hysteresis, span 0", 7.0f, 7.0f, -0.5f, true, 0.0f},
    {"hysteresis not a number", 100.0f, 0.0f, kNaN, true, 5.0f},
    {"span not a number", kNaN, 0.0f, 1.0f, true, kNaN},
    // 9 x 0.05 taken in double and rounded to single precision
    {"product rounded from double", 9.0f, 0.0f, 20.0f, true, 0.45f},
    // The span 1 + 1e-8 stored as a float is 1: the hysteresis 1 equals it.
    {"span stored as float", 1.0f, -1e-8f, 1.0f, true, 0.05f},
};

TEST_F(ParameterChecksTest, AlarmHysteresisIsReplacedByFivePercentOfTheSpan)
{
    struct Block {
        Method method;
        const char *hiHi, *loLo, *hyst, *unit;
    };
    const Block blocks[] = {
        {METHOD(method_check_func1_AI_alarm_hys), "func1_AI_hi_hi_lim", "func1_AI_lo_lo_lim", "func1_AI_alarm_hys",
         "func1_AI_out_unit"},
        {METHOD(method_check_func5_AI_alarm_hys), "func5_AI_hi_hi_lim", "func5_AI_lo_lo_lim", "func5_AI_alarm_hys",
         "func5_AI_out_unit"},
    };
    for (const Block& b : blocks) {
        for (const HysteresisCase& c : kHysteresisCases) {
            // Names block and case in any failure, since the one loop covers 24 runs.
            SCOPED_TRACE(std::string(b.method.name) + ": " + c.what);
            // Cleared for each case so earlier puts and recorded calls don't leak into the next
            // one.
            host.script = {};
            host.script.values[b.hiHi] = c.hiHi;
            host.script.values[b.loLo] = c.loLo;
            host.script.values[b.hyst] = c.hyst;
            run(b.method);
            const std::string get = "getFloatValue(";
            // The three values are always read first, in this order, whether or not the hysteresis
            // is replaced.
            Calls expected{get + b.hiHi + ")", get + b.loLo + ")", get + b.hyst + ")"};
            // A replacement puts the new value, looks up the ids of the hysteresis and unit
            // variables with an abort check after each, hands the locals over and shows the
            // message.
            if (c.replaced) {
                for (std::string call :
                     {"putFloatValue(" + std::string(b.hyst) + ")", "getVariableId(" + std::string(b.hyst) + ")",
                      std::string("isAbortPending"), "getVariableId(" + std::string(b.unit) + ")",
                      std::string("isAbortPending"), std::string("putLocalVariables"),
                      "acknowledge(" + std::string(kHysteresisText) + ")", std::string("isAbortPending")})
                    expected.push_back(call);
                // NaN never compares equal, so the NaN-span case is tested with isnan.
                if (std::isnan(c.expected))
                    EXPECT_TRUE(std::isnan(value(b.hyst)));
                else
                    EXPECT_EQ(value(b.hyst), c.expected);
            } else {
                // Every kept case has a number as hysteresis, so plain equality works here.
                EXPECT_EQ(value(b.hyst), c.hyst);
            }
            // The save comes last on both paths.
            expected.push_back("saveValues");
            EXPECT_EQ(statements, expected);
        }
    }
}

TEST_F(ParameterChecksTest, AlarmHysteresisHandsItsLocalsOverBeforeTheMessage)
{
    // Ids the host returns for getVariableId; they appear in the var_id local in the order they
    // are looked up.
    host.script.ids = {{"func5_AI_alarm_hys", 1231}, {"func5_AI_out_unit", 1791}};
    host.script.values["func5_AI_hi_hi_lim"] = 10.0;
    host.script.values["func5_AI_lo_lo_lim"] = -10.0;
    host.script.values["func5_AI_alarm_hys"] = 25.0;
    run(METHOD(method_check_func5_AI_alarm_hys));
    ASSERT_EQ(host.script.handOvers.size(), 1u);
    // fDiff 20 is the span from 10 down to -10 and hyst_new 1 is 5 percent of it, both computed
    // before the hand-over.
    EXPECT_EQ(host.script.handOvers[0],
              (Calls{"hi_hi_lim=float:10", "lo_lo_lim=float:-10", "hyst=float:25", "hyst_new=float:1",
                     "fDiff=float:20", "var_id=longarray:[1231,1791]"}));
}

TEST_F(ParameterChecksTest, AnAbortedHysteresisCheckKeepsTheNewValueUnsaved)
{
    // abortFrom picks which abort check first reports pending, so isAbortPending is seen abortFrom
    // + 1 times.
    for (int abortFrom : {0, 1, 2}) {   // after either id or after the message
        SCOPED_TRACE(abortFrom);
        host.script = {};
        // With LO_LO not set, the expected 5 is 5 percent of a span of 100, which the hysteresis
        // 200 exceeds.
        host.script.values["func1_AI_hi_hi_lim"] = 100.0;
        host.script.values["func1_AI_alarm_hys"] = 200.0;
        host.script.abortFrom = abortFrom;
        EXPECT_EQ(run(METHOD(method_check_func1_AI_alarm_hys)), -2);
        const Calls calls = statements;
        // The new value is put before the first abort check, so it is in the dataset however early
        // the run ends.
        EXPECT_EQ(value("func1_AI_alarm_hys"), 5.0f);
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(Calls(calls.end() - 3, calls.end()),
                  (Calls{"isAbortPending", "abortOnError(0)", "putMethodStatus(-2)"}));
        // The save is the method's last step, so no abort path reaches it.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "saveValues"), 0);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "isAbortPending"), abortFrom + 1);
    }

    // With suppressAbort every step runs and the values are saved.
    host.script = {};
    // Only the hysteresis is set, so the span is 0 and the negative value is replaced by 0.
    host.script.values["func1_AI_alarm_hys"] = -3.0;
    host.script.abortFrom = 0;
    host.script.status = 1;
    // The pending abort is ignored, and the run returns the host's status 1 rather than -2.
    EXPECT_EQ(run(METHOD(method_check_func1_AI_alarm_hys), true), 1);
    EXPECT_EQ(statements.back(), "saveValues");
    EXPECT_EQ(value("func1_AI_alarm_hys"), 0.0f);
}

TEST_F(ParameterChecksTest, StatusLimitsAreClearedOnlyInTheSecondAnalogInput)
{
    struct Case {
        int simulateQuality, mode, outQuality;
        bool clearsSimulate, clearsOut;
    };
    // In these rows the simulate limit is cleared for simulate quality 32 or 48 and kept for 16 or
    // 0; the out limit is cleared only when the target mode is 16 and the out quality is 32 or 48.
    const Case cases[] = {
        {32, 0, 32, true, false}, {48, 16, 48, true, true}, {16, 16, 32, false, true},
        {0, 16, 64, false, false}, {48, 8, 48, true, false}, {32, 16, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.simulateQuality << " " << c.mode << " " << c.outQuality);
        host.script = {};
        host.script.values["func5_AI_simulate_status_quality"] = c.simulateQuality;
        host.script.values["func5_AI_simulate_status_limit"] = 1;
        host.script.values["func5_AI_target_mode"] = c.mode;
        host.script.values["func5_AI_out_status_quality"] = c.outQuality;
        host.script.values["func5_AI_out_status_limit"] = 2;
        // The edited variable may belong to the first analog input block: it is not looked at.
        host.script.values["func1_AI_simulate_status_quality"] = 32;
        host.script.actionValue = 32;
        run(METHOD(method_set_status_limit_1));
        // Each limit put comes straight after the read that decides it, so clearing the simulate
        // limit precedes reading the target mode.
        Calls expected{"getIntValue(func5_AI_simulate_status_quality)"};
        if (c.clearsSimulate)
            expected.push_back("putIntValue(func5_AI_simulate_status_limit, 0)");
        expected.push_back("getIntValue(func5_AI_target_mode)");
        expected.push_back("getIntValue(func5_AI_out_status_quality)");
        if (c.clearsOut)
            expected.push_back("putIntValue(func5_AI_out_status_limit, 0)");
        expected.push_back("saveValues");
        EXPECT_EQ(statements, expected);
        // A limit that is not cleared keeps its preset 1 or 2.
        EXPECT_EQ(host.script.values["func5_AI_simulate_status_limit"], c.clearsSimulate ? 0 : 1);
        EXPECT_EQ(host.script.values["func5_AI_out_status_limit"], c.clearsOut ? 0 : 2);
    }
}

TEST_F(ParameterChecksTest, NominalDiameterCodesAreReplaced)
{
    struct Case {
        int diameter, unit;
        int replacement;   // 0: none
    };
    // Only 33 with either unit and 38 with unit 1019 are replaced, each by the code one lower;
    // every other row stays.
    const Case cases[] = {
        {33, 1013, 32}, {33, 1019, 32}, {38, 1019, 37}, {38, 1013, 0}, {37, 1019, 0}, {32, 1013, 0}, {40, 1019, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.diameter << " " << c.unit);
        host.script = {};
        host.script.values["trans1_nominal_diameter"] = c.diameter;
        host.script.values["trans1_nominal_size_units"] = c.unit;
        run(METHOD(method_Diameter_replace));
        Calls expected{"getIntValue(trans1_nominal_diameter)", "getIntValue(trans1_nominal_size_units)"};
        if (c.replacement)
            expected.push_back("putIntValue(trans1_nominal_diameter, " + std::to_string(c.replacement) + ")");
        expected.push_back("saveValues");
        EXPECT_EQ(statements, expected);
        // Unchanged diameters are never put, so the dataset still holds the input.
        EXPECT_EQ(host.script.values["trans1_nominal_diameter"], c.replacement ? c.replacement : c.diameter);
    }
}

}  // namespace methods_parameter_checks_test
