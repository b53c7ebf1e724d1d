/*
 * Answers each plug-in call of one method run from the shared dataset and script, and appends one
 * text line per call to the script's call list. Reads look in the dataset, then in the
 * default-value callback, and otherwise answer zero. Writes store into the dataset, so a later
 * read by any environment sharing it sees the new value. Calls that show text (acknowledge,
 * delayFor, the device prompt, abortWithMessage) also append it to the messages. Six calls count
 * toward the abort threshold, and the count belongs to this environment alone.
 */
#include "MethodEnvironment.h"

#include "Text.h"

namespace host {

namespace {
// Message texts are recorded quoted, while names are recorded as plain UTF-8 and are also what
// show() stores.
std::string text(const CStrPP& s) { return quoteCp1252(s.str()); }
std::string name(const CStrPP& s) { return cp1252ToUtf8(s.str()); }
} // namespace

// A null dataset or script is replaced by a fresh empty one, so the members are never null; what
// such a run writes is then not seen by anyone else.
ScriptedEnvironment::ScriptedEnvironment(std::shared_ptr<Dataset> dataset,
                                         std::shared_ptr<MethodScript> script, DefaultValue defaultValue)
    : m_dataset(dataset ? std::move(dataset) : std::make_shared<Dataset>()),
      m_script(script ? std::move(script) : std::make_shared<MethodScript>()),
      m_defaultValue(std::move(defaultValue))
{
}

ScriptedEnvironment::~ScriptedEnvironment()
{
    // record can throw on allocation, and an exception escaping a destructor would terminate the
    // program.
    try {
        record("~CMethodEnvironment()");
    } catch (...) {
        // Out of memory while recording: the run is over anyway.
    }
}

void ScriptedEnvironment::record(std::string call) { m_script->calls.push_back(std::move(call)); }

void ScriptedEnvironment::show(const CStrPP& s) { m_script->messages.push_back(name(s)); }

std::optional<CDDCommonVariant> ScriptedEnvironment::value(const CStrPP& variable) const
{
    // Order of lookup: the dataset value wins even over a default; with no default callback, a
    // variable not in the dataset gives nothing.
    const auto it = m_dataset->find(variable.str());
    if (it != m_dataset->end())
        return it->second;
    if (m_defaultValue)
        return m_defaultValue(variable.str());
    return std::nullopt;
}

void ScriptedEnvironment::beginMethod(Context, IAttributeCalcHost*, const CDDDefinition* method,
                                      std::int32_t executeArgument)
{
    // Context and host are ignored; a null method is recorded as "null".
    record("beginMethod(" + (method ? cp1252ToUtf8(method->name()) : std::string("null")) + ", " +
           std::to_string(executeArgument) + ")");
}

void ScriptedEnvironment::putLocalVariables(CVBCollection* locals)
{
    // The environment takes ownership of the locals, and the unique_ptr deletes them on every
    // return path.
    const std::unique_ptr<CVBCollection> owned(locals);
    if (!owned) {
        record("putLocalVariables(null)");
        return;
    }
    std::string pairs;
    for (const auto& [localName, localValue] : owned->items())
        pairs += (pairs.empty() ? "" : ", ") + name(localName) + "=" + describeVariant(localValue);
    record("putLocalVariables({" + pairs + "})");
}

int ScriptedEnvironment::getMethodStatus()
{
    // The status is 0 until putMethodStatus sets it.
    record("getMethodStatus() -> " + std::to_string(m_status));
    return m_status;
}

void ScriptedEnvironment::putMethodStatus(int status)
{
    record("putMethodStatus(" + std::to_string(status) + ")");
    m_status = status;
}

bool ScriptedEnvironment::isAbortPending()
{
    // With abortAfter = 2, the answer is false after one abortable call and true from the second
    // one on; with 0 it is true from the start.
    const bool pending = m_script->abortAfter && m_abortableCalls >= *m_script->abortAfter;
    record(std::string("isAbortPending() -> ") + (pending ? "true" : "false"));
    return pending;
}

void ScriptedEnvironment::abortWithMessage(const CStrPP& s)
{
    // Neither counted as abortable nor stopping anything: it only records and shows the text.
    record("abortWithMessage(" + text(s) + ")");
    show(s);
}

void ScriptedEnvironment::abortOnError(int code) { record("abortOnError(" + std::to_string(code) + ")"); }

int ScriptedEnvironment::acknowledge(const CStrPP& s, const std::int32_t* ids)
{
    // Counted before recording, so an isAbortPending that follows already sees this call.
    abortable();
    record("acknowledge(" + text(s) + (ids ? ", " + describeIds(ids) : std::string()) + ")");
    show(s);
    return 0;
}

bool ScriptedEnvironment::addAbortMethod(const CStrPP& method)
{
    // Every abort method is accepted, and none is kept.
    record("addAbortMethod(" + name(method) + ")");
    return true;
}

void ScriptedEnvironment::delayFor(std::int32_t count, const CStrPP& s, const std::int32_t* ids)
{
    abortable();
    record("delayFor(" + std::to_string(count) + ", " + text(s) +
           (ids ? ", " + describeIds(ids) : std::string()) + ")");
    show(s);
}

bool ScriptedEnvironment::putFloatValue(const CStrPP& variable, float v)
{
    record("putFloatValue(" + name(variable) + ", " + formatFloat(v) + ")");
    (*m_dataset)[variable.str()] = CDDCommonVariant(v);
    return true;
}

float ScriptedEnvironment::getFloatValue(const CStrPP& variable)
{
    const std::optional<CDDCommonVariant> v = value(variable);
    // A missing value reads as 0.0; the variant is read as double and narrowed to float.
    const float result = v ? static_cast<float>(v->getDouble()) : 0.0f;
    record("getFloatValue(" + name(variable) + ") -> " + formatFloat(result));
    return result;
}

int ScriptedEnvironment::getDeviceVariableValue(const CStrPP& prompt, const std::int32_t* ids,
                                                const CStrPP& variable)
{
    abortable();
    std::string call = "getDeviceVariableValue(" + text(prompt) +
                       (ids ? ", " + describeIds(ids) : std::string()) + ", " + name(variable) + ")";
    // The prompt is shown even when no answer remains.
    show(prompt);
    if (m_script->answers.empty()) {
        // With the queue empty, the variable is left as it was; the result is 0 either way.
        record(call + " -> no answer");
        return 0;
    }
    // Copied before the pop; answers are consumed in queue order across all environments sharing
    // the script.
    const CDDCommonVariant answer = m_script->answers.front();
    m_script->answers.pop_front();
    (*m_dataset)[variable.str()] = answer;
    record(call + " -> " + describeVariant(answer));
    return 0;
}

bool ScriptedEnvironment::putIntValue(const CStrPP& variable, int v)
{
    record("putIntValue(" + name(variable) + ", " + std::to_string(v) + ")");
    (*m_dataset)[variable.str()] = CDDCommonVariant(v);
    return true;
}

std::int32_t ScriptedEnvironment::getActionIntValue()
{
    // The int and long action getters read the same shared actionValue.
    record("getActionIntValue() -> " + std::to_string(m_script->actionValue));
    return m_script->actionValue;
}

std::int32_t ScriptedEnvironment::putActionIntValue(int v)
{
    record("putActionIntValue(" + std::to_string(v) + ")");
    // Stored in the shared script, so later environments read the new value.
    m_script->actionValue = v;
    return 0;
}

std::int32_t ScriptedEnvironment::getIntValue(const CStrPP& variable)
{
    const std::optional<CDDCommonVariant> v = value(variable);
    // getIntValue and getLongValue both read through getLong; a missing value reads as 0.
    const std::int32_t result = v ? v->getLong() : 0;
    record("getIntValue(" + name(variable) + ") -> " + std::to_string(result));
    return result;
}

bool ScriptedEnvironment::putLongValue(const CStrPP& variable, std::int32_t v)
{
    record("putLongValue(" + name(variable) + ", " + std::to_string(v) + ")");
    (*m_dataset)[variable.str()] = CDDCommonVariant(DDLong{v});
    return true;
}

std::int32_t ScriptedEnvironment::getActionLongValue()
{
    record("getActionLongValue() -> " + std::to_string(m_script->actionValue));
    return m_script->actionValue;
}

std::int32_t ScriptedEnvironment::getLongValue(const CStrPP& variable)
{
    const std::optional<CDDCommonVariant> v = value(variable);
    const std::int32_t result = v ? v->getLong() : 0;
    record("getLongValue(" + name(variable) + ") -> " + std::to_string(result));
    return result;
}

// abortMethod and saveValues only record.
void ScriptedEnvironment::abortMethod() { record("abortMethod()"); }

void ScriptedEnvironment::saveValues() { record("saveValues()"); }

std::int32_t ScriptedEnvironment::getVariableId(const CStrPP& variable)
{
    abortable();
    const auto it = m_script->variableIds.find(variable.str());
    // The ids come from putObject, which lists every variable; an unknown name gives 0.
    const std::int32_t id = it == m_script->variableIds.end() ? 0 : it->second;
    record("getVariableId(" + name(variable) + ") -> " + std::to_string(id));
    return id;
}

int ScriptedEnvironment::readCommand(const CStrPP& command)
{
    // The command is neither sent nor answered; it is only counted, recorded and answered with 0.
    abortable();
    record("readCommand(" + name(command) + ")");
    return 0;
}

int ScriptedEnvironment::writeCommand(const CStrPP& command)
{
    abortable();
    record("writeCommand(" + name(command) + ")");
    return 0;
}

} // namespace host
