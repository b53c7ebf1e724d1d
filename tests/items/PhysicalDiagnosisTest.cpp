// The physical block's diagnosis and diagnosis mask: shape of both bit enumerations, the bit order,
// the texts that differ from the plain pattern, and the mask variant as the diagnosis without its
// "Status OK" entry.
#include "ItemTest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace items_physical_diagnosis_test {

using namespace itemtest;

using Masks = std::vector<std::uint32_t>;

// Fixture that adds one helper for reading the bit entries of a variable.
class PhysicalDiagnosisTest : public ItemTest {
protected:
    // Collects each bit enumerator as a (mask, description, help) triple. The mask is cast to
    // int32, so 0x80000000 wraps to -2147483648. The tests cast their expected masks the same way,
    // so the values match.
    static Entries bitsOf(const CDDVariable& v)
    {
        Entries out;
        for (const auto& b : v.type()->bitEnumerators().items())
            out.push_back({static_cast<std::int32_t>(b.mask()), b.description().str(), b.help().str()});
        return out;
    }
};

// Bits 24 to 31, then 16 to 23, then bit 7.
const Masks kCommonMasks{0x01000000, 0x02000000, 0x04000000, 0x08000000, 0x10000000, 0x20000000,
                         0x40000000, 0x80000000, 0x00010000, 0x00020000, 0x00040000, 0x00080000,
                         0x00100000, 0x00200000, 0x00400000, 0x00800000, 0x00000080};

// Both the diagnosis and its mask must be read-only, 4-byte bit enumerations that share 17 bit
// masks. The mask differs in its classes, in its maximum bit index, in having no default and in
// lacking the mask-0 entry.
TEST_F(PhysicalDiagnosisTest, ShapeOfBothVariables)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* helpStart;
        std::string classes;
        std::uint32_t maxBitEnumIndex;
        std::optional<int> defaultValue;
        bool statusOk;   // the mask-0 entry first
    };
    // The diagnosis has classes "9,14", maximum bit index 0 and default 0. The mask has classes
    // "14", maximum bit index 0x80000000 and no default.
    const Row rows[] = {
        {ITEM(phys_diagnosis),
         "Diagnosis  |de|Diagnose  |fr|Diagnostic de l'appareil   |it|Stato del dispositivo  |es|Estado del aparato",
         "Detailed status information about the field device's operating condition.   Health of device", "9,14", 0,
         0, true},
        {ITEM(phys_diagnosis_mask),
         "Diagnosis Mask   |de|Diagnosemaske  |fr|Masque de diagnostic  |it|Maschera di diagnostica  "
         "|es|Máscara de diagnóstico",
         "Diagnosis Mask: Definition of supported Diagnosis information bits.   0 = not supported", "14",
         0x80000000u, std::nullopt, false},
    };
    for (const Row& row : rows) {
        auto obj = run(row.id, row.callback);
        const CDDVariable& v = variable(obj);
        SCOPED_TRACE(v.getcDefinition()->name());
        EXPECT_EQ(v.label()->str(), row.label);
        ASSERT_TRUE(v.help().has_value());
        // rfind with position 0 returning 0 means the help starts with helpStart; the rest of the
        // help is not compared.
        EXPECT_EQ(v.help()->str().rfind(row.helpStart, 0), 0u);
        // classesOf gives the classes as a comma-separated string, so "9,14" has to match exactly.
        EXPECT_EQ(classesOf(v), row.classes);
        EXPECT_EQ(handlingOf(v), "R");

        const CDDType& type = *v.type();
        EXPECT_EQ(type.code(), TYPE_BIT_ENUMERATED);
        EXPECT_EQ(type.size(), 4);
        EXPECT_EQ(type.maxBitEnumIndex(), row.maxBitEnumIndex);
        EXPECT_FALSE(type.maxEnumIndex().has_value());
        // Only the diagnosis declares a default. For the mask, any default value makes this check
        // fail.
        if (row.defaultValue) {
            ASSERT_TRUE(type.defaultValue().has_value());
            EXPECT_EQ(type.defaultValue()->type(), CDDCommonVariant::Int);
            EXPECT_EQ(type.defaultValue()->getInt(), *row.defaultValue);
        } else {
            EXPECT_FALSE(type.defaultValue().has_value());
        }
        EXPECT_TRUE(type.enumerators().items().empty());

        Masks masks;
        for (const auto& b : type.bitEnumerators().items()) {
            masks.push_back(b.mask());
            // Every bit entry must carry a method definition, and its ID must be 0.
            ASSERT_TRUE(b.method().has_value());   // an empty method definition
            EXPECT_EQ(b.method()->getID(), 0);
        }
        // Builds the expected mask list: the 17 common masks, with mask 0 in front for the
        // diagnosis, giving 18 entries. The vectors are compared in order, so a reordering fails.
        Masks expected = kCommonMasks;
        if (row.statusOk)
            expected.insert(expected.begin(), 0u);
        EXPECT_EQ(masks, expected);
        // There must be one putMethod call per bit entry: 18 for the diagnosis and 17 for the
        // mask.
        EXPECT_EQ(countStarting("CDDBitEnumerator::putMethod"), static_cast<long>(expected.size()));
        EXPECT_EQ(storeCalls, 0);
        // The last recorded call must be putAttributesAvailable(true). Any call made after it
        // fails this check.
        EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)");
    }
}

// Entries whose texts depart from "description, empty help": the mask-0 entry, the four helps that
// repeat the last language parts, the full help of bit 23, trailing blanks.
TEST_F(PhysicalDiagnosisTest, BitTextsPassUnchanged)
{
    auto obj = run(ITEM(phys_diagnosis));
    const Entries bits = bitsOf(variable(obj));
    // Asserting 18 entries keeps bits[c.entry] in range, since the largest position used is 17.
    ASSERT_EQ(bits.size(), 18u);
    EXPECT_EQ(bits[0], (Entry{0, "Status OK  |de|Zustand OK  |fr|Etat OK  |it|Stato OK.  |es|Estado OK", ""}));

    struct Case {
        std::size_t entry;   // position in the diagnosis' list
        std::uint32_t mask;
        const char* description;
        const char* help;
    };
    // Positions in the 18-entry list. Entry i has mask kCommonMasks[i - 1]: for example, entry 6
    // has 0x20000000 and entry 17 has 0x00000080. Trailing blanks in both texts must match
    // exactly.
    const Case cases[] = {
        {1, 0x01000000,
         "Hardware failure electronics.  |de|Hardware-Fehler Elektronik.  |fr|Erreur du matériel, électronique  "
         "|it|Errore elettronica hardware.  |es|Error electrónica del hardware.",
         ""},
        {6, 0x20000000,
         "Failure in measurement.  |de|Fehler in Meßwerterfassung.  |fr|Erreur de mesure  "
         "|it|Errore di acquisizione valori di misura.  |es|Error de medición.",
         "  |es|Error de medición. "},
        {8, 0x80000000,
         "Selfcalibration failed.  |de|Selbstabgleich fehlerhaft.  |fr|Autocalibrage erroné  "
         "|it|Autocompensazione errata.  |es|Error en la autocompensación. ",
         "  |it|Autocompensazione errata.  |es|Error en la autocompensación."},
        {11, 0x00040000,
         "Configuration not valid.  |de|Konfiguration ungültig.  |fr|Configuration non valide  "
         "|it|Configurazione non valida.  |es|Configuración no válida.",
         "  |es|Configuración no válida. "},
        {12, 0x00080000,
         "New start-up (warm startup) carried out.  |de|Wiederanlauf (Warmstart) ausgeführt.  "
         "|fr|Redémarrage (à chaud) effectué  |it|Riavviamento (avviamento a caldo) eseguito.  "
         "|es|Ejecutado reinicio (arranque en caliente) ",
         "  |es|Ejecutado reinicio (arranque en caliente)"},
        {15, 0x00400000,
         "Characterization invalid.  |de|Kennlinie ungültig.  |fr|Caractéristique non valide  "
         "|it|Curva caratteristica non valida.  |es|Curva característica no válida. ",
         ""},
        {16, 0x00800000,
         "Ident Number Violation.  |de|Verletzung der Identnummer.  |fr|Violation du numéro d'identification  "
         "|it|Violazione del numero ID.  |es|Violación del n° de identificación.",
         "Ident Number Violation: Message during cyclical operation, if the   ident number is changed acyclicly.  "
         "|de|Identnummer Verletzung: Meldung beim zyklischen Betrieb, wenn die   Identnummer azyklisch geändert "
         "wurde.  |fr|Violation du numéro d'identification : message en fonctionnement   cyclique  si le numéro "
         "d'identification acyclique a été modifié.   |it|Violazione del numero ID: segnalazione con funzionamento "
         "ciclico,   se il numero ID è stato modificato con un comando aciclico.  |es|Violación del n° de "
         "identificación: Mensaje que aparece en funcionamiento   cíclico cuando el n° de identificación cambia "
         "acíclicamente."},
        {17, 0x00000080,
         "More information available.  |de|Weitere Informationen verfügbar.  "
         "|fr|Informations supplémentaires disponibles  |it|Ulteriori informazioni disponibili.  "
         "|es|Más información disponible.",
         ""},
    };
    // Streaming c.entry adds the position to any failure message, since the loop has no
    // SCOPED_TRACE.
    for (const Case& c : cases)
        EXPECT_EQ(bits[c.entry], (Entry{static_cast<std::int32_t>(c.mask), c.description, c.help})) << c.entry;

    // 13 of the 18 helps are empty.
    long empty = 0;
    // The 13 empty helps leave five non-empty ones: entries 6, 8, 11, 12 and 16 of the cases.
    for (const Entry& e : bits)
        empty += e.help.empty();
    EXPECT_EQ(empty, 13);

    // The mask offers the same entries without the first.
    auto mask = run(ITEM(phys_diagnosis_mask));
    // The mask is built as a separate object. Its entries are compared with bits minus entry 0, so
    // the masks, descriptions and helps must all match.
    EXPECT_EQ(bitsOf(variable(mask)), Entries(bits.begin() + 1, bits.end()));
}

// A second run on the same object gives the same attributes.
TEST_F(PhysicalDiagnosisTest, SecondRunGivesTheSameAttributes)
{
    // Each pair holds the two values that ITEM gives. The structured binding copies them into id
    // and callback for one pass.
    for (auto [id, callback] : {std::pair{ITEM(phys_diagnosis)}, std::pair{ITEM(phys_diagnosis_mask)}}) {
        auto obj = run(id, callback);
        const Entries once = bitsOf(variable(obj));
        // Calculates the same object a second time with the same callback. The bit entries must
        // then equal the copy taken before the rerun.
        runOn(obj.get(), callback);
        EXPECT_EQ(bitsOf(variable(obj)), once);
        // id tells the two passes apart: the diagnosis must keep "9,14" and the mask must keep
        // "14".
        EXPECT_EQ(classesOf(variable(obj)), id == item::phys_diagnosis ? "9,14" : "14");
    }
}

}  // namespace items_physical_diagnosis_test
