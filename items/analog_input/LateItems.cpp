// Analog input items that stand late in the item list: the input and output range values, the
// output unit over the unit code table, the tab among the output tabs, and the second block's
// diagnosis page.
#include "AnalogInputShared.h"
#include "FunctionBlockParameters.h"
#include "Steps.h"
#include "UnitCodeTable.h"

namespace {

using function_block::entryMenu;
using analog_input::AnalogInputInstance;

// The input and the output range share these two labels; only their help texts, below, tell them
// apart.
const char* const kLowerValue = "Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  |es|Valor inicial";
const char* const kUpperValue = "Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |es|Valor final";

// Help for the input lower range, handed to lowerRange through its registration rather than chosen
// inside it.
const char* const kInputLowerHelp =
    "Defines the operational lower range value of the input value (0%)   in engineering units.  |de|Bestimmt den "
    "Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  |fr|Détermine le point de départ de "
    "fonctionnement de la grandeur d'entrée   (0%) en unité physique.  |it|Determina il valore iniziale di "
    "esercizio della grandezza di ingresso   (0%) in unità fisica.  |es|Define el alcance inicial de operación "
    "del valor de entrada (0%)   en unidades técnicas. ";
const char* const kInputUpperHelp =
    "Defines the operational upper range value of the input value (100%)   in engineering units.  |de|Bestimmt "
    "den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  |fr|Détermine le point final de "
    "fonctionnement de la grandeur d'entrée   (100%) en unité physique.  |it|Determina il valore finale di "
    "esercizio della grandezza di ingresso   (100%) in unità fisica.  |es|Define el alcance final de operación "
    "del valor de entrada (100%)   en unidades técnicas. ";
// Help for the output lower range, passed to lowerRange the same way.
const char* const kOutputLowerHelp =
    "Lower Value (Output Signal Range): Lower range value of the process   variable (0%) in engineering units.  "
    "|de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des   Ausgangswertes (0%) in "
    "physikalischer Einheit.  |fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement   de "
    "la Valeur de sortie (0%) en unité physique.  |it|Valore iniziale (Uscita): Determina il punto iniziale di "
    "esercizio   del valore di uscita (0%) in unità fisica.  |es|Valor inicial (señal de salida): define el "
    "alcance inicial del valor   de salida (0%) en unidades técnicas. ";
const char* const kOutputUpperHelp =
    "Upper Value (Output Signal Range): Upper range value of the process   variable (100%) in engineering units.  "
    "|de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes   (100%) in physikalischer "
    "Einheit.  |fr|Valeur finale (sortie) : détermine le point final de fonctionnement   de la grandeur de "
    "sortie (100%) en unité physique.  |it|Valore finale (uscita): Determina il punto finale di esercizio del   "
    "valore di uscita (100%) in unità fisica.  |es|Valor final (señal de salida): define el alcance final del "
    "valor   de salida (100%) en unidades técnicas. ";

// A range value: its default is an integer although the variable is floating point.
CDDObject* rangeValue(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label,
                      const char* help, int defaultValue)
{
    // Shared by all four range values; the callers differ only in label, help and default.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(help);
    v.classes({14});
    v.floatType(-1);
    v.defaultValue(defaultValue);
    // Unlike the filter time, no limits and no unit are set for a range value.
    v.handling(ReadWrite);
    return v.done();
}

// The output unit: the unit code table, with the further volume flow codes between 1499 and 1500
// where the block offers them, and last the textual unit, described by the block's unit text as
// the host has it now.
CDDObject* outputUnit(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    VariableSteps v(calc, context, obj);
    v.label("Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad");
    v.help(kEngineeringUnitHelp);
    v.classes({11, 14});
    v.enumeratedType(2, 0);
    // The default comes from the instance record and may therefore differ between blocks.
    v.defaultValue(ai.outUnitDefault);
    // Splits the table at kUnitCodesBefore1500: first(n) takes entries 0 to n-1 and subspan(n)
    // takes the rest. With n = 10, the further volume flow codes land between the tenth and the
    // eleventh entry, and every table entry still appears once.
    v.enumerators(kUnitCodeTable.first(kUnitCodesBefore1500));
    // Only blocks whose record sets furtherVolumeFlowUnits get the extra codes. For the others,
    // the two halves join up again as the whole table.
    if (ai.furtherVolumeFlowUnits)
        v.enumerators(kFurtherVolumeFlowCodes);
    v.enumerators(kUnitCodeTable.subspan(kUnitCodesBefore1500));
    // Added after both halves of the table, so the textual unit is always the last enumerator.
    v.enumeratorFromValue(kTextualUnitCode, ai.funcN_AI_out_unit_text);
    v.handling(ReadWrite);
    return v.done();
}

// The single-form block tab. It lists the same items as the Tab_m_ block tab in Menus.cpp, but
// unqualified and with the Tab_s_ form of every sub-tab.
CDDObject* outputTab(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    // Both the tab label and the entries come from the record, so each block lists its own items
    // under its own tab label.
    return entryMenu(calc, context, obj, kOfflineFirst, ai.tabLabel,
                     {ai.funcN_AI_st_rev, ai.funcN_AI_channel, ai.funcN_AI_out_unit, ai.funcN_AI_out_unit_text,
                      ai.funcN_AI_pv_ftime, ai.Tab_s_funcN_batch, ai.Tab_s_funcN_pv_range, ai.Tab_s_funcN_outscale,
                      ai.Tab_s_funcN_limits, ai.Tab_s_funcN_FSafe, ai.Tab_s_funcN_interface});
}

// Serves both lower range values with a default of 0; the help is the extra argument given at
// registration.
CDDObject* lowerRange(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&,
                      const char* help)
{
    return rangeValue(calc, context, obj, kLowerValue, help, 0);
}

// The upper range defaults come from the record, so unlike the lower ones they may differ between
// blocks and between input and output.
CDDObject* inputUpperRange(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    return rangeValue(calc, context, obj, kUpperValue, kInputUpperHelp, ai.pvUpperRangeDefault);
}

CDDObject* outputUpperRange(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    return rangeValue(calc, context, obj, kUpperValue, kOutputUpperHelp, ai.outUpperRangeDefault);
}

} // namespace

// lowerRange is registered twice, once with each lower help text; the other functions here need no
// extra argument.
ANALOG_INPUT_CALLBACKS(, _AI_pv_lower_range_value, lowerRange, kInputLowerHelp)
ANALOG_INPUT_CALLBACKS(, _AI_pv_upper_range_value, inputUpperRange)
ANALOG_INPUT_CALLBACKS(, _AI_out_lower_range_value, lowerRange, kOutputLowerHelp)
ANALOG_INPUT_CALLBACKS(, _AI_out_upper_range_value, outputUpperRange)
ANALOG_INPUT_CALLBACKS(, _AI_out_unit, outputUnit)
ANALOG_INPUT_CALLBACKS(Tab_s_, , outputTab)

CDDObject* CAttributeCalculation::calc_Page_diagnosis_func5(Context context, CDDObject* obj)
{
    // This block's diagnosis page is built by diagnosisPage in Menus.cpp with the kFunc5 record,
    // like the func1 page there.
    return analog_input::diagnosisPage(*this, context, obj, analog_input::kFunc5);
}
