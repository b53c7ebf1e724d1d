// The bodies and texts of the parameters that the function blocks offer alike.
#include "FunctionBlockParameters.h"

#include "BlockStandardParameters.h"
#include "ModeAndAlarmTables.h"

CDDObject* functionBlockObjectVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    return blockObjectVariable(calc, context, obj, 2, "Function Block  "
                                                      "|de|Function Block  "
                                                      "|fr|Bloc fonctionnel  "
                                                      "|it|Blocco funzionale  "
                                                      "|es|Bloque de función");
}

// ---- the alarm summary record ----

constinit const FieldTexts kCurrentStateAlarmSum{
    "Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  |it|Allarme cumulativo attuale  |es|Alarma agrupada actual",
    "The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  |fr|Alarme groupée pour l'état d'alarme ACTUEL  |it|Allarme cumulativo per lo stato di allarme ATTUALE  |es|La alarma agrupada para el status de alarma ACTUAL.",
};
constinit const FieldTexts kUnacknowledgedStateAlarmSum{
    "Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  |it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar",
    "The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  |fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  |it|Allarme cumulativo per stato di allarme NON CONFERMATO.  |es|Alarma agrupada para el status IGNORADO.",
};
constinit const FieldTexts kUnreportedStateAlarmSum{
    "Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  |it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada",
    "The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  |fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  |it|Allarme cumulativo per stato di allarme NON SEGNALATO  |es|Alarma agrupada para el status de alarma NO DECLARADA.",
};
constinit const FieldTexts kDisabledStateAlarmSum{
    "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  |it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada",
    "The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  |fr|Somme d'alarme pour l'état d'alarme DESACTIVE  |it|Allarme cumulativo per stato di allarme DISATTIVATO.  |es|Alarma agrupada para el status de alarma DESACTIVADA.",
};

CDDObject* alarmSummaryVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                const FieldTexts& texts, RecordPrefix prefix)
{
    VariableSteps v(calc, context, obj);
    if (prefix == RecordPrefix::Cleared) {
        v.emptyLabel();
        v.classes({14});
    }
    v.label(texts.label);
    v.help(texts.help);
    v.classes({9, 14});
    v.bitEnumeratedType(2, 32768);
    v.bitEnumerators(kLimitAlarmSummaryEntries);
    v.handling(Read);
    return v.done();
}

// ---- the batch record ----

constinit const BatchField kBatchId{
    {
        "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID",
        "Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, alarms ...) to the batch.  "
        "|de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   der gerätespezifischen Information (z. B. Fehler, Alarme,...) zu   erlauben.  "
        "|fr|Identifie un lot pour permettre l'affectation des informations spécifiques   à l'appareil (par ex. erreurs, alarmes,...).  "
        "|it|Batch ID: identifica un determinato batch, che permette la trasmissione   di informazioni specifiche del dispositivo (ad es. guasti, allarmi....).  "
        "|es|Batch ID: identifica una receta determinada que permite la asignación   de la información específica del aparato (p.ej. fallos, alarmas, ...)",
    },
    4,
};
constinit const BatchField kBatchUnit{
    {
        "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit",
        "Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, drier).  "
        "|de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   zugeordnete Einheit (z. B. Reaktor, Zentrifuge, Trockner).  "
        "|fr|Identifie la procédure de recette de commande active ou l'entité   associée (par ex. réacteur, centrifigeuse, séchoir).  "
        "|it|Batch Unit: identifica la procedura attiva del programma di controllo   sull'unità assegnata (ad es. reattore, centrifuga, essiccatore).  "
        "|es|Batch Unit: identifica el proceso activo en la unidad de control   de la receta o la unidad correspondiente (p.ej. reactor, centrífuga,   secadora).",
    },
    2,
};
constinit const BatchField kBatchOperation{
    {
        "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation",
        "Identifies the active Control Recipe Operation.  "
        "|de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  "
        "|fr|Identifie l'opération de recette de commande active.  "
        "|it|Batch Operation: identifica l'uso attivo del programma di controllo.  "
        "|es|Batch Operation: identifica la operación activa en el control de   la receta.",
    },
    2,
};
constinit const BatchField kBatchPhase{
    {
        "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase",
        "Identifies the active Control Recipe Phase.  "
        "|de|Batch Phase: identifiziert die aktive Steuerrezeptphase.  "
        "|fr|Identifie la phase de recette de commande active  "
        "|it|Batch Phase: identifica la fase attiva del programma di controllo  "
        "|es|Batch Phase: identifica la fase activa en el control de la receta",
    },
    2,
};

CDDObject* batchVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, const BatchField& field)
{
    VariableSteps v(calc, context, obj);
    v.label(field.texts.label);
    v.help(field.texts.help);
    v.classes({14});
    v.unsignedType(field.size);
    v.defaultValue(0);
    v.handling(ReadWrite);
    return v.done();
}

// ---- the limit alarm records ----

namespace {

constexpr const char* kNoAlarm = "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma";
constexpr const char* kNoWarning = "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia";
constexpr const char* kUnacknowledgedAlarms = "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  |es|Alarmas ignoradas";
constexpr const char* kUnacknowledgedWarnings = "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  |es|Advertencias ignoradas";
constexpr const char* kAlarmValue = "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  |es|Valor de salida de la alarma";
constexpr const char* kWarningValue = "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita avviso  |es|Valor de salida de advertencia";

const char* summaryBitText(std::uint32_t bit)
{
    for (const EnumeratorEntry& e : kLimitAlarmSummaryEntries)
        if (static_cast<std::uint32_t>(e.value) == bit)
            return e.description;
    return "";
}

} // namespace

constinit const LimitAlarmRecord kHiHiAlarmRecord{
    kNoAlarm, 512, kUnacknowledgedAlarms,
    "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  |es|Status: El status del valor límite superior de la alarma.",
    "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'alarme   |it|Causa del superamento verso l'alto del valore limite allarme.  |es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    kAlarmValue,
    "Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore limite allarme  |es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de la alarma ",
};

constinit const LimitAlarmRecord kHiAlarmRecord{
    kNoWarning, 1024, kUnacknowledgedWarnings,
    "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement inférieure  |it|Stato: Stato per il valore limite superiore avviso  |es|Status: El status del valor limite superior de advertencia. ",
    "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso l'alto del valore limite avviso.  |es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior",
    kWarningValue,
    "Warning Output Value: The output value at the time of the upper warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior de advertencia",
};

constinit const LimitAlarmRecord kLoAlarmRecord{
    kNoWarning, 4096, kUnacknowledgedWarnings,
    "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement supérieure  |it|Stato: stato per il valore limite inferiore avviso  |es|Status: El status del valor límite inferior de advertencia.",
    "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso il basso del valore limite avviso.  |es|Causa para haber quedado por debajo del valor límite inferior de   advertencia ",
    kWarningValue,
    "Warning Output Value: The output value at the time of the lower warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del límite inferior de advertencia.",
};

constinit const LimitAlarmRecord kLoLoAlarmRecord{
    kNoAlarm, 2048, kUnacknowledgedAlarms,
    "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  |es|Status: el status del valor límite inferior de la alarma. ",
    "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'alarme  |it|Causa del superamento verso il basso del valore limite allarme.  |es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. ",
    kAlarmValue,
    "Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore limite d'allarme  |es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite inferior de alarma. ",
};

CDDObject* limitAlarmUnacknowledgedVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                            const LimitAlarmRecord& record)
{
    VariableSteps v(calc, context, obj);
    v.label(record.unacknowledgedLabel);
    v.help(" ");
    v.classes({9, 14});
    v.unsignedType(1);
    v.handling(Read);
    return v.done();
}

CDDObject* limitAlarmStateVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                   const LimitAlarmRecord& record)
{
    VariableSteps v(calc, context, obj);
    v.label("Status  |de|Status  |fr|Etat  |it|Stato  |es|Status");
    v.help(record.stateHelp);
    v.classes({9, 14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, record.noAlarm);
    v.enumerator(1, summaryBitText(record.summaryBit));
    v.handling(Read);
    return v.done();
}

CDDObject* limitAlarmTimeStampVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                       const LimitAlarmRecord&)
{
    VariableSteps v(calc, context, obj);
    v.label("Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora");
    v.help("The time of day when a change in limit state was detected that was   unreported.  |de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  |fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  |it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  |es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ");
    v.classes({9, 14});
    v.dateTimeType();
    v.handling(Read);
    return v.done();
}

CDDObject* limitAlarmSubcodeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                     const LimitAlarmRecord& record)
{
    VariableSteps v(calc, context, obj);
    v.label("Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa");
    v.help(record.subcodeHelp);
    v.classes({9, 14});
    v.unsignedType(2);
    v.handling(Read);
    return v.done();
}

CDDObject* limitAlarmValueVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                   const LimitAlarmRecord& record)
{
    VariableSteps v(calc, context, obj);
    v.label(record.valueLabel);
    v.help(record.valueHelp);
    v.classes({9, 14});
    v.floatType(-1);
    v.handling(Read);
    return v.done();
}
