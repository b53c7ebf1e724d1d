// The number format, the 100 % value and the bar-graph display mode of each line of the local
// display, and of each line's multiplex form. All constant: the same for every variant and
// assignment.
#include "DisplayLineTables.h"
#include "Steps.h"

namespace {

// The help of the formats of the addition and information lines: German only, three blanks inside.
constexpr const char* kAdditionalFormatHelp =
    "|de|In dieser Funktion legen Sie die maximale Anzahl der Nachkommastellen   des Anzeigewerts der "
    "Zusatzzeile fest.";

// The 100 % value of a line, a float without limits.
CDDObject* hundredPercentValue(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%");
    v.help("100%-value");
    v.classes({14});
    v.floatType(-1);
    v.handling(ReadWrite);
    return v.done();
}

// The number format of a line, with the line's help.
CDDObject* lineFormat(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* help)
{
    VariableSteps v(calc, context, obj);
    v.label("Format  |de|Format  |fr|Format  |it|Formato");
    v.help(help);
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(4);
    v.enumerators(kDisplayFormatEntries);
    v.handling(ReadWrite);
    return v.done();
}

// The bar-graph display mode of an addition or information line.
CDDObject* displayMode(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Display mode  |de|Anzeigemodus  |fr|Mode affichage  |it|Modo display");
    v.help("Display mode");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerators(kDisplayModeEntries);
    v.handling(ReadWrite);
    return v.done();
}

}  // namespace

CDDObject* CAttributeCalculation::calc_phys_hmi_100pc_value(Context context, CDDObject* obj)
{
    return hundredPercentValue(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_format(Context context, CDDObject* obj)
{
    return lineFormat(*this, context, obj, "Format");
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_100pc_value(Context context, CDDObject* obj)
{
    return hundredPercentValue(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_format(Context context, CDDObject* obj)
{
    return lineFormat(*this, context, obj, "Format");
}

CDDObject* CAttributeCalculation::calc_phys_hmi_100pc_value_add(Context context, CDDObject* obj)
{
    return hundredPercentValue(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_format_add(Context context, CDDObject* obj)
{
    return lineFormat(*this, context, obj, kAdditionalFormatHelp);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_display_mode_add(Context context, CDDObject* obj)
{
    return displayMode(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_100pc_value_add(Context context, CDDObject* obj)
{
    return hundredPercentValue(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_format_add(Context context, CDDObject* obj)
{
    return lineFormat(*this, context, obj, kAdditionalFormatHelp);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_display_mode_add(Context context, CDDObject* obj)
{
    return displayMode(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_format_info(Context context, CDDObject* obj)
{
    return lineFormat(*this, context, obj, kAdditionalFormatHelp);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_100pc_value_info(Context context, CDDObject* obj)
{
    return hundredPercentValue(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_display_mode_info(Context context, CDDObject* obj)
{
    return displayMode(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_100pc_value_info(Context context, CDDObject* obj)
{
    return hundredPercentValue(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_format_info(Context context, CDDObject* obj)
{
    return lineFormat(*this, context, obj, kAdditionalFormatHelp);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_display_mode_info(Context context, CDDObject* obj)
{
    return displayMode(*this, context, obj);
}
