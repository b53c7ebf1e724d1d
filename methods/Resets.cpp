// Resets of the device. The transducer block's system reset passes the selection the user made in
// trans1_system_reset on to the device. The factory resets write a reset code of the physical
// block into phys_factory_reset: 1 factory reset, 2506 warm start, 2712 bus address back to 126,
// or a code the user enters. All members have class flag 14 and online access and are always valid.
#include "MethodRun.h"
#include "Steps.h"
#include "Validity.h"

#include <cstdio>

namespace {

const char* const kFactoryResetText =
    "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  "
    "|it|Reset allo stato d fornitura  |es|Reposición al estado original de suministro";

// The code in phys_factory_reset, as it stands, to the device; then the values are saved twice.
void sendFactoryReset(MethodRun& m)
{
    m.writeCommand(item::write_phys_factory_reset);
    m.saveValues();
    m.saveValues();
}

void factoryReset(MethodRun& m, int code)
{
    m.putIntValue(item::phys_factory_reset, code);
    sendFactoryReset(m);
}

} // namespace

// ---- system reset of the transducer block ----

CDDObject* CAttributeCalculation::calc_trans1_system_reset_post_edit(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes("", 14, ACCESS_ONLINE);
}

ALWAYS_VALID(trans1_system_reset_post_edit)
METHOD_EXECUTE(trans1_system_reset_post_edit)

// Selection 0 means no reset: nothing is assigned, sent or saved. Any other selection is copied
// unchanged, and the selection field is cleared before the write.
int CAttributeCalculation::run_trans1_system_reset_post_edit(Context context, CDDObject* method,
                                                             std::int32_t executeArgument, bool suppressAbort,
                                                             IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] {
        const int selection = m.getIntValue(item::trans1_system_reset);
        if (selection == 0)
            return;
        m.putIntValue(item::trans1_system_reset_device, selection);
        m.saveValues();
        m.putIntValue(item::trans1_system_reset, 0);
        m.writeCommand(item::write_trans1_system_reset);
    });
}

// ---- factory resets of the physical block ----

CDDObject* CAttributeCalculation::calc_method_phys_factory_reset_params(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes(kFactoryResetText, 14, ACCESS_ONLINE);
}

ALWAYS_VALID(method_phys_factory_reset_params)
METHOD_EXECUTE(method_phys_factory_reset_params)

int CAttributeCalculation::run_method_phys_factory_reset_params(Context context, CDDObject* method,
                                                                std::int32_t executeArgument, bool suppressAbort,
                                                                IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] {
        m.acknowledge(kFactoryResetText);
        factoryReset(m, 1);
    });
}

CDDObject* CAttributeCalculation::calc_method_phys_factory_reset_warm(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes(
        "Warm start  |de|Warmstart  |fr|Démarrage à chaud  |it|Avvio a caldo  |es|Arranque en caliente", 14,
        ACCESS_ONLINE);
}

ALWAYS_VALID(method_phys_factory_reset_warm)
METHOD_EXECUTE(method_phys_factory_reset_warm)

// The confirmation is held in a local; its text has no blanks around the language tags and tags
// Spanish "|sp|", unlike the label.
int CAttributeCalculation::run_method_phys_factory_reset_warm(Context context, CDDObject* method,
                                                              std::int32_t executeArgument, bool suppressAbort,
                                                              IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] {
        char sz[512] = {};
        int iLen = 0;
        m.locals({Local::text("sz", sz), Local::integer("iLen", iLen)});
        iLen = 512;
        std::snprintf(sz, sizeof sz, "%s",
                      "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente");
        m.acknowledge(sz);
        factoryReset(m, 2506);
    });
}

CDDObject* CAttributeCalculation::calc_method_phys_factory_reset_address(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes(
        "Reset Address to '126'  |de|Rücksetzen der Adresse auf '126'  |fr|Remise de l'adresse à '126'  "
        "|it|Riportare l'indirizzo su '126'  |es|Reponer dirección a '126'",
        14, ACCESS_ONLINE);
}

ALWAYS_VALID(method_phys_factory_reset_address)
METHOD_EXECUTE(method_phys_factory_reset_address)

// Written at once, without asking the user.
int CAttributeCalculation::run_method_phys_factory_reset_address(Context context, CDDObject* method,
                                                                 std::int32_t executeArgument, bool suppressAbort,
                                                                 IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] { factoryReset(m, 2712); });
}

CDDObject* CAttributeCalculation::calc_method_phys_factory_reset_device_specific(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes(
        "Reset (device specific)  |de|Rücksetzen (Gerätespezifisch)  |fr|Remise à zéro (spécifique à l'appareil)  "
        "|it|Reset (specifico per il tipo di dispositivo)  |es|Reset (específ. aparato)",
        14, ACCESS_ONLINE);
}

ALWAYS_VALID(method_phys_factory_reset_device_specific)
METHOD_EXECUTE(method_phys_factory_reset_device_specific)

// The user enters the code into phys_factory_reset itself; that value is written. The local sz is
// never assigned and is handed over empty.
int CAttributeCalculation::run_method_phys_factory_reset_device_specific(Context context, CDDObject* method,
                                                                         std::int32_t executeArgument,
                                                                         bool suppressAbort, IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] {
        char sz[512] = {};
        m.locals({Local::text("sz", sz)});
        m.getDeviceVariableValue("Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset",
                                 item::phys_factory_reset);
        sendFactoryReset(m);
    });
}
