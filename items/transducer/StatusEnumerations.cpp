// The status quality and status limit variables of the transducer block's volume flow and
// sampling frequency: each pair shows one status byte, and all pairs take the same attributes.
#include "Steps.h"

#include "StatusTables.h"

namespace {

const char* const kStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende "
    "Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de "
    "qualité suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: "
    "buono, incerto, scarto.  |es|Contiene los siguientes mensajes de estado cualitativo: bueno, "
    "inseguro, malo.";

}  // namespace

// Quality and sub-status (upper six bits of the status byte); read-only, default 0.
CDDObject* statusQualityVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad");
    v.help(kStatusHelp);
    v.classes({9, 14});
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerators(kStatusQualityEntries);
    v.handling(Read);
    return v.done();
}

// Limit bits (lower two bits of the status byte); read-only, no default.
CDDObject* statusLimitVariable(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    VariableSteps v(calc, context, obj);
    v.label("Status  |de|Status  |fr|Etat  |it|Stato  |es|Status");
    v.help(kStatusHelp);
    v.classes({9, 14});
    v.enumeratedType(1, 3);
    v.enumerators(kStatusLimitEntries);
    v.handling(Read);
    return v.done();
}

// Volume flow status.
CDDObject* CAttributeCalculation::calc_trans1_volume_flow_status_quality(Context context, CDDObject* obj)
{
    return statusQualityVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_volume_flow_status_limit(Context context, CDDObject* obj)
{
    return statusLimitVariable(*this, context, obj);
}

// Sampling frequency status.
CDDObject* CAttributeCalculation::calc_trans1_sampling_freq_status_quality(Context context, CDDObject* obj)
{
    return statusQualityVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_sampling_freq_status_limit(Context context, CDDObject* obj)
{
    return statusLimitVariable(*this, context, obj);
}
