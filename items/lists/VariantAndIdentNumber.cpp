// The instrument variant the device reports, and the ident-number selector with its two
// companions: the copy the download compares against and the value the device reports.
#include "IdentNumberTexts.h"
#include "Steps.h"

namespace {

void identNumberTexts(VariableSteps& v)
{
    v.label(kIdentNumberLabel);
    v.help(kIdentNumberHelp);
}

// Type, default, the two choices and the edit actions that remember the selection.
void identNumberChoices(VariableSteps& v)
{
    v.enumeratedType(1, 0);
    v.defaultValue(1);
    v.enumerator(0, "Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  |it|Specifico del profilo  "
                    "|es|Específico del perfil");
    v.enumerator(1, "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  "
                    "|it|Specifico del costruttore  |es|Específico del fabricante");
    v.preEditActions({item::method_phys_ident_number_remember});
    v.postEditActions({item::method_phys_ident_number_remember});
}

} // namespace

CDDObject* CAttributeCalculation::calc_phys_measid(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Device name  |de|Gerätename  |fr|Nom appareil  |it|Nome apparecchi");
    v.help("");
    v.classes({14});
    v.enumeratedType(1, 2);
    v.enumerator(1, "Vantor LX");
    v.enumerator(2, "Vantor MX");
    v.defaultValue(1);
    v.handling(Read);
    return v.done();
}

// The selector itself takes its class first; its companions last. None of the three has a
// handling step.
CDDObject* CAttributeCalculation::calc_phys_ident_number(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.classes({14});
    identNumberTexts(v);
    identNumberChoices(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_ident_number_LOCAL(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    identNumberTexts(v);
    identNumberChoices(v);
    v.classes({12});
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_ident_number_DIAGNOSTIC(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    identNumberTexts(v);
    identNumberChoices(v);
    v.classes({10});
    return v.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_ident_number_DIAGNOSTIC(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(24);
    c.read({item::phys_ident_number_DIAGNOSTIC});
    return c.done();
}
