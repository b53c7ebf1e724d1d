// The alarm summaries, the batch record and the four limit alarm records of a totalizer block:
// constant, read-only apart from the batch record, and alike in the three blocks.
#include "Steps.h"

#include "ModeAndAlarmTables.h"
#include "TotalizerInstance.h"

using totalizer::TotalizerInstance;

namespace {

// ---- alarm summaries ----

constexpr EnumeratorEntry kLimitAlarmBits[] = {
    {512, "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite superiore allarme   |es|Valor límite superior de la alarma", ""},
    {1024, "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  |it|Valore limite superiore avviso   |es|Valor límite superior de advertencia", ""},
    {2048, "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  |it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma", ""},
    {4096, "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  |it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia", ""},
};

// The summary fields are members of one record: the label is cleared and the record's class set
// before the field's own attributes.
CDDObject* alarmSum(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label, const char* help)
{
    VariableSteps v(calc, context, obj);
    v.emptyLabel();
    v.classes({14});
    v.label(label);
    v.help(help);
    v.classes({9, 14});
    v.bitEnumeratedType(2, 32768);
    v.bitEnumerators(kLimitAlarmBits);
    for (const auto& e : kAlarmSummaryEntries)
        if (e.value == 32768)   // parameter modification
            v.bitEnumerator(32768, e.description, e.help);
    v.handling(Read);
    return v.done();
}

CDDObject* currentStateAlarmSum(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return alarmSum(calc, context, obj,
                    "Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  |it|Allarme cumulativo attuale  |es|Alarma agrupada actual",
                    "The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  |fr|Alarme groupée pour l'état d'alarme ACTUEL  |it|Allarme cumulativo per lo stato di allarme ATTUALE  |es|La alarma agrupada para el status de alarma ACTUAL.");
}

CDDObject* unacknowledgedStateAlarmSum(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                       const TotalizerInstance&)
{
    return alarmSum(calc, context, obj,
                    "Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  |it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar",
                    "The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  |fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  |it|Allarme cumulativo per stato di allarme NON CONFERMATO.  |es|Alarma agrupada para el status IGNORADO.");
}

CDDObject* unreportedStateAlarmSum(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                   const TotalizerInstance&)
{
    return alarmSum(calc, context, obj,
                    "Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  |it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada",
                    "The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  |fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  |it|Allarme cumulativo per stato di allarme NON SEGNALATO  |es|Alarma agrupada para el status de alarma NO DECLARADA.");
}

CDDObject* disabledStateAlarmSum(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return alarmSum(calc, context, obj,
                    "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  |it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada",
                    "The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  |fr|Somme d'alarme pour l'état d'alarme DESACTIVE  |it|Allarme cumulativo per stato di allarme DISATTIVATO.  |es|Alarma agrupada para el status de alarma DESACTIVADA.");
}

// ---- batch record ----

CDDObject* batchField(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label,
                      const char* help, int size)
{
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(help);
    v.classes({14});
    v.unsignedType(size);
    v.defaultValue(0);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* batchId(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return batchField(calc, context, obj, "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID",
                      "Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, alarms ...) to the batch.  "
                      "|de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   der gerätespezifischen Information (z. B. Fehler, Alarme,...) zu   erlauben.  "
                      "|fr|Identifie un lot pour permettre l'affectation des informations spécifiques   à l'appareil (par ex. erreurs, alarmes,...).  "
                      "|it|Batch ID: identifica un determinato batch, che permette la trasmissione   di informazioni specifiche del dispositivo (ad es. guasti, allarmi....).  "
                      "|es|Batch ID: identifica una receta determinada que permite la asignación   de la información específica del aparato (p.ej. fallos, alarmas, ...)",
                      4);
}

CDDObject* batchUnit(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return batchField(calc, context, obj, "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit",
                      "Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, drier).  "
                      "|de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   zugeordnete Einheit (z. B. Reaktor, Zentrifuge, Trockner).  "
                      "|fr|Identifie la procédure de recette de commande active ou l'entité   associée (par ex. réacteur, centrifigeuse, séchoir).  "
                      "|it|Batch Unit: identifica la procedura attiva del programma di controllo   sull'unità assegnata (ad es. reattore, centrifuga, essiccatore).  "
                      "|es|Batch Unit: identifica el proceso activo en la unidad de control   de la receta o la unidad correspondiente (p.ej. reactor, centrífuga,   secadora).",
                      2);
}

CDDObject* batchOperation(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return batchField(calc, context, obj, "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation",
                      "Identifies the active Control Recipe Operation.  "
                      "|de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  "
                      "|fr|Identifie l'opération de recette de commande active.  "
                      "|it|Batch Operation: identifica l'uso attivo del programma di controllo.  "
                      "|es|Batch Operation: identifica la operación activa en el control de   la receta.",
                      2);
}

CDDObject* batchPhase(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return batchField(calc, context, obj, "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase",
                      "Identifies the active Control Recipe Phase.  "
                      "|de|Batch Phase: identifiziert die aktive Steuerrezeptphase.  "
                      "|fr|Identifie la phase de recette de commande active  "
                      "|it|Batch Phase: identifica la fase attiva del programma di controllo  "
                      "|es|Batch Phase: identifica la fase activa en el control de la receta",
                      2);
}

// ---- limit alarm records ----

// The texts of one limit's record (hi_hi, hi, lo, lo_lo). Alarms and warnings share some texts;
// the others differ for each limit in more than the words that name it.
struct LimitTexts {
    const char* unacknowledgedLabel;
    const char* stateHelp;
    const char* stateNone;    // enumerator 0
    const char* stateLimit;   // enumerator 1
    const char* subcodeHelp;
    const char* valueLabel;
    const char* valueHelp;
};

const char* const kUnacknowledgedAlarms =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  |es|Alarmas ignoradas";
const char* const kUnacknowledgedWarnings =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  |es|Advertencias ignoradas";
const char* const kNoAlarm = "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma";
const char* const kNoWarning = "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia";
const char* const kAlarmValue =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  |es|Valor de salida de la alarma";
const char* const kWarningValue =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita avviso  |es|Valor de salida de advertencia";

const LimitTexts kHiHi{
    kUnacknowledgedAlarms,
    "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  |es|Status: El status del valor límite superior de la alarma.",
    kNoAlarm,
    kLimitAlarmBits[0].description,
    "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'alarme   |it|Causa del superamento verso l'alto del valore limite allarme.  |es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    kAlarmValue,
    "Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore limite allarme  |es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de la alarma ",
};

const LimitTexts kHi{
    kUnacknowledgedWarnings,
    "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement inférieure  |it|Stato: Stato per il valore limite superiore avviso  |es|Status: El status del valor limite superior de advertencia. ",
    kNoWarning,
    kLimitAlarmBits[1].description,
    "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso l'alto del valore limite avviso.  |es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior",
    kWarningValue,
    "Warning Output Value: The output value at the time of the upper warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior de advertencia",
};

const LimitTexts kLo{
    kUnacknowledgedWarnings,
    "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement supérieure  |it|Stato: stato per il valore limite inferiore avviso  |es|Status: El status del valor límite inferior de advertencia.",
    kNoWarning,
    kLimitAlarmBits[3].description,
    "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso il basso del valore limite avviso.  |es|Causa para haber quedado por debajo del valor límite inferior de   advertencia ",
    kWarningValue,
    "Warning Output Value: The output value at the time of the lower warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del límite inferior de advertencia.",
};

const LimitTexts kLoLo{
    kUnacknowledgedAlarms,
    "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  |es|Status: el status del valor límite inferior de la alarma. ",
    kNoAlarm,
    kLimitAlarmBits[2].description,
    "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'alarme  |it|Causa del superamento verso il basso del valore limite allarme.  |es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. ",
    kAlarmValue,
    "Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore limite d'allarme  |es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite inferior de alarma. ",
};

CDDObject* unacknowledged(CAttributeCalculation& calc, Context context, CDDObject* obj, const LimitTexts& t)
{
    VariableSteps v(calc, context, obj);
    v.label(t.unacknowledgedLabel);
    v.help(" ");
    v.classes({9, 14});
    v.unsignedType(1);
    v.handling(Read);
    return v.done();
}

CDDObject* state(CAttributeCalculation& calc, Context context, CDDObject* obj, const LimitTexts& t)
{
    VariableSteps v(calc, context, obj);
    v.label("Status  |de|Status  |fr|Etat  |it|Stato  |es|Status");
    v.help(t.stateHelp);
    v.classes({9, 14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, t.stateNone);
    v.enumerator(1, t.stateLimit);
    v.handling(Read);
    return v.done();
}

CDDObject* timeStamp(CAttributeCalculation& calc, Context context, CDDObject* obj, const LimitTexts&)
{
    VariableSteps v(calc, context, obj);
    v.label("Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora");
    v.help("The time of day when a change in limit state was detected that was   unreported.  "
           "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
           "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
           "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  "
           "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ");
    v.classes({9, 14});
    v.dateTimeType();
    v.handling(Read);
    return v.done();
}

CDDObject* subcode(CAttributeCalculation& calc, Context context, CDDObject* obj, const LimitTexts& t)
{
    VariableSteps v(calc, context, obj);
    v.label("Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa");
    v.help(t.subcodeHelp);
    v.classes({9, 14});
    v.unsignedType(2);
    v.handling(Read);
    return v.done();
}

CDDObject* value(CAttributeCalculation& calc, Context context, CDDObject* obj, const LimitTexts& t)
{
    VariableSteps v(calc, context, obj);
    v.label(t.valueLabel);
    v.help(t.valueHelp);
    v.classes({9, 14});
    v.floatType(-1);
    v.handling(Read);
    return v.done();
}

// One field of one limit's record, as a member callback body.
using FieldBody = CDDObject* (*)(CAttributeCalculation&, Context, CDDObject*, const LimitTexts&);
template <const LimitTexts& texts, FieldBody body>
CDDObject* field(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return body(calc, context, obj, texts);
}

} // namespace

TOTALIZER_CALLBACKS(, _TOT_current_state_alarm_sum, currentStateAlarmSum)
TOTALIZER_CALLBACKS(, _TOT_unacknowledged_state_alarm_sum, unacknowledgedStateAlarmSum)
TOTALIZER_CALLBACKS(, _TOT_unreported_state_alarm_sum, unreportedStateAlarmSum)
TOTALIZER_CALLBACKS(, _TOT_disabled_state_alarm_sum, disabledStateAlarmSum)
TOTALIZER_CALLBACKS(, _TOT_batch_id, batchId)
TOTALIZER_CALLBACKS(, _TOT_batch_unit, batchUnit)
TOTALIZER_CALLBACKS(, _TOT_batch_operation, batchOperation)
TOTALIZER_CALLBACKS(, _TOT_batch_phase, batchPhase)

// The five fields of each limit's record, in record order.
#define TOTALIZER_LIMIT_RECORD(limit, texts)                                          \
    TOTALIZER_CALLBACKS(, _TOT_##limit##_alm_unacknowledged, (field<texts, unacknowledged>)) \
    TOTALIZER_CALLBACKS(, _TOT_##limit##_alm_state, (field<texts, state>))                   \
    TOTALIZER_CALLBACKS(, _TOT_##limit##_alm_time_stamp, (field<texts, timeStamp>))          \
    TOTALIZER_CALLBACKS(, _TOT_##limit##_alm_subcode, (field<texts, subcode>))               \
    TOTALIZER_CALLBACKS(, _TOT_##limit##_alm_value, (field<texts, value>))

TOTALIZER_LIMIT_RECORD(hi_hi, kHiHi)
TOTALIZER_LIMIT_RECORD(hi, kHi)
TOTALIZER_LIMIT_RECORD(lo, kLo)
TOTALIZER_LIMIT_RECORD(lo_lo, kLoLo)
