// The simulated value and the simulation switch of an analog input block, and its four limit alarm
// records (upper alarm, upper warning, lower warning, lower alarm), each read as a whole: whether
// unacknowledged, the state, the time stamp, the cause and the output value at the time of the alarm.
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "FunctionBlockParameters.h"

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

} // namespace

ANALOG_INPUT_CALLBACKS(, _AI_simulate_value, simulateValue)
ANALOG_INPUT_CALLBACKS(, _AI_simulation_enabled, simulationEnabled)

FUNCTION_BLOCK_LIMIT_ALARM_CALLBACKS(ANALOG_INPUT_CALLBACKS, _AI)
