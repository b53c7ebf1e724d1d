// The frame of a method body: it owns the environment the host creates for the run (deleted on
// every path, exceptions included) and the run's keeper, hands the method's locals to the
// environment before the operations that show something to the user, and tests for a pending
// abort after the operations that may take long. A body is plain C++ over these operations:
//
//     MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
//     return m.run([&] {
//         m.readCommand(item::read_trans1_define_private_code);
//         const int code = m.getIntValue(item::local_access_code);
//         ...
//     });
#pragma once

#include "AttributeCalculation.h"
#include "ObjectKeeper.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

// One local variable of a method, read at each hand-over.
class Local {
public:
    static Local integer(const char* name, const int& value) { return Local(name, Int, &value, 0); }
    static Local real(const char* name, const float& value) { return Local(name, Float, &value, 0); }
    // A text in a buffer of its own; never read beyond the buffer.
    template <std::size_t N>
    static Local text(const char* name, const char (&buffer)[N])
    {
        return Local(name, Text, buffer, N);
    }
    // A list of variable ids in an array of its own, ended by a zero or by the array's end.
    template <std::size_t N>
    static Local ids(const char* name, const std::int32_t (&list)[N])
    {
        return Local(name, Ids, list, N);
    }

    const char* name() const { return m_name; }
    // A new variant of the local's type holding its current value.
    CDDCommonVariant* current() const;

private:
    enum Type { Int, Float, Text, Ids };
    Local(const char* name, Type type, const void* value, std::size_t size)
        : m_name(name), m_type(type), m_value(value), m_size(size)
    {
    }

    const char* m_name;
    Type m_type;
    const void* m_value;
    std::size_t m_size;
};

class MethodRun {
public:
    MethodRun(CAttributeCalculation& calc, Context context, CDDObject* method, std::int32_t executeArgument,
              bool suppressAbort, IAttributeCalcHost* host);
    ~MethodRun();
    MethodRun(const MethodRun&) = delete;
    MethodRun& operator=(const MethodRun&) = delete;

    // The method's locals, in declaration order.
    void locals(std::initializer_list<Local> locals) { m_locals.assign(locals); }

    // Creates and begins the environment, runs the statements (an abort ends them with status
    // -2), and returns the status the environment reports. Without a host or an environment the
    // run answers -1.
    int run(const std::function<void()>& statements);

    // The environment's operations. Items are named by their definitions; texts are passed as
    // they stand.
    int acknowledge(const char* text);
    void delayFor(const char* text);
    int getDeviceVariableValue(const char* prompt, std::int32_t variable);
    std::int32_t getVariableId(std::int32_t variable);
    int readCommand(std::int32_t command);
    int writeCommand(std::int32_t command);
    bool putFloatValue(std::int32_t variable, float value);
    float getFloatValue(std::int32_t variable);
    bool putIntValue(std::int32_t variable, int value);
    std::int32_t getIntValue(std::int32_t variable);
    bool putLongValue(std::int32_t variable, std::int32_t value);
    std::int32_t getLongValue(std::int32_t variable);
    std::int32_t getActionIntValue();
    std::int32_t putActionIntValue(int value);
    std::int32_t getActionLongValue();
    bool addAbortMethod(std::int32_t method);
    void saveValues();
    // These end the run at once, whatever suppressAbort says.
    [[noreturn]] void abortWithMessage(const char* text);
    [[noreturn]] void abortMethod();

private:
    CStrPP nameOf(std::int32_t id) const;
    void handOverLocals();
    void abortTest();

    CAttributeCalculation& m_calc;
    Context m_context;
    CDDObject* m_method;
    std::int32_t m_executeArgument;
    bool m_suppressAbort;
    IAttributeCalcHost* m_host;
    CObjectKeeper m_keeper;
    std::unique_ptr<CMethodEnvironment> m_environment;
    CDDCommonVariant m_result;   // every operation's result passes through here
    std::vector<Local> m_locals;
};

// The execute wrapper of a method: its body, with the calculation object's host as the fifth
// argument.
#define METHOD_EXECUTE(name)                                                                     \
    int CAttributeCalculation::execute_##name(Context context, CDDObject* method,                \
                                              std::int32_t executeArgument, bool suppressAbort)  \
    {                                                                                            \
        return run_##name(context, method, executeArgument, suppressAbort, m_host);              \
    }

// The four members of a method that is always valid and whose attributes are its label, one class
// flag and its access: the attribute callback, the validity function, the execute wrapper and the
// body, which runs `statement` over the run `m`. Where it is used, MethodSteps and ALWAYS_VALID
// (Steps.h, Validity.h) must be declared.
#define ALWAYS_VALID_METHOD(name, label, classFlag, access, statement)                                 \
    CDDObject* CAttributeCalculation::calc_##name(Context context, CDDObject* obj)                     \
    {                                                                                                  \
        return MethodSteps(*this, context, obj).attributes(label, classFlag, access);                  \
    }                                                                                                  \
    ALWAYS_VALID(name)                                                                                 \
    METHOD_EXECUTE(name)                                                                               \
    int CAttributeCalculation::run_##name(Context context, CDDObject* method, std::int32_t executeArgument, \
                                          bool suppressAbort, IAttributeCalcHost* host)                \
    {                                                                                                  \
        MethodRun m(*this, context, method, executeArgument, suppressAbort, host);                     \
        return m.run([&] { statement; });                                                              \
    }
