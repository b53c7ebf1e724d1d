// The device-level menus: the main, device, view and alarm menus of the two user roles, the
// value displays, the diagnosis, simulation, reset, access-code and debug menus, the two tab tables
// labelled with the device's id, and the top tabs; beside most of them the online twin, which
// shares its body. Entries of the func3 to func5 blocks follow the device variant (phys_measid).
#include "TwinBodies.h"

#include <array>

namespace {

const char* const kMainMenu =
    "&Main Menu  |de|&Hauptmenü  |fr|Menu &principal  |it|Menu P&rincipale  |es|&Menú principal";
const char* const kDevice = "&Device  |de|&Gerät  |fr|&Appareil  |it|&Dispositivo  |es|&Aparato";
const char* const kView = "View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver";
const char* const kAlarmStates =
    "Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma";
using twinLabel::kVolumeFlow;
// Labels both the calculated mass-flow value display and its bar display, which show the same
// trans1_calc_mass_flow entry.
const char* const kCalcMassFlow =
    "Calc. mass flow  |de|Berechn.Massefl.  |fr|Débit masse calc.  |sp|Caudal másico  |it|Portata massa calc.";
using twinLabel::kAoDisplay;
using twinLabel::kAccessCode;
const char* const kSystemReset = "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema";
// Label shared by the three standard-view tables: the offline specialist table, its online twin
// and the maintenance table.
const char* const kStandardView =
    "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
    "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)";
using twinLabel::kFlowmeter;
using twinLabel::kInput;
using twinLabel::kOutput;

// The alarm menu of either role: the alarm windows of the five blocks, of the last three only in
// the second device variant.
void alarmStates(MenuSteps& m, const std::array<std::int32_t, 5>& windows)
{
    m.label(kAlarmStates);
    m.items();
    m.entry(windows[0]);
    m.entry(windows[1]);
    // windows holds five item ids in block order, func1 to func5. Example: variant 2 lists all
    // five, while variant 8 lists only func1 and func2, even though the value display and
    // simulation menus list func3 to func5 for variant 8 too.
    if (m.value(item::phys_measid) == 2) {
        m.entry(windows[2]);
        m.entry(windows[3]);
        m.entry(windows[4]);
    }
}

} // namespace

// ---- main, device, view and alarm menus ----

CDDObject* CAttributeCalculation::calc___menu_Observe(Context context, CDDObject* obj)
{
    // Built by hand rather than through twinMenu: access is set to offline before the label, the
    // label is empty, and the volume flow value is the only entry. It has no online twin, and
    // done() returns the built object.
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.emptyLabel();
    m.items();
    m.entry(item::trans1_volume_flow_value);
    return m.done();
}

void twin::Menu_Main_Specialist(MenuSteps& m)
{
    // The specialist main menu points to the specialist device and view submenus; the maintenance
    // main menu below points to the _M_ ones.
    m.label(kMainMenu);
    m.items();
    m.entry(item::Menu_File);
    m.entry(item::Menu_S_Device);
    m.entry(item::Menu_S_View);
}

CDDObject* CAttributeCalculation::calc_Menu_Main_Specialist(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Menu_Main_Specialist);
}

CDDObject* CAttributeCalculation::calc_Menu_Main_Specialist_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_Main_Specialist);
}

CDDObject* CAttributeCalculation::calc_Menu_Main_Maintenance(Context context, CDDObject* obj)
{
    // Built by hand like calc___menu_Observe, with offline access set first. It has the same shape
    // as the specialist main menu but uses the maintenance submenus, and it has no online twin.
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(kMainMenu);
    m.items();
    m.entry(item::Menu_File);
    m.entry(item::Menu_M_Device);
    m.entry(item::Menu_M_View);
    return m.done();
}

void twin::OnlineDialog_phys_ident_number(MenuSteps& m)
{
    // The same phys_ident_number entry also appears in the Debuggen2 menu.
    m.label("Selection GSD  |de|Selection GSD");
    m.items();
    m.entry(item::phys_ident_number);
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_phys_ident_number(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::OnlineDialog_phys_ident_number);
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_phys_ident_number_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::OnlineDialog_phys_ident_number);
}

void twin::Menu_S_Device(MenuSteps& m)
{
    // None of these eleven entries depends on the variant. The unit-to-bus method is also the only
    // entry of the calibrating-procedures menu.
    m.label(kDevice);
    m.items();
    m.entry(item::std_NodeAddress);
    m.entry(item::std_LoadinDevice);
    m.entry(item::std_LoadinPC);
    m.entry(item::OnlineDialog_reset);
    m.entry(item::OnlineDialog_system_reset);
    m.entry(item::Menu_S_reset_func);
    m.entry(item::Menu_S_simulation);
    m.entry(item::OnlineDialog_write_locking);
    m.entry(item::OnlineDialog_MSUE_Abgleich);
    m.entry(item::OnlineDialog_access_code);
    m.entry(item::meth_set_unit_to_bus);
}

CDDObject* CAttributeCalculation::calc_Menu_S_Device(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Menu_S_Device);
}

CDDObject* CAttributeCalculation::calc_Menu_S_Device_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_S_Device);
}

void twin::Menu_M_Device(MenuSteps& m)
{
    // The maintenance device menu lists only the two load entries of the specialist one.
    m.label(kDevice);
    m.items();
    m.entry(item::std_LoadinDevice);
    m.entry(item::std_LoadinPC);
}

CDDObject* CAttributeCalculation::calc_Menu_M_Device(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Menu_M_Device);
}

CDDObject* CAttributeCalculation::calc_Menu_M_Device_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_M_Device);
}

// ---- empty-pipe-detection adjustment ----

void twin::epdAdjustmentValues(MenuSteps& m)
{
    // Shared list of four adjustment values, all Qualified1, with no label or items step. The
    // caller must have set both, and each caller adds trans1_epd_periode right after it.
    m.entry(item::trans1_empty_pipe_adjust_value, Qualified1);
    m.entry(item::trans1_full_pipe_adjust_value, Qualified1);
    m.entry(item::trans1_oed_full_value, Qualified1);
    m.entry(item::trans1_oed_empty_value, Qualified1);
}

void twin::OnlineDialog_MSUE_Abgleich(MenuSteps& m)
{
    m.label(twinLabel::kEpdAdjustment);
    m.items();
    m.memberEntry(item::profil_par, "std_trans1_epd_adjustment");
    m.entry(item::trans1_empty_pipe_detection);
    // Two nested gates apply. The response time appears only while detection is above 0, and the
    // adjustment values and period appear only if the access status is also 2. Example: detection
    // 1 with status 1 gives the member entry, detection and response time; detection 0 gives just
    // the first two entries whatever the status.
    if (m.value(item::trans1_empty_pipe_detection) > 0) {
        m.entry(item::trans1_epd_response_time);
        if (m.value(item::trans1_status_access) == 2) {
            twin::epdAdjustmentValues(m);
            m.entry(item::trans1_epd_periode);
        }
    }
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_MSUE_Abgleich(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::OnlineDialog_MSUE_Abgleich);
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_MSUE_Abgleich_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::OnlineDialog_MSUE_Abgleich);
}

void twin::Page_MSUE_Service(MenuSteps& m)
{
    // The service page lists the same adjustment values and period as the dialog, but without its
    // detection and access gates.
    m.label("EPD Adjustment 2  |de|MSÜ Abgleich 2");
    m.items();
    twin::epdAdjustmentValues(m);
    m.entry(item::trans1_epd_periode);
}

CDDObject* CAttributeCalculation::calc_Page_MSUE_Service(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Page_MSUE_Service);
}

CDDObject* CAttributeCalculation::calc_Page_MSUE_Service_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Page_MSUE_Service);
}

void twin::Menu_S_View(MenuSteps& m)
{
    m.label(kView);
    m.items();
    // The specialist view lists the value display, the specialist alarm menu, the device status
    // and three view toggles.
    m.entry(item::OnlineWindow_display);
    m.entry(item::Menu_S_Alarm);
    m.entry(item::OnlineWindow_diagnosis);
    m.entry(item::std_Funktionsleiste);
    m.entry(item::std_Statuszeile);
    m.entry(item::std_Update);
}

CDDObject* CAttributeCalculation::calc_Menu_S_View(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Menu_S_View);
}

CDDObject* CAttributeCalculation::calc_Menu_S_View_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_S_View);
}

void twin::Menu_M_View(MenuSteps& m)
{
    m.label(kView);
    m.items();
    m.entry(item::OnlineWindow_display);
    m.entry(item::Menu_M_Alarm);
    m.entry(item::OnlineWindow_diagnosis);
    // Unlike the specialist view, this view puts a separator between the windows and the three
    // view toggles.
    m.entry(item::SEPARATOR);
    m.entry(item::std_Funktionsleiste);
    m.entry(item::std_Statuszeile);
    m.entry(item::std_Update);
}

CDDObject* CAttributeCalculation::calc_Menu_M_View(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Menu_M_View);
}

CDDObject* CAttributeCalculation::calc_Menu_M_View_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_M_View);
}

void twin::Menu_S_Alarm(MenuSteps& m)
{
    // Each role passes its own five alarm windows to alarmStates, so both roles share one variant
    // rule.
    alarmStates(m, {item::OnlineWindow_S_alarm_func1, item::OnlineWindow_S_alarm_func2, item::OnlineWindow_S_alarm_func3,
                    item::OnlineWindow_S_alarm_func4, item::OnlineWindow_S_alarm_func5});
}

CDDObject* CAttributeCalculation::calc_Menu_S_Alarm(Context context, CDDObject* obj)
{
    // The offline specialist alarm menu passes kOnlineFirst, while the maintenance alarm menu
    // passes kOfflineFirst. Apart from the windows, the two bodies are the same.
    return twinMenu(*this, context, obj, kOnlineFirst, twin::Menu_S_Alarm);
}

CDDObject* CAttributeCalculation::calc_Menu_S_Alarm_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_S_Alarm);
}

void twin::Menu_M_Alarm(MenuSteps& m)
{
    alarmStates(m, {item::OnlineWindow_M_alarm_func1, item::OnlineWindow_M_alarm_func2, item::OnlineWindow_M_alarm_func3,
                    item::OnlineWindow_M_alarm_func4, item::OnlineWindow_M_alarm_func5});
}

CDDObject* CAttributeCalculation::calc_Menu_M_Alarm(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Menu_M_Alarm);
}

CDDObject* CAttributeCalculation::calc_Menu_M_Alarm_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_M_Alarm);
}

// ---- value displays ----

void twin::OnlineWindow_display(MenuSteps& m)
{
    m.label("Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  "
            "|it|Visualizza valori di misura/processo  |es|Visualizar valores medidos");
    m.items();
    m.entry(item::Page_display_trans1);
    m.entry(item::Page_display_ao);
    m.entry(item::Page_display_func1);
    m.entry(item::Page_display_func2);
    // Variants 2 and 8 add the func3 to func5 pages. Other variants, such as 1 or 4, show only the
    // transducer page, the analog-output page and the first two function blocks.
    if (m.value(item::phys_measid) == 2 || m.value(item::phys_measid) == 8) {
        m.entry(item::Page_display_func3);
        m.entry(item::Page_display_func4);
        m.entry(item::Page_display_func5);
    }
}

CDDObject* CAttributeCalculation::calc_OnlineWindow_display(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::OnlineWindow_display);
}

CDDObject* CAttributeCalculation::calc_OnlineWindow_display_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::OnlineWindow_display);
}

// Sets the label for every variant, but lists value only when phys_measid is one of variants, as
// tested by oneOf. Otherwise the tab keeps its label with no entry. Example: the mass-flow display
// with {4, 8} is empty for variant 2, and the calculated mass-flow display with {2} lists its
// value only for variant 2.
void twin::variantValue(MenuSteps& m, const char* label, std::int32_t value, std::initializer_list<int> variants)
{
    m.label(label);
    m.items();
    if (m.oneOf(item::phys_measid, variants))
        m.entry(value);
}

void twin::Val_volume_flow_display(MenuSteps& m)
{
    m.label(kVolumeFlow);
    m.items();
    // The volume-flow value has no variant test and is listed for every variant.
    m.entry(item::trans1_volume_flow_value);
}

CDDObject* CAttributeCalculation::calc_Val_volume_flow_display(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Val_volume_flow_display);
}

CDDObject* CAttributeCalculation::calc_Val_volume_flow_display_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Val_volume_flow_display);
}

void twin::Val_calc_mass_flow_display(MenuSteps& m)
{
    twin::variantValue(m, kCalcMassFlow, item::trans1_calc_mass_flow, {2});
}

CDDObject* CAttributeCalculation::calc_Val_calc_mass_flow_display(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Val_calc_mass_flow_display);
}

CDDObject* CAttributeCalculation::calc_Val_calc_mass_flow_display_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Val_calc_mass_flow_display);
}

void twin::Val_mass_flow_display(MenuSteps& m)
{
    twin::variantValue(m, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa",
                       item::trans1_mass_flow_value, {4, 8});
}

CDDObject* CAttributeCalculation::calc_Val_mass_flow_display(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Val_mass_flow_display);
}

CDDObject* CAttributeCalculation::calc_Val_mass_flow_display_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Val_mass_flow_display);
}

void twin::BarVal_volume_flow_display(MenuSteps& m)
{
    m.label(kVolumeFlow);
    m.items();
    m.entry(item::trans1_volume_flow_value);
    // The bar display adds the func1 range limits, both Qualified1, to the live volume-flow value.
    m.entry(item::func1_AI_pv_lower_range_value, Qualified1);
    m.entry(item::func1_AI_pv_upper_range_value, Qualified1);
}

CDDObject* CAttributeCalculation::calc_BarVal_volume_flow_display(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::BarVal_volume_flow_display);
}

CDDObject* CAttributeCalculation::calc_BarVal_volume_flow_display_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::BarVal_volume_flow_display);
}

void twin::BarVal_mass_flow_display(MenuSteps& m)
{
    m.label(kCalcMassFlow);
    m.items();
    m.entry(item::trans1_calc_mass_flow);
    // The calculated value is listed for every variant. Only variant 2 adds the func5 range
    // limits, so other variants show the bare value.
    if (m.value(item::phys_measid) == 2) {
        m.entry(item::func5_AI_pv_lower_range_value, Qualified1);
        m.entry(item::func5_AI_pv_upper_range_value, Qualified1);
    }
}

CDDObject* CAttributeCalculation::calc_BarVal_mass_flow_display(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::BarVal_mass_flow_display);
}

CDDObject* CAttributeCalculation::calc_BarVal_mass_flow_display_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::BarVal_mass_flow_display);
}

void twin::Page_display_ao(MenuSteps& m)
{
    m.label(kAoDisplay);
    m.items();
    m.entry(item::trans1_out_value);
    // The page nests the group below, which has the same kAoDisplay label and adds the
    // status-limit entry.
    m.entry(item::Group_display_ao);
}

CDDObject* CAttributeCalculation::calc_Page_display_ao(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Page_display_ao);
}

CDDObject* CAttributeCalculation::calc_Page_display_ao_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Page_display_ao);
}

void twin::Group_display_ao(MenuSteps& m)
{
    m.label(kAoDisplay);
    m.items();
    m.entry(item::trans1_out_value_status_limit);
}

CDDObject* CAttributeCalculation::calc_Group_display_ao(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Group_display_ao);
}

CDDObject* CAttributeCalculation::calc_Group_display_ao_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Group_display_ao);
}

// ---- diagnosis, simulation and resets ----

void twin::OnlineWindow_diagnosis(MenuSteps& m)
{
    m.label("Device Status  |de|Gerätezustand  |fr|Etat de l'appareil  |it|Stato del dispositivo  "
            "|es|Estado del aparato");
    m.items();
    m.entry(item::Page_diagnosis_general);
    m.entry(item::Page_diagnosis_phys_block);
    m.entry(item::Page_diagnosis_trans1);
    m.entry(item::Page_diagnosis_func1);
    m.entry(item::Page_diagnosis_func2);
    // Only variant 2 adds the func3 to func5 diagnosis pages. The value display adds them for
    // variant 8 as well.
    if (m.value(item::phys_measid) == 2) {
        m.entry(item::Page_diagnosis_func3);
        m.entry(item::Page_diagnosis_func4);
        m.entry(item::Page_diagnosis_func5);
    }
}

CDDObject* CAttributeCalculation::calc_OnlineWindow_diagnosis(Context context, CDDObject* obj)
{
    // The offline device-status window passes kOnlineFirst, like the specialist alarm, simulation,
    // totalizer-reset and system-reset builders.
    return twinMenu(*this, context, obj, kOnlineFirst, twin::OnlineWindow_diagnosis);
}

CDDObject* CAttributeCalculation::calc_OnlineWindow_diagnosis_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::OnlineWindow_diagnosis);
}

void twin::Menu_S_simulation(MenuSteps& m)
{
    m.label("Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación");
    m.items();
    m.entry(item::OnlineDialog_qx_simulation);
    m.entry(item::OnlineDialog_simulation_func1);
    m.entry(item::OnlineDialog_simulation_func2);
    // Variants 2 and 8 add the func3 to func5 simulation dialogs, the same variant set as the
    // value display.
    if (m.value(item::phys_measid) == 2 || m.value(item::phys_measid) == 8) {
        m.entry(item::OnlineDialog_simulation_func3);
        m.entry(item::OnlineDialog_simulation_func4);
        m.entry(item::OnlineDialog_simulation_func5);
    }
}

CDDObject* CAttributeCalculation::calc_Menu_S_simulation(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineFirst, twin::Menu_S_simulation);
}

CDDObject* CAttributeCalculation::calc_Menu_S_simulation_ONLINE(Context context, CDDObject* obj)
{
    // This online twin passes kOnlineBeforeItems instead of kOnlineLast, as do the twins of the
    // access-code dialog and the system-reset page.
    return twinMenu(*this, context, obj, kOnlineBeforeItems, twin::Menu_S_simulation);
}

void twin::Menu_S_reset_func(MenuSteps& m)
{
    m.label("Totalizer reset  |de|Zähler rücksetzen  |fr|Remise à zéro compteur  |it|Reset contatore  "
            "|es|Reset totalizador");
    m.items();
    m.entry(item::OnlineDialog_reset_func2);
    // The reset list starts at func2 for every variant; variant 2 adds func3 and func4.
    if (m.value(item::phys_measid) == 2) {
        m.entry(item::OnlineDialog_reset_func3);
        m.entry(item::OnlineDialog_reset_func4);
    }
}

CDDObject* CAttributeCalculation::calc_Menu_S_reset_func(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineFirst, twin::Menu_S_reset_func);
}

CDDObject* CAttributeCalculation::calc_Menu_S_reset_func_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_S_reset_func);
}

// ---- access code and debug code ----

void twin::OnlineDialog_access_code(MenuSteps& m)
{
    m.label(kAccessCode);
    m.items();
    // The access-code dialog, page and group form a chain, each labelled kAccessCode. The dialog
    // lists the page; the page lists the access status and the group; the group lists the four
    // code entries.
    m.entry(item::Page_access_code);
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_access_code(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::OnlineDialog_access_code);
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_access_code_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineBeforeItems, twin::OnlineDialog_access_code);
}

void twin::Page_access_code(MenuSteps& m)
{
    m.label(kAccessCode);
    m.items();
    m.entry(item::trans1_status_access, Qualified1);
    m.entry(item::Group_access_code);
}

CDDObject* CAttributeCalculation::calc_Page_access_code(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Page_access_code);
}

CDDObject* CAttributeCalculation::calc_Page_access_code_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Page_access_code);
}

void twin::Group_access_code(MenuSteps& m)
{
    m.label(kAccessCode);
    m.items();
    m.entry(item::local_access_code);
    m.entry(item::local_define_private_code);
    m.entry(item::enter_access_code);
    m.entry(item::enter_private_code);
}

CDDObject* CAttributeCalculation::calc_Group_access_code(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Group_access_code);
}

CDDObject* CAttributeCalculation::calc_Group_access_code_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Group_access_code);
}

void twin::debug_code(MenuSteps& m)
{
    // The debug entries are the trans1 code items, not the local_ items of the access-code group.
    m.label("debug codeeingabe");
    m.items();
    m.entry(item::trans1_access_code);
    m.entry(item::trans1_define_private_code);
}

CDDObject* CAttributeCalculation::calc_debug_code(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::debug_code);
}

CDDObject* CAttributeCalculation::calc_debug_code_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::debug_code);
}

void twin::Menu_Procedures(MenuSteps& m)
{
    m.label("Calibrating procedures  |de|Abgleichprozeduren  |fr|Procédures de calibrage  "
            "|it|Procedure di calibratura");
    m.items();
    m.entry(item::meth_set_unit_to_bus);
}

CDDObject* CAttributeCalculation::calc_Menu_Procedures(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Menu_Procedures);
}

CDDObject* CAttributeCalculation::calc_Menu_Procedures_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_Procedures);
}

void twin::OnlineDialog_system_reset(MenuSteps& m)
{
    m.label(kSystemReset);
    m.items();
    // The system-reset dialog only wraps the page. Both offline builders pass kOnlineFirst, and
    // the page's online twin passes kOnlineBeforeItems.
    m.entry(item::Page_system_reset);
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_system_reset(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineFirst, twin::OnlineDialog_system_reset);
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_system_reset_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::OnlineDialog_system_reset);
}

void twin::Page_system_reset(MenuSteps& m)
{
    m.label(kSystemReset);
    m.items();
    m.entry(item::trans1_system_reset);
    m.entry(item::phys_factory_reset);
}

CDDObject* CAttributeCalculation::calc_Page_system_reset(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineFirst, twin::Page_system_reset);
}

CDDObject* CAttributeCalculation::calc_Page_system_reset_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineBeforeItems, twin::Page_system_reset);
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_qx_simulation(Context context, CDDObject* obj)
{
    // Built by hand with online access set before the label, unlike the offline access of the
    // other hand-built menus. It has no twin.
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE);
    m.label("Device Simulation  |de|Geräte Simulation");
    m.items();
    m.entry(item::trans1_simulation_measurand);
    m.entry(item::trans1_value_simulation_measurand);
    m.entry(item::trans1_simu_fail_safemode);
    return m.done();
}

void twin::Menu_Debuggen(MenuSteps& m)
{
    // Debug menu that nests Debuggen1, with the sixteen local integers, and Debuggen2, with the
    // GSD ident number.
    m.label("Debuggen");
    m.items();
    m.entry(item::Menu_Debuggen1);
    m.entry(item::Menu_Debuggen2);
}

CDDObject* CAttributeCalculation::calc_Menu_Debuggen(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Menu_Debuggen);
}

CDDObject* CAttributeCalculation::calc_Menu_Debuggen_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_Debuggen);
}

void twin::Menu_Debuggen1(MenuSteps& m)
{
    m.label("Debuggen1");
    m.items();
    m.entry(item::local_int1);
    m.entry(item::local_int2);
    m.entry(item::local_int3);
    m.entry(item::local_int4);
    m.entry(item::local_int5);
    m.entry(item::local_int6);
    m.entry(item::local_int7);
    m.entry(item::local_int8);
    m.entry(item::local_int9);
    m.entry(item::local_int10);
    m.entry(item::local_int11);
    m.entry(item::local_int12);
    m.entry(item::local_int13);
    m.entry(item::local_int14);
    m.entry(item::local_int15);
    m.entry(item::local_int16);
}

CDDObject* CAttributeCalculation::calc_Menu_Debuggen1(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Menu_Debuggen1);
}

CDDObject* CAttributeCalculation::calc_Menu_Debuggen1_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_Debuggen1);
}

void twin::Menu_Debuggen2(MenuSteps& m)
{
    m.label("Debuggen2");
    m.items();
    m.entry(item::phys_ident_number);
}

CDDObject* CAttributeCalculation::calc_Menu_Debuggen2(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Menu_Debuggen2);
}

CDDObject* CAttributeCalculation::calc_Menu_Debuggen2_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_Debuggen2);
}

// ---- tab tables and top tabs ----

void twin::Table_Main_Specialist(MenuSteps& m)
{
    // The label is taken from the value of phys_device_id rather than fixed text; the maintenance
    // table below does the same.
    m.labelFromValue(item::phys_device_id);
    m.items();
    m.entry(item::Tab_s_QX_Std_Matrix);
    m.entry(item::Tab_s_PA_Profil);
}

CDDObject* CAttributeCalculation::calc_Table_Main_Specialist(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Table_Main_Specialist);
}

CDDObject* CAttributeCalculation::calc_Table_Main_Specialist_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Table_Main_Specialist);
}

void twin::Table_Main_Maintenance(MenuSteps& m)
{
    m.labelFromValue(item::phys_device_id);
    m.items();
    m.entry(item::Tab_m_QX_Std_Matrix);
    m.entry(item::Tab_m_PA_Profil);
}

CDDObject* CAttributeCalculation::calc_Table_Main_Maintenance(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Table_Main_Maintenance);
}

CDDObject* CAttributeCalculation::calc_Table_Main_Maintenance_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Table_Main_Maintenance);
}

void twin::Tab_s_QX_Std_Opalcast(MenuSteps& m)
{
    m.label("Opalcast  |de|Opalcast");
    m.items();
    m.entry(item::Tab_s_QX_Device_Matrix);
    m.entry(item::Tab_s_QX_Display_Matrix);
    m.entry(item::Tab_s_QX_Diagnosis_Matrix);
    // The sensor matrix is listed only for variants 1 and 2, the same pair that picks the
    // four-language labels inside the matrix tabs.
    if (m.value(item::phys_measid) == 1 || m.value(item::phys_measid) == 2)
        m.entry(item::Tab_s_QX_Sensor_Matrix);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Std_Opalcast(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Std_Opalcast);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Std_Opalcast_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Std_Opalcast);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Std_Matrix(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    // Built by hand with offline access set before the label. Each entry here has an _ONLINE
    // counterpart in the online builder below except the last: Tab_s_Service_Analysis_OFFLINE
    // here, Tab_s_Service_Analysis there.
    m.access(ACCESS_OFFLINE);
    m.label(kStandardView);
    m.items();
    m.entry(item::Tab_s_QX_WK_Process_values_Measured_variables_Measure_values);
    m.entry(item::Tab_s_QX_WK_Conf_Measured_var_Sys_units);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Control_Betrieb);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Control_Anzeige);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Summenzaehler);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Kommunikation);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Prozessparameter);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_System_parameter);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Sensor_data);
    m.entry(item::Tab_s_QX_WK_Conf_Supervision);
    m.entry(item::Tab_s_QX_WK_Conf_Simulat_System);
    m.entry(item::Tab_s_QX_WK_Conf_Sensor_Version);
    m.entry(item::Tab_s_QX_WK_Conf_Amp_Version);
    m.entry(item::Tab_s_Service_Analysis_OFFLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Std_Matrix_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(kStandardView);
    m.items();
    m.entry(item::Tab_s_QX_WK_Process_values_Measured_variables_Measure_values_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Measured_var_Sys_units_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Control_Betrieb_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Control_Anzeige_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Summenzaehler_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Kommunikation_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Prozessparameter_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_System_parameter_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Supervision_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Simulat_System_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Sensor_Version_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Amp_Version_ONLINE);
    m.entry(item::Tab_s_Service_Analysis);
    // The online table sets its access after all its entries, where the offline table sets it
    // before the label.
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_m_QX_Std_Matrix(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(kStandardView);
    m.items();
    // The maintenance standard view lists four broader tabs instead of the specialist's fourteen.
    // The supervision tab is the only one in both lists.
    m.entry(item::Tab_s_QX_WK_Conf_Measured_var);
    m.entry(item::Tab_s_QX_WK_Conf_Display);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function);
    m.entry(item::Tab_s_QX_WK_Conf_Supervision);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_PA_Profil(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    // The profile tables of both roles share kFlowmeter and list ident, input, output and
    // certificates, each pointing to its own role's tabs.
    m.label(kFlowmeter);
    m.items();
    m.entry(item::Tab_s_ident);
    m.entry(item::Tab_s_input);
    m.entry(item::Tab_s_output);
    m.entry(item::Tab_s_certificates);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_m_PA_Profil(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(kFlowmeter);
    m.items();
    m.entry(item::Tab_m_ident);
    m.entry(item::Tab_m_input);
    m.entry(item::Tab_m_output);
    m.entry(item::Tab_m_certificates);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_input(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(kInput);
    m.items();
    // The input tab lists only the flow tab of the transducer block, for each role.
    m.entry(item::Tab_s_trans1_flow);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_m_input(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(kInput);
    m.items();
    m.entry(item::Tab_m_trans1_flow);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_output(Context context, CDDObject* obj)
{
    // This builder comes before its body and has no _ONLINE counterpart in this file. The
    // maintenance output tab below is built by hand instead.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_output);
}

void twin::Tab_s_output(MenuSteps& m)
{
    m.label(kOutput);
    m.items();
    // Lists all five function-block tabs for every variant with no variant test, unlike the value
    // display, diagnosis and simulation menus.
    m.entry(item::Tab_s_func1);
    m.entry(item::Tab_s_func2);
    m.entry(item::Tab_s_func3);
    m.entry(item::Tab_s_func4);
    m.entry(item::Tab_s_func5);
}

CDDObject* CAttributeCalculation::calc_Tab_m_output(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(kOutput);
    m.items();
    m.entry(item::Tab_m_func1);
    m.entry(item::Tab_m_func2);
    m.entry(item::Tab_m_func3);
    m.entry(item::Tab_m_func4);
    m.entry(item::Tab_m_func5);
    return m.done();
}

void twin::Tab_s_interface(MenuSteps& m)
{
    m.label(twinLabel::kHumanInterface);
    m.items();
    // Lists the same V3 to V9 groups as the display-function matrix, but without the shared V2 and
    // VA tabs.
    twin::displayFunctionGroups(m);
}

CDDObject* CAttributeCalculation::calc_Tab_s_interface(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_interface);
}

CDDObject* CAttributeCalculation::calc_Tab_s_interface_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_interface);
}
