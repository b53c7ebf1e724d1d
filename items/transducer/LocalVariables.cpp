// Local variables among the transducer block's items: fixed notes in place of a value, an extra
// display line, the menu-tree view, the totalizer choice, the access and private code entries,
// and a spare floating-point variable.
#include "Steps.h"

// ---- notes shown in place of a value ----

namespace {

// A value that is not available over PROFIBUS; the placeholder stands under two items.
void notImplemented(VariableSteps& v)
{
    v.label(" std_not_implemented");
    v.help("This Message is a replacement for the value which is visble with 'TraceDesk'  |de|Diese Meldung ist "
           "Ersatz für den in der 'TraceDesk'-Darstellung sichtbaren Wert");
    v.classes({12});
    v.integerType(1);
    v.defaultValue(0);
    v.dedicatedValue(0, "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar");
    v.handling(Read);
}

} // namespace

CDDObject* CAttributeCalculation::calc_std_Not_implemented(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    notImplemented(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_not_implemented(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    notImplemented(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_Rst_Datafailure_Verweis(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Troubleshooting  |de|Fehlerbehebung");
    v.help(" std_Rst_Datafailure_help");
    v.classes({12});
    v.integerType(1);
    v.defaultValue(0);
    v.dedicatedValue(0, "see Menu Device: Troubleshooting  |de|s. Menü Gerät: Fehlerbehebung");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_std_menu_device_adjust(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({12});
    v.integerType(1);
    v.defaultValue(0);
    v.dedicatedValue(0, "see Menu Device: EPD Adjustment  |de|s. Menü Gerät: MSÜ Abgleich");
    v.handling(Read);
    return v.done();
}

// ---- display line and menu-tree view ----

CDDObject* CAttributeCalculation::calc_std_Zuordnung_Zeile2(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Add. Line  |de| Zusatzzeile");
    v.help(" trans1_hmi_assign_line_2_help");
    v.classes({12});
    v.integerType(1);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_menutree_selection(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Standard view  |de|Standard Ansicht");
    v.help("Depending on the selection only a part of the menu tree is visible.  |de|Je nach Auswahl ist nur ein "
           "Teil des Menübaums sichtbar.");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(2);
    v.enumerator(0, "Opalcast only  |de|Nur Opalcast");
    v.enumerator(1, "TraceDesk only  |de|Nur TraceDesk");
    v.enumerator(2, "Opalcast and TraceDesk  |de|Opalcast und TraceDesk");
    v.handling(ReadWrite);
    return v.done();
}

// Totalizers 2 and 3 are offered for the instruments that have them.
CDDObject* CAttributeCalculation::calc_select_Totalizer(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label(" select_Totalizer");
    v.help(" select_Totalizer_help");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(1);
    v.enumerator(1, "Totalizer 1  |de|Summenzähler 1");
    if (v.value(item::phys_measid) == 2 || v.value(item::phys_measid) == 8) {
        v.enumerator(2, "Totalizer 2  |de|Summenzähler 2");
        v.enumerator(3, "Totalizer 3  |de|Summenzähler 3");
    }
    v.handling(ReadWrite);
    return v.done();
}

// ---- access and private code entries ----

CDDObject* CAttributeCalculation::calc_local_access_code(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso");
    v.help("Access Code");
    v.classes({12});
    v.integerType(2);
    v.defaultValue(0);
    v.handling(ReadWrite);
    v.postEditActions({item::enter_access_code_PEA});
    return v.done();
}

// The private code can be changed only with customer or service access.
CDDObject* CAttributeCalculation::calc_local_define_private_code(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato");
    v.help("Define private code");
    v.classes({12});
    v.integerType(2);
    v.defaultValue(0);
    v.handlingIf([&] {
        return v.value(item::trans1_status_access) == 1 || v.value(item::trans1_status_access) == 2;
    });
    v.postEditActions({item::enter_private_code_PEA});
    return v.done();
}

// ---- spare ----

CDDObject* CAttributeCalculation::calc_never_used(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({12});
    v.floatType(-1);
    v.handling(ReadWrite);
    return v.done();
}
