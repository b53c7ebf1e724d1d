// The physical block's late items: two local reference variables, the display backlight, the
// operating hours since reset, the language group, the access code counter, the cyclic totalizer
// calculation, two read-only values of the transducer block, and the unit-to-bus parameter with its
// two local confirmations; with the read and write commands of the device parameters among them.
#include "Steps.h"

namespace {

// A reference variable that states the function is not offered over the bus.
CDDObject* notAvailableReference(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label)
{
    // Label, class 12, one choice and read handling, with no help and no default. The single
    // enumerator 0 is the only text the variable can show, so the two references below differ only
    // in their label.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.classes({12});
    v.enumeratedType(1, 0);
    v.enumerator(0, "Not available in PROFIBUS|de|Über PROFIBUS nicht verfügbar");
    v.handling(Read);
    return v.done();
}

// A read-only value of the transducer block in milliseconds: classes, label and handling first.
CDDObject* transducerTime(CAttributeCalculation& calc, Context context, CDDObject* obj,
                          std::initializer_list<int> flags, const char* label)
{
    // A fixed unit "ms" marked as English, a float shown and edited as "5.3f", and limits of
    // ±1e21. There is no help and no default, so the two transducer values differ only in their
    // classes and label.
    VariableSteps v(calc, context, obj);
    v.classes(flags);
    v.label(label);
    v.handling(Read);
    v.constantUnit("|en|ms");
    v.floatType(0);
    v.displayFormat("5.3f");
    v.editFormat("5.3f");
    v.limits(-1e21, 1e21);
    return v.done();
}

// A local confirmation of the unit-to-bus parameter, its method run after an edit.
CDDObject* unitToBusConfirmation(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                 std::int32_t postEdit)
{
    // Label and help are the same text. The single choice 1, "confirm", with read-write handling,
    // lets the host set the value, and the post-edit action passed in runs after an edit. The
    // offline and online confirmations differ only in that action.
    VariableSteps v(calc, context, obj);
    v.label("Set unit to bus  |de|Setze Einheit");
    v.help("Set unit to bus  |de|Setze Einheit");
    v.classes({12});
    v.enumeratedType(1, 1);
    v.enumerator(1, "confirm|de|Bestätigen");
    v.handling(ReadWrite);
    v.postEditActions({postEdit});
    return v.done();
}

} // namespace

// ---- variables ----

CDDObject* CAttributeCalculation::calc_VarVerweis1(Context context, CDDObject* obj)
{
    return notAvailableReference(*this, context, obj, "Assign sys.error  |de|Zuord.Systemf.");
}

CDDObject* CAttributeCalculation::calc_VarVerweis2(Context context, CDDObject* obj)
{
    return notAvailableReference(*this, context, obj, "Assign proc.err  |de|Zuord.Prozessf.");
}

// The unit comes right after the classes, before the type.
CDDObject* CAttributeCalculation::calc_phys_hmi_lcd_backlight(Context context, CDDObject* obj)
{
    // The default 50 lies inside the limits 0 to 100, and the value is shown and edited without
    // decimals. The read and write commands below use index 65.
    VariableSteps v(*this, context, obj);
    v.label("Backlight  |de|Hintergrundbeleuchtung");
    v.help("Backlight  |de|Hintergrundbeleuchtung");
    v.classes({14});
    v.constantUnit("%");
    v.floatType(0);
    v.defaultValue(50.0);
    v.displayFormat("4.0f");
    v.editFormat("4.0f");
    v.limits(0.0, 100.0);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_operation_hours_s_r(Context context, CDDObject* obj)
{
    // Here the unit is set after the limits, unlike the backlight. The value starts at 0, its
    // lower limit, and is shown with two decimals.
    VariableSteps v(*this, context, obj);
    v.label("Hrs. Since Reset  |de|Std. seit Reset");
    v.help("Hrs. Since Reset");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(0);
    v.displayFormat("7.2f");
    v.limits(0.0, 1e21);
    v.constantUnit("h");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_hmi_language_group(Context context, CDDObject* obj)
{
    // The label starts with "|en|". Only choice 0 carries translations; the three region choices
    // have no translated sections.
    VariableSteps v(*this, context, obj);
    v.label("|en|Language Group  |de|Sprach Gruppe");
    v.help("Language Group");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "unknown  |de|unbekannt  |fr|inconnue  |it|sconosciuto");
    v.enumerator(1, "West Eu / USA");
    v.enumerator(2, "East Eu / Scand.");
    v.enumerator(3, "Asia");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_access_code_counter(Context context, CDDObject* obj)
{
    // No default, no limits and no edit format. "7.0f" shows the counter without decimals, and
    // read handling keeps it display-only.
    VariableSteps v(*this, context, obj);
    v.label("|en|ACCESS CODE CNTR  |de|Zugriffscode Zaehl.");
    v.help("ACCESS CODE CNTR");
    v.classes({14});
    v.floatType(-1);
    v.displayFormat("7.0f");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_cycle_calc_tot(Context context, CDDObject* obj)
{
    // Off and On are 0 and 1 with default 0; the read and write commands at index 85 below serve
    // this value.
    VariableSteps v(*this, context, obj);
    v.label("CYCL._CALC._TOT.");
    v.help("CYCL._CALC._TOT.");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off");
    v.enumerator(1, "On  |de|Ein  |fr|Activé  |it|Attivato");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_TB_SA_RISETIME(Context context, CDDObject* obj)
{
    // The rise time carries classes 9 and 2, the measuring period only 2; both are read from
    // transducer_block_1.
    return transducerTime(*this, context, obj, {9, 2}, "|en|Risetime|de|Anstiegszeit|fr|T.Effect.Mont.B|it|Tempo Att.Salita");
}

CDDObject* CAttributeCalculation::calc_TB_SA_MEASURING_PERIOD(Context context, CDDObject* obj)
{
    return transducerTime(*this, context, obj, {2},
                          "|en|Measuring Period|de|Messperiode|fr|Periode Mesure|it|Periodo Misura");
}

// The parameter has the empty label only.
CDDObject* CAttributeCalculation::calc_phys_pa_set_unit_to_bus(Context context, CDDObject* obj)
{
    // The empty label takes the place of a label step. Choices 0 and 1 show as plain digits, read
    // only.
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({14});
    v.enumeratedType(1, 1);
    v.enumerator(0, "0");
    v.enumerator(1, "1");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_pa_set_unit_to_bus_offline(Context context, CDDObject* obj)
{
    return unitToBusConfirmation(*this, context, obj, item::set_unit_to_bus_offline_post_edit);
}

CDDObject* CAttributeCalculation::calc_phys_pa_set_unit_to_bus_online(Context context, CDDObject* obj)
{
    return unitToBusConfirmation(*this, context, obj, item::set_unit_to_bus_online_post_edit);
}

// ---- commands ----

CDDObject* CAttributeCalculation::calc_read_phys_hmi_lcd_backlight(Context context, CDDObject* obj)
{
    // Each command names the block, the relative index within it and the variable its data maps
    // to. The read and the write of one parameter must use the same index, here 65.
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(65);
    c.read({{item::phys_hmi_lcd_backlight}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_lcd_backlight(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(65);
    c.write({{item::phys_hmi_lcd_backlight}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_operation_hours_s_r(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(74);
    c.read({{item::phys_operation_hours_s_r}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_hmi_language_group(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(75);
    c.read({{item::phys_hmi_language_group}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_access_code_counter(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(84);
    c.read({{item::phys_access_code_counter}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_cycle_calc_tot(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(85);
    c.read({{item::phys_cycle_calc_tot}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_cycle_calc_tot(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(85);
    c.write({{item::phys_cycle_calc_tot}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_TB_SA_RISETIME(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    // The rise time sits at index 116 and the measuring period at 115, the reverse of the order in
    // which their commands appear.
    c.block(item::transducer_block_1);
    c.index(116);
    c.read({{item::TB_SA_RISETIME}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_TB_SA_MEASURING_PERIOD(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(115);
    c.read({{item::TB_SA_MEASURING_PERIOD}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_pa_set_unit_to_bus(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(40);
    c.read({{item::phys_pa_set_unit_to_bus}});
    return c.done();
}

// Writes the constant 1 to the parameter, which is itself read-only.
CDDObject* CAttributeCalculation::calc_write_phys_pa_set_unit_to_bus(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(40);
    // The data item is the constant 1, not phys_pa_set_unit_to_bus, so the value the host holds
    // for that variable plays no part in the write. The read at index 40 above is what fills that
    // variable from the device.
    c.write({DataItem::constantValue(1)});
    return c.done();
}
