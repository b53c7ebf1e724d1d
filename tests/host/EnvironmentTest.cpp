// The scripted method environment: recorded calls, answers, pending aborts, status, locals.
#include "MethodEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace host_environment_test {

using host::Dataset;
using host::MethodScript;
using host::ScriptedEnvironment;

// The dataset and script are shared pointers, so the test can still read them after the
// environment is gone. The environment sits in a unique_ptr, so a test can destroy it early and
// see its destructor recorded.
struct EnvironmentTest : ::testing::Test {
    std::shared_ptr<Dataset> dataset = std::make_shared<Dataset>();
    std::shared_ptr<MethodScript> script = std::make_shared<MethodScript>();
    std::unique_ptr<ScriptedEnvironment> env = std::make_unique<ScriptedEnvironment>(dataset, script);
};

TEST_F(EnvironmentTest, RecordsCallsInOrderWithTextsInUtf8)
{
    const CDDDefinition method(24, "std_Save", OBJ_METHOD);
    // The recorded entry names the method by its definition and adds the last argument, 0.
    env->beginMethod(0, nullptr, &method, 0);
    // The text is Windows-1252. It is recorded in UTF-8 both in the call list and in the message
    // list.
    env->acknowledge("Flow in m\xB3/h", nullptr);
    env->readCommand("read_trans1_mode");
    env->writeCommand("write_trans1_tag_desc");
    // Only acknowledge and delayFor add their texts to `messages`; the commands and saveValues
    // leave it unchanged.
    env->delayFor(1, "wait", nullptr);
    env->saveValues();
    // readCommand answers 0 here and is still recorded, after saveValues.
    EXPECT_EQ(env->readCommand("x"), 0);
    // Destroying the environment adds "~CMethodEnvironment()" as the last recorded call.
    env.reset();
    const std::vector<std::string> expected = {
        "beginMethod(std_Save, 0)",
        "acknowledge(\"Flow in m\xC2\xB3/h\")",
        "readCommand(read_trans1_mode)",
        "writeCommand(write_trans1_tag_desc)",
        "delayFor(1, \"wait\")",
        "saveValues()",
        "readCommand(x)",
        "~CMethodEnvironment()",
    };
    EXPECT_EQ(script->calls, expected);
    EXPECT_EQ(script->messages, (std::vector<std::string>{"Flow in m\xC2\xB3/h", "wait"}));
}

TEST_F(EnvironmentTest, ValuesLiveInTheSharedDataset)
{
    (*dataset)["phys_measid"] = CDDCommonVariant(2);
    EXPECT_EQ(env->getIntValue("phys_measid"), 2);
    // A name missing from the dataset reads as zero for both the long and the float getter.
    EXPECT_EQ(env->getLongValue("unset"), 0);
    EXPECT_EQ(env->getFloatValue("unset"), 0.0f);
    env->putFloatValue("trans1_density", 1.5f);
    env->putLongValue("local_code", 7);
    EXPECT_FLOAT_EQ(env->getFloatValue("trans1_density"), 1.5f);
    // putLongValue stores a variant of type Long, not Int.
    EXPECT_EQ(dataset->at("local_code").type(), CDDCommonVariant::Long);
    EXPECT_EQ(dataset->at("local_code").getLong(), 7);
}

TEST_F(EnvironmentTest, AnswersAreStoredIntoTheNamedVariable)
{
    // Only getDeviceVariableValue takes answers, in queue order; acknowledge takes none, so
    // "Code?" gets 5 and "Sure?" gets "yes". The third query finds the queue empty: it leaves
    // local_more unset and is recorded as "no answer".
    script->answers = {CDDCommonVariant(5), CDDCommonVariant("yes")};
    env->acknowledge("no answer taken", nullptr);
    env->getDeviceVariableValue("Code?", nullptr, "local_code");
    env->getDeviceVariableValue("Sure?", nullptr, "local_text");
    env->getDeviceVariableValue("More?", nullptr, "local_more");
    EXPECT_EQ(env->getIntValue("local_code"), 5);
    EXPECT_EQ(dataset->at("local_text").getString().str(), "yes");
    EXPECT_EQ(dataset->count("local_more"), 0u);
    EXPECT_EQ(script->calls[1], "getDeviceVariableValue(\"Code?\", local_code) -> int:5");
    EXPECT_EQ(script->calls[3], "getDeviceVariableValue(\"More?\", local_more) -> no answer");
}

TEST_F(EnvironmentTest, AbortIsPendingFromTheNthAbortableCallOn)
{
    // With abortAfter 2, the second abortable call makes the abort pending, and it stays pending
    // from then on. putIntValue does not count, acknowledge counts as the first and getVariableId
    // as the second. A script left at its default never aborts, even after five writes.
    script->abortAfter = 2;
    EXPECT_FALSE(env->isAbortPending());
    env->putIntValue("a", 1);   // not abortable
    env->acknowledge("one", nullptr);
    EXPECT_FALSE(env->isAbortPending());
    env->getVariableId("a");
    EXPECT_TRUE(env->isAbortPending());
    env->readCommand("r");
    EXPECT_TRUE(env->isAbortPending());

    ScriptedEnvironment never(dataset, std::make_shared<MethodScript>());
    for (int k = 0; k < 5; ++k)
        never.writeCommand("w");
    EXPECT_FALSE(never.isAbortPending());
}

TEST_F(EnvironmentTest, StatusStartsAtZero)
{
    EXPECT_EQ(env->getMethodStatus(), 0);
    // The status holds negative values as they are put.
    env->putMethodStatus(-2);
    EXPECT_EQ(env->getMethodStatus(), -2);
}

TEST_F(EnvironmentTest, LocalsAreTakenOverAndRecorded)
{
    // The live count must match after both hand-overs, with the test never deleting either
    // collection it created with new.
    const long before = CDDPersistent::liveCount();
    auto* locals = new CVBCollection;
    locals->Add("text", CDDCommonVariant("reset"));
    locals->Add("count", CDDCommonVariant(250));
    env->putLocalVariables(locals);
    env->putLocalVariables(new CVBCollection);
    EXPECT_EQ(CDDPersistent::liveCount(), before);
    // Locals are recorded as {name=type:value, ...} in insertion order. An empty collection gives
    // {}.
    EXPECT_EQ(script->calls[0], "putLocalVariables({text=string:\"reset\", count=int:250})");
    EXPECT_EQ(script->calls[1], "putLocalVariables({})");
}

}  // namespace host_environment_test
