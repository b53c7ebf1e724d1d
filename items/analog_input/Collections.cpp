// The three collections of an analog input block: funcN names the block's mode, simulation and
// output variables under the block title, funcN_short its alarm summary, funcN_blank its modes,
// output and alarm records by their short names, for the menus that show them as members.
#include "Steps.h"

#include "AnalogInputInstance.h"

namespace {

using analog_input::AnalogInputInstance;

CDDObject* titled(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    const CollectionMember members[] = {
        {"actual_mode", ai.funcN_AI_actual_mode, ai.title},
        {"simulation_enabled", ai.funcN_AI_simulation_enabled, ai.title},
        {"out", ai.funcN_AI_out_value, ai.title},
        {"simulate_value", ai.funcN_AI_simulate_value, ai.title},
    };
    return CollectionSteps(calc, context, obj).collection(members);
}

CDDObject* alarmSummary(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    const CollectionMember members[] = {
        {"alarm_sum", ai.funcN_AI_current_state_alarm_sum, "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada"},
    };
    return CollectionSteps(calc, context, obj).collection(members);
}

CDDObject* shortNames(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    const CollectionMember members[] = {
        {"actual_mode", ai.funcN_AI_actual_mode, "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual"},
        {"simulation_enabled", ai.funcN_AI_simulation_enabled, "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"},
        {"out", ai.funcN_AI_out_value, "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida"},
        {"lo_lo_alm_state", ai.funcN_AI_lo_lo_alm_state, "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  |it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma"},
        {"lo_alm_state", ai.funcN_AI_lo_alm_state, "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  |it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia"},
        {"hi_alm_state", ai.funcN_AI_hi_alm_state, "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  |it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia"},
        {"hi_hi_alm_state", ai.funcN_AI_hi_hi_alm_state, "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  |it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"},
        {"lo_lo_alm_value", ai.funcN_AI_lo_lo_alm_value, "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  |it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"},
        {"lo_alm_value", ai.funcN_AI_lo_alm_value, "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  |it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia"},
        {"hi_alm_value", ai.funcN_AI_hi_alm_value, "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia"},
        {"hi_hi_alm_value", ai.funcN_AI_hi_hi_alm_value, "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  |it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"},
    };
    return CollectionSteps(calc, context, obj).collection(members);
}

} // namespace

ANALOG_INPUT_CALLBACKS(, , titled)
ANALOG_INPUT_CALLBACKS(, _short, alarmSummary)
ANALOG_INPUT_CALLBACKS(, _blank, shortNames)
