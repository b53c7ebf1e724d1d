// The assignments of the local display's lines (main, addition and information line, each with its
// multiplex form): the quantity each line shows, from a list that depends on the line and, for the
// main line and the second line, on the instrument variant (phys_measid).
#include "DisplayLineTables.h"
#include "Steps.h"

CDDObject* CAttributeCalculation::calc_phys_hmi_assign_line(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Assign line 1  |de|Zuordnung Zeile 1  |fr|Affectation ligne 1  |it|Assegnazione linea 1");
    v.help("Assign line 1");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(1);
    const ItemValue measid = v.value(item::phys_measid);
    if (measid == 1)
        v.enumerators(kDisplayQuantitiesA);
    else if (measid == 2)
        v.enumerators(kDisplayQuantitiesB);
    else if (measid == 4)
        v.enumerators(kDisplayQuantitiesC);
    else if (measid == 8)
        v.enumerators(kDisplayQuantitiesB);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_hmi_assign_line_2(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Assign line 2  |de|Zuordnung Zeile 2  |fr|Affectation ligne 2  |it|Assegnazione linea 2");
    v.help("Assign line 2");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    const ItemValue measid = v.value(item::phys_measid);
    if (measid == 1)
        v.enumerators(kDisplayQuantitiesD);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_assign_line(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Assign line 1  |de|Zuordnung Zeile 1  |fr|Affectation ligne 1  |it|Assegnazione linea 1");
    v.help("Assign line 1");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerators(kDisplayQuantitiesB);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_hmi_assign_line_add(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Assign line 2  |de|Zuordnung Zeile 2  |fr|Affectation ligne 2  |it|Assegnazione linea 2");
    v.help("Assign line 2");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(33);
    v.enumerators(kDisplayQuantitiesE);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_assign_line_add(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Assign line 2  |de|Zuordnung Zeile 2  |fr|Affectation ligne 2  |it|Assegnazione linea 2");
    v.help("Assign line 2");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerators(kDisplayQuantitiesE);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_hmi_assign_line_info(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Assign line 3  |de|Zuordnung Zeile 3  |fr|Affectation ligne 3  |it|Assegnazione linea 3");
    v.help("Assign line 3");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(16);
    v.enumerators(kDisplayQuantitiesF);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_assign_line_info(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Assign line 3  |de|Zuordnung Zeile 3  |fr|Affectation ligne 3  |it|Assegnazione linea 3");
    v.help("Assign line 3");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerators(kDisplayQuantitiesF);
    v.handling(ReadWrite);
    return v.done();
}
