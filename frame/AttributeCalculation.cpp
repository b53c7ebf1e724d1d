/*
 * Routes the host's requests to per-item members by item id. attachHost copies a compile-time
 * callback table into m_callbacks, detachHost only drops the host, and the destructor deletes the
 * definitions that buildModel fills. All eighteen calculateAttributes entries share one
 * dispatcher, which checks the id range, the table entry and the object kind before calling the
 * item's callback. Validity and execute requests switch over generated id cases and log a
 * rejection line for anything else. Log lines reach the host only while a host with a message log
 * is attached.
 */
#include "AttributeCalculation.h"

#include "StringOperators.h"

#include <algorithm>
#include <array>
#include <string>

// Both tables start null, so requests before attachHost find no callback and the destructor's
// deletes of unbuilt entries do nothing.
CAttributeCalculation::CAttributeCalculation()
{
    for (auto& entry : m_callbacks)
        entry = nullptr;
    for (auto& entry : m_definitions)
        entry = nullptr;
    m_host = nullptr;
}

CAttributeCalculation::~CAttributeCalculation()
{
    for (auto*& def : m_definitions) {
        delete def;
        def = nullptr;
    }
    m_host = nullptr;
}

// The callback table is refilled on every attach, before onInitialized runs. A build run after
// attach sees the host and hands it its objects.
void CAttributeCalculation::attachHost(IAttributeCalcHost* host)
{
    m_host = host;
    initCallbacks();
    onInitialized();
}

bool CAttributeCalculation::isReady() { return true; }

// Only the host is dropped: callbacks and definitions stay, so attribute requests still dispatch
// while log lines and store puts stop.
void CAttributeCalculation::detachHost() { m_host = nullptr; }

namespace {
// Every item's callback by item id, built by the compiler; entry 0 stays empty. A constant table
// copied at once costs the build far less than one generated store per item.
constexpr auto kCallbackTable = [] {
    // The table is value-initialised, so entry 0 and any id without a generated item stay null.
    std::array<CAttributeCalculation::AttributeCallback, item::kCount + 1> table{};
#define DD_CALLBACK(id, name) table[id] = &CAttributeCalculation::calc_##name;
#define DD_VARIABLE(id, name, typeCode, classBits) DD_CALLBACK(id, name)
#define DD_COMMAND(id, name) DD_CALLBACK(id, name)
#define DD_MENU(id, name) DD_CALLBACK(id, name)
#define DD_METHOD(id, name) DD_CALLBACK(id, name)
#define DD_COLLECTION(id, name) DD_CALLBACK(id, name)
#define DD_UNIT(id, name) DD_CALLBACK(id, name)
#define DD_BLOCK(id, name) DD_CALLBACK(id, name)
#include "items.def"
#undef DD_CALLBACK
    return table;
}();
} // namespace

void CAttributeCalculation::initCallbacks()
{
    std::copy(kCallbackTable.begin(), kCallbackTable.end(), m_callbacks);
}

void CAttributeCalculation::onInitialized() {}

CAttributeCalculation::AttributeCallback CAttributeCalculation::callback(std::int32_t id) const
{
    // Ids outside 1..kCount, such as 0 or 2181, give null without touching the table.
    return item::valid(id) ? m_callbacks[id] : nullptr;
}

const CDDDefinition* CAttributeCalculation::definition(std::int32_t id) const
{
    return item::valid(id) ? m_definitions[id] : nullptr;
}

const CDDDefinition* CAttributeCalculation::requireDefinition(std::int32_t id) const
{
    const CDDDefinition* def = definition(id);
    if (!def)
        logMessage(CStrPP((":   0,  0 : no definition for item " + std::to_string(id)).c_str()));
    return def;
}

// ---- attribute dispatch ----

CDDObject* CAttributeCalculation::dispatchAttributes(Context context, CDDObject* obj)
{
    if (!obj)
        return obj;
    const std::int32_t id = obj->getcDefinition()->getID();
    // Ids outside the model, requests before attachHost has filled the table, and objects of another
    // kind than their item come back untouched.
    if (!item::valid(id) || !m_callbacks[id] || obj->objectKind() != item::kindOf(id))
        return obj;
    // This is reached only when the object's kind matches its item's row kind. A menu object
    // carrying a variable's id comes back as given instead.
    return (this->*m_callbacks[id])(context, obj);
}

// The entry number is not passed on, so all eighteen entries give the same result for the same
// context and object.
#define CALCULATE_ATTRIBUTES(nn)                                                       \
    CDDObject* CAttributeCalculation::calculateAttributes##nn(Context c, CDDObject* o) \
    {                                                                                  \
        return dispatchAttributes(c, o);                                               \
    }
CALCULATE_ATTRIBUTES(01)
CALCULATE_ATTRIBUTES(02)
CALCULATE_ATTRIBUTES(03)
CALCULATE_ATTRIBUTES(04)
CALCULATE_ATTRIBUTES(05)
CALCULATE_ATTRIBUTES(06)
CALCULATE_ATTRIBUTES(07)
CALCULATE_ATTRIBUTES(08)
CALCULATE_ATTRIBUTES(09)
CALCULATE_ATTRIBUTES(10)
CALCULATE_ATTRIBUTES(11)
CALCULATE_ATTRIBUTES(12)
CALCULATE_ATTRIBUTES(13)
CALCULATE_ATTRIBUTES(14)
CALCULATE_ATTRIBUTES(15)
CALCULATE_ATTRIBUTES(16)
CALCULATE_ATTRIBUTES(17)
CALCULATE_ATTRIBUTES(18)
#undef CALCULATE_ATTRIBUTES

// ---- validity and execute dispatch ----

namespace {
const char* const kMessagePrefix = ":   0,  0 : ";
}

void CAttributeCalculation::logMessage(const CStrPP& text) const
{
    if (!m_host)
        return;
    if (IMessageLog* log = m_host->getMessageLog())
        log->putMessage(text);
}

bool CAttributeCalculation::rejectValidity(CDDObject* obj, const char* what) const
{
    CStrPP prefix(kMessagePrefix);
    CStrPP middle((std::string("illegal object ID (calculate ") + what + " validity) for object ").c_str());
    // An example line is ":   0,  0 : illegal object ID (calculate Menu validity) for object "
    // followed by the object's name. The result is always false.
    logMessage(prefix + middle + obj->getcDefinition()->getName());
    return false;
}

int CAttributeCalculation::rejectExecute() const
{
    // Returns -1, the same value executeMethod gives for a null object or a negative id; those two
    // cases log nothing.
    logMessage(CStrPP(":   0,  0 : illegal method ID (execute)"));
    return -1;
}

// The validity function of a variable, menu or method is served to the operation of its own kind
// for an object of that kind; any other non-negative id is reported with the object's name.
bool CAttributeCalculation::dispatchValidity(Context context, CDDObject* obj, enumDDObjectKind kind,
                                             const char* what)
{
    if (!obj)
        return false;
    const std::int32_t id = obj->getcDefinition()->getID();
    // Null objects and negative ids are refused without a log line.
    if (id < 0)
        return false;
    // The requested, table and object kinds must all agree: a variable object sent to
    // calculateMenuValidity is logged and refused.
    if (item::valid(id) && item::kindOf(id) == kind && obj->objectKind() == kind) {
        switch (id) {
#define DD_VALIDITY(id, name) \
    case id:                  \
        return validity_##name(context, obj);
#define DD_VARIABLE(id, name, typeCode, classBits) DD_VALIDITY(id, name)
#define DD_MENU(id, name) DD_VALIDITY(id, name)
#define DD_METHOD(id, name) DD_VALIDITY(id, name)
#include "items.def"
#undef DD_VALIDITY
        // Ids with no generated case of these three kinds fall through to the logged rejection.
        default:
            break;
        }
    }
    return rejectValidity(obj, what);
}

bool CAttributeCalculation::calculateVariableValidity(Context context, CDDObject* obj)
{
    return dispatchValidity(context, obj, OBJ_VARIABLE, "Variable");
}

bool CAttributeCalculation::calculateMenuValidity(Context context, CDDObject* obj)
{
    return dispatchValidity(context, obj, OBJ_MENU, "Menu");
}

bool CAttributeCalculation::calculateMethodValidity(Context context, CDDObject* obj)
{
    return dispatchValidity(context, obj, OBJ_METHOD, "Method");
}

int CAttributeCalculation::executeMethod(Context context, CDDObject* obj, std::int32_t executeArgument,
                                         bool suppressAbort)
{
    if (!obj)
        return -1;
    const std::int32_t id = obj->getcDefinition()->getID();
    if (id < 0)
        return -1;
    // Only the object's own kind is checked here, not the table row. The switch holds cases for
    // method ids alone, so any other id is rejected.
    if (obj->objectKind() == OBJ_METHOD) {
        switch (id) {
#define DD_METHOD(id, name) \
    case id:                \
        return execute_##name(context, obj, executeArgument, suppressAbort);
#include "items.def"
        default:
            break;
        }
    }
    return rejectExecute();
}

// ---- reset routines ----

namespace {
// The ten class flags that a callback sets itself, cleared in this order.
void resetOwnClassFlags(CDDClassFlags* classes)
{
    // The flags are cleared in this order; flags outside the list keep their values.
    for (int flag : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        classes->putClassInfo(flag, false);
}
} // namespace

void CAttributeCalculation::resetVariableClasses(CDDVariableClass* classes) { resetOwnClassFlags(classes); }

void CAttributeCalculation::resetMethodClasses(CDDMethodClass* classes) { resetOwnClassFlags(classes); }

void CAttributeCalculation::resetVariableHandling(CDDVariable* variable)
{
    variable->putHandling(HANDLING_WRITE, false);
    variable->putHandling(HANDLING_READ, false);
}
