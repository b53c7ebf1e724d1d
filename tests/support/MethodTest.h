// The pieces the tests of methods share: a host whose method environments record into one script,
// and a fixture that builds the model with it, runs a method's body and keeps the statements the
// body made, and checks the attributes and the validity every method has.
#pragma once

#include "AttributeCalculation.h"

#include "RecordingEnvironment.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A host whose method environments record into one script and play one device.
class MethodHost : public RecordingHost {
public:
    RecordingEnvironment::Script script;
    RecordingEnvironment::Device device;   // kept when a test starts the script anew
    bool noEnvironment = false;            // createMethodEnvironment answers null
    CMethodEnvironment* createMethodEnvironment(Context) override
    {
        return noEnvironment ? nullptr : new RecordingEnvironment(script, device);
    }
};

namespace methodtest {

using Calls = std::vector<std::string>;
using Body = int (CAttributeCalculation::*)(Context, CDDObject*, std::int32_t, bool, IAttributeCalcHost*);
using Callback = CAttributeCalculation::AttributeCallback;
using Validity = bool (CAttributeCalculation::*)(Context, CDDObject*);

// A method with its body, its attribute callback and its validity.
struct Method {
    std::int32_t id;
    const char* name;
    Body run;
    Callback calc;
    Validity validity;
};

class MethodTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.attachHost(&host);
        calc.buildModel();
    }

    // A fresh object of the method.
    std::unique_ptr<CDDObject> object(std::int32_t id)
    {
        return std::unique_ptr<CDDObject>(ddCreateObject(*calc.definition(id)));
    }

    // Runs a body on a fresh object with the argument 0; the script's calls and hand-overs start
    // anew. Returns the body's status and leaves in `statements` the calls between the frame's
    // beginMethod and its closing getMethodStatus.
    int run(std::int32_t id, Body body, bool suppressAbort = false)
    {
        auto method = object(id);
        host.script.calls.clear();
        host.script.handOvers.clear();
        const int status = (calc.*body)(0, method.get(), 0, suppressAbort, &host);
        const Calls& calls = host.script.calls;
        statements.clear();
        EXPECT_GE(calls.size(), 3u);
        if (calls.size() >= 3) {
            EXPECT_EQ(calls.front(), "beginMethod(" + calc.definition(id)->name() + ", 0)");
            EXPECT_EQ(calls[calls.size() - 2], "getMethodStatus");
            EXPECT_EQ(calls.back(), "~CMethodEnvironment");
            statements.assign(calls.begin() + 1, calls.end() - 2);
        }
        return status;
    }
    int run(const Method& method, bool suppressAbort = false) { return run(method.id, method.run, suppressAbort); }

    // Runs the method's attribute callback on `obj` and checks what every method's attributes
    // hold: the label, the one class flag, the access, the validity the calculation object's
    // dispatch gives, and attributes available. Returns the journal of the callback.
    Calls expectAttributes(CDDObject& obj, Callback callback, const std::string& label, int flag,
                           enumDDAccessType access)
    {
        SCOPED_TRACE(obj.getcDefinition()->name());
        Calls journal;
        {
            JournalScope scope;
            EXPECT_EQ((calc.*callback)(0, &obj), &obj);
            journal = scope.journal.calls();
        }
        const auto& method = static_cast<const CDDMethod&>(obj);
        EXPECT_TRUE(method.label().has_value());
        if (method.label()) {
            EXPECT_EQ(method.label()->str(), label);
        }
        EXPECT_EQ(method.classes().setFlags(), std::vector<int>{flag});
        EXPECT_EQ(method.access(), access);
        EXPECT_EQ(method.validity(), calc.calculateMethodValidity(0, &obj));
        EXPECT_TRUE(method.attributesAvailable());
        return journal;
    }

    // The method's validity callback answers true without asking the store for anything.
    void expectAlwaysValid(CDDObject& obj, Validity validity)
    {
        SCOPED_TRACE(obj.getcDefinition()->name());
        const int storeCalls = host.storeCalls;
        EXPECT_TRUE((calc.*validity)(0, &obj));
        EXPECT_EQ(host.storeCalls, storeCalls);
    }

    // The dataset's value of a variable, as an int, and setting it.
    void set(const char* name, int value) { host.script.values[name] = value; }
    int value(const char* name) { return static_cast<int>(host.script.values[name]); }

    MethodHost host;
    CAttributeCalculation calc;
    Calls statements;   // of the last run
};

} // namespace methodtest

// A method by its EDD name, with everything a test calls of it.
#define METHOD(name)                                                                                  \
    methodtest::Method{item::name, #name, &CAttributeCalculation::run_##name,                         \
                       &CAttributeCalculation::calc_##name, &CAttributeCalculation::validity_##name}

// A method's id and its body, as the rows of the tests name them.
#define BODY(name) item::name, &CAttributeCalculation::run_##name
