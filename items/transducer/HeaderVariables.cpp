// The standard parameters at the head of the transducer block: the block header record, static
// revision, tag, strategy, alert key, the mode parameter and the alarm summary.
#include "Steps.h"

#include "BlockProfileTables.h"
#include "BlockStandardParameters.h"
#include "ModeAndAlarmTables.h"

// The block header record (relative index 0), in the order of its fields
CDDObject* CAttributeCalculation::calc_trans1_blk_reserve(Context context, CDDObject* obj)
{
    return blockReserveVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_blk_object(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque");
    v.help("Type of related block.  "
           "|de|Typ des entsprechenden Blocks.  "
           "|fr|Type du bloc correspondant.  "
           "|it|Tipo del relativo blocco.  "
           "|es|Tipo del respectivo bloque");
    v.classes({14});
    v.enumeratedType(1, 3);
    v.enumerator(3, "Transducer Block  "
                    "|de|Transducer Block  "
                    "|fr|Bloc transducteur  "
                    "|it|Blocco trasduttore  "
                    "|es|Bloque transductor");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_blk_parent_class(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Parent Class  "
            "|de|Hauptklasse  "
            "|fr|Catégorie principale  "
            "|it|Classe principale  "
            "|es|Clase principal");
    v.help("Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.).  "
           "|de|Hauptklasse: Bestimmt die Hauptklasse des Transducer Blocks, (Druck,   Temperatur, Durchfluß usw.).  "
           "|fr|Catégorie principale : définit la catégorie principale du bloc transmetteur   (pression, température, débit, etc.).  "
           "|it|Classe principale: determina la classe principale del blocco trasduttore   (pressione, temperatura, portata etc.)  "
           "|es|Clase principal: define la clase principal del bloque transductor,   (presión, temperatura, caudal etc.)");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(3);
    v.enumerator(1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión");
    v.enumerator(2, "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura");
    v.enumerator(3, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal");
    v.enumerator(4, "Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel");
    v.enumerator(6, "Binary I/O  "
                    "|de|Binäre Ein-/Ausgabe  "
                    "|fr|Entrée/sortie binaire  "
                    "|it|Ingresso/uscita digitale  "
                    "|es|Entrada/Salida binaria");
    v.enumerator(7, "Analyser  "
                    "|de|Analysentechnik  "
                    "|fr|Technique d'analyse  "
                    "|it|Tecnica di analisi  "
                    "|es|Analizadores");
    v.enumerator(252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_blk_class(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase");
    v.help("Class: Defines the transducer block class (Differential, Absolute, Gage).  "
           "|de|Klasse: Bestimmt die Klasse des Transducer Blocks (Differenzdruck,   Absolutdruck, Überdruck).  "
           "|fr|Catégorie : définit la catégorie principale du bloc transmetteur   (pression différentielle, pression absolue, pression).  "
           "|it|Classe: determina la classe del blocco trasduttore (pressione differenziale,   pressione assoluta, sovrapressione).  "
           "|es|Clase: define la clase del bloque transductor (presión diferencial,   presión absoluta, sobrepresión)");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(252);
    // The class values of the parent class the block reports, then the four common ones.
    const ItemValue parentClass = v.value(item::trans1_blk_parent_class);
    if (parentClass == 1) {
        v.enumerator(1, "Differential  "
                        "|de|Differenzdruck  "
                        "|fr|Pression différentielle  "
                        "|it|Pressione differenziale  "
                        "|es|Presión diferencial");
        v.enumerator(2, "Absolute  "
                        "|de|Absolutdruck  "
                        "|fr|Pression absolue  "
                        "|it|Pressione assoluta  "
                        "|es|Presión absoluta");
        v.enumerator(3, "Gage  |de|Überdruck  |fr|Pression  |it|Pressione  |es|Sobrepresión");
    } else if (parentClass == 2) {
        v.enumerator(1, "Thermocouple (TC)  "
                        "|de|Thermoelement (TC)  "
                        "|fr|Thermocouple (TC)  "
                        "|it|Termocoppia (TC)  "
                        "|es|Termopar (TC)");
        v.enumerator(2, "Thermoresistance (RTD)  "
                        "|de|Widerstandsthermometer (RTD)  "
                        "|fr|Thermorésistance (RTD)  "
                        "|it|Termoresistenza (RTD)  "
                        "|es|Termorresistencia (RTD)");
        v.enumerator(3, "Pyrometer  |de|Pyrometer  |fr|Pyromètre  |it|Pirometro  |es|Pirómetro");
        v.enumerator(16, "TC + DC U");
        v.enumerator(17, "RTD + R");
        v.enumerator(18, "TC + RTD + R + DC U");
    } else if (parentClass == 3) {
        v.enumerator(1, "Electromagnetic Flow  "
                        "|de|Elektromagnetische Durchflußmessung  "
                        "|fr|Mesure de débit électromagnétique  "
                        "|it|Misurazione di portata elettromagnetica  "
                        "|es|Medición de flujo electromagnética");
        v.enumerator(2, "Vortex Flow  "
                        "|de|Vortex Durchflußmessung  "
                        "|fr|Mesure de débit vortex  "
                        "|it|Misurazione di portata Vortex  "
                        "|es|Medición de caudal Vortex");
        v.enumerator(3, "Coriolis Flow  "
                        "|de|Coriolis Durchflußmessung  "
                        "|fr|Mesure de débit coriolis  "
                        "|it|Misurazione di portata Coriolis  "
                        "|es|Medición de caudal por efecto Coriolis");
        v.enumerator(4, "Thermal Mass Flow  "
                        "|de|Thermische Durchflußmessung  "
                        "|fr|Mesure de débit thermique  "
                        "|it|Misurazione di portata termica  "
                        "|es|Medición térmica de caudal");
        v.enumerator(5, "Ultrasonic Flow  "
                        "|de|Ultraschall Durchflußmessung  "
                        "|fr|Mesure de débit par ulra-sons  "
                        "|it|Misurazione di portata a ultrasuoni  "
                        "|es|Medición de caudal por ultrasonido");
    } else if (parentClass == 4) {
        v.enumerator(1, "Hydrostatic Level Meter  "
                        "|de|Hydrostatische Füllstandsmessung  "
                        "|fr|Mesure de débit hydrostatique  "
                        "|it|Misurazione di portata idrostatica  "
                        "|es|Medición hidróstatica de nivel");
        v.enumerator(2, "Echo Level  |de|Echopegel  |fr|Niveau d'écho  |it|Livello eco  |es|Nivel de eco");
        v.enumerator(4, "Capacitive  |de|Kapazitiv  |fr|Capacitif");
    } else if (parentClass == 6) {
        v.enumerator(1, " trans_DI_blk_class_IO");
    } else {
        v.enumerator(1, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar");
    }
    v.enumerator(250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado");
    v.enumerator(251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin");
    v.enumerator(252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido");
    v.enumerator(253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_blk_dd_reference(Context context, CDDObject* obj)
{
    return blockDdReferenceVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_blk_dd_rev(Context context, CDDObject* obj)
{
    return blockDdRevisionVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_blk_profile(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil");
    v.help("Class and term of the profile associated with the block.  "
           "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
           "|fr|Catégorie et désignation du profil associé au bloc.  "
           "|it|Classe e denominazione del profilo appartenente al blocco.  "
           "|es|Clase y denominación del perfil asociado al bloque.");
    v.classes({14});
    v.enumeratedType(2, 0);
    v.defaultValue(16385);
    v.enumerators(kBlockProfileEntries);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_blk_profile_rev(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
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
    v.defaultValue(768);
    v.enumerator(512, "2.0");
    v.enumerator(605, "2.93");
    v.enumerator(607, "2.95");
    v.enumerator(768, "3.0");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_blk_execution_time(Context context, CDDObject* obj)
{
    return blockExecutionTimeVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_blk_highest_rel_offset(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("No. of Parameters  "
            "|de|Anzahl Parameter  "
            "|fr|Nombre de paramètres  "
            "|it|Numero parametri  "
            "|es|Número de parámetros");
    v.help("Number of used indices (parameters) of a block including the non-implemented   optional parameters. HIGH BYTE = highest index, LOW BYTE = highest offset.  "
           "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein. HIGH BYTE = Höchster Index, LOW BYTE = Höchster Offset.  "
           "|fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés en option. OCTET DE POIDS HAUT = index   le plus élevé, OCTET DE POIDS FORT = offset le plus élevé.  "
           "|it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali non implementati di un blocco.   HIGH BYTE = indice maggiore, LOW BYTE = offset maggiore.  "
           "|es|Número de índices utilizados de un bloque, incluidos los parámetros   opcionales no implementados. HIGH BYTE = índice más alto, LOW BYTE   = índice más bajo.");
    v.classes({14});
    v.unsignedType(2);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_blk_index_view_1(Context context, CDDObject* obj)
{
    return blockIndexView1Variable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_blk_num_view_lists(Context context, CDDObject* obj)
{
    return blockNumViewListsVariable(*this, context, obj);
}

// Static revision, tag, strategy and alert key (relative indexes 1 to 4)
CDDObject* CAttributeCalculation::calc_trans1_st_rev(Context context, CDDObject* obj)
{
    return staticRevisionVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_tag_desc(Context context, CDDObject* obj)
{
    return tagDescriptionVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_strategy(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia");
    v.help("The strategy field can be used to help group blocks. These data are   not checked or processed by the block.  "
           "|de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert wird nicht vom Block bearbeitet oder durch ihn geprüft.  "
           "|fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   valeur n'est ni traitée, ni vérifiée par le bloc.  "
           "|it|Il campo strategia può essere utilizzato per il raggruppamento di   blocchi. Il valore non viene elaborato o verificato dal blocco.  "
           "|es|El campo de estrategia se puede utilizar para la agrupación de bloques.   Estos datos no son verificados o procesados por el bloque.");
    v.classes({14});
    v.unsignedType(2);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_alert_key(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma");
    v.help("The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events generated by a block.  "
           "|de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   welcher zum Sortieren von Alarmen oder Ereignissen, die ein Block   generiert, benutzt werden kann.  "
           "|fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par l'utilisateur,   utilisée pour trier les alarmes ou les événements générés par un bloc.  "
           "|it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che può essere usato per la disposizione di allarmi o eventi generati   da un blocco.  "
           "|es|El parámetro de alarma (0 255) posee un valor asignado por el usuario   que se puede emplear para clasificar alarmas o eventos generados   por un bloque. ");
    v.classes({14});
    v.unsignedType(1);
    v.handling(ReadWrite);
    return v.done();
}

// The mode parameter: target mode (relative index 5); actual, permitted and normal mode (6)
CDDObject* CAttributeCalculation::calc_trans1_target_mode(Context context, CDDObject* obj)
{
    return targetModeVariable(*this, context, obj, kBlockModeEntries.subspan(1, 2));   // AUTO, MAN
}

CDDObject* CAttributeCalculation::calc_trans1_actual_mode(Context context, CDDObject* obj)
{
    return actualModeVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_permitted_mode(Context context, CDDObject* obj)
{
    return permittedModeVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_normal_mode(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal");
    v.help("To help an operator select the normal mode of operation from those   available, a normal mode attribute is provided in the mode parameter.   This attribute may be used by a human interface application to help   guide the operator in setting the operation mode of a block. The   normal mode is the desired operating mode of the block.  "
           "|de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   geben zu können, wird ein entsprechendes Attribut im Modus-Parameter   zur Verfügung gestellt. Der Normalmodus stellt den gewünschten Betriebsmodus dar.  "
           "|fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   normal, l'attribut correspondant est fourni dans le paramètre de   mode. Le mode normal représente le mode de fonctionnement souhaité.  "
           "|it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo viene messo a disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo desiderato.  "
           "|es|Para ayudar al operador a seleccionar el modo normal de operación,   en el parámetro de modos se suministra el atributo correspondiente.   El modo normal constituye el modo de operación deseado. ");
    v.classes({14});
    v.enumeratedType(1, 8);
    v.enumerators(kBlockModeEntries.subspan(1, 1));   // AUTO
    v.handling(Read);
    return v.done();
}

// The alarm summary (relative index 7)
CDDObject* CAttributeCalculation::calc_trans1_current_state_alarm_sum(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Current State Alarm Sum  "
            "|de|Aktueller Summenalarm  "
            "|fr|Etat actuel de l'alarme groupée  "
            "|it|Allarme cumulativo attuale  "
            "|es|Alarma agrupada actual");
    v.help("The alarm sum of the current alarm state.  "
           "|de|Summenalarm für Alarmstatus AKTUELL.  "
           "|fr|Alarme groupée pour l'état d'alarme ACTUEL  "
           "|it|Allarme cumulativo per lo stato di allarme ATTUALE  "
           "|es|La alarma agrupada para el status de alarma ACTUAL.");
    v.classes({9, 14});
    v.bitEnumeratedType(2, 32768);
    v.bitEnumerators(kAlarmSummaryEntries);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_unacknowledged_state_alarm_sum(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Unacknowledged State Alarm Sum  "
            "|de|Unquittierter Summenalarm  "
            "|fr|Alarme groupée non acquittée  "
            "|it|Allarme cumulativo non confermato  "
            "|es|Alarma agrupada sin confirmar");
    v.help("The alarm sum of the unacknowledged alarm state.  "
           "|de|Summenalarm für Alarmstatus UNQUITTIERT.  "
           "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
           "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  "
           "|es|Alarma agrupada para el status IGNORADO.");
    v.classes({9, 14});
    v.bitEnumeratedType(2, 32768);
    v.bitEnumerators(kAlarmSummaryEntries);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_unreported_state_alarm_sum(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Unreported State Alarm Sum  "
            "|de|Ungemeldeter Summenalarm  "
            "|fr|Alarme groupée non signalée  "
            "|it|Allarme cumulativo non segnalato  "
            "|es|Alarma agrupada no declarada");
    v.help("The alarm sum of the unreported alarm state.  "
           "|de|Summenalarm für Alarmstatus UNGEMELDET.  "
           "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  "
           "|it|Allarme cumulativo per stato di allarme NON SEGNALATO  "
           "|es|Alarma agrupada para el status de alarma NO DECLARADA.");
    v.classes({9, 14});
    v.bitEnumeratedType(2, 32768);
    v.bitEnumerators(kAlarmSummaryEntries);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_disabled_state_alarm_sum(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Disabled State Alarm Sum  "
            "|de|Deaktivierter Summenalarm  "
            "|fr|Alarme groupée désactivée  "
            "|it|Allarme cumulativo disattivato  "
            "|es|Alarma agrupada desactivada");
    v.help("The alarm sum of the disabled alarm state.  "
           "|de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
           "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  "
           "|it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
           "|es|Alarma agrupada para el status de alarma DESACTIVADA.");
    v.classes({9, 14});
    v.bitEnumeratedType(2, 32768);
    v.bitEnumerators(kAlarmSummaryEntries);
    v.handling(Read);
    return v.done();
}
