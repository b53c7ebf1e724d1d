/*
 * Builds the variable descriptions for the standard parameters that blocks share, from DD and
 * profile header data to the mode parts and alarm sums. Each public function opens a VariableSteps
 * on the calculation, context and object it is given. It feeds that a label, help, classes, a
 * type, any default, enumerators and a handling, then returns what done() yields. Whatever varies
 * between blocks arrives as arguments: enumerator tables, an EnumeratedForm with a largest index
 * and optional default, or a single value with its description. File-local helpers apply an
 * EnumeratedForm and hold the four alarm sum texts.
 */
#include "BlockStandardParameters.h"

#include "BlockProfileTables.h"
#include "ModeAndAlarmTables.h"

namespace {

// An enumerated or bit-enumerated type of the given size in the block's form: the largest index,
// then the default where the block gives one.
void enumeratedType(VariableSteps& v, int size, const EnumeratedForm& form)
{
    // The form's maxIndex is passed as the largest index, so one helper serves every block whose
    // enumeration differs only in range and default.
    v.enumeratedType(size, form.maxIndex);
    // A default is set only when the form holds one; an empty optional leaves the variable with no
    // default step at all, not a default of zero.
    if (form.defaultValue)
        v.defaultValue(*form.defaultValue);
}

// Same steps for a bit-enumerated type; maxIndex is converted to std::uint32_t for this call.
void bitEnumeratedType(VariableSteps& v, int size, const EnumeratedForm& form)
{
    v.bitEnumeratedType(size, static_cast<std::uint32_t>(form.maxIndex));
    if (form.defaultValue)
        v.defaultValue(*form.defaultValue);
}

// Label and help of one alarm sum field; both point at multi-language literals with |de|, |fr|,
// |it| and |es| segments after the untagged text.
struct AlarmSumTexts {
    const char* label;
    const char* help;
};

// The texts of the alarm summary fields, in the order of AlarmSumField.
constexpr AlarmSumTexts kAlarmSumTexts[] = {
    {"Current State Alarm Sum  "
     "|de|Aktueller Summenalarm  "
     "|fr|Etat actuel de l'alarme groupée  "
     "|it|Allarme cumulativo attuale  "
     "|es|Alarma agrupada actual",
     "The alarm sum of the current alarm state.  "
     "|de|Summenalarm für Alarmstatus AKTUELL.  "
     "|fr|Alarme groupée pour l'état d'alarme ACTUEL  "
     "|it|Allarme cumulativo per lo stato di allarme ATTUALE  "
     "|es|La alarma agrupada para el status de alarma ACTUAL."},
    {"Unacknowledged State Alarm Sum  "
     "|de|Unquittierter Summenalarm  "
     "|fr|Alarme groupée non acquittée  "
     "|it|Allarme cumulativo non confermato  "
     "|es|Alarma agrupada sin confirmar",
     "The alarm sum of the unacknowledged alarm state.  "
     "|de|Summenalarm für Alarmstatus UNQUITTIERT.  "
     "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
     "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  "
     "|es|Alarma agrupada para el status IGNORADO."},
    {"Unreported State Alarm Sum  "
     "|de|Ungemeldeter Summenalarm  "
     "|fr|Alarme groupée non signalée  "
     "|it|Allarme cumulativo non segnalato  "
     "|es|Alarma agrupada no declarada",
     "The alarm sum of the unreported alarm state.  "
     "|de|Summenalarm für Alarmstatus UNGEMELDET.  "
     "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  "
     "|it|Allarme cumulativo per stato di allarme NON SEGNALATO  "
     "|es|Alarma agrupada para el status de alarma NO DECLARADA."},
    {"Disabled State Alarm Sum  "
     "|de|Deaktivierter Summenalarm  "
     "|fr|Alarme groupée désactivée  "
     "|it|Allarme cumulativo disattivato  "
     "|es|Alarma agrupada desactivada",
     "The alarm sum of the disabled alarm state.  "
     "|de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
     "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  "
     "|it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
     "|es|Alarma agrupada para el status de alarma DESACTIVADA."},
};

}  // namespace

// The builders below share one pattern: create VariableSteps, set label and help, set the classes,
// the type, any default and enumerators, set the handling, then return done(). A builder that
// takes no arguments besides calc, context and obj, like this one, yields the same variable for
// every block. This one is a read-only one-byte unsigned value with no default.
CDDObject* blockReserveVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    // The English text comes first, then segments tagged |de|, |fr|, |it| and |es|, separated by
    // two spaces; most labels and helps in this file use that layout.
    v.label("Reserved Profile Parameter  "
            "|de|Reservierter Profilparameter  "
            "|fr|Paramètre de profil réservé  "
            "|it|Parametro di profilo riservato  "
            "|es|Parámetro de perfil reservado");
    v.help("Parameter is reserved and contains no relevant data.  "
           "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
           "|fr|Le paramètre est réservé et ne contient pas de données importantes.  "
           "|it|Questo parametro è riservato e non contiene dati di rilievo  "
           "|es|El parámetro está reservado y no contiene datos relevantes.");
    v.classes({14});
    v.unsignedType(1);
    v.handling(Read);
    // Read handling makes the variable read-only; tag, strategy, alert key and target mode are the
    // only builders here that use ReadWrite.
    return v.done();
}

// A read-only four-byte unsigned number. The help describes it as combining several codes, but the
// variable itself is one unsigned value with no parts.
CDDObject* blockDdReferenceVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD");
    v.help("The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision of the Device Description.  "
           "|de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   der Geräterevisionsnummer und der Device-Description-Revisionsnummer   zusammen.  "
           "|fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro de révision de l'appareil et du numéro de révision de la   description de l'appareil.  "
           "|it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione del dispositivo e dal numero di revisione della   Device-Description.  "
           "|es|La referencia DD consta del código de fabricante, el modelo de aparato,   el número de revisión del aparato y el número de revisión de la descripció    n del aparato");
    v.classes({14});
    v.unsignedType(4);
    v.handling(Read);
    return v.done();
}

// A read-only two-byte unsigned value with no default.
CDDObject* blockDdRevisionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD ");
    v.help("Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There is only one DD Revision per   Device Type and per Device Revision in a Host.  "
           "|de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die Geräte-Revision). Pro Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist immer nur eine Revision der Gerätebeschreibung   (DD-Revision) im Host möglich.  "
           "|fr|Révision de la description de l'appareil (par ex. structure de menu   différente, ce n'est pas la révision de l'appareil). Une seule révision   de la description d'appareil (révision DD) est possible dans un hôte   par type d'appareil et révision d'appareil.  "
           "|it|Revisione della Device Description (p.es. una modificata struttura   del menu, non si tratta della versione del dispositivo). Nell'host   è disponibile una sola DD per ogni tipo di dispositivo (Device Type)   e per ogni sua versione (Device Revision).   "
           "|es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de menú modificada, ésta no es la revisión del aparato). Hay una   sola revisión DD posible por tipo de aparato y por revisión de aparato   en un host.");
    v.classes({14});
    v.unsignedType(2);
    v.handling(Read);
    return v.done();
}

// One byte and read-only; its help marks it as reserved, like blockReserveVariable, yet it carries
// its own label.
CDDObject* blockExecutionTimeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Execution Time  "
            "|de|Ausführungszeit  "
            "|fr|Temps d'exécution  "
            "|it|Tempo di esecuzione  "
            "|es|Periodo de ejecución");
    v.help("Parameter is reserved for future use and contains no relevant data.  "
           "|de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten.  "
           "|fr|Ce paramètre est réservé aux applications futures et ne contient   pas de données importantes.   "
           "|it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo.  "
           "|es|Parámetro reservado para usos futuros; no contiene datos relevantes.");
    v.classes({14});
    v.unsignedType(1);
    v.handling(Read);
    return v.done();
}

// A read-only two-byte unsigned index.
CDDObject* blockIndexView1Variable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Index of View_1  "
            "|de|Index of View_1  "
            "|fr|Index de visualisation_1  "
            "|it|Indice di visualizzazione_1  "
            "|es|Índice de View_1");
    v.help("The index of the View 1.  "
           "|de|Index View_1: Index der Anzeigeliste 1.  "
           "|fr|Index de la liste d'affichage 1.  "
           "|it|Indice della lista di visualizzazione 1  "
           "|es|Indice de View_1: El índice del listado 1.");
    v.classes({14});
    v.unsignedType(2);
    v.handling(Read);
    return v.done();
}

// A one-byte count, so the largest number of view lists it can report is 255.
CDDObject* blockNumViewListsVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Number of View Lists  "
            "|de|Anzahl Anzeigelisten  "
            "|fr|Nombre de listes d'affichage  "
            "|it|Numero liste di visualizzazione  "
            "|es|Número de listados de visualización");
    v.help("Number of view lists defined in a block.  "
           "|de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
           "|fr|Nombre de listes d'affichage définies dans un bloc.  "
           "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
           "|es|Número de listados de visualización definidos en un bloque.");
    v.classes({14});
    v.unsignedType(1);
    v.handling(Read);
    return v.done();
}

// Unlike the other read-only header counters, this one sets a default of 0.
CDDObject* staticRevisionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Static Revision No.  "
            "|de|Statische Rev.-Nr.  "
            "|fr|N° de révision statique  "
            "|it|N° di revisione statica  "
            "|es|Revisión estática n°");
    v.help("The revision level of the static data associated with the block.   The Static Revision No. is changed by the device each time data are   written to the static parameter.  "
           "|de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.   Wird nach jeder Parameteränderung inkrementiert.  "
           "|fr|Date de révision des données statiques associées à un bloc. Est incrémentée   à chaque modification de paramètre.  "
           "|it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   dopo ogni modifica dei parametri.  "
           "|es|El nivel de revisión de datos estáticos relacionados con el bloque.   Se incrementa cada vez que se cambian parámetros. ");
    v.classes({14});
    v.unsignedType(2);
    // As in every builder here that has a default, the default step follows the type step.
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

// A writable 32-character string, and the only string variable in this file.
CDDObject* tagDescriptionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG");
    v.help("Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant.  "
           "|de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine eindeutige Kennzeichnung für das Feldgerät in   der Anlage zu vergeben.  "
           "|fr|Repère d'identification dans l'installation : nom univoque donné   par l'utilisateur à l'appareil.  "
           "|it|Contrassegno dei dispositivi che può essere usato liberamente. Si   raccomanda di assegnare una denominazione univoca per l'apparecchio   di campo nell'impianto.  "
           "|es|Identificador de los medios de producción que se puede utilizar libremente.   Es aconsejable asignar un identificador unívoco al aparato de campo   dentro de la instalación. ");
    v.classes({14});
    v.stringType(32);
    v.handling(ReadWrite);
    return v.done();
}

// The caller chooses the mode table, so each block offers its own modes under the same label and
// help.
CDDObject* actualModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, EnumeratorTable modes)
{
    VariableSteps v(calc, context, obj);
    v.label("Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual");
    v.help("The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual with the target indicates whether   the target was achieved. The actual mode is set by the block.  "
           "|de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich des aktuellen Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block gesetzt.  "
           "|fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   La comparaison entre le mode actuel et le mode cible indique si le   mode cible a été atteint. Le mode actuel est activé par le bloc.  "
           "|it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo attuale e modo di destinazione indica se il modo di destinazione   è stato raggiunto. Il modo attuale viene impostato dal gruppo.  "
           "|es|El modo actual indica el modo de operación que se puede alcanzar.   La comparación del modo actual con el modo de destino indica si ha   sido alcanzado el modo de destino. El modo actual lo establece el bloque. ");
    // Classes {9, 14} are shared only with the alarm sums; every other builder in this file uses
    // {14} alone.
    v.classes({9, 14});
    // A one-byte enumeration with 0 as its second argument and a default of 8, the same pair
    // targetModeVariable uses. Unlike normalModeVariable, it takes no EnumeratedForm.
    v.enumeratedType(1, 0);
    v.defaultValue(8);
    v.enumerators(modes);
    v.handling(Read);
    return v.done();
}

// Reads the same kind of mode table as bits, through bitEnumerators instead of enumerators: one
// byte wide, default 8, read-only.
CDDObject* permittedModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, EnumeratorTable modes)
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
    v.bitEnumerators(modes);
    v.handling(Read);
    return v.done();
}

// The profile entries are fixed to kBlockProfileEntries; only the range and default come from
// form.
CDDObject* blockProfileVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, EnumeratedForm form)
{
    VariableSteps v(calc, context, obj);
    v.label("Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil");
    v.help("Class and term of the profile associated with the block.  "
           "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
           "|fr|Catégorie et désignation du profil associé au bloc.  "
           "|it|Classe e denominazione del profilo appartenente al blocco.  "
           "|es|Clase y denominación del perfil asociado al bloque.");
    v.classes({14});
    // Calls the file-local helper rather than v.enumeratedType, so both the maxIndex and the
    // optional default of form apply, at two bytes.
    enumeratedType(v, 2, form);
    v.enumerators(kBlockProfileEntries);
    v.handling(Read);
    return v.done();
}

// The caller picks the revision table, for example kProfileRevisionEntries or
// kTransducerProfileRevisionEntries.
CDDObject* blockProfileRevisionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                        EnumeratorTable revisions)
{
    VariableSteps v(calc, context, obj);
    v.label("Profile Revision  "
            "|de|Profil-Revision  "
            "|fr|Révision de profil  "
            "|it|Versione profilo  "
            "|es|Versión del perfil");
    v.help("Revision number of the profile relating to the block.  "
           "|de|Revisionsnummer des Blockprofils.  "
           "|fr|Numéro de révision du profil de bloc.  "
           "|it|Versione del profilo blocco  "
           "|es|Versión del perfil referido al bloque.");
    v.classes({14});
    v.enumeratedType(2, 0);
    // 768 is 3 * 256 + 0, the "3.0" entry found in both revision tables, so the default names a
    // listed revision whichever of the two is passed.
    v.defaultValue(768);
    v.enumerators(revisions);
    v.handling(Read);
    return v.done();
}

// A read-only two-byte count with no default.
CDDObject* blockNumParametersVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("No. of Parameters  "
            "|de|Anzahl Parameter  "
            "|fr|Nombre de paramètres  "
            "|it|Numero parametri  "
            "|es|Cantidad de parámetros");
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

// A writable two-byte unsigned value. A default is set only when the caller passes one, so
// std::nullopt leaves it without a default.
CDDObject* strategyVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, std::optional<int> defaultValue)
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
    if (defaultValue)
        v.defaultValue(*defaultValue);
    v.handling(ReadWrite);
    return v.done();
}

// One unsigned byte holds 0 to 255, the range the help text gives. It is writable and follows the
// same optional default rule as strategyVariable.
CDDObject* alertKeyVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, std::optional<int> defaultValue)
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
    if (defaultValue)
        v.defaultValue(*defaultValue);
    v.handling(ReadWrite);
    return v.done();
}

// Same type, default and mode table as actualModeVariable, but writable and with classes {14}
// only.
CDDObject* targetModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, EnumeratorTable modes)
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
    v.enumerators(modes);
    v.handling(ReadWrite);
    return v.done();
}

// Range and any default come from form rather than the fixed 8 of actual and target mode;
// read-only.
CDDObject* normalModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, EnumeratorTable modes,
                              EnumeratedForm form)
{
    VariableSteps v(calc, context, obj);
    v.label("Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal");
    v.help("To help an operator select the normal mode of operation from those   available, a normal mode attribute is provided in the mode parameter.   This attribute may be used by a human interface application to help   guide the operator in setting the operation mode of a block. The   normal mode is the desired operating mode of the block.  "
           "|de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   geben zu können, wird ein entsprechendes Attribut im Modus-Parameter   zur Verfügung gestellt. Der Normalmodus stellt den gewünschten Betriebsmodus dar.  "
           "|fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   normal, l'attribut correspondant est fourni dans le paramètre de   mode. Le mode normal représente le mode de fonctionnement souhaité.  "
           "|it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo viene messo a disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo desiderato.  "
           "|es|Para ayudar al operador a seleccionar el modo normal de operación,   en el parámetro de modos se suministra el atributo correspondiente.   El modo normal constituye el modo de operación deseado. ");
    v.classes({14});
    enumeratedType(v, 1, form);
    v.enumerators(modes);
    v.handling(Read);
    return v.done();
}

// An enumeration holding the single value kind, which serves as both the largest index and the one
// enumerator. For example, kind 3 gives a one-byte type up to 3 whose only listed value, 3,
// carries description.
CDDObject* blockObjectVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, std::int32_t kind,
                               const char* description)
{
    VariableSteps v(calc, context, obj);
    v.label("Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque");
    v.help("Type of related block.  "
           "|de|Typ des entsprechenden Blocks.  "
           "|fr|Type du bloc correspondant.  "
           "|it|Tipo del relativo blocco.  "
           "|es|Tipo del respectivo bloque");
    v.classes({14});
    v.enumeratedType(1, kind);
    // Adds exactly one value-description pair; no enumerator table is attached.
    v.enumerator(kind, description);
    v.handling(Read);
    return v.done();
}

CDDObject* functionBlockParentClassVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                            std::int32_t value, const char* description)
{
    // Delegates to blockParentClassVariable, defined at the end of this file, and passes a fixed
    // help text. The call compiles only because a declaration of that function is reachable
    // through the included headers.
    return blockParentClassVariable(
        calc, context, obj,
        "Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  "
        "|de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.).  "
        "|fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, sortie, élément de réglage, etc.).  "
        "|it|Classe principale: determina la classe principale del blocco funzionale   (ingresso, uscita, elemento di posizionamento etc)  "
        "|es|Clase principal: define la clase principal del bloque de función   (entrada, salida, control, etc.)",
        value, description);
}

// The same single-value pattern as blockObjectVariable and blockParentClassVariable, with its own
// label and help.
CDDObject* functionBlockClassVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                      std::int32_t value, const char* description)
{
    VariableSteps v(calc, context, obj);
    v.label("Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase");
    v.help("Class: Defines the function block class (Analog Input, Discrete Input etc.).  "
           "|de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.).  "
           "|fr|Catégorie : définit la catégorie principale du bloc de fonctions   (entrée analogique, entrée TOR, etc.)  "
           "|it|Classe: determina la funzione del blocco funzionale (ingresso analogico,   ingresso digitale etc.)  "
           "|es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.).");
    v.classes({14});
    v.enumeratedType(1, value);
    v.enumerator(value, description);
    v.handling(Read);
    return v.done();
}

// Applies the alarm sum steps to v without calling done(), so a caller holding its own
// VariableSteps finishes it; alarmSumVariable is the standalone form.
void alarmSumSteps(VariableSteps& v, AlarmSumField field, EnumeratedForm form, EnumeratorTable bits)
{
    // field indexes kAlarmSumTexts directly, with no bounds check. The table has four entries in
    // AlarmSumField order, so field must convert to 0 to 3, and each new AlarmSumField value needs
    // a matching entry at the same position.
    const AlarmSumTexts& texts = kAlarmSumTexts[static_cast<int>(field)];
    v.label(texts.label);
    v.help(texts.help);
    v.classes({9, 14});
    // A two-byte bit enumeration whose range and optional default come from form, while the bit
    // table comes from the caller.
    bitEnumeratedType(v, 2, form);
    v.bitEnumerators(bits);
    v.handling(Read);
}

// Opens the steps, lets alarmSumSteps fill them, then finishes with done().
CDDObject* alarmSumVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, AlarmSumField field,
                            EnumeratedForm form, EnumeratorTable bits)
{
    VariableSteps v(calc, context, obj);
    alarmSumSteps(v, field, form, bits);
    return v.done();
}

// The help comes from the caller, so several kinds of block share one label. The single value and
// its description are set as in blockObjectVariable.
CDDObject* blockParentClassVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* help,
                                    std::int32_t value, const char* description)
{
    VariableSteps v(calc, context, obj);
    v.label("Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal");
    v.help(help);
    v.classes({14});
    v.enumeratedType(1, value);
    v.enumerator(value, description);
    v.handling(Read);
    return v.done();
}
