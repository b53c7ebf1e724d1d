// The physical block's device diagnosis and its mask: read-only 4-byte bit enumerations of the
// same diagnosis bits; only the diagnosis has the mask-0 "Status OK" entry and a default.
#include "Steps.h"

#include "DiagnosisBits.h"

CDDObject* CAttributeCalculation::calc_phys_diagnosis(Context context, CDDObject* obj)
{
    // Builds the diagnosis on one VariableSteps and returns what done() yields. The mask below
    // uses the same steps without the default and without the zero entry.
    VariableSteps v(*this, context, obj);
    // The English text comes first, and each translation follows its |de|, |fr|, |it| or |es|
    // marker.
    v.label("Diagnosis  |de|Diagnose  |fr|Diagnostic de l'appareil   |it|Stato del dispositivo  "
            "|es|Estado del aparato");
    v.help("Detailed status information about the field device's operating condition.   "
           "Health of device (not process).  "
           "|de|Gerätestatus: Betriebszustand des Gerätes. Zustand des Gerätes (nicht Prozeß).  "
           "|fr|Etat de fonctionnement de l'appareil. Etat de l'appareil (sans processus).  "
           "|it|Stato di esercizio del dispositivo. Stato del dispositivo ( non del   processo).  "
           "|es|Status del aparato: estado operativo del aparato. Estado del aparato   (no del proceso).");
    // The diagnosis carries classes 9 and 14, while the mask carries only 14.
    v.classes({9, 14});
    v.bitEnumeratedType(4, 0);
    // The default of 0 equals the 0x00000000 "Status OK" entry listed next.
    v.defaultValue(0);
    v.bitEnumerator(0x00000000, "Status OK  |de|Zustand OK  |fr|Etat OK  |it|Stato OK.  |es|Estado OK");
    // Both variables take their bits from kDiagnosisBitEntries, so editing that table changes the
    // diagnosis and the mask together.
    v.bitEnumerators(kDiagnosisBitEntries);
    // Both variables use Read handling, so neither is given a write here.
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_diagnosis_mask(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Diagnosis Mask   |de|Diagnosemaske  |fr|Masque de diagnostic  |it|Maschera di diagnostica  "
            "|es|Máscara de diagnóstico");
    v.help("Diagnosis Mask: Definition of supported Diagnosis information bits.   0 = not supported, 1 = supported.  "
           "|de|Definition der vom Gerät unterstützten Diagnose-Informationsbits.   "
           "0 = nicht unterstützt, 1 = unterstützt.  "
           "|fr|Définition des bits d'information de diagnostic pris en charge par   "
           "l'appareil. 0 = non pris en charge, 1 = pris en charge.  "
           "|it|Definisce i bits di informazione di diagnostica supportati dal dispositivo.   "
           "0 = non supportato, 1 = supportato.  "
           "|es|Definición de los bits de información de diagnóstico soportados por   "
           "el aparato. 0 = no soportado, 1= soportado.");
    v.classes({14});
    v.bitEnumeratedType(4, 0x80000000u);   // the mask of bit 31, not its number
    v.bitEnumerators(kDiagnosisBitEntries);
    v.handling(Read);
    return v.done();
}
