// Access checks and private code definitions: the access level each check sets, what the input
// fields and the access code hold afterwards, where an abort leaves the values, and the validity of
// the private code definitions from the menus.
#include "MethodTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace methods_access_and_private_code_test {

using namespace methodtest;

// Fixture with nothing of its own. host.script supplies values by name and records each statement
// of a body. The expected lists show that abortFrom n makes the (n+1)-th abort check report an
// abort.
class AccessAndPrivateCodeTest : public MethodTest {};

TEST_F(AccessAndPrivateCodeTest, TheAccessCheckComparesWithThePrivateCodeFirst)
{
    // The entered code equals the private code, so the level becomes 1. The order shows the
    // entered code copied to trans1_access_code and the input cleared to 0 before the level
    // comparison reads trans1_access_code back.
    host.script.values = {{"trans1_define_private_code", 4711}, {"local_access_code", 4711}};
    run(BODY(enter_access_code));
    EXPECT_EQ(statements, (Calls{"readCommand(read_trans1_define_private_code)", "isAbortPending",
                                 "getIntValue(local_access_code)", "putIntValue(trans1_access_code, 4711)",
                                 "putIntValue(local_access_code, 0)", "getIntValue(trans1_access_code)",
                                 "getIntValue(trans1_define_private_code)", "putIntValue(trans1_status_access, 1)",
                                 "saveValues"}));
}

TEST_F(AccessAndPrivateCodeTest, TheAccessCheckAfterEditingSavesBeforeItDecides)
{
    // The post-edit body saves once before it compares. Here 6038 differs from the private 4711
    // and gives level 2. The input field is cleared only after the level is set, and a second save
    // follows.
    host.script.values = {{"trans1_define_private_code", 4711}, {"local_access_code", 6038}};
    run(BODY(enter_access_code_PEA));
    EXPECT_EQ(statements, (Calls{"readCommand(read_trans1_define_private_code)", "isAbortPending",
                                 "getIntValue(local_access_code)", "putIntValue(trans1_access_code, 6038)",
                                 "getIntValue(trans1_define_private_code)", "saveValues",
                                 "getIntValue(trans1_access_code)", "putIntValue(trans1_status_access, 2)",
                                 "putIntValue(local_access_code, 0)", "saveValues"}));
}

TEST_F(AccessAndPrivateCodeTest, EveryAccessCheckSetsTheLevelFromTheEnteredCode)
{
    // Case fields: the private code in the dataset, the code entered, the level before the run and
    // the level expected after it. In every row the level before has no effect; for example,
    // private 4711 with 6038 entered gives 2 whatever the old level.
    struct Case {
        int privateCode, entered, levelBefore, level;
    };
    const Case cases[] = {
        {6038, 6038, 0, 1},   // a private code equal to the service code gives customer access
        {0, 0, 0, 1},         // equal to the private code, whatever its value
        {4711, 4711, 2, 1},
        {4711, 6038, 0, 2},
        {4711, 99, 2, 0},     // neither: locked, also from service access
        {-1, 0, 1, 0},
    };
    // Each case runs through all three access-check bodies, and they must agree on level, access
    // code and cleared input.
    for (auto [id, body] : {std::pair{BODY(enter_access_code)}, std::pair{BODY(enter_access_code_offline)},
                            std::pair{BODY(enter_access_code_PEA)}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(calc.definition(id)->name() + " entered " + std::to_string(c.entered));
            // The script is reset so that values assigned in the previous pass cannot carry into
            // this case.
            host.script = {};
            host.script.values = {{"trans1_define_private_code", c.privateCode},
                                  {"local_access_code", c.entered},
                                  {"trans1_status_access", c.levelBefore}};
            run(id, body);
            EXPECT_EQ(host.script.values["trans1_status_access"], c.level);
            EXPECT_EQ(host.script.values["trans1_access_code"], c.entered);
            EXPECT_EQ(host.script.values["local_access_code"], 0);
            // No access check sends the private code to the device.
            EXPECT_EQ(std::count(statements.begin(), statements.end(),
                                 "writeCommand(write_trans1_define_private_code)"),
                      0);
        }
    }
}

TEST_F(AccessAndPrivateCodeTest, AnAbortAfterTheReadAssignsNothing)
{
    for (auto [id, body] : {std::pair{BODY(enter_access_code)}, std::pair{BODY(enter_access_code_offline)},
                            std::pair{BODY(enter_access_code_PEA)}}) {
        SCOPED_TRACE(calc.definition(id)->name());
        host.script = {};
        // The first abort check follows the private-code read, so the abort comes before any
        // assignment.
        host.script.abortFrom = 0;
        host.script.values = {{"local_access_code", 6038}, {"trans1_status_access", 0}};
        // The abort path adds abortOnError(0) and putMethodStatus(-2), and the run returns -2.
        // local_access_code still holds 6038 because nothing was written.
        EXPECT_EQ(run(id, body), -2);
        EXPECT_EQ(statements, (Calls{"readCommand(read_trans1_define_private_code)", "isAbortPending",
                                     "abortOnError(0)", "putMethodStatus(-2)"}));
        EXPECT_EQ(host.script.values["local_access_code"], 6038);
    }
}

TEST_F(AccessAndPrivateCodeTest, ThePrivateCodeDefinitionWritesTheNewCodeAndClearsTheField)
{
    // The online and offline definitions must produce identical statements. The new code is
    // written into both the private code and the access code before the device write, and the
    // access level 2 stays untouched.
    for (auto [id, body] : {std::pair{BODY(enter_private_code)}, std::pair{BODY(enter_private_code_offline)}}) {
        SCOPED_TRACE(calc.definition(id)->name());
        host.script = {};
        host.script.values = {{"local_define_private_code", 4321}, {"trans1_status_access", 2}};
        run(id, body);
        EXPECT_EQ(statements,
                  (Calls{"getIntValue(local_define_private_code)", "putIntValue(trans1_define_private_code, 4321)",
                         "putIntValue(trans1_access_code, 4321)", "writeCommand(write_trans1_define_private_code)",
                         "isAbortPending", "putIntValue(local_define_private_code, 0)", "saveValues"}));
        EXPECT_EQ(host.script.values["trans1_access_code"], 4321);
        EXPECT_EQ(host.script.values["local_define_private_code"], 0);
        EXPECT_EQ(host.script.values["trans1_status_access"], 2);
    }
}

TEST_F(AccessAndPrivateCodeTest, ThePrivateCodeDefinitionAfterEditingTakesTheEditedValue)
{
    // The post-edit body takes the new code from the edited action value, not from
    // local_define_private_code. It saves before the write and finally sets the action value to 0.
    host.script.actionValue = 4321;
    host.script.values = {{"trans1_status_access", 0}};
    run(BODY(enter_private_code_PEA));
    EXPECT_EQ(statements, (Calls{"getActionIntValue", "putIntValue(trans1_define_private_code, 4321)",
                                 "putIntValue(trans1_access_code, 4321)", "saveValues",
                                 "writeCommand(write_trans1_define_private_code)", "isAbortPending",
                                 "putActionIntValue(0)", "saveValues"}));
    EXPECT_EQ(host.script.actionValue, 0);
    EXPECT_EQ(host.script.values["trans1_access_code"], 4321);
    EXPECT_EQ(host.script.values["trans1_status_access"], 0);
}

TEST_F(AccessAndPrivateCodeTest, AnAbortAfterTheWriteLeavesTheFieldAndSkipsTheLastSave)
{
    // The abort at the check after the write skips clearing the field and the last save, so
    // local_define_private_code still holds 4321.
    host.script.abortFrom = 0;
    host.script.values = {{"local_define_private_code", 4321}};
    EXPECT_EQ(run(BODY(enter_private_code)), -2);
    EXPECT_EQ(statements,
              (Calls{"getIntValue(local_define_private_code)", "putIntValue(trans1_define_private_code, 4321)",
                     "putIntValue(trans1_access_code, 4321)", "writeCommand(write_trans1_define_private_code)",
                     "isAbortPending", "abortOnError(0)", "putMethodStatus(-2)"}));
    EXPECT_EQ(host.script.values["local_define_private_code"], 4321);

    host.script = {};
    host.script.abortFrom = 0;
    host.script.actionValue = 4321;
    // The post-edit body aborts at the same point; its earlier save has already run, and the
    // action value keeps 4321.
    EXPECT_EQ(run(BODY(enter_private_code_PEA)), -2);
    EXPECT_EQ(statements, (Calls{"getActionIntValue", "putIntValue(trans1_define_private_code, 4321)",
                                 "putIntValue(trans1_access_code, 4321)", "saveValues",
                                 "writeCommand(write_trans1_define_private_code)", "isAbortPending",
                                 "abortOnError(0)", "putMethodStatus(-2)"}));
    EXPECT_EQ(host.script.actionValue, 4321);
}

TEST_F(AccessAndPrivateCodeTest, WithSuppressAbortTheDefinitionRunsToItsEnd)
{
    host.script.abortFrom = 0;
    host.script.values = {{"local_define_private_code", 4321}};
    // The second argument of run is suppressAbort. With it, the abort reported at the first check
    // is ignored, the result is 0, and the body clears the field and ends with its save.
    EXPECT_EQ(run(BODY(enter_private_code_offline), true), 0);
    EXPECT_EQ(statements.back(), "saveValues");
    EXPECT_EQ(host.script.values["local_define_private_code"], 0);
}

TEST_F(AccessAndPrivateCodeTest, TheStatusRefreshSendsOneReadAndAssignsNothing)
{
    // The refresh sends one read and saves. No value was scripted and none is assigned, so the
    // value map stays empty.
    run(BODY(meth_pre_read_status_access));
    EXPECT_EQ(statements, (Calls{"readCommand(read_trans1_status_access)", "isAbortPending", "saveValues"}));
    EXPECT_TRUE(host.script.values.empty());
}

TEST_F(AccessAndPrivateCodeTest, ThePrivateCodeDefinitionsFromTheMenusNeedCustomerOrServiceAccess)
{
    // Fields: the level in the store, the expected validity and the number of level fetches. Level
    // 1 is decided on the first fetch. For 0, 2 and 3 a second fetch follows, and only 2 passes
    // it.
    struct Case {
        int level;
        bool valid;
        int fetches;   // the level is fetched anew for the second comparison
    };
    const Case cases[] = {{0, false, 2}, {1, true, 1}, {2, true, 2}, {3, false, 2}};
    for (const Method& v : {METHOD(enter_private_code), METHOD(enter_private_code_offline)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(calc.definition(v.id)->name() + " at level " + std::to_string(c.level));
            // Validity reads the level through IObjectStore::getCurrentValue from host.values, not
            // from the scripted values the bodies use.
            host.values["trans1_status_access"] = CDDCommonVariant(c.level);
            auto method = object(v.id);
            JournalScope scope;
            EXPECT_EQ((calc.*v.validity)(0, method.get()), c.valid);
            const Calls calls = scope.journal.calls();
            // All store fetches are counted and compared with the fetches of trans1_status_access
            // alone. Equal counts show that validity reads no other variable.
            const auto fetches = std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
                return call.rfind("IObjectStore::getCurrentValue(", 0) == 0;
            });
            EXPECT_EQ(fetches, c.fetches);
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "IObjectStore::getCurrentValue(trans1_status_access)"),
                      c.fetches);
        }
    }
}

TEST_F(AccessAndPrivateCodeTest, TheOtherMembersAreAlwaysValidWithoutReading)
{
    host.values["trans1_status_access"] = CDDCommonVariant(0);
    // At level 0, where the private-code definitions from the menus are invalid, these five must
    // still be valid.
    for (const Method& v : {METHOD(enter_private_code_PEA), METHOD(enter_access_code_PEA), METHOD(enter_access_code),
                            METHOD(enter_access_code_offline), METHOD(meth_pre_read_status_access)}) {
        auto method = object(v.id);
        expectAlwaysValid(*method, v.validity);
    }
}

TEST_F(AccessAndPrivateCodeTest, Attributes)
{
    struct Case {
        Method method;
        const char* label;
        enumDDAccessType access;
    };
    // The post-edit bodies and the status refresh have empty labels. Each online/offline pair
    // shares a label and differs only in access type, and all carry class flag 14.
    const Case cases[] = {
        {METHOD(enter_private_code_PEA), "", ACCESS_OFFLINE},
        {METHOD(enter_access_code_PEA), "", ACCESS_OFFLINE},
        {METHOD(enter_access_code), "Set access code", ACCESS_ONLINE},
        {METHOD(enter_private_code), "Set private code", ACCESS_ONLINE},
        {METHOD(enter_access_code_offline), "Set access code", ACCESS_OFFLINE},
        {METHOD(enter_private_code_offline), "Set private code", ACCESS_OFFLINE},
        {METHOD(meth_pre_read_status_access), "", ACCESS_ONLINE},
    };
    // Level 1 makes every method in the table valid, as the validity cases above show.
    host.values["trans1_status_access"] = CDDCommonVariant(1);
    for (const Case& c : cases) {
        auto object = this->object(c.method.id);
        expectAttributes(*object, c.method.calc, c.label, 14, c.access);
    }
}

}  // namespace methods_access_and_private_code_test
