// The local placeholders of the device matrix positions and of the settings beside them: read-only
// one-byte enumerations with the default 0; some point the user to the menu that holds the function.
#include "Steps.h"

// Positions of the device matrix with a pointer to the menu that holds the function
CDDObject* CAttributeCalculation::calc_std_DevMat_V0H0(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Volume flow  "
            "|de|Volumenfluss  "
            "|fr|Débit volumétrique  "
            "|it|Portata volumetrica");
    v.help("Calculated volume flow.  "
           "|de|Zeigt den berechneten Volumendurchfluß an.  "
           "|fr|Indique le débit volumétrique calculé.  "
           "|it|Mostra la portata volumetrica calcolata.  "
           "|es|Indica el caudal calculado. ");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V0H0_VH(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V0H0   Volume flow  "
            "|de|V0H0   Volumenfluss  "
            "|fr|V0H0   Débit volumétrique  "
            "|it|V0H0   Portata volumetrica");
    v.help("Calculated volume flow.  "
           "|de|Zeigt den berechneten Volumendurchfluß an.  "
           "|fr|Indique le débit volumétrique calculé.  "
           "|it|Mostra la portata volumetrica calcolata.  "
           "|es|Indica el caudal calculado. ");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V0H1_VH(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V0H1   Calculated mass flow  "
            "|de|V0H1   Berechneter Massefluss  "
            "|fr|V0H1   Débit masse calc.  "
            "|sp|V0H1   Caudal másico  "
            "|it|V0H1   Portata massa calc.");
    v.help("Calculated mass flow.  "
           "|de|Zeigt den berechneten Massedurchfluss.  "
           "|fr|indique le débit massique calculé.  "
           "|sp|indica el flujo de masa computado.  "
           "|it|Mostra la portata di massa calcolata.");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V0H1(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Calc. mass flow  "
            "|de|Berechn.Massefl.  "
            "|fr|Débit masse calc.  "
            "|sp|Caudal másico  "
            "|it|Portata massa calc.");
    v.help("Calculated mass flow.  "
           "|de|Zeigt den berechneten Massedurchfluss.  "
           "|fr|indique le débit massique calculé.  "
           "|sp|indica el flujo de masa computado.  "
           "|it|Mostra la portata di massa calcolata.");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V0H2_VH(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Density value  |de|Dichtewert");
    v.help("Density");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V0H2(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Density  |de|Dichte  |fr|Densité  |it|Densità");
    v.help("Density");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V2H0(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso");
    v.help("Access Code");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu Device: Access code  "
                    "|de|s. Menü Gerät: Code Eingabe  "
                    "|fr|voir Menu Appareil: Entrée code  "
                    "|it|vedere Menu Dispositivo: Codice accesso");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V2H1(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Define private code  "
            "|de|Kundencode  "
            "|fr|Code utilisateur  "
            "|it|Codice privato");
    v.help("Define private code");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu Device: Access code  "
                    "|de|s. Menü Gerät: Code Eingabe  "
                    "|fr|voir Menu Appareil: Entrée code  "
                    "|it|vedere Menu Dispositivo: Codice accesso");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V6H4(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Out value  |de|Out value  |fr|Out value  |it|Out value");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V6H4_VH(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V6H4   Output value (AI1)  "
            "|de|V6H4   Ausgangswert (AI1)  "
            "|fr|V6H4   Output value (AI1)  "
            "|it|V6H4   Output value (AI1)");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V6H5(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Output status (AI1)  "
            "|de|Ausgangsstatus (AI1)  "
            "|fr|Output status (AI1)  "
            "|it|Output status (AI1)");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V6H6(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("AO-Display value  "
            "|de|AO-Display value  "
            "|fr|AO-Display value  "
            "|it|AO-Display value");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V6H7(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("AO-Display status  "
            "|de|AO-Display status  "
            "|fr|AO-Display status  "
            "|it|AO-Display status");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V7H1_VH(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V7H1   Profile version  "
            "|de|V7H1   Profil-Version  "
            "|fr|V7H1   Profil version  "
            "|it|V7H1   Versione profilo");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V8H5(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("System reset  "
            "|de|System Reset  "
            "|fr|Remise à zéro système  "
            "|it|Reset sistema");
    v.help("System reset");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu Device: System reset  "
                    "|de|s. Menü Gerät: System Reset  "
                    "|fr|voir Menu Appareil: Remise à zéro système  "
                    "|it|vedere Menu Dispositivo: Reset sistema");
    v.handling(Read);
    return v.done();
}

// Positions of the further device models: label and the help of the function
CDDObject* CAttributeCalculation::calc_std_DevMat_V0H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V0H0   Mass flow  "
            "|de|V0H0   Massefluss  "
            "|fr|V0H0   Débit masse  "
            "|it|V0H0   Portata massa");
    v.help(" trans_mass_flow_value_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V0H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V0H2   Volume flow NORM  |de|V0H2   Normvolumenfluss");
    v.help(" trans_corr_vol_flow_value_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V0H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V0H3   Density  "
            "|de|V0H3   Dichte  "
            "|fr|V0H3   Densité  "
            "|it|V0H3   Densità");
    v.help("Density");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V0H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V0H4   Density NORM  |de|V0H4   Normdichte");
    v.help(" trans_ref_density_value_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V0H5_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V0H5   Temperature  "
            "|de|V0H5   Temperatur  "
            "|fr|V0H5   Temperature  "
            "|it|V0H5   Temperatura");
    v.help(" trans_temperature_value_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V1H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V1H2   Unit ref volume flow  |de|V1H2   Einheit Norm.Vol.Fluss");
    v.help(" trans_unit_corr_vol_flow_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V1H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V1H3   Unit density  "
            "|de|V1H3   Einheit Dichte  "
            "|fr|V1H3   Unité densite  "
            "|it|V1H3   Unità densità");
    v.help("Unit density");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V1H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V1H4   Unit ref density  |de|V1H4   Einht.Normdichte");
    v.help(" trans_unit_ref_density_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V1H5_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V1H5   Unit temperature  "
            "|de|V1H5   Einheit Temperatur  "
            "|fr|V1H5   Unité Temperature  "
            "|it|V1H5   Unità Temperatura");
    v.help("Engineering unit to be displayed with the value representing temperature.  "
           "|de|Physikalische Einheit, mit der digitale Wert für Temperaturen gekennzeichnet werden  "
           "|fr|Unité physique affichée avec la valeur numérique représentant la   température.  "
           "|it|Unità fisica con cui vengono denominati valori digitali per temperature  "
           "|es|Unidad física que acompaña al valor digital de las temperaturas ");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V3H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V3H1   On value low flow cut off  "
            "|de|V3H1   Einpkt Schleichm.  "
            "|fr|V3H1   Valeur on débit fuite  "
            "|it|V3H1   Valore ecc.t.b.por.");
    v.help("Assign low flow cut off");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V3H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V3H2   Off value low flow cut off  "
            "|de|V3H2   Auspkt Schleichm.  "
            "|fr|V3H2   Valeur off débit fuite  "
            "|it|V3H2   Valore disec.t.b.p");
    v.help("Off value low flow cut off");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V3H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Pressure shock surpres  |de|Druckst.Unterdr.");
    v.help(" trans_pressure_shock_surpres_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V3H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V3H4   Empty pipe detection (EPD)  "
            "|de|V3H4   Messstoffüberwachung (MSÜ)  "
            "|fr|V3H4   Détection pres. produit (DPP)  "
            "|it|V3H4   Rilevazione tubo vuoto");
    v.help("Empty pipe detection");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V3H5_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V3H5   EPD high value  |de|V3H5   MSÜ hoch");
    v.help("Empty pipe coefficient");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V3H6_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V3H6   EPD low value  |de|V3H6   MSÜ tief");
    v.help("Full pipe coefficient");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V3H7_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V3H7   EPD Response time  "
            "|de|V3H7   MSÜ Ansprechzeit  "
            "|fr|V3H7   Temps reponse DPP  "
            "|it|V3H7   Tempo risponde tubo vuoto");
    v.help("EPD Response time");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V4H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V4H0   Ref vol calcutating  |de|V4H0   Normvol.Berechng");
    v.help(" trans_corr_vol_calc_mode_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V4H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V4H2   distend coef lin  |de|V4H2   Ausd.Koeff.lin.");
    v.help(" trans_exp_coeff_lin_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V4H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V4H3   distend coef square  |de|V4H3   Ausd.Koeff.quadr.");
    v.help(" trans_exp_coeff_quad_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V4H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V4H4   Ref temperature  |de|V4H4   Bezugstemperatur");
    v.help(" trans_ref_temperature_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V5H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H0   Zero point adjust  |de|V5H0   Nullpunkt abgl.");
    v.help(" trans_zeropoint_adjust_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V5H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H1    Ref.value density  |de|V5H1   Sollwert Dichte");
    v.help(" trans_density_ref_value_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V5H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H2    Analyzing.Meas.point  |de|V5H1   Messst.ausmessen");
    v.help(" trans_service_testpoint_assign_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V5H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H3   xxxDichteabgleich  |de|V5H3   Dichteabgleich");
    v.help(" trans_density_adjust_assign_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V5H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H4   xxxOrig.Wiederherst  |de|V5H4   Orig.Wiederherst");
    v.help(" trans_restore_origin_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V8H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V8H1   density damping  |de|V8H1   Daempfung Dichte");
    v.help(" trans_density_damping_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V8H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V8H2   System damping  "
            "|de|V8H2   Systemdämpfung  "
            "|fr|V8H2   Amortissement système  "
            "|it|V8H2   Smorzamento sistema");
    v.help("System damping");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Disp_V0H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V0H2   System reset  "
            "|de|V0H2   System Reset  "
            "|fr|V0H2   Remise à zéro système  "
            "|it|V0H2   Reset sistema");
    v.help("System reset");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V9H2   Carr.tube temp.  |de|V9H2   Traegerrohrtemp");
    v.help(" trans_carr_tube_temp_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V9H3   supervision mode  |de|V9H3   Überwachungsmodus");
    v.help(" trans_supervision_mode_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V9H4   swing amplitude  |de|V9H4   Schwingamplitude");
    v.help(" trans_osc_amplitude_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H5_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V9H5   amplifier gain  |de|V9H5   Verstaerk.elektr.");
    v.help(" trans_amp_gain_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H6_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V9H6   gas mode  |de|V9H6   Gasmodus");
    v.help(" trans_gas_mode_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H7_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V9H7   gas type  |de|V9H7   Gasart");
    v.help(" trans_gas_type_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H8_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V9H8   sonic velocity  |de|V9H8   Schallgeschwindigkeit");
    v.help(" trans_sonic_velocity_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H9_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V9H9   temp.coef.son.vel.  |de|V9H9   T.Koeff.Sch.Ge.");
    v.help(" trans_temp_coeff_sonic_velocity_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V3H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V3H0   cal. factor  |de|V3H0   K-Faktor");
    v.help(" trans_k_factor_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V3H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V3H1   zero point  |de|V3H1   Nullpunkt");
    v.help("Zero point");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V3H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V3H2   Nominal diameter  |de|V3H2   Nennweite");
    v.help("Nominal diameter");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V3H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V3H4   Unit length  |de|V3H4   Einheit Laenge");
    v.help(" trans_nominal_size_units_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V4H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V4H0   Temp. KM");
    v.help(" trans_flow_coef_temp_KM_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V4H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V4H1   Temp. KM2");
    v.help(" trans_flow_coef_temp_KM2_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V4H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V4H2   Temp. KT");
    v.help(" trans_flow_coef_temp_KT_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V4H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V4H3   Cal.Temp. KD1");
    v.help(" trans_flow_coef_cal_temp_KD1_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V4H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V4H4   Cal.Temp. KD1");
    v.help(" trans_flow_coef_cal_temp_KD2_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V5H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H0   C0");
    v.help(" trans_dens_coef_C0_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V5H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H1   C1");
    v.help(" trans_dens_coef_C1_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V5H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H2   C2");
    v.help(" trans_dens_coef_C2_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V5H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H3   C3");
    v.help(" trans_dens_coef_C3_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V5H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H4   C4");
    v.help(" trans_dens_coef_C4_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V5H5_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H5   C5");
    v.help(" trans_dens_coef_C5_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V6H0   min temp meas.tube  |de|V6H0   Min.Temp Messroh");
    v.help(" trans_meas_tube_temp_min_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V6H1   max temp meas.tube  |de|V6H1   Max.temp Messroh");
    v.help(" trans_meas_tube_temp_max_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V6H2   min temp carrier  |de|V6H2   Min.Temp Traeger");
    v.help(" trans_carrier_temp_min_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V6H3   min temp meas.tube  |de|V6H3   Min.Temp Traeger");
    v.help(" trans_carrier_temp_max_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V6H4   C0 Original");
    v.help(" trans_dens_coef_C0_ori_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H5_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V6H5   C1 Original");
    v.help(" trans_dens_coef_C1_ori_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H6_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V6H6   C2 Original");
    v.help(" trans_dens_coef_C2_ori_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H7_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V6H7   C3 Original");
    v.help(" trans_dens_coef_C3_ori_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H8_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V6H8   C4 Original");
    v.help(" trans_dens_coef_C4_ori_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H9_VH_VNX_RX(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V6H9   C5 Original");
    v.help(" trans_dens_coef_C5_ori_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_DevMat_EinhCorrVolumen(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Unit Cor.volume  |de|Einht.Normvolumen");
    v.help(" std_DevMat_EinhCorrVolumen_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

// Text and factor of the arbitrary mass, volume and density units: label only
CDDObject* CAttributeCalculation::calc_mass5_text_unit_mass(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("text arb. mass  |de|Text Masseeinh.");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_mass5_factor_unit_mass(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("fctor. arb. mass  |de|Faktor Masseeinh.");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_volume1_text_unit_volume(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("text arb. volume  |de|Text Vol.einh.");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_volume1_factor_unit_volume(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("fctor. arb. volume  |de|Faktor Vol.einh.");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_density4_text_unit_density(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("text arb. density  |de|Text Dichteeinh.");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_density4_factor_unit_density(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("fctor. arb. density  |de|Faktor Dichteeht");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

// The simulation entry
CDDObject* CAttributeCalculation::calc_std_simulate(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("see Menu Device: Simulation  |de|s. Menü Gerät: Simulation");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu Device: Simulation  |de|s. Menü Gerät: Simulation");
    v.handling(Read);
    return v.done();
}
