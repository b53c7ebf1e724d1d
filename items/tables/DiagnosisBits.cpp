/*
 * Holds the table behind kDiagnosisBitEntries: seventeen entries, each pairing a single-bit mask
 * with a multilingual description and a third string that is empty for most entries. The array
 * lives in an anonymous namespace, and other files reach it only through the EnumeratorTable
 * defined at the end. Entries keep their declared order: masks 0x01000000 to 0x80000000 first,
 * then 0x00010000 to 0x00800000, then 0x00000080. Each text starts with the English wording and
 * follows it with segments introduced by language tags such as |de|, |fr|, |it| and |es|.
 */
#include "DiagnosisBits.h"

namespace {

// constexpr makes the table a compile-time constant. Its element count is deduced from the
// initializer, so adding or removing an entry changes the size the EnumeratorTable sees with no
// other edit. Order is significant, because the diagnosis and its mask list the bits in exactly
// this sequence. The top mask is written as an unsigned literal and cast to std::int32_t because
// 0x80000000 does not fit a signed 32-bit int. Under C++20 conversion rules the value field then
// holds the negative number with the same bit pattern, -2147483648.
constexpr EnumeratorEntry kBits[] = {
    {0x01000000, "Hardware failure electronics.  "
                 "|de|Hardware-Fehler Elektronik.  "
                 "|fr|Erreur du matériel, électronique  "
                 "|it|Errore elettronica hardware.  "
                 "|es|Error electrónica del hardware.", ""},
    {0x02000000, "Hardware failure mechanics.  "
                 "|de|Hardware-Fehler Mechanik.  "
                 "|fr|Erreur du matériel, mécanique  "
                 "|it|Errore meccanica hardware.   "
                 "|es|Error mecánica del hardware.", ""},
    {0x04000000, "Motor temperature too high.  "
                 "|de|Motortemperatur zu hoch.  "
                 "|fr|Température moteur trop élevée  "
                 "|it|Temperatura motore troppo elevata.  "
                 "|es|Temperatura excesiva del motor.", ""},
    {0x08000000, "Electronics temperature too high.  "
                 "|de|Elektroniktemperatur zu hoch.  "
                 "|fr|Température électronique trop élevée  "
                 "|it|Temperatura della parte elettronica troppo elevata.  "
                 "|es|Temperatura excesiva del sistema electrónico.", ""},
    {0x10000000, "Memory checksum error.  "
                 "|de|Speicher Prüfsummenfehler.  "
                 "|fr|Erreur de total de contrôle mémoire.  "
                 "|it|Errore cumulativo del controllo della memoria.  "
                 "|es|Error de suma de control de la memoria.", ""},
    {0x20000000, "Failure in measurement.  "
                 "|de|Fehler in Meßwerterfassung.  "
                 "|fr|Erreur de mesure  "
                 "|it|Errore di acquisizione valori di misura.  "
                 "|es|Error de medición.",
     "  |es|Error de medición. "},
    {0x40000000, "Device not initialized.  "
                 "|de|Gerät nicht initialisiert.  "
                 "|fr|Appareil non initialisé  "
                 "|it|Apparecchio non inizializzato.  "
                 "|es|Aparato no inicializado.", ""},
    {static_cast<std::int32_t>(0x80000000u),
     "Selfcalibration failed.  "
     "|de|Selbstabgleich fehlerhaft.  "
     "|fr|Autocalibrage erroné  "
     "|it|Autocompensazione errata.  "
     "|es|Error en la autocompensación. ",
     "  |it|Autocompensazione errata.  |es|Error en la autocompensación."},
    {0x00010000, "Zero point error (limit position).  "
                 "|de|Nullpunktfehler (Endlage).  "
                 "|fr|Erreur de point zéro (fin de course)  "
                 "|it|Errore punto zero (finecorsa).  "
                 "|es|Error límite punto cero (posición final).", ""},
    {0x00020000, "Power supply failed.  "
                 "|de|Keine Hilfsenergie.  "
                 "|fr|Pas d'énergie auxiliaire  "
                 "|it|Nessuna energia ausiliaria.  "
                 "|es|Fallo en la fuente de energía.", ""},
    {0x00040000, "Configuration not valid.  "
                 "|de|Konfiguration ungültig.  "
                 "|fr|Configuration non valide  "
                 "|it|Configurazione non valida.  "
                 "|es|Configuración no válida.",
     "  |es|Configuración no válida. "},
    {0x00080000, "New start-up (warm startup) carried out.  "
                 "|de|Wiederanlauf (Warmstart) ausgeführt.  "
                 "|fr|Redémarrage (à chaud) effectué  "
                 "|it|Riavviamento (avviamento a caldo) eseguito.  "
                 "|es|Ejecutado reinicio (arranque en caliente) ",
     "  |es|Ejecutado reinicio (arranque en caliente)"},
    {0x00100000, "Restart (cold startup) carried out.  "
                 "|de|Neuanlauf (Kaltstart) ausgeführt.  "
                 "|fr|Redémarrage (à froid) effectué  "
                 "|it|Nuovo avviamento (avviamento a freddo) eseguito.  "
                 "|es|Ejecutado reinicio (arranque en frío)", ""},
    {0x00200000, "Maintenance required.  "
                 "|de|Wartung erforderlich.  "
                 "|fr|Maintenance nécessaire  "
                 "|it|Manutenzione necessaria.  "
                 "|es|Requiere mantenimiento.", ""},
    {0x00400000, "Characterization invalid.  "
                 "|de|Kennlinie ungültig.  "
                 "|fr|Caractéristique non valide  "
                 "|it|Curva caratteristica non valida.  "
                 "|es|Curva característica no válida. ", ""},
    {0x00800000, "Ident Number Violation.  "
                 "|de|Verletzung der Identnummer.  "
                 "|fr|Violation du numéro d'identification  "
                 "|it|Violazione del numero ID.  "
                 "|es|Violación del n° de identificación.",
     "Ident Number Violation: Message during cyclical operation, if the   ident number is changed acyclicly.  "
     "|de|Identnummer Verletzung: Meldung beim zyklischen Betrieb, wenn die   Identnummer azyklisch geändert "
     "wurde.  "
     "|fr|Violation du numéro d'identification : message en fonctionnement   cyclique  si le numéro "
     "d'identification acyclique a été modifié.   "
     "|it|Violazione del numero ID: segnalazione con funzionamento ciclico,   se il numero ID è stato modificato "
     "con un comando aciclico.  "
     "|es|Violación del n° de identificación: Mensaje que aparece en funcionamiento   cíclico cuando el n° de "
     "identificación cambia acíclicamente."},
    {0x00000080, "More information available.  "
                 "|de|Weitere Informationen verfügbar.  "
                 "|fr|Informations supplémentaires disponibles  "
                 "|it|Ulteriori informazioni disponibili.  "
                 "|es|Más información disponible.", ""},
};

} // namespace

// This is the only name the table has outside this file. It is built from kBits with the size the
// compiler deduced, so it always covers every entry of the array above.
const EnumeratorTable kDiagnosisBitEntries = kBits;
