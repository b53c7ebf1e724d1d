// The local placeholders of the device matrix positions and of the settings beside them: read-only
// one-byte enumerations with the default 0; some point the user to the menu that holds the function.
#include "Steps.h"

namespace {

// Pointer text shared by the display-value positions (V0H0 to V0H2 in both forms, and V6H4 to
// V7H1). matrixPlaceholder stores it as enumerator 0. Because the default is also 0, the
// placeholder's starting value is the entry that carries this text. The English part comes first,
// then "|de|" and the German text, in the same marker layout as the labels.
constexpr const char* kSeeDisplay = "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige";
// The compiler joins adjacent literals into one string, so each piece keeps its two trailing
// spaces before the next language marker. Without them, a language's text would end directly
// against the following "|xx|". Only the two access-code positions, V2H0 and V2H1, use this
// pointer.
constexpr const char* kSeeAccessCode = "see Menu Device: Access code  "
                                       "|de|s. Menü Gerät: Code Eingabe  "
                                       "|fr|voir Menu Appareil: Entrée code  "
                                       "|it|vedere Menu Dispositivo: Codice accesso";

// A placeholder: its label, its help where it has one, the one-byte enumeration with the default 0
// and, where the position has one, the pointer to the menu that holds the function as enumerator 0.
CDDObject* matrixPlaceholder(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label,
                             const char* help = nullptr, const char* pointer = nullptr)
{
    // One VariableSteps collects the attributes for obj. The steps run in the same sequence as in
    // the line assignments and the display settings: texts, class, type, default, enumerators,
    // handling, and finally done.
    VariableSteps v(calc, context, obj);
    v.label(label);
    // A null help skips this step entirely rather than storing an empty text. Label-only entries,
    // such as the arbitrary unit texts and factors, therefore get no help attribute. So do the
    // positions that pass nullptr only to reach the pointer argument.
    if (help)
        v.help(help);
    // Class 12 sets these placeholders apart from the line assignments and the display settings,
    // which both use class 14.
    v.classes({12});
    // Uses the same one-byte enumeration call as the line assignments. Every placeholder gets this
    // type, whatever quantity or setting its label names.
    v.enumeratedType(1, 0);
    // A fixed default of 0. When a pointer is given, enumerator 0 describes exactly this value, so
    // the placeholder reads as the pointer text.
    v.defaultValue(0);
    // Only callers that pass a third argument reach this step. With the defaults, help and pointer
    // both null, this function adds no enumerator to the list.
    if (pointer)
        v.enumerator(0, pointer);
    // Read handling, unlike the ReadWrite line assignments and display settings. No write is
    // offered for any placeholder built here.
    v.handling(Read);
    // done() returns the finished object. Each calc_ method below passes it back unchanged, so a
    // placeholder consists only of these steps plus its own texts.
    return v.done();
}

}  // namespace

// Positions of the device matrix with a pointer to the menu that holds the function
CDDObject* CAttributeCalculation::calc_std_DevMat_V0H0(Context context, CDDObject* obj)
{
    // The help carries a fifth, "|es|" section, while the label has four. Each language section is
    // a separate literal, and all of them are joined into one argument. This plain form and the
    // _VH form below share help and pointer and differ only in the label.
    return matrixPlaceholder(*this, context, obj,
        "Volume flow  "
        "|de|Volumenfluss  "
        "|fr|Débit volumétrique  "
        "|it|Portata volumetrica",
        "Calculated volume flow.  "
        "|de|Zeigt den berechneten Volumendurchfluß an.  "
        "|fr|Indique le débit volumétrique calculé.  "
        "|it|Mostra la portata volumetrica calcolata.  "
        "|es|Indica el caudal calculado. ", kSeeDisplay);
}

// The _VH form puts "V0H0" and three spaces before the label text in every language section. Help
// and display pointer are identical to the plain V0H0 entry.
CDDObject* CAttributeCalculation::calc_std_DevMat_V0H0_VH(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V0H0   Volume flow  "
        "|de|V0H0   Volumenfluss  "
        "|fr|V0H0   Débit volumétrique  "
        "|it|V0H0   Portata volumetrica",
        "Calculated volume flow.  "
        "|de|Zeigt den berechneten Volumendurchfluß an.  "
        "|fr|Indique le débit volumétrique calculé.  "
        "|it|Mostra la portata volumetrica calcolata.  "
        "|es|Indica el caudal calculado. ", kSeeDisplay);
}

// Both label and help carry a Spanish section marked "|sp|", whereas the volume-flow help above
// marks it "|es|". Both markers are passed through as written.
CDDObject* CAttributeCalculation::calc_std_DevMat_V0H1_VH(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V0H1   Calculated mass flow  "
        "|de|V0H1   Berechneter Massefluss  "
        "|fr|V0H1   Débit masse calc.  "
        "|sp|V0H1   Caudal másico  "
        "|it|V0H1   Portata massa calc.",
        "Calculated mass flow.  "
        "|de|Zeigt den berechneten Massedurchfluss.  "
        "|fr|indique le débit massique calculé.  "
        "|sp|indica el flujo de masa computado.  "
        "|it|Mostra la portata di massa calcolata.", kSeeDisplay);
}

// Plain form of the calculated mass flow. It uses shortened wording ("Calc. mass flow",
// "Berechn.Massefl.") and the same help and display pointer as the _VH form above.
CDDObject* CAttributeCalculation::calc_std_DevMat_V0H1(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "Calc. mass flow  "
        "|de|Berechn.Massefl.  "
        "|fr|Débit masse calc.  "
        "|sp|Caudal másico  "
        "|it|Portata massa calc.",
        "Calculated mass flow.  "
        "|de|Zeigt den berechneten Massedurchfluss.  "
        "|fr|indique le débit massique calculé.  "
        "|sp|indica el flujo de masa computado.  "
        "|it|Mostra la portata di massa calcolata.", kSeeDisplay);
}

// The density positions carry a one-word help with no language markers. This label has only
// English and German sections.
CDDObject* CAttributeCalculation::calc_std_DevMat_V0H2_VH(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "Density value  |de|Dichtewert",
        "Density", kSeeDisplay);
}

// Plain density form with a four-language label. It shares the one-word help and the display
// pointer with the entry above.
CDDObject* CAttributeCalculation::calc_std_DevMat_V0H2(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "Density  |de|Dichte  |fr|Densité  |it|Densità",
        "Density", kSeeDisplay);
}

// The access-code positions point to the access-code menu through kSeeAccessCode instead of the
// display menu. Their help is English only.
CDDObject* CAttributeCalculation::calc_std_DevMat_V2H0(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso",
        "Access Code", kSeeAccessCode);
}

// Second access-code position. Because it shares kSeeAccessCode with V2H0, both show the same
// pointer text as enumerator 0.
CDDObject* CAttributeCalculation::calc_std_DevMat_V2H1(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "Define private code  "
        "|de|Kundencode  "
        "|fr|Code utilisateur  "
        "|it|Codice privato",
        "Define private code", kSeeAccessCode);
}

// No help here. nullptr is passed explicitly because help comes before pointer in the parameter
// list, and defaulted arguments can only be left out from the end. The label repeats the English
// text in every section.
CDDObject* CAttributeCalculation::calc_std_DevMat_V6H4(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "Out value  |de|Out value  |fr|Out value  |it|Out value", nullptr, kSeeDisplay);
}

// _VH form of V6H4 with the position prefix. After the prefix, only the German section differs
// from the English one.
CDDObject* CAttributeCalculation::calc_std_DevMat_V6H4_VH(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V6H4   Output value (AI1)  "
        "|de|V6H4   Ausgangswert (AI1)  "
        "|fr|V6H4   Output value (AI1)  "
        "|it|V6H4   Output value (AI1)", nullptr, kSeeDisplay);
}

// V6H5 follows the same pattern as V6H4: no help, a label with "(AI1)" in every section, and the
// display pointer as enumerator 0.
CDDObject* CAttributeCalculation::calc_std_DevMat_V6H5(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "Output status (AI1)  "
        "|de|Ausgangsstatus (AI1)  "
        "|fr|Output status (AI1)  "
        "|it|Output status (AI1)", nullptr, kSeeDisplay);
}

// The two "AO-Display" positions, V6H6 and V6H7, use identical text in all four language sections
// and the same display pointer.
CDDObject* CAttributeCalculation::calc_std_DevMat_V6H6(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "AO-Display value  "
        "|de|AO-Display value  "
        "|fr|AO-Display value  "
        "|it|AO-Display value", nullptr, kSeeDisplay);
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V6H7(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "AO-Display status  "
        "|de|AO-Display status  "
        "|fr|AO-Display status  "
        "|it|AO-Display status", nullptr, kSeeDisplay);
}

// Profile version appears here only in its _VH form, with the position prefix, no help and the
// display pointer.
CDDObject* CAttributeCalculation::calc_std_DevMat_V7H1_VH(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V7H1   Profile version  "
        "|de|V7H1   Profil-Version  "
        "|fr|V7H1   Profil version  "
        "|it|V7H1   Versione profilo", nullptr, kSeeDisplay);
}

// System reset points to its own menu entry. The pointer is written inline because no other
// position in this file uses it. The help is English only.
CDDObject* CAttributeCalculation::calc_std_DevMat_V8H5(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "System reset  "
        "|de|System Reset  "
        "|fr|Remise à zéro système  "
        "|it|Reset sistema",
        "System reset",
        "see Menu Device: System reset  "
        "|de|s. Menü Gerät: System Reset  "
        "|fr|voir Menu Appareil: Remise à zéro système  "
        "|it|vedere Menu Dispositivo: Reset sistema");
}

// Positions of the further device models: label and the help of the function
CDDObject* CAttributeCalculation::calc_std_DevMat_V0H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    // From here on, calls pass only label and help, so pointer stays null. These entries get no
    // enumerator, only class 12, the one-byte type, default 0 and read handling. Help texts that
    // begin with a space and look like identifiers are passed as given, exactly like plain
    // sentences.
    return matrixPlaceholder(*this, context, obj,
        "V0H0   Mass flow  "
        "|de|V0H0   Massefluss  "
        "|fr|V0H0   Débit masse  "
        "|it|V0H0   Portata massa",
        " trans_mass_flow_value_help");
}

// Label in English and German only. The German section follows the usual two spaces before "|de|".
CDDObject* CAttributeCalculation::calc_std_DevMat_V0H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V0H2   Volume flow NORM  |de|V0H2   Normvolumenfluss",
        " trans_corr_vol_flow_value_help");
}

// In this group density sits at V0H3 rather than V0H2 as in the display-pointer group. Its help is
// the same plain word.
CDDObject* CAttributeCalculation::calc_std_DevMat_V0H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V0H3   Density  "
        "|de|V0H3   Dichte  "
        "|fr|V0H3   Densité  "
        "|it|V0H3   Densità",
        "Density");
}

// Reference density follows the two-section label pattern, with an identifier-like help passed
// unchanged.
CDDObject* CAttributeCalculation::calc_std_DevMat_V0H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V0H4   Density NORM  |de|V0H4   Normdichte",
        " trans_ref_density_value_help");
}

// Temperature carries a four-language label. Its help follows the identifier-like pattern of its
// neighbours.
CDDObject* CAttributeCalculation::calc_std_DevMat_V0H5_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V0H5   Temperature  "
        "|de|V0H5   Temperatur  "
        "|fr|V0H5   Temperature  "
        "|it|V0H5   Temperatura",
        " trans_temperature_value_help");
}

// Unit positions V1H2 to V1H5 use the two-argument form. V1H3 and V1H5 have four-language labels;
// V1H2 and V1H4 have English and German.
CDDObject* CAttributeCalculation::calc_std_DevMat_V1H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V1H2   Unit ref volume flow  |de|V1H2   Einheit Norm.Vol.Fluss",
        " trans_unit_corr_vol_flow_help");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V1H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V1H3   Unit density  "
        "|de|V1H3   Einheit Dichte  "
        "|fr|V1H3   Unité densite  "
        "|it|V1H3   Unità densità",
        "Unit density");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V1H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V1H4   Unit ref density  |de|V1H4   Einht.Normdichte",
        " trans_unit_ref_density_help");
}

// V1H5 carries the only multi-language help in the unit group, with five sections ending in
// "|es|". Its label has four.
CDDObject* CAttributeCalculation::calc_std_DevMat_V1H5_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V1H5   Unit temperature  "
        "|de|V1H5   Einheit Temperatur  "
        "|fr|V1H5   Unité Temperature  "
        "|it|V1H5   Unità Temperatura",
        "Engineering unit to be displayed with the value representing temperature.  "
        "|de|Physikalische Einheit, mit der digitale Wert für Temperaturen gekennzeichnet werden  "
        "|fr|Unité physique affichée avec la valeur numérique représentant la   température.  "
        "|it|Unità fisica con cui vengono denominati valori digitali per temperature  "
        "|es|Unidad física que acompaña al valor digital de las temperaturas ");
}

// Low-flow cut-off entries V3H1 and V3H2 use matching "On value" and "Off value" wording in four
// languages, each with an English-only help.
CDDObject* CAttributeCalculation::calc_std_DevMat_V3H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V3H1   On value low flow cut off  "
        "|de|V3H1   Einpkt Schleichm.  "
        "|fr|V3H1   Valeur on débit fuite  "
        "|it|V3H1   Valore ecc.t.b.por.",
        "Assign low flow cut off");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V3H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V3H2   Off value low flow cut off  "
        "|de|V3H2   Auspkt Schleichm.  "
        "|fr|V3H2   Valeur off débit fuite  "
        "|it|V3H2   Valore disec.t.b.p",
        "Off value low flow cut off");
}

// Pressure-shock entry with an English and German label and an identifier-like help. Like its
// neighbours, it gets no pointer.
CDDObject* CAttributeCalculation::calc_std_DevMat_V3H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "Pressure shock surpres  |de|Druckst.Unterdr.",
        " trans_pressure_shock_surpres_help");
}

// Empty pipe detection entries V3H4 to V3H7. V3H4 and V3H7 carry four-language labels, while V3H5
// and V3H6 use English and German with short coefficient helps.
CDDObject* CAttributeCalculation::calc_std_DevMat_V3H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V3H4   Empty pipe detection (EPD)  "
        "|de|V3H4   Messstoffüberwachung (MSÜ)  "
        "|fr|V3H4   Détection pres. produit (DPP)  "
        "|it|V3H4   Rilevazione tubo vuoto",
        "Empty pipe detection");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V3H5_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V3H5   EPD high value  |de|V3H5   MSÜ hoch",
        "Empty pipe coefficient");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V3H6_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V3H6   EPD low value  |de|V3H6   MSÜ tief",
        "Full pipe coefficient");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V3H7_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V3H7   EPD Response time  "
        "|de|V3H7   MSÜ Ansprechzeit  "
        "|fr|V3H7   Temps reponse DPP  "
        "|it|V3H7   Tempo risponde tubo vuoto",
        "EPD Response time");
}

// V4H0 to V4H4 cover the reference volume calculation and its coefficients. All use two-language
// labels and helps passed as given.
CDDObject* CAttributeCalculation::calc_std_DevMat_V4H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V4H0   Ref vol calcutating  |de|V4H0   Normvol.Berechng",
        " trans_corr_vol_calc_mode_help");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V4H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V4H2   distend coef lin  |de|V4H2   Ausd.Koeff.lin.",
        " trans_exp_coeff_lin_help");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V4H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V4H3   distend coef square  |de|V4H3   Ausd.Koeff.quadr.",
        " trans_exp_coeff_quad_help");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V4H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V4H4   Ref temperature  |de|V4H4   Bezugstemperatur",
        " trans_ref_temperature_help");
}

// V5H0 to V5H4 are the adjustment entries. Each has a two-language label and a help passed
// unchanged; none gets an enumerator.
CDDObject* CAttributeCalculation::calc_std_DevMat_V5H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V5H0   Zero point adjust  |de|V5H0   Nullpunkt abgl.",
        " trans_zeropoint_adjust_help");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V5H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V5H1    Ref.value density  |de|V5H1   Sollwert Dichte",
        " trans_density_ref_value_help");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V5H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V5H2    Analyzing.Meas.point  |de|V5H1   Messst.ausmessen",
        " trans_service_testpoint_assign_help");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V5H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V5H3   xxxDichteabgleich  |de|V5H3   Dichteabgleich",
        " trans_density_adjust_assign_help");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V5H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V5H4   xxxOrig.Wiederherst  |de|V5H4   Orig.Wiederherst",
        " trans_restore_origin_help");
}

// Damping entries V8H1 and V8H2. Density damping has two label sections; system damping has four
// and an English-only help.
CDDObject* CAttributeCalculation::calc_std_DevMat_V8H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V8H1   density damping  |de|V8H1   Daempfung Dichte",
        " trans_density_damping_help");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V8H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V8H2   System damping  "
        "|de|V8H2   Systemdämpfung  "
        "|fr|V8H2   Amortissement système  "
        "|it|V8H2   Smorzamento sistema",
        "System damping");
}

// The Disp_ form of system reset passes no pointer, unlike DevMat_V8H5. It therefore gets no
// enumerator and shows only its label and help.
CDDObject* CAttributeCalculation::calc_std_Disp_V0H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V0H2   System reset  "
        "|de|V0H2   System Reset  "
        "|fr|V0H2   Remise à zéro système  "
        "|it|V0H2   Reset sistema",
        "System reset");
}

// Disp_V9H2 to V9H9 all use the two-argument form with English and German labels and
// identifier-like helps.
CDDObject* CAttributeCalculation::calc_std_Disp_V9H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V9H2   Carr.tube temp.  |de|V9H2   Traegerrohrtemp",
        " trans_carr_tube_temp_help");
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V9H3   supervision mode  |de|V9H3   Überwachungsmodus",
        " trans_supervision_mode_help");
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V9H4   swing amplitude  |de|V9H4   Schwingamplitude",
        " trans_osc_amplitude_help");
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H5_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V9H5   amplifier gain  |de|V9H5   Verstaerk.elektr.",
        " trans_amp_gain_help");
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H6_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V9H6   gas mode  |de|V9H6   Gasmodus",
        " trans_gas_mode_help");
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H7_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V9H7   gas type  |de|V9H7   Gasart",
        " trans_gas_type_help");
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H8_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V9H8   sonic velocity  |de|V9H8   Schallgeschwindigkeit",
        " trans_sonic_velocity_help");
}

CDDObject* CAttributeCalculation::calc_std_Disp_V9H9_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V9H9   temp.coef.son.vel.  |de|V9H9   T.Koeff.Sch.Ge.",
        " trans_temp_coeff_sonic_velocity_help");
}

// Sensor_ positions use the same builder. From V4H0 on, several labels have no language markers,
// so they consist of a single English section.
CDDObject* CAttributeCalculation::calc_std_Sensor_V3H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V3H0   cal. factor  |de|V3H0   K-Faktor",
        " trans_k_factor_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V3H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V3H1   zero point  |de|V3H1   Nullpunkt",
        "Zero point");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V3H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V3H2   Nominal diameter  |de|V3H2   Nennweite",
        "Nominal diameter");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V3H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V3H4   Unit length  |de|V3H4   Einheit Laenge",
        " trans_nominal_size_units_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V4H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V4H0   Temp. KM",
        " trans_flow_coef_temp_KM_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V4H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V4H1   Temp. KM2",
        " trans_flow_coef_temp_KM2_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V4H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V4H2   Temp. KT",
        " trans_flow_coef_temp_KT_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V4H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V4H3   Cal.Temp. KD1",
        " trans_flow_coef_cal_temp_KD1_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V4H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V4H4   Cal.Temp. KD1",
        " trans_flow_coef_cal_temp_KD2_help");
}

// Coefficients C0 to C5 each get their own help. V6H4 to V6H9 below are their "Original"
// counterparts, with helps ending in "_ori_help".
CDDObject* CAttributeCalculation::calc_std_Sensor_V5H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V5H0   C0",
        " trans_dens_coef_C0_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V5H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V5H1   C1",
        " trans_dens_coef_C1_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V5H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V5H2   C2",
        " trans_dens_coef_C2_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V5H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V5H3   C3",
        " trans_dens_coef_C3_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V5H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V5H4   C4",
        " trans_dens_coef_C4_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V5H5_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V5H5   C5",
        " trans_dens_coef_C5_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H0_VH_VNX_RX(Context context, CDDObject* obj)
{
    // Temperature limits V6H0 to V6H3 for measuring tube and carrier. Each has a two-language
    // label and its own help.
    return matrixPlaceholder(*this, context, obj,
        "V6H0   min temp meas.tube  |de|V6H0   Min.Temp Messroh",
        " trans_meas_tube_temp_min_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H1_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V6H1   max temp meas.tube  |de|V6H1   Max.temp Messroh",
        " trans_meas_tube_temp_max_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H2_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V6H2   min temp carrier  |de|V6H2   Min.Temp Traeger",
        " trans_carrier_temp_min_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H3_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V6H3   min temp meas.tube  |de|V6H3   Min.Temp Traeger",
        " trans_carrier_temp_max_help");
}

// First of the "Original" coefficient entries. Label and help follow the C0 to C5 pattern, adding
// "Original" and "_ori".
CDDObject* CAttributeCalculation::calc_std_Sensor_V6H4_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V6H4   C0 Original",
        " trans_dens_coef_C0_ori_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H5_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V6H5   C1 Original",
        " trans_dens_coef_C1_ori_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H6_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V6H6   C2 Original",
        " trans_dens_coef_C2_ori_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H7_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V6H7   C3 Original",
        " trans_dens_coef_C3_ori_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H8_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V6H8   C4 Original",
        " trans_dens_coef_C4_ori_help");
}

CDDObject* CAttributeCalculation::calc_std_Sensor_V6H9_VH_VNX_RX(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "V6H9   C5 Original",
        " trans_dens_coef_C5_ori_help");
}

// The corrected-volume unit entry carries no position prefix in its label. Its help is passed as
// given, and it gets no pointer.
CDDObject* CAttributeCalculation::calc_std_DevMat_EinhCorrVolumen(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "Unit Cor.volume  |de|Einht.Normvolumen",
        " std_DevMat_EinhCorrVolumen_help");
}

// Text and factor of the arbitrary mass, volume and density units: label only
CDDObject* CAttributeCalculation::calc_mass5_text_unit_mass(Context context, CDDObject* obj)
{
    // Label only: help and pointer both fall back to nullptr. These entries get neither a help
    // attribute nor an enumerator.
    return matrixPlaceholder(*this, context, obj,
        "text arb. mass  |de|Text Masseeinh.");
}

// The factor entries for mass, volume and density use the same label-only call as the text
// entries.
CDDObject* CAttributeCalculation::calc_mass5_factor_unit_mass(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "fctor. arb. mass  |de|Faktor Masseeinh.");
}

CDDObject* CAttributeCalculation::calc_volume1_text_unit_volume(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "text arb. volume  |de|Text Vol.einh.");
}

CDDObject* CAttributeCalculation::calc_volume1_factor_unit_volume(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "fctor. arb. volume  |de|Faktor Vol.einh.");
}

CDDObject* CAttributeCalculation::calc_density4_text_unit_density(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "text arb. density  |de|Text Dichteeinh.");
}

CDDObject* CAttributeCalculation::calc_density4_factor_unit_density(Context context, CDDObject* obj)
{
    return matrixPlaceholder(*this, context, obj,
        "fctor. arb. density  |de|Faktor Dichteeht");
}

// The simulation entry
CDDObject* CAttributeCalculation::calc_std_simulate(Context context, CDDObject* obj)
{
    // Simulation entry. Label and pointer are the same text, and help is skipped with nullptr to
    // reach the pointer argument. As a result, enumerator 0 repeats the label for the default
    // value 0.
    return matrixPlaceholder(*this, context, obj,
        "see Menu Device: Simulation  |de|s. Menü Gerät: Simulation",
        nullptr,
        "see Menu Device: Simulation  |de|s. Menü Gerät: Simulation");
}
