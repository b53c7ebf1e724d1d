// The sensor's installation direction, the access code and status, the two system-reset
// selections, the nominal diameter, the positive zero return and the actual diameter.
#include "Steps.h"

#include <array>

namespace {

// Nominal diameters in inches (unit system 1019); values 0 to 43 without 33. The trailing " is
// the inch mark.
constexpr std::array<EnumeratorEntry, 43> kInchDiameters{{
    {0, "1/24\"", ""},   {1, "1/12\"", ""},   {2, "1/8\"", ""},    {3, "9/64\"", ""},   {4, "5/32\"", ""},
    {5, "1/4\"", ""},    {6, "5/16\"", ""},   {7, "3/8\"", ""},    {8, "1/2\"", ""},    {9, "3/4\"", ""},
    {10, "1\"", ""},     {11, "DN 32", ""},   {12, "1 1/2\"", ""}, {13, "2\"", ""},     {14, "2 1/2\"", ""},
    {15, "3\"", ""},     {16, "4\"", ""},     {17, "DN 125", ""},  {18, "6\"", ""},     {19, "8\"", ""},
    {20, "10\"", ""},    {21, "12\"", ""},    {22, "14\"", ""},    {23, "16\"", ""},    {24, "18\"", ""},
    {25, "20\"", ""},    {26, "24\"", ""},    {27, "28\"", ""},    {28, "30\"", ""},    {29, "32\"", ""},
    {30, "36\"", ""},    {31, "40\"", ""},    {32, "42\"", ""},    {34, "48\"", ""},    {35, "DN 1400", ""},
    {36, "54\"", ""},    {37, "DN 1500", ""}, {38, "60\"", ""},    {39, "DN 1600", ""}, {40, "66\"", ""},
    {41, "72\"", ""},    {42, "DN 2000", ""}, {43, "78\"", ""},
}};

// Nominal diameters DN in millimetres (unit system 1013); the same values.
constexpr std::array<EnumeratorEntry, 43> kMillimetreDiameters{{
    {0, "DN 1", ""},     {1, "DN 2", ""},     {2, "DN 3", ""},     {3, "DN 3,5", ""},   {4, "DN 4", ""},
    {5, "DN 6", ""},     {6, "DN 8", ""},     {7, "DN 10", ""},    {8, "DN 15", ""},    {9, "DN 20", ""},
    {10, "DN 25", ""},   {11, "DN 32", ""},   {12, "DN 40", ""},   {13, "DN 50", ""},   {14, "DN 65", ""},
    {15, "DN 80", ""},   {16, "DN 100", ""},  {17, "DN 125", ""},  {18, "DN 150", ""},  {19, "DN 200", ""},
    {20, "DN 250", ""},  {21, "DN 300", ""},  {22, "DN 350", ""},  {23, "DN 400", ""},  {24, "DN 450", ""},
    {25, "DN 500", ""},  {26, "DN 600", ""},  {27, "DN 700", ""},  {28, "30\"", ""},    {29, "DN 800", ""},
    {30, "DN 900", ""},  {31, "DN 1000", ""}, {32, "DN 1050", ""}, {34, "DN 1200", ""}, {35, "DN 1400", ""},
    {36, "54\"", ""},    {37, "DN 1500", ""}, {38, "60\"", ""},    {39, "DN 1600", ""}, {40, "66\"", ""},
    {41, "DN 1800", ""}, {42, "DN 2000", ""}, {43, "78\"", ""},
}};

} // namespace

// ---- installation and access ----

CDDObject* CAttributeCalculation::calc_trans1_install_direction_sensor(Context context, CDDObject* obj)
{
    // Each calc method in this file builds its item on one VariableSteps object. The order is
    // label and help, then class and type, default, choices and handling, and the item returned is
    // whatever done() yields.
    VariableSteps v(*this, context, obj);
    v.label("Instl.dir.sensor  |de|Einbauricht.Aufn  |fr|Sens installation capteur  |it|Installazione direzione "
            "sensore");
    v.help("Installation direction sensor");
    v.classes({14});
    // The default 0 selects Normal, and only the values 0 and 1 are offered.
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "Normal  |de|Normal  |fr|Normal  |it|Normale");
    v.enumerator(1, "Inverse  |de|Invers  |fr|Inverse  |it|Inverso");
    // The flow direction follows the installation direction; the list is handed over first.
    v.postEditActions({item::method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor});
    v.handling(ReadWrite);
    return v.done();
}

// The access code is a plain integer item with default 0. Its read and write commands both use
// relative index 53 of transducer block 1.
CDDObject* CAttributeCalculation::calc_trans1_access_code(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso");
    v.help("Access Code");
    v.classes({14});
    v.integerType(2);
    v.defaultValue(0);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_status_access(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso");
    v.help("Status access");
    v.classes({12});
    v.enumeratedType(1, 2);
    // Handling is Read, so this item is only read, through index 55. The default 1 means customer
    // access, and the system reset items compare the value against 2.
    v.defaultValue(1);
    v.enumerator(0, "Locked  |de|Verriegelt  |fr|Verrouillé  |it|Bloccato");
    v.enumerator(1, "Access customer  |de|Zugriff Kunde  |fr|Accès client  |it|Accesso cliente");
    v.enumerator(2, "Access service  |de|Zugriff Service  |fr|Accès service  |it|Accesso servizio");
    v.handling(Read);
    return v.done();
}

// ---- system reset: the restore and history entries need service access ----

CDDObject* CAttributeCalculation::calc_trans1_system_reset(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema");
    v.help("System reset");
    v.classes({12});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "No reset  |de|Kein Reset  |fr|No reset  |it|No reset");
    v.enumerator(1, "Restart System  |de|Neustart  |fr|Démarrage à chaud  |it|Partenza a caldo");
    // The status is read while the item is built, so the list depends on it. Status 2 (service
    // access) adds entries 3 and 10, while status 0 or 1 leaves only 0 and 1. Value 2 is never
    // offered by this item.
    if (v.value(item::trans1_status_access) == 2) {
        v.enumerator(3, "Restore original transmitter data  |de|Original Umformerdaten");
        v.enumerator(10, "|en|Reset Err Hist.  |de|Reset Fehlerhist");
    }
    v.handling(ReadWrite);
    // Unlike calc_trans1_system_reset_device, this item names a post-edit action,
    // trans1_system_reset_post_edit, which is listed after the handling.
    v.postEditActions({item::trans1_system_reset_post_edit});
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_system_reset_device(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema");
    v.help("System reset");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "No reset  |de|Kein Reset  |fr|No reset  |it|No reset");
    v.enumerator(1, "Restart System  |de|Neustart  |fr|Démarrage à chaud  |it|Partenza a caldo");
    // Under service access this variant adds 2 and 3, restoring sensor and transmitter data,
    // rather than 3 and 10. It also has no post-edit action.
    if (v.value(item::trans1_status_access) == 2) {
        v.enumerator(2, "Restore original sensor data  |de|Original Aufnehmerdaten");
        v.enumerator(3, "Restore original transmitter data  |de|Original Umformerdaten");
    }
    v.handling(ReadWrite);
    return v.done();
}

// ---- diameters and zero return ----

// The diameter list follows the unit system of the nominal size; any other unit offers none.
CDDObject* CAttributeCalculation::calc_trans1_nominal_diameter(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Nominal diameter  |de|Nennweite  |fr|Diamètre nominal  |it|Diametro nominale");
    v.help("Nominal diameter");
    v.classes({14});
    v.enumeratedType(1, 0);
    // The default 13 is "2\"" in the inch list and "DN 50" in the millimetre list, so one stored
    // number names a different text in each unit system.
    v.defaultValue(13);
    // The unit is read once while the item is built. With a unit other than 1019 or 1013, no
    // enumerator is added at all, yet the default 13 is still set.
    const ItemValue units = v.value(item::trans1_nominal_size_units);
    // Entries are keyed by value, not by array position. Because value 33 is absent, every value
    // from position 33 on is one higher than its position: position 33 holds 34 and position 42
    // holds 43. Each std::array is declared with 43 entries, so adding an entry also needs the
    // size raised.
    if (units == 1019)
        v.enumerators(kInchDiameters);
    else if (units == 1013)
        v.enumerators(kMillimetreDiameters);
    // The diameter is Read only here, and its command at index 58 is a read.
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_positive_zero_return(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Positive zero return  |de|Messwertunterdr.  |fr|Blocage mesure  |it|Sistema inattesa");
    v.help("Positive zero return");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    // On (1) is added before Off (0), so the choices do not follow numeric order. The default 0 is
    // Off.
    v.enumerator(1, "On  |de|Ein  |fr|allumé  |it|acceso");
    v.enumerator(0, "Off  |de|Aus  |fr|fermé  |it|Più distante");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_actual_diameter(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label(" trans_actual_diameter");
    v.help(" trans_actual_diameter_help");
    v.classes({14});
    // No limits, display format or unit are set for this floating-point item, unlike the float
    // items of the simulation and cleaning file.
    v.floatType(-1);
    v.defaultValue(0);   // an integer variant, though the type is floating point
    v.handling(ReadWrite);
    return v.done();
}
