// The service tool's upper tab levels: the root and the configuration and process-value branches,
// their tabs for measured variables, user interface, basic function and supervision, and the
// second-level tabs beneath them, with the online twins of the process-value and unit tabs beside
// them; some choose their entries by the device variant (phys_measid), the ident number or the
// access status.
#include "TwinBodies.h"

// TraceDesk lists the same four configuration branch tabs as twin::Tab_s_QX_WK_Conf, by their
// offline names in both twins.
void twin::Tab_s_QX_WK_TraceDesk(MenuSteps& m)
{
    m.label("TraceDesk  |de|TraceDesk");
    m.items();
    m.entry(item::Tab_s_QX_WK_Conf_Measured_var);
    m.entry(item::Tab_s_QX_WK_Conf_Display);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function);
    m.entry(item::Tab_s_QX_WK_Conf_Supervision);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_TraceDesk(Context context, CDDObject* obj)
{
    // Offline twin with access first; the online twin below runs the same body with access after
    // the entries.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_WK_TraceDesk);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_TraceDesk_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_TraceDesk);
}

void twin::Tab_s_QX_WK_Conf(MenuSteps& m)
{
    m.label("Configuration  |de|Konfiguration");
    m.items();
    // The entries name offline tabs even when the online twin runs this body.
    m.entry(item::Tab_s_QX_WK_Conf_Measured_var);
    m.entry(item::Tab_s_QX_WK_Conf_Display);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function);
    m.entry(item::Tab_s_QX_WK_Conf_Supervision);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_WK_Conf);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf);
}

void twin::Tab_s_QX_WK_Process_values(MenuSteps& m)
{
    m.label("Process values  |de|Prozesswerte");
    m.items();
    // Process values has one entry, the measured-variables tab, which in turn leads only to the
    // basic-function tab.
    m.entry(item::Tab_s_QX_WK_Process_values_Measured_variables);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Process_values(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_WK_Process_values);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Process_values_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Process_values);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Measured_var(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    // Branch tabs without an online twin build with MenuSteps directly, setting offline access
    // before the label.
    m.access(ACCESS_OFFLINE);
    m.label(twinLabel::kMeasuredVariables);
    m.items();
    // The first entry is the measured-values tab named under the process-values branch, listed
    // here in the configuration branch.
    m.entry(item::Tab_s_QX_WK_Process_values_Measured_variables_Measure_values);
    m.entry(item::Tab_s_QX_WK_Conf_Measured_var_Sys_units);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(twinLabel::kUserInterface);
    m.items();
    // Four display sub-tabs: control, then the main, addition and information lines.
    m.entry(item::Tab_s_QX_WK_Conf_Display_Control);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Main_line);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Add_line);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Info_line);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(twinLabel::kBasicFunction);
    m.items();
    // Four sub-tabs in order PROFIBUS-DP, process parameter, system parameter and sensor data,
    // each built by its own callback below.
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Process_parameter);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_System_parameter);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Sensor_data);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision(Context context, CDDObject* obj)
{
    // Only the offline caller is shown; its Qualified1 becomes the body's alarmDelay.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_WK_Conf_Supervision, Qualified1);
}

void twin::Tab_s_QX_WK_Conf_Supervision(MenuSteps& m, Qualification alarmDelay)
{
    m.label(twinLabel::kSupervision);
    m.items();
    m.memberEntry(item::profil_par, "std_phys_actual_error_code");
    m.memberEntry(item::profil_par, "std_phys_prev_sys_cond");
    // alarmDelay qualifies only this member; the two reset items are always Qualified1.
    m.memberEntry(item::profil_par, "std_Service_V0H3", alarmDelay);
    m.entry(item::trans1_system_reset, Qualified1);
    m.entry(item::phys_factory_reset, Qualified1);
    // When trans1_status_access reads 2 the two operating-hour entries follow; for any other value
    // the tab ends at the factory reset.
    if (m.value(item::trans1_status_access) == 2) {
        m.memberEntry(item::profil_par, "std_Operating_hours");
        m.entry(item::phys_operation_hours_s_r);
    }
}

void twin::Tab_s_QX_WK_Process_values_Measured_variables(MenuSteps& m)
{
    m.label("Measurands  |de|Messgrössen");
    m.items();
    // The measured-variables tab holds one entry, the basic-function tab.
    m.entry(item::Tab_s_QX_WK_Process_values_Measured_variables_Basic_function);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Process_values_Measured_variables(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_WK_Process_values_Measured_variables);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Process_values_Measured_variables_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Process_values_Measured_variables);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Measured_var_Sys_units(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(twinLabel::kSystemUnits);
    m.items();
    // Variant 1 gets V1H1 and V1H4 directly; every other phys_measid gets the two sub-tabs, which
    // between them list V1H0, V1H1, V1H2 and V1H4.
    if (m.value(item::phys_measid) == 1) {
        m.memberEntry(item::profil_par, "std_DevMat_V1H1");
        m.memberEntry(item::profil_par, "std_DevMat_V1H4");
    } else {
        m.entry(item::Tab_s_QX_WK_Conf_Measured_var_Sys_units_Einstellungen);
        m.entry(item::Tab_s_QX_WK_Conf_Measured_var_Sys_units_Zusatzeinstell);
    }
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Control(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    // The control tab lists basic settings, then un-/locking.
    m.label(twinLabel::kControl);
    m.items();
    m.entry(item::Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Control_EntVerriegelung);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Main_line(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(twinLabel::kMainLine);
    m.items();
    m.entry(item::Tab_s_QX_WK_Conf_Display_Main_line_Konfiguration);
    // Multiplex appears only for variants 2 and 8; for example phys_measid 4 shows the
    // configuration tab alone.
    if (m.value(item::phys_measid) == 2 || m.value(item::phys_measid) == 8)
        m.entry(item::Tab_s_QX_WK_Conf_Display_Main_line_Multiplex);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Add_line(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(twinLabel::kAdditionLine);
    m.items();
    // Variant 2 gets both addition-line tabs; any other variant gets the single member
    // std_Zuordnung_Zeile2 in their place.
    if (m.value(item::phys_measid) == 2) {
        m.entry(item::Tab_s_QX_WK_Conf_Display_Add_line_Konfiguration);
        m.entry(item::Tab_s_QX_WK_Conf_Display_Add_line_Multiplex);
    } else {
        m.memberEntry(item::profil_par, "std_Zuordnung_Zeile2");
    }
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Info_line(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(twinLabel::kInformationLine);
    m.items();
    m.entry(item::Tab_s_QX_WK_Conf_Display_Info_line_Konfiguration);
    m.entry(item::Tab_s_QX_WK_Conf_Display_Info_line_Multiplex);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(twinLabel::kProfibusDp);
    m.items();
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Einstellungen);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Funktionsbloecke);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1);
    // Totalisator2 and 3 need variant 2 and a non-zero phys_ident_number; variant 2 with ident 0
    // lists Einstellungen, Funktionsbloecke, Totalisator1, Betriebsmodus and Information.
    if (m.value(item::phys_measid) == 2) {
        if (m.value(item::phys_ident_number) != 0) {
            m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2);
            m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3);
        }
    }
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Betriebsmodus);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Information);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Process_parameter(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(twinLabel::kProcessParameter);
    m.items();
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Einstellungen);
    // Worked cases: variant 1 gives only Einstellungen; 2 adds MSUE and Abgleich; 4 or 8 add MSUE,
    // Ref_Parameter and Abgleich in that order.
    if (m.value(item::phys_measid) != 1)
        m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE);
    if (m.value(item::phys_measid) == 4 || m.value(item::phys_measid) == 8)
        m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Ref_Parameter);
    if (m.value(item::phys_measid) != 1)
        m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Abgleich);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_System_parameter(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(twinLabel::kSystemParameter);
    m.items();
    // Only std_DevMat_V8H3 is Qualified1; the order V8H0, measurement mode, V8H3, V8H2, V8H1 is
    // kept as written.
    m.memberEntry(item::profil_par, "std_DevMat_V8H0");
    m.entry(item::trans1_measurement_mode);
    m.memberEntry(item::profil_par, "std_DevMat_V8H3", Qualified1);
    m.memberEntry(item::profil_par, "std_DevMat_V8H2");
    m.memberEntry(item::profil_par, "std_DevMat_V8H1");
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Sensor_data(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(twinLabel::kSensorData);
    m.items();
    // Variant 1 inlines twin::sensorData with Qualified1, variant 2 links two sub-tabs, and any
    // other variant leaves the list empty.
    if (m.value(item::phys_measid) == 1)
        twin::sensorData(m, Qualified1);
    if (m.value(item::phys_measid) == 2) {
        m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Einstellungen);
        m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Betrieb);
    }
    return m.done();
}

void twin::sensorData(MenuSteps& m, Qualification qualification)
{
    // Every entry but the last takes the caller's qualification; std_DevMat_V4H6 never does.
    m.memberEntry(item::profil_par, "std_DevMat_V9H0", qualification);
    m.memberEntry(item::profil_par, "std_DevMat_V9H1", qualification);
    m.memberEntry(item::profil_par, "std_DevMat_V9H2", qualification);
    m.memberEntry(item::profil_par, "std_DevMat_V9H3", qualification);
    // The nominal size is an item, not a profil_par member, and sits between V9H3 and V9H5.
    m.entry(item::trans1_nominal_size, qualification);
    m.memberEntry(item::profil_par, "std_DevMat_V9H5", qualification);
    m.memberEntry(item::profil_par, "std_DevMat_V9H6", qualification);
    m.memberEntry(item::profil_par, "std_DevMat_V4H6");
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_System(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(twinLabel::kSystem);
    m.items();
    // The system supervision tab lists its settings and operation sub-tabs.
    m.entry(item::Tab_s_QX_WK_Conf_Supervision_System_Einstellungen);
    m.entry(item::Tab_s_QX_WK_Conf_Supervision_System_Betrieb);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Supervision_Version_Info(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(twinLabel::kVersionInfo);
    m.items();
    // Version information for sensor, amplifier and IO module, each on its own sub-tab.
    m.entry(item::Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor);
    m.entry(item::Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker);
    m.entry(item::Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module);
    return m.done();
}

void twin::Tab_s_QX_WK_Process_values_Measured_variables_Measure_values(MenuSteps& m)
{
    m.label("Measuring values  |de|Messwerte");
    m.items();
    // Variant 2 shows calculated mass flow, volume flow and density; any other variant shows
    // volume flow alone.
    if (m.value(item::phys_measid) == 2) {
        m.entry(item::trans1_calc_mass_flow);
        m.entry(item::trans1_volume_flow_value);
        m.entry(item::trans1_density);
    } else {
        m.entry(item::trans1_volume_flow_value);
    }
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Process_values_Measured_variables_Measure_values(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst,
                    twin::Tab_s_QX_WK_Process_values_Measured_variables_Measure_values);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Process_values_Measured_variables_Measure_values_ONLINE(
    Context context, CDDObject* obj)
{
    // The online twin sets access after the entries; both twins choose by variant the same way.
    return twinMenu(*this, context, obj, kOnlineLast,
                    twin::Tab_s_QX_WK_Process_values_Measured_variables_Measure_values);
}

void twin::Tab_s_QX_WK_Process_values_Measured_variables_Basic_function(MenuSteps& m)
{
    m.label(twinLabel::kBasicFunction);
    m.items();
    // The basic-function tab holds only its PROFIBUS-DP sub-tab.
    m.entry(item::Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Process_values_Measured_variables_Basic_function(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst,
                    twin::Tab_s_QX_WK_Process_values_Measured_variables_Basic_function);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast,
                    twin::Tab_s_QX_WK_Process_values_Measured_variables_Basic_function);
}

void twin::Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp(MenuSteps& m)
{
    m.label("PROFIBUS-DP  |de|PROFIBUS-DP  |fr|PROFIBUS-DP  |it|PROFIBUS-DP");
    m.items();
    m.entry(item::func1_AI_out_value);
    m.memberEntry(item::profil_par, "std_Tot1_Outvalue");
    // std_Tot3_Outvalue follows the same variant-2 and non-zero ident test as the Totalisator2 and
    // 3 tabs.
    if (m.value(item::phys_measid) == 2 && m.value(item::phys_ident_number) != 0)
        m.memberEntry(item::profil_par, "std_Tot3_Outvalue");
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst,
                    twin::Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast,
                    twin::Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp);
}

void twin::Tab_s_QX_WK_Conf_Measured_var_Sys_units_Einstellungen(MenuSteps& m)
{
    m.label(twinLabel::kConfiguration);
    m.items();
    // V1H0 and V1H1 here, V1H2 and V1H4 on Zusatzeinstell; variant 1 shows V1H1 and V1H4 on the
    // parent tab instead of these two sub-tabs.
    m.memberEntry(item::profil_par, "std_DevMat_V1H0");
    m.memberEntry(item::profil_par, "std_DevMat_V1H1");
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Measured_var_Sys_units_Einstellungen(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_WK_Conf_Measured_var_Sys_units_Einstellungen);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Measured_var_Sys_units_Einstellungen_ONLINE(
    Context context, CDDObject* obj)
{
    // The online twin of the settings sub-tab, with access after the entries.
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Measured_var_Sys_units_Einstellungen);
}

void twin::Tab_s_QX_WK_Conf_Measured_var_Sys_units_Zusatzeinstell(MenuSteps& m)
{
    m.label("Additional Conf.  |de|Zusatz Einstell");
    m.items();
    // Additional settings pair V1H2 with V1H4, the second of which variant 1 also lists on the
    // parent tab.
    m.memberEntry(item::profil_par, "std_DevMat_V1H2");
    m.memberEntry(item::profil_par, "std_DevMat_V1H4");
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Measured_var_Sys_units_Zusatzeinstell(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_WK_Conf_Measured_var_Sys_units_Zusatzeinstell);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE(
    Context context, CDDObject* obj)
{
    // The online twin of the additional settings sub-tab, with the same entries as offline.
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Measured_var_Sys_units_Zusatzeinstell);
}
