// Offline tabs that stand late in the item list: service and analysis, the transducer block's
// flow tab, and the two tabs without items.
#include "TwinBodies.h"

namespace {

// The service-and-analysis tab stands under the offline and the online matrix alike.
void serviceAnalysisTab(MenuSteps& m)
{
    m.label(twinLabel::kServiceAnalysis);
    m.items();
    m.entries({item::TB_SA_MEASURING_PERIOD, item::TB_SA_RISETIME});
}

} // namespace

CDDObject* CAttributeCalculation::calc_Tab_s_Service_Analysis(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, serviceAnalysisTab);
}

CDDObject* CAttributeCalculation::calc_Tab_s_Service_Analysis_OFFLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, serviceAnalysisTab);
}

CDDObject* CAttributeCalculation::calc_Tab_s_trans1_flow(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_trans1_flow, NoQualification,
                    item::Tab_s_control_parameter, item::Tab_s_trans1_input_meassurelimit);
}

// The flow tab of each tab set lists that set's sub-tabs; the second set qualifies the cutoff, the
// measurement mode and the flow direction.
void twin::Tab_s_trans1_flow(MenuSteps& m, Qualification flow, std::int32_t controlParameter,
                             std::int32_t measuringLimits)
{
    m.label("Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal");
    m.items();
    m.entry(item::trans1_low_flow_cutoff, flow);
    m.entry(item::trans1_measurement_mode, flow);
    m.entry(item::trans1_flow_direction, flow);
    m.entry(item::trans1_sampling_freq_units);
    m.entry(controlParameter);
    m.entry(measuringLimits);
}

CDDObject* CAttributeCalculation::calc_Tab_s_opconds(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_opconds);
}

void twin::Tab_s_opconds(MenuSteps& m)
{
    m.label("Operating Conditions  |de|Einsatzbedingungen  |fr|Conditions de service  "
            "|it|Condizioni di esercizio  |es|Condiciones de servicio");
    m.items();
}

CDDObject* CAttributeCalculation::calc_Tab_s_const(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_const);
}

void twin::Tab_s_const(MenuSteps& m)
{
    m.label("Mechanical Construction  |de|Konstruktiver Aufbau  |fr|Construction  |it|Esecuzione  "
            "|es|Construcción");
    m.items();
}
