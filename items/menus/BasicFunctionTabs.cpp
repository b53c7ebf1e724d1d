// The service-tool subtabs of the basic functions: totalizers and their value tabs, communication
// and PROFIBUS settings, process parameters with the empty-pipe detection, sensor data and the
// supervision system's settings, each offline tab beside its online twin, which shares its body
// and keeps the differences of its own.
#include "TotalizerInstance.h"
#include "TwinBodies.h"

namespace {

using twinLabel::kConfiguration;
using twinLabel::kTotalizerValue;

// One totalizer's offline bus tab: its value, overflow and channel, the unit only while the channel
// is on (0 is off), and the parameter collection's members for set, preset and mode.
void totalizerTab(MenuSteps& m, const totalizer::TotalizerInstance& t, const char* setMember,
                  const char* presetMember)
{
    // Each Totalisator tab has this body. The title and overflow come from the instance, and every
    // tab passes the func2 item through t.of.
    m.label(t.title);
    m.items();
    m.entry(t.of(item::func2_TOT_total_value));
    m.entry(t.overflow);
    m.entry(t.channelNew);
    // A channel of 0 leaves the unit out. Any other value, for example 3, adds the unit entry.
    if (m.value(t.channelNew) != 0)
        m.entry(t.of(item::func2_TOT_unit_tot));
    // The set and preset member names come from the caller, and the mode member comes from the
    // instance. The caller's names therefore have to match the instance it passes.
    m.memberEntry(item::profil_par, setMember);
    m.memberEntry(item::profil_par, presetMember);
    m.memberEntry(item::profil_par, t.modeMember);
}

} // namespace

// ---- totalizers ----

void twin::totalizerValue(MenuSteps& m, const totalizer::TotalizerInstance& t)
{
    // A single entry. The offline and online value tabs of all three totalizers share this body
    // and differ only in the instance passed.
    m.label(kTotalizerValue);
    m.items();
    m.entry(t.of(item::func2_TOT_total_value));
}

// The offline tab qualifies the totalizer's set member and the cyclic calculation, the online one
// neither.
void twin::Tab_s_QX_WK_Conf_Basic_function_Summenzaehler(MenuSteps& m, Qualification settings)
{
    // Uses the func2 items directly and has no overflow entry, unlike the per-instance tab above.
    m.label("Totalizer  |de|Summenzähler");
    m.items();
    m.entry(item::func2_TOT_total_value);
    m.entry(item::func2_TOT_channel_new);
    // Same rule as the per-instance tab: the unit is listed only while the channel is not 0.
    if (m.value(item::func2_TOT_channel_new) != 0)
        m.entry(item::func2_TOT_unit_tot);
    // settings qualifies only the set member and the cyclic calculation. Preset and mode stay
    // unqualified in both twins.
    m.memberEntry(item::profil_par, "std_func2_TOT_set_tot", settings);
    m.memberEntry(item::profil_par, "std_func2_TOT_preset_tot");
    m.memberEntry(item::profil_par, "std_func2_TOT_mode_tot");
    m.entry(item::phys_cycle_calc_tot, settings);
}

// Qualified1 reaches the body's settings parameter, so the offline tab qualifies set and cyclic
// calculation.
CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Summenzaehler(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Summenzaehler, Qualified1);
}

// NoQualification reaches settings, so the online tab leaves both entries unqualified.
CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Summenzaehler_ONLINE(Context context,
                                                                                           CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast,
                    twin::Tab_s_QX_WK_Conf_Basic_function_Summenzaehler, NoQualification);
}

// Each tab shows its own confirmation of the unit-to-bus parameter.
void twin::Tab_s_QX_WK_Conf_Basic_function_Kommunikation(MenuSteps& m, std::int32_t setUnitToBus)
{
    m.label("Communication  |de|Kommunikation");
    m.items();
    m.memberEntry(item::profil_par, "std_DevMat_VAH0");
    m.memberEntry(item::profil_par, "std_DevMat_V7H0");
    m.memberEntry(item::profil_par, "std_DevMat_V6H0");
    // The ident number is Qualified1 in both twins. Only the unit-to-bus entry differs between
    // them.
    m.entry(item::phys_ident_number, Qualified1);
    // An item id chosen by the caller, not a fixed entry.
    m.entry(setUnitToBus);
    m.memberEntry(item::profil_par, "std_DevMat_V7H1");
    m.memberEntry(item::profil_par, "std_DevMat_V7H2");
    m.memberEntry(item::profil_par, "std_DevMat_V7H3");
    m.memberEntry(item::profil_par, "std_DevMat_V7H4");
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Kommunikation(Context context, CDDObject* obj)
{
    // The offline tab lists the offline unit-to-bus item.
    return twinMenu(*this, context, obj, kOfflineLast,
                    twin::Tab_s_QX_WK_Conf_Basic_function_Kommunikation, item::phys_pa_set_unit_to_bus_offline);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Kommunikation_ONLINE(Context context,
                                                                                           CDDObject* obj)
{
    // The online tab lists the online unit-to-bus item.
    return twinMenu(*this, context, obj, kOnlineLast,
                    twin::Tab_s_QX_WK_Conf_Basic_function_Kommunikation, item::phys_pa_set_unit_to_bus_online);
}

void twin::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Einstellungen(MenuSteps& m)
{
    // The same three members that open the communication tab, without its ident number or
    // unit-to-bus entry.
    m.label(kConfiguration);
    m.items();
    m.memberEntry(item::profil_par, "std_DevMat_VAH0");
    m.memberEntry(item::profil_par, "std_DevMat_V7H0");
    m.memberEntry(item::profil_par, "std_DevMat_V6H0");
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Einstellungen(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Einstellungen);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Einstellungen);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Funktionsbloecke(Context context,
                                                                                                    CDDObject* obj)
{
    // Built directly, without a twin. It has a label and an empty item list, and access is
    // offline.
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kFunctionBlocks);
    m.items();
    m.access(ACCESS_OFFLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1(Context context,
                                                                                                CDDObject* obj)
{
    // Only an offline tab exists for the totalizer bodies. The instance and the two member names
    // travel together to totalizerTab, here all for func2.
    return twinMenu(*this, context, obj, kOfflineLast, totalizerTab, totalizer::kFunc2, "std_func2_TOT_set_tot",
                    "std_func2_TOT_preset_tot");
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1_value(
    Context context, CDDObject* obj)
{
    // Offline value tab of the first totalizer. The online one below passes the same instance.
    return twinMenu(*this, context, obj, kOfflineLast, twin::totalizerValue, totalizer::kFunc2);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1_value_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::totalizerValue, totalizer::kFunc2);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2(Context context,
                                                                                                CDDObject* obj)
{
    // Second totalizer: instance kFunc3 paired with the func3 member names.
    return twinMenu(*this, context, obj, kOfflineLast, totalizerTab, totalizer::kFunc3, "std_func3_TOT_set_tot",
                    "std_func3_TOT_preset_tot");
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2_value(
    Context context, CDDObject* obj)
{
    // Offline value tab of the second totalizer.
    return twinMenu(*this, context, obj, kOfflineLast, twin::totalizerValue, totalizer::kFunc3);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2_value_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::totalizerValue, totalizer::kFunc3);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3(Context context,
                                                                                                CDDObject* obj)
{
    // Third totalizer: instance kFunc4 paired with the func4 member names.
    return twinMenu(*this, context, obj, kOfflineLast, totalizerTab, totalizer::kFunc4, "std_func4_TOT_set_tot",
                    "std_func4_TOT_preset_tot");
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3_value(
    Context context, CDDObject* obj)
{
    // Offline value tab of the third totalizer.
    return twinMenu(*this, context, obj, kOfflineLast, twin::totalizerValue, totalizer::kFunc4);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3_value_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::totalizerValue, totalizer::kFunc4);
}

// ---- PROFIBUS operation mode and information ----

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Betriebsmodus(Context context,
                                                                                                 CDDObject* obj)
{
    // Built directly with offline access and no online twin. It uses the plain unit-to-bus item
    // rather than the offline or online one passed to the communication tabs.
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kOperationMode);
    m.items();
    m.entry(item::phys_ident_number, Qualified1);
    m.entry(item::phys_pa_set_unit_to_bus);
    m.access(ACCESS_OFFLINE);
    return m.done();
}

void twin::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Information(MenuSteps& m)
{
    // The same four members that close the communication tab.
    m.label("Information");
    m.items();
    m.memberEntry(item::profil_par, "std_DevMat_V7H1");
    m.memberEntry(item::profil_par, "std_DevMat_V7H2");
    m.memberEntry(item::profil_par, "std_DevMat_V7H3");
    m.memberEntry(item::profil_par, "std_DevMat_V7H4");
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Information(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Information);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Information_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Information);
}

// ---- process parameters ----

// The offline tab also qualifies the adjustment and its period, the online one does not.
void twin::Tab_s_QX_WK_Conf_Basic_function_Prozessparameter(MenuSteps& m, Qualification adjustment)
{
    // adjustment qualifies the adjustment entry and the period. The values added by
    // epdAdjustmentValues get no qualification from it.
    m.label(twinLabel::kProcessParameter);
    m.items();
    m.memberEntry(item::profil_par, "std_DevMat_V3H0");
    m.memberEntry(item::profil_par, "std_DevMat_V3H2");
    m.memberEntry(item::profil_par, "std_DevMat_V3H3");
    m.entry(item::trans1_empty_pipe_detection);
    m.memberEntry(item::profil_par, "std_trans1_epd_response_time");
    m.entry(item::trans1_epd_adjustment, adjustment);
    // The helper's entries land between the adjustment and the period.
    twin::epdAdjustmentValues(m);
    m.entry(item::trans1_epd_periode, adjustment);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Prozessparameter(Context context,
                                                                                        CDDObject* obj)
{
    // Qualified1 reaches adjustment for the offline tab.
    return twinMenu(*this, context, obj, kOfflineLast,
                    twin::Tab_s_QX_WK_Conf_Basic_function_Prozessparameter, Qualified1);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Prozessparameter_ONLINE(Context context,
                                                                                               CDDObject* obj)
{
    // NoQualification reaches adjustment, so the online tab shows both entries unqualified.
    return twinMenu(*this, context, obj, kOnlineLast,
                    twin::Tab_s_QX_WK_Conf_Basic_function_Prozessparameter, NoQualification);
}

void twin::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Einstellungen(MenuSteps& m)
{
    m.label(kConfiguration);
    m.items();
    // The same three members that open the process-parameter tab, followed by the pressure-shock
    // entry.
    m.memberEntry(item::profil_par, "std_DevMat_V3H0");
    m.memberEntry(item::profil_par, "std_DevMat_V3H2");
    m.memberEntry(item::profil_par, "std_DevMat_V3H3");
    m.entry(item::trans1_pressure_shock_surpres);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Einstellungen(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast,
                    twin::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Einstellungen);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast,
                    twin::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Einstellungen);
}

void twin::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE(MenuSteps& m)
{
    // Unlike the process-parameter tab, this one reads the detection switch as a member of
    // profil_par.
    m.label("EPD  |de|MSÜ");
    m.items();
    m.memberEntry(item::profil_par, "std_trans1_empty_pipe_detection");
    // A value above 0 adds the response time, the adjustment values and the period. At 0 or below,
    // only the switch is listed.
    if (m.memberValue(item::profil_par, "std_trans1_empty_pipe_detection") > 0) {
        m.memberEntry(item::profil_par, "std_trans1_epd_response_time");
        twin::epdAdjustmentValues(m);
        // Qualified1 in both twins here, whereas the online process-parameter tab leaves the
        // period unqualified.
        m.entry(item::trans1_epd_periode, Qualified1);
    }
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Abgleich(Context context,
                                                                                                 CDDObject* obj)
{
    // Like the function-blocks tab: built directly with a label, an empty item list and offline
    // access.
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kEpdAdjustment);
    m.items();
    m.access(ACCESS_OFFLINE);
    return m.done();
}

void twin::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Ref_Parameter(MenuSteps& m)
{
    // The same four corrected-volume entries the upload menu reads only for measid 8. This tab
    // shows them unconditionally.
    m.label("Ref.Parameters  |de|Ref.Parameter");
    m.items();
    m.entry(item::trans1_corr_vol_calc_mode);
    m.entry(item::trans1_exp_coeff_lin);
    m.entry(item::trans1_exp_coeff_quad);
    m.entry(item::trans1_ref_temperature);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Ref_Parameter(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast,
                    twin::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Ref_Parameter);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast,
                    twin::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Ref_Parameter);
}

// ---- sensor data and supervision ----

void twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Einstellungen(MenuSteps& m)
{
    m.label(kConfiguration);
    m.items();
    // Every entry here is Qualified1, so the offline and online tabs look the same.
    m.entry(item::trans1_k_factor, Qualified1);
    m.memberEntry(item::profil_par, "std_DevMat_V9H0", Qualified1);
    m.memberEntry(item::profil_par, "std_DevMat_V9H1", Qualified1);
    m.memberEntry(item::profil_par, "std_DevMat_V9H2", Qualified1);
    m.memberEntry(item::profil_par, "std_DevMat_V9H3", Qualified1);
    m.entry(item::trans1_nominal_size, Qualified1);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Einstellungen(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Einstellungen);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Einstellungen);
}

void twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Betrieb(MenuSteps& m)
{
    // Three members, all Qualified1 in both twins.
    m.label(twinLabel::kOperation);
    m.items();
    m.memberEntry(item::profil_par, "std_DevMat_V9H5", Qualified1);
    m.memberEntry(item::profil_par, "std_DevMat_V9H6", Qualified1);
    m.memberEntry(item::profil_par, "std_DevMat_V4H6", Qualified1);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Betrieb(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Betrieb);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Betrieb_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Betrieb);
}

void twin::Tab_s_QX_WK_Conf_Supervision_System_Einstellungen(MenuSteps& m)
{
    m.label(kConfiguration);
    m.items();
    // Only measid 8 adds the three assignment and acknowledgement members. Every variant gets the
    // qualified service member after them.
    if (m.value(item::phys_measid) == 8) {
        m.memberEntry(item::profil_par, "std_Zuord_Systemf");
        m.memberEntry(item::profil_par, "std_Zuord_Prozessf");
        m.memberEntry(item::profil_par, "std_Quitt_Stoerungen");
    }
    m.memberEntry(item::profil_par, "std_Service_V0H3", Qualified1);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_System_Einstellungen(
    Context context, CDDObject* obj)
{
    // The twins differ only in the offline or online constant. The measid test runs in each.
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_WK_Conf_Supervision_System_Einstellungen);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_System_Einstellungen_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Supervision_System_Einstellungen);
}
