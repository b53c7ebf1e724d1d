// The shortcut variables, which name device functions that the online menu offers, and the user
// role that selects the specialist or the maintenance tabs. Each is a one-byte enumeration; none
// reads a current value.
#include "Steps.h"

namespace {

// The one-byte type with the one enumerator 1, read only: the tail every shortcut shares.
void shortcut(VariableSteps& v, const char* text = "see Online Menu")
{
    // Every shortcut built here gets the same one-byte type, one enumerator with value 1 and Read
    // handling. Only the enumerator's text can vary: it is "see Online Menu" unless the caller
    // passes its own, as calc_shortcut_std_Test_Anzeige does.
    v.enumeratedType(1, 1);
    v.enumerator(1, text);
    // The handling is Read here. calc__FDT_UserRole below builds the same one-byte type by hand
    // with ReadWrite and a default value, and a shortcut sets neither.
    v.handling(Read);
}

} // namespace

// Each calc_shortcut_ method follows one pattern. A VariableSteps bound to this calculation, the
// context and obj collects label, help and class, the shared tail adds type and handling, and
// done() returns the resulting object.
CDDObject* CAttributeCalculation::calc_shortcut_System_reset(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    // A label or help text holds the English text first, then each translation after a language
    // marker such as |de| or |fr|. Which languages are present varies from variable to variable.
    v.label("System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema");
    v.help("System reset");
    // Class 12 is set here. The transducer shortcuts for zero point adjust, density adjust, block
    // selection, input value and out value use 14 instead.
    v.classes({12});
    shortcut(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_shortcut_adjustment_zeropoint(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.classes({12});
    v.label("Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero");
    v.help("Zero point");
    shortcut(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_shortcut_phys_ident_number(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.classes({12});
    // The label has only English and German parts, while the help below runs to five languages.
    // Its adjacent string literals join into one argument.
    v.label("Selection GSD  |de|Selection GSD");
    v.help("Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO. There are profile "
           "specific Ident_Numbers. A device may   have a profile specific one and the manufacturer specific one. "
           "The   user is able to chose one of both using this parameters.  "
           "|de|Jedes PROFIBUS-DP /EN50170/ Gerät muss eine, von der PNO zugewiesene,   Ident_Nummer haben. Es "
           "gibt profil-spezifische Ident Nummern. Ein   Gerät kann eine Profil-spezifische oder eine "
           "Hersteller-spezifische   haben.Der Benutzer kann eine davon auswählen.  "
           "|fr|Un des numéros d'identification de la PTO doit être affecté à chaque   appareil PROFIBUS-DP "
           "/EN50170/. Il existe des numéros d'identification   spécifiques à un profil. Un appareil peut avoir "
           "un numéro spécifique   au profil ou au constructeur. L'utilisateur peut choisir l'un des deux.  "
           "|it|Tutti i dispositivi PROFIBUS-DP /EN50170/ devono essere dotati di   un numero di identificazione "
           "assegnatogli dal PTO (Organizzazione   utenti PROFIBUS). Esistono numeri di identificazione "
           "specifici per   il profilo. Un dispositivo può essere dotato di un numero specifico   di profilo o di "
           "un numero specifico del costruttore. L'utente puó   scegliere tra i due  "
           "|es|Todo aparato PROFIBUS-DP /EN50170/ tiene que poseer un código de   identificación asignado por la "
           "PNO. Existen códigos específicos del   perfil. Un aparato puede poseer un código de identificación "
           "específico   del perfil o del fabricante. El usuario puede elegir uno de ambos.");
    shortcut(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_shortcut_phys_pa_set_unit_to_bus(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.classes({12});
    // No help is set for this shortcut, nor for the input value, out value and test display
    // shortcuts: only label, class and the shared tail.
    v.label("Set Unit to Bus  |de|Setze Einheit  |fr|Set Unit to Bus  |it|Set Unit to Bus");
    shortcut(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_shortcut_trans1_zero_point_adjust(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    // From here through calc_shortcut_trans1_out_value, every shortcut carries class 14 instead of
    // 12.
    v.classes({14});
    v.label("Zero Point Adjust  |de|Nullpunkteinstellung  |fr|Réglage du point zéro  "
            "|it|Impostazione del punto zero  |es|Ajuste punto cero");
    v.help("Initiates an adjustment cycle that determines the true zero point   offset value during no-flow "
           "process conditions.  |de|Startet einen Abgleichzyklus, der den Nullpunktoffset bei Stillstand   "
           "berechnet.  |fr|Initialise un circuit de compensation qui calcule la valeur d'offset   du point "
           "zéro à l'arrêt.  |it|Inizia un ciclo di compensazione che calcola il valore offset del   punto "
           "zero a impianto fermo.  |es|Inicia un ciclo de calibración que calcula el valor offset del punto   "
           "cero durante un paro del caudal.");
    shortcut(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_shortcut_trans1_density_adjust_assign(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.classes({14});
    v.label("Density adjust  |de|Dichteabgleich");
    v.help(" trans_density_adjust_assign_help");
    shortcut(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_shortcut_trans1_block_selection(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.classes({14});
    v.label("Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection");
    v.help("Block selection");
    shortcut(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_shortcut_phys_pa_input_value(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.classes({14});
    v.label("Analog Output 1  |de|Analog Output 1");
    shortcut(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_shortcut_trans1_out_value(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.classes({14});
    v.label("AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value");
    shortcut(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_shortcut_trans1_access_code(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso");
    v.help("Access Code");
    v.classes({12});
    shortcut(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_shortcut_define_private_code(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato");
    v.help("Define private code");
    v.classes({12});
    shortcut(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_shortcut_trans1_status_access(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso");
    v.help("Status access");
    v.classes({12});
    shortcut(v);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_shortcut_std_Test_Anzeige(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Test display  |de|Test Anzeige");
    v.classes({12});
    // This is the only shortcut that overrides the enumerator text, so its single enumerator 1
    // shows the PROFIBUS notice instead of the online-menu hint.
    shortcut(v, "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar");
    return v.done();
}

// Built by hand rather than through shortcut(), with two enumerators, 0 and 1, a default and
// ReadWrite handling. The variable therefore holds a choice instead of one fixed read-only entry.
CDDObject* CAttributeCalculation::calc__FDT_UserRole(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    // emptyLabel replaces the label call that every shortcut makes, and no help is set.
    v.emptyLabel();
    v.classes({12});
    v.enumeratedType(1, 1);
    v.enumerator(0, "Maintenance");
    v.enumerator(1, "Specialist");
    // Default 1 picks the Specialist enumerator, so the specialist tabs are selected until the
    // role is set to 0, Maintenance.
    v.defaultValue(1);
    v.handling(ReadWrite);
    return v.done();
}
