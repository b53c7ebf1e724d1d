// The constant variables at the head of a totalizer block: the block header record, static
// revision, tag, strategy, alert key and the mode parameter, and the totalizer's controls (set,
// mode, fail-safe behaviour, preset). They read nothing and are alike in the three blocks.
#include "Steps.h"

#include "FunctionBlockParameters.h"
#include "TotalizerInstance.h"

using totalizer::TotalizerInstance;

namespace {

// The instance is ignored, so all three blocks get the same parent class code 5 and name.
CDDObject* blkParentClass(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return functionBlockParentClassVariable(calc, context, obj, 5,
                                            "Calculation  |de|Berechnung  |fr|Calcul  |it|Calcolo  |es|Cálculo");
}

// Same pattern with class code 8; the header macro below leaves these two to the separate
// registrations.
CDDObject* blkClass(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return functionBlockClassVariable(calc, context, obj, 8,
                                      "Totalizer  |de|Zählwerk  |fr|Compteur  |it|Contatore  |es|Totalizador");
}

// ---- the totalizer's controls ----

CDDObject* setTot(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    // Three codes, 0 to 2, with a default; read-write.
    VariableSteps v(calc, context, obj);
    v.label("Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Valor totalizador");
    // Unlike the other helps, this one carries no Spanish part, while its enumerators do.
    v.help("Start, reset or preset the totalizer  "
           "|de|Zählwerk starten, rücksetzen oder vorladen  "
           "|fr|Démarrer, remettre à zéro ou  prérégler le comptage  "
           "|it|Avvio, reset o preimpostazione del contatore");
    v.classes({9, 14});
    v.enumeratedType(1, 0);
    // Default 0 selects the Totalize entry.
    v.defaultValue(0);
    v.enumerator(0, "Totalize  |de|Zählen  |fr|Compter  |it|Contatore");
    v.enumerator(1, "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset");
    v.enumerator(2, "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar");
    v.handling(ReadWrite);
    return v.done();
}

// Four codes, 0 to 3; this builder sets no default, unlike setTot and failTot.
CDDObject* modeTot(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Mode  |de|Betriebsart  |fr|Mode   |it|Modo  |es|Modo");
    v.help("Operating mode switch for the totalizer.  "
           "|de|Betriebsartenschalter des Zählwerks.  "
           "|fr|Sélecteur du mode d'opération du compteur.  "
           "|it|Interruttore per le modalità d'esercizio del contatore.  "
           "|es|Conmutador de modos de operación del totalizador.");
    v.classes({9, 14});
    // The second type argument is 3 here, while the other enumerated controls pass 0.
    v.enumeratedType(1, 3);
    v.enumerator(0, "Pos. and neg. values  |de|Pos. und neg. Werte  |fr|Valeurs positives et négatives  |it|Valori positivi e negativi  |es|Valores pos. y neg.");
    v.enumerator(1, "Positive values only  |de|Nur positive Werte  |fr|Uniquement valeurs positives  |it|Solo valori positivi  |es|Sólo valores positivos");
    v.enumerator(2, "Negative values only  |de|Nur negative Werte  |fr|Uniquement valeurs négatives  |it|Solo valori negativi  |es|Sólo valores negativos");
    v.enumerator(3, "Hold Count  |de|Zählstand halten  |fr|Stopper l'état du compteur  |it|Mantenere valore di conteggio  |es|Suspender conteo");
    v.handling(ReadWrite);
    return v.done();
}

// Three codes, 0 to 2, with class 14 only, default Run.
CDDObject* failTot(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di caduta  |es|Comportamiento en caso de fallo");
    v.help("This parameter governs the behavior of the totalizer function during   the occurrence of a bad status. RUN: Totalizer not affected by bad   status of incoming values. HOLD: Totalizer frozen during occurrence   of bad status of incoming values. MEMORY: Totalizer works based on   the last incoming value with good status during occurrence of bad status.  "
           "|de|Dieser Parameter steuert das Verhalten des Zählwerks, wenn ein Wert   mit ungültigem Status ansteht. Betrieb: Zählwerk ignoriert ungültige   Stati der Eingangswerte. Halten: Zählwerk hält Wert bei ungültigen   Stati. Sicherer Betrieb: Zählwerk arbeitet nur auf Basis gültiger   Eingangswerte.  "
           "|fr|Ce paramètre commande le comportement du compteur lorsqu'une valeur   dont l'état n'est pas valable se présente. RUN Fonctionnement : le   compteur ignore les états non valables des valeurs d'entrée. Garder   HOLD : le compteur garde la valeur dans les états non valables. MEMORY   Sécurité: le compteur ne travaille que sur la base de valeurs d'entrée   correctes.  "
           "|it|Questo parametro determina il comportamento del contatore se è presente   un valore con uno stato non valido. Funzionamento: il contatore ignora   gli stati non validi dei valori di ingresso. Mantieni: il contatore   mantiene il valore in caso di stati non validi. Funzionamento di   sicurezza: il contatore lavora solo sulla base di valori di ingresso validi.  "
           "|es|Este parámetro gobierna el comportamiento del totalizador al presentarse   un valor no válido. EJECUCIÓN: el contador ignora el status no válido   de los valores entrantes. SUSPENSIÓN: el totalizador se paraliza   mientras persiste el estado no válido de los valores entrantes. SEGURIDAD:   el contador funciona sólo a base del último valor válido de entrada   mientras persiste el estado no válido.");
    v.classes({14});
    v.enumeratedType(1, 0);
    // Default 0 is the Run entry, the first of the three.
    v.defaultValue(0);
    v.enumerator(0, "Run  |de|Betrieb  |fr|Fonctionnement  |it|Funzionamento  |es|Ejecución");
    v.enumerator(1, "Hold  |de|Halten  |fr|Garder  |it|Mantieni  |es|Suspensión");
    v.enumerator(2, "Memory  |de|Sicherer Betrieb  |fr|Sécurité  |it|Funzionamento di sicurezza  |es|Seguridad");
    v.handling(ReadWrite);
    return v.done();
}

// The only float control here; read-write with class 14.
CDDObject* presetTot(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Preset Value  |de|Vorladewert  |fr|Valeur d'initialisation  |it|Valore di preimpostazione  |es|Valor predeterminado");
    v.help("Preset of the Totalizer Value.  "
           "|de|Startwert des Zählwerkausgangs.  "
           "|fr|Valeur de démarrage de la sortie compteur  "
           "|it|Valore iniziale dell'uscita contatore  "
           "|es|Predetermina el valor a la salida del totalizador");
    v.classes({14});
    v.floatType(-1);
    // A double literal, passed to a float-typed variable.
    v.defaultValue(0.0);
    v.handling(ReadWrite);
    return v.done();
}

} // namespace

// Shared header and mode bodies are registered for _TOT first; parent class and class follow with
// the totalizer's own codes and names.
FUNCTION_BLOCK_HEADER_CALLBACKS(TOTALIZER_CALLBACKS, _TOT)
TOTALIZER_CALLBACKS(, _TOT_blk_parent_class, blkParentClass)
TOTALIZER_CALLBACKS(, _TOT_blk_class, blkClass)
FUNCTION_BLOCK_MODE_CALLBACKS(TOTALIZER_CALLBACKS, _TOT)
TOTALIZER_CALLBACKS(, _TOT_set_tot, setTot)
TOTALIZER_CALLBACKS(, _TOT_mode_tot, modeTot)
TOTALIZER_CALLBACKS(, _TOT_fail_tot, failTot)
TOTALIZER_CALLBACKS(, _TOT_preset_tot, presetTot)
