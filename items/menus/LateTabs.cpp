// Offline tabs that stand late in the item list: service and analysis, the transducer block's
// flow tab, and the two tabs without items.
#include "TwinBodies.h"

namespace {

// The service-and-analysis tab stands under the offline and the online matrix alike.
void serviceAnalysisTab(MenuSteps& m)
{
    m.access(ACCESS_OFFLINE);
    m.label("Service & Analysis  |de|Service & Analyse  |fr|Maintenance  |it|Service / Analis");
    m.items();
    m.entries({item::TB_SA_MEASURING_PERIOD, item::TB_SA_RISETIME});
}

} // namespace

CDDObject* CAttributeCalculation::calc_Tab_s_Service_Analysis(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    serviceAnalysisTab(m);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_Service_Analysis_OFFLINE(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    serviceAnalysisTab(m);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_trans1_flow(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label("Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal");
    m.items();
    m.entries({item::trans1_low_flow_cutoff,
               item::trans1_measurement_mode,
               item::trans1_flow_direction,
               item::trans1_sampling_freq_units,
               item::Tab_s_control_parameter,
               item::Tab_s_trans1_input_meassurelimit});
    return m.done();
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
