// The mode parameter, the alarm summary and the batch information of an analog input block. The
// modes offer AUTO, MAN and out of service; the alarm summaries the four limit alarm bits and the
// parameter modification.
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "BlockStandardParameters.h"
#include "ModeAndAlarmTables.h"

namespace {

using analog_input::AnalogInputInstance;

template <CDDObject* (*body)(CAttributeCalculation&, Context, CDDObject*, EnumeratorTable)>
CDDObject* mode(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    return body(calc, context, obj, kAutoManOutOfServiceEntries);
}

struct Texts {
    const char* label;
    const char* help;
};

const Texts kCurrentAlarmSum{
    "Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  |it|Allarme cumulativo attuale  |es|Alarma agrupada actual",
    "The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  |fr|Alarme groupée pour l'état d'alarme ACTUEL  |it|Allarme cumulativo per lo stato di allarme ATTUALE  |es|La alarma agrupada para el status de alarma ACTUAL.",
};
const Texts kUnacknowledgedAlarmSum{
    "Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  |it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar",
    "The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  |fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  |it|Allarme cumulativo per stato di allarme NON CONFERMATO.  |es|Alarma agrupada para el status IGNORADO.",
};
const Texts kUnreportedAlarmSum{
    "Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  |it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada",
    "The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  |fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  |it|Allarme cumulativo per stato di allarme NON SEGNALATO  |es|Alarma agrupada para el status de alarma NO DECLARADA.",
};
const Texts kDisabledAlarmSum{
    "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  |it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada",
    "The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  |fr|Somme d'alarme pour l'état d'alarme DESACTIVE  |it|Allarme cumulativo per stato di allarme DISATTIVATO.  |es|Alarma agrupada para el status de alarma DESACTIVADA.",
};

CDDObject* alarmSum(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&,
                    const Texts& texts)
{
    VariableSteps v(calc, context, obj);
    v.label(texts.label);
    v.help(texts.help);
    v.classes({9, 14});
    v.bitEnumeratedType(2, 32768);
    v.bitEnumerators(kLimitAlarmSummaryEntries);
    v.handling(Read);
    return v.done();
}

const Texts kBatchId{
    "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID",
    "Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, alarms ...) to the batch.  "
    "|de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   der gerätespezifischen Information (z. B. Fehler, Alarme,...) zu   erlauben.  "
    "|fr|Identifie un lot pour permettre l'affectation des informations spécifiques   à l'appareil (par ex. erreurs, alarmes,...).  "
    "|it|Batch ID: identifica un determinato batch, che permette la trasmissione   di informazioni specifiche del dispositivo (ad es. guasti, allarmi....).  "
    "|es|Batch ID: identifica una receta determinada que permite la asignación   de la información específica del aparato (p.ej. fallos, alarmas, ...)",
};
const Texts kBatchUnit{
    "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit",
    "Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, drier).  "
    "|de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   zugeordnete Einheit (z. B. Reaktor, Zentrifuge, Trockner).  "
    "|fr|Identifie la procédure de recette de commande active ou l'entité   associée (par ex. réacteur, centrifigeuse, séchoir).  "
    "|it|Batch Unit: identifica la procedura attiva del programma di controllo   sull'unità assegnata (ad es. reattore, centrifuga, essiccatore).  "
    "|es|Batch Unit: identifica el proceso activo en la unidad de control   de la receta o la unidad correspondiente (p.ej. reactor, centrífuga,   secadora).",
};
const Texts kBatchOperation{
    "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation",
    "Identifies the active Control Recipe Operation.  "
    "|de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  "
    "|fr|Identifie l'opération de recette de commande active.  "
    "|it|Batch Operation: identifica l'uso attivo del programma di controllo.  "
    "|es|Batch Operation: identifica la operación activa en el control de   la receta.",
};
const Texts kBatchPhase{
    "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase",
    "Identifies the active Control Recipe Phase.  "
    "|de|Batch Phase: identifiziert die aktive Steuerrezeptphase.  "
    "|fr|Identifie la phase de recette de commande active  "
    "|it|Batch Phase: identifica la fase attiva del programma di controllo  "
    "|es|Batch Phase: identifica la fase activa en el control de la receta",
};

// The batch record: unsigned, writable, default 0; the identifier has four bytes, the others two.
CDDObject* batch(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&,
                 const Texts& texts, int size)
{
    VariableSteps v(calc, context, obj);
    v.label(texts.label);
    v.help(texts.help);
    v.classes({14});
    v.unsignedType(size);
    v.defaultValue(0);
    v.handling(ReadWrite);
    return v.done();
}

} // namespace

// The mode parameter
ANALOG_INPUT_CALLBACKS(, _AI_target_mode, mode<targetModeVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_actual_mode, mode<actualModeVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_permitted_mode, mode<permittedModeVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_normal_mode, mode<normalModeVariable>)

// The alarm summary record
ANALOG_INPUT_CALLBACKS(, _AI_current_state_alarm_sum, alarmSum, kCurrentAlarmSum)
ANALOG_INPUT_CALLBACKS(, _AI_unacknowledged_state_alarm_sum, alarmSum, kUnacknowledgedAlarmSum)
ANALOG_INPUT_CALLBACKS(, _AI_unreported_state_alarm_sum, alarmSum, kUnreportedAlarmSum)
ANALOG_INPUT_CALLBACKS(, _AI_disabled_state_alarm_sum, alarmSum, kDisabledAlarmSum)

// The batch record
ANALOG_INPUT_CALLBACKS(, _AI_batch_id, batch, kBatchId, 4)
ANALOG_INPUT_CALLBACKS(, _AI_batch_unit, batch, kBatchUnit, 2)
ANALOG_INPUT_CALLBACKS(, _AI_batch_operation, batch, kBatchOperation, 2)
ANALOG_INPUT_CALLBACKS(, _AI_batch_phase, batch, kBatchPhase, 2)
