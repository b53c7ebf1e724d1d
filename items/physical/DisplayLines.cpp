// The assignments of the local display's lines (main, addition and information line, each with its
// multiplex form): the quantity each line shows, from a list that depends on the line and, for the
// main line and the second line, on the instrument variant (phys_measid).
#include "DisplayLineTables.h"
#include "Steps.h"

namespace {

// The labels of the assignments of lines 1 to 3; each help is "Assign line" and the number.
constexpr const char* kAssignLineLabels[] = {
    "Assign line 1  |de|Zuordnung Zeile 1  |fr|Affectation ligne 1  |it|Assegnazione linea 1",
    "Assign line 2  |de|Zuordnung Zeile 2  |fr|Affectation ligne 2  |it|Assegnazione linea 2",
    "Assign line 3  |de|Zuordnung Zeile 3  |fr|Affectation ligne 3  |it|Assegnazione linea 3",
};
constexpr const char* kAssignLineHelps[] = {"Assign line 1", "Assign line 2", "Assign line 3"};

// The quantities of a line that depend on the instrument variant, fetched after the default.
using QuantityChoice = EnumeratorTable (*)(VariableSteps&);

// The main line: one list per variant (one fetch, compared case by case); none for another variant.
EnumeratorTable mainLineQuantities(VariableSteps& v)
{
    const ItemValue measid = v.value(item::phys_measid);
    if (measid == 1)
        return kDisplayQuantitiesA;
    if (measid == 2)
        return kDisplayQuantitiesB;
    if (measid == 4)
        return kDisplayQuantitiesC;
    if (measid == 8)
        return kDisplayQuantitiesB;
    return {};
}

// The second line: its list only on the first variant.
EnumeratorTable secondLineQuantities(VariableSteps& v)
{
    const ItemValue measid = v.value(item::phys_measid);
    if (measid == 1)
        return kDisplayQuantitiesD;
    return {};
}

// The assignment of line 1, 2 or 3: its texts, the one-byte enumeration with its default, then the
// quantities, a fixed list or one chosen by the variant.
CDDObject* lineAssignment(CAttributeCalculation& calc, Context context, CDDObject* obj, int line, int defaultValue,
                          EnumeratorTable quantities, QuantityChoice choose = nullptr)
{
    VariableSteps v(calc, context, obj);
    v.label(kAssignLineLabels[line - 1]);
    v.help(kAssignLineHelps[line - 1]);
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(defaultValue);
    v.enumerators(choose ? choose(v) : quantities);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* lineAssignment(CAttributeCalculation& calc, Context context, CDDObject* obj, int line, int defaultValue,
                          QuantityChoice choose)
{
    return lineAssignment(calc, context, obj, line, defaultValue, {}, choose);
}

}  // namespace

CDDObject* CAttributeCalculation::calc_phys_hmi_assign_line(Context context, CDDObject* obj)
{
    return lineAssignment(*this, context, obj, 1, 1, mainLineQuantities);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_assign_line_2(Context context, CDDObject* obj)
{
    return lineAssignment(*this, context, obj, 2, 0, secondLineQuantities);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_assign_line(Context context, CDDObject* obj)
{
    return lineAssignment(*this, context, obj, 1, 0, kDisplayQuantitiesB);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_assign_line_add(Context context, CDDObject* obj)
{
    return lineAssignment(*this, context, obj, 2, 33, kDisplayQuantitiesE);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_assign_line_add(Context context, CDDObject* obj)
{
    return lineAssignment(*this, context, obj, 2, 0, kDisplayQuantitiesE);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_assign_line_info(Context context, CDDObject* obj)
{
    return lineAssignment(*this, context, obj, 3, 16, kDisplayQuantitiesF);
}

CDDObject* CAttributeCalculation::calc_phys_hmi_mult_assign_line_info(Context context, CDDObject* obj)
{
    return lineAssignment(*this, context, obj, 3, 0, kDisplayQuantitiesF);
}
