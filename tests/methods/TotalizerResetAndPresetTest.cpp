// The reset and preset methods of the three totalizer blocks: the message, the command value to
// the device, the delay, back to counting; aborts leave the command value where it was.
#include "MethodRun.h"

#include "RecordingEnvironment.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using Run = int (CAttributeCalculation::*)(Context, CDDObject*, std::int32_t, bool, IAttributeCalcHost*);
using Callback = CDDObject* (CAttributeCalculation::*)(Context, CDDObject*);
using ValidityFn = bool (CAttributeCalculation::*)(Context, CDDObject*);

struct Member {
    std::int32_t id;
    const char* name;
    Run run;
    Callback calc;
    ValidityFn validity;
    const char* variable;
    const char* command;
    const char* text;
    int value;
};
#define MEMBER(name, variable, command, text, value)                                                   \
    Member{item::name, #name, &CAttributeCalculation::run_##name, &CAttributeCalculation::calc_##name, \
           &CAttributeCalculation::validity_##name, variable, command, text, value}

const Member kMembers[] = {
    MEMBER(func2_reset_totalizer, "func2_TOT_set_tot", "write_func2_TOT_set_tot", "reset", 1),
    MEMBER(func2_preset_totalizer, "func2_TOT_set_tot", "write_func2_TOT_set_tot", "preset", 2),
    MEMBER(func3_reset_totalizer, "func3_TOT_set_tot", "write_func3_TOT_set_tot", "reset", 1),
    MEMBER(func3_preset_totalizer, "func3_TOT_set_tot", "write_func3_TOT_set_tot", "preset", 2),
    MEMBER(func4_reset_totalizer, "func4_TOT_set_tot", "write_func4_TOT_set_tot", "reset", 1),
    MEMBER(func4_preset_totalizer, "func4_TOT_set_tot", "write_func4_TOT_set_tot", "preset", 2),
};

class MethodHost : public RecordingHost {
public:
    RecordingEnvironment::Script script;
    CMethodEnvironment* createMethodEnvironment(Context) override { return new RecordingEnvironment(script); }
};

class TotalizerResetAndPresetTest : public ::testing::Test {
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

    int run(const Member& member, bool suppressAbort = false)
    {
        auto obj = object(member.id);
        return (calc.*member.run)(0, obj.get(), 0, suppressAbort, &host);
    }

    // All eight steps of a member, with the abort tests.
    static Calls steps(const Member& m)
    {
        const std::string text(m.text), variable(m.variable), command(m.command);
        return {"putLocalVariables",
                "acknowledge(" + text + ")",
                "isAbortPending",
                "putIntValue(" + variable + ", " + std::to_string(m.value) + ")",
                "writeCommand(" + command + ")",
                "isAbortPending",
                "putLocalVariables",
                "delayFor(1, " + text + ")",
                "isAbortPending",
                "putIntValue(" + variable + ", 0)",
                "writeCommand(" + command + ")",
                "isAbortPending",
                "saveValues"};
    }

    MethodHost host;
    CAttributeCalculation calc;
};

TEST_F(TotalizerResetAndPresetTest, AttributesAndValidity)
{
    const char* reset = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset";
    const char* preset = "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar";
    for (const Member& member : kMembers) {
        auto obj = object(member.id);
        EXPECT_EQ((calc.*member.calc)(0, obj.get()), obj.get());
        const auto& method = static_cast<const CDDMethod&>(*obj);
        ASSERT_TRUE(method.label().has_value()) << member.name;
        EXPECT_EQ(method.label()->str(), member.value == 1 ? reset : preset) << member.name;
        EXPECT_EQ(method.classes().setFlags(), std::vector<int>{14}) << member.name;
        EXPECT_EQ(method.access(), ACCESS_ONLINE) << member.name;
        EXPECT_EQ(method.validity(), calc.calculateMethodValidity(0, obj.get())) << member.name;
        EXPECT_TRUE(obj->attributesAvailable()) << member.name;

        const int storeCalls = host.storeCalls;
        EXPECT_TRUE((calc.*member.validity)(0, obj.get())) << member.name;
        EXPECT_EQ(host.storeCalls, storeCalls) << member.name;
    }
}

TEST_F(TotalizerResetAndPresetTest, EachMemberDrivesItsOwnBlocksCommandParameter)
{
    for (const Member& member : kMembers) {
        SCOPED_TRACE(member.name);
        host.script = {};
        host.script.values[member.variable] = 0;
        host.script.status = 4;
        EXPECT_EQ(run(member), 4);
        Calls expected{"beginMethod(" + std::string(member.name) + ", 0)"};
        for (const std::string& call : steps(member))
            expected.push_back(call);
        expected.push_back("getMethodStatus");
        expected.push_back("~CMethodEnvironment");
        EXPECT_EQ(host.script.calls, expected);
        // Both hand-overs carry the text and the length.
        const Calls locals{"sz=string:\"" + std::string(member.text) + "\"", "iLen=int:250"};
        EXPECT_EQ(host.script.handOvers, (std::vector<Calls>{locals, locals}));
        EXPECT_EQ(host.script.values[member.variable], 0);
        EXPECT_EQ(host.script.values.size(), 1u);   // nothing of another block
    }
}

TEST_F(TotalizerResetAndPresetTest, AnAbortEndsTheMethodWithoutCompensation)
{
    const Member& preset = kMembers[3];   // func3_preset_totalizer
    const Calls all = steps(preset);
    // The positions of the four abort tests among the steps, and the command value left behind.
    struct Case {
        int abortFrom;
        std::size_t testAt;
        int valueLeft;
    };
    const Case cases[] = {{0, 2, 7}, {1, 5, 2}, {2, 8, 2}, {3, 11, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abortFrom);
        host.script = {};
        host.script.values["func3_TOT_set_tot"] = 7;
        host.script.abortFrom = c.abortFrom;
        EXPECT_EQ(run(preset), -2);
        Calls expected{"beginMethod(func3_preset_totalizer, 0)"};
        expected.insert(expected.end(), all.begin(), all.begin() + static_cast<long>(c.testAt) + 1);
        for (const char* call : {"abortOnError(0)", "putMethodStatus(-2)", "getMethodStatus", "~CMethodEnvironment"})
            expected.push_back(call);
        EXPECT_EQ(host.script.calls, expected);
        EXPECT_EQ(host.script.values["func3_TOT_set_tot"], c.valueLeft);
    }
}

TEST_F(TotalizerResetAndPresetTest, WithSuppressAbortEveryStepRuns)
{
    host.script.abortFrom = 0;
    host.script.status = 3;
    auto obj = object(item::func4_reset_totalizer);
    EXPECT_EQ(calc.execute_func4_reset_totalizer(0, obj.get(), 11, true), 3);
    Calls expected{"beginMethod(func4_reset_totalizer, 11)"};
    for (const std::string& call : steps(kMembers[4]))
        expected.push_back(call);
    expected.push_back("getMethodStatus");
    expected.push_back("~CMethodEnvironment");
    EXPECT_EQ(host.script.calls, expected);
}

} // namespace
