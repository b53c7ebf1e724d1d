// The local display's language, damping and contrast. The languages offered depend on the language
// group installed in the display; damping and contrast are plain numbers with fixed limits.
#include "Steps.h"

// English always; then the languages of the reported group. Three separate IFs: the group is
// fetched three times, and at most one of them adds its languages.
CDDObject* CAttributeCalculation::calc_phys_language(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Language  |de|Sprache  |fr|Langue  |it|Lingua");
    v.help("Language");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "English");
    if (v.value(item::phys_hmi_language_group) == 1) {   // West Eu / USA
        v.enumerator(1, "Deutsch");
        v.enumerator(2, "Français");
        v.enumerator(3, "Español");
        v.enumerator(4, "Italiano");
        v.enumerator(5, "Nederlands");
        v.enumerator(12, "Portuguese");
    }
    if (v.value(item::phys_hmi_language_group) == 2) {   // East Eu / Scand.
        v.enumerator(7, "Norsk");
        v.enumerator(8, "Svenska");
        v.enumerator(9, "Suomi");
        v.enumerator(15, "Czech");
    }
    if (v.value(item::phys_hmi_language_group) == 3) {   // Asia
        v.enumerator(10, "Bahasa  Indonesia");
        v.enumerator(11, "Japanese");
    }
    v.handling(ReadWrite);
    v.postReadActions({item::method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00});
    v.preWriteActions({item::method_phys_language_anpassen});
    return v.done();
}

// Damping and contrast: shown with width 3 and no decimals, edited as "%G".
CDDObject* CAttributeCalculation::calc_phys_display_damping(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Display damping  |de|Dämpfung Anzeige  |fr|Amortissement affichage  |it|Smorzamento display");
    v.help("Display damping");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(1.0);
    v.displayFormat("3.0f");
    v.limits(0.0, 100.0);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_display_contrast(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Contrast LCD  |de|Kontrast LCD  |fr|Contraste LCD  |it|Contrasto LCD");
    v.help("Contrast LCD");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(50.0);
    v.displayFormat("3.0f");
    v.limits(10.0, 100.0);
    v.handling(ReadWrite);
    return v.done();
}
