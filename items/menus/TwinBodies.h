// The bodies an offline menu shares with an online twin that stands in another file: label, help,
// the item list and its entries. Each callback sets the access at its own place through twinMenu:
//
//     return twinMenu(*this, context, obj, kOnlineLast, twin::Page_reset);
//
// Each body is named after the offline menu and stands beside its callback.
#pragma once

#include "Steps.h"

namespace twin {

void Menu_File(TwinMenuSteps& m);
void Menu_Help(TwinMenuSteps& m);
void Menu_S_simulation(TwinMenuSteps& m);
void Page_diagnosis_trans1(TwinMenuSteps& m);
void Page_display_trans1(TwinMenuSteps& m);
void Page_diagnosis_phys_block(TwinMenuSteps& m);
void Page_reset(TwinMenuSteps& m);
void Tab_s_ident_opunit(TwinMenuSteps& m);
void Tab_s_ident_device(TwinMenuSteps& m);
void Tab_s_certificates(TwinMenuSteps& m);
void Tab_s_output(TwinMenuSteps& m);
void OnlineDialog_write_locking(TwinMenuSteps& m);
void OnlineDialog_reset(TwinMenuSteps& m);
void Page_diagnosis_general(TwinMenuSteps& m);
void Tab_s_opconds(TwinMenuSteps& m);
void Tab_s_const(TwinMenuSteps& m);
// The supervision tab; the online twin leaves the alarm-delay entry unqualified.
void Tab_s_QX_WK_Conf_Supervision(TwinMenuSteps& m, Qualification alarmDelay);
// The eight sensor entries of the first device variant: all but the last carry the qualification.
void sensorData(MenuSteps& m, Qualification qualification);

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
