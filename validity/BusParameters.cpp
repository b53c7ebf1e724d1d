// Validity of the late physical-block items and of the bus parameters. Three service values need
// service access; the language group serves only the choice of display languages and is never
// shown; everything else, the bus parameters and their module setup included, is always valid.
#include "Validity.h"

// ---- by access level ----

// Operating hours since the last reset: above customer access, so service access and any higher
// level.
bool CAttributeCalculation::validity_phys_operation_hours_s_r(Context context, CDDObject*)
{
    ValiditySteps v(*this, context);
    return v.value(item::trans1_status_access) > 1;
}

// Totalizer calculation cycle and rise time: service access only.
VALID_WITH_SERVICE_ACCESS(phys_cycle_calc_tot)
VALID_WITH_SERVICE_ACCESS(TB_SA_RISETIME)

// ---- never valid ----

// The language group: never valid; its value is still read where the display languages are
// chosen. Nothing is read here.
NEVER_VALID(phys_hmi_language_group)

// ---- always valid ----

// The local references of the system-error and process-error assignments.
ALWAYS_VALID(VarVerweis1)
ALWAYS_VALID(VarVerweis2)

// Display backlight, access-code counter, the measuring period (whose rule is the constant true)
// and the unit transfer to the bus with its offline and online helpers.
ALWAYS_VALID(phys_hmi_lcd_backlight)
ALWAYS_VALID(phys_access_code_counter)
ALWAYS_VALID(TB_SA_MEASURING_PERIOD)
ALWAYS_VALID(phys_pa_set_unit_to_bus)
ALWAYS_VALID(phys_pa_set_unit_to_bus_offline)
ALWAYS_VALID(phys_pa_set_unit_to_bus_online)

// The bus parameters and the module setup of the four channel slots with their protection flags.
ALWAYS_VALID(_GVRGSD_SIFlag)
ALWAYS_VALID(_GVRGSD_SlaveType)
ALWAYS_VALID(_GVRGSD_Max_Diag_Data_Len)
ALWAYS_VALID(_GVRGSD_Max_Alarm_Len)
ALWAYS_VALID(_GVRGSD_Max_Channel_Data_Len)
ALWAYS_VALID(_GVRGSD_Diag_Upd_Delay)
ALWAYS_VALID(_GVRGSD_Alarm_Mode)
ALWAYS_VALID(_GVRGSD_Add_SI_Flag)
ALWAYS_VALID(_GVRGSD_C1_Timeout)
ALWAYS_VALID(_GVRGSD_C2_Timeout)
ALWAYS_VALID(_GVRGSD_1_6_OctetReserverd)
ALWAYS_VALID(_GVRGSD_Prm_Data_Len)
ALWAYS_VALID(_GVRGSD_ParamFlags)
ALWAYS_VALID(_GVRGSD_WatchDog1)
ALWAYS_VALID(_GVRGSD_WatchDog2)
ALWAYS_VALID(_GVRGSD_minTsdr)
ALWAYS_VALID(_GVRGSD_identNumber)
ALWAYS_VALID(_GVRGSD_groupIdent)
ALWAYS_VALID(_GVRGSD_userPrm)
ALWAYS_VALID(_GVRGSD_Modular_Station)
ALWAYS_VALID(_GVRGSD_MaxModule)
ALWAYS_VALID(_GVRGSD_AddTab)
ALWAYS_VALID(_GVRGSD_SlaveUserData)
ALWAYS_VALID(_GVRGSD_ChannelSetup01)
ALWAYS_VALID(_GVRGSD_ChannelProtectionSlot01)
ALWAYS_VALID(_GVRGSD_ChannelSetup02)
ALWAYS_VALID(_GVRGSD_ChannelProtectionSlot02)
ALWAYS_VALID(_GVRGSD_ChannelSetup03)
ALWAYS_VALID(_GVRGSD_ChannelProtectionSlot03)
ALWAYS_VALID(_GVRGSD_ChannelSetup04)
ALWAYS_VALID(_GVRGSD_ChannelProtectionSlot04)

// The channel module setup menu.
ALWAYS_VALID(_GVRGSD_channel_module_setup)
