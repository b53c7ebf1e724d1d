// The totalizer unit methods of the three totalizer blocks: default unit by channel, unit write,
// and remembering and restoring the unit of each kind across channel changes.
#include "MethodTest.h"

#include <memory>
#include <string>
#include <vector>

namespace methods_totalizer_units_test {

using namespace methodtest;

// The four methods of one totalizer block and the parameter names they touch. byIdentNumber is
// false only for the func2 block: its save and restore read no phys_ident_number.
struct Block {
    Method defaultUnit, writeUnit, save, restore;
    const char *unit, *write, *channel, *localChannel, *localMass, *localVolume;
    bool byIdentNumber;
};

// Rows for func2, func3 and func4. Only the func2 row has byIdentNumber false.
const Block kBlocks[] = {
    {METHOD(func2_set_default_value_to_unit), METHOD(func2_write_value_from_unit),
     METHOD(method_save_and_restore_tot1_units), METHOD(method_save_and_restore_tot1_units_new),
     "func2_TOT_unit_tot", "write_func2_TOT_unit_tot", "func2_TOT_channel_new", "local_func2_TOT_channel_new",
     "local_tot1_unit_massflow", "local_tot1_unit_volflow", false},
    {METHOD(func3_set_default_value_to_unit), METHOD(func3_write_value_from_unit),
     METHOD(method_save_and_restore_tot2_units), METHOD(method_save_and_restore_tot2_units_new),
     "func3_TOT_unit_tot", "write_func3_TOT_unit_tot", "func3_TOT_channel_new", "local_func3_TOT_channel_new",
     "local_tot2_unit_massflow", "local_tot2_unit_volflow", true},
    {METHOD(func4_set_default_value_to_unit), METHOD(func4_write_value_from_unit),
     METHOD(method_save_and_restore_tot3_units), METHOD(method_save_and_restore_tot3_units_new),
     "func4_TOT_unit_tot", "write_func4_TOT_unit_tot", "func4_TOT_channel_new", "local_func4_TOT_channel_new",
     "local_tot3_unit_massflow", "local_tot3_unit_volflow", true},
};

class TotalizerUnitsTest : public MethodTest {};

// Journal text of a read, as the expectations spell it.
std::string get(const char* name) { return std::string("getIntValue(") + name + ")"; }
// Journal text of a write, for example put("x", 3) gives "putIntValue(x, 3)".
std::string put(const char* name, int value)
{
    return std::string("putIntValue(") + name + ", " + std::to_string(value) + ")";
}

// Message that only the func4 save method shows after saving, as TheThirdBlocksSaveShowsItsValues
// and the save test's tot3 branch expect.
const char* const kTrace = "acknowledge(METHOD method_save_and_restore_tot3_units)";

TEST_F(TotalizerUnitsTest, AttributesAndValidity)
{
    for (const Block& b : kBlocks) {
        // Default-unit and restore are expected offline; write and save are expected online.
        const std::pair<Method, enumDDAccessType> members[] = {{b.defaultUnit, ACCESS_OFFLINE},
                                                               {b.writeUnit, ACCESS_ONLINE},
                                                               {b.save, ACCESS_ONLINE},
                                                               {b.restore, ACCESS_OFFLINE}};
        for (const auto& [m, access] : members) {
            auto obj = object(m.id);
            // All twelve methods expect an empty label and 14.
            expectAttributes(*obj, m.calc, "", 14, access);
            expectAlwaysValid(*obj, m.validity);
        }
    }
}

TEST_F(TotalizerUnitsTest, DefaultUnitFollowsTheEditedChannel)
{
    struct Case {
        std::int32_t channel;
        int unit;   // 0: unchanged
    };
    // Trace: channel 277 puts 1089 and channel 273 puts 1036. Channels 0 and 1 put nothing, so the
    // seeded 1092 stays.
    const Case cases[] = {{277, 1089}, {273, 1036}, {0, 0}, {1, 0}};
    for (const Block& b : kBlocks) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(b.defaultUnit.name) + " " + std::to_string(c.channel));
            host.script = {};
            // The value getActionLongValue returns: the channel just edited.
            host.script.actionValue = c.channel;
            set(b.unit, 1092);
            run(b.defaultUnit);
            Calls expected{"getActionLongValue"};
            if (c.unit)
                expected.push_back(std::string("putLongValue(") + b.unit + ", " + std::to_string(c.unit) + ")");
            expected.push_back("saveValues");
            EXPECT_EQ(statements, expected);
            // Either the unit put for the channel or the seeded 1092.
            EXPECT_EQ(value(b.unit), c.unit ? c.unit : 1092);
        }
    }
}

TEST_F(TotalizerUnitsTest, WriteSendsTheUnitCommandOnly)
{
    for (const Block& b : kBlocks) {
        SCOPED_TRACE(b.writeUnit.name);
        host.script = {};
        run(b.writeUnit);
        const std::string write = std::string("writeCommand(") + b.write + ")";
        // The write method sends its block's command and tests for an abort, and reads or writes
        // no parameter.
        EXPECT_EQ(statements, (Calls{write, "isAbortPending"}));

        host.script = {};
        // An abort at that one test makes the method return -2 and add abortOnError and
        // putMethodStatus.
        host.script.abortFrom = 0;
        EXPECT_EQ(run(b.writeUnit), -2);
        EXPECT_EQ(statements, (Calls{write, "isAbortPending", "abortOnError(0)", "putMethodStatus(-2)"}));
    }
}

TEST_F(TotalizerUnitsTest, SaveRemembersTheOutgoingUnitOnAChannelChange)
{
    struct Case {
        const char* what;
        int identNumber, rememberedChannel, channel, unit;
        bool reads;        // the five values are read
        int channelPut;    // the assignments once read; -1: none
        int massPut;
        int volumePut;
    };
    // Traces: 277 to 273 with unit 1092 stores 1092 as the mass unit. 273 to 277 stores 1038 as
    // the volume unit. From the remembered 1 to 277, 1034 goes to volume. To 0 only the channel is
    // stored. An unchanged channel stores nothing. The last row shows that with ident number 0 the
    // ident-checking blocks read nothing, while the func2 block behaves as in the first row.
    const Case cases[] = {
        {"277 to 273", 1, 277, 273, 1092, true, 273, 1092, -1},
        {"273 to 277", 1, 273, 277, 1038, true, 277, -1, 1038},
        {"first save after creation", 1, 1, 277, 1034, true, 277, -1, 1034},
        {"to off", 1, 277, 0, 1092, true, 0, -1, -1},
        {"unchanged", 1, 273, 273, 1036, true, -1, -1, -1},
        // what TOT 1, which does not look at the ident number, does then
        {"profile-specific ident number", 0, 277, 273, 1092, false, 273, 1092, -1},
    };
    for (const Block& b : kBlocks) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(b.save.name) + ": " + c.what);
            host.script = {};
            set("phys_ident_number", c.identNumber);
            set(b.localChannel, c.rememberedChannel);
            set(b.channel, c.channel);
            set(b.localMass, 1093);
            set(b.localVolume, 1035);
            set(b.unit, c.unit);
            run(b.save);

            Calls expected;
            // The func3 and func4 blocks read the ident number before anything else.
            if (b.byIdentNumber)
                expected.push_back(get("phys_ident_number"));
            // TOT 1 does not look at the ident number.
            const bool reads = c.reads || !b.byIdentNumber;
            // A put happens only when the remembered channel differs from the current one.
            const bool changes = reads && c.rememberedChannel != c.channel;
            if (reads)
                for (const char* name : {b.localChannel, b.channel, b.localMass, b.localVolume, b.unit})
                    expected.push_back(get(name));
            if (changes) {
                // The order of the puts is fixed: channel first, then the mass unit, then the
                // volume unit.
                expected.push_back(put(b.localChannel, c.channelPut));
                if (c.massPut >= 0)
                    expected.push_back(put(b.localMass, c.massPut));
                if (c.volumePut >= 0)
                    expected.push_back(put(b.localVolume, c.volumePut));
            }
            expected.push_back("saveValues");
            // Only the func4 save shows a message, after saveValues, and then tests for an abort.
            if (b.save.id == item::method_save_and_restore_tot3_units) {
                expected.push_back("putLocalVariables");
                expected.push_back(kTrace);
                expected.push_back("isAbortPending");
            }
            EXPECT_EQ(statements, expected);
            // Untouched locals keep their seeded values: the remembered channel, 1093 and 1035.
            EXPECT_EQ(value(b.localChannel), changes ? c.channelPut : c.rememberedChannel);
            EXPECT_EQ(value(b.localMass), changes && c.massPut >= 0 ? c.massPut : 1093);
            EXPECT_EQ(value(b.localVolume), changes && c.volumePut >= 0 ? c.volumePut : 1035);
        }
    }
}

TEST_F(TotalizerUnitsTest, TheThirdBlocksSaveShowsItsValues)
{
    set("phys_ident_number", 1);
    set("local_func4_TOT_channel_new", 277);
    set("func4_TOT_channel_new", 273);
    set("local_tot3_unit_massflow", 1092);
    set("local_tot3_unit_volflow", 1034);
    set("func4_TOT_unit_tot", 1089);
    // METHOD(...) gives the Method value run expects.
    run(METHOD(method_save_and_restore_tot3_units));
    ASSERT_EQ(host.script.handOvers.size(), 1u);
    // Hand-over order: both channels, then volume before mass, then the unit, and the ident number
    // last.
    EXPECT_EQ(host.script.handOvers[0],
              (Calls{"i_local_func4_TOT_channel_new=int:277", "i_func4_TOT_channel_new=int:273",
                     "i_local_tot3_unit_volflow=int:1034", "i_local_tot3_unit_massflow=int:1092",
                     "i_func4_TOT_unit_tot=int:1089", "identnumber=int:1"}));

    // With the profile-specific ident number only that one is read; the others go over as 0.
    host.script = {};
    set("phys_ident_number", 0);
    // With ident number 0 the five values are not read, so the locals go over as 0 although they
    // were set.
    run(METHOD(method_save_and_restore_tot3_units));
    ASSERT_EQ(host.script.handOvers.size(), 1u);
    EXPECT_EQ(host.script.handOvers[0],
              (Calls{"i_local_func4_TOT_channel_new=int:0", "i_func4_TOT_channel_new=int:0",
                     "i_local_tot3_unit_volflow=int:0", "i_local_tot3_unit_massflow=int:0",
                     "i_func4_TOT_unit_tot=int:0", "identnumber=int:0"}));

    // An abort after the message ends the run; the values are saved by then.
    host.script = {};
    host.script.abortFrom = 0;
    // abortFrom 0 aborts at the one test that follows the message.
    EXPECT_EQ(run(METHOD(method_save_and_restore_tot3_units)), -2);
    const Calls calls = statements;
    // The last six calls show saveValues before the message, so an abort cannot undo the save.
    EXPECT_EQ(Calls(calls.end() - 6, calls.end()),
              (Calls{"saveValues", "putLocalVariables", kTrace, "isAbortPending", "abortOnError(0)",
                     "putMethodStatus(-2)"}));
}

TEST_F(TotalizerUnitsTest, RestoreSetsTheRememberedUnitOfTheChannelsKind)
{
    struct Case {
        const char* what;
        int identNumber, channel;
        bool reads;
        int unit;   // the unit put once read, 0: none
    };
    // Traces: channel 273 gets the remembered volume unit 1038, and 277 gets the mass unit 1092.
    // Channel 0 puts nothing, so the unit stays 1036. Ident number 0 stops the func3 and func4
    // blocks before any read, while the func2 block still puts 1038.
    const Case cases[] = {
        {"volume flow", 1, 273, true, 1038},
        {"mass flow", 1, 277, true, 1092},
        {"off", 1, 0, true, 0},
        {"profile-specific ident number", 0, 273, false, 1038},
    };
    for (const Block& b : kBlocks) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(b.restore.name) + ": " + c.what);
            host.script = {};
            set("phys_ident_number", c.identNumber);
            set(b.channel, c.channel);
            set(b.localMass, 1092);
            set(b.localVolume, 1038);
            set(b.unit, 1036);
            run(b.restore);

            Calls expected;
            if (b.byIdentNumber)
                expected.push_back(get("phys_ident_number"));
            // Same rule as in the save test: the func2 block reads regardless of the ident number.
            const bool reads = c.reads || !b.byIdentNumber;
            if (reads) {
                for (const char* name : {b.channel, b.localMass, b.localVolume})
                    expected.push_back(get(name));
                if (c.unit)
                    expected.push_back(put(b.unit, c.unit));
                expected.push_back("saveValues");   // not when the ident number stops it
            }
            EXPECT_EQ(statements, expected);
            // The unit changes only when something was put; otherwise it keeps the seeded 1036.
            EXPECT_EQ(value(b.unit), reads && c.unit ? c.unit : 1036);
        }
    }
}

}  // namespace methods_totalizer_units_test
