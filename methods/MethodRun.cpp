/*
 * Implements the method frame. A run creates the host's environment, begins the method, executes
 * the body and returns the environment's status. Each operation resolves item ids to definition
 * names, calls the environment and converts its answer through the shared m_result variant.
 * Operations that show something to the user first hand over the current locals; those that may
 * take long then test for a pending abort. Every operation dereferences m_environment, so it may
 * only be called from inside run's statements.
 */
#include "MethodRun.h"

#include <string>

namespace {
// The abort of a body: an integer that only the run's own handler catches.
constexpr int kMethodAbort = 0;
} // namespace

CDDCommonVariant* Local::current() const
{
    switch (m_type) {
    case Int:
        return new CDDCommonVariant(*static_cast<const int*>(m_value));
    case Float:
        return new CDDCommonVariant(*static_cast<const float*>(m_value));
    // The text is cut at its first zero or at m_size bytes, whichever comes first, so an
    // unterminated buffer is never read past its end.
    case Text: {
        const char* text = static_cast<const char*>(m_value);
        return new CDDCommonVariant(std::string(text, strnlen(text, m_size)).c_str());
    }
    case Ids: {
        // All m_size entries are copied and a zero is appended: {5, 7} is handed over as {5, 7,
        // 0}, and {5, 0} as {5, 0, 0}.
        const auto* ids = static_cast<const std::int32_t*>(m_value);
        std::vector<std::int32_t> list(ids, ids + m_size);
        list.push_back(0);
        return new CDDCommonVariant(list.data());
    }
    }
    return new CDDCommonVariant;
}

MethodRun::MethodRun(CAttributeCalculation& calc, Context context, CDDObject* method,
                     std::int32_t executeArgument, bool suppressAbort, IAttributeCalcHost* host)
    : m_calc(calc), m_context(context), m_method(method), m_executeArgument(executeArgument),
      m_suppressAbort(suppressAbort), m_host(host)
{
}

MethodRun::~MethodRun() = default;

int MethodRun::run(const std::function<void()>& statements)
{
    // Without a host nothing is begun and no environment exists.
    if (!m_host)
        return -1;
    m_environment.reset(m_host->createMethodEnvironment(m_context));
    if (!m_environment) {
        m_calc.reportMissing("method environment", m_method->getcDefinition());
        return -1;
    }
    m_environment->beginMethod(m_context, m_host, m_method->getcDefinition(), m_executeArgument);
    try {
        // An abort thrown by abortTest, abortWithMessage or abortMethod lands here, and status -2
        // replaces whatever the environment held. Exceptions of any other type pass out of run.
        statements();
    } catch (int) {
        m_environment->putMethodStatus(-2);
    }
    // The status is read before the environment is released.
    const int status = m_environment->getMethodStatus();
    m_environment.reset();
    return status;
}

CStrPP MethodRun::nameOf(std::int32_t id) const
{
    // An id without a definition yields an empty name, which is still passed to the environment.
    if (const CDDDefinition* def = m_calc.requireDefinition(id))
        return def->getName();
    return CStrPP();
}

void MethodRun::handOverLocals()
{
    // A new collection is built for each hand-over. Each variant is held by m_keeper, so it lives
    // until the run object is destroyed.
    auto* collection = new CVBCollection;
    for (const Local& local : m_locals)
        collection->Add(CStrPP(local.name()), *m_keeper.keep(local.current()));
    m_environment->putLocalVariables(collection);
}

void MethodRun::abortTest()
{
    // With suppressAbort set, a pending abort is ignored and the body goes on. Otherwise the
    // environment is told first, then the throw unwinds to run.
    if (m_environment->isAbortPending() && !m_suppressAbort) {
        m_environment->abortOnError(0);
        throw kMethodAbort;
    }
}

int MethodRun::acknowledge(const char* text)
{
    handOverLocals();
    m_result = CDDCommonVariant(m_environment->acknowledge(CStrPP(text), nullptr));
    abortTest();
    return m_result.getInt();
}

void MethodRun::delayFor(const char* text)
{
    handOverLocals();
    m_environment->delayFor(1, CStrPP(text), nullptr);
    abortTest();
}

int MethodRun::getDeviceVariableValue(const char* prompt, std::int32_t variable)
{
    handOverLocals();
    m_result = CDDCommonVariant(m_environment->getDeviceVariableValue(CStrPP(prompt), nullptr, nameOf(variable)));
    abortTest();
    return m_result.getInt();
}

std::int32_t MethodRun::getVariableId(std::int32_t variable)
{
    m_result = CDDCommonVariant(DDLong{m_environment->getVariableId(nameOf(variable))});
    abortTest();
    return m_result.getLong();
}

int MethodRun::readCommand(std::int32_t command)
{
    m_result = CDDCommonVariant(m_environment->readCommand(nameOf(command)));
    abortTest();
    return m_result.getInt();
}

int MethodRun::writeCommand(std::int32_t command)
{
    m_result = CDDCommonVariant(m_environment->writeCommand(nameOf(command)));
    abortTest();
    return m_result.getInt();
}

// The value operations neither hand over locals nor test for an abort.
bool MethodRun::putFloatValue(std::int32_t variable, float value)
{
    m_result = CDDCommonVariant(m_environment->putFloatValue(nameOf(variable), value));
    return m_result.getBool();
}

float MethodRun::getFloatValue(std::int32_t variable)
{
    m_result = CDDCommonVariant(m_environment->getFloatValue(nameOf(variable)));
    // The environment's float comes back through the variant as a double and is narrowed again
    // here.
    return static_cast<float>(m_result.getDouble());
}

bool MethodRun::putIntValue(std::int32_t variable, int value)
{
    m_result = CDDCommonVariant(m_environment->putIntValue(nameOf(variable), value));
    return m_result.getBool();
}

std::int32_t MethodRun::getIntValue(std::int32_t variable)
{
    m_result = CDDCommonVariant(DDLong{m_environment->getIntValue(nameOf(variable))});
    return m_result.getLong();
}

bool MethodRun::putLongValue(std::int32_t variable, std::int32_t value)
{
    m_result = CDDCommonVariant(m_environment->putLongValue(nameOf(variable), value));
    return m_result.getBool();
}

std::int32_t MethodRun::getLongValue(std::int32_t variable)
{
    m_result = CDDCommonVariant(DDLong{m_environment->getLongValue(nameOf(variable))});
    return m_result.getLong();
}

std::int32_t MethodRun::getActionIntValue()
{
    m_result = CDDCommonVariant(DDLong{m_environment->getActionIntValue()});
    return m_result.getLong();
}

std::int32_t MethodRun::putActionIntValue(int value)
{
    m_result = CDDCommonVariant(DDLong{m_environment->putActionIntValue(value)});
    return m_result.getLong();
}

std::int32_t MethodRun::getActionLongValue()
{
    m_result = CDDCommonVariant(DDLong{m_environment->getActionLongValue()});
    return m_result.getLong();
}

bool MethodRun::addAbortMethod(std::int32_t method)
{
    m_result = CDDCommonVariant(m_environment->addAbortMethod(nameOf(method)));
    return m_result.getBool();
}

void MethodRun::saveValues() { m_environment->saveValues(); }

void MethodRun::abortWithMessage(const char* text)
{
    m_environment->abortWithMessage(CStrPP(text));
    throw kMethodAbort;
}

void MethodRun::abortMethod()
{
    m_environment->abortMethod();
    throw kMethodAbort;
}
