// The bodies an offline menu shares with its online twin and with the second tab set's menu: label,
// help, the item list and its entries. Each callback sets the access at its own place through
// twinMenu, and hands on what its menu differs in (a qualification, a sub-tab, an instance):
//
//     return twinMenu(*this, context, obj, kOnlineLast, twin::Page_reset);
//     return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_ident_opunit, Qualified1);
//
// Each body is named after the offline menu and stands beside its callback.
#pragma once

#include "Steps.h"

namespace analog_input {
struct AnalogInputInstance;
}
namespace totalizer {
struct TotalizerInstance;
}

namespace twin {

void Menu_File(MenuSteps& m);
void Menu_Help(MenuSteps& m);
void Menu_S_simulation(MenuSteps& m);
void Page_diagnosis_trans1(MenuSteps& m);
void Page_display_trans1(MenuSteps& m);
void Page_diagnosis_phys_block(MenuSteps& m);
void Page_reset(MenuSteps& m);
// The physical block's identification tabs, which the second tab set shares with other qualifications.
void Tab_s_ident_opunit(MenuSteps& m, Qualification tag);
void Tab_s_ident_device(MenuSteps& m, Qualification serialNumber, Qualification identAndDate);
void Tab_s_certificates(MenuSteps& m);
void Tab_s_output(MenuSteps& m);
void OnlineDialog_write_locking(MenuSteps& m);
void OnlineDialog_reset(MenuSteps& m);
void Page_diagnosis_general(MenuSteps& m);
void Tab_s_opconds(MenuSteps& m);
void Tab_s_const(MenuSteps& m);
// The supervision tab; the online twin leaves the alarm-delay entry unqualified.
void Tab_s_QX_WK_Conf_Supervision(MenuSteps& m, Qualification alarmDelay);
// The eight sensor entries of the first device variant: all but the last carry the qualification.
void sensorData(MenuSteps& m, Qualification qualification);
// The four adjustment values of the empty-pipe detection, qualified, which its tabs and pages list.
void epdAdjustmentValues(MenuSteps& m);
// The transducer block's flow tab, over the sub-tabs of its tab set.
void Tab_s_trans1_flow(MenuSteps& m, Qualification flow, std::int32_t controlParameter, std::int32_t measuringLimits);
// The input group of a block's display page, which the observe menu's groups share.
void analogInputDisplayIn(MenuSteps& m, const analog_input::AnalogInputInstance& b);
void totalizerDisplayIn(MenuSteps& m, const totalizer::TotalizerInstance& t);
// A value group: its one measured value, shown only for the device variants (phys_measid) that
// measure it.
void variantValue(MenuSteps& m, const char* label, std::int32_t value, std::initializer_list<int> variants);
// The display-function group tabs V3 to V9, which the display matrix and the interface tab list.
void displayFunctionGroups(MenuSteps& m);

// Menus of the device, matrix and service-tool sections and of the transducer and physical
// blocks whose online twins stand beside them, by file.
// BasicFunctionTabs.cpp
void Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Einstellungen(MenuSteps& m);
// The value tab of one totalizer (Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1_value …),
// which its online value group (Val_display_func2_ONLINE …) shows too.
void totalizerValue(MenuSteps& m, const totalizer::TotalizerInstance& t);
void Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Information(MenuSteps& m);
void Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Einstellungen(MenuSteps& m);
void Tab_s_QX_WK_Conf_Basic_function_Process_parameter_MSUE(MenuSteps& m);
void Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Ref_Parameter(MenuSteps& m);
void Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Einstellungen(MenuSteps& m);
void Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Betrieb(MenuSteps& m);
void Tab_s_QX_WK_Conf_Supervision_System_Einstellungen(MenuSteps& m);
void Tab_s_QX_WK_Conf_Basic_function_Summenzaehler(MenuSteps& m, Qualification settings);
void Tab_s_QX_WK_Conf_Basic_function_Kommunikation(MenuSteps& m, std::int32_t setUnitToBus);
void Tab_s_QX_WK_Conf_Basic_function_Prozessparameter(MenuSteps& m, Qualification adjustment);

// DeviceMatrixTabs.cpp
// The device and diagnosis matrices, which the maintenance tabs share too, with more group tabs.
void Tab_s_QX_Device_Matrix(MenuSteps& m, bool maintenance);
void Tab_s_QX_Diagnosis_Matrix(MenuSteps& m, bool maintenance);
void Tab_s_QX_Display_Matrix(MenuSteps& m);
void Tab_s_QX_Device_Matrix_v0(MenuSteps& m);
void Tab_s_QX_Diagnosis_Matrix_v0(MenuSteps& m);
void Tab_s_QX_Device_Matrix_v1(MenuSteps& m);
void Tab_s_QX_v2(MenuSteps& m);
void Tab_s_QX_Device_Matrix_v3(MenuSteps& m);
void Tab_s_QX_Display_Function_v3(MenuSteps& m);
void Tab_s_QX_Device_Matrix_v4(MenuSteps& m);
void Tab_s_QX_Diagnosis_Matrix_v4(MenuSteps& m);
void Tab_s_QX_Display_Function_v4(MenuSteps& m);
void Tab_s_QX_Device_Matrix_v5(MenuSteps& m);
void Tab_s_QX_Display_Function_v5(MenuSteps& m);
void Tab_s_QX_Device_Matrix_v6(MenuSteps& m);
void Tab_s_QX_Diagnosis_Matrix_v6(MenuSteps& m);
void Tab_s_QX_Display_Function_v6(MenuSteps& m);
void Tab_s_QX_Device_Matrix_v7(MenuSteps& m);
void Tab_s_QX_Diagnosis_Matrix_v7(MenuSteps& m);
void Tab_s_QX_Display_Function_v7(MenuSteps& m);
void Tab_s_QX_Device_Matrix_v8(MenuSteps& m);
void Tab_s_QX_Diagnosis_Matrix_v8(MenuSteps& m);
void Tab_s_QX_Display_Function_v8(MenuSteps& m);
void Tab_s_QX_Device_Matrix_v9(MenuSteps& m);
void Tab_s_QX_Display_Function_v9(MenuSteps& m);
void Tab_s_QX_Diagnosis_Matrix_v9(MenuSteps& m);
void Tab_s_QX_vA(MenuSteps& m);
void Tab_s_QX_Sensor_Matrix(MenuSteps& m);
void Tab_s_QX_Sensor_Function_v3(MenuSteps& m);
void Tab_s_QX_Sensor_Function_v4(MenuSteps& m);
void Tab_s_QX_Sensor_Function_v5(MenuSteps& m);
void Tab_s_QX_Sensor_Function_v6(MenuSteps& m);

// DeviceMenus.cpp
void Menu_Main_Specialist(MenuSteps& m);
void OnlineDialog_phys_ident_number(MenuSteps& m);
void Menu_S_Device(MenuSteps& m);
void Menu_M_Device(MenuSteps& m);
void OnlineDialog_MSUE_Abgleich(MenuSteps& m);
void Page_MSUE_Service(MenuSteps& m);
void Menu_S_View(MenuSteps& m);
void Menu_M_View(MenuSteps& m);
void Menu_S_Alarm(MenuSteps& m);
void Menu_M_Alarm(MenuSteps& m);
void OnlineWindow_display(MenuSteps& m);
void Val_volume_flow_display(MenuSteps& m);
void Val_calc_mass_flow_display(MenuSteps& m);
void Val_mass_flow_display(MenuSteps& m);
void BarVal_volume_flow_display(MenuSteps& m);
void BarVal_mass_flow_display(MenuSteps& m);
void Page_display_ao(MenuSteps& m);
void Group_display_ao(MenuSteps& m);
void OnlineWindow_diagnosis(MenuSteps& m);
void Menu_S_reset_func(MenuSteps& m);
void OnlineDialog_access_code(MenuSteps& m);
void Page_access_code(MenuSteps& m);
void Group_access_code(MenuSteps& m);
void debug_code(MenuSteps& m);
void Menu_Procedures(MenuSteps& m);
void OnlineDialog_system_reset(MenuSteps& m);
void Page_system_reset(MenuSteps& m);
void Menu_Debuggen(MenuSteps& m);
void Menu_Debuggen1(MenuSteps& m);
void Menu_Debuggen2(MenuSteps& m);
void Table_Main_Specialist(MenuSteps& m);
void Table_Main_Maintenance(MenuSteps& m);
void Tab_s_QX_Std_Opalcast(MenuSteps& m);
void Tab_s_interface(MenuSteps& m);

// ServiceDisplayTabs.cpp
void Tab_s_QX_WK_Conf_Measured_var_Special_units_freie_Einheit(MenuSteps& m);
void Tab_s_QX_WK_Conf_Display_Control_Betrieb(MenuSteps& m);
void Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen(MenuSteps& m);
void Tab_s_QX_WK_Conf_Display_Control_Anzeige(MenuSteps& m, Qualification damping);

// ServiceTabs.cpp
void Tab_s_QX_WK_TraceDesk(MenuSteps& m);
void Tab_s_QX_WK_Conf(MenuSteps& m);
void Tab_s_QX_WK_Process_values(MenuSteps& m);
void Tab_s_QX_WK_Process_values_Measured_variables(MenuSteps& m);
void Tab_s_QX_WK_Process_values_Measured_variables_Measure_values(MenuSteps& m);
void Tab_s_QX_WK_Process_values_Measured_variables_Basic_function(MenuSteps& m);
void Tab_s_QX_WK_Process_values_Measured_variables_Basic_function_Profibus_dp(MenuSteps& m);
void Tab_s_QX_WK_Conf_Measured_var_Sys_units_Einstellungen(MenuSteps& m);
void Tab_s_QX_WK_Conf_Measured_var_Sys_units_Zusatzeinstell(MenuSteps& m);

// SupervisionTabs.cpp
void Tab_s_QX_WK_Conf_Sensor_Version(MenuSteps& m);
void Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor(MenuSteps& m);
void Tab_s_QX_WK_Conf_Amp_Version(MenuSteps& m);
void Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker(MenuSteps& m);
void Tab_s_QX_WK_Conf_Supervision_Version_Info_FChip(MenuSteps& m);
void Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module(MenuSteps& m);
void Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Sub_Module1(MenuSteps& m);
void Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Durchfluss_Koef(MenuSteps& m);
void Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Dichte_Koef(MenuSteps& m);
void Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Zusatz_koef(MenuSteps& m);
void Tab_s_QX_WK_Conf_Simulat_System(MenuSteps& m, Qualification qualification);

// ServiceData.cpp
void Tab_spec_parameter(MenuSteps& m);

// Menus.cpp
void Tab_s_trans1_input_meassurelimit(MenuSteps& m, Qualification unit);
void Tab_s_control_parameter(MenuSteps& m);
void Group_display_volume_flow(MenuSteps& m);
void Val_density_display(MenuSteps& m);
void Val_sampling_freq_display(MenuSteps& m);
void Val_temperature_display(MenuSteps& m);
void Val_corr_vol_flow_value(MenuSteps& m);
void Val_ref_density_value(MenuSteps& m);
void Tab_s_spec_trans1_parameter(MenuSteps& m);
void Tab_s_QX_Hersteller_Device_Matrix(MenuSteps& m);
void Tab_s_QX_Hersteller_Diagnosis_Matrix(MenuSteps& m);

} // namespace twin

// Labels that offline tabs share with their online twins, whose entries name other sub-menus.
namespace twinLabel {

inline constexpr char kFlowmeter[] =
    "Electromagnetic Flowmeter   |de|Elektromagnetische Durchflußmeßeinrichtung  "
    "|fr|Dispositif de mesure du débit électro-magnétique  |it|Misuratore di portata elettromagnetico   "
    "|es|Caudalímetro electromagnético";
inline constexpr char kInput[] = "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada";
inline constexpr char kOutput[] = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";
inline constexpr char kAoDisplay[] = "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value";
inline constexpr char kIdentification[] =
    "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación";
// The matrices and the manufacturer's matrices.
inline constexpr char kDeviceMatrix[] = "Device Matrix  |de|Geräte Matrix  |fr|Matrice Appareil  |it|Matr. apparecchi";
inline constexpr char kServiceAnalysis[] =
    "Service & Analysis  |de|Service & Analyse  |fr|Maintenance  |it|Service / Analis";
inline constexpr char kMeasuredValue[] =
    "Measured Value  |de|Messwert  |fr|Valeur de mesure   |it|Valore di misura  |es|Valor medido";

// The service tool's tabs.
inline constexpr char kBasicFunction[] = "Basic function  |de|Grundfunktion";
inline constexpr char kProcessParameter[] = "Process parameter  |de|Prozessparameter";
inline constexpr char kProfibusDp[] = "PROFIBUS-DP/PA  |de|PROFIBUS-DP/PA  |fr|PROFIBUS-DP/PA  |it|PROFIBUS-DP/PA";
inline constexpr char kSensorData[] = "Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore";
inline constexpr char kSystemParameter[] = "System parameter  |de|Systemparameter";
inline constexpr char kUserInterface[] = "User interface  |de|Anzeige";
inline constexpr char kAdditionLine[] = "Addition line  |de|Zusatzzeile  |fr|Ligne additionn.  |it|Linea addizion.";
inline constexpr char kControl[] = "Control  |de|Bedienung";
inline constexpr char kInformationLine[] = "Information line  |de|Infozeile  |fr|Ligne information  |it|Linea informazione";
inline constexpr char kMainLine[] = "Main line  |de|Hauptzeile  |fr|Ligne principale  |it|Linea principale";
inline constexpr char kMeasuredVariables[] = "Measured variables  |de|Messgrössen";
inline constexpr char kSystemUnits[] = "System units  |de|Systemeinheiten  |fr|Choix unités  |it|Unità sistema";
inline constexpr char kSupervision[] = "Supervision  |de|Überwachung";
inline constexpr char kSystem[] = "System  |de|System  |fr|Système  |it|Sistema";
inline constexpr char kVersionInfo[] = "Version info  |de|Version-Info";

// Labels of tabs, pages and groups that several menus show.
inline constexpr char kConfiguration[] = "Configuration  |de|Einstellungen";
inline constexpr char kTotalizerValue[] =
    "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  "
    "|it|Uscita contatore  |es|Salida totalizador";
inline constexpr char kFunctionBlocks[] = "Function blocks  |de|Funktionsblöcke";
inline constexpr char kOperationMode[] = "Operation Mode  |de|Betrieb";
inline constexpr char kEpdAdjustment[] = "EPD Adjustment  |de|MSÜ Abgleich";
inline constexpr char kOperation[] = "Operation  |de|Betrieb";
inline constexpr char kHumanInterface[] =
    "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
    "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización";
inline constexpr char kVolumeFlow[] = "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica";
inline constexpr char kAccessCode[] = "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso";

// The function blocks' pages.
inline constexpr char kOverview[] = "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis";
inline constexpr char kAlarmSummary[] =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada";
inline constexpr char kOutputValue[] =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";
inline constexpr char kSimulationOutput[] =
    "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
    "|es|Simulación (salida)";
inline constexpr char kBatchInformation[] =
    "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch";
inline constexpr char kOutputLimits[] =
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
    "|es|Límites de salida";
// The four limit-alarm pages, in the order hi_hi, hi, lo, lo_lo.
inline constexpr const char* kLimitAlarms[] = {
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  "
    "|es|Límite superior de alarma",
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di avviso superiore  "
    "|es|Límite superior de advertencia",
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di avviso inferiore  "
    "|es|Límite inferior de advertencia",
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  "
    "|es|Límite inferior de alarma",
};
// The overview's member entries: the four alarm states, then the four alarm values.
inline constexpr const char* kOverviewMembers[] = {"hi_hi_alm_state", "hi_alm_state", "lo_alm_state", "lo_lo_alm_state",
                                                    "hi_hi_alm_value", "hi_alm_value", "lo_alm_value", "lo_lo_alm_value"};

} // namespace twinLabel
