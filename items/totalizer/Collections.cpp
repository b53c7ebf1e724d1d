// The collections of the totalizer blocks: the block at a glance, its alarm summary, and its mode,
// output and alarm parameters under their short names, as menus name them.
#include "Steps.h"

#include "TotalizerInstance.h"

using totalizer::TotalizerInstance;

namespace {

CDDObject* collection(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    CollectionSteps c(calc, context, obj);
    c.emptyLabel();
    c.members();
    c.member("actual_mode", tot.of(item::func2_TOT_actual_mode), tot.title);
    c.member("out", tot.of(item::func2_TOT_total_value), tot.title);
    return c.done();
}

CDDObject* shortCollection(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    CollectionSteps c(calc, context, obj);
    c.emptyLabel();
    c.members();
    c.member("alarm_sum", tot.of(item::func2_TOT_current_state_alarm_sum),
             "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada");
    return c.done();
}

// The alarm states and values run from the lower alarm limit up.
CDDObject* blankCollection(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    CollectionSteps c(calc, context, obj);
    c.emptyLabel();
    c.members();
    c.member("actual_mode", tot.of(item::func2_TOT_actual_mode),
             "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual");
    c.member("out", tot.of(item::func2_TOT_total_value),
             "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida");
    c.member("lo_lo_alm_state", tot.of(item::func2_TOT_lo_lo_alm_state),
             "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  |it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma");
    c.member("lo_alm_state", tot.of(item::func2_TOT_lo_alm_state),
             "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  |it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia");
    c.member("hi_alm_state", tot.of(item::func2_TOT_hi_alm_state),
             "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  |it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia");
    c.member("hi_hi_alm_state", tot.of(item::func2_TOT_hi_hi_alm_state),
             "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  |it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma");
    c.member("lo_lo_alm_value", tot.of(item::func2_TOT_lo_lo_alm_value),
             "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  |it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma");
    c.member("lo_alm_value", tot.of(item::func2_TOT_lo_alm_value),
             "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  |it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia");
    c.member("hi_alm_value", tot.of(item::func2_TOT_hi_alm_value),
             "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia");
    c.member("hi_hi_alm_value", tot.of(item::func2_TOT_hi_hi_alm_value),
             "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  |it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma");
    return c.done();
}

} // namespace

TOTALIZER_CALLBACKS(, , collection)
TOTALIZER_CALLBACKS(, _short, shortCollection)
TOTALIZER_CALLBACKS(, _blank, blankCollection)
