// The online profile tab and the service tool's online basic-function tab with its sub-tabs for the
// process parameters, the bus, the sensor data and the system parameters. The sub-tabs choose their
// entries by the device variant (phys_measid), the access status and the ident number.
#include "TwinBodies.h"

CDDObject* CAttributeCalculation::calc_Tab_s_PA_Profil_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kFlowmeter);
    m.items();
    // Each of the four sub-tabs listed here has its own online builder in this document. The
    // entries keep the order written here.
    m.entry(item::Tab_s_ident_ONLINE);
    m.entry(item::Tab_s_input_ONLINE);
    m.entry(item::Tab_s_output_ONLINE);
    m.entry(item::Tab_s_certificates_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_ONLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kBasicFunction);
    m.items();
    // Profibus comes first, then process, system and sensor data. This is not the order in which
    // the builders follow.
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_System_parameter_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Process_parameter_ONLINE(Context context,
                                                                                                CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kProcessParameter);
    m.items();
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE);
    // Only variant 2 adds the MSUE and Abgleich sub-tabs. phys_measid 1, or any other value, gives
    // one entry; phys_measid 2 gives three.
    if (m.value(item::phys_measid) == 2) {
        m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE_ONLINE);
        m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Abgleich_ONLINE);
    }
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_ONLINE(Context context,
                                                                                           CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kProfibusDp);
    m.items();
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Funktionsbloecke_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE);
    // Both tests must hold. phys_measid 2 with ident number 0 still lists only totalizer 1 and
    // gives five sub-tabs. With a nonzero ident number it gives seven.
    if (m.value(item::phys_measid) == 2 && m.value(item::phys_ident_number) != 0) {
        m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE);
        m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE);
    }
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE);
    m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Information_ONLINE);
    m.access(ACCESS_ONLINE);
    return m.done();
}

// With service access the sensor entries carry no qualification; each branch makes its own test
// of the device variant, and the test for the second variant follows on both.
CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Sensor_data_ONLINE(Context context,
                                                                                           CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kSensorData);
    m.items();
    // Worked cases: access 2 with variant 1 lists the sensor entries with NoQualification. Access
    // 0 with variant 1 lists them with Qualified1. Variant 2 lists neither set and gets the two
    // sub-tabs below.
    if (m.value(item::trans1_status_access) == 2) {
        if (m.value(item::phys_measid) == 1)
            twin::sensorData(m, NoQualification);
    } else {
        if (m.value(item::phys_measid) == 1)
            twin::sensorData(m, Qualified1);
    }
    // This test ignores the access status, so variant 2 lists its two sub-tabs under any access
    // value. A variant other than 1 or 2 leaves the tab with no entries.
    if (m.value(item::phys_measid) == 2) {
        m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE);
        m.entry(item::Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Betrieb_ONLINE);
    }
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_System_parameter_ONLINE(Context context,
                                                                                               CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kSystemParameter);
    m.items();
    // The variant is read once, before any entry is listed. Only the density damping depends on
    // it; the four profil_par members and the measurement mode are listed for every variant.
    const bool first = m.value(item::phys_measid) == 1;
    m.memberEntry(item::profil_par, "std_DevMat_V8H0");
    m.entry(item::trans1_measurement_mode);
    m.memberEntry(item::profil_par, "std_DevMat_V8H3");
    m.memberEntry(item::profil_par, "std_DevMat_V8H2");
    m.memberEntry(item::profil_par, "std_DevMat_V8H1");
    // Any value other than 1 lists the damping, not only 2, so 0 or 3 list it too.
    if (!first)
        m.entry(item::trans1_density_damping);
    m.access(ACCESS_ONLINE);
    return m.done();
}
