// The filter time of an analog input block's input and the channel that connects the block to its
// transducer block output. Each block offers its own single channel (see the instance record).
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "FunctionBlockParameters.h"

namespace {

using analog_input::AnalogInputInstance;

// Builds the filter time variable. The instance record goes unused, so every analog input block
// gets the same label, help, default and limits.
CDDObject* filterTime(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  |it|Costante tempo filtro  |es|Constante de periodo de filtro");
    v.help("This parameter contains the time constant for the rise time of the   output up to a value of 63.21% resulting from a jump at the filter   input. The engineering unit of this parameter is always seconds.  "
           "|de|Zeitdauer für einen 63.21% Anstieg des Ausgangs als Folge einer Sprungänderung   am Filtereingang. Die Angabe erfolgt immer in Sekunden.  "
           "|fr|Temps requis pour que la sortie passe de 0 à 63.21% après la spécification   d'un nouvel échelon à l'entrée du filtre. Cette valeur est toujours   affichée en secondes.  "
           "|it|Questo parametro determina la costante del tempo per l'aumento da   0 a 63,21% della velocità d'uscita in seguito ad un cambiamento repentino   all'ingresso del filtro. L'informazione avviene sempre in secondi.  "
           "|es|Duración para un incremento de 63,21% de la salida como consecuencia   de un salto en la entrada del filtro. La unidad física en este caso   se expresa siempre en segundos ");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(1);
    // Values from 0 to 300 are accepted, in seconds by the constant unit set next; the default of
    // 1 lies inside this range.
    v.limits(0.0, 300);
    v.constantUnit("s");
    v.handling(ReadWrite);
    return v.done();
}

// Builds the channel variable from the block's instance record, offering exactly one enumerator:
// the block's own channel value with its text.
CDDObject* channel(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    VariableSteps v(calc, context, obj);
    v.label(function_block::kChannel.label);
    v.help(function_block::kChannel.help);
    v.classes({14});
    v.enumeratedType(2, ai.channelMaxEnumIndex);
    // Only a record with channelDefault set gets a default. That default is the channel value
    // itself, converted to int, so it always names the one enumerator added next.
    if (ai.channelDefault)
        v.defaultValue(static_cast<int>(ai.channelValue));
    v.enumerator(ai.channelValue, ai.channelText);
    v.handling(ReadWrite);
    return v.done();
}

} // namespace

// Each line binds a function above to the analog input item whose name is built from the given
// name parts.
ANALOG_INPUT_CALLBACKS(, _AI_pv_ftime, filterTime)
ANALOG_INPUT_CALLBACKS(, _AI_channel, channel)
