#include "ModeAndAlarmTables.h"

namespace {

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

constexpr EnumeratorEntry kAlarmBits[] = {
    {0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma", ""},
    {32768, "Parameter modification  "
            "|de|Parametersatz-Änderung  "
            "|fr|Modification du jeu de paramètres  "
            "|it|Modifica set di parametri  "
            "|es|Modificación de los parámetros", ""},
};

} // namespace

const EnumeratorTable kBlockModeEntries = kModes;
const EnumeratorTable kAlarmSummaryEntries = kAlarmBits;
