// The scripted method environment: the host's side of one method run, with the user's answers
// and a pending abort given in advance, and every call recorded.
#pragma once

#include "HostInterfaces.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// Current values by item name; shared by the object store and the method environments.
using Dataset = std::map<std::string, CDDCommonVariant>;

// What the scripted user and device answer, and what the runs did. Shared by the host and every
// environment it creates, so that the record outlives the environments the plug-in deletes.
struct MethodScript {
    // Each getDeviceVariableValue stores the next answer into its variable.
    std::deque<CDDCommonVariant> answers;
    // isAbortPending answers true once this many abortable calls have run in one environment;
    // never when empty.
    std::optional<int> abortAfter;
    // The value of the variable whose edit action runs the method.
    std::int32_t actionValue = 0;
    // The ids that getVariableId answers; 0 for a name not listed.
    std::map<std::string, std::int32_t> variableIds;

    // Every call of every environment in order, as text: `acknowledge("text")`,
    // `getIntValue(phys_measid) -> 2`, …; texts in UTF-8.
    std::vector<std::string> calls;
    // The texts shown to the user (acknowledge, delayFor, abortWithMessage, prompts), UTF-8.
    std::vector<std::string> messages;
};

// The value of a variable that the dataset does not hold (its default value), by item name.
using DefaultValue = std::function<std::optional<CDDCommonVariant>(const std::string& name)>;

class ScriptedEnvironment final : public CMethodEnvironment {
public:
    ScriptedEnvironment(std::shared_ptr<Dataset> dataset, std::shared_ptr<MethodScript> script,
                        DefaultValue defaultValue = {});
    ~ScriptedEnvironment() override;
    ScriptedEnvironment(const ScriptedEnvironment&) = delete;
    ScriptedEnvironment& operator=(const ScriptedEnvironment&) = delete;

    void beginMethod(Context context, IAttributeCalcHost* host, const CDDDefinition* method,
                     std::int32_t executeArgument) override;
    void putLocalVariables(CVBCollection* locals) override;
    int getMethodStatus() override;
    void putMethodStatus(int status) override;
    bool isAbortPending() override;
    void abortWithMessage(const CStrPP& text) override;
    void abortOnError(int code) override;
    int acknowledge(const CStrPP& text, const std::int32_t* ids) override;
    bool addAbortMethod(const CStrPP& method) override;
    void delayFor(std::int32_t count, const CStrPP& text, const std::int32_t* ids) override;
    bool putFloatValue(const CStrPP& variable, float value) override;
    float getFloatValue(const CStrPP& variable) override;
    int getDeviceVariableValue(const CStrPP& prompt, const std::int32_t* ids,
                               const CStrPP& variable) override;
    bool putIntValue(const CStrPP& variable, int value) override;
    std::int32_t getActionIntValue() override;
    std::int32_t putActionIntValue(int value) override;
    std::int32_t getIntValue(const CStrPP& variable) override;
    bool putLongValue(const CStrPP& variable, std::int32_t value) override;
    std::int32_t getActionLongValue() override;
    std::int32_t getLongValue(const CStrPP& variable) override;
    void abortMethod() override;
    void saveValues() override;
    std::int32_t getVariableId(const CStrPP& variable) override;
    int readCommand(const CStrPP& command) override;
    int writeCommand(const CStrPP& command) override;

private:
    void record(std::string call);
    void show(const CStrPP& text);
    // Counts one call after which the plug-in tests for a pending abort.
    void abortable() { ++m_abortableCalls; }
    // The dataset's value of a variable, else its default value, else nothing.
    std::optional<CDDCommonVariant> value(const CStrPP& variable) const;

    std::shared_ptr<Dataset> m_dataset;
    std::shared_ptr<MethodScript> m_script;
    DefaultValue m_defaultValue;
    int m_status = 0;
    int m_abortableCalls = 0;
};

} // namespace host
