// The numeric software revision, the amplifier revision number and the language adaptation.
#include "MethodTest.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace methods_software_revision_and_language_test {

using namespace methodtest;

// Adds two helpers that set up the host before a run: `softwareRevision` writes the revision
// characters into the script, and `holdRevision` sets what the device keeps as the amplifier
// revision.
class SoftwareRevisionAndLanguageTest : public MethodTest {
protected:
    // The six characters of the physical block's software revision, one code each.
    void softwareRevision(const char (&text)[7])
    {
        // Builds the names phys_software_rev_000 through phys_software_rev_005 and stores each
        // character's unsigned code. Reading through `unsigned char` keeps any byte above 127 from
        // turning into a negative value.
        for (int i = 0; i < 6; ++i)
            host.script.values["phys_software_rev_00" + std::to_string(i)] = static_cast<unsigned char>(text[i]);
    }

    // The amplifier revision number the device keeps whatever the method assigns to it; none: the
    // device takes what is assigned.
    void holdRevision(std::optional<double> revision)
    {
        // `host.script = {}` does not reset the device, so a hold from an earlier case must be
        // cleared here or it would carry into the next run.
        host.device.held.clear();
        if (revision)
            host.device.held["phys_sw_rev_amp_As_Integer"] = *revision;
    }
};

// For "V1.02." the fetches run 3, 1, 3, 3, 1, which makes 11. A digit is tested twice and then
// fetched for its value; a '.' fails the first test after one fetch. The digits 1, 0 and 2 build
// ((1·10)+0)·10+2 = 102. The '1' at 001 and the '0' at 003 account for the repeated reads.
TEST_F(SoftwareRevisionAndLanguageTest, TheNumericRevisionTestsEachCharacterAndTakesItsDigit)
{
    softwareRevision("V1.02.");
    run(BODY(GetNumericSoftwareRevision));
    // The exact sequence also shows the order: the read and the abort check come first, then the
    // character fetches, and only after them the single put and the save.
    EXPECT_EQ(statements,
              (Calls{"readCommand(read_phys_software_rev_numeric)", "isAbortPending",
                     "getIntValue(phys_software_rev_001)", "getIntValue(phys_software_rev_001)",
                     "getIntValue(phys_software_rev_001)", "getIntValue(phys_software_rev_002)",
                     "getIntValue(phys_software_rev_003)", "getIntValue(phys_software_rev_003)",
                     "getIntValue(phys_software_rev_003)", "getIntValue(phys_software_rev_004)",
                     "getIntValue(phys_software_rev_004)", "getIntValue(phys_software_rev_004)",
                     "getIntValue(phys_software_rev_005)", "putIntValue(phys_software_rev_numeric, 102)",
                     "saveValues"}));
}

TEST_F(SoftwareRevisionAndLanguageTest, TheNumericRevisionSkipsWhatIsNoDigit)
{
    // Each case holds the six characters, the number expected in phys_software_rev_numeric, and
    // how many character fetches the body makes.
    struct Case {
        const char text[7];
        int number;
        int fetches;   // 1 below '0', 2 above '9', 3 for a digit
    };
    // In "7/0:9A", '/' costs 1 fetch, each digit 3 and ':' and 'A' 2 apiece, for 11 in all. The
    // digits build 0·10+9 = 9. "V.-/ (" holds only characters below '0', so each costs one fetch,
    // 5 in total.
    const Case cases[] = {
        {"V1.02.", 102, 11},
        {"V99999", 99999, 15},   // more than the variable's two bytes hold, passed as computed
        {"Vabcde", 0, 10},
        {"V.-/ (", 0, 5},
        {"7/0:9A", 9, 11},       // '/' and ':' lie just outside the digits; the first character is not used
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from an empty script, so characters and the result from the previous
        // case cannot leak in.
        host.script = {};
        softwareRevision(c.text);
        run(BODY(GetNumericSoftwareRevision));
        EXPECT_EQ(host.script.values["phys_software_rev_numeric"], c.number);
        // The 2 counts the revision read and the abort check; the last 2 count the put of the
        // number and the save.
        EXPECT_EQ(static_cast<int>(statements.size()), 2 + c.fetches + 2);
    }
}

// A host whose answer changes between the digit test and the value fetch: the number wraps in
// its 32 bits instead of overflowing (the sanitizer build stops on a signed overflow).
TEST_F(SoftwareRevisionAndLanguageTest, AChangingAnswerCannotOverflowTheNumericRevision)
{
    // Each fetch of a name takes the next entry. For each of three characters, the two digit tests
    // see 48, which is the code of '0', and the value fetch returns 2147483647. Three such digits
    // push the running number far past the 32-bit range.
    const std::vector<double> digitThenHuge = {48, 48, 2147483647.0};
    host.script.turns["phys_software_rev_001"] = digitThenHuge;
    host.script.turns["phys_software_rev_002"] = digitThenHuge;
    host.script.turns["phys_software_rev_003"] = digitThenHuge;
    // A status of 0, a stored number and a final save show that the run completed normally despite
    // the huge values.
    EXPECT_EQ(run(BODY(GetNumericSoftwareRevision)), 0);
    EXPECT_EQ(host.script.values.count("phys_software_rev_numeric"), 1u);
    EXPECT_EQ(statements.back(), "saveValues");
}

TEST_F(SoftwareRevisionAndLanguageTest, AnAbortAfterTheRevisionReadAssignsNothing)
{
    // With `abortFrom` at 0, the very first `isAbortPending` reports an abort. The run then
    // returns -2 after `abortOnError(0)` and `putMethodStatus(-2)`, with no fetch or put between.
    host.script.abortFrom = 0;
    softwareRevision("V1.02.");
    EXPECT_EQ(run(BODY(GetNumericSoftwareRevision)), -2);
    EXPECT_EQ(statements, (Calls{"readCommand(read_phys_software_rev_numeric)", "isAbortPending", "abortOnError(0)",
                                 "putMethodStatus(-2)"}));

    // The script is reset before the amplifier check runs. Its abort must likewise stop it before
    // it assigns `phys_sw_rev_amp_As_Integer`.
    host.script = {};
    host.script.abortFrom = 0;
    EXPECT_EQ(run(BODY(method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00)), -2);
    EXPECT_EQ(statements, (Calls{"readCommand(read_phys_sw_rev_amp)", "isAbortPending", "abortOnError(0)",
                                 "putMethodStatus(-2)"}));
    EXPECT_EQ(host.script.values.count("phys_sw_rev_amp_As_Integer"), 0u);
}

TEST_F(SoftwareRevisionAndLanguageTest, TheFixedRevisionTextGives10200)
{
    // No character of the amplifier revision is fetched: 10200 is put directly after the read. The
    // variant without a new reading drops the read and the abort check, and keeps only the put and
    // the save.
    run(BODY(method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00));
    EXPECT_EQ(statements, (Calls{"readCommand(read_phys_sw_rev_amp)", "isAbortPending",
                                 "putIntValue(phys_sw_rev_amp_As_Integer, 10200)", "saveValues"}));

    host.script = {};
    run(BODY(method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00_without_new_reading));
    EXPECT_EQ(statements, (Calls{"putIntValue(phys_sw_rev_amp_As_Integer, 10200)", "saveValues"}));
}

TEST_F(SoftwareRevisionAndLanguageTest, TheLanguageAdaptationSwapsNederlandsAndJapaneseForTheLX)
{
    // With language 0 and variant 0, no put of `phys_language` appears. The journal shows the
    // order: both values are fetched, then the two reads with their abort checks, then the
    // revision is put, fetched back and saved.
    run(BODY(method_phys_language_anpassen));   // language 0, variant 0: nothing to swap
    EXPECT_EQ(statements, (Calls{"getIntValue(phys_language)", "getIntValue(phys_measid)",
                                 "readCommand(read_phys_measid)", "isAbortPending", "readCommand(read_phys_sw_rev_amp)",
                                 "isAbortPending", "putIntValue(phys_sw_rev_amp_As_Integer, 10200)",
                                 "getIntValue(phys_sw_rev_amp_As_Integer)", "saveValues"}));

    struct Case {
        int language, variant;
        std::optional<double> storedRevision;   // the number the host keeps, whatever is assigned
        int languageAfter;
    };
    // The table bears out one rule. With variant 1, language 5 becomes 11 when the revision is
    // above 10101, and 11 becomes 5 when it is 10101 or below, 0 included. Variant 2 and language
    // 3 stay as they are. For example, in {5, 1, none} the device takes the assigned 10200, which
    // is above 10101, so the language becomes 11.
    const Case cases[] = {
        {5, 1, std::nullopt, 11},   // 10200 is above 10101
        {11, 1, std::nullopt, 11},
        {5, 2, std::nullopt, 5},    // the MX keeps its language
        {3, 1, std::nullopt, 3},
        {11, 1, 10101, 5},          // 10101 is still the lower range
        {5, 1, 10101, 5},
        {11, 1, 10102, 11},
        {5, 1, 10102, 11},
        {11, 2, 10101, 11},
        {11, 1, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language) + ", variant " + std::to_string(c.variant) +
                     ", revision " + (c.storedRevision ? std::to_string(*c.storedRevision) : "assigned"));
        host.script = {};
        holdRevision(c.storedRevision);
        host.script.values = {{"phys_language", c.language}, {"phys_measid", c.variant}};
        run(BODY(method_phys_language_anpassen));
        EXPECT_EQ(host.script.values["phys_language"], c.languageAfter);
        // Counts the puts of `phys_language` by prefix, so that a swap is written exactly once and
        // an unchanged language is never written.
        const int assignments = static_cast<int>(
            std::count_if(statements.begin(), statements.end(),
                          [](const std::string& call) { return call.rfind("putIntValue(phys_language,", 0) == 0; }));
        EXPECT_EQ(assignments, c.language == c.languageAfter ? 0 : 1);
        EXPECT_EQ(statements.back(), "saveValues");
    }
}

TEST_F(SoftwareRevisionAndLanguageTest, TheLanguageAdaptationDecidesOnTheValuesFromBeforeTheReads)
{
    // Reading `read_phys_measid` changes the variant to 2. Language 5 still becomes 11, as it does
    // for variant 1, which shows the decision uses the variant fetched before the read.
    host.device.onRead["read_phys_measid"] = {{"phys_measid", 2}};
    host.script.values = {{"phys_language", 5}, {"phys_measid", 1}};
    run(BODY(method_phys_language_anpassen));
    EXPECT_EQ(host.script.values["phys_measid"], 2);
    EXPECT_EQ(host.script.values["phys_language"], 11);
}

TEST_F(SoftwareRevisionAndLanguageTest, AnAbortAfterEitherReadOfTheLanguageAdaptationAssignsNothing)
{
    // `abortFrom` 0 stops at the check after the variant read, giving 6 calls. A value of 1 stops
    // at the check after the revision read, giving 8 calls. In both cases the language stays 5 and
    // no revision number is stored.
    for (int abortFrom : {0, 1}) {
        SCOPED_TRACE(abortFrom);
        host.script = {};
        host.script.abortFrom = abortFrom;
        host.script.values = {{"phys_language", 5}, {"phys_measid", 1}};
        EXPECT_EQ(run(BODY(method_phys_language_anpassen)), -2);
        EXPECT_EQ(Calls(statements.end() - 3, statements.end()),
                  (Calls{"isAbortPending", "abortOnError(0)", "putMethodStatus(-2)"}));
        EXPECT_EQ(static_cast<int>(statements.size()), abortFrom == 0 ? 6 : 8);
        EXPECT_EQ(host.script.values.count("phys_sw_rev_amp_As_Integer"), 0u);
        EXPECT_EQ(host.script.values["phys_language"], 5);
    }
}

TEST_F(SoftwareRevisionAndLanguageTest, Attributes)
{
    struct Case {
        Method method;
        const char* label;
        enumDDAccessType access;
    };
    const Case cases[] = {
        {METHOD(GetNumericSoftwareRevision), "GetNumericSoftwareRevision", ACCESS_ONLINE},
        {METHOD(method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00), "", ACCESS_ONLINE},
        {METHOD(method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00_without_new_reading), "", ACCESS_OFFLINE},
        {METHOD(method_phys_language_anpassen), "", ACCESS_ONLINE},
    };
    for (const Case& c : cases) {
        // `this->` is needed because the local variable named `object` hides the fixture's
        // `object` member for the rest of the statement.
        auto object = this->object(c.method.id);
        expectAlwaysValid(*object, c.method.validity);
        // Only `GetNumericSoftwareRevision` carries a label. Only the variant without a new
        // reading is offline, since it reads nothing from the device.
        expectAttributes(*object, c.method.calc, c.label, 14, c.access);
    }
}

TEST_F(SoftwareRevisionAndLanguageTest, TheExecuteWrapperRunsTheBody)
{
    // The status set here is what the wrapper returns. The stored 10200 shows the body ran, even
    // though the wrapper takes no host argument.
    host.script.status = 6;
    auto method = object(item::method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00_without_new_reading);
    EXPECT_EQ(calc.execute_method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00_without_new_reading(0, method.get(),
                                                                                                     0, false),
              6);
    EXPECT_EQ(host.script.values["phys_sw_rev_amp_As_Integer"], 10200);
}

}  // namespace methods_software_revision_and_language_test
