// The standard menu-command methods: the host's own file, help, device and view commands (and one
// menu separator) as items of the device's menus. The plug-in does nothing for them: a run only
// begins the host's environment with the method's definition and reports its status. Every member
// has class flag 14 and offline access, is always valid and has no locals; they differ in their
// labels alone.
#include "MethodRun.h"
#include "Steps.h"
#include "Validity.h"

// One menu-command method: class flag 14, offline access, an empty body.
#define STD_MENU_METHOD(name, label) ALWAYS_VALID_METHOD(name, label, 14, ACCESS_OFFLINE, {})

// ---- file ----

STD_MENU_METHOD(std_Save, "&Save \tCtrl+S  |de|&Speichern\tStrg+S  |fr|&Enregistrer\tCtrl+S  |it|Sal&va\tCtrl+S  "
                          "|es|&Guardar\tCtrl+S")
// The separator of the view menus: one blank.
STD_MENU_METHOD(SEPARATOR, " ")
STD_MENU_METHOD(std_Eigenschaften, "&Properties...  |de|&Eigenschaften...  |fr|&Propriétés...  |it|&Proprietà...  "
                                   "|es|&Propiedades...")
STD_MENU_METHOD(std_Comparison, "&Value comparison...  |de|&Wertevergleich...  |fr|&Comparaison de valeurs...  "
                                "|it|Co&nfronta valori...  |es|&Comparar valores...")
STD_MENU_METHOD(std_Print, "&Print...\tCtrl+P  |de|&Drucken...\tStrg+P  |fr|&Imprimer...\tCtrl+P  "
                           "|it|&Stampa...\tCtrl+P  |es|&Imprimir...\tCtrl+P")
STD_MENU_METHOD(std_PrintPreview, "Print Pre&view  |de|Sei&tenansicht  |fr|Aperçu a&vant impression  "
                                  "|it|Antepri&ma di stampa  |es|&Presentación preliminar")
STD_MENU_METHOD(std_PrintSetup, "Pr&int Setup...  |de|Drucker einri&chten...  |fr|C&onfiguration de l'imprimante...  "
                                "|it|Imposta s&tampante...  |es|Con&figurar impresora...")
STD_MENU_METHOD(std_PageSetup, "Pa&ge Setup...  |de|Seite ein&richten...  |fr|&Mise en page...  "
                               "|it|Imp&osta pagina...  |es|Pr&eparar página...")
STD_MENU_METHOD(std_Schriftfelder, "&Labels...  |de|Schr&iftfelder...  |fr|En-têtes et &bas de page...  "
                                   "|it|Campi di scritt&ura...  |es|Encabe&zado/Pie de página...")
STD_MENU_METHOD(std_Exit, "E&xit  |de|&Beenden  |fr|&Quitter  |it|&Esci  |es|&Salir")

// ---- help ----

STD_MENU_METHOD(std_HilfeGeraet, "Device &Parameter Help ...  |de|Hilfe zu Geräte&parameter ...  "
                                 "|fr|Aide a&ppareil...  |it|Guida al &dispositivo ...  |es|Ayuda del a&parato ...")
STD_MENU_METHOD(std_Hilfethemen, "&Help Topics  |de|&Hilfethemen...  |fr|&Rubriques d'aide...  "
                                 "|it|&Argomenti della Guida...  |es|Temas de &Ayuda...")
STD_MENU_METHOD(std_HilfeKontext, "Conte&xt Help\tF1  |de|Hilfe zum &Kontext\tF1  |fr|Aide conte&xtuelle\tF1  "
                                  "|it|&Guida al contesto\tF1  |es|Ayuda conte&xtual\tF1")
// Listed by no menu.
STD_MENU_METHOD(std_HilfeEinfuehrung, "&Introduction  |de|&Einführung  |fr|&Introduction  |it|&Introduzione  "
                                      "|es|&Introducción")
STD_MENU_METHOD(std_HilfeErsteSchritte, "&Getting Started  |de|Erste &Schritte  |fr|&Mise en route  "
                                        "|it|&Primi passi  |es|&Primeros pasos")
STD_MENU_METHOD(std_Hilfebenutzen, "&Using Help  |de|Hilfe &benutzen  |fr|&Utiliser l'aide  |it|&Uso della Guida  "
                                   "|es|&Uso de la Ayuda")
STD_MENU_METHOD(std_Info, "&About...  |de|Inf&o...  |fr|&A propos de...  |it|Inf&ormazioni su...  "
                          "|es|&Acerca de...")

// ---- device ----

STD_MENU_METHOD(std_NodeAddress, "Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  "
                                 "|it|Assegna indirizzo ...  |es|&Asignar dirección...")
STD_MENU_METHOD(std_LoadinDevice, "Load to &Device  |de|Laden in &Gerät  |fr|Charger dans l'&appareil  "
                                  "|it|&Carica nel dispositivo  |es|Cargar en &aparato")
STD_MENU_METHOD(std_LoadinPC, "Load to &PG/PC  |de|Laden in &PG/PC  |fr|Charger dans &PG/PC  "
                              "|it|Carica &nel PG/PC  |es|Cargar en &PG/PC")

// ---- view ----

STD_MENU_METHOD(std_Funktionsleiste, "&Toolbar  |de|&Funktionsleiste  |fr|Barre d'o&utils  "
                                     "|it|&Barra degli strumenti  |es|Barra de &herramientas")
STD_MENU_METHOD(std_Statuszeile, "&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'état  |it|Barra di st&ato  "
                                 "|es|Barra de &estado")
STD_MENU_METHOD(std_Update, "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  "
                            "|es|A&ctualizar\tF5")

#undef STD_MENU_METHOD
