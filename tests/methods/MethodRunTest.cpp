// The frame of every method body: environment, abort test, hand-over of locals, explicit aborts,
// and what is left when the host fails.
#include "MethodRun.h"

#include "MethodTest.h"

#include <memory>
#include <stdexcept>

namespace methods_method_run_test {

using namespace methodtest;

// Builds MethodRun frames directly instead of going through a generated method body, so each test
// chooses the body and the suppressAbort flag itself.
class MethodRunTest : public MethodTest {
protected:
    void SetUp() override
    {
        MethodTest::SetUp();
        // The object is held for the whole test, so every frame that run builds gets a live object
        // pointer.
        method = object(item::enter_access_code);
    }

    // Runs a frame around `body` on the method object with the argument 7.
    int run(bool suppressAbort, const std::function<void(MethodRun&)>& body)
    {
        // The argument 7 is what the host records in beginMethod, which lets the tests recognise
        // this frame's calls.
        MethodRun m(calc, 0, method.get(), 7, suppressAbort, &host);
        // The body is given the very frame it runs in, so its statements go through that frame's
        // abort checks; the return value is the frame's status.
        return m.run([&] { body(m); });
    }

    std::unique_ptr<CDDObject> method;
};

TEST_F(MethodRunTest, AnEmptyBodyBeginsReportsAndDeletesTheEnvironment)
{
    // The status is asked for after the body, so with an empty body the 3 set here comes back
    // unchanged.
    host.script.status = 3;
    EXPECT_EQ(run(false, [](MethodRun&) {}), 3);
    EXPECT_EQ(host.script.calls, (Calls{"beginMethod(enter_access_code, 7)", "getMethodStatus", "~CMethodEnvironment"}));
}

TEST_F(MethodRunTest, APendingAbortEndsTheStatementsUnlessSuppressed)
{
    // Only the read and the write command are followed by an abort check; the put of a local value
    // is not, as the second expected list shows.
    auto body = [](MethodRun& m) {
        m.readCommand(item::read_trans1_define_private_code);
        m.putIntValue(item::local_access_code, 0);
        m.writeCommand(item::write_trans1_define_private_code);
    };
    // With abortFrom 0 the first abort check already reports pending, so the frame calls
    // abortOnError(0), stores -2 and skips the put and the write, yet still asks for the status
    // and deletes the environment.
    host.script.abortFrom = 0;
    EXPECT_EQ(run(false, body), -2);
    EXPECT_EQ(host.script.calls,
              (Calls{"beginMethod(enter_access_code, 7)", "readCommand(read_trans1_define_private_code)",
                     "isAbortPending", "abortOnError(0)", "putMethodStatus(-2)", "getMethodStatus",
                     "~CMethodEnvironment"}));

    host.script = {};
    host.script.abortFrom = 0;
    // With suppressAbort the same pending abort is only asked about: all three statements run and
    // the run answers the default status 0.
    EXPECT_EQ(run(true, body), 0);
    EXPECT_EQ(host.script.calls,
              (Calls{"beginMethod(enter_access_code, 7)", "readCommand(read_trans1_define_private_code)",
                     "isAbortPending", "putIntValue(local_access_code, 0)",
                     "writeCommand(write_trans1_define_private_code)", "isAbortPending", "getMethodStatus",
                     "~CMethodEnvironment"}));
}

TEST_F(MethodRunTest, LocalsAreHandedOverWithTheirValuesAtThatPoint)
{
    // Locals are taken by reference, so each hand-over reads them as they are at that moment, not
    // as they were when registered.
    run(false, [](MethodRun& m) {
        char text[16] = "reset";
        int count = 250;
        float ratio = 0.5f;
        m.locals({Local::text("text", text), Local::integer("count", count), Local::real("ratio", ratio)});
        m.acknowledge("first");
        count = 251;
        text[0] = 'R';
        m.delayFor("second");
        // The third hand-over shows that a device variable prompt also hands the locals over, not
        // only acknowledge and delayFor.
        m.getDeviceVariableValue("enter", item::local_access_code);
    });
    ASSERT_EQ(host.script.handOvers.size(), 3u);
    EXPECT_EQ(host.script.handOvers[0], (Calls{"text=string:\"reset\"", "count=int:250", "ratio=float:0.5"}));
    EXPECT_EQ(host.script.handOvers[1], (Calls{"text=string:\"Reset\"", "count=int:251", "ratio=float:0.5"}));
    EXPECT_EQ(host.script.calls[1], "putLocalVariables");
    EXPECT_EQ(host.script.calls[2], "acknowledge(first)");
    EXPECT_EQ(host.script.calls[3], "isAbortPending");
    // calls[4] is the second putLocalVariables, so the hand-over precedes delayFor just as it
    // precedes acknowledge.
    EXPECT_EQ(host.script.calls[5], "delayFor(1, second)");
}

TEST_F(MethodRunTest, WithoutLocalsAnEmptyCollectionIsStillHandedOver)
{
    // No locals are registered, yet acknowledge still causes one putLocalVariables with an empty
    // list.
    run(false, [](MethodRun& m) { m.acknowledge("x"); });
    ASSERT_EQ(host.script.handOvers.size(), 1u);
    EXPECT_TRUE(host.script.handOvers[0].empty());
}

TEST_F(MethodRunTest, ATextLocalIsNotReadBeyondItsBuffer)
{
    run(false, [](MethodRun& m) {
        char text[4] = {'a', 'b', 'c', 'd'};   // no terminator
        m.locals({Local::text("text", text)});
        m.acknowledge("x");
    });
    // All four bytes arrive and nothing after them, so the read is bounded by the array size
    // rather than by a terminator.
    EXPECT_EQ(host.script.handOvers[0], Calls{"text=string:\"abcd\""});
}

TEST_F(MethodRunTest, ExplicitAbortsEndTheRunWhateverSuppressAbortSays)
{
    int after = 0;
    EXPECT_EQ(run(true, [&](MethodRun& m) {
                  // An explicit abort leaves the body at once: after stays 0, no abort check is
                  // made, and -2 is stored even with suppressAbort set.
                  m.abortWithMessage("No access");
                  ++after;
              }),
              -2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(host.script.calls, (Calls{"beginMethod(enter_access_code, 7)", "abortWithMessage(No access)",
                                        "putMethodStatus(-2)", "getMethodStatus", "~CMethodEnvironment"}));
    host.script = {};
    EXPECT_EQ(run(false, [](MethodRun& m) { m.abortMethod(); }), -2);
}

TEST_F(MethodRunTest, AHostExceptionPassesThroughAndLeavesNothingBehind)
{
    // The count is taken before the run, so any object made for the locals and not freed while the
    // exception unwinds shows in the final comparison.
    const long before = CDDPersistent::liveCount();
    host.script.throwOn = "acknowledge";
    EXPECT_THROW(run(false,
                     [](MethodRun& m) {
                         int count = 1;
                         m.locals({Local::integer("count", count)});
                         m.acknowledge("x");
                     }),
                 std::runtime_error);
    // The environment is deleted even though the body left by an exception.
    EXPECT_TRUE(host.script.destroyed);
    EXPECT_EQ(CDDPersistent::liveCount(), before);
}

TEST_F(MethodRunTest, WithoutAnEnvironmentTheRunAnswersMinusOne)
{
    // Without an environment the run answers -1 and reports the object by name through the host's
    // message list.
    host.noEnvironment = true;
    EXPECT_EQ(run(false, [](MethodRun& m) { m.saveValues(); }), -1);
    EXPECT_EQ(host.messages, Calls{":   0,  0 : no method environment for object enter_access_code"});
    // A null host answers -1 as well.
    MethodRun m(calc, 0, method.get(), 0, false, nullptr);
    EXPECT_EQ(m.run([] {}), -1);
}

TEST_F(MethodRunTest, ValuesPassThroughUnchanged)
{
    host.script.values["trans1_k_factor_positive"] = 1.5;
    host.script.values["func2_TOT_channel"] = 277;
    run(false, [](MethodRun& m) {
        m.putFloatValue(item::trans1_calibration_factor, m.getFloatValue(item::trans1_k_factor_positive));
        m.putLongValue(item::func2_TOT_channel_new, m.getLongValue(item::func2_TOT_channel));
    });
    EXPECT_EQ(host.script.values["trans1_calibration_factor"], 1.5);
    EXPECT_EQ(host.script.values["func2_TOT_channel_new"], 277);
}

}  // namespace methods_method_run_test
