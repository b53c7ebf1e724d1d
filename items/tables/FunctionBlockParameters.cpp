// The bodies and texts of the parameters that the function blocks offer alike.
#include "FunctionBlockParameters.h"

#include "BlockStandardParameters.h"
#include "ModeAndAlarmTables.h"

#include <iterator>
#include <span>

namespace function_block {

// Every function block gets the same block object: the shared body from BlockStandardParameters
// with kind 2 and the function block name in five languages.
CDDObject* functionBlockObjectVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    return blockObjectVariable(calc, context, obj, 2, "Function Block  "
                                                      "|de|Function Block  "
                                                      "|fr|Bloc fonctionnel  "
                                                      "|it|Blocco funzionale  "
                                                      "|es|Bloque de función");
}

// ---- the alarm summary record ----

CDDObject* alarmSummaryVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, AlarmSumField field,
                                RecordPrefix prefix)
{
    // VariableSteps collects the attributes in call order and builds the item in done(). The
    // optional prefix steps therefore have to be issued before alarmSumSteps, which continues a
    // sequence already started.
    VariableSteps v(calc, context, obj);
    // With RecordPrefix::Cleared, the field first gets an empty label and class 14. With any other
    // prefix, alarmSumSteps is the first thing written.
    if (prefix == RecordPrefix::Cleared) {
        v.emptyLabel();
        v.classes({14});
    }
    // The field uses the limit alarm bit table instead of the default kAlarmSummaryEntries, with
    // largest index 32768 and no default value, passed to alarmSumSteps as an EnumeratedForm.
    alarmSumSteps(v, field, EnumeratedForm{32768, std::nullopt}, kLimitAlarmSummaryEntries);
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
// Batch unit, operation and phase use size 2, whereas the batch ID above uses size 4.
// batchVariable hands the size to unsignedType.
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
// Same size and layout as kBatchUnit; only the texts differ.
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
// Same size and layout as kBatchUnit; only the texts differ.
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

// One body serves all four batch fields. The BatchField supplies the label, help and unsigned
// size, and the rest is fixed: class 14, default 0, read and write access.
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

// These are the texts for state value 0 in limitAlarmStateVariable. The two alarm records take the
// alarm wording and the two warning records take the warning wording.
constexpr const char* kNoAlarm = "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma";
constexpr const char* kNoWarning = "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia";
// Labels of the unacknowledged field, split the same way between alarm and warning records.
constexpr const char* kUnacknowledgedAlarms = "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  |es|Alarmas ignoradas";
constexpr const char* kUnacknowledgedWarnings = "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  |es|Advertencias ignoradas";
// Labels of the output value field, again one for alarms and one for warnings.
constexpr const char* kAlarmValue = "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  |es|Valor de salida de la alarma";
constexpr const char* kWarningValue = "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita avviso  |es|Valor de salida de advertencia";

// Finds the text for state 1 by scanning kLimitAlarmSummaryEntries for the entry whose value
// equals the record's summary bit. Both sides are compared as std::uint32_t, so a bit stored as a
// negative int32 still matches. For example, kHiAlarmRecord passes 1024 and receives the
// description of the entry with value 1024. A bit that is not in the table yields an empty string
// rather than null, so the enumerator always receives a non-null pointer.
const char* summaryBitText(std::uint32_t bit)
{
    for (const EnumeratorEntry& e : kLimitAlarmSummaryEntries)
        if (static_cast<std::uint32_t>(e.value) == bit)
            return e.description;
    return "";
}

// Whether unacknowledged and the cause: unsigned record fields, read-only.
CDDObject* readOnlyUnsignedField(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label,
                                 const char* help, int size)
{
    // Shared by the unacknowledged and cause fields, which differ only in texts and size. Both get
    // classes 9 and 14, read-only access, and no default value, unlike the batch fields.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(help);
    v.classes({9, 14});
    v.unsignedType(size);
    v.handling(Read);
    return v.done();
}

} // namespace

// Records are built from positional initializers, so their order must follow the member order of
// LimitAlarmRecord. HiHi uses bit 512, Hi 1024, LoLo 2048 and Lo 4096. summaryBitText looks these
// bits up, and a bit with no match in kLimitAlarmSummaryEntries leaves state 1 with an empty text.
constinit const LimitAlarmRecord kHiHiAlarmRecord{
    kNoAlarm, 512, kUnacknowledgedAlarms,
    "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  |es|Status: El status del valor límite superior de la alarma.",
    "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'alarme   |it|Causa del superamento verso l'alto del valore limite allarme.  |es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    kAlarmValue,
    "Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore limite allarme  |es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de la alarma ",
};

// Hi pairs the warning texts with bit 1024.
constinit const LimitAlarmRecord kHiAlarmRecord{
    kNoWarning, 1024, kUnacknowledgedWarnings,
    "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement inférieure  |it|Stato: Stato per il valore limite superiore avviso  |es|Status: El status del valor limite superior de advertencia. ",
    "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso l'alto del valore limite avviso.  |es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior",
    kWarningValue,
    "Warning Output Value: The output value at the time of the upper warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior de advertencia",
};

// Lo is declared before LoLo but takes the higher bit, 4096 against 2048.
constinit const LimitAlarmRecord kLoAlarmRecord{
    kNoWarning, 4096, kUnacknowledgedWarnings,
    "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement supérieure  |it|Stato: stato per il valore limite inferiore avviso  |es|Status: El status del valor límite inferior de advertencia.",
    "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso il basso del valore limite avviso.  |es|Causa para haber quedado por debajo del valor límite inferior de   advertencia ",
    kWarningValue,
    "Warning Output Value: The output value at the time of the lower warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del límite inferior de advertencia.",
};

// LoLo pairs the alarm texts with bit 2048.
constinit const LimitAlarmRecord kLoLoAlarmRecord{
    kNoAlarm, 2048, kUnacknowledgedAlarms,
    "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  |es|Status: el status del valor límite inferior de la alarma. ",
    "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'alarme  |it|Causa del superamento verso il basso del valore limite allarme.  |es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. ",
    kAlarmValue,
    "Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore limite d'allarme  |es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite inferior de alarma. ",
};

// The unacknowledged field takes the record's own label, a help of a single space, and size 1.
CDDObject* limitAlarmUnacknowledgedVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                            const LimitAlarmRecord& record)
{
    return readOnlyUnsignedField(calc, context, obj, record.unacknowledgedLabel, " ", 1);
}

// Builds a two-value enumeration defaulting to 0. Value 0 shows the record's no-alarm or
// no-warning text. Value 1 shows the summary table's text for the record's bit, found by
// summaryBitText.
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

// The record parameter is unnamed because the time stamp is identical for all four records. The
// parameter list still matches the other limit alarm field bodies.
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

// The cause is a size-2 unsigned field with the record's own help, built by readOnlyUnsignedField
// with the same classes and access as the unacknowledged field.
CDDObject* limitAlarmSubcodeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                     const LimitAlarmRecord& record)
{
    return readOnlyUnsignedField(calc, context, obj, "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa",
                                 record.subcodeHelp, 2);
}

// The output value captured with the alarm is a read-only float, labelled for an alarm or a
// warning according to the record.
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

// ---- the limits, the hysteresis and the channel ----

constinit const FieldTexts kHiHiLimit{
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  |es|Límite superior de alarma",
    "The setting for the upper alarm limit in engineering units  |de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  |it|Valore di uscita a partire dal quale viene generato un allarme superiore  |es|Valor de salida a partir del cual se genera una alarma superior",
};
// Each FieldTexts pairs a label with its help. These constants hold only texts; no body in this
// file reads them.
constinit const FieldTexts kHiLimit{
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di avviso superiore  |es|Límite superior de advertencia",
    "The setting for the upper warning limit in engineering units  |de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est généré.  |it|Valore di uscita a partire dal quale viene generato un avviso superiore  |es|valor de salida a partir del cual se genera una advertencia superior",
};
constinit const FieldTexts kLoLimit{
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di avviso inferiore  |es|Límite inferior de advertencia",
    "The setting for the lower warning limit in engineering units  |de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est généré.  |it|Valore di uscita a partire dal quale viene generato un avviso inferiore  |es|Valor de salida a partir del cual se genera una advertencia inferior",
};
constinit const FieldTexts kLoLoLimit{
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  |es|Límite inferior de alarma",
    "The setting for the lower alarm limit in engineering units  |de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  |it|Valore di uscita a partire dal quale viene generato un allarme inferiore  |es|Valor de salida a partir del cual se genera una alarma inferior",
};
// A single hysteresis serves all four limits, as its help states for the warnings.
constinit const FieldTexts kAlarmHysteresis{
    "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse   |it|Isteresi valore limite  |es|Valor límite de la histéresis",
    "Hysteresis expressed in the engineering units of the output value   scale. An alarm occurs when a value exceeds an upper limit. The alarm's   status remains true until the value drops below the limit minus the   alarm hysteresis. The directions are reversed for low limit detection.   The hysteresis is also used for the warnings.  "
    "|de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.   Ein Alarm wird beim Überschreiten des oberen Alarmgrenzwerts erzeugt.   Der Alarm bleibt solange bestehen, bis der Ausgangswert unter die   Alarmgrenze minus der Hysterese sinkt. Die Hysterese wird bei dem   unteren Alarmgrenzwert addiert. Die Hysterese wird auch für die Warnungen   verwendet.  "
    "|fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.   Une alarme est générée si la limite d'alarme supérieure est dépassée.   L'alarme persiste jusqu'à ce que la valeur de sortie descende sous   la limite d'alarme inférieure de lhystérèse. L'hystérèse est additionnée   à la valeur d'alarme inférieure. L'hystérèse est également utilisée   pour les avertissements.  "
    "|it|Isteresi espressa nell'unità fisica della scala del valore di uscita.   Al superamento del valore limite superiore scatta un allarme. L'allarme   permane sino a che il valore di uscita non è sceso sotto al valore   limite detratta l'isteresi. L'isteresi viene sommata al valore limite   d'allarme inferiore. L'isteresi viene utilizzata anche per i messaggi   di allarme.  "
    "|es|histéresis representada en unidades técnicas de la escala de valor   de salida. Una alarma se activa al superarse el valor límite superior   de alarma. Una alarma persiste hasta que el valor inicial desciende   por debajo del límite de alarma menos la histéresis. La histéresis   se suma al valor límite inferior de alarma y se utiliza también para   generar advertencias. ",
};
// Only label and help are given here, with no value range.
constinit const FieldTexts kChannel{
    "Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal",
    "The number of the channel that is connected to this function   block. It defines the associated transducer block.  "
    "|de|Die Nummer des Kanals der mit diesem Funktionsblock verbunden   ist. Sie bestimmt den zugehörigen Transducer Block.  "
    "|fr|Numéro de la voie du matériel associé à ce bloc fonctionnel. Il détermine   le bloc transmetteur correspondant.  "
    "|it|Il numero del canale collegato a questo blocco funzionale.   Il numero del canale determina il blocco trasduttore.  "
    "|es|El número del canal que esta conectado con este bloque   de funciones. Define el bloque transductor correspondiente. ",
};

// ---- the collections ----

CDDObject* alarmSummaryCollection(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                  std::int32_t currentStateAlarmSum)
{
    // The collection has a single member whose item id the caller passes, so each block points
    // alarm_sum at its own alarm summary item.
    const CollectionMember members[] = {
        {"alarm_sum", currentStateAlarmSum, "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada"},
    };
    return CollectionSteps(calc, context, obj).collection(members);
}

CDDObject* shortNameCollection(CAttributeCalculation& calc, Context context, CDDObject* obj,
                               const ShortNameMembers& ids)
{
    // Members are listed in this order: mode, simulation, output, the four alarm states from
    // lowest to highest, then the four output values in the same order. Filtering below keeps this
    // order.
    const CollectionMember all[] = {
        {"actual_mode", ids.actualMode, "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual"},
        {"simulation_enabled", ids.simulationEnabled, "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"},
        {"out", ids.out, "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida"},
        {"lo_lo_alm_state", ids.loLoState, "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  |it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma"},
        {"lo_alm_state", ids.loState, "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  |it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia"},
        {"hi_alm_state", ids.hiState, "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  |it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia"},
        {"hi_hi_alm_state", ids.hiHiState, "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  |it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"},
        {"lo_lo_alm_value", ids.loLoValue, "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  |it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"},
        {"lo_alm_value", ids.loValue, "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  |it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia"},
        {"hi_alm_value", ids.hiValue, "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia"},
        {"hi_hi_alm_value", ids.hiHiValue, "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  |it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"},
    };
    // A block without a simulation switch leaves that member out.
    CollectionMember members[std::size(all)];
    // Copies only members with a nonzero id into the fixed-size array, keeping their order, so
    // count ends between 0 and 11. For example, ids.simulationEnabled of 0 drops that member and
    // leaves 10. Any other zero id is dropped the same way.
    std::size_t count = 0;
    for (const CollectionMember& m : all)
        if (m.variable != 0)
            members[count++] = m;
    // std::span(members, count) passes only the filled front of the array, so the
    // default-constructed slots after count are never seen.
    return CollectionSteps(calc, context, obj).collection(std::span(members, count));
}

// ---- commands and menus ----

CDDObject* parameterCommand(CAttributeCalculation& calc, Context context, CDDObject* obj, std::int32_t block,
                            int relativeIndex, enumDDCommandOperationType operation,
                            std::span<const DataItem> items)
{
    // The command addresses one block and a parameter index relative to that block, both set
    // before the data items.
    CommandSteps c(calc, context, obj);
    c.block(block);
    c.index(relativeIndex);
    // Any operation other than OPERATION_READ produces a write command, so the items become the
    // written data.
    if (operation == OPERATION_READ)
        c.read(items);
    else
        c.write(items);
    return c.done();
}

// The steps run in a fixed order: label, then items, then the entry ids in the order given by the
// caller.
CDDObject* entryMenu(CAttributeCalculation& calc, Context context, CDDObject* obj, MenuForm form,
                     const char* label, std::initializer_list<std::int32_t> entries)
{
    MenuSteps m(calc, context, obj, form);
    m.label(label);
    m.items();
    m.entries(entries);
    return m.done();
}

} // namespace function_block
