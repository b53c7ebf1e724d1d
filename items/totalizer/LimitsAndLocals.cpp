// The totalizers' alarm and warning limits with their hysteresis, and the locals in which the
// unit save and restore methods keep the channel and the units last used with each channel.
#include "Steps.h"
#include "TotalizerInstance.h"

namespace {

using totalizer::LowLimitDefault;
using totalizer::TotalizerInstance;

struct LimitTexts {
    const char* label;
    const char* help;
};

const LimitTexts kLoLoLim = {
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  "
    "|es|Límite inferior de alarma",
    "The setting for the lower alarm limit in engineering units  |de|Ausgangswert, ab dem ein unterer Alarm "
    "erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  |it|Valore di "
    "uscita a partire dal quale viene generato un allarme inferiore  |es|Valor de salida a partir del cual se "
    "genera una alarma inferior"};

const LimitTexts kLoLim = {
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di avviso "
    "inferiore  |es|Límite inferior de advertencia",
    "The setting for the lower warning limit in engineering units  |de|Ausgangswert, ab dem eine untere Warnung "
    "erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso inferiore  |es|Valor de salida a partir "
    "del cual se genera una advertencia inferior"};

const LimitTexts kHiLim = {
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di avviso "
    "superiore  |es|Límite superior de advertencia",
    "The setting for the upper warning limit in engineering units  |de|Ausgangswert, ab dem eine obere Warnung "
    "erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso superiore  |es|valor de salida a partir "
    "del cual se genera una advertencia superior"};

const LimitTexts kHiHiLim = {
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  "
    "|es|Límite superior de alarma",
    "The setting for the upper alarm limit in engineering units  |de|Ausgangswert, ab dem ein oberer Alarm "
    "erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  |it|Valore di "
    "uscita a partire dal quale viene generato un allarme superiore  |es|Valor de salida a partir del cual se "
    "genera una alarma superior"};

const LimitTexts kAlarmHys = {
    "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse   |it|Isteresi valore limite  "
    "|es|Valor límite de la histéresis",
    "Hysteresis expressed in the engineering units of the output value   scale. An alarm occurs when a value "
    "exceeds an upper limit. The alarm's   status remains true until the value drops below the limit minus the   "
    "alarm hysteresis. The directions are reversed for low limit detection.   The hysteresis is also used for "
    "the warnings.  |de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.   Ein Alarm wird "
    "beim Überschreiten des oberen Alarmgrenzwerts erzeugt.   Der Alarm bleibt solange bestehen, bis der "
    "Ausgangswert unter die   Alarmgrenze minus der Hysterese sinkt. Die Hysterese wird bei dem   unteren "
    "Alarmgrenzwert addiert. Die Hysterese wird auch für die Warnungen   verwendet.  |fr|Hystérèse dans l'unité "
    "physique de l'échelle des valeurs de sortie.   Une alarme est générée si la limite d'alarme supérieure est "
    "dépassée.   L'alarme persiste jusqu'à ce que la valeur de sortie descende sous   la limite d'alarme "
    "inférieure de lhystérèse. L'hystérèse est additionnée   à la valeur d'alarme inférieure. L'hystérèse est "
    "également utilisée   pour les avertissements.  |it|Isteresi espressa nell'unità fisica della scala del "
    "valore di uscita.   Al superamento del valore limite superiore scatta un allarme. L'allarme   permane sino "
    "a che il valore di uscita non è sceso sotto al valore   limite detratta l'isteresi. L'isteresi viene "
    "sommata al valore limite   d'allarme inferiore. L'isteresi viene utilizzata anche per i messaggi   di "
    "allarme.  |es|histéresis representada en unidades técnicas de la escala de valor   de salida. Una alarma "
    "se activa al superarse el valor límite superior   de alarma. Una alarma persiste hasta que el valor "
    "inicial desciende   por debajo del límite de alarma menos la histéresis. La histéresis   se suma al valor "
    "límite inferior de alarma y se utiliza también para   generar advertencias. "};

// The default goes in as given: the doubles ±3.4e38 or the integer 0.
CDDObject* limit(CAttributeCalculation& calc, Context context, CDDObject* obj, const LimitTexts& texts,
                 Number defaultValue)
{
    VariableSteps v(calc, context, obj);
    v.label(texts.label);
    v.help(texts.help);
    v.classes({14});
    v.floatType(-1);
    v.defaultValue(defaultValue);
    v.displayFormat(".2f");
    v.handling(ReadWrite);
    return v.done();
}

Number lowLimit(LowLimitDefault kind) { return kind == LowLimitDefault::IntegerZero ? Number(0) : Number(-3.4e38); }

CDDObject* loLoLim(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    return limit(calc, context, obj, kLoLoLim, lowLimit(t.loLoLimDefault));
}

CDDObject* loLim(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    return limit(calc, context, obj, kLoLim, lowLimit(t.loLimDefault));
}

CDDObject* hiLim(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return limit(calc, context, obj, kHiLim, 3.4e38);
}

CDDObject* hiHiLim(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return limit(calc, context, obj, kHiHiLim, 3.4e38);
}

CDDObject* alarmHys(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return limit(calc, context, obj, kAlarmHys, 0);
}

// A local of the unit bookkeeping: no text but an empty label, no handling step. Its size and
// default follow its role only.
CDDObject* unitLocal(CAttributeCalculation& calc, Context context, CDDObject* obj, int size, int defaultValue)
{
    VariableSteps v(calc, context, obj);
    v.emptyLabel();
    v.classes({12});
    v.unsignedType(size);
    v.defaultValue(defaultValue);
    return v.done();
}

// Never read or written by anything: whether the unit of a flow has left its default.
CDDObject* unitIsNoLongerDefault(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return unitLocal(calc, context, obj, 1, 0);
}

// The channel the save method saw last; 1 is no channel, so the first save always records one.
CDDObject* lastChannel(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return unitLocal(calc, context, obj, 2, 1);
}

// The units last used with mass flow (t) and with volume flow (m³).
CDDObject* massFlowUnit(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return unitLocal(calc, context, obj, 2, 1092);
}

CDDObject* volumeFlowUnit(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return unitLocal(calc, context, obj, 2, 1034);
}

} // namespace

TOTALIZER_CALLBACKS(, _TOT_lo_lo_lim, loLoLim)
TOTALIZER_CALLBACKS(, _TOT_lo_lim, loLim)
TOTALIZER_CALLBACKS(, _TOT_hi_lim, hiLim)
TOTALIZER_CALLBACKS(, _TOT_hi_hi_lim, hiHiLim)
TOTALIZER_CALLBACKS(, _TOT_alarm_hys, alarmHys)
TOTALIZER_CALLBACKS(local_, _TOT_volflow_unit_is_no_longer_default, unitIsNoLongerDefault)
TOTALIZER_CALLBACKS(local_, _TOT_massflow_unit_is_no_longer_default, unitIsNoLongerDefault)
TOTALIZER_CALLBACKS(local_, _TOT_channel_new, lastChannel)

// The unit locals are named by the totalizer's number (tot1 for func2).
CDDObject* CAttributeCalculation::calc_local_tot1_unit_massflow(Context c, CDDObject* o) { return massFlowUnit(*this, c, o, totalizer::kFunc2); }
CDDObject* CAttributeCalculation::calc_local_tot2_unit_massflow(Context c, CDDObject* o) { return massFlowUnit(*this, c, o, totalizer::kFunc3); }
CDDObject* CAttributeCalculation::calc_local_tot3_unit_massflow(Context c, CDDObject* o) { return massFlowUnit(*this, c, o, totalizer::kFunc4); }
CDDObject* CAttributeCalculation::calc_local_tot1_unit_volflow(Context c, CDDObject* o) { return volumeFlowUnit(*this, c, o, totalizer::kFunc2); }
CDDObject* CAttributeCalculation::calc_local_tot2_unit_volflow(Context c, CDDObject* o) { return volumeFlowUnit(*this, c, o, totalizer::kFunc3); }
CDDObject* CAttributeCalculation::calc_local_tot3_unit_volflow(Context c, CDDObject* o) { return volumeFlowUnit(*this, c, o, totalizer::kFunc4); }
