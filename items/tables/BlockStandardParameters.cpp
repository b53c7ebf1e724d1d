#include "BlockStandardParameters.h"

#include "ModeAndAlarmTables.h"

CDDObject* blockReserveVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Reserved Profile Parameter  "
            "|de|Reservierter Profilparameter  "
            "|fr|Paramètre de profil réservé  "
            "|it|Parametro di profilo riservato  "
            "|es|Parámetro de perfil reservado");
    v.help("Parameter is reserved and contains no relevant data.  "
           "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
           "|fr|Le paramètre est réservé et ne contient pas de données importantes.  "
           "|it|Questo parametro è riservato e non contiene dati di rilievo  "
           "|es|El parámetro está reservado y no contiene datos relevantes.");
    v.classes({14});
    v.unsignedType(1);
    v.handling(Read);
    return v.done();
}

CDDObject* blockDdReferenceVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD");
    v.help("The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision of the Device Description.  "
           "|de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   der Geräterevisionsnummer und der Device-Description-Revisionsnummer   zusammen.  "
           "|fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro de révision de l'appareil et du numéro de révision de la   description de l'appareil.  "
           "|it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione del dispositivo e dal numero di revisione della   Device-Description.  "
           "|es|La referencia DD consta del código de fabricante, el modelo de aparato,   el número de revisión del aparato y el número de revisión de la descripció    n del aparato");
    v.classes({14});
    v.unsignedType(4);
    v.handling(Read);
    return v.done();
}

CDDObject* blockDdRevisionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD ");
    v.help("Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There is only one DD Revision per   Device Type and per Device Revision in a Host.  "
           "|de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die Geräte-Revision). Pro Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist immer nur eine Revision der Gerätebeschreibung   (DD-Revision) im Host möglich.  "
           "|fr|Révision de la description de l'appareil (par ex. structure de menu   différente, ce n'est pas la révision de l'appareil). Une seule révision   de la description d'appareil (révision DD) est possible dans un hôte   par type d'appareil et révision d'appareil.  "
           "|it|Revisione della Device Description (p.es. una modificata struttura   del menu, non si tratta della versione del dispositivo). Nell'host   è disponibile una sola DD per ogni tipo di dispositivo (Device Type)   e per ogni sua versione (Device Revision).   "
           "|es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de menú modificada, ésta no es la revisión del aparato). Hay una   sola revisión DD posible por tipo de aparato y por revisión de aparato   en un host.");
    v.classes({14});
    v.unsignedType(2);
    v.handling(Read);
    return v.done();
}

CDDObject* blockExecutionTimeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Execution Time  "
            "|de|Ausführungszeit  "
            "|fr|Temps d'exécution  "
            "|it|Tempo di esecuzione  "
            "|es|Periodo de ejecución");
    v.help("Parameter is reserved for future use and contains no relevant data.  "
           "|de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten.  "
           "|fr|Ce paramètre est réservé aux applications futures et ne contient   pas de données importantes.   "
           "|it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo.  "
           "|es|Parámetro reservado para usos futuros; no contiene datos relevantes.");
    v.classes({14});
    v.unsignedType(1);
    v.handling(Read);
    return v.done();
}

CDDObject* blockIndexView1Variable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Index of View_1  "
            "|de|Index of View_1  "
            "|fr|Index de visualisation_1  "
            "|it|Indice di visualizzazione_1  "
            "|es|Índice de View_1");
    v.help("The index of the View 1.  "
           "|de|Index View_1: Index der Anzeigeliste 1.  "
           "|fr|Index de la liste d'affichage 1.  "
           "|it|Indice della lista di visualizzazione 1  "
           "|es|Indice de View_1: El índice del listado 1.");
    v.classes({14});
    v.unsignedType(2);
    v.handling(Read);
    return v.done();
}

CDDObject* blockNumViewListsVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Number of View Lists  "
            "|de|Anzahl Anzeigelisten  "
            "|fr|Nombre de listes d'affichage  "
            "|it|Numero liste di visualizzazione  "
            "|es|Número de listados de visualización");
    v.help("Number of view lists defined in a block.  "
           "|de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
           "|fr|Nombre de listes d'affichage définies dans un bloc.  "
           "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
           "|es|Número de listados de visualización definidos en un bloque.");
    v.classes({14});
    v.unsignedType(1);
    v.handling(Read);
    return v.done();
}

CDDObject* staticRevisionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Static Revision No.  "
            "|de|Statische Rev.-Nr.  "
            "|fr|N° de révision statique  "
            "|it|N° di revisione statica  "
            "|es|Revisión estática n°");
    v.help("The revision level of the static data associated with the block.   The Static Revision No. is changed by the device each time data are   written to the static parameter.  "
           "|de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.   Wird nach jeder Parameteränderung inkrementiert.  "
           "|fr|Date de révision des données statiques associées à un bloc. Est incrémentée   à chaque modification de paramètre.  "
           "|it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   dopo ogni modifica dei parametri.  "
           "|es|El nivel de revisión de datos estáticos relacionados con el bloque.   Se incrementa cada vez que se cambian parámetros. ");
    v.classes({14});
    v.unsignedType(2);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

CDDObject* tagDescriptionVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG");
    v.help("Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant.  "
           "|de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine eindeutige Kennzeichnung für das Feldgerät in   der Anlage zu vergeben.  "
           "|fr|Repère d'identification dans l'installation : nom univoque donné   par l'utilisateur à l'appareil.  "
           "|it|Contrassegno dei dispositivi che può essere usato liberamente. Si   raccomanda di assegnare una denominazione univoca per l'apparecchio   di campo nell'impianto.  "
           "|es|Identificador de los medios de producción que se puede utilizar libremente.   Es aconsejable asignar un identificador unívoco al aparato de campo   dentro de la instalación. ");
    v.classes({14});
    v.stringType(32);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* actualModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual");
    v.help("The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual with the target indicates whether   the target was achieved. The actual mode is set by the block.  "
           "|de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich des aktuellen Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block gesetzt.  "
           "|fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   La comparaison entre le mode actuel et le mode cible indique si le   mode cible a été atteint. Le mode actuel est activé par le bloc.  "
           "|it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo attuale e modo di destinazione indica se il modo di destinazione   è stato raggiunto. Il modo attuale viene impostato dal gruppo.  "
           "|es|El modo actual indica el modo de operación que se puede alcanzar.   La comparación del modo actual con el modo de destino indica si ha   sido alcanzado el modo de destino. El modo actual lo establece el bloque. ");
    v.classes({9, 14});
    v.enumeratedType(1, 0);
    v.defaultValue(8);
    v.enumerators(kBlockModeEntries);
    v.handling(Read);
    return v.done();
}

CDDObject* permittedModeVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido");
    v.help("The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is allowed for the block.  "
           "|de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   möglich ist.  "
           "|fr|Cette partie du paramètre de mode indique le mode possible pour le bloc.  "
           "|it|Questa parte del parametro indica il modo consentito per il gruppo.  "
           "|es|El atributo de modo permitido es la parte del parámetro que indica   cuál de los modos de servicio es compatible con el bloque. ");
    v.classes({14});
    v.bitEnumeratedType(1, 0);
    v.defaultValue(8);
    v.bitEnumerators(kBlockModeEntries);
    v.handling(Read);
    return v.done();
}
