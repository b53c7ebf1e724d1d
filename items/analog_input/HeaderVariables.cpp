// The block header record and the identification parameters of the analog input blocks: static
// revision, tag, strategy and alert key. The same in both blocks; none depends on a current value.
#include "Steps.h"

#include "AnalogInputInstance.h"
#include "BlockStandardParameters.h"

namespace {

using analog_input::AnalogInputInstance;

// The standard parameters every block offers alike take no instance.
template <CDDObject* (*body)(CAttributeCalculation&, Context, CDDObject*)>
CDDObject* standard(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    return body(calc, context, obj);
}

CDDObject* blockObject(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque");
    v.help("Type of related block.  "
           "|de|Typ des entsprechenden Blocks.  "
           "|fr|Type du bloc correspondant.  "
           "|it|Tipo del relativo blocco.  "
           "|es|Tipo del respectivo bloque");
    v.classes({14});
    v.enumeratedType(1, 2);
    v.enumerator(2, "Function Block  "
                    "|de|Function Block  "
                    "|fr|Bloc fonctionnel  "
                    "|it|Blocco funzionale  "
                    "|es|Bloque de función");
    v.handling(Read);
    return v.done();
}

CDDObject* parentClass(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal");
    v.help("Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  "
           "|de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.).  "
           "|fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, sortie, élément de réglage, etc.).  "
           "|it|Classe principale: determina la classe principale del blocco funzionale   (ingresso, uscita, elemento di posizionamento etc)  "
           "|es|Clase principal: define la clase principal del bloque de función   (entrada, salida, control, etc.)");
    v.classes({14});
    v.enumeratedType(1, 1);
    v.enumerator(1, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada");
    v.handling(Read);
    return v.done();
}

CDDObject* blockClass(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase");
    v.help("Class: Defines the function block class (Analog Input, Discrete Input etc.).  "
           "|de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.).  "
           "|fr|Catégorie : définit la catégorie principale du bloc de fonctions   (entrée analogique, entrée TOR, etc.)  "
           "|it|Classe: determina la funzione del blocco funzionale (ingresso analogico,   ingresso digitale etc.)  "
           "|es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.).");
    v.classes({14});
    v.enumeratedType(1, 1);
    v.enumerator(1, "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  |es|Entrada analógica");
    v.handling(Read);
    return v.done();
}

} // namespace

// The block header record (relative index 0), in the order of its fields
ANALOG_INPUT_CALLBACKS(, _AI_blk_reserve, standard<blockReserveVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_object, blockObject)
ANALOG_INPUT_CALLBACKS(, _AI_blk_parent_class, parentClass)
ANALOG_INPUT_CALLBACKS(, _AI_blk_class, blockClass)
ANALOG_INPUT_CALLBACKS(, _AI_blk_dd_reference, standard<blockDdReferenceVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_dd_rev, standard<blockDdRevisionVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_profile, standard<blockProfileVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_profile_rev, standard<blockProfileRevisionVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_execution_time, standard<blockExecutionTimeVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_num_parameters, standard<blockNumParametersVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_index_view_1, standard<blockIndexView1Variable>)
ANALOG_INPUT_CALLBACKS(, _AI_blk_num_view_lists, standard<blockNumViewListsVariable>)

// Identification: static revision, tag, strategy, alert key
ANALOG_INPUT_CALLBACKS(, _AI_st_rev, standard<staticRevisionVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_tag_desc, standard<tagDescriptionVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_strategy, standard<strategyVariable>)
ANALOG_INPUT_CALLBACKS(, _AI_alert_key, standard<alertKeyVariable>)
