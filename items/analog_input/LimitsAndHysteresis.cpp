// The alarm hysteresis and the four limits of an analog input block. Their display format follows
// the block's decimal point and their own current value at every request; the hysteresis defaults
// to a hundredth of the output span. Each names the block's hysteresis check as post-edit action.
#include "Steps.h"

#include "AnalogInputInstance.h"

namespace {

using analog_input::AnalogInputInstance;

struct Limit {
    std::int32_t AnalogInputInstance::*self;
    const char* label;
    const char* help;
    bool defaultFromRange;   // the hysteresis: a hundredth of the output span
    double defaultValue;     // the limits
};

const Limit kHysteresis{
    &AnalogInputInstance::funcN_AI_alarm_hys,
    "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse   |it|Isteresi valore limite  |es|Valor límite de la histéresis",
    "Hysteresis expressed in the engineering units of the output value   scale. An alarm occurs when a value exceeds an upper limit. The alarm's   status remains true until the value drops below the limit minus the   alarm hysteresis. The directions are reversed for low limit detection.   The hysteresis is also used for the warnings.  "
    "|de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.   Ein Alarm wird beim Überschreiten des oberen Alarmgrenzwerts erzeugt.   Der Alarm bleibt solange bestehen, bis der Ausgangswert unter die   Alarmgrenze minus der Hysterese sinkt. Die Hysterese wird bei dem   unteren Alarmgrenzwert addiert. Die Hysterese wird auch für die Warnungen   verwendet.  "
    "|fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.   Une alarme est générée si la limite d'alarme supérieure est dépassée.   L'alarme persiste jusqu'à ce que la valeur de sortie descende sous   la limite d'alarme inférieure de lhystérèse. L'hystérèse est additionnée   à la valeur d'alarme inférieure. L'hystérèse est également utilisée   pour les avertissements.  "
    "|it|Isteresi espressa nell'unità fisica della scala del valore di uscita.   Al superamento del valore limite superiore scatta un allarme. L'allarme   permane sino a che il valore di uscita non è sceso sotto al valore   limite detratta l'isteresi. L'isteresi viene sommata al valore limite   d'allarme inferiore. L'isteresi viene utilizzata anche per i messaggi   di allarme.  "
    "|es|histéresis representada en unidades técnicas de la escala de valor   de salida. Una alarma se activa al superarse el valor límite superior   de alarma. Una alarma persiste hasta que el valor inicial desciende   por debajo del límite de alarma menos la histéresis. La histéresis   se suma al valor límite inferior de alarma y se utiliza también para   generar advertencias. ",
    true,
    0.0,
};

const Limit kHiHiLim{
    &AnalogInputInstance::funcN_AI_hi_hi_lim,
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  |es|Límite superior de alarma",
    "The setting for the upper alarm limit in engineering units  |de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  |it|Valore di uscita a partire dal quale viene generato un allarme superiore  |es|Valor de salida a partir del cual se genera una alarma superior",
    false,
    3.4E+38,
};

const Limit kHiLim{
    &AnalogInputInstance::funcN_AI_hi_lim,
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di avviso superiore  |es|Límite superior de advertencia",
    "The setting for the upper warning limit in engineering units  |de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est généré.  |it|Valore di uscita a partire dal quale viene generato un avviso superiore  |es|valor de salida a partir del cual se genera una advertencia superior",
    false,
    3.4E+38,
};

const Limit kLoLim{
    &AnalogInputInstance::funcN_AI_lo_lim,
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di avviso inferiore  |es|Límite inferior de advertencia",
    "The setting for the lower warning limit in engineering units  |de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est généré.  |it|Valore di uscita a partire dal quale viene generato un avviso inferiore  |es|Valor de salida a partir del cual se genera una advertencia inferior",
    false,
    -3.4E+38,
};

const Limit kLoLoLim{
    &AnalogInputInstance::funcN_AI_lo_lo_lim,
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  |es|Límite inferior de alarma",
    "The setting for the lower alarm limit in engineering units  |de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  |it|Valore di uscita a partire dal quale viene generato un allarme inferiore  |es|Valor de salida a partir del cual se genera una alarma inferior",
    false,
    -3.4E+38,
};

CDDObject* limit(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai,
                 const Limit& limit)
{
    VariableSteps v(calc, context, obj);
    v.label(limit.label);
    v.help(limit.help);
    v.classes({14});
    v.floatType(-1);
    if (limit.defaultFromRange)
        v.defaultFromRange(ai.funcN_AI_out_lower_range_value, ai.funcN_AI_out_upper_range_value);
    else
        v.defaultValue(limit.defaultValue);
    v.displayFormatByValue(ai.*limit.self, ai.funcN_AI_out_decimal_point);
    v.handling(ReadWrite);
    v.postEditActions({ai.method_check_funcN_AI_alarm_hys});
    return v.done();
}

} // namespace

ANALOG_INPUT_CALLBACKS(, _AI_alarm_hys, limit, kHysteresis)
ANALOG_INPUT_CALLBACKS(, _AI_hi_hi_lim, limit, kHiHiLim)
ANALOG_INPUT_CALLBACKS(, _AI_hi_lim, limit, kHiLim)
ANALOG_INPUT_CALLBACKS(, _AI_lo_lim, limit, kLoLim)
ANALOG_INPUT_CALLBACKS(, _AI_lo_lo_lim, limit, kLoLoLim)
