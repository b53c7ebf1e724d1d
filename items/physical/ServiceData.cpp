// The physical block's identification and service data: bus address, serial number and sensor
// type, the revisions, idents and product numbers of sensor, amplifier and I/O module, the data
// memories' software revisions, the I/O type, the operating hours and the amplifier's software
// revision as a number; the local references to other menus, and the manufacturer parameter tab
// with its online twin.
#include "IdentNumberTexts.h"
#include "TwinBodies.h"

namespace {

// An identification text of the service data: 16 characters with their default.
CDDObject* serviceText(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label,
                       const char* help, const char* defaultText, Handling handling)
{
    // The steps run in a fixed order: label, help, class 14, a 16-character string type, default,
    // then handling. calc_phys_sw_rev_amp repeats them by hand because it also needs a post-read
    // action before the handling step.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(help);
    v.classes({14});
    // Changing this length resizes every service text built through this helper.
    v.stringType(16);
    v.defaultValue(defaultText);
    v.handling(handling);
    return v.done();
}

// ---- references to the menus that hold a function (local) ----

// The ident number reference and its twin at the matrix position V6H1 differ only in their label.
CDDObject* identNumberReference(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label)
{
    // An enumeration whose only enumerator is 1, matching the default, so the shown value is
    // always the text that points to the other menu. Read handling keeps it from being written.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(kIdentNumberHelp);
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(1);
    // This text carries only English and German, unlike most labels here.
    v.enumerator(1, "see Menu View: Device/PROFIBUS reset, 'Selection GSD'  |de|s. Menü  "
                    "'Gerät/PROFIBUS reset, 'Selection GSD'");
    v.handling(Read);
    return v.done();
}

// Shared by the placeholder calc_std_phys_io_type and the full calc_phys_io_type, so both show the
// same label.
const char* const kIoTypeLabel = "I/O Type  |de|A/E Typ  |fr|Type E/S  |it|Tipo I/O";

}  // namespace

CDDObject* CAttributeCalculation::calc_phys_ident_number_verweis(Context context, CDDObject* obj)
{
    // Uses the shared ident number label; the V6H1 twin below passes its matrix label instead.
    return identNumberReference(*this, context, obj, kIdentNumberLabel);
}

CDDObject* CAttributeCalculation::calc_phys_ident_number_verweis_VH(Context context, CDDObject* obj)
{
    return identNumberReference(*this, context, obj, "V6H1   Selection GSD");
}

CDDObject* CAttributeCalculation::calc_std_DevMat_V6H2(Context context, CDDObject* obj)
{
    // Follows the pattern of identNumberReference, but with enumerator and default 0 and no help
    // step: a read-only pointer to the Set Unit To Bus function, listed in the manufacturer
    // parameter tab.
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
    // A read-only unsigned value with default 0 and an empty help text; it appears in the
    // manufacturer parameter tab.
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

void twin::Tab_spec_parameter(MenuSteps& m)
{
    // One body serves two tabs: calc_Tab_spec_parameter builds it offline and
    // calc_Tab_spec_parameter_ONLINE builds it online, both with the access step after the items.
    // An entry added here therefore shows in both.
    m.label("Manufacturer Specific Parameter  |de|Herstellerspezifische Parameter");
    m.items();
    m.entry(item::phys_actual_error_code);
    m.entry(item::std_DevMat_V6H2);
    m.entry(item::phys_bus_address);
    m.entry(item::phys_measid);
}

CDDObject* CAttributeCalculation::calc_Tab_spec_parameter(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_spec_parameter);
}

CDDObject* CAttributeCalculation::calc_Tab_spec_parameter_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_spec_parameter);
}

// ---- I/O type and its local placeholder ----

CDDObject* CAttributeCalculation::calc_std_phys_io_type(Context context, CDDObject* obj)
{
    // A placeholder with no help and no enumerators, in class 12 instead of 14. It shares only the
    // label, default 0 and Read handling with calc_phys_io_type.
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
    // Values 0 to 2 are the only enumerators, and the default 0 maps to unknown.
    v.enumerator(0, "unknown  |de|unbekannt  |fr|inconnue  |it|sconosciuto");
    v.enumerator(1, "PROFIBUS DP");
    v.enumerator(2, "PROFIBUS PA");
    v.handling(Read);
    return v.done();
}

// ---- serial number, sensor type, revisions, idents and product numbers (strings) ----

CDDObject* CAttributeCalculation::calc_phys_serial_num(Context context, CDDObject* obj)
{
    // Most service texts default to a single space rather than an empty string. The sensor type
    // and the I/O software revision are the only ones here with a non-blank default.
    return serviceText(*this, context, obj,
        "Serial number  |de|Seriennummer  |fr|série nombre  |it|serie numero",
        "Series number",
        " ", Read);
}

CDDObject* CAttributeCalculation::calc_phys_sensor_type(Context context, CDDObject* obj)
{
    return serviceText(*this, context, obj,
        "Sensor type  |de|Sensor Type  |fr|Type de capteur  |it|Tipo sensore",
        "Sensor type",
        "Vantor", Read);
}

CDDObject* CAttributeCalculation::calc_phys_hw_rev_sensor(Context context, CDDObject* obj)
{
    // ReadWrite, unlike the sensor's ident and product number that follow, which stay Read; the
    // handling argument sets each item's access on its own.
    return serviceText(*this, context, obj,
        "HW-Revision sensor  |de|HW-Revision Aufnehmer  |fr|HW-Revision capteur  |it|HW-Revision "
        "sensore",
        "HW-Revision sensor",
        " ", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_phys_hw_ident_sensor(Context context, CDDObject* obj)
{
    return serviceText(*this, context, obj,
        "HW-Ident. sensor  |de|HW-Ident. Sensor  |fr|HW-Ident. sensor  |it|HW-Ident. sensor",
        "HW-Ident. sensor",
        " ", Read);
}

CDDObject* CAttributeCalculation::calc_phys_prod_num_sensor(Context context, CDDObject* obj)
{
    return serviceText(*this, context, obj,
        "Prod-No. sensor  |de|Prod-Nr.Aufnehmr  |fr|No. prod. capteur  |it|No. prod. sensore",
        "Prod-No. sensor",
        " ", Read);
}

CDDObject* CAttributeCalculation::calc_phys_sw_rev_s_dat(Context context, CDDObject* obj)
{
    return serviceText(*this, context, obj,
        "SW-Rev. S-DAT  |de|SW-Rev. S-DAT  |fr|SW-Revision S-DAT  |it|SW-Revision S-DAT",
        "SW-Revision S-DAT",
        " ", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_phys_hw_rev_amp(Context context, CDDObject* obj)
{
    return serviceText(*this, context, obj,
        "HW-Rev. amp.  |de|HW-Rev. Verstär.  |fr|HW-Rev. amplifier  |it|HW-Rev. amplifier",
        "HW-Revision amplifier",
        " ", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_phys_hw_ident_amp(Context context, CDDObject* obj)
{
    return serviceText(*this, context, obj,
        "HW-Ident. amplifier  |de|HW-Ident. Verstärker  |fr|HW-Ident. amplifier  |it|HW-Ident. "
        "amplifier",
        "HW-Ident. amplifier",
        " ", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_phys_sw_rev_amp(Context context, CDDObject* obj)
{
    // Built by hand rather than through serviceText so the post-read action sits before the
    // handling step. Otherwise it uses the same class, 16-character type and blank default, and
    // stays Read.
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
    return serviceText(*this, context, obj,
        "SW-Ident. amplifier  |de|SW-Ident. Verstärker  |fr|SW-Ident. amplifier  |it|SW-Ident. "
        "amplifier",
        "SW-Ident. amplifier",
        " ", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_phys_prod_num_amp(Context context, CDDObject* obj)
{
    return serviceText(*this, context, obj,
        "Prod-No. amplifier  |de|Prod-Nr. Verstärker  |fr|No. prod. amplifier  |it|No. prod. "
        "amplifier",
        "Prod-No. amplifier",
        " ", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_phys_sw_rev_t_dat(Context context, CDDObject* obj)
{
    return serviceText(*this, context, obj,
        "SW-Rev. T-DAT  |de|SW-Rev. T-DAT  |fr|SW-Rev. T-DAT  |it|SW-Rev. T-DAT",
        "SW-Revision T-DAT",
        " ", Read);
}

CDDObject* CAttributeCalculation::calc_phys_hw_rev_io(Context context, CDDObject* obj)
{
    return serviceText(*this, context, obj,
        "HW-Revision I/O  |de|HW-Revision A/E",
        "HW-Revision I/O",
        " ", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_phys_hw_ident_io(Context context, CDDObject* obj)
{
    return serviceText(*this, context, obj,
        "HW-Ident I/O  |de|HW-Ident A/E",
        "HW-Ident. I/O",
        " ", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_phys_sw_rev_io(Context context, CDDObject* obj)
{
    return serviceText(*this, context, obj,
        "SW-Revision I/O  |de|SW-Rev. A/E  |fr|SW-Rev. E/S  |it|SW-Rev. I/O",
        "SW-Revision I/O",
        "V2.03.00", Read);
}

CDDObject* CAttributeCalculation::calc_phys_sw_ident_io(Context context, CDDObject* obj)
{
    return serviceText(*this, context, obj,
        "SW-Ident. I/O  |de|SW-Ident. A/E  |fr|SW-Ident. I/O  |it|SW-Ident. I/O",
        "SW-Ident. I/O",
        " ", Read);
}

CDDObject* CAttributeCalculation::calc_phys_prod_num_io(Context context, CDDObject* obj)
{
    return serviceText(*this, context, obj,
        "Prod-No. I/O  |de|Prod-Nr.  A/E  |fr|No. prod. E/S  |it|No. prod. I/O",
        "Prod-No. I/O",
        " ", ReadWrite);
}

// ---- numbers: amplifier software revision (local, written by methods) and operating hours ----

// Only the empty label; no help and no handling step.
CDDObject* CAttributeCalculation::calc_phys_sw_rev_amp_As_Integer(Context context, CDDObject* obj)
{
    // An integer in class 12 with default 10201. It is kept apart from the string revision that
    // calc_phys_sw_rev_amp reads, and it holds its default until a method writes it.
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
    // Classes 9 and 14 together, a float type and no default step. The label and help are literal
    // texts starting with a space, with no language markers.
    VariableSteps v(*this, context, obj);
    v.label(" operating_hours");
    v.help(" operating_hours_sens_Help");
    v.classes({9, 14});
    v.floatType(-1);
    v.handling(Read);
    v.constantUnit("h");
    return v.done();
}
