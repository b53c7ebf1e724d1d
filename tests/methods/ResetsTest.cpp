// The system reset and the factory resets: what is assigned, written and saved, what the user is
// asked with which locals, and where an abort leaves the values.
#include "MethodTest.h"

#include <memory>
#include <string>
#include <vector>

namespace methods_resets_test {

using namespace methodtest;

// Uses MethodTest's run and statement log unchanged.
class ResetsTest : public MethodTest {};

// The literal is split where an escape is followed by a letter that is a hex digit, since "\xFCc"
// would otherwise be read as one escape; the same text serves as a label and as the acknowledge
// text.
const std::string kFactoryReset = "Factory Reset  |de|R\xFC"
                                  "cksetzen in Auslieferzustand  |fr|Remise \xE0 l'\xE9tat de livraison  "
                                  "|it|Reset allo stato d fornitura  |es|Reposici\xF3n al estado original de suministro";

TEST_F(ResetsTest, NoSystemResetSelectedDoesNothing)
{
    // Zero selects no reset: the selection is only read.
    host.script.values["trans1_system_reset"] = 0;
    run(BODY(trans1_system_reset_post_edit));
    EXPECT_EQ(statements, Calls{"getIntValue(trans1_system_reset)"});
}

TEST_F(ResetsTest, ASystemResetIsCopiedUnchangedClearedAndWritten)
{
    // Any non-zero selection, including 255 and -3, is copied as is to the device variable.
    for (int selection : {1, 2, 255, -3}) {
        SCOPED_TRACE(selection);
        host.script = {};
        host.script.values["trans1_system_reset"] = selection;
        run(BODY(trans1_system_reset_post_edit));
        // The copy is saved before the selection is cleared to 0 and written, and no save follows,
        // so the cleared value is left unsaved.
        EXPECT_EQ(statements,
                  (Calls{"getIntValue(trans1_system_reset)",
                         "putIntValue(trans1_system_reset_device, " + std::to_string(selection) + ")", "saveValues",
                         "putIntValue(trans1_system_reset, 0)", "writeCommand(write_trans1_system_reset)",
                         "isAbortPending"}));
        EXPECT_EQ(host.script.values["trans1_system_reset_device"], selection);
        EXPECT_EQ(host.script.values["trans1_system_reset"], 0);
    }
}

// The abort comes at the write's check, after the copy, the save and the clearing, so both
// assignments stay.
TEST_F(ResetsTest, AnAbortAfterTheSystemResetWriteKeepsWhatWasAssigned)
{
    host.script.abortFrom = 0;
    host.script.values["trans1_system_reset"] = 1;
    EXPECT_EQ(run(BODY(trans1_system_reset_post_edit)), -2);
    EXPECT_EQ(statements, (Calls{"getIntValue(trans1_system_reset)", "putIntValue(trans1_system_reset_device, 1)",
                                 "saveValues", "putIntValue(trans1_system_reset, 0)",
                                 "writeCommand(write_trans1_system_reset)", "isAbortPending", "abortOnError(0)",
                                 "putMethodStatus(-2)"}));
}

TEST_F(ResetsTest, EachFactoryResetAsksAsItMustAndWritesItsCode)
{
    // Every factory reset ends with its write, an abort check and two saves.
    const Calls write = {"writeCommand(write_phys_factory_reset)", "isAbortPending", "saveValues", "saveValues"};
    // Appends that common tail to a method's own leading statements.
    auto with = [&](Calls calls) {
        calls.insert(calls.end(), write.begin(), write.end());
        return calls;
    };
    struct Case {
        std::int32_t id;
        Body body;
        Calls expected;
        std::vector<Calls> handOvers;
    };
    // The params reset hands over one empty list of locals, the warm start hands over its message
    // and length, and the address reset hands over nothing.
    const Case cases[] = {
        {BODY(method_phys_factory_reset_params),
         with({"putLocalVariables", "acknowledge(" + kFactoryReset + ")", "isAbortPending",
               "putIntValue(phys_factory_reset, 1)"}),
         {Calls{}}},
        {BODY(method_phys_factory_reset_warm),
         with({"putLocalVariables",
               "acknowledge(Warm start|de|Warmstart|fr|D\xE9marrage \xE0 chaud|it|Avvio a caldo|sp|Arranque en caliente)",
               "isAbortPending", "putIntValue(phys_factory_reset, 2506)"}),
         {Calls{"sz=string:\"Warm start|de|Warmstart|fr|D\xE9marrage \xE0 chaud|it|Avvio a caldo|sp|Arranque en "
                "caliente\"",
                "iLen=int:512"}}},
        // The address is reset without asking.
        {BODY(method_phys_factory_reset_address), with({"putIntValue(phys_factory_reset, 2712)"}), {}},
        // The user's value for phys_factory_reset is the one written; sz is never assigned.
        {BODY(method_phys_factory_reset_device_specific),
         with({"putLocalVariables",
               "getDeviceVariableValue(Reset  |de|R\xFC"
               "cksetzen  |fr|Remise \xE0 z\xE9ro  |it|Reset  |es|Reset, phys_factory_reset)",
               "isAbortPending"}),
         {Calls{"sz=string:\"\""}}},
    };
    for (const Case& c : cases) {
        // Names the method in failures, using the calculation's definition for the id.
        SCOPED_TRACE(calc.definition(c.id)->name());
        host.script = {};
        run(c.id, c.body);
        EXPECT_EQ(statements, c.expected);
        // Every hand-over is compared, so a method that asks nothing must record none.
        EXPECT_EQ(host.script.handOvers, c.handOvers);
    }
}

TEST_F(ResetsTest, AnAbortAfterTheConfirmationAssignsAndSendsNothing)
{
    // The three methods that ask the user first; the address reset asks nothing and is covered
    // separately.
    for (auto [id, body] : {std::pair{BODY(method_phys_factory_reset_params)},
                            std::pair{BODY(method_phys_factory_reset_warm)},
                            std::pair{BODY(method_phys_factory_reset_device_specific)}}) {
        SCOPED_TRACE(calc.definition(id)->name());
        host.script = {};
        host.script.abortFrom = 0;
        EXPECT_EQ(run(id, body), -2);
        // Five statements: the hand-over, the question, the check, abortOnError and the -2 status.
        ASSERT_EQ(statements.size(), 5u);
        EXPECT_EQ(Calls(statements.begin() + 2, statements.end()),
                  (Calls{"isAbortPending", "abortOnError(0)", "putMethodStatus(-2)"}));
        // phys_factory_reset never enters the dataset, so nothing was put before the abort.
        EXPECT_EQ(host.script.values.count("phys_factory_reset"), 0u);
    }
}

TEST_F(ResetsTest, AnAbortAfterTheWriteSkipsTheSaves)
{
    host.script.abortFrom = 0;
    // The address reset puts 2712 before writing, so the value is assigned while both saves are
    // skipped.
    EXPECT_EQ(run(BODY(method_phys_factory_reset_address)), -2);
    EXPECT_EQ(statements, (Calls{"putIntValue(phys_factory_reset, 2712)", "writeCommand(write_phys_factory_reset)",
                                 "isAbortPending", "abortOnError(0)", "putMethodStatus(-2)"}));

    host.script = {};
    host.script.abortFrom = 1;   // the confirmation passes, the write is aborted
    EXPECT_EQ(run(BODY(method_phys_factory_reset_params)), -2);
    // Only the last five statements are compared; the confirmation's hand-over and check before
    // them are unchanged.
    EXPECT_EQ(Calls(statements.end() - 5, statements.end()),
              (Calls{"putIntValue(phys_factory_reset, 1)", "writeCommand(write_phys_factory_reset)", "isAbortPending",
                     "abortOnError(0)", "putMethodStatus(-2)"}));
}

TEST_F(ResetsTest, WithSuppressAbortAFactoryResetRunsToItsEnd)
{
    // Every check reports pending, but suppressAbort lets the write and both saves run, and the
    // status 0 is returned.
    host.script.abortFrom = 0;
    host.script.status = 0;
    EXPECT_EQ(run(BODY(method_phys_factory_reset_warm), true), 0);
    EXPECT_EQ(Calls(statements.end() - 4, statements.end()),
              (Calls{"writeCommand(write_phys_factory_reset)", "isAbortPending", "saveValues", "saveValues"}));
    EXPECT_EQ(host.script.values["phys_factory_reset"], 2506);
}

TEST_F(ResetsTest, Attributes)
{
    struct Case {
        Method method;
        std::string label;
    };
    const Case cases[] = {
        {METHOD(trans1_system_reset_post_edit), ""},
        {METHOD(method_phys_factory_reset_params), kFactoryReset},
        {METHOD(method_phys_factory_reset_warm),
         "Warm start  |de|Warmstart  |fr|D\xE9marrage \xE0 chaud  |it|Avvio a caldo  |es|Arranque en caliente"},
        {METHOD(method_phys_factory_reset_address),
         "Reset Address to '126'  |de|R\xFC"
         "cksetzen der Adresse auf '126'  |fr|Remise de l'adresse \xE0 '126'  |it|Riportare l'indirizzo su '126'  "
         "|es|Reponer direcci\xF3n a '126'"},
        {METHOD(method_phys_factory_reset_device_specific),
         "Reset (device specific)  |de|R\xFC"
         "cksetzen (Ger\xE4tespezifisch)  |fr|Remise \xE0 z\xE9ro (sp\xE9"
         "cifique \xE0 l'appareil)  |it|Reset (specifico per il tipo di dispositivo)  |es|Reset (espec\xED"
         "f. aparato)"},
    };
    for (const Case& c : cases) {
        auto object = this->object(c.method.id);
        expectAlwaysValid(*object, c.method.validity);
        // All five methods share flag 14 and online access; only the labels differ.
        expectAttributes(*object, c.method.calc, c.label, 14, ACCESS_ONLINE);
    }
}

TEST_F(ResetsTest, TheExecuteWrapperRunsTheBody)
{
    host.script.status = 2;
    auto method = object(item::method_phys_factory_reset_address);
    // The wrapper passes 5 through to beginMethod and returns the host's status 2 after the body
    // has put 2712.
    EXPECT_EQ(calc.execute_method_phys_factory_reset_address(0, method.get(), 5, false), 2);
    EXPECT_EQ(host.script.calls.front(), "beginMethod(method_phys_factory_reset_address, 5)");
    EXPECT_EQ(host.script.values["phys_factory_reset"], 2712);
}

}  // namespace methods_resets_test
