// The physical block's identification and service data: bus address, serial number and sensor
// type, the revisions, idents and product numbers of sensor, amplifier and I/O module, the data
// memories' software revisions, the I/O type, the operating hours and the amplifier's software
// revision as a number; the local references to other menus, and the manufacturer parameter tab.
#include "IdentNumberTexts.h"
#include "Steps.h"

// ---- references to the menus that hold a function (local) ----

namespace {

// The ident number reference and its twin at the matrix position V6H1 differ only in their label.
CDDObject* identNumberReference(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label)
{
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(kIdentNumberHelp);
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(1);
    v.enumerator(1, "see Menu View: Device/PROFIBUS reset, 'Selection GSD'  |de|s. Menü  "
                    "'Gerät/PROFIBUS reset, 'Selection GSD'");
    v.handling(Read);
    return v.done();
}

const char* const kIoTypeLabel = "I/O Type  |de|A/E Typ  |fr|Type E/S  |it|Tipo I/O";

}  // namespace

CDDObject* CAttributeCalculation::calc_phys_ident_number_verweis(Context context, CDDObject* obj)
{
    return identNumberReference(*this, context, obj, kIdentNumberLabel);
}

CDDObject* CAttributeCalculation::calc_phys_ident_number_verweis_VH(Context context, CDDObject* obj)
{
    return identNumberReference(*this, context, obj, "V6H1   Selection GSD");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V6H2(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Set Unit to Bus  |de|Setze Einheit  |fr|Set Unit to Bus  |it|Set Unit to Bus");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "see Menu Device: Set Unit To Bus  |de|s. Menü Gerät: Set Unit To Bus  |fr|voir "
                 "Menu Appareil: Set Unit To Bus  |it|vedere Menu Dispositivo: Set Unit To Bus");
    v.handling(Read);
    return v.done();
}

// ---- bus address ----

CDDObject* CAttributeCalculation::calc_phys_bus_address(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Instrument Addresse  |de|Geräteadresse");
    v.help("");
    v.classes({14});
    v.unsignedType(1);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

// ---- manufacturer specific parameters (offline tab; access after the items) ----

static void menu_Tab_spec_parameter(TwinMenuSteps& m)
{
    m.label("Manufacturer Specific Parameter  |de|Herstellerspezifische Parameter");
    m.items();
    m.entry(item::phys_actual_error_code);
    m.entry(item::std_DevMat_V6H2);
    m.entry(item::phys_bus_address);
    m.entry(item::phys_measid);
}

CDDObject* CAttributeCalculation::calc_Tab_spec_parameter(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, menu_Tab_spec_parameter);
}

CDDObject* CAttributeCalculation::calc_Tab_spec_parameter_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, menu_Tab_spec_parameter);
}

// ---- I/O type and its local placeholder ----

CDDObject* CAttributeCalculation::calc_std_phys_io_type(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label(kIoTypeLabel);
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_io_type(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label(kIoTypeLabel);
    v.help("I/O Type");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "unknown  |de|unbekannt  |fr|inconnue  |it|sconosciuto");
    v.enumerator(1, "PROFIBUS DP");
    v.enumerator(2, "PROFIBUS PA");
    v.handling(Read);
    return v.done();
}

// ---- serial number, sensor type, revisions, idents and product numbers (strings) ----

CDDObject* CAttributeCalculation::calc_phys_serial_num(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Serial number  |de|Seriennummer  |fr|série nombre  |it|serie numero");
    v.help("Series number");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_sensor_type(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Sensor type  |de|Sensor Type  |fr|Type de capteur  |it|Tipo sensore");
    v.help("Sensor type");
    v.classes({14});
    v.stringType(16);
    v.defaultValue("Vantor");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_hw_rev_sensor(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("HW-Revision sensor  |de|HW-Revision Aufnehmer  |fr|HW-Revision capteur  |it|HW-Revision "
            "sensore");
    v.help("HW-Revision sensor");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_hw_ident_sensor(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("HW-Ident. sensor  |de|HW-Ident. Sensor  |fr|HW-Ident. sensor  |it|HW-Ident. sensor");
    v.help("HW-Ident. sensor");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_prod_num_sensor(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Prod-No. sensor  |de|Prod-Nr.Aufnehmr  |fr|No. prod. capteur  |it|No. prod. sensore");
    v.help("Prod-No. sensor");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_sw_rev_s_dat(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("SW-Rev. S-DAT  |de|SW-Rev. S-DAT  |fr|SW-Revision S-DAT  |it|SW-Revision S-DAT");
    v.help("SW-Revision S-DAT");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_hw_rev_amp(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("HW-Rev. amp.  |de|HW-Rev. Verstär.  |fr|HW-Rev. amplifier  |it|HW-Rev. amplifier");
    v.help("HW-Revision amplifier");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_hw_ident_amp(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("HW-Ident. amplifier  |de|HW-Ident. Verstärker  |fr|HW-Ident. amplifier  |it|HW-Ident. "
            "amplifier");
    v.help("HW-Ident. amplifier");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_sw_rev_amp(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("SW-Rev. amp.  |de|SW-Rev. Verstär.  |fr|SW-Revision amplifier  |it|SW-Revision amplifier");
    v.help("SW-Revision amplifier");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    // Checks the amplifier software revision after each read.
    v.postReadActions({item::method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00_without_new_reading});
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_sw_ident_amp(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("SW-Ident. amplifier  |de|SW-Ident. Verstärker  |fr|SW-Ident. amplifier  |it|SW-Ident. "
            "amplifier");
    v.help("SW-Ident. amplifier");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_prod_num_amp(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Prod-No. amplifier  |de|Prod-Nr. Verstärker  |fr|No. prod. amplifier  |it|No. prod. "
            "amplifier");
    v.help("Prod-No. amplifier");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_sw_rev_t_dat(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("SW-Rev. T-DAT  |de|SW-Rev. T-DAT  |fr|SW-Rev. T-DAT  |it|SW-Rev. T-DAT");
    v.help("SW-Revision T-DAT");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_hw_rev_io(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("HW-Revision I/O  |de|HW-Revision A/E");
    v.help("HW-Revision I/O");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_hw_ident_io(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("HW-Ident I/O  |de|HW-Ident A/E");
    v.help("HW-Ident. I/O");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_sw_rev_io(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("SW-Revision I/O  |de|SW-Rev. A/E  |fr|SW-Rev. E/S  |it|SW-Rev. I/O");
    v.help("SW-Revision I/O");
    v.classes({14});
    v.stringType(16);
    v.defaultValue("V2.03.00");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_sw_ident_io(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("SW-Ident. I/O  |de|SW-Ident. A/E  |fr|SW-Ident. I/O  |it|SW-Ident. I/O");
    v.help("SW-Ident. I/O");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_prod_num_io(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Prod-No. I/O  |de|Prod-Nr.  A/E  |fr|No. prod. E/S  |it|No. prod. I/O");
    v.help("Prod-No. I/O");
    v.classes({14});
    v.stringType(16);
    v.defaultValue(" ");
    v.handling(ReadWrite);
    return v.done();
}

// ---- numbers: amplifier software revision (local, written by methods) and operating hours ----

// Only the empty label; no help and no handling step.
CDDObject* CAttributeCalculation::calc_phys_sw_rev_amp_As_Integer(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({12});
    v.integerType(4);
    v.defaultValue(10201);
    return v.done();
}

// No default; the constant unit follows the handling.
CDDObject* CAttributeCalculation::calc_phys_operating_hours(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label(" operating_hours");
    v.help(" operating_hours_sens_Help");
    v.classes({9, 14});
    v.floatType(-1);
    v.handling(Read);
    v.constantUnit("h");
    return v.done();
}
