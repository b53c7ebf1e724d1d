// The service tool's online tabs for the user interface, the measured variables and supervision, the
// online profile tabs for input, output and identification, the online tabs of function blocks 2 to
// 5, and the write-locking dialog. All are online menus.
#include "TotalizerInstance.h"
#include "TwinBodies.h"

namespace {

// The online tab of one totalizer.
void totalizerTab(MenuSteps& m, const totalizer::TotalizerInstance& t)
{
    // This body is shared by the three function-block tabs. The instance supplies the title, and
    // the func2_TOT ids are passed through it, so one list serves all three blocks.
    m.label(t.title);
    m.items();
    // The entries appear in the order of this list, so reordering the ids reorders the tab.
    for (std::int32_t id : {item::func2_TOT_st_rev, item::func2_TOT_channel, item::func2_TOT_unit_tot,
                            item::func2_TOT_mode_tot, item::func2_TOT_preset_tot, item::func2_TOT_fail_tot})
        m.entry(id == item::func2_TOT_channel ? t.late(id) : t.of(id));
    // The two sub-tab entries come from instance fields rather than ids, and they follow the six
    // parameters.
    m.entries({t.onlineTabBatchInfo, t.onlineTabLimits});
}

} // namespace

// ---- display tabs ----

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kUserInterface);
    m.items();
    // The sub-tabs are listed as control, main line, additional line, then info line. This differs
    // from the order of the builders below.
    m.entry(item::Tab_s_QX_WK_Conf_Display_Control_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Main_line_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Add_line_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Info_line_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Add_line_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kAdditionLine);
    m.items();
    // Every variant other than 2 takes the else branch, so variant 1, 0 or any other lists the
    // single profil_par member. The system-units tab instead lists nothing for such values.
    if (m.value(item::phys_measid) == 2) {
        m.entry(item::Tab_s_QX_WK_Conf_Display_Add_line_Konfiguration_ONLINE);
        m.entry(item::Tab_s_QX_WK_Conf_Display_Add_line_Multiplex_ONLINE);
    } else {
        m.memberEntry(item::profil_par, "std_Zuordnung_Zeile2");
    }
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Control_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kControl);
    m.items();
    // The access-code sub-tab listed here holds the access code, the private code and the status
    // entries that the write-locking dialog also lists.
    m.entry(item::Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Control_EntVerriegelung_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Info_line_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kInformationLine);
    m.items();
    m.entry(item::Tab_s_QX_WK_Conf_Display_Info_line_Konfiguration_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Info_line_Multiplex_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Main_line_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kMainLine);
    m.items();
    m.entry(item::Tab_s_QX_WK_Conf_Display_Main_line_Konfiguration_ONLINE);
    // Variant 2 gives two entries. Any other variant gives only the configuration sub-tab.
    if (m.value(item::phys_measid) == 2)
        m.entry(item::Tab_s_QX_WK_Conf_Display_Main_line_Multiplex_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

// ---- measured-variable tabs ----

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Measured_var_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kMeasuredVariables);
    m.items();
    // The first entry is a process-values tab, not one of the Conf_Measured_var sub-tabs.
    m.entry(item::Tab_s_QX_WK_Process_values_Measured_variables_Measure_values_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Measured_var_Sys_units_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

// Two independent tests: a variant other than 1 and 2 lists nothing.
CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Measured_var_Sys_units_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kSystemUnits);
    m.items();
    // Variant 1 lists two profil_par members directly, where variant 2 lists two sub-tabs instead.
    if (m.value(item::phys_measid) == 1) {
        m.memberEntry(item::profil_par, "std_DevMat_V1H1");
        m.memberEntry(item::profil_par, "std_DevMat_V1H4");
    }
    if (m.value(item::phys_measid) == 2) {
        m.entry(item::Tab_s_QX_WK_Conf_Measured_var_Sys_units_Einstellungen_ONLINE);
        m.entry(item::Tab_s_QX_WK_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE);
    }
    m.access(ACCESS_ONLINE);
    return m.done();
}

// ---- supervision tabs ----

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_ONLINE(Context context, CDDObject* obj)
{
    // This is the only supervision builder that goes through twinMenu, here with NoQualification.
    // Its system and version-info sub-tabs are built step by step below.
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Supervision, NoQualification);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_System_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kSystem);
    m.items();
    // The system sub-tab lists the same two entries for every variant.
    m.entry(item::Tab_s_QX_WK_Conf_Supervision_System_Einstellungen_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Supervision_System_Betrieb_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_Version_Info_ONLINE(Context context,
                                                                                        CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kVersionInfo);
    m.items();
    // All three version-info sub-tabs are listed for every variant, with no test of phys_measid.
    m.entry(item::Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

// ---- profile tabs ----

CDDObject* CAttributeCalculation::calc_Tab_s_input_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kInput);
    m.items();
    // The input tab holds only the flow tab, whose builder passes the control-parameter and
    // measuring-limit sub-tab ids to twinMenu.
    m.entry(item::Tab_s_trans1_flow_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_output_ONLINE(Context context, CDDObject* obj)
{
    // The output tab is taken whole from its twin body with kOnlineLast and no further arguments.
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_output);
}

CDDObject* CAttributeCalculation::calc_Tab_s_ident_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kIdentification);
    m.items();
    // The operating-unit and device sub-tabs differ in qualification. The first passes
    // NoQualification, and the second passes Qualified1 and NoQualification in their own builders.
    m.entry(item::Tab_s_ident_opunit_ONLINE);
    m.entry(item::Tab_s_ident_device_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

// ---- function-block tabs ----

CDDObject* CAttributeCalculation::calc_Tab_s_func2_ONLINE(Context context, CDDObject* obj)
{
    // Blocks 2 to 4 share totalizerTab. The same three instances also serve the bus totalizer
    // tabs, where kFunc2 is totalizer 1.
    return twinMenu(*this, context, obj, kOnlineLast, totalizerTab, totalizer::kFunc2);
}

CDDObject* CAttributeCalculation::calc_Tab_s_func3_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, totalizerTab, totalizer::kFunc3);
}

CDDObject* CAttributeCalculation::calc_Tab_s_func4_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, totalizerTab, totalizer::kFunc4);
}

// The second analog input block: no channel, and six online sub-tabs.
CDDObject* CAttributeCalculation::calc_Tab_s_func5_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    // The label is a literal holding English and German text split by a |de| tag, where the other
    // step-by-step builders use a twinLabel constant.
    m.label("Mass flow  |de|Massefluss");
    m.items();
    m.entry(item::func5_AI_st_rev);
    m.entry(item::func5_AI_out_unit);
    m.entry(item::func5_AI_out_unit_text);
    m.entry(item::func5_AI_pv_ftime);
    // The six sub-tabs follow the four plain parameters. No channel entry appears, unlike
    // totalizerTab, which lists one through late.
    m.entry(item::Tab_s_func5_batch_ONLINE);
    m.entry(item::Tab_s_func5_pv_range_ONLINE);
    m.entry(item::Tab_s_func5_outscale_ONLINE);
    m.entry(item::Tab_s_func5_limits_ONLINE);
    m.entry(item::Tab_s_func5_FSafe_ONLINE);
    m.entry(item::Tab_s_func5_interface_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

// ---- write-locking dialog ----

CDDObject* CAttributeCalculation::calc_OnlineDialog_write_locking(Context context, CDDObject* obj)
{
    // This builds the same dialog as calc_OnlineDialog_write_locking_ONLINE, with the same order
    // flag and the same body.
    return twinMenu(*this, context, obj, kOnlineBeforeItems, twin::OnlineDialog_write_locking);
}

// The body calls neither access nor done. In this document it is reached only through twinMenu,
// which both write-locking callers hand kOnlineBeforeItems.
void twin::OnlineDialog_write_locking(MenuSteps& m)
{
    // Each language after the first starts with its |xx| tag inside one string, in the order
    // English, German, French, Italian, Spanish.
    m.label("Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  |it|Chiusura di sicurezza  "
            "|es|Cierre de seguridad");
    // The help text uses the same tagged layout, and its inner spacing is kept as written.
    m.help("Storage location for a password used by the host software to check   if the device parameters are "
           "accessible.  |de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur Überprüfung "
           "der Zugriffsrechte.  |fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte "
           "pour vérifier les droits d'accès.  |it|Luogo di memoria per una parola d'ordine per l'uso in un "
           "host, serve   per il controllo dei diritti di accesso.  |es|Posición de memoria para una contraseña "
           "destinada al host; sirve   para verificar los derechos de acceso. ");
    m.items();
    m.entry(item::phys_write_locking);
    m.entry(item::phys_hw_write_protection);
    m.entry(item::local_access_code);
    m.entry(item::phys_access_code_counter);
    m.entry(item::local_define_private_code);
    // Only the status-access entry is passed Qualified1, as in the access-code tab.
    m.entry(item::trans1_status_access, Qualified1);
}
