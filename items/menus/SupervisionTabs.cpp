// The service-tool subtabs of the supervision system: simulation, operation, the sensor and
// amplifier versions, the version information of sensor, amplifier, F chip and I/O modules, and
// the sensor's coefficients, each offline tab beside its online twin, and the online certificates
// tab; service access (trans1_status_access 2) shows more entries or drops the qualifications.
#include "TwinBodies.h"

// The offline tab qualifies its three entries, the online one none.
void twin::Tab_s_QX_WK_Conf_Simulat_System(MenuSteps& m, Qualification qualification)
{
    // Label, then items(), then the entries: every body and hand-built tab in this file keeps that
    // order.
    m.label("Simulat. system  |de|Simulat. System");
    m.items();
    m.entry(item::trans1_simu_fail_safemode, qualification);
    m.entry(item::trans1_simulation_measurand, qualification);
    m.entry(item::trans1_value_simulation_measurand, qualification);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Simulat_System(Context context, CDDObject* obj)
{
    // The offline tab hands Qualified1 to the body through twinMenu, and the online one below
    // hands NoQualification. Besides that, only kOfflineLast and kOnlineLast differ between the
    // two callbacks.
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Simulat_System, Qualified1);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Simulat_System_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Simulat_System, NoQualification);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_System_Betrieb(Context context, CDDObject* obj)
{
    // Built without a twin body, since the offline and online operation tabs list different
    // entries. Both still share the label twinLabel::kOperation.
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kOperation);
    m.items();
    // Entries here name members of profil_par by string, rather than by an item constant as
    // m.entry does.
    m.memberEntry(item::profil_par, "std_phys_actual_error_code");
    m.memberEntry(item::profil_par, "std_phys_prev_sys_cond");
    m.memberEntry(item::profil_par, "std_Service_V4H2");
    m.memberEntry(item::profil_par, "std_Service_V4H0");
    m.memberEntry(item::profil_par, "std_trans1_value_simulation_measurand");
    // trans1_status_access is read while the menu is built, so the list follows its value at that
    // moment. A value of 2 appends the operating hours as the sixth entry; any other value leaves
    // five.
    if (m.value(item::trans1_status_access) == 2)
        m.memberEntry(item::profil_par, "std_Operating_hours");
    // The access is set by hand after the entries here, where the twin tabs have twinMenu set it.
    m.access(ACCESS_OFFLINE);
    return m.done();
}

// The online operation tab lists other entries: the simulation under customer or service access,
// and the system reset.
CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_System_Betrieb_ONLINE(Context context,
                                                                                          CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kOperation);
    // Same label and opening as the offline tab; the lists part ways after the two error-code
    // entries.
    m.items();
    m.memberEntry(item::profil_par, "std_phys_actual_error_code");
    m.memberEntry(item::profil_par, "std_phys_prev_sys_cond");
    // Status 1 or 2 adds the three simulation entries, and 2 also adds the operating hours at the
    // end. Traced: status 0 gives error code, previous condition and system reset; 1 gives six
    // entries; 2 gives seven.
    if (m.value(item::trans1_status_access) == 2 || m.value(item::trans1_status_access) == 1) {
        m.entry(item::trans1_simu_fail_safemode);
        m.memberEntry(item::profil_par, "std_Service_V4H0");
        m.entry(item::trans1_value_simulation_measurand);
    }
    // The system reset entry stands outside the conditions, so every access value lists it; the
    // offline operation tab has no such entry.
    m.entry(item::trans1_system_reset);
    if (m.value(item::trans1_status_access) == 2)
        m.memberEntry(item::profil_par, "std_Operating_hours");
    // Online access, the counterpart of ACCESS_OFFLINE in the offline operation tab above.
    m.access(ACCESS_ONLINE);
    return m.done();
}

// ---- versions ----

namespace {

// The sensor's versions; the version-info tab qualifies the first two entries too.
void sensorVersion(MenuSteps& m, const char* label, Qualification firstTwo)
{
    // Shared by the sensor version tab and the version-info sensor tab. firstTwo covers only V6H0
    // and V6H1, while the remaining entries are always Qualified1.
    m.label(label);
    m.items();
    m.memberEntry(item::profil_par, "std_Service_V6H0", firstTwo);
    m.memberEntry(item::profil_par, "std_Service_V6H1", firstTwo);
    // With service access, the three hardware entries go between the first two and V6H5, giving
    // six entries; any other value gives three.
    if (m.value(item::trans1_status_access) == 2) {
        m.memberEntry(item::profil_par, "std_phys_hw_rev_sensor", Qualified1);
        m.memberEntry(item::profil_par, "std_phys_hw_ident_sensor", Qualified1);
        m.memberEntry(item::profil_par, "std_phys_prod_num_sensor", Qualified1);
    }
    m.memberEntry(item::profil_par, "std_Service_V6H5", Qualified1);
}

} // namespace

void twin::Tab_s_QX_WK_Conf_Sensor_Version(MenuSteps& m)
{
    // NoQualification leaves the first two entries unqualified, so only V6H5 and the service
    // entries carry Qualified1 in this tab.
    sensorVersion(m, "Sensor Version  |de|Sensor version", NoQualification);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Sensor_Version(Context context, CDDObject* obj)
{
    // No extra argument is passed, since the body takes only the MenuSteps. The offline and online
    // lists are built by the same calls, and only the kOfflineLast and kOnlineLast constants
    // differ.
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Sensor_Version);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Sensor_Version_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Sensor_Version);
}

void twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor(MenuSteps& m)
{
    // Qualified1 here makes every entry of this tab qualified, which is the only difference from
    // the sensor version tab besides the label.
    sensorVersion(m, "Sensor  |de|Aufnehmer", Qualified1);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor);
}

void twin::Tab_s_QX_WK_Conf_Amp_Version(MenuSteps& m)
{
    m.label("Amp. Version  |de|Amp. version");
    m.items();
    // Service access lists eleven entries for amplifier and I/O. Any other value lists three of
    // them, V7H2, io_type and V8H3, which are Qualified1 in both branches.
    if (m.value(item::trans1_status_access) == 2) {
        m.memberEntry(item::profil_par, "std_Service_V7H0", Qualified1);
        m.memberEntry(item::profil_par, "std_phys_hw_ident_amp", Qualified1);
        m.memberEntry(item::profil_par, "std_Service_V7H2", Qualified1);
        m.memberEntry(item::profil_par, "std_phys_sw_ident_amp", Qualified1);
        m.memberEntry(item::profil_par, "std_phys_prod_num_amp", Qualified1);
        m.memberEntry(item::profil_par, "std_phys_io_type", Qualified1);
        m.memberEntry(item::profil_par, "std_Service_V8H1", Qualified1);
        m.memberEntry(item::profil_par, "std_phys_hw_ident_io", Qualified1);
        m.memberEntry(item::profil_par, "std_Service_V8H3", Qualified1);
        m.memberEntry(item::profil_par, "std_phys_sw_ident_io", Qualified1);
        m.memberEntry(item::profil_par, "std_phys_prod_num_io", Qualified1);
    } else {
        m.memberEntry(item::profil_par, "std_Service_V7H2", Qualified1);
        m.memberEntry(item::profil_par, "std_phys_io_type", Qualified1);
        m.memberEntry(item::profil_par, "std_Service_V8H3", Qualified1);
    }
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Amp_Version(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Amp_Version);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Amp_Version_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Amp_Version);
}

void twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker(MenuSteps& m)
{
    m.label("Amplifier  |de|Messverstärker");
    m.items();
    // The check is made twice, around V7H2, which alone stays for other access values. With status
    // 2 the tab lists six entries; with any other value, one.
    if (m.value(item::trans1_status_access) == 2) {
        m.memberEntry(item::profil_par, "std_Service_V7H0", Qualified1);
        m.memberEntry(item::profil_par, "std_phys_hw_ident_amp", Qualified1);
    }
    m.memberEntry(item::profil_par, "std_Service_V7H2", Qualified1);
    if (m.value(item::trans1_status_access) == 2) {
        m.memberEntry(item::profil_par, "std_phys_sw_ident_amp", Qualified1);
        m.memberEntry(item::profil_par, "std_phys_prod_num_amp", Qualified1);
        m.memberEntry(item::profil_par, "std_Service_V7H5", Qualified1);
    }
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker(
    Context context, CDDObject* obj)
{
    // The same twin pattern as the other version tabs: the offline callback uses kOfflineLast and
    // the online one kOnlineLast, over one body.
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker);
}

void twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_FChip(MenuSteps& m)
{
    m.label("F Chip");
    m.items();
    // Status and system options are unqualified and always shown. The two revisions are
    // Qualified1, while hw_ident, sw_ident and prod_nr are unqualified and appear only with status
    // 2. That gives seven entries with service access and three without.
    m.memberEntry(item::profil_par, "std_Status_F_Chip");
    m.memberEntry(item::profil_par, "std_System_Options_F_Chip");
    if (m.value(item::trans1_status_access) == 2) {
        m.memberEntry(item::profil_par, "std_Hw_Rev_F_Chip", Qualified1);
        m.memberEntry(item::profil_par, "std_hw_ident_F_Chip");
    }
    m.memberEntry(item::profil_par, "std_Sw_Rev_F_Chip", Qualified1);
    if (m.value(item::trans1_status_access) == 2) {
        m.memberEntry(item::profil_par, "std_sw_ident_F_Chip");
        m.memberEntry(item::profil_par, "std_prod_nr_F_Chip");
    }
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_Version_Info_FChip(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_FChip);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_Version_Info_FChip_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_FChip);
}

void twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module(MenuSteps& m)
{
    m.label("I/O Module");
    m.items();
    // The four identification entries always appear, and status 2 adds the software ident and
    // production number for six in all. Every one of them is Qualified1.
    m.memberEntry(item::profil_par, "std_Service_V8H1", Qualified1);
    m.memberEntry(item::profil_par, "std_phys_hw_ident_io", Qualified1);
    m.memberEntry(item::profil_par, "std_phys_io_type", Qualified1);
    m.memberEntry(item::profil_par, "std_Service_V8H3", Qualified1);
    if (m.value(item::trans1_status_access) == 2) {
        m.memberEntry(item::profil_par, "std_phys_sw_ident_io", Qualified1);
        m.memberEntry(item::profil_par, "std_phys_prod_num_io", Qualified1);
    }
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module);
}

void twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Sub_Module1(MenuSteps& m)
{
    m.label("I/O Sub Module 1");
    m.items();
    // The sub module tab has no access condition: it shows the same three Qualified1 entries in
    // every case.
    m.memberEntry(item::profil_par, "std_Type_Sub_Ae", Qualified1);
    m.memberEntry(item::profil_par, "std_Sw_Rev_Sub_Ae", Qualified1);
    m.memberEntry(item::profil_par, "std_Hw_Rev_Sub_Ae", Qualified1);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Sub_Module1(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Sub_Module1);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Sub_Module1_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Sub_Module1);
}

// ---- sensor coefficients: unqualified with service access, qualified otherwise ----

namespace {

void coefficientTab(MenuSteps& m, const char* label, std::initializer_list<std::int32_t> coefficients)
{
    m.label(label);
    m.items();
    // The qualification is chosen once, before the loop, so all coefficients in a tab share it.
    // Status 2 gives NoQualification; 0, 1 or any other value gives Qualified1.
    const Qualification qualification =
        m.value(item::trans1_status_access) == 2 ? NoQualification : Qualified1;
    // One entry is made per item id, in list order; an empty list would leave a labelled tab with
    // no entries.
    for (std::int32_t coefficient : coefficients)
        m.entry(coefficient, qualification);
}

} // namespace

void twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Durchfluss_Koef(MenuSteps& m)
{
    // Five flow coefficients, each entered with the qualification that coefficientTab picks.
    coefficientTab(m, "Flow Coef  |de|Durchfluss Koef.",
                   {item::trans1_flow_coef_temp_KM,
                    item::trans1_flow_coef_temp_KM2,
                    item::trans1_flow_coef_temp_KT,
                    item::trans1_flow_coef_cal_temp_KD1,
                    item::trans1_flow_coef_cal_temp_KD2});
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Durchfluss_Koef(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast,
                    twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Durchfluss_Koef);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast,
                    twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Durchfluss_Koef);
}

void twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Dichte_Koef(MenuSteps& m)
{
    // Six density coefficients, C0 to C5, qualified alike.
    coefficientTab(m, "Dens.Coef  |de|Dichte Koef.",
                   {item::trans1_dens_coef_C0,
                    item::trans1_dens_coef_C1,
                    item::trans1_dens_coef_C2,
                    item::trans1_dens_coef_C3,
                    item::trans1_dens_coef_C4,
                    item::trans1_dens_coef_C5});
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Dichte_Koef(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Dichte_Koef);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Dichte_Koef);
}

void twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Zusatz_koef(MenuSteps& m)
{
    // Four temperature limits, measuring tube then carrier, minimum before maximum.
    coefficientTab(m, "Add.Coef  |de|Zusatz Koef.",
                   {item::trans1_meas_tube_temp_min,
                    item::trans1_meas_tube_temp_max,
                    item::trans1_carrier_temp_min,
                    item::trans1_carrier_temp_max});
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Zusatz_koef(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Zusatz_koef);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Zusatz_koef);
}

// ---- certificates ----

// The certificates tab is the same in both tab sets.
CDDObject* CAttributeCalculation::calc_Tab_m_certificates_ONLINE(Context context, CDDObject* obj)
{
    // Only the online callback is built here. It passes the shared certificates body with
    // kOnlineLast and no extra argument.
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_certificates);
}
