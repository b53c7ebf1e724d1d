// The standard parameters at the head of the physical block: the block header record, static
// revision, tag, strategy, alert key, the mode parameter and the alarm summary.
#include "Steps.h"

#include "BlockProfileTables.h"
#include "BlockStandardParameters.h"
#include "ModeAndAlarmTables.h"

// The block header record (relative index 0), in the order of its fields
CDDObject* CAttributeCalculation::calc_phys_blk_reserve(Context context, CDDObject* obj)
{
    // Each method in this file returns the object that a shared helper builds, and passes the
    // calculation, the context and the object on unchanged. The reserve field adds nothing of its
    // own, so any change to it belongs in the helper.
    return blockReserveVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_blk_object(Context context, CDDObject* obj)
{
    // The helper gets 1 and the block's name as one translated text. Its sections are joined by
    // markers such as "|de|", with English first and unmarked. The compiler joins adjacent
    // literals into one, so each section ends with two spaces before the next marker. This text
    // holds English, German, French, Italian and Spanish.
    return blockObjectVariable(*this, context, obj, 1, "Physical Block  "
                                                       "|de|Physical Block  "
                                                       "|fr|Bloc physique  "
                                                       "|it|Blocco fisico  "
                                                       "|es|Bloque físico");
}

CDDObject* CAttributeCalculation::calc_phys_blk_parent_class(Context context, CDDObject* obj)
{
    // After the help, the helper gets 1 and the text of the single choice it lists, Transmitter
    // with its translations. Changing the offered parent class means changing these two arguments
    // together.
    return blockParentClassVariable(
        *this, context, obj,
        "Parent Class: Defines the physical block parent class (Transmitter,   Actuator, Controller etc.).  "
        "|de|Hauptklasse: Bestimmt die Hauptklasse des Physical Blocks,(Meßumformer,   Stellgerät, Controller usw.).  "
        "|fr|Catégorie principale : définit la catégorie principale du bloc physique   (transmetteur, actionneur, contrôleur, etc.).  "
        "|it|Classe principale: determina la classe principale del blocco fisico   (trasduttore di misura, posizionatore controller etc.)  "
        "|es|Clase principal: define la clase principal de bloque físico, (transductor   de medida, actuador, posicionador, etc.).",
        1, "Transmitter  |de|Meßumformer  |fr|Transmetteur  |it|Trasduttore di misura  |es|Transductor de medida");
}

// The class is built step by step rather than through a helper, so its steps run in the order
// written here: label, help, classes, type, default, choice and handling. done() then turns them
// into the returned object.
CDDObject* CAttributeCalculation::calc_phys_blk_class(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase");
    v.help("Class: Defines the physical block class (Device type).  "
           "|de|Klasse: Bestimmt die Klasse des Physical Blocks, (Gerätetyp).  "
           "|fr|Catégorie : définit la catégorie principale du bloc physique (type   d'appareil).  "
           "|it|Classe: determina la classe del blocco fisico (tipo di dispositivo).  "
           "|es|Clase: define la clase del bloque físico, (tipo de aparato)");
    v.classes({14});
    v.enumeratedType(1, 0);
    // The default 250 is the value of the only enumerator below, so a value not yet read from the
    // device shows as "Not used". A new default needs a matching enumerator.
    v.defaultValue(250);
    v.enumerator(250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado");
    // Read handling leaves the class display-only for the host.
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_blk_dd_reference(Context context, CDDObject* obj)
{
    return blockDdReferenceVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_blk_dd_rev(Context context, CDDObject* obj)
{
    return blockDdRevisionVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_blk_profile(Context context, CDDObject* obj)
{
    // The profile and its revision take their forms from BlockProfileTables.h, so their contents
    // change with those tables and not here.
    return blockProfileVariable(*this, context, obj, kProfileForm);
}

CDDObject* CAttributeCalculation::calc_phys_blk_profile_rev(Context context, CDDObject* obj)
{
    return blockProfileRevisionVariable(*this, context, obj, kProfileRevisionEntries);
}

CDDObject* CAttributeCalculation::calc_phys_blk_execution_time(Context context, CDDObject* obj)
{
    return blockExecutionTimeVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_blk_num_parameters(Context context, CDDObject* obj)
{
    return blockNumParametersVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_blk_index_view_1(Context context, CDDObject* obj)
{
    return blockIndexView1Variable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_blk_num_view_lists(Context context, CDDObject* obj)
{
    return blockNumViewListsVariable(*this, context, obj);
}

// The standard parameters at relative indices 1 to 4
CDDObject* CAttributeCalculation::calc_phys_st_rev(Context context, CDDObject* obj)
{
    return staticRevisionVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_tag_desc(Context context, CDDObject* obj)
{
    return tagDescriptionVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_strategy(Context context, CDDObject* obj)
{
    // Strategy and the alert key each pass 0 as their last argument to their helpers. The other
    // standard parameters in this file pass no extra argument.
    return strategyVariable(*this, context, obj, 0);
}

CDDObject* CAttributeCalculation::calc_phys_alert_key(Context context, CDDObject* obj)
{
    return alertKeyVariable(*this, context, obj, 0);
}

// The target mode and the mode parameter (actual, permitted, normal): the block mode values
CDDObject* CAttributeCalculation::calc_phys_target_mode(Context context, CDDObject* obj)
{
    return targetModeVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_actual_mode(Context context, CDDObject* obj)
{
    return actualModeVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_permitted_mode(Context context, CDDObject* obj)
{
    return permittedModeVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_normal_mode(Context context, CDDObject* obj)
{
    // Of the four mode values, only the normal mode gets tables: the block mode entries and the
    // normal-mode form. Target, actual and permitted mode take everything they show from their
    // helpers.
    return normalModeVariable(*this, context, obj, kBlockModeEntries, kNormalModeForm);
}

// The alarm summary record: four bit sets of the alarm summary bits
CDDObject* CAttributeCalculation::calc_phys_current_state_alarm_sum(Context context, CDDObject* obj)
{
    // The four alarm-summary bit sets call the same helper and differ only in the AlarmSumField
    // they select. Each passes an EnumeratedForm of {0, 0}, so a further bit set would follow the
    // same pattern with its own field.
    return alarmSumVariable(*this, context, obj, AlarmSumField::Current, EnumeratedForm{0, 0});
}

CDDObject* CAttributeCalculation::calc_phys_unacknowledged_state_alarm_sum(Context context, CDDObject* obj)
{
    return alarmSumVariable(*this, context, obj, AlarmSumField::Unacknowledged, EnumeratedForm{0, 0});
}

CDDObject* CAttributeCalculation::calc_phys_unreported_state_alarm_sum(Context context, CDDObject* obj)
{
    return alarmSumVariable(*this, context, obj, AlarmSumField::Unreported, EnumeratedForm{0, 0});
}

CDDObject* CAttributeCalculation::calc_phys_disabled_state_alarm_sum(Context context, CDDObject* obj)
{
    return alarmSumVariable(*this, context, obj, AlarmSumField::Disabled, EnumeratedForm{0, 0});
}
