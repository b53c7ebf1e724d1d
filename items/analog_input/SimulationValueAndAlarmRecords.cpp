// The simulated value and the simulation switch of an analog input block, and its four limit alarm
// records (upper alarm, upper warning, lower warning, lower alarm), each read as a whole: whether
// unacknowledged, the state, the time stamp, the cause and the output value at the time of the alarm.
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "ModeAndAlarmTables.h"

namespace {

using analog_input::AnalogInputInstance;

CDDObject* simulateValue(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  |es|Valor de simulación");
    v.help("Simulation Value: Instead of the transmitter output value, the simulation   value is used as the input to the function block.  "
           "|de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der Simulationswert   als Eingang für den Funktionsblock verwendet.  "
           "|fr|Valeur de simulation : la valeur de simulation est utilisée en tant   qu'entrée du bloc fonctionnel à la place de la sortie du transmetteur.  "
           "|it|Valore di simulazione: Anziché il valore d'uscita del trasduttore   viene utilizzato il valore di simulazione come ingresso per il blocco   funzionale.  "
           "|es|Valor de simulación: el lugar del valor inicial del transductor de   medida, el valor de simulación es usa como la entrada al bloque funcional. ");
    v.classes({11, 14});
    v.floatType(-1);
    v.defaultValue(0.0);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* simulationEnabled(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación");
    v.help("Enable or disable of the Simulation  |de|Simulation freigeben oder sperren.  |fr|Libérer ou verrouiller la simulation.  |it|Abilita o blocca la simulazione.  |es|Habilitar o inhabilitar la simulación.");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido");
    v.enumerator(1, "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado");
    v.handling(ReadWrite);
    return v.done();
}

// ---- limit alarm records ----

const char* const kNoAlarm = "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma";
const char* const kNoWarning = "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia";
const char* const kUnacknowledgedAlarms = "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  |es|Alarmas ignoradas";
const char* const kUnacknowledgedWarnings = "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  |es|Advertencias ignoradas";
const char* const kAlarmValue = "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  |es|Valor de salida de la alarma";
const char* const kWarningValue = "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita avviso  |es|Valor de salida de advertencia";

// What differs between the four records: the texts; the limit text of the state's value 1 is the
// record's bit of the alarm summary.
struct AlarmRecord {
    const char* noAlarm;              // the state's value 0
    std::uint32_t summaryBit;         // the state's value 1
    const char* unacknowledgedLabel;
    const char* stateHelp;
    const char* subcodeHelp;
    const char* valueLabel;
    const char* valueHelp;
};

const AlarmRecord kHiHiAlarm{
    kNoAlarm, 512, kUnacknowledgedAlarms,
    "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  |es|Status: El status del valor límite superior de la alarma.",
    "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'alarme   |it|Causa del superamento verso l'alto del valore limite allarme.  |es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    kAlarmValue,
    "Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore limite allarme  |es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de la alarma ",
};

const AlarmRecord kHiAlarm{
    kNoWarning, 1024, kUnacknowledgedWarnings,
    "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement inférieure  |it|Stato: Stato per il valore limite superiore avviso  |es|Status: El status del valor limite superior de advertencia. ",
    "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso l'alto del valore limite avviso.  |es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior",
    kWarningValue,
    "Warning Output Value: The output value at the time of the upper warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior de advertencia",
};

const AlarmRecord kLoAlarm{
    kNoWarning, 4096, kUnacknowledgedWarnings,
    "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement supérieure  |it|Stato: stato per il valore limite inferiore avviso  |es|Status: El status del valor límite inferior de advertencia.",
    "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso il basso del valore limite avviso.  |es|Causa para haber quedado por debajo del valor límite inferior de   advertencia ",
    kWarningValue,
    "Warning Output Value: The output value at the time of the lower warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del límite inferior de advertencia.",
};

const AlarmRecord kLoLoAlarm{
    kNoAlarm, 2048, kUnacknowledgedAlarms,
    "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  |es|Status: el status del valor límite inferior de la alarma. ",
    "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'alarme  |it|Causa del superamento verso il basso del valore limite allarme.  |es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. ",
    kAlarmValue,
    "Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore limite d'allarme  |es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite inferior de alarma. ",
};

const char* summaryBitText(std::uint32_t bit)
{
    for (const EnumeratorEntry& e : kLimitAlarmSummaryEntries)
        if (static_cast<std::uint32_t>(e.value) == bit)
            return e.description;
    return "";
}

CDDObject* unacknowledged(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&,
                          const AlarmRecord& record)
{
    VariableSteps v(calc, context, obj);
    v.label(record.unacknowledgedLabel);
    v.help(" ");
    v.classes({9, 14});
    v.unsignedType(1);
    v.handling(Read);
    return v.done();
}

CDDObject* state(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&,
                 const AlarmRecord& record)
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

CDDObject* timeStamp(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&,
                     const AlarmRecord&)
{
    VariableSteps v(calc, context, obj);
    v.label("Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora");
    v.help("The time of day when a change in limit state was detected that was   unreported.  |de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  |fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  |it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  |es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ");
    v.classes({9, 14});
    v.dateTimeType();
    v.handling(Read);
    return v.done();
}

CDDObject* subcode(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&,
                   const AlarmRecord& record)
{
    VariableSteps v(calc, context, obj);
    v.label("Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa");
    v.help(record.subcodeHelp);
    v.classes({9, 14});
    v.unsignedType(2);
    v.handling(Read);
    return v.done();
}

CDDObject* alarmValue(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&,
                      const AlarmRecord& record)
{
    VariableSteps v(calc, context, obj);
    v.label(record.valueLabel);
    v.help(record.valueHelp);
    v.classes({9, 14});
    v.floatType(-1);
    v.handling(Read);
    return v.done();
}

} // namespace

ANALOG_INPUT_CALLBACKS(, _AI_simulate_value, simulateValue)
ANALOG_INPUT_CALLBACKS(, _AI_simulation_enabled, simulationEnabled)

#define ALARM_RECORD(record, texts)                                            \
    ANALOG_INPUT_CALLBACKS(, _AI_##record##_unacknowledged, unacknowledged, texts) \
    ANALOG_INPUT_CALLBACKS(, _AI_##record##_state, state, texts)               \
    ANALOG_INPUT_CALLBACKS(, _AI_##record##_time_stamp, timeStamp, texts)      \
    ANALOG_INPUT_CALLBACKS(, _AI_##record##_subcode, subcode, texts)           \
    ANALOG_INPUT_CALLBACKS(, _AI_##record##_value, alarmValue, texts)

ALARM_RECORD(hi_hi_alm, kHiHiAlarm)
ALARM_RECORD(hi_alm, kHiAlarm)
ALARM_RECORD(lo_alm, kLoAlarm)
ALARM_RECORD(lo_lo_alm, kLoLoAlarm)
