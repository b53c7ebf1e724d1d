// Transducer block items that stand late in the item list: the flow measurement mode, the
// overvoltage time, and the two commands whose index follows the instrument variant.
#include "Steps.h"

CDDObject* CAttributeCalculation::calc_trans1_measurement_mode(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Mode  |de|Modus  |fr|Mode  |it|Modo  |es|Modo");
    v.help("Mode of flow measurement, either unidirectional or bidirectional   measurement.  "
           "|de|Art der Durchflußmessung, unidirektionale oder bidirektionale Messung.  "
           "|fr|Type de mesure de débit, mesure unidirectionnelle ou bidirectionnelle.  "
           "|it|Tipo di misurazione della portata, unidirezionale o bidirezionale.  "
           "|es|Modo de medición de caudal, bien unidireccional o bidireccional. ");
    v.classes({14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "Unidirectional  |de|Eine Richtung  |fr|Unidirectionnel  |it|Una direzione  |es|Unidireccional");
    v.enumerator(1, "Bidirectional  |de|Beide Richtungen  |fr|Bidirectionnel  |it|Entrambe le direzioni  "
                    "|es|Bidireccional");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_shot_time(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Overvolt.time  |de|Übersp.Zeit Feld  |fr|Temps surtension champ  |it|Tempo pulizia");
    v.help("Overvoltage time");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(1);
    v.limits(0.0, 100.0);
    v.constantUnit("ms");
    v.handling(ReadWrite);
    return v.done();
}

// The positive zero return and the low-flow cutoff assignment sit at their own index in
// instruments 1 and 2, and at 71 in the others.
CDDObject* CAttributeCalculation::calc_write_trans1_positive_zero_return(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.oneOf(item::phys_measid, {1, 2}) ? 59 : 71);
    c.write({item::trans1_positive_zero_return});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_assign_low_flow_cutoff(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.oneOf(item::phys_measid, {1, 2}) ? 60 : 71);
    c.read({item::trans1_assign_low_flow_cutoff});
    return c.done();
}
