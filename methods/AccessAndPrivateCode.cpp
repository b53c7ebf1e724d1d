// Access code and private code of the transducer block. An access check reads the block's private
// code from the device and compares the entered code with it and with the service access code,
// and sets the host-side access level trans1_status_access: 1 customer access, 2 service access,
// 0 locked. A private code definition writes a new private code to the device. The input fields
// local_access_code and local_define_private_code are cleared once their code is taken.
//
// The menu members (online) and their offline twins share one body each; the post-edit actions
// of the input fields have bodies of their own. Every member has class flag 14.
#include "MethodRun.h"
#include "Steps.h"
#include "Validity.h"

namespace {

// The service access code, fixed in the device.
constexpr int kServiceAccessCode = 6038;

// The access level for an entered code: the private code is compared first, so a private code
// equal to the service code gives customer access.
void setAccessLevel(MethodRun& m, int entered, int privateCode)
{
    if (entered == privateCode)
        m.putIntValue(item::trans1_status_access, 1);
    else if (entered == kServiceAccessCode)
        m.putIntValue(item::trans1_status_access, 2);
    else
        m.putIntValue(item::trans1_status_access, 0);
}

// enter_access_code, enter_access_code_offline. The entered code is not written to the device.
void accessCheck(MethodRun& m)
{
    m.readCommand(item::read_trans1_define_private_code);
    const int code = m.getIntValue(item::local_access_code);
    m.putIntValue(item::trans1_access_code, code);
    m.putIntValue(item::local_access_code, 0);
    const int entered = m.getIntValue(item::trans1_access_code);
    const int privateCode = m.getIntValue(item::trans1_define_private_code);
    setAccessLevel(m, entered, privateCode);
    m.saveValues();
}

// enter_private_code, enter_private_code_offline: the new private code becomes the access code
// too; the access level stays as it is.
void privateCodeDefinition(MethodRun& m)
{
    const int code = m.getIntValue(item::local_define_private_code);
    m.putIntValue(item::trans1_define_private_code, code);
    m.putIntValue(item::trans1_access_code, code);
    m.writeCommand(item::write_trans1_define_private_code);
    m.putIntValue(item::local_define_private_code, 0);
    m.saveValues();
}

// The validity of the private code definitions from the menus: customer or service access. The
// level is fetched anew for the second comparison.
bool customerOrServiceAccess(ValiditySteps& v)
{
    return v.value(item::trans1_status_access) == 1 || v.value(item::trans1_status_access) == 2;
}

} // namespace

// ---- private code definition after editing local_define_private_code ----

CDDObject* CAttributeCalculation::calc_enter_private_code_PEA(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes("", 14, ACCESS_OFFLINE);
}

ALWAYS_VALID(enter_private_code_PEA)
METHOD_EXECUTE(enter_private_code_PEA)

int CAttributeCalculation::run_enter_private_code_PEA(Context context, CDDObject* method,
                                                      std::int32_t executeArgument, bool suppressAbort,
                                                      IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] {
        const int code = m.getActionIntValue();   // the value just entered
        m.putIntValue(item::trans1_define_private_code, code);
        m.putIntValue(item::trans1_access_code, code);
        m.saveValues();
        m.writeCommand(item::write_trans1_define_private_code);
        m.putActionIntValue(0);   // clears the edited input field
        m.saveValues();
    });
}

// ---- access check after editing local_access_code ----

CDDObject* CAttributeCalculation::calc_enter_access_code_PEA(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes("", 14, ACCESS_OFFLINE);
}

ALWAYS_VALID(enter_access_code_PEA)
METHOD_EXECUTE(enter_access_code_PEA)

int CAttributeCalculation::run_enter_access_code_PEA(Context context, CDDObject* method,
                                                     std::int32_t executeArgument, bool suppressAbort,
                                                     IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] {
        m.readCommand(item::read_trans1_define_private_code);
        const int code = m.getIntValue(item::local_access_code);
        m.putIntValue(item::trans1_access_code, code);
        const int privateCode = m.getIntValue(item::trans1_define_private_code);
        m.saveValues();
        const int entered = m.getIntValue(item::trans1_access_code);
        setAccessLevel(m, entered, privateCode);
        m.putIntValue(item::local_access_code, 0);
        m.saveValues();
    });
}

// ---- access check and private code definition from the menus ----

CDDObject* CAttributeCalculation::calc_enter_access_code(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes("Set access code", 14, ACCESS_ONLINE);
}

ALWAYS_VALID(enter_access_code)
METHOD_EXECUTE(enter_access_code)

int CAttributeCalculation::run_enter_access_code(Context context, CDDObject* method, std::int32_t executeArgument,
                                                 bool suppressAbort, IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] { accessCheck(m); });
}

CDDObject* CAttributeCalculation::calc_enter_private_code(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes("Set private code", 14, ACCESS_ONLINE);
}

bool CAttributeCalculation::validity_enter_private_code(Context context, CDDObject*)
{
    ValiditySteps v(*this, context);
    return customerOrServiceAccess(v);
}

METHOD_EXECUTE(enter_private_code)

int CAttributeCalculation::run_enter_private_code(Context context, CDDObject* method,
                                                  std::int32_t executeArgument, bool suppressAbort,
                                                  IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] { privateCodeDefinition(m); });
}

CDDObject* CAttributeCalculation::calc_enter_access_code_offline(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes("Set access code", 14, ACCESS_OFFLINE);
}

ALWAYS_VALID(enter_access_code_offline)
METHOD_EXECUTE(enter_access_code_offline)

int CAttributeCalculation::run_enter_access_code_offline(Context context, CDDObject* method,
                                                         std::int32_t executeArgument, bool suppressAbort,
                                                         IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] { accessCheck(m); });
}

CDDObject* CAttributeCalculation::calc_enter_private_code_offline(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes("Set private code", 14, ACCESS_OFFLINE);
}

bool CAttributeCalculation::validity_enter_private_code_offline(Context context, CDDObject*)
{
    ValiditySteps v(*this, context);
    return customerOrServiceAccess(v);
}

METHOD_EXECUTE(enter_private_code_offline)

int CAttributeCalculation::run_enter_private_code_offline(Context context, CDDObject* method,
                                                          std::int32_t executeArgument, bool suppressAbort,
                                                          IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] { privateCodeDefinition(m); });
}

// ---- access level refresh ----

CDDObject* CAttributeCalculation::calc_meth_pre_read_status_access(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes("", 14, ACCESS_ONLINE);
}

ALWAYS_VALID(meth_pre_read_status_access)
METHOD_EXECUTE(meth_pre_read_status_access)

int CAttributeCalculation::run_meth_pre_read_status_access(Context context, CDDObject* method,
                                                           std::int32_t executeArgument, bool suppressAbort,
                                                           IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] {
        m.readCommand(item::read_trans1_status_access);
        m.saveValues();
    });
}
