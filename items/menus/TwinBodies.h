// The contents an offline menu shares with its online twin: label, help, the item list and its
// entries. The twins differ in their access and in where they set it, so each callback plans its
// access (MenuSteps::access with an AccessAt) before it calls the body, and ends with done():
//
//     MenuSteps m(*this, context, obj);
//     m.access(ACCESS_ONLINE, AccessAt::AfterItems);
//     twin::Page_reset(m);
//     return m.done();
//
// Each body is named after the offline menu and stands beside its callback.
#pragma once

#include "Steps.h"

namespace twin {

void Menu_File(MenuSteps& m);
void Menu_Help(MenuSteps& m);
void Menu_S_simulation(MenuSteps& m);
void Page_diagnosis_trans1(MenuSteps& m);
void Page_display_trans1(MenuSteps& m);
void Page_diagnosis_phys_block(MenuSteps& m);
void Page_reset(MenuSteps& m);
void Tab_s_ident_opunit(MenuSteps& m);
void Tab_s_ident_device(MenuSteps& m);
void Tab_s_certificates(MenuSteps& m);
void Tab_s_output(MenuSteps& m);
void OnlineDialog_write_locking(MenuSteps& m);
// The supervision tab; the online twin leaves the alarm-delay entry unqualified.
void Tab_s_QX_WK_Conf_Supervision(MenuSteps& m, Qualification alarmDelay);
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

} // namespace twinLabel
