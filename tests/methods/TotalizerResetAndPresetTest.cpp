// The reset and preset methods of the three totalizer blocks: the message, the command value to
// the device, the delay, back to counting; aborts leave the command value where it was.
#include "MethodTest.h"

#include <memory>
#include <string>
#include <vector>

namespace methods_totalizer_reset_and_preset_test {

using namespace methodtest;

// A method of the totalizer blocks, with the command parameter it drives and its text.
struct Member : Method {
    // Name of the command parameter the member writes; the tests seed it in host.script.values and
    // read it back after the run.
    const char* variable;
    const char* command;
    const char* text;
    // Command value written before the delay: 1 for the reset rows and 2 for the preset rows.
    // AttributesAndValidity picks the expected label by it.
    int value;
};
// Builds one row: the Method base from METHOD(name), then the four fields in declaration order.
#define MEMBER(name, variable, command, text, value) Member{METHOD(name), variable, command, text, value}

// Six rows, a reset and a preset for each of func2, func3 and func4. The two rows of a block share
// its parameter and command and differ only in text and value.
const Member kMembers[] = {
    MEMBER(func2_reset_totalizer, "func2_TOT_set_tot", "write_func2_TOT_set_tot", "reset", 1),
    MEMBER(func2_preset_totalizer, "func2_TOT_set_tot", "write_func2_TOT_set_tot", "preset", 2),
    MEMBER(func3_reset_totalizer, "func3_TOT_set_tot", "write_func3_TOT_set_tot", "reset", 1),
    MEMBER(func3_preset_totalizer, "func3_TOT_set_tot", "write_func3_TOT_set_tot", "preset", 2),
    MEMBER(func4_reset_totalizer, "func4_TOT_set_tot", "write_func4_TOT_set_tot", "reset", 1),
    MEMBER(func4_preset_totalizer, "func4_TOT_set_tot", "write_func4_TOT_set_tot", "preset", 2),
};

class TotalizerResetAndPresetTest : public MethodTest {
protected:
    // All eight steps of a member, with the abort tests.
    static Calls steps(const Member& m)
    {
        // Copied into std::string so the expected calls can be built with +.
        const std::string text(m.text), variable(m.variable), command(m.command);
        // Thirteen entries. The four abort tests sit at indices 2, 5, 8 and 11, which the abort
        // test's testAt values rely on. The value is written and the command sent once with
        // m.value and once with 0.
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
};

TEST_F(TotalizerResetAndPresetTest, AttributesAndValidity)
{
    const char* reset = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset";
    const char* preset = "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar";
    for (const Member& member : kMembers) {
        auto obj = object(member.id);
        // Every member expects the same 14 and online access; only the label changes with the
        // value.
        expectAttributes(*obj, member.calc, member.value == 1 ? reset : preset, 14, ACCESS_ONLINE);
        expectAlwaysValid(*obj, member.validity);
    }
}

TEST_F(TotalizerResetAndPresetTest, EachMemberDrivesItsOwnBlocksCommandParameter)
{
    for (const Member& member : kMembers) {
        SCOPED_TRACE(member.name);
        // Cleared for each member, so calls, hand-overs and values of the previous member do not
        // carry over.
        host.script = {};
        host.script.values[member.variable] = 0;
        host.script.status = 4;
        EXPECT_EQ(run(member), 4);
        // run starts the method with 0 as the second argument.
        Calls expected{"beginMethod(" + std::string(member.name) + ", 0)"};
        for (const std::string& call : steps(member))
            expected.push_back(call);
        expected.push_back("getMethodStatus");
        expected.push_back("~CMethodEnvironment");
        EXPECT_EQ(host.script.calls, expected);
        // Both hand-overs carry the text and the length.
        const Calls locals{"sz=string:\"" + std::string(member.text) + "\"", "iLen=int:250"};
        // One hand-over for each putLocalVariables step: before the message and before the delay.
        EXPECT_EQ(host.script.handOvers, (std::vector<Calls>{locals, locals}));
        // The value ends at 0 because the last putIntValue writes 0.
        EXPECT_EQ(host.script.values[member.variable], 0);
        // Only this block's parameter was seeded, so a write to another block's parameter would
        // add a key.
        EXPECT_EQ(host.script.values.size(), 1u);   // nothing of another block
    }
}

TEST_F(TotalizerResetAndPresetTest, AnAbortEndsTheMethodWithoutCompensation)
{
    // Index 3 is the func3 preset row, so the value written before the delay is 2.
    const Member& preset = kMembers[3];   // func3_preset_totalizer
    const Calls all = steps(preset);
    // The positions of the four abort tests among the steps, and the command value left behind.
    struct Case {
        int abortFrom;
        std::size_t testAt;
        int valueLeft;
    };
    // Trace: abortFrom 0 stops at the first test (index 2), before any write, so the seeded 7 is
    // left. 1 stops at index 5, after 2 was written. 2 stops at index 8, after the delay, still 2.
    // 3 stops at index 11, after 0 was written.
    const Case cases[] = {{0, 2, 7}, {1, 5, 2}, {2, 8, 2}, {3, 11, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abortFrom);
        host.script = {};
        // Seeded with 7, a value the method never writes, so a leftover 7 shows that nothing was
        // written.
        host.script.values["func3_TOT_set_tot"] = 7;
        host.script.abortFrom = c.abortFrom;
        // An abort makes the method return -2 whatever status the script holds.
        EXPECT_EQ(run(preset), -2);
        Calls expected{"beginMethod(func3_preset_totalizer, 0)"};
        // The steps through the aborting test: testAt + 1 entries. For testAt 5 that is six steps,
        // ending with the second isAbortPending.
        expected.insert(expected.end(), all.begin(), all.begin() + static_cast<long>(c.testAt) + 1);
        // After the abort only the error handling runs: no further step and no saveValues.
        for (const char* call : {"abortOnError(0)", "putMethodStatus(-2)", "getMethodStatus", "~CMethodEnvironment"})
            expected.push_back(call);
        EXPECT_EQ(host.script.calls, expected);
        EXPECT_EQ(host.script.values["func3_TOT_set_tot"], c.valueLeft);
    }
}

TEST_F(TotalizerResetAndPresetTest, WithSuppressAbortEveryStepRuns)
{
    // abortFrom 0 would stop an ordinary run at its first test.
    host.script.abortFrom = 0;
    host.script.status = 3;
    auto obj = object(item::func4_reset_totalizer);
    // Called directly so that the 11 and the final true can be passed. The 11 shows up in
    // beginMethod, and with true all thirteen steps run despite the pending abort.
    EXPECT_EQ(calc.execute_func4_reset_totalizer(0, obj.get(), 11, true), 3);
    Calls expected{"beginMethod(func4_reset_totalizer, 11)"};
    for (const std::string& call : steps(kMembers[4]))
        expected.push_back(call);
    expected.push_back("getMethodStatus");
    expected.push_back("~CMethodEnvironment");
    EXPECT_EQ(host.script.calls, expected);
}

}  // namespace methods_totalizer_reset_and_preset_test
