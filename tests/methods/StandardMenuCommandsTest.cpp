// The standard menu-command methods: a run only begins the environment and reports its status;
// the members differ in their labels.
#include "MethodTest.h"

#include <memory>
#include <string>
#include <vector>

namespace methods_standard_menu_commands_test {

using namespace methodtest;

// The fixture adds nothing; every test uses the shared host, calculation object and helpers as
// they are.
class StandardMenuCommandsTest : public MethodTest {};

// These are the 23 members the run test walks through. The label tables below list the same
// members with their texts.
const std::vector<Method> kMembers = {
    METHOD(std_Save),          METHOD(SEPARATOR),        METHOD(std_Eigenschaften),     METHOD(std_Comparison),
    METHOD(std_Print),         METHOD(std_PrintPreview), METHOD(std_PrintSetup),        METHOD(std_PageSetup),
    METHOD(std_Schriftfelder), METHOD(std_Exit),         METHOD(std_HilfeGeraet),       METHOD(std_Hilfethemen),
    METHOD(std_HilfeKontext),  METHOD(std_HilfeEinfuehrung), METHOD(std_HilfeErsteSchritte), METHOD(std_Hilfebenutzen),
    METHOD(std_Info),          METHOD(std_NodeAddress),  METHOD(std_LoadinDevice),      METHOD(std_LoadinPC),
    METHOD(std_Funktionsleiste), METHOD(std_Statuszeile), METHOD(std_Update),
};

TEST_F(StandardMenuCommandsTest, ARunBeginsReportsAndDeletesTheEnvironmentOnly)
{
    // Pins the count, so a member dropped from the list fails here instead of quietly shrinking
    // the loop.
    ASSERT_EQ(kMembers.size(), 23u);
    for (const Method& member : kMembers) {
        // The definition's name serves twice: as the trace label and as the argument expected in
        // the `beginMethod` entry.
        const std::string name = calc.definition(member.id)->name();
        SCOPED_TRACE(name);
        // Both values of the abort flag must give the same three-call journal, so the flag has no
        // effect on these bodies.
        for (bool suppressAbort : {false, true}) {
            host.script = {};
            host.script.abortFrom = 0;   // a pending abort is never asked for
            // Status 17 must come back unchanged as the run's return value, so the result is taken
            // from `getMethodStatus`.
            host.script.status = 17;
            auto method = object(member.id);
            // Calls the run function through its member pointer and hands it the host directly.
            // The 3 passed here must reappear as the second argument of `beginMethod`.
            EXPECT_EQ((calc.*member.run)(0, method.get(), 3, suppressAbort, &host), 17);
            // The journal shows the environment is begun, asked for its status and destroyed
            // within the run. No value is read or written, and no abort check is made.
            EXPECT_EQ(host.script.calls,
                      (Calls{"beginMethod(" + name + ", 3)", "getMethodStatus", "~CMethodEnvironment"}));
        }
    }
}

TEST_F(StandardMenuCommandsTest, TheExecuteWrapperRunsTheBody)
{
    host.script.status = -7;
    auto method = object(item::std_HilfeErsteSchritte);
    // The wrapper takes no host, yet its calls land in the fixture's host journal. The 1 and the
    // negative status -7 pass through unchanged.
    EXPECT_EQ(calc.execute_std_HilfeErsteSchritte(0, method.get(), 1, true), -7);
    EXPECT_EQ(host.script.calls,
              (Calls{"beginMethod(std_HilfeErsteSchritte, 1)", "getMethodStatus", "~CMethodEnvironment"}));
}

// Five members cover a plain label, the single-space separator, tab-separated shortcuts and
// characters written as byte escapes.
TEST_F(StandardMenuCommandsTest, AttributesAreTheLabelFlag14OfflineAndAlwaysValid)
{
    struct Case {
        Method method;
        std::string label;
    };
    const std::vector<Case> cases = {
        {METHOD(std_Save),
         "&Save \tCtrl+S  |de|&Speichern\tStrg+S  |fr|&Enregistrer\tCtrl+S  |it|Sal&va\tCtrl+S  |es|&Guardar\tCtrl+S"},
        {METHOD(SEPARATOR), " "},
        {METHOD(std_HilfeEinfuehrung),
         "&Introduction  |de|&Einf\xFChrung  |fr|&Introduction  |it|&Introduzione  |es|&Introducci\xF3n"},
        {METHOD(std_Update),
         "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  |es|A&ctualizar\tF5"},
        {METHOD(std_Statuszeile),
         "&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'\xE9tat  |it|Barra di st&ato  |es|Barra de &estado"},
    };
    for (const Case& c : cases) {
        auto object = this->object(c.method.id);
        expectAlwaysValid(*object, c.method.validity);
        const Calls journal = expectAttributes(*object, c.method.calc, c.label, 14, ACCESS_OFFLINE);
        // Counts the `putLabel` calls by prefix in the attribute journal; exactly one is allowed
        // per object.
        int labels = 0;
        for (const std::string& call : journal)
            labels += call.rfind("CDDMethod::putLabel(", 0) == 0;
        EXPECT_EQ(labels, 1);
    }
}

// Checks every member against its own label, so labels swapped between two members would fail.
// Flag 14, offline access and constant validity are the same for all of them.
TEST_F(StandardMenuCommandsTest, EveryMemberCarriesItsOwnLabel)
{
    struct Case {
        Method method;
        std::string label;
    };
    const std::vector<Case> cases = {
        {METHOD(std_Save),
         "&Save \tCtrl+S  |de|&Speichern\tStrg+S  |fr|&Enregistrer\tCtrl+S  |it|Sal&va\tCtrl+S  |es|&Guardar\tCtrl+S"},
        {METHOD(SEPARATOR), " "},
        {METHOD(std_Eigenschaften),
         "&Properties...  |de|&Eigenschaften...  |fr|&Propriétés...  |it|&Proprietà...  |es|&Propiedades..."},
        {METHOD(std_Comparison), "&Value comparison...  |de|&Wertevergleich...  |fr|&Comparaison de valeurs...  "
                                 "|it|Co&nfronta valori...  |es|&Comparar valores..."},
        {METHOD(std_Print), "&Print...\tCtrl+P  |de|&Drucken...\tStrg+P  |fr|&Imprimer...\tCtrl+P  "
                            "|it|&Stampa...\tCtrl+P  |es|&Imprimir...\tCtrl+P"},
        {METHOD(std_PrintPreview), "Print Pre&view  |de|Sei&tenansicht  |fr|Aperçu a&vant impression  "
                                   "|it|Antepri&ma di stampa  |es|&Presentación preliminar"},
        {METHOD(std_PrintSetup), "Pr&int Setup...  |de|Drucker einri&chten...  |fr|C&onfiguration de l'imprimante...  "
                                 "|it|Imposta s&tampante...  |es|Con&figurar impresora..."},
        {METHOD(std_PageSetup), "Pa&ge Setup...  |de|Seite ein&richten...  |fr|&Mise en page...  "
                                "|it|Imp&osta pagina...  |es|Pr&eparar página..."},
        {METHOD(std_Schriftfelder), "&Labels...  |de|Schr&iftfelder...  |fr|En-têtes et &bas de page...  "
                                    "|it|Campi di scritt&ura...  |es|Encabe&zado/Pie de página..."},
        {METHOD(std_Exit), "E&xit  |de|&Beenden  |fr|&Quitter  |it|&Esci  |es|&Salir"},
        {METHOD(std_HilfeGeraet), "Device &Parameter Help ...  |de|Hilfe zu Geräte&parameter ...  "
                                  "|fr|Aide a&ppareil...  |it|Guida al &dispositivo ...  |es|Ayuda del a&parato ..."},
        {METHOD(std_Hilfethemen), "&Help Topics  |de|&Hilfethemen...  |fr|&Rubriques d'aide...  "
                                  "|it|&Argomenti della Guida...  |es|Temas de &Ayuda..."},
        {METHOD(std_HilfeKontext), "Conte&xt Help\tF1  |de|Hilfe zum &Kontext\tF1  |fr|Aide conte&xtuelle\tF1  "
                                   "|it|&Guida al contesto\tF1  |es|Ayuda conte&xtual\tF1"},
        {METHOD(std_HilfeEinfuehrung),
         "&Introduction  |de|&Einführung  |fr|&Introduction  |it|&Introduzione  |es|&Introducción"},
        {METHOD(std_HilfeErsteSchritte),
         "&Getting Started  |de|Erste &Schritte  |fr|&Mise en route  |it|&Primi passi  |es|&Primeros pasos"},
        {METHOD(std_Hilfebenutzen),
         "&Using Help  |de|Hilfe &benutzen  |fr|&Utiliser l'aide  |it|&Uso della Guida  |es|&Uso de la Ayuda"},
        {METHOD(std_Info), "&About...  |de|Inf&o...  |fr|&A propos de...  |it|Inf&ormazioni su...  |es|&Acerca de..."},
        {METHOD(std_NodeAddress), "Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  "
                                  "|it|Assegna indirizzo ...  |es|&Asignar dirección..."},
        {METHOD(std_LoadinDevice), "Load to &Device  |de|Laden in &Gerät  |fr|Charger dans l'&appareil  "
                                   "|it|&Carica nel dispositivo  |es|Cargar en &aparato"},
        {METHOD(std_LoadinPC), "Load to &PG/PC  |de|Laden in &PG/PC  |fr|Charger dans &PG/PC  |it|Carica &nel PG/PC  "
                               "|es|Cargar en &PG/PC"},
        {METHOD(std_Funktionsleiste), "&Toolbar  |de|&Funktionsleiste  |fr|Barre d'o&utils  "
                                      "|it|&Barra degli strumenti  |es|Barra de &herramientas"},
        {METHOD(std_Statuszeile),
         "&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'état  |it|Barra di st&ato  |es|Barra de &estado"},
        {METHOD(std_Update),
         "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  |es|A&ctualizar\tF5"},
    };
    // Must match the 23 entries of `kMembers`, so that a member added there without a label here
    // stops the test.
    ASSERT_EQ(cases.size(), 23u);
    for (const Case& c : cases) {
        auto object = this->object(c.method.id);
        expectAlwaysValid(*object, c.method.validity);
        expectAttributes(*object, c.method.calc, c.label, 14, ACCESS_OFFLINE);
    }
}

}  // namespace methods_standard_menu_commands_test
