// A method environment for tests: records every call in order, answers values and variable ids
// from tables, can report a pending abort from a given abortable call on, can throw from one
// operation, and can play a device that delivers values on a read or keeps some values its own.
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
        std::map<std::string, std::vector<double>> turns;   // answers of successive gets, before values
        std::map<std::string, std::int32_t> ids;            // getVariableId answers; 0 for the others
        std::vector<std::vector<std::string>> handOvers;    // "name=value" pairs per hand-over
        int abortFrom = -1;          // isAbortPending answers true from this call on (0 = first)
        std::string throwOn;         // an operation that throws std::runtime_error
        std::int32_t actionValue = 0;
        int status = 0;
        bool destroyed = false;
    };

    // What the device does besides recording: the values a read command delivers into the
    // script's values, and variables it keeps at a value of its own whatever a put assigns (the put
    // then answers false). Kept apart from the script, so that a test can start the script anew.
    struct Device {
        std::map<std::string, std::map<std::string, double>> onRead;   // read command -> delivered values
        std::map<std::string, double> held;                             // variable -> the value it keeps
    };

    explicit RecordingEnvironment(Script& script, const Device& device = noDevice()) : m_s(script), m_d(device) {}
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
        return put(name.str(), value);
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
        return put(name.str(), value);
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
        auto turn = m_s.turns.find(name.str());
        if (turn != m_s.turns.end() && !turn->second.empty()) {
            const double value = turn->second.front();
            turn->second.erase(turn->second.begin());
            return static_cast<std::int32_t>(value);
        }
        return static_cast<std::int32_t>(m_s.values[name.str()]);
    }
    bool putLongValue(const CStrPP& name, std::int32_t value) override
    {
        note("putLongValue(" + name.str() + ", " + std::to_string(value) + ")");
        return put(name.str(), value);
    }
    std::int32_t getActionLongValue() override { return note("getActionLongValue"), m_s.actionValue; }
    std::int32_t getLongValue(const CStrPP& name) override
    {
        note("getLongValue(" + name.str() + ")");
        return static_cast<std::int32_t>(m_s.values[name.str()]);
    }
    void abortMethod() override { note("abortMethod"); }
    void saveValues() override { note("saveValues"); }
    std::int32_t getVariableId(const CStrPP& name) override
    {
        note("getVariableId(" + name.str() + ")");
        auto it = m_s.ids.find(name.str());
        return it == m_s.ids.end() ? 0 : it->second;
    }
    int readCommand(const CStrPP& name) override
    {
        note("readCommand(" + name.str() + ")");
        if (auto it = m_d.onRead.find(name.str()); it != m_d.onRead.end())
            for (const auto& [variable, value] : it->second)
                m_s.values[variable] = value;
        return 0;
    }
    int writeCommand(const CStrPP& name) override { return note("writeCommand(" + name.str() + ")"), 0; }

private:
    static const Device& noDevice()
    {
        static const Device none;
        return none;
    }
    // Assigns a value unless the device keeps the variable at its own.
    bool put(const std::string& name, double value)
    {
        auto held = m_d.held.find(name);
        m_s.values[name] = held == m_d.held.end() ? value : held->second;
        return held == m_d.held.end();
    }
    void note(const std::string& call)
    {
        m_s.calls.push_back(call);
        if (!m_s.throwOn.empty() && call.rfind(m_s.throwOn, 0) == 0)
            throw std::runtime_error("host failure in " + call);
    }

    Script& m_s;
    const Device& m_d;
    int m_abortTests = 0;
};
