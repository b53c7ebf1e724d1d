// The online copies of the service tool's third-level tabs (empty-pipe adjustment, bus operation
// mode, function blocks, the three totalizers, access code), of the file and help menus, and of the
// transducer and physical block pages, dialogs and identification tabs. All are online menus.
#include "TwinBodies.h"

#include <cstdint>

namespace {

// The bus tab of one totalizer: its label, the items it lists and the parameter-collection member
// of its totalizer mode.
struct TotalizerBusTab {
    const char* label;
    std::int32_t total, overflow, channel, unit;
    const char* modeMember;
    std::int32_t quality, limit, reset, preset;
};

const TotalizerBusTab kTotalizerBusTabs[] = {
    {"Totalizer 1  |de|Summenzähler 1", item::func2_TOT_total_value, item::TOT1_overflow,
     item::func2_TOT_channel_new, item::func2_TOT_unit_tot, "std_func2_TOT_mode_tot",
     item::func2_TOT_total_status_quality, item::func2_TOT_total_status_limit, item::func2_reset_totalizer,
     item::func2_preset_totalizer},
    {"Totalizer 2  |de|Summenzähler 2", item::func3_TOT_total_value, item::TOT2_overflow,
     item::func3_TOT_channel_new, item::func3_TOT_unit_tot, "std_func3_TOT_mode_tot",
     item::func3_TOT_total_status_quality, item::func3_TOT_total_status_limit, item::func3_reset_totalizer,
     item::func3_preset_totalizer},
    {"Totalizer 3  |de|Summenzähler 3", item::func4_TOT_total_value, item::TOT3_overflow,
     item::func4_TOT_channel_new, item::func4_TOT_unit_tot, "std_func4_TOT_mode_tot",
     item::func4_TOT_total_status_quality, item::func4_TOT_total_status_limit, item::func4_reset_totalizer,
     item::func4_preset_totalizer},
};

// The unit is listed only while the totalizer has a channel (0 is off).
CDDObject* totalizerBusTab(MenuSteps& m, const TotalizerBusTab& t)
{
    m.label(t.label);
    m.items();
    m.entry(t.total);
    m.entry(t.overflow);
    m.entry(t.channel);
    if (m.value(t.channel) != 0)
        m.entry(t.unit);
    m.memberEntry(item::profil_par, t.modeMember);
    m.entry(t.quality, Qualified1);
    m.entry(t.limit, Qualified1);
    m.entry(t.reset);
    m.entry(t.preset);
    m.access(ACCESS_ONLINE);
    return m.done();
}

} // namespace

// ---- service-tool sub-tabs ----

// The response time with empty-pipe detection on; the adjustment values with service access too.
CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Abgleich_ONLINE(
    Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label("EPD Adjustment  |de|MSÜ Abgleich");
    m.items();
    m.memberEntry(item::profil_par, "std_trans1_epd_adjustment");
    m.entry(item::trans1_empty_pipe_detection);
    if (m.value(item::trans1_empty_pipe_detection) > 0) {
        m.entry(item::trans1_epd_response_time);
        if (m.value(item::trans1_status_access) == 2) {
            m.entry(item::trans1_empty_pipe_adjust_value, Qualified1);
            m.entry(item::trans1_full_pipe_adjust_value, Qualified1);
            m.entry(item::trans1_oed_full_value, Qualified1);
            m.entry(item::trans1_oed_empty_value, Qualified1);
            m.entry(item::trans1_epd_periode);
        }
    }
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE(
    Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label("Operation Mode  |de|Betrieb");
    m.items();
    m.entry(item::OnlineDialog_phys_ident_number);
    m.entry(item::meth_set_unit_to_bus);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Funktionsbloecke_ONLINE(
    Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label("Function blocks  |de|Funktionsblöcke");
    m.items();
    m.entry(item::trans1_block_selection);
    m.entry(item::phys_pa_input_value);
    m.entry(item::trans1_out_value);
    m.entry(item::trans1_out_value_status_limit);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE(
    Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    return totalizerBusTab(m, kTotalizerBusTabs[0]);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE(
    Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    return totalizerBusTab(m, kTotalizerBusTabs[1]);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE(
    Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    return totalizerBusTab(m, kTotalizerBusTabs[2]);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Control_EntVerriegelung_ONLINE(Context context,
                                                                                               CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label("Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso");
    m.access(ACCESS_ONLINE);
    m.items();
    m.entry(item::local_access_code);
    m.entry(item::local_define_private_code);
    m.entry(item::trans1_status_access, Qualified1);
    return m.done();
}

// ---- file and help menus ----

CDDObject* CAttributeCalculation::calc_Menu_File_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE, AccessAt::AfterItems);
    twin::Menu_File(m);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Menu_Help_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE, AccessAt::AfterItems);
    twin::Menu_Help(m);
    return m.done();
}

// ---- transducer block pages and tabs ----

CDDObject* CAttributeCalculation::calc_Page_diagnosis_trans1_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE, AccessAt::AfterItems);
    twin::Page_diagnosis_trans1(m);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Page_display_trans1_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE, AccessAt::AfterItems);
    twin::Page_display_trans1(m);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_trans1_flow_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label("Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal");
    m.items();
    m.entry(item::trans1_low_flow_cutoff);
    m.entry(item::trans1_measurement_mode);
    m.entry(item::trans1_flow_direction);
    m.entry(item::trans1_sampling_freq_units);
    m.entry(item::Tab_s_control_parameter_ONLINE);
    m.entry(item::Tab_s_trans1_input_meassurelimit_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_opconds_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE);
    m.label("Operating Conditions  |de|Einsatzbedingungen  |fr|Conditions de service  "
            "|it|Condizioni di esercizio  |es|Condiciones de servicio");
    m.items();
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_const_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE);
    m.label("Mechanical Construction  |de|Konstruktiver Aufbau  |fr|Construction  |it|Esecuzione  "
            "|es|Construcción");
    m.items();
    return m.done();
}

// ---- physical block pages and dialogs ----

CDDObject* CAttributeCalculation::calc_Page_diagnosis_phys_block_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE, AccessAt::AfterItems);
    twin::Page_diagnosis_phys_block(m);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_reset_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE);
    m.label("PROFIBUS reset  |de|PROFIBUS Reset");
    m.items();
    m.entry(item::OnlineDialog_phys_ident_number);
    m.entry(item::Page_reset);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Page_reset_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE, AccessAt::AfterItems);
    twin::Page_reset(m);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Page_diagnosis_general_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label("General  |de|Allgemein  |fr|Général  |it|Generale  |es|General");
    m.access(ACCESS_ONLINE);
    m.items();
    m.entry(item::phys_tag_desc, Qualified1);
    m.entry(item::phys_device_man_id);
    m.entry(item::phys_device_id);
    m.entry(item::phys_device_ser_num);
    m.entry(item::phys_software_rev);
    m.entry(item::phys_hardware_rev);
    m.entry(item::phys_install_date, Qualified1);
    m.entry(item::phys_write_locking, Qualified1);
    m.entry(item::phys_diagnosis);
    m.entry(item::phys_actual_error_code);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_write_locking_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE, AccessAt::BeforeItems);
    twin::OnlineDialog_write_locking(m);
    return m.done();
}

// ---- identification tabs ----

CDDObject* CAttributeCalculation::calc_Tab_s_ident_opunit_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE, AccessAt::AfterItems);
    twin::Tab_s_ident_opunit(m);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_certificates_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE, AccessAt::AfterItems);
    twin::Tab_s_certificates(m);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_ident_device_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_ONLINE, AccessAt::AfterItems);
    twin::Tab_s_ident_device(m);
    return m.done();
}
