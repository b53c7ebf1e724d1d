// The sensor's sampling (field) frequency with its unit, and the customer's private code.
// (The sampling frequency's status pair is with the other status variables.)
#include "Steps.h"

CDDObject* CAttributeCalculation::calc_trans1_sampling_freq_value(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Sampling frequency  |de|Abtastfrequenz");
    v.help("Indicates the field frequency of the sensor.");
    v.classes({9, 14});
    v.floatType(-1);
    v.defaultValue(0.0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_sampling_freq_units(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("|en|Sampling frequency Unit|de|Sampling Frequenz Einheit");
    v.help("Selected unit code for Sampling frequency  |de|Einheit der Sampling Frequenz");
    v.classes({14});
    v.enumeratedType(2, 0);
    v.defaultValue(1077);
    v.enumerator(1077, "Hz", "Hertz; 1 Hz = 1 s-1");
    v.handling(Read);
    return v.done();
}

// The private code's default depends on the device variant.
CDDObject* CAttributeCalculation::calc_trans1_define_private_code(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato");
    v.help("Define private code");
    v.classes({14});
    v.integerType(2);
    if (v.value(item::phys_measid) == 1)
        v.defaultValue(61);
    else if (v.value(item::phys_measid) == 2)
        v.defaultValue(64);
    else if (v.value(item::phys_measid) == 4)
        v.defaultValue(72);
    else
        v.defaultValue(76);
    v.handling(ReadWrite);
    return v.done();
}
