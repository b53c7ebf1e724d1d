// The synchronising methods: each form copies its source into its target, with or without a
// save, and no body acts on a pending abort.
#include "MethodTest.h"

#include <memory>
#include <string>
#include <vector>

namespace methods_synchronising_test {

using namespace methodtest;

// The fixture adds nothing; the tests rely on the shared host, calculation object and run helpers.
class SynchronisingTest : public MethodTest {};

// Every member with the calls its form makes: the action value 273; func channels 277; flow
// directions 1; floats 1.5.
struct Member {
    // The method's identifier, used to name the trace and, together with `body`, passed to `run`.
    std::int32_t id;
    // The body to run; `BODY` supplies it together with `id`, which is why each entry has only two
    // initialisers.
    Body body;
    // The complete journal the body must produce. The check is for exact equality, so an extra
    // save or read fails as well.
    Calls expected;
};

// The table shows four forms. The plain channel form takes the action value, not its source, and
// saves. The fx form copies the source as a long and saves. The direction forms copy an int, and
// the float forms copy a float, without saving.
TEST_F(SynchronisingTest, EachMemberCopiesItsSourceIntoItsTarget)
{
    const std::vector<Member> members = {
        {BODY(method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new),
         {"getActionIntValue", "putIntValue(func2_TOT_channel_new, 273)", "saveValues"}},
        {BODY(method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new),
         {"getActionIntValue", "putIntValue(func3_TOT_channel_new, 273)", "saveValues"}},
        {BODY(method_integer_sync__func4_TOT_channel_WITH_func4_TOT_channel_new),
         {"getActionIntValue", "putIntValue(func4_TOT_channel_new, 273)", "saveValues"}},
        {BODY(method_integer_sync_fx__func2_TOT_channel_WITH_func2_TOT_channel_new),
         {"getLongValue(func2_TOT_channel)", "putLongValue(func2_TOT_channel_new, 277)", "saveValues"}},
        {BODY(method_integer_sync_fx__func3_TOT_channel_WITH_func3_TOT_channel_new),
         {"getLongValue(func3_TOT_channel)", "putLongValue(func3_TOT_channel_new, 277)", "saveValues"}},
        {BODY(method_integer_sync_fx__func4_TOT_channel_WITH_func4_TOT_channel_new),
         {"getLongValue(func4_TOT_channel)", "putLongValue(func4_TOT_channel_new, 277)", "saveValues"}},
        {BODY(method_integer_sync__trans1_install_direction_sensor_WITH_trans1_flow_direction),
         {"getIntValue(trans1_install_direction_sensor)", "putIntValue(trans1_flow_direction, 1)"}},
        {BODY(method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor),
         {"getIntValue(trans1_flow_direction)", "putIntValue(trans1_install_direction_sensor, 1)"}},
        {BODY(method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor),
         {"getFloatValue(trans1_k_factor_positive)", "putFloatValue(trans1_calibration_factor, 1.500000)"}},
        {BODY(method_float_sync__trans1_on_value_low_flow_cutoff_WITH_trans1_low_flow_cutoff),
         {"getFloatValue(trans1_on_value_low_flow_cutoff)", "putFloatValue(trans1_low_flow_cutoff, 1.500000)"}},
        {BODY(method_float_sync__trans1_zero_point_qx_WITH_trans1_zero_point),
         {"getFloatValue(trans1_zero_point_qx)", "putFloatValue(trans1_zero_point, 1.500000)"}},
        {BODY(method_float_sync__trans1_low_flow_cutoff_WITH_trans1_on_value_low_flow_cutoff),
         {"getFloatValue(trans1_low_flow_cutoff)", "putFloatValue(trans1_on_value_low_flow_cutoff, 1.500000)"}},
        {BODY(method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor_positive),
         {"getFloatValue(trans1_calibration_factor)", "putFloatValue(trans1_k_factor_positive, 1.500000)"}},
        {BODY(method_float_sync__trans1_zero_point_WITH_trans1_zero_point_qx),
         {"getFloatValue(trans1_zero_point)", "putFloatValue(trans1_zero_point_qx, 1.500000)"}},
        {BODY(method_float_sync__trans1_k_factor_WITH_trans1_calibration_factor),
         {"getFloatValue(trans1_k_factor)", "putFloatValue(trans1_calibration_factor, 1.500000)"}},
        {BODY(method_float_sync_trans1_zero_point_qx_WITH_trans1_zero_point),
         {"getFloatValue(trans1_zero_point_qx)", "putFloatValue(trans1_zero_point, 1.500000)"}},
        {BODY(method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor),
         {"getFloatValue(trans1_calibration_factor)", "putFloatValue(trans1_k_factor, 1.500000)"}},
        {BODY(method_integer_sync__func2_TOT_channel_new_WITH_func2_TOT_channel),
         {"getActionIntValue", "putIntValue(func2_TOT_channel, 273)", "saveValues"}},
        {BODY(method_integer_sync__func3_TOT_channel_new_WITH_func3_TOT_channel),
         {"getActionIntValue", "putIntValue(func3_TOT_channel, 273)", "saveValues"}},
        {BODY(method_integer_sync__func4_TOT_channel_new_WITH_func4_TOT_channel),
         {"getActionIntValue", "putIntValue(func4_TOT_channel, 273)", "saveValues"}},
    };
    for (const Member& member : members) {
        SCOPED_TRACE(calc.definition(member.id)->name());
        // Each member starts from an empty script, so a target written by one member cannot become
        // the source seen by a later one.
        host.script = {};
        // Sets every source that any form reads. The distinct values 273, 277, 1 and 1.5 show in
        // the journal which kind of read fed each put.
        host.script.actionValue = 273;
        for (const char* channel : {"func2_TOT_channel", "func3_TOT_channel", "func4_TOT_channel"})
            host.script.values[channel] = 277;
        host.script.values["trans1_install_direction_sensor"] = 1;
        host.script.values["trans1_flow_direction"] = 1;
        for (const char* factor : {"trans1_k_factor_positive", "trans1_on_value_low_flow_cutoff",
                                   "trans1_zero_point_qx", "trans1_low_flow_cutoff", "trans1_calibration_factor",
                                   "trans1_zero_point", "trans1_k_factor"})
            host.script.values[factor] = 1.5;
        // Runs by id and body, so the fixture begins the environment under that member's identity.
        run(member.id, member.body);
        EXPECT_EQ(statements, member.expected);
    }
}

TEST_F(SynchronisingTest, AFloatArrivesUnchanged)
{
    const float value = 0.1f;   // not exact in binary: any double step would show
    host.script.values["trans1_calibration_factor"] = value;
    run(BODY(method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor));
    // The stored double is narrowed back to float before comparing, so the test passes only if it
    // holds exactly the float that was written.
    EXPECT_EQ(static_cast<float>(host.script.values["trans1_k_factor"]), value);
}

TEST_F(SynchronisingTest, APendingAbortIsNeverActedOn)
{
    // `abortFrom` 0 makes any abort check report an abort. The journal, which stays the same for
    // both flags, contains no abort check at all.
    for (bool suppressAbort : {false, true}) {
        host.script = {};
        host.script.abortFrom = 0;
        host.script.status = 5;
        host.script.actionValue = 273;
        run(BODY(method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new), suppressAbort);
        EXPECT_EQ(statements, (Calls{"getActionIntValue", "putIntValue(func3_TOT_channel_new, 273)", "saveValues"}));
        auto method = object(item::method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new);
        // Running through the run function with the host returns the scripted status 5, not -2, so
        // the pending abort never reaches the result.
        EXPECT_EQ(calc.run_method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new(0, method.get(), 0,
                                                                                             suppressAbort, &host),
                  5);
    }
}

TEST_F(SynchronisingTest, TheExecuteWrapperRunsTheBodyWithTheCalculationsHost)
{
    host.script.values["trans1_k_factor_positive"] = 1.5;
    host.script.status = 4;
    auto method = object(item::method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor);
    // The 9 appears in `beginMethod`. The status 4 is returned after the body's read and put, and
    // before the environment is destroyed.
    EXPECT_EQ(calc.execute_method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor(0, method.get(),
                                                                                                     9, false),
              4);
    EXPECT_EQ(host.script.calls,
              (Calls{"beginMethod(method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor, 9)",
                     "getFloatValue(trans1_k_factor_positive)", "putFloatValue(trans1_calibration_factor, 1.500000)",
                     "getMethodStatus", "~CMethodEnvironment"}));
    // The target holds 1.5 after the wrapper returns, which shows that the wrapper's calls act on
    // the same host the fixture set up.
    EXPECT_EQ(host.script.values["trans1_calibration_factor"], 1.5);
}

TEST_F(SynchronisingTest, AttributesAreTheEmptyLabelFlag14OfflineAndAlwaysValid)
{
    // Four samples cover the plain, fx and float forms and the reverse direction of the channel
    // copy.
    for (const Method& m : {METHOD(method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new),
                            METHOD(method_integer_sync_fx__func4_TOT_channel_WITH_func4_TOT_channel_new),
                            METHOD(method_float_sync_trans1_zero_point_qx_WITH_trans1_zero_point),
                            METHOD(method_integer_sync__func4_TOT_channel_new_WITH_func4_TOT_channel)}) {
        auto object = this->object(m.id);
        expectAlwaysValid(*object, m.validity);   // nothing read
        // The validity is the dispatcher's answer for the method.
        const Calls journal = expectAttributes(*object, m.calc, "", 14, ACCESS_OFFLINE);
        // An empty label is still put, and exactly once: the count must be 1, not 0.
        int labels = 0;
        for (const std::string& call : journal)
            labels += call.rfind("CDDMethod::putLabel(", 0) == 0;
        EXPECT_EQ(labels, 1);
    }
}

TEST_F(SynchronisingTest, EveryMemberHasTheSameAttributes)
{
    const std::vector<Method> members = {
        METHOD(method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new),
        METHOD(method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new),
        METHOD(method_integer_sync__func4_TOT_channel_WITH_func4_TOT_channel_new),
        METHOD(method_integer_sync_fx__func2_TOT_channel_WITH_func2_TOT_channel_new),
        METHOD(method_integer_sync_fx__func3_TOT_channel_WITH_func3_TOT_channel_new),
        METHOD(method_integer_sync_fx__func4_TOT_channel_WITH_func4_TOT_channel_new),
        METHOD(method_integer_sync__trans1_install_direction_sensor_WITH_trans1_flow_direction),
        METHOD(method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor),
        METHOD(method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor),
        METHOD(method_float_sync__trans1_on_value_low_flow_cutoff_WITH_trans1_low_flow_cutoff),
        METHOD(method_float_sync__trans1_zero_point_qx_WITH_trans1_zero_point),
        METHOD(method_float_sync__trans1_low_flow_cutoff_WITH_trans1_on_value_low_flow_cutoff),
        METHOD(method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor_positive),
        METHOD(method_float_sync__trans1_zero_point_WITH_trans1_zero_point_qx),
        METHOD(method_float_sync__trans1_k_factor_WITH_trans1_calibration_factor),
        METHOD(method_float_sync_trans1_zero_point_qx_WITH_trans1_zero_point),
        METHOD(method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor),
        METHOD(method_integer_sync__func2_TOT_channel_new_WITH_func2_TOT_channel),
        METHOD(method_integer_sync__func3_TOT_channel_new_WITH_func3_TOT_channel),
        METHOD(method_integer_sync__func4_TOT_channel_new_WITH_func4_TOT_channel),
    };
    // Pins the count at 20, the same members as the copy table, so that a member left out of this
    // list fails here.
    ASSERT_EQ(members.size(), 20u);
    for (const Method& m : members) {
        auto object = this->object(m.id);
        expectAlwaysValid(*object, m.validity);
        // Every member must report the same empty label, flag 14, offline access and constant
        // validity.
        expectAttributes(*object, m.calc, "", 14, ACCESS_OFFLINE);
    }
}

}  // namespace methods_synchronising_test
