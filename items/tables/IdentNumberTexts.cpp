/*
 * Defines the two texts declared in the header, each as one string in which every translation
 * follows a language marker such as |fr|, the English text coming before the first marker. The
 * compiler joins the adjacent string literals into one, so breaking a text across source lines
 * adds no character.
 */
#include "IdentNumberTexts.h"

// The label has English, French, Italian and Spanish parts but no German one.
const char* const kIdentNumberLabel =
    "PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  |it|Numero di identificazione PROFIBUS  "
    "|es|Nº de identificación PROFIBUS";

// The help also has a German part after the English text. The runs of several spaces inside its
// sentences are part of the stored string.
const char* const kIdentNumberHelp =
    "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO. There are "
    "profile specific Ident_Numbers. A device may   have a profile specific one and the manufacturer "
    "specific one. The   user is able to chose one of both using this parameters.  |de|Jedes "
    "PROFIBUS-DP /EN50170/ Gerät muss eine, von der PNO zugewiesene,   Ident_Nummer haben. Es gibt "
    "profil-spezifische Ident Nummern. Ein   Gerät kann eine Profil-spezifische oder eine "
    "Hersteller-spezifische   haben.Der Benutzer kann eine davon auswählen.  |fr|Un des numéros "
    "d'identification de la PTO doit être affecté à chaque   appareil PROFIBUS-DP /EN50170/. Il "
    "existe des numéros d'identification   spécifiques à un profil. Un appareil peut avoir un numéro "
    "spécifique   au profil ou au constructeur. L'utilisateur peut choisir l'un des deux.  |it|Tutti "
    "i dispositivi PROFIBUS-DP /EN50170/ devono essere dotati di   un numero di identificazione "
    "assegnatogli dal PTO (Organizzazione   utenti PROFIBUS). Esistono numeri di identificazione "
    "specifici per   il profilo. Un dispositivo può essere dotato di un numero specifico   di "
    "profilo o di un numero specifico del costruttore. L'utente puó   scegliere tra i due  |es|Todo "
    "aparato PROFIBUS-DP /EN50170/ tiene que poseer un código de   identificación asignado por la "
    "PNO. Existen códigos específicos del   perfil. Un aparato puede poseer un código de "
    "identificación específico   del perfil o del fabricante. El usuario puede elegir uno de ambos.";
