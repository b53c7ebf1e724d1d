// The standard parameters at the head of the transducer block: the block header record, static
// revision, tag, strategy, alert key, the mode parameter and the alarm summary.
#include "Steps.h"

#include "BlockProfileTables.h"
#include "BlockStandardParameters.h"
#include "ModeAndAlarmTables.h"

// The block header record (relative index 0), in the order of its fields
CDDObject* CAttributeCalculation::calc_trans1_blk_reserve(Context context, CDDObject* obj)
{
    // The record's first field comes from the shared header helper. This method only binds that
    // helper to the transducer block's item.
    return blockReserveVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_blk_object(Context context, CDDObject* obj)
{
    // The numeric argument and the block name go to the shared object-field builder unchanged. The
    // name string holds English first, then sections tagged |de|, |fr|, |it| and |es|, the same
    // layout as every label and help text in this file.
    return blockObjectVariable(*this, context, obj, 3, "Transducer Block  "
                                                       "|de|Transducer Block  "
                                                       "|fr|Bloc transducteur  "
                                                       "|it|Blocco trasduttore  "
                                                       "|es|Bloque transductor");
}

CDDObject* CAttributeCalculation::calc_trans1_blk_parent_class(Context context, CDDObject* obj)
{
    // VariableSteps gathers the attributes in the order they are called, and done() returns the
    // finished object. Every hand-built variable here ends with done() after its last attribute.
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
    // A one-byte enumeration. The default 3 set next matches the Flow entry listed below, so the
    // default is always one of the offered values.
    v.enumeratedType(1, 0);
    v.defaultValue(3);
    v.enumerator(1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión");
    v.enumerator(2, "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura");
    v.enumerator(3, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal");
    v.enumerator(4, "Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel");
    // The values jump from 4 to 6 and later to 252, so 5 and every unlisted value have no
    // enumerator and are not offered.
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
    // Read handling keeps the parent class read-only, so the class list below can only change when
    // the device reports a different parent class.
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
    // The default 252 is the Unknown entry, which is appended after the branch in every case. The
    // default therefore always has a matching enumerator, whatever parent class is read.
    v.defaultValue(252);
    // The class values of the parent class the block reports, then the four common ones.
    const ItemValue parentClass = v.value(item::trans1_blk_parent_class);
    // The list depends on the value read from trans1_blk_parent_class, so this variable's
    // enumerators follow that parameter. For example, parentClass 2 gives 1, 2, 3, 16, 17 and 18,
    // then 250 to 253.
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
        // The combined sensor entries use values 16 to 18, leaving a gap after 3. They are added
        // only for parent class 2.
        v.enumerator(16, "TC + DC U");
        v.enumerator(17, "RTD + R");
        v.enumerator(18, "TC + RTD + R + DC U");
    } else if (parentClass == 3) {
        // Parent class 3 offers five consecutive values, 1 to 5, with no combined entries.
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
        // For parent class 4 only 1, 2 and 4 are offered. The value 3 has no enumerator.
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
        // Every other parent class falls through to a single Standard entry at 1. This includes 7,
        // 252 and any unlisted value.
        v.enumerator(1, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar");
    }
    // These four entries are added after the branch, so every parent class offers 250 to 253
    // besides its own values. Branch values must stay below 250 to avoid duplicate enumerators.
    v.enumerator(250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado");
    v.enumerator(251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin");
    v.enumerator(252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido");
    v.enumerator(253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_blk_dd_reference(Context context, CDDObject* obj)
{
    // Shared helper, with no block-specific argument.
    return blockDdReferenceVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_blk_dd_rev(Context context, CDDObject* obj)
{
    // Shared helper, with no block-specific argument.
    return blockDdRevisionVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_blk_profile(Context context, CDDObject* obj)
{
    // The EnumeratedForm values go to the shared profile builder unchanged. What they mean is
    // decided inside that helper.
    return blockProfileVariable(*this, context, obj, EnumeratedForm{0, 16385});
}

CDDObject* CAttributeCalculation::calc_trans1_blk_profile_rev(Context context, CDDObject* obj)
{
    // The allowed revision entries come from kTransducerProfileRevisionEntries in
    // BlockProfileTables.h. Editing that table changes the choices offered here.
    return blockProfileRevisionVariable(*this, context, obj, kTransducerProfileRevisionEntries);
}

CDDObject* CAttributeCalculation::calc_trans1_blk_execution_time(Context context, CDDObject* obj)
{
    return blockExecutionTimeVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_blk_highest_rel_offset(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    // Unlike most header fields, this one is built in place rather than by a shared helper.
    v.label("No. of Parameters  "
            "|de|Anzahl Parameter  "
            "|fr|Nombre de paramètres  "
            "|it|Numero parametri  "
            "|es|Número de parámetros");
    // According to the help text, the value packs the highest index into the high byte and the
    // highest offset into the low byte. The two-byte unsigned type set below holds exactly those
    // two bytes.
    v.help("Number of used indices (parameters) of a block including the non-implemented   optional parameters. HIGH BYTE = highest index, LOW BYTE = highest offset.  "
           "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein. HIGH BYTE = Höchster Index, LOW BYTE = Höchster Offset.  "
           "|fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés en option. OCTET DE POIDS HAUT = index   le plus élevé, OCTET DE POIDS FORT = offset le plus élevé.  "
           "|it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali non implementati di un blocco.   HIGH BYTE = indice maggiore, LOW BYTE = offset maggiore.  "
           "|es|Número de índices utilizados de un bloque, incluidos los parámetros   opcionales no implementados. HIGH BYTE = índice más alto, LOW BYTE   = índice más bajo.");
    v.classes({14});
    // Two unsigned bytes, so the value ranges from 0 to 65535.
    v.unsignedType(2);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_blk_index_view_1(Context context, CDDObject* obj)
{
    // Shared helper, with no block-specific argument.
    return blockIndexView1Variable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_blk_num_view_lists(Context context, CDDObject* obj)
{
    // Shared helper, with no block-specific argument.
    return blockNumViewListsVariable(*this, context, obj);
}

// Static revision, tag, strategy and alert key (relative indexes 1 to 4)
CDDObject* CAttributeCalculation::calc_trans1_st_rev(Context context, CDDObject* obj)
{
    // Built by the same shared helper as in other blocks, so its attributes are defined in one
    // place.
    return staticRevisionVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_tag_desc(Context context, CDDObject* obj)
{
    // Shared tag description helper, with no block-specific argument.
    return tagDescriptionVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_strategy(Context context, CDDObject* obj)
{
    // std::nullopt passes no block-specific option to the shared strategy builder.
    return strategyVariable(*this, context, obj, std::nullopt);
}

CDDObject* CAttributeCalculation::calc_trans1_alert_key(Context context, CDDObject* obj)
{
    // As with the strategy, std::nullopt leaves the alert key with the builder's own choices.
    return alertKeyVariable(*this, context, obj, std::nullopt);
}

// The mode parameter: target mode (relative index 5); actual, permitted and normal mode (6)
CDDObject* CAttributeCalculation::calc_trans1_target_mode(Context context, CDDObject* obj)
{
    // subspan(1, 2) takes the two entries starting at index 1 of kBlockModeEntries and skips entry
    // 0. Per the trailing note these are AUTO and MAN, so only those two can be targeted.
    return targetModeVariable(*this, context, obj, kBlockModeEntries.subspan(1, 2));   // AUTO, MAN
}

CDDObject* CAttributeCalculation::calc_trans1_actual_mode(Context context, CDDObject* obj)
{
    // The actual mode takes no mode list here, unlike the target and normal modes.
    return actualModeVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_permitted_mode(Context context, CDDObject* obj)
{
    // The permitted mode is likewise built by the shared helper alone.
    return permittedModeVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_normal_mode(Context context, CDDObject* obj)
{
    // The normal mode gets only the single entry at index 1, which the note names AUTO. The
    // EnumeratedForm is passed through to the helper unchanged.
    return normalModeVariable(*this, context, obj, kBlockModeEntries.subspan(1, 1),   // AUTO
                              EnumeratedForm{8, std::nullopt});
}

// The alarm summary (relative index 7)
CDDObject* CAttributeCalculation::calc_trans1_current_state_alarm_sum(Context context, CDDObject* obj)
{
    // All four alarm-summary fields share one builder and differ only in the AlarmSumField
    // selector. Each passes the same EnumeratedForm, so a change to that form must be made in all
    // four methods.
    return alarmSumVariable(*this, context, obj, AlarmSumField::Current, EnumeratedForm{32768, std::nullopt});
}

CDDObject* CAttributeCalculation::calc_trans1_unacknowledged_state_alarm_sum(Context context, CDDObject* obj)
{
    // Same form as the current-state field; only the selector differs.
    return alarmSumVariable(*this, context, obj, AlarmSumField::Unacknowledged, EnumeratedForm{32768, std::nullopt});
}

CDDObject* CAttributeCalculation::calc_trans1_unreported_state_alarm_sum(Context context, CDDObject* obj)
{
    // Same form again; the selector picks the unreported field.
    return alarmSumVariable(*this, context, obj, AlarmSumField::Unreported, EnumeratedForm{32768, std::nullopt});
}

CDDObject* CAttributeCalculation::calc_trans1_disabled_state_alarm_sum(Context context, CDDObject* obj)
{
    // The last of the four fields; the selector picks the disabled field.
    return alarmSumVariable(*this, context, obj, AlarmSumField::Disabled, EnumeratedForm{32768, std::nullopt});
}
