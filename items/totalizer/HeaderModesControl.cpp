// The constant variables at the head of a totalizer block: the block header record, static
// revision, tag, strategy, alert key and the mode parameter, and the totalizer's controls (set,
// mode, fail-safe behaviour, preset). They read nothing and are alike in the three blocks.
#include "Steps.h"

#include "BlockProfileTables.h"
#include "BlockStandardParameters.h"
#include "ModeAndAlarmTables.h"
#include "TotalizerInstance.h"

using totalizer::TotalizerInstance;

namespace {

// A totalizer block knows the modes AUTO, MAN and Out of Service.
bool totalizerMode(const EnumeratorEntry& e) { return e.value == 8 || e.value == 16 || e.value == 128; }

void modeEnumerators(VariableSteps& v)
{
    for (const auto& e : kBlockModeEntries)
        if (totalizerMode(e))
            v.enumerator(e.value, e.description, e.help);
}

void modeBitEnumerators(VariableSteps& v)
{
    for (const auto& e : kBlockModeEntries)
        if (totalizerMode(e))
            v.bitEnumerator(static_cast<std::uint32_t>(e.value), e.description, e.help);
}

// ---- the block header record ----

CDDObject* blkReserve(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return blockReserveVariable(calc, context, obj);
}

CDDObject* blkObject(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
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
    v.enumerator(2, "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |es|Bloque de función");
    v.handling(Read);
    return v.done();
}

CDDObject* blkParentClass(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal");
    v.help("Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  "
           "|de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.).  "
           "|fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, sortie, élément de réglage, etc.).  "
           "|it|Classe principale: determina la classe principale del blocco funzionale   (ingresso, uscita, elemento di posizionamento etc)  "
           "|es|Clase principal: define la clase principal del bloque de función   (entrada, salida, control, etc.)");
    v.classes({14});
    v.enumeratedType(1, 5);
    v.enumerator(5, "Calculation  |de|Berechnung  |fr|Calcul  |it|Calcolo  |es|Cálculo");
    v.handling(Read);
    return v.done();
}

CDDObject* blkClass(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase");
    v.help("Class: Defines the function block class (Analog Input, Discrete Input etc.).  "
           "|de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.).  "
           "|fr|Catégorie : définit la catégorie principale du bloc de fonctions   (entrée analogique, entrée TOR, etc.)  "
           "|it|Classe: determina la funzione del blocco funzionale (ingresso analogico,   ingresso digitale etc.)  "
           "|es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.).");
    v.classes({14});
    v.enumeratedType(1, 8);
    v.enumerator(8, "Totalizer  |de|Zählwerk  |fr|Compteur  |it|Contatore  |es|Totalizador");
    v.handling(Read);
    return v.done();
}

CDDObject* blkDdReference(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return blockDdReferenceVariable(calc, context, obj);
}

CDDObject* blkDdRev(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return blockDdRevisionVariable(calc, context, obj);
}

CDDObject* blkProfile(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil");
    v.help("Class and term of the profile associated with the block.  "
           "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
           "|fr|Catégorie et désignation du profil associé au bloc.  "
           "|it|Classe e denominazione del profilo appartenente al blocco.  "
           "|es|Clase y denominación del perfil asociado al bloque.");
    v.classes({14});
    v.enumeratedType(2, 16514);
    v.enumerators(kBlockProfileEntries);
    v.handling(Read);
    return v.done();
}

// Revisions 2.90 to 2.99 are 602 to 611 (major × 256 + minor); 3.0 is 768.
CDDObject* blkProfileRev(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  |es|Versión del perfil");
    v.help("Revision number of the profile relating to the block.  "
           "|de|Revisionsnummer des Blockprofils.  "
           "|fr|Numéro de révision du profil de bloc.  "
           "|it|Versione del profilo blocco  "
           "|es|Versión del perfil referido al bloque.");
    v.classes({14});
    v.enumeratedType(2, 0);
    v.defaultValue(768);
    v.enumerator(602, "2.90");
    v.enumerator(603, "2.91");
    v.enumerator(604, "2.92");
    v.enumerator(605, "2.93");
    v.enumerator(606, "2.94");
    v.enumerator(607, "2.95");
    v.enumerator(608, "2.96");
    v.enumerator(609, "2.97");
    v.enumerator(610, "2.98");
    v.enumerator(611, "2.99");
    v.enumerator(768, "3.0");
    v.handling(Read);
    return v.done();
}

CDDObject* blkExecutionTime(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return blockExecutionTimeVariable(calc, context, obj);
}

CDDObject* blkNumParameters(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  |es|Cantidad de parámetros");
    v.help("Number of used indices (parameters) of a block including the non-implemented   optional parameters.  "
           "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein.  "
           "|fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés en option.  "
           "|it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali non implementati di un blocco.  "
           "|es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   opcionales no implementados.");
    v.classes({14});
    v.unsignedType(2);
    v.handling(Read);
    return v.done();
}

CDDObject* blkIndexView1(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return blockIndexView1Variable(calc, context, obj);
}

CDDObject* blkNumViewLists(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return blockNumViewListsVariable(calc, context, obj);
}

// ---- static revision, tag, strategy, alert key and modes ----

CDDObject* stRev(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return staticRevisionVariable(calc, context, obj);
}

CDDObject* tagDesc(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return tagDescriptionVariable(calc, context, obj);
}

CDDObject* strategy(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia");
    v.help("The strategy field can be used to help group blocks. These data are   not checked or processed by the block.  "
           "|de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert wird nicht vom Block bearbeitet oder durch ihn geprüft.  "
           "|fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   valeur n'est ni traitée, ni vérifiée par le bloc.  "
           "|it|Il campo strategia può essere utilizzato per il raggruppamento di   blocchi. Il valore non viene elaborato o verificato dal blocco.  "
           "|es|El campo de estrategia se puede utilizar para la agrupación de bloques.   Estos datos no son verificados o procesados por el bloque.");
    v.classes({14});
    v.unsignedType(2);
    v.defaultValue(0);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* alertKey(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma");
    v.help("The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events generated by a block.  "
           "|de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   welcher zum Sortieren von Alarmen oder Ereignissen, die ein Block   generiert, benutzt werden kann.  "
           "|fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par l'utilisateur,   utilisée pour trier les alarmes ou les événements générés par un bloc.  "
           "|it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che può essere usato per la disposizione di allarmi o eventi generati   da un blocco.  "
           "|es|El parámetro de alarma (0 255) posee un valor asignado por el usuario   que se puede emplear para clasificar alarmas o eventos generados   por un bloque. ");
    v.classes({14});
    v.unsignedType(1);
    v.defaultValue(0);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* targetMode(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino");
    v.help("Defines the target mode of the block.  "
           "|de|Einstellbarer Modus für den Block.  "
           "|fr|Mode pouvant être défini pour un bloc.  "
           "|it|Modo operativo per il blocco.  "
           "|es|Modos de destino: Modo ajustable para el bloque.");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(8);
    modeEnumerators(v);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* actualMode(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual");
    v.help("The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual with the target indicates whether   the target was achieved. The actual mode is set by the block.  "
           "|de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich des aktuellen Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block gesetzt.  "
           "|fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   La comparaison entre le mode actuel et le mode cible indique si le   mode cible a été atteint. Le mode actuel est activé par le bloc.  "
           "|it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo attuale e modo di destinazione indica se il modo di destinazione   è stato raggiunto. Il modo attuale viene impostato dal gruppo.  "
           "|es|El modo actual indica el modo de operación que se puede alcanzar.   La comparación del modo actual con el modo de destino indica si ha   sido alcanzado el modo de destino. El modo actual lo establece el bloque. ");
    v.classes({9, 14});
    v.enumeratedType(1, 0);
    v.defaultValue(8);
    modeEnumerators(v);
    v.handling(Read);
    return v.done();
}

CDDObject* permittedMode(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido");
    v.help("The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is allowed for the block.  "
           "|de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   möglich ist.  "
           "|fr|Cette partie du paramètre de mode indique le mode possible pour le bloc.  "
           "|it|Questa parte del parametro indica il modo consentito per il gruppo.  "
           "|es|El atributo de modo permitido es la parte del parámetro que indica   cuál de los modos de servicio es compatible con el bloque. ");
    v.classes({14});
    v.bitEnumeratedType(1, 0);
    v.defaultValue(8);
    modeBitEnumerators(v);
    v.handling(Read);
    return v.done();
}

CDDObject* normalMode(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal");
    v.help("To help an operator select the normal mode of operation from those   available, a normal mode attribute is provided in the mode parameter.   This attribute may be used by a human interface application to help   guide the operator in setting the operation mode of a block. The   normal mode is the desired operating mode of the block.  "
           "|de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   geben zu können, wird ein entsprechendes Attribut im Modus-Parameter   zur Verfügung gestellt. Der Normalmodus stellt den gewünschten Betriebsmodus dar.  "
           "|fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   normal, l'attribut correspondant est fourni dans le paramètre de   mode. Le mode normal représente le mode de fonctionnement souhaité.  "
           "|it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo viene messo a disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo desiderato.  "
           "|es|Para ayudar al operador a seleccionar el modo normal de operación,   en el parámetro de modos se suministra el atributo correspondiente.   El modo normal constituye el modo de operación deseado. ");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(8);
    modeEnumerators(v);
    v.handling(Read);
    return v.done();
}

// ---- the totalizer's controls ----

CDDObject* setTot(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Valor totalizador");
    v.help("Start, reset or preset the totalizer  "
           "|de|Zählwerk starten, rücksetzen oder vorladen  "
           "|fr|Démarrer, remettre à zéro ou  prérégler le comptage  "
           "|it|Avvio, reset o preimpostazione del contatore");
    v.classes({9, 14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "Totalize  |de|Zählen  |fr|Compter  |it|Contatore");
    v.enumerator(1, "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset");
    v.enumerator(2, "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* modeTot(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Mode  |de|Betriebsart  |fr|Mode   |it|Modo  |es|Modo");
    v.help("Operating mode switch for the totalizer.  "
           "|de|Betriebsartenschalter des Zählwerks.  "
           "|fr|Sélecteur du mode d'opération du compteur.  "
           "|it|Interruttore per le modalità d'esercizio del contatore.  "
           "|es|Conmutador de modos de operación del totalizador.");
    v.classes({9, 14});
    v.enumeratedType(1, 3);
    v.enumerator(0, "Pos. and neg. values  |de|Pos. und neg. Werte  |fr|Valeurs positives et négatives  |it|Valori positivi e negativi  |es|Valores pos. y neg.");
    v.enumerator(1, "Positive values only  |de|Nur positive Werte  |fr|Uniquement valeurs positives  |it|Solo valori positivi  |es|Sólo valores positivos");
    v.enumerator(2, "Negative values only  |de|Nur negative Werte  |fr|Uniquement valeurs négatives  |it|Solo valori negativi  |es|Sólo valores negativos");
    v.enumerator(3, "Hold Count  |de|Zählstand halten  |fr|Stopper l'état du compteur  |it|Mantenere valore di conteggio  |es|Suspender conteo");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* failTot(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di caduta  |es|Comportamiento en caso de fallo");
    v.help("This parameter governs the behavior of the totalizer function during   the occurrence of a bad status. RUN: Totalizer not affected by bad   status of incoming values. HOLD: Totalizer frozen during occurrence   of bad status of incoming values. MEMORY: Totalizer works based on   the last incoming value with good status during occurrence of bad status.  "
           "|de|Dieser Parameter steuert das Verhalten des Zählwerks, wenn ein Wert   mit ungültigem Status ansteht. Betrieb: Zählwerk ignoriert ungültige   Stati der Eingangswerte. Halten: Zählwerk hält Wert bei ungültigen   Stati. Sicherer Betrieb: Zählwerk arbeitet nur auf Basis gültiger   Eingangswerte.  "
           "|fr|Ce paramètre commande le comportement du compteur lorsqu'une valeur   dont l'état n'est pas valable se présente. RUN Fonctionnement : le   compteur ignore les états non valables des valeurs d'entrée. Garder   HOLD : le compteur garde la valeur dans les états non valables. MEMORY   Sécurité: le compteur ne travaille que sur la base de valeurs d'entrée   correctes.  "
           "|it|Questo parametro determina il comportamento del contatore se è presente   un valore con uno stato non valido. Funzionamento: il contatore ignora   gli stati non validi dei valori di ingresso. Mantieni: il contatore   mantiene il valore in caso di stati non validi. Funzionamento di   sicurezza: il contatore lavora solo sulla base di valori di ingresso validi.  "
           "|es|Este parámetro gobierna el comportamiento del totalizador al presentarse   un valor no válido. EJECUCIÓN: el contador ignora el status no válido   de los valores entrantes. SUSPENSIÓN: el totalizador se paraliza   mientras persiste el estado no válido de los valores entrantes. SEGURIDAD:   el contador funciona sólo a base del último valor válido de entrada   mientras persiste el estado no válido.");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "Run  |de|Betrieb  |fr|Fonctionnement  |it|Funzionamento  |es|Ejecución");
    v.enumerator(1, "Hold  |de|Halten  |fr|Garder  |it|Mantieni  |es|Suspensión");
    v.enumerator(2, "Memory  |de|Sicherer Betrieb  |fr|Sécurité  |it|Funzionamento di sicurezza  |es|Seguridad");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* presetTot(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Preset Value  |de|Vorladewert  |fr|Valeur d'initialisation  |it|Valore di preimpostazione  |es|Valor predeterminado");
    v.help("Preset of the Totalizer Value.  "
           "|de|Startwert des Zählwerkausgangs.  "
           "|fr|Valeur de démarrage de la sortie compteur  "
           "|it|Valore iniziale dell'uscita contatore  "
           "|es|Predetermina el valor a la salida del totalizador");
    v.classes({14});
    v.floatType(-1);
    v.defaultValue(0.0);
    v.handling(ReadWrite);
    return v.done();
}

} // namespace

TOTALIZER_CALLBACKS(, _TOT_blk_reserve, blkReserve)
TOTALIZER_CALLBACKS(, _TOT_blk_object, blkObject)
TOTALIZER_CALLBACKS(, _TOT_blk_parent_class, blkParentClass)
TOTALIZER_CALLBACKS(, _TOT_blk_class, blkClass)
TOTALIZER_CALLBACKS(, _TOT_blk_dd_reference, blkDdReference)
TOTALIZER_CALLBACKS(, _TOT_blk_dd_rev, blkDdRev)
TOTALIZER_CALLBACKS(, _TOT_blk_profile, blkProfile)
TOTALIZER_CALLBACKS(, _TOT_blk_profile_rev, blkProfileRev)
TOTALIZER_CALLBACKS(, _TOT_blk_execution_time, blkExecutionTime)
TOTALIZER_CALLBACKS(, _TOT_blk_num_parameters, blkNumParameters)
TOTALIZER_CALLBACKS(, _TOT_blk_index_view_1, blkIndexView1)
TOTALIZER_CALLBACKS(, _TOT_blk_num_view_lists, blkNumViewLists)
TOTALIZER_CALLBACKS(, _TOT_st_rev, stRev)
TOTALIZER_CALLBACKS(, _TOT_tag_desc, tagDesc)
TOTALIZER_CALLBACKS(, _TOT_strategy, strategy)
TOTALIZER_CALLBACKS(, _TOT_alert_key, alertKey)
TOTALIZER_CALLBACKS(, _TOT_target_mode, targetMode)
TOTALIZER_CALLBACKS(, _TOT_actual_mode, actualMode)
TOTALIZER_CALLBACKS(, _TOT_permitted_mode, permittedMode)
TOTALIZER_CALLBACKS(, _TOT_normal_mode, normalMode)
TOTALIZER_CALLBACKS(, _TOT_set_tot, setTot)
TOTALIZER_CALLBACKS(, _TOT_mode_tot, modeTot)
TOTALIZER_CALLBACKS(, _TOT_fail_tot, failTot)
TOTALIZER_CALLBACKS(, _TOT_preset_tot, presetTot)
