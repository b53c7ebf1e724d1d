// The physical block's identification, user text and protection parameters: manufacturer, revisions,
// product designation, serial number, diagnosis extension, certification, write locking, factory
// reset, descriptor, message, installation date and hardware write protection.
#include "Manufacturers.h"
#include "Steps.h"

// The translations of the help that the descriptor and the message share.
#define FREE_TEXT_HELP_TRANSLATIONS                                                                                   \
    "|de|Freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es   gibt keine Anwendungsempfehlung.  "     \
    "|fr|Texte mémorisé dans l'appareil de terrain. L'utilisation est libre.   Aucune utilisation n'est conseillée.  " \
    "|it|Testo libero memorizzato nell'apparecchio di campo. L'uso è facoltativo.   Non esistono raccomandazioni al "   \
    "riguardo.  "                                                                                                    \
    "|es|Texto libre guardado en el aparato de campo. Su uso es libre. No   hay recomendaciones acerca de su empleo. "

namespace {

// An identification text the device reports, read only, with its default where it has one.
CDDObject* readOnlyText(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label,
                        const char* help, int size, const char* defaultText = nullptr)
{
    // The steps always run in this order: label, help, class 14, a string type of the given size,
    // an optional default, then read handling. done() returns the finished object. Every read-only
    // text below except the diagnosis extension goes through here.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(help);
    v.classes({14});
    v.stringType(size);
    // A null default skips the step entirely, as for the serial number and the diagnosis mask, so
    // the variable has no default at all. Passing an empty string instead would set an explicit
    // empty default, which is what userText does.
    if (defaultText)
        v.defaultValue(defaultText);
    v.handling(Read);
    return v.done();
}

// A free text of the user, empty by default.
CDDObject* userText(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label,
                    const char* help, int size)
{
    // Unlike readOnlyText, a user text always gets the empty default and read-write handling, so
    // the host can both show and change it.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(help);
    v.classes({14});
    v.stringType(size);
    v.defaultValue("");
    v.handling(ReadWrite);
    return v.done();
}

}  // namespace

// Read-only identification: software and hardware revision, product, serial number
CDDObject* CAttributeCalculation::calc_phys_software_rev(Context context, CDDObject* obj)
{
    // The software and hardware revisions are both strings of size 16 whose default is "1"; only
    // their texts differ.
    return readOnlyText(*this, context, obj,
        "Software Revision  "
        "|de|Software-Revision  "
        "|fr|Révision logiciel  "
        "|it|Versione software  "
        "|es|Revisión de software",
        "This revision corresponds to the software or firmware that is embedded   in the Field Device.  "
        "|de|Software Revision: Revisionsstand der Software oder Firmware, die   im Feldgerät vorhanden ist.  "
        "|fr|Date de révision du logiciel ou Firmware intégré à l'appareil de terrain.  "
        "|it|Versione del software o del firmware presente nell'apparecchio di campo.  "
        "|es|Estado de la revisión del software o del firmware integrado en el   aparato de campo. ", 16, "1");
}

CDDObject* CAttributeCalculation::calc_phys_hardware_rev(Context context, CDDObject* obj)
{
    return readOnlyText(*this, context, obj,
        "Hardware Revision  "
        "|de|Hardware-Revision  "
        "|fr|Révision matériel  "
        "|it|Versione hardware  "
        "|es|Revisión de hardware",
        "Revision that corresponds to the electronics hardware of the Field Device.  "
        "|de|Hardware Revision: Revisionsstand der Elektronik des Feldgerätes.  "
        "|fr|Date de révision de l'électronique de l'appareil de terrain.  "
        "|it|Versione della parte elettronica dell'apparecchio di campo.  "
        "|es|Estado de la revisión del sistema electrónico del aparato de campo. ", 16, "1");
}

CDDObject* CAttributeCalculation::calc_phys_device_id(Context context, CDDObject* obj)
{
    // The product designation is the only identification text here whose default names the device,
    // as a string of size 16.
    return readOnlyText(*this, context, obj,
        "Product designation  "
        "|de|Produktname  "
        "|fr|Nom de l'appareil  "
        "|it|Nome prodotto  "
        "|es|Nombre del aparato",
        "References the type of Field Device, usually an advertised model   number, that is unique to a single manufacturer.  "
        "|de|Typ des Feldgerätes, üblicherweise eine bekannte Typenbezeichnung,   die von einem Hersteller allein verwendet wird.  "
        "|fr|Type de l'appareil de terrain, généralement une désignation de type   connue, utilisée par un seul fabricant.  "
        "|it|Indica il tipo di apparecchio di campo, si tratta di solito di una   denominazione tipologica conosciuta, che viene utilizzata solamente   da un costruttore.  "
        "|es|Tipo del aparato de campo, generalmente un identificador de tipo   conocido que se utiliza por un sólo fabricante.", 16, "VANTOR LX PBUS");
}

CDDObject* CAttributeCalculation::calc_phys_device_ser_num(Context context, CDDObject* obj)
{
    // No default text is passed, so the serial number carries no default and shows only what the
    // device reports.
    return readOnlyText(*this, context, obj,
        "Device Serial Num  "
        "|de|Geräte-Seriennummer  "
        "|fr|Numéro de série de l'appareil  "
        "|it|Numero di serie dell'apparecchio  "
        "|es|Número de serie del aparato",
        "Uniquely identifies the Field Device. Therefore, this variable cannot   be modified by the Host.  "
        "|de|Kennzeichnet eindeutig das Feldgerät. Deshalb kann diese Nummer nicht   vom Anwender verändert werden.  "
        "|fr|Identifie clairement l'appareil de terrain. Ce numéro ne peut donc   pas être modifié par l'utilisateur.  "
        "|it|Denomina univocamente l'apparecchio di campo. Questo numero non è   quindi modificabile dall'utente  "
        "|es|Identifica el aparato de forma unívoca. Por tanto, no puede ser modificado   por el usuario. ", 16);
}

// The manufacturer's diagnosis extension and its mask, and the certification
CDDObject* CAttributeCalculation::calc_phys_diagnosis_extension(Context context, CDDObject* obj)
{
    // This variable is built by hand rather than through readOnlyText because it needs two
    // classes, 9 and 14, while the helper always sets 14 alone. The other steps match the
    // helper's: stringType(6) and no default.
    VariableSteps v(*this, context, obj);
    v.label("Diagnosis Extension  "
            "|de|Erweiterter Diagnose  "
            "|fr|Diagnostic étendu  "
            "|it|Ulteriori comunicazioni di errore  "
            "|es|Estado detallado del aparato");
    v.help("additional manufacturer-specific information of the device, coded   bit-by-bit. More than one message possible at once.  "
           "|de|Zusätzliche herstellerspezifische Information des Gerätes, bitweise   kodiert. Es können mehr als ein Bit gesetzt sein.  "
           "|fr|Information supplémentaire spécifique au fabricant, codée bit par   bit. Il est possible de mettre à 1 plus d'un bit.  "
           "|it|Informazione supplementare specifica del costruttore, codificata   secondo bit. Può essere impostato più di un bit.  "
           "|es|Informaciones adicionales específicas del fabricante sobre el aparato,   codificadas bit a bit. Puede haber más de un bit activado.");
    v.classes({9, 14});
    v.stringType(6);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_diagnosis_extension_mask(Context context, CDDObject* obj)
{
    // The mask uses the same string size, 6, as the extension whose bits it defines. Unlike the
    // extension, it has only class 14.
    return readOnlyText(*this, context, obj,
        "Extended Diagnosis Mask  "
        "|de|Erweiterte Diagnosemaske  "
        "|fr|Masque de diagnostic étendu  "
        "|it|Maschera dettagliata di diagnostica   "
        "|es|Máscara detallada de diagnóstico",
        "Definition of supported Diagnosis extension bits.  "
        "|de|Definition der unterstützten Bits des erweiterten Diagnose.  "
        "|fr|Définition des bits pris en charge de l'état étendu de l'appareil.  "
        "|it|Definisce i bit supportati dall'apparecchio  "
        "|es|Definición de los bits soportados por el diagnóstico detallado. ", 6);
}

CDDObject* CAttributeCalculation::calc_phys_device_certification(Context context, CDDObject* obj)
{
    // At size 32 the certification is the longest read-only text here, and it has a fixed default
    // text.
    return readOnlyText(*this, context, obj,
        "Device Certification  "
        "|de|Zertifikation Gerät  "
        "|fr|Certification appareil  "
        "|it|Certificato apparecchio  "
        "|es|Certificación del aparato",
        "Certification of the device.  "
        "|de|Zertifikation des Gerätes.  "
        "|fr|Certification de l'appareil.  "
        "|it|Certificato dell'apparecchio  "
        "|es|Certificación del aparato.", 32, "CE,NE21, Exmarking see plate");
}

// Protection and reset: write locking, factory reset
namespace {

// The write locking and its two companions (the value saved across a download and the value the
// device reports) share their texts and choices; the parameter itself has its own "off" code.
void writeLocking(VariableSteps& v, int classFlag, int off)
{
    // This function only fills the steps. The caller owns the VariableSteps and must call done()
    // afterwards, as the three write-locking methods below do, or no object is returned.
    v.label("Write Locking  "
            "|de|Schreibverriegelung  "
            "|fr|Verrouillage de sécurité  "
            "|it|Chiusura di sicurezza  "
            "|es|Cierre de seguridad");
    v.help("Storage location for a password used by the host software to check   if the device parameters are accessible.  "
           "|de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur Überprüfung der Zugriffsrechte.  "
           "|fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte pour vérifier les droits d'accès.  "
           "|it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   per il controllo dei diritti di accesso.  "
           "|es|Posición de memoria para una contraseña destinada al host; sirve   para verificar los derechos de acceso. ");
    // classFlag is the only class set: the parameter passes 14, the saved companion 12 and the
    // reported companion 10.
    v.classes({classFlag});
    v.enumeratedType(2, 0);
    // The default is the off code, so an unread value shows as Off. Example:
    // calc_phys_write_locking passes 2457, which gives default 2457 and the choice 2457 "Off";
    // both companions pass 7576. Value 0 is On in all three, so off must not be 0, or value 0
    // would be listed twice.
    v.defaultValue(off);
    v.enumerator(off, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off");
    v.enumerator(0, "On  |de|Ein  |fr|Activé  |it|Attivato");
    v.handling(ReadWrite);
}

} // namespace

CDDObject* CAttributeCalculation::calc_phys_write_locking(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    // This is the parameter itself: class 14 with its own off code.
    writeLocking(v, 14, 2457);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_write_locking_BACKUP(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    // The saved companion differs from the reported one below only in its class, 12 against 10.
    writeLocking(v, 12, 7576);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_write_locking_DIAGNOSTIC(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    writeLocking(v, 10, 7576);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_write_locking_DIAGNOSTIC(Context context, CDDObject* obj)
{
    // Reads relative index 18 of the physical block into the reported companion, not into
    // phys_write_locking. The value the device returns is therefore held in the DIAGNOSTIC
    // variable.
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(18);
    c.read({item::phys_write_locking_DIAGNOSTIC});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_phys_factory_reset(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Factory Reset  "
            "|de|Rücksetzen in Auslieferzustand  "
            "|fr|Remise à l'état de livraison  "
            "|it|Reset allo stato d fornitura  "
            "|es|Reposición al estado original de suministro");
    v.help("Command for setting device for default value.  "
           "|de|Befehl, um das Geräte auf seine Werkseinstellungen zurückzusetzen.  "
           "|fr|Commande permettant de remettre l'appareil aux valeurs réglées en usine.  "
           "|it|Comando per portare l'apparecchio nella sua configurazione di fabbrica.  "
           "|es|Comando para reponer el aparato a la configuración ajustada de fábrica. ");
    v.classes({14});
    // integerType(2) with no enumerators and no default, and read-write handling, so the host
    // writes a plain number rather than picking one from a list.
    v.integerType(2);
    v.handling(ReadWrite);
    return v.done();
}

// Free texts of the user: descriptor, message, installation date
CDDObject* CAttributeCalculation::calc_phys_descriptor(Context context, CDDObject* obj)
{
    // The descriptor and the message share only the translations, through
    // FREE_TEXT_HELP_TRANSLATIONS, because their English help differs by the word "specific". The
    // English literal ends in two spaces so that, once joined with the macro's literals, "|de|"
    // follows the usual separator.
    return userText(*this, context, obj,
        "Descriptor  |de|Beschreibung  |fr|Description  |it|Descrizione  |es|Descripción",
        "Text that is associated with the Field Device. This text can be used   by the user in any way. There is no specific recommended use.  "
        FREE_TEXT_HELP_TRANSLATIONS, 32);
}

CDDObject* CAttributeCalculation::calc_phys_message(Context context, CDDObject* obj)
{
    // The message has the same size 32, empty default and handling as the descriptor; only its
    // label and English help differ.
    return userText(*this, context, obj,
        "Message  |de|Nachricht  |fr|Message  |it|Messaggio  |es|Mensaje",
        "Text that is associated with the Field Device. This text can be used   by the user in any way. There is no recommended use.  "
        FREE_TEXT_HELP_TRANSLATIONS, 32);
}

CDDObject* CAttributeCalculation::calc_phys_install_date(Context context, CDDObject* obj)
{
    // The installation date is a free text of size 16, not a date type, so these steps enforce no
    // date format.
    return userText(*this, context, obj,
        "Installation Date  "
        "|de|Einbaudatum  "
        "|fr|Date d'installation  "
        "|it|Data di installazione  "
        "|es|Fecha de montaje",
        "Date, on which the device was installed.  "
        "|de|Datum, an dem das Gerät eingebaut wurde.  "
        "|fr|Date d'installation de l'appareil  "
        "|it|Data in cui l'apparecchio è stato installato.  "
        "|es|Fecha en que fue montado el aparato.", 16);
}

// The position of the hardware write protection jumper
CDDObject* CAttributeCalculation::calc_phys_hw_write_protection(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("HW Write Protection  "
            "|de|Hardware-Schreibschutz  "
            "|fr|Protection en écriture matérielle  "
            "|it|Protezione scrittura hardware  "
            "|es|Protección contra escritura del hardware");
    v.help("Indicates the position of a hardware jumper which protects all writeable   parameters of the device.  "
           "|de|Zeigt die Position eines Hardware-Jumpers, der alle schreibbaren   Parameter des Gerätes schützt.  "
           "|fr|Donne la position d'un cavalier protégeant les paramètres de l'appareil   contre l'écriture  "
           "|it|Indica la posizione di un ponte hardware che protegge tutti i parametri   scrivibili del dispositivo.  "
           "|es|Muestra la posición de un puente de hardware que protege todos los   parámetros del aparato contra escritura.");
    v.classes({14});
    // The default 0 is Off. The choices are listed with On (value 1) first and then Off (value 0).
    // Read handling lets the host only show the jumper position.
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(1, "On  |de|Ein  |fr|Activé  |it|Attivato");
    v.enumerator(0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_device_man_id(Context context, CDDObject* obj)
{
    // The manufacturer is built by hand because its choices come from the shared table
    // kManufacturerEntries in Manufacturers.h rather than from enumerator steps written here.
    VariableSteps v(*this, context, obj);
    v.label("Manufacturer  |de|Hersteller  |fr|Constructeur  |it|Costruttore  |es|Fabricante");
    v.help("References a specific manufacturer, which is usually a company name,   that is responsible for the "
           "manufacture of this Field Device.  "
           "|de|Kennzeichnet eindeutig den Hersteller des Feldgerätes. Üblicherweise   der Name der Firma, die "
           "das entsprechende Feldgerät herstellt.  "
           "|fr|Spécifie clairement le constructeur de l'appareil de terrain, généralement   le nom de la "
           "société qui fabrique l'appareil de terrain.  "
           "|it|Contrassegna univocamente il costruttore dell'apparecchio di campo.   Si tratta di solito del "
           "nome della ditta costruttrice di tali apparecchi.  "
           "|es|Identifica a un fabricante específico que es por lo general la razón   social de una empresa "
           "productora del aparato de campo respectivo. ");
    v.classes({14});
    // The type step takes 2 and 253 here, while every other enumerated variable in this file
    // passes 0 as its second argument.
    v.enumeratedType(2, 253);
    v.defaultValue(17);
    v.enumerators(kManufacturerEntries);
    v.handling(Read);
    return v.done();
}

#undef FREE_TEXT_HELP_TRANSLATIONS
