// A method environment for tests: records every call in order, answers values from a table, can
// report a pending abort from a given abortable call on, and can throw from one operation.
#pragma once

#include "HostInterfaces.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

class RecordingEnvironment : public CMethodEnvironment {
public:
    struct Script {
        std::vector<std::string> calls;
        std::map<std::string, double> values;              // variable values by name
        std::vector<std::vector<std::string>> handOvers;    // "name=value" pairs per hand-over
        int abortFrom = -1;          // isAbortPending answers true from this call on (0 = first)
        std::string throwOn;         // an operation that throws std::runtime_error
        std::int32_t actionValue = 0;
        int status = 0;
        bool destroyed = false;
    };

    explicit RecordingEnvironment(Script& script) : m_s(script) {}
    ~RecordingEnvironment() override
    {
        note("~CMethodEnvironment");
        m_s.destroyed = true;
    }

    void beginMethod(Context, IAttributeCalcHost*, const CDDDefinition* method, std::int32_t argument) override
    {
        note("beginMethod(" + method->name() + ", " + std::to_string(argument) + ")");
    }
    void putLocalVariables(CVBCollection* locals) override
    {
        std::vector<std::string> pairs;
        for (const auto& [name, value] : locals->items())
            pairs.push_back(name.str() + "=" + value.describe());
        m_s.handOvers.push_back(pairs);
        delete locals;
        note("putLocalVariables");
    }
    int getMethodStatus() override { return note("getMethodStatus"), m_s.status; }
    void putMethodStatus(int status) override
    {
        note("putMethodStatus(" + std::to_string(status) + ")");
        m_s.status = status;
    }
    bool isAbortPending() override
    {
        note("isAbortPending");
        return m_s.abortFrom >= 0 && m_abortTests++ >= m_s.abortFrom;
    }
    void abortWithMessage(const CStrPP& text) override { note("abortWithMessage(" + text.str() + ")"); }
    void abortOnError(int code) override { note("abortOnError(" + std::to_string(code) + ")"); }
    int acknowledge(const CStrPP& text, const std::int32_t*) override { return note("acknowledge(" + text.str() + ")"), 0; }
    bool addAbortMethod(const CStrPP& name) override { return note("addAbortMethod(" + name.str() + ")"), true; }
    void delayFor(std::int32_t count, const CStrPP& text, const std::int32_t*) override
    {
        note("delayFor(" + std::to_string(count) + ", " + text.str() + ")");
    }
    bool putFloatValue(const CStrPP& name, float value) override
    {
        note("putFloatValue(" + name.str() + ", " + std::to_string(value) + ")");
        return m_s.values[name.str()] = value, true;
    }
    float getFloatValue(const CStrPP& name) override
    {
        note("getFloatValue(" + name.str() + ")");
        return static_cast<float>(m_s.values[name.str()]);
    }
    int getDeviceVariableValue(const CStrPP& prompt, const std::int32_t*, const CStrPP& name) override
    {
        return note("getDeviceVariableValue(" + prompt.str() + ", " + name.str() + ")"), 0;
    }
    bool putIntValue(const CStrPP& name, int value) override
    {
        note("putIntValue(" + name.str() + ", " + std::to_string(value) + ")");
        return m_s.values[name.str()] = value, true;
    }
    std::int32_t getActionIntValue() override { return note("getActionIntValue"), m_s.actionValue; }
    std::int32_t putActionIntValue(int value) override
    {
        note("putActionIntValue(" + std::to_string(value) + ")");
        return m_s.actionValue = value;
    }
    std::int32_t getIntValue(const CStrPP& name) override
    {
        note("getIntValue(" + name.str() + ")");
        return static_cast<std::int32_t>(m_s.values[name.str()]);
    }
    bool putLongValue(const CStrPP& name, std::int32_t value) override
    {
        note("putLongValue(" + name.str() + ", " + std::to_string(value) + ")");
        return m_s.values[name.str()] = value, true;
    }
    std::int32_t getActionLongValue() override { return note("getActionLongValue"), m_s.actionValue; }
    std::int32_t getLongValue(const CStrPP& name) override
    {
        note("getLongValue(" + name.str() + ")");
        return static_cast<std::int32_t>(m_s.values[name.str()]);
    }
    void abortMethod() override { note("abortMethod"); }
    void saveValues() override { note("saveValues"); }
    std::int32_t getVariableId(const CStrPP& name) override { return note("getVariableId(" + name.str() + ")"), 0; }
    int readCommand(const CStrPP& name) override { return note("readCommand(" + name.str() + ")"), 0; }
    int writeCommand(const CStrPP& name) override { return note("writeCommand(" + name.str() + ")"), 0; }

private:
    void note(const std::string& call)
    {
        m_s.calls.push_back(call);
        if (!m_s.throwOn.empty() && call.rfind(m_s.throwOn, 0) == 0)
            throw std::runtime_error("host failure in " + call);
    }

    Script& m_s;
    int m_abortTests = 0;
};
