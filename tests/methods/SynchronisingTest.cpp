// The synchronising methods: each form copies its source into its target, with or without a
// save, and no body acts on a pending abort.
#include "MethodRun.h"

#include "RecordingEnvironment.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using Body = int (CAttributeCalculation::*)(Context, CDDObject*, std::int32_t, bool, IAttributeCalcHost*);
using Callback = CDDObject* (CAttributeCalculation::*)(Context, CDDObject*);
using Validity = bool (CAttributeCalculation::*)(Context, CDDObject*);

class MethodHost : public RecordingHost {
public:
    RecordingEnvironment::Script script;
    CMethodEnvironment* createMethodEnvironment(Context) override { return new RecordingEnvironment(script); }
};

class SynchronisingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.attachHost(&host);
        calc.buildModel();
    }

    std::unique_ptr<CDDObject> object(std::int32_t id)
    {
        return std::unique_ptr<CDDObject>(ddCreateObject(*calc.definition(id)));
    }

    // Runs a body and returns the calls between the frame's begin and end.
    Calls statements(std::int32_t id, Body body, bool suppressAbort = false)
    {
        auto method = object(id);
        host.script.calls.clear();
        (calc.*body)(0, method.get(), 0, suppressAbort, &host);
        const Calls& calls = host.script.calls;
        EXPECT_GE(calls.size(), 3u);
        if (calls.size() < 3)
            return {};
        EXPECT_EQ(calls.front(), "beginMethod(" + calc.definition(id)->name() + ", 0)");
        EXPECT_EQ(calls[calls.size() - 2], "getMethodStatus");
        EXPECT_EQ(calls.back(), "~CMethodEnvironment");
        return Calls(calls.begin() + 1, calls.end() - 2);
    }

    MethodHost host;
    CAttributeCalculation calc;
};

#define BODY(name) item::name, &CAttributeCalculation::run_##name

// Every member with the calls its form makes: the action value 273; func channels 277; flow
// directions 1; floats 1.5.
struct Member {
    std::int32_t id;
    Body body;
    Calls expected;
};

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
        host.script = {};
        host.script.actionValue = 273;
        for (const char* channel : {"func2_TOT_channel", "func3_TOT_channel", "func4_TOT_channel"})
            host.script.values[channel] = 277;
        host.script.values["trans1_install_direction_sensor"] = 1;
        host.script.values["trans1_flow_direction"] = 1;
        for (const char* factor : {"trans1_k_factor_positive", "trans1_on_value_low_flow_cutoff",
                                   "trans1_zero_point_qx", "trans1_low_flow_cutoff", "trans1_calibration_factor",
                                   "trans1_zero_point", "trans1_k_factor"})
            host.script.values[factor] = 1.5;
        EXPECT_EQ(statements(member.id, member.body), member.expected);
    }
}

TEST_F(SynchronisingTest, AFloatArrivesUnchanged)
{
    const float value = 0.1f;   // not exact in binary: any double step would show
    host.script.values["trans1_calibration_factor"] = value;
    statements(BODY(method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor));
    EXPECT_EQ(static_cast<float>(host.script.values["trans1_k_factor"]), value);
}

TEST_F(SynchronisingTest, APendingAbortIsNeverActedOn)
{
    for (bool suppressAbort : {false, true}) {
        host.script = {};
        host.script.abortFrom = 0;
        host.script.status = 5;
        host.script.actionValue = 273;
        EXPECT_EQ(statements(BODY(method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new), suppressAbort),
                  (Calls{"getActionIntValue", "putIntValue(func3_TOT_channel_new, 273)", "saveValues"}));
        auto method = object(item::method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new);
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
    EXPECT_EQ(calc.execute_method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor(0, method.get(),
                                                                                                     9, false),
              4);
    EXPECT_EQ(host.script.calls,
              (Calls{"beginMethod(method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor, 9)",
                     "getFloatValue(trans1_k_factor_positive)", "putFloatValue(trans1_calibration_factor, 1.500000)",
                     "getMethodStatus", "~CMethodEnvironment"}));
    EXPECT_EQ(host.script.values["trans1_calibration_factor"], 1.5);
}

TEST_F(SynchronisingTest, AttributesAreTheEmptyLabelFlag14OfflineAndAlwaysValid)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        Validity validity;
    };
#define METHOD(name) Case{item::name, &CAttributeCalculation::calc_##name, &CAttributeCalculation::validity_##name}
    for (const Case& c : {METHOD(method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new),
                          METHOD(method_integer_sync_fx__func4_TOT_channel_WITH_func4_TOT_channel_new),
                          METHOD(method_float_sync_trans1_zero_point_qx_WITH_trans1_zero_point),
                          METHOD(method_integer_sync__func4_TOT_channel_new_WITH_func4_TOT_channel)}) {
#undef METHOD
        SCOPED_TRACE(calc.definition(c.id)->name());
        auto object = this->object(c.id);
        const int storeCalls = host.storeCalls;
        EXPECT_TRUE((calc.*c.validity)(0, object.get()));
        EXPECT_EQ(host.storeCalls, storeCalls);   // nothing read

        JournalScope scope;
        EXPECT_EQ((calc.*c.callback)(0, object.get()), object.get());
        const auto& method = static_cast<CDDMethod&>(*object);
        ASSERT_TRUE(method.label().has_value());
        EXPECT_EQ(method.label()->str(), "");
        int labels = 0;
        for (const std::string& call : scope.journal.calls())
            labels += call.rfind("CDDMethod::putLabel(", 0) == 0;
        EXPECT_EQ(labels, 1);
        EXPECT_EQ(method.classes().setFlags(), std::vector<int>{14});
        EXPECT_EQ(method.access(), ACCESS_OFFLINE);
        // The validity is the dispatcher's answer for the method.
        EXPECT_EQ(method.validity(), calc.calculateMethodValidity(0, object.get()));
        EXPECT_TRUE(method.attributesAvailable());
    }
}

#undef BODY

} // namespace
