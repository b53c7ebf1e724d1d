// Transducer block: pressure shock suppression, low-flow cutoff and empty-pipe detection.
#include "Steps.h"

namespace {

// An adjustment coefficient of the empty-pipe detection: floating point, default 0.0.
CDDObject* adjustmentCoefficient(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label,
                                 const char* help)
{
    // Shared builder for the four adjustment coefficients below. It sets no limits, format or
    // unit, and the caller's label and help go in unchanged. Editing this helper changes the
    // empty-pipe, full-pipe and both OED values at once.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(help);
    v.classes({14});
    v.floatType(-1);
    v.defaultValue(0.0);
    v.handling(ReadWrite);
    return v.done();
}

}  // namespace

// ---- pressure shock suppression and low-flow cutoff ----

CDDObject* CAttributeCalculation::calc_trans1_pressure_shock_surpres(Context context, CDDObject* obj)
{
    // The range is 0 to 100 with the unit fixed to s. The "5.2f" format applies to both display
    // and edit, so 2.5 reads " 2.50" and the upper limit 100 needs six characters, "100.00".
    VariableSteps v(*this, context, obj);
    v.label("Press.Sh.Surpr.  |de|Druckst. Unterdr.");
    v.help(" trans_pressure_shock_surpres_help");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(0.0);
    v.limits(0.0, 100.0);
    v.displayFormat("5.2f");
    v.editFormat("5.2f");
    v.handling(ReadWrite);
    v.constantUnit("s");
    return v.done();
}

// The default 1 (volume flow) is added for every phys_measid, so the default always matches a
// listed enumerator. Only enumerator 2 depends on the device. After an edit, the single listed
// post-edit method runs.
CDDObject* CAttributeCalculation::calc_trans1_assign_low_flow_cutoff(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Assign LF-Cutoff  |de|Zuord.Schleichm.  |fr|Affectation débit fuite  |it|Ass. tag. bas. por.");
    v.help("Assign low flow cut off");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(1);
    v.enumerator(0, "Off  |de|Aus  |fr|fermé  |it|Più distante");
    v.enumerator(1, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica");
    // Mass flow only on the model that measures it.
    if (v.value(item::phys_measid) == 2)
        v.enumerator(2, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa");
    // Handling is set after the conditional enumerator, so it applies whichever enumerators were
    // added.
    v.handling(ReadWrite);
    v.postEditActions({item::meth_update_trans1_assign_low_flow_cutoff});
    return v.done();
}

// There are no limits and no unit. ".5f" shows five decimals, so 0.0 reads "0.00000". This item
// has a post-edit method, which the off value below does not.
CDDObject* CAttributeCalculation::calc_trans1_on_value_low_flow_cutoff(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("ON-Val.LF-Cutoff  |de|Einpkt Schleichm  |fr|Valeur on débit fuite  |it|Valore ecc.t.b.por.");
    v.help("On value low flow cut off");
    v.classes({14});
    v.floatType(-1);
    v.defaultValue(0.0);
    v.displayFormat(".5f");
    v.handling(ReadWrite);
    v.postEditActions({item::method_float_sync__trans1_low_flow_cutoff_WITH_trans1_on_value_low_flow_cutoff});
    return v.done();
}

// The default 50 pairs with the constant unit "%". No display format or post-edit action is set,
// unlike the on value.
CDDObject* CAttributeCalculation::calc_trans1_off_value_low_flow_cutoff(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("OffVal.LF-Cutoff  |de|Auspkt Schleichm  |fr|Valeur off débit fuite  |it|Valore disec.t.b.p");
    v.help("Off value low flow cut off");
    v.classes({14});
    v.floatType(-1);
    v.defaultValue(50);
    v.constantUnit("%");
    v.handling(ReadWrite);
    return v.done();
}

// ---- empty-pipe detection ----

CDDObject* CAttributeCalculation::calc_trans1_epd_electrode(Context context, CDDObject* obj)
{
    // Read handling means the user cannot set this value here. Its 0 or 1 decides which
    // enumerators calc_trans1_epd_adjustment offers.
    VariableSteps v(*this, context, obj);
    v.label("EPD Electrode  |de|MSÜ Elektrode  |fr|Electrode DPP  |it|Elettrodo tubo vuoto");
    v.help("EPD Electrode");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "No  |de|Nein  |fr|Non  |it|No  |es|No");
    v.enumerator(1, "Yes  |de|Ja  |fr|Oui  |it|Sì  |es|Sí");
    v.handling(Read);
    return v.done();
}

// Four states, 0 to 3. The texts of 1 and 3 open with an "|en|" marker instead of untagged leading
// text, and 2 carries no translations.
CDDObject* CAttributeCalculation::calc_trans1_empty_pipe_detection(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Empty pipe detection  |de|MSÜ");
    v.help("Empty pipe detection");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off");
    v.enumerator(1, "|en|ON SPECIAL|de|EIN SPECIAL");
    v.enumerator(2, "OED");
    v.enumerator(3, "|en|ON STANDARD|de|EIN STANDARD");
    v.handling(ReadWrite);
    return v.done();
}

// The four adjustment coefficients.

CDDObject* CAttributeCalculation::calc_trans1_empty_pipe_adjust_value(Context context, CDDObject* obj)
{
    // Each wrapper passes only its own label and help to adjustmentCoefficient, so type, default
    // 0.0 and ReadWrite come from that helper.
    return adjustmentCoefficient(*this, context, obj,
                                 "Empty pipe coefficient  |de|Leerrohr Wert  |fr|Coefficient tube vide  |it|Coefficiente tubo vuoto",
                                 "Empty pipe coefficient");
}

CDDObject* CAttributeCalculation::calc_trans1_full_pipe_adjust_value(Context context, CDDObject* obj)
{
    return adjustmentCoefficient(*this, context, obj,
                                 "Full pipe coefficient  |de|Vollrohr Abgleichwert  |fr|Coefficient tube plein  |it|Coefficiente tubo pieno",
                                 "Full pipe coefficient");
}

// The two OED wrappers reuse the help texts of the empty-pipe and full-pipe coefficients, and
// their labels have no translations.
CDDObject* CAttributeCalculation::calc_trans1_oed_empty_value(Context context, CDDObject* obj)
{
    return adjustmentCoefficient(*this, context, obj,
                                 "OED empty Value",
                                 "Empty pipe coefficient");
}

CDDObject* CAttributeCalculation::calc_trans1_oed_full_value(Context context, CDDObject* obj)
{
    return adjustmentCoefficient(*this, context, obj,
                                 "OED full Value",
                                 "Full pipe coefficient");
}

CDDObject* CAttributeCalculation::calc_trans1_epd_adjustment(Context context, CDDObject* obj)
{
    // Enumerator 0 (Off) is added before the electrode check, so the default 0 is listed in every
    // case.
    VariableSteps v(*this, context, obj);
    v.label("EPD adjustment  |de|MSÜ Abgleich  |fr|Réglage DPP  |it|Calibrazione tubo vuoto");
    v.help("EPD adjustment");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off");
    // With a detection electrode every adjustment; without one only the OED values.
    if (v.value(item::trans1_epd_electrode) == 1) {
        v.enumerator(1, "Full pipe adjustment  |de|Vollrohrabgleich  |fr|Réglage tube plein  |it|Calibrazione tubo pieno");
        v.enumerator(2, "Empty pipe adjustment  |de|Leerrohrabgleich  |fr|Réglage tube vide  |it|Calibrazione tubo vuoto");
        v.enumerator(3, "OED full Value  |de|OED full Value");
        v.enumerator(4, "OED empty Value  |de|OED empty Value");
    }
    // Both branches test the same value, so at most one runs. An electrode value other than 0 or 1
    // leaves only Off.
    if (v.value(item::trans1_epd_electrode) == 0) {
        v.enumerator(3, "OED full Value  |de|OED full Value");
        v.enumerator(4, "OED empty Value  |de|OED empty Value");
    }
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_epd_response_time(Context context, CDDObject* obj)
{
    // The range is 1 to 60 s, and the default sits on the lower limit. "2.1f" shows one decimal,
    // so 60 reads "60.0".
    VariableSteps v(*this, context, obj);
    v.label("EPD Response time  |de|MSÜ Ansprechzeit  |fr|Temps reponse DPP  |it|Tempo risponde tubo vuoto");
    v.help("EPD Response time");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(1.0);
    v.limits(1.0, 60.0);
    v.displayFormat("2.1f");
    v.constantUnit("s");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_epd_periode(Context context, CDDObject* obj)
{
    // The range is 1 to 10 ms with default 2.0. "2.0f" drops decimals, so 2.0 reads " 2" and 10
    // reads "10".
    VariableSteps v(*this, context, obj);
    v.label("EPD Period  |de|MSÜ Periode  |fr|Periode DPP  |it|Periodo tubo vuoto");
    v.help("EPD Period");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(2.0);
    v.limits(1.0, 10.0);
    v.displayFormat("2.0f");
    v.constantUnit("ms");
    v.handling(ReadWrite);
    return v.done();
}
