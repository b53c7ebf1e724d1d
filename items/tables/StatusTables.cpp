/*
 * Builds the value lists and shared attribute bodies of status quality and status limit variables.
 * Two file-local entry arrays hold the quality and limit codes. They are exported as constinit
 * tables, and the free functions feed them into a VariableSteps builder. The two output builders
 * set label, help, classes and type, then run a list step and the mode-dependent editing step, and
 * finish with done(). The list and editing steps call v.value on the target mode or quality item
 * when they run, so what is offered follows the block's current values.
 */
#include "StatusTables.h"

namespace {

// Grouped good, uncertain, bad rather than sorted by value; statusQualities walks the table in
// this order, so reordering entries reorders the offered list. Each description packs several
// languages, English first, the rest after |xx| markers; every help text is empty.
constexpr EnumeratorEntry kQuality[] = {
    {32, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno ", ""},
    {33, "Good: Update event  |de|Gut: Parametrierung geändert  |fr|Bon : Update event  |it|Buono: Update event  |es|Bueno: Update event", ""},
    {34, "Good: warning Limit  |de|Gut: Warngrenze  |fr|Bon : limite d'avertissement  |it|Buono: limite avviso  |es|Bueno: Límite de advertencia", ""},
    {35, "Good: alarm Limit  |de|Gut: Alarmgrenze  |fr|Bon : limite d'alarme  |it|Buono: limite allarme  |es|Bueno: Límite de alarma", ""},
    {36, "Good: unacknowledged block alarm  |de|Gut: unquittierter Blockalarm  |fr|Bon : bloc d'alarme non validé  |it|Buono: allarme di blocco non confermato  |es|Bueno: Alarma en bloque ignorada", ""},
    {37, "Good: unacknowledged Warning  |de|Gut: unquittierte Warnung  |fr|Bon : avertissement non validé  |it|Buono: avviso non confermato  |es|Bueno: Advertencia ignorada", ""},
    {38, "Good: unacknowledged Alarm  |de|Gut: unquittierter Alarm  |fr|Bon : alarme non validée  |it|Buono: allarme non confermato  |es|Bueno: Alarma ignorada", ""},
    {40, "Good: Initiate fail-safe  |de|Gut: Gehe in Fail-Safe  |fr|Bon : initialiser le disposiif de sécurité  |it|Buono: vai in posizione di sicurezza  |es|Bueno: Pasa a autoprotección", ""},
    {41, "Good: Maintenance required.  |de|Gut: Wartung erforderlich.  |fr|Bon: Maintenance nécessaire  |it|Buono: manutenzione necessaria.  |es|Bueno: Requiere mantenimiento.", ""},
    {16, "Uncertain  |de|Unsicher  |fr|Douteux  |it|Incerto  |es|Inseguro", ""},
    {17, "Uncertain: last usable value  |de|Unsicher: letzter brauchbarer Wert  |fr|Douteux : dernière valeur utilisable  |it|Incerto: ultimo valore utilizzabile  |es|Inseguro: Último valor utilizable", ""},
    {18, "Uncertain: substitute value  |de|Unsicher: Ersatzwert  |fr|Douteux : valeur de remplacement  |it|Incerto: valore sostitutivo  |es|Inseguro: Valor substitutivo", ""},
    {19, "Uncertain: initial value  |de|Unsicher: Initialwert  |fr|Douteux : valeur initiale  |it|Incerto: valore iniziale  |es|Inseguro: Valor inicial", ""},
    {20, "Uncertain: Value uncertain  |de|Unsicher: Wert ungenau  |fr|Douteux : valeur imprécise  |it|Incerto: valore impreciso  |es|Inseguro: valor inexacto", ""},
    {21, "Uncertain: Range violation  |de|Unsicher: außerhalb Wertebereich  |fr|Douteux : hors plage de valeurs  |it|Incerto: oltre il campo valori  |es|Inseguro: por fuera del margen", ""},
    {22, "Uncertain: Sub-normal  |de|Unsicher: unnormal  |fr|Douteux : anormal  |it|Incerto: anomalo  |es|Inseguro: anormal", ""},
    {23, "Uncertain: configuration error  |de|Unsicher: Konfigurationsfehler  |fr|Douteux : erreur de configuration  |it|Incerto: errore di configurazione  |es|Inseguro: Error de configuración", ""},
    {0, "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |es|Malo", ""},
    {1, "Bad: configuration error  |de|Schlecht: Konfigurationsfehler  |fr|Mauvais : erreur de configuration  |it|Scarto: errore di configurazione  |es|Malo: Error de configuración", ""},
    {2, "Bad: not connected  |de|Schlecht: keine Verbindung  |fr|Mauvais : pas de liaison  |it|Scarto: nessun collegamento  |es|Malo: sin conexión", ""},
    {3, "Bad: device failure  |de|Schlecht: Gerätefehler  |fr|Mauvais : erreur de l'appareil  |it|Scarto: errore apparrecchio  |es|Malo: Aparato averiado", ""},
    {4, "Bad: sensor failure  |de|Schlecht: Sensorfehler  |fr|Mauvais : erreur de détecteur  |it|Scarto: errore trasduttore  |es|Malo: Sensor averiado", ""},
    {5, "Bad: last usable value (no comm.)  |de|Schlecht: letzter brauchbarer Wert (keine Komm.)  |fr|Mauvais : dernière valeur utilisable (pas de comm.)  |it|Scarto: ultimo valore utilizzabile (nessuna com.)  |es|Malo: último valor utilizable (sin com.)", ""},
    {6, "Bad: no usable value (no comm.)  |de|Schlecht: kein brauchbarer Wert (keine Komm.)  |fr|Mauvais : pas de valeur utilisable (pas de comm.)  |it|Scarto: nessun valore utilizzabile (nessuna com.)  |es|Malo: ningún valor utilizable (sin com.)", ""},
    {7, "Bad: out of service  |de|Schlecht: außer Betrieb  |fr|Mauvais : Hors service  |it|Scarto: fuori servizio  |es|Malo: Fuera de servicio", ""},
};

// statusLimits takes entries by array position: index 0 must stay value 0 (OK) and index 3 value 3
// (Value constant), or the good-quality list offers the wrong codes.
constexpr EnumeratorEntry kLimit[] = {
    {0, "OK  |fr|OK  |it|OK  |es|OK", ""},
    {1, "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  |it|Valore limite superato verso il basso  |es|Por debajo del límite inferior", ""},
    {2, "Limit overflow  |de|Grenzwert überschritten  |fr|Valeur inférieure dépassée  |it|Valore limite superato verso l'alto  |es|Por encima del límite superior", ""},
    {3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |es|Valor constante", ""},
};

// File-local, so only the two output builders below use it, for both the quality and the limit
// variable.
const char* const kOutputStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";

}  // namespace

// constinit forces constant initialization, so code in other translation units that reads these
// tables during static initialization never sees them unfilled.
constinit const EnumeratorTable kStatusQualityEntries{kQuality};
constinit const EnumeratorTable kStatusLimitEntries{kLimit};

const char* const kStatusQualityLabel = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad";
const char* const kStatusLimitLabel = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status";

// Entries pass through one by one with their own value, description and help, keeping table order.
void statusQualities(VariableSteps& v, bool manual)
{
    // With manual false the condition is always true and all entries are offered. With manual true
    // only values 2 and 5 are skipped: value 3 is offered, value 2 is not.
    for (const EnumeratorEntry& e : kStatusQualityEntries)
        if (!manual || (e.value != 2 && e.value != 5))
            v.enumerator(e.value, e.description, e.help);
}

void modeDependentQualities(VariableSteps& v, const ModeDependentStatus& form)
{
    // Manual means the target mode equals 16 exactly; a value carrying 16 together with another
    // bit, such as 24, is treated as not manual.
    statusQualities(v, v.value(form.targetMode) == kManualMode);
}

void statusLimits(VariableSteps& v, std::int32_t quality)
{
    // Example: quality 32 gives the two-entry list 0 and 3; quality 16 or 0 takes the else branch
    // and gets all four limits.
    if (v.value(quality) == 32 || v.value(quality) == 48) {
        // Entries are read straight from the kLimit array rather than the exported table, so both
        // must describe the same codes.
        v.enumerator(kLimit[0].value, kLimit[0].description, kLimit[0].help);
        v.enumerator(kLimit[3].value, kLimit[3].description, kLimit[3].help);
    } else {
        v.enumerators(kStatusLimitEntries);
    }
}

void modeDependentEditing(VariableSteps& v, const ModeDependentStatus& form)
{
    // A fresh list is built on every call, so no action carries over from an earlier mode.
    VariableSteps::ActionList actions = v.actionList();
    // The method is added only while the target mode equals 16; in any other mode the list stays
    // empty.
    actions.addIf(v.value(form.targetMode) == kManualMode, form.postEditMethod);
    v.postEditActions(actions);
    // The lambda captures v and form by reference and reads the target mode when it is invoked,
    // not when handlingIf is called.
    v.handlingIf([&] { return v.value(form.targetMode) == kManualMode; });
}

CDDObject* outputStatusQualityVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                       const ModeDependentStatus& form, int defaultValue)
{
    // Steps run in a fixed order: label, help, classes, type, default, list, editing, and done()
    // last, which returns the finished object.
    VariableSteps v(calc, context, obj);
    v.label(kStatusQualityLabel);
    v.help(kOutputStatusHelp);
    v.classes({9, 15});
    v.enumeratedType(1, 0);
    // The default comes from the caller; no check ties it to a code in kQuality.
    v.defaultValue(defaultValue);
    modeDependentQualities(v, form);
    modeDependentEditing(v, form);
    return v.done();
}

// Unlike the quality builder, the type's second argument comes from the caller, and the default
// step is skipped entirely when no default is given.
CDDObject* outputStatusLimitVariable(CAttributeCalculation& calc, Context context, CDDObject* obj,
                                     const ModeDependentStatus& form, std::int32_t quality,
                                     std::int32_t maxEnumIndex, std::optional<int> defaultValue)
{
    VariableSteps v(calc, context, obj);
    v.label(kStatusLimitLabel);
    v.help(kOutputStatusHelp);
    v.classes({9, 15});
    v.enumeratedType(1, maxEnumIndex);
    if (defaultValue)
        v.defaultValue(*defaultValue);
    // The limit list depends on the current quality, not on the target mode; only the editing step
    // below looks at the mode.
    statusLimits(v, quality);
    modeDependentEditing(v, form);
    return v.done();
}
