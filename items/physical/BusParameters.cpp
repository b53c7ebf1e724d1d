// The device's bus (GSD) parameters as local variables: the single parameters with their defaults,
// and the channel module setup, in which each of the four channel slots offers the modules allowed
// there and is writable only while its protection variable is 0; with the menu that lists the four
// slots.
#include "Steps.h"

#include <algorithm>

namespace {

// A single integer parameter: no help, no limits, and the handling as the object came.
CDDObject* integerParameter(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label,
                            int size, int defaultValue)
{
    // Each step configures v and done() hands back the finished object, which the caller returns
    // unchanged, so every integer parameter gets the same label, class and type setup and differs
    // only in label, size and default.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.classes({12});
    // The size comes from the caller: 1 for most parameters, 2 for C1_Timeout, C2_Timeout,
    // Prm_Data_Len and identNumber.
    v.integerType(size);
    v.defaultValue(defaultValue);
    return v.done();
}

// A single text parameter of a fixed size.
CDDObject* textParameter(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label, int size,
                         const char* defaultValue)
{
    // Same sequence as integerParameter except for the string type; the default is passed as
    // given, so for 1_6_OctetReserverd eight zeros fill size 8 and for userPrm six zeros fill size
    // 6.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.classes({12});
    v.stringType(size);
    v.defaultValue(defaultValue);
    return v.done();
}

// The modules a channel slot can hold: the module's name, and its configuration identifier bytes
// as help. Codes run from 1.
const EnumeratorEntry kModules[] = {
    {1, "EMPTY_MODULE", "00"},
    {2, "AI", "42840805"},
    {3, "TOTAL", "418485"},
    {4, "SETTOT_TOTAL", "C1808485"},
    {5, "SETTOT_MODETOT_TOTAL", "C1818485"},
    {6, "DISPLAY_VALUE", "82840805"},
    {7, "CONTROL_BLOCK", "20"},
};

// A channel slot: the modules it offers, in order, its MaxEnumIndex the largest code among them;
// writable while its protection variable is 0.
CDDObject* channelSlot(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label,
                       std::int32_t protection, std::initializer_list<int> modules, int defaultModule)
{
    // The slot's enumerators are built from kModules on each call, so a module's name and help
    // text live in one table shared by all four slots.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.classes({12});
    // The lambda reads the protection variable's value through v and compares it to 0, so any
    // nonzero value makes the slot read-only; each caller passes its own ChannelProtectionSlot
    // item.
    v.handlingIf([&] { return v.value(protection) == 0; });
    // The upper bound is the largest code in modules, not their count: for slot 02, {1, 3, 4, 5}
    // gives 5 with four enumerators. modules must not be empty.
    v.enumeratedType(1, std::max(modules));
    for (int code : modules) {
        // The lookup relies on kModules holding code n at position n - 1, so entries must stay
        // sorted with no gaps, and every code passed must lie in 1 to 7.
        const EnumeratorEntry& module = kModules[code - 1];
        // Enumerators are added in the order of modules, not table order, so a slot lists its
        // modules in the order its caller writes them.
        v.enumerator(module.value, module.description, module.help);
    }
    // The default is not checked against modules; each caller passes a code from its own list,
    // e.g. 3 (TOTAL) for slot 02.
    v.defaultValue(defaultModule);
    return v.done();
}

} // namespace

// ---- single parameters ----

CDDObject* CAttributeCalculation::calc__GVRGSD_SIFlag(Context context, CDDObject* obj)
{
    // All the single parameters below go through integerParameter or textParameter, so they differ
    // only in label, size and default.
    return integerParameter(*this, context, obj, "SIFlag", 1, 136);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_SlaveType(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "SlaveType", 1, 0);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_Max_Diag_Data_Len(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "Max_Diag_Data_Len", 1, 69);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_Max_Alarm_Len(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "Max_Alarm_Len", 1, 63);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_Max_Channel_Data_Len(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "Max_Channel_Data_Len", 1, 18);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_Diag_Upd_Delay(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "Diag_Upd_Delay", 1, 0);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_Alarm_Mode(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "Alarm_Mode", 1, 0);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_Add_SI_Flag(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "Add_SI_Flag", 1, 0);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_C1_Timeout(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "C1_Timeout", 2, 100);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_C2_Timeout(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "C2_Timeout", 2, 100);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_1_6_OctetReserverd(Context context, CDDObject* obj)
{
    return textParameter(*this, context, obj, "1_6_OctetReserverd", 8, "00000000");
}

CDDObject* CAttributeCalculation::calc__GVRGSD_Prm_Data_Len(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "Prm_Data_Len", 2, 13);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_ParamFlags(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "ParamFlags", 1, 48);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_WatchDog1(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "WatchDog1", 1, 1);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_WatchDog2(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "WatchDog2", 1, 1);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_minTsdr(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "minTsdr", 1, 11);
}

// The device's ident number, 0x1525.
CDDObject* CAttributeCalculation::calc__GVRGSD_identNumber(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "identNumber", 2, 5413);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_groupIdent(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "groupIdent", 1, 0);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_userPrm(Context context, CDDObject* obj)
{
    return textParameter(*this, context, obj, "userPrm", 6, "000000");
}

CDDObject* CAttributeCalculation::calc__GVRGSD_Modular_Station(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "Modular_Station", 1, 1);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_MaxModule(Context context, CDDObject* obj)
{
    // The default of 4 equals the number of channel slots that calc__GVRGSD_channel_module_setup
    // lists.
    return integerParameter(*this, context, obj, "MaxModule", 1, 4);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_AddTab(Context context, CDDObject* obj)
{
    return textParameter(*this, context, obj, "AddTab", 256, "");
}

CDDObject* CAttributeCalculation::calc__GVRGSD_SlaveUserData(Context context, CDDObject* obj)
{
    return textParameter(*this, context, obj, "SlaveUserData", 256, "");
}

// ---- channel module setup ----

CDDObject* CAttributeCalculation::calc__GVRGSD_ChannelSetup01(Context context, CDDObject* obj)
{
    // Slot 01 offers EMPTY_MODULE and AI and starts on AI (code 2); its upper bound is 2.
    return channelSlot(*this, context, obj, "Volumeflow Block", item::_GVRGSD_ChannelProtectionSlot01, {1, 2}, 2);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_ChannelProtectionSlot01(Context context, CDDObject* obj)
{
    // Each protection variable starts at 0, so every channel slot is writable until its protection
    // value is set nonzero.
    return integerParameter(*this, context, obj, "Protection 01", 1, 0);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_ChannelSetup02(Context context, CDDObject* obj)
{
    // Slot 02 offers EMPTY_MODULE and the three totalizer modules, codes 1, 3, 4 and 5, and starts
    // on TOTAL.
    return channelSlot(*this, context, obj, "Totalizer Block", item::_GVRGSD_ChannelProtectionSlot02, {1, 3, 4, 5},
                       3);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_ChannelProtectionSlot02(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "Protection 02", 1, 0);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_ChannelSetup03(Context context, CDDObject* obj)
{
    // Slots 03 and 04 each offer EMPTY_MODULE plus one module and default to that module, so their
    // upper bounds are 6 and 7.
    return channelSlot(*this, context, obj, "Display Value", item::_GVRGSD_ChannelProtectionSlot03, {1, 6}, 6);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_ChannelProtectionSlot03(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "Protection 03", 1, 0);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_ChannelSetup04(Context context, CDDObject* obj)
{
    return channelSlot(*this, context, obj, "Control Block", item::_GVRGSD_ChannelProtectionSlot04, {1, 7}, 7);
}

CDDObject* CAttributeCalculation::calc__GVRGSD_ChannelProtectionSlot04(Context context, CDDObject* obj)
{
    return integerParameter(*this, context, obj, "Protection 04", 1, 0);
}

// Access offline, set before the items.
CDDObject* CAttributeCalculation::calc__GVRGSD_channel_module_setup(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label("Channel Module Setup");
    m.access(ACCESS_OFFLINE);
    // Only the four ChannelSetup variables are entries, in slot order 01 to 04; the protection
    // variables are not part of this menu.
    m.items();
    m.entry(item::_GVRGSD_ChannelSetup01);
    m.entry(item::_GVRGSD_ChannelSetup02);
    m.entry(item::_GVRGSD_ChannelSetup03);
    m.entry(item::_GVRGSD_ChannelSetup04);
    return m.done();
}
