// The overlay variables of the physical block's software revision: its first six characters as
// one-byte unsigned codes and the other ten as a text, read together, and the local number formed
// from them. All carry the revision's label and no help.
#include "Steps.h"

namespace {

const char* const kSoftwareRevision =
    "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  "
    "|es|Revisión de software";

// One character of the revision as its code.
CDDObject* revisionCharacter(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label(kSoftwareRevision);
    v.classes({14});
    v.unsignedType(1);
    v.handling(Read);
    return v.done();
}

} // namespace

CDDObject* CAttributeCalculation::calc_phys_software_rev_numeric(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label(kSoftwareRevision);
    v.classes({12});
    v.unsignedType(2);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_software_rev_000(Context context, CDDObject* obj)
{
    return revisionCharacter(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_software_rev_001(Context context, CDDObject* obj)
{
    return revisionCharacter(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_software_rev_002(Context context, CDDObject* obj)
{
    return revisionCharacter(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_software_rev_003(Context context, CDDObject* obj)
{
    return revisionCharacter(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_software_rev_004(Context context, CDDObject* obj)
{
    return revisionCharacter(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_software_rev_005(Context context, CDDObject* obj)
{
    return revisionCharacter(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_software_rev_rest(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label(kSoftwareRevision);
    v.classes({14});
    v.stringType(10);
    v.handling(Read);
    return v.done();
}
