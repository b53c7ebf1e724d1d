/*
 * Holds the enumerator lists for block modes and alarm summary bits and exposes each as a table.
 * The narrower lists copy entries of the full ones by index, so a text changed in kModes or
 * kAlarmBits also changes in every list built from it.
 */
#include "ModeAndAlarmTables.h"

namespace {

// Each mode code is a single bit: 2, 8, 16, 32 and 128. kAutoManOutOfService depends on the
// positions: index 1 is AUTO, 2 is MAN and 4 is Out of Service.
constexpr EnumeratorEntry kModes[] = {
    {2, "Remote Cascade (RCAS)  "
        "|de|Fernkaskade  "
        "|fr|Cascade déportée  "
        "|it|Cascata remota  "
        "|es|Cascada remota ", ""},
    {8, "AUTO", ""},
    {16, "MAN", ""},
    {32, "Local Override (LO)  "
         "|de|Lokale Überlagerung  "
         "|fr|Commande de hevauchement locale prioritaire  "
         "|it|Comando locale (il comando locale ha priorità sul comando automatico)  "
         "|es|Superposición local", ""},
    {128, "Out of Service (O/S)  "
          "|de|Außer Betrieb  "
          "|fr|Hors service  "
          "|it|Fuori servizio  "
          "|es|Fuera de servicio", ""},
};

// Code 0 means no bit is set and 32768 is the parameter modification bit. The limit alarm list
// reuses the entry at index 1.
constexpr EnumeratorEntry kAlarmBits[] = {
    {0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma", ""},
    {32768, "Parameter modification  "
            "|de|Parametersatz-Änderung  "
            "|fr|Modification du jeu de paramètres  "
            "|it|Modifica set di parametri  "
            "|es|Modificación de los parámetros", ""},
};

// Picks AUTO (8), MAN (16) and Out of Service (128) by index. Inserting or reordering entries of
// kModes would change this list without any error.
constexpr EnumeratorEntry kAutoManOutOfService[] = {kModes[1], kModes[2], kModes[4]};

// The four limit bits, 512 to 4096, come first, followed by the parameter modification bit. This
// list has no no-alarm entry for 0.
constexpr EnumeratorEntry kLimitAlarmBits[] = {
    {512, "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite superiore allarme   |es|Valor límite superior de la alarma", ""},
    {1024, "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  |it|Valore limite superiore avviso   |es|Valor límite superior de advertencia", ""},
    {2048, "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  |it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma", ""},
    {4096, "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  |it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia", ""},
    kAlarmBits[1],
};

} // namespace

// The arrays sit in an unnamed namespace, so these four tables are the only way other files reach
// them.
const EnumeratorTable kBlockModeEntries = kModes;
const EnumeratorTable kAlarmSummaryEntries = kAlarmBits;
const EnumeratorTable kAutoManOutOfServiceEntries = kAutoManOutOfService;
const EnumeratorTable kLimitAlarmSummaryEntries = kLimitAlarmBits;
