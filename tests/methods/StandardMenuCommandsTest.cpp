// The standard menu-command methods: a run only begins the environment and reports its status;
// the members differ in their labels.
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

class MethodHost : public RecordingHost {
public:
    RecordingEnvironment::Script script;
    CMethodEnvironment* createMethodEnvironment(Context) override { return new RecordingEnvironment(script); }
};

class StandardMenuCommandsTest : public ::testing::Test {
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

    MethodHost host;
    CAttributeCalculation calc;
};

struct Member {
    std::int32_t id;
    Body body;
};
#define MEMBER(name) Member{item::name, &CAttributeCalculation::run_##name}
const std::vector<Member> kMembers = {
    MEMBER(std_Save),          MEMBER(SEPARATOR),        MEMBER(std_Eigenschaften),     MEMBER(std_Comparison),
    MEMBER(std_Print),         MEMBER(std_PrintPreview), MEMBER(std_PrintSetup),        MEMBER(std_PageSetup),
    MEMBER(std_Schriftfelder), MEMBER(std_Exit),         MEMBER(std_HilfeGeraet),       MEMBER(std_Hilfethemen),
    MEMBER(std_HilfeKontext),  MEMBER(std_HilfeEinfuehrung), MEMBER(std_HilfeErsteSchritte), MEMBER(std_Hilfebenutzen),
    MEMBER(std_Info),          MEMBER(std_NodeAddress),  MEMBER(std_LoadinDevice),      MEMBER(std_LoadinPC),
    MEMBER(std_Funktionsleiste), MEMBER(std_Statuszeile), MEMBER(std_Update),
};
#undef MEMBER

TEST_F(StandardMenuCommandsTest, ARunBeginsReportsAndDeletesTheEnvironmentOnly)
{
    ASSERT_EQ(kMembers.size(), 23u);
    for (const Member& member : kMembers) {
        const std::string name = calc.definition(member.id)->name();
        SCOPED_TRACE(name);
        for (bool suppressAbort : {false, true}) {
            host.script = {};
            host.script.abortFrom = 0;   // a pending abort is never asked for
            host.script.status = 17;
            auto method = object(member.id);
            EXPECT_EQ((calc.*member.body)(0, method.get(), 3, suppressAbort, &host), 17);
            EXPECT_EQ(host.script.calls,
                      (Calls{"beginMethod(" + name + ", 3)", "getMethodStatus", "~CMethodEnvironment"}));
        }
    }
}

TEST_F(StandardMenuCommandsTest, TheExecuteWrapperRunsTheBody)
{
    host.script.status = -7;
    auto method = object(item::std_HilfeErsteSchritte);
    EXPECT_EQ(calc.execute_std_HilfeErsteSchritte(0, method.get(), 1, true), -7);
    EXPECT_EQ(host.script.calls,
              (Calls{"beginMethod(std_HilfeErsteSchritte, 1)", "getMethodStatus", "~CMethodEnvironment"}));
}

TEST_F(StandardMenuCommandsTest, AttributesAreTheLabelFlag14OfflineAndAlwaysValid)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        bool (CAttributeCalculation::*validity)(Context, CDDObject*);
        std::string label;
    };
#define METHOD(name) item::name, &CAttributeCalculation::calc_##name, &CAttributeCalculation::validity_##name
    const std::vector<Case> cases = {
        {METHOD(std_Save),
         "&Save \tCtrl+S  |de|&Speichern\tStrg+S  |fr|&Enregistrer\tCtrl+S  |it|Sal&va\tCtrl+S  |es|&Guardar\tCtrl+S"},
        {METHOD(SEPARATOR), " "},
        {METHOD(std_HilfeEinfuehrung),
         "&Introduction  |de|&Einf\xFChrung  |fr|&Introduction  |it|&Introduzione  |es|&Introducci\xF3n"},
        {METHOD(std_Update),
         "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  |es|A&ctualizar\tF5"},
        {METHOD(std_Statuszeile),
         "&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'\xE9tat  |it|Barra di st&ato  |es|Barra de &estado"},
    };
#undef METHOD
    for (const Case& c : cases) {
        SCOPED_TRACE(calc.definition(c.id)->name());
        auto object = this->object(c.id);
        const int storeCalls = host.storeCalls;
        EXPECT_TRUE((calc.*c.validity)(0, object.get()));
        EXPECT_EQ(host.storeCalls, storeCalls);

        JournalScope scope;
        EXPECT_EQ((calc.*c.callback)(0, object.get()), object.get());
        const auto& method = static_cast<CDDMethod&>(*object);
        ASSERT_TRUE(method.label().has_value());
        EXPECT_EQ(method.label()->str(), c.label);
        int labels = 0;
        for (const std::string& call : scope.journal.calls())
            labels += call.rfind("CDDMethod::putLabel(", 0) == 0;
        EXPECT_EQ(labels, 1);
        EXPECT_EQ(method.classes().setFlags(), std::vector<int>{14});
        EXPECT_EQ(method.access(), ACCESS_OFFLINE);
        EXPECT_EQ(method.validity(), calc.calculateMethodValidity(0, object.get()));
        EXPECT_TRUE(method.attributesAvailable());
    }
}

} // namespace
