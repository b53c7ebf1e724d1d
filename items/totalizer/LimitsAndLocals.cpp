// The totalizers' alarm and warning limits with their hysteresis, and the locals in which the
// unit save and restore methods keep the channel and the units last used with each channel.
#include "Steps.h"

#include "FunctionBlockParameters.h"
#include "TotalizerInstance.h"

namespace {

using totalizer::LowLimitDefault;
using totalizer::TotalizerInstance;

// The default goes in as given: the doubles ±3.4e38 or the integer 0.
CDDObject* limit(CAttributeCalculation& calc, Context context, CDDObject* obj, const function_block::FieldTexts& texts,
                 Number defaultValue)
{
    VariableSteps v(calc, context, obj);
    v.label(texts.label);
    v.help(texts.help);
    v.classes({14});
    v.floatType(-1);
    v.defaultValue(defaultValue);
    v.displayFormat(".2f");
    v.handling(ReadWrite);
    return v.done();
}

Number lowLimit(LowLimitDefault kind) { return kind == LowLimitDefault::IntegerZero ? Number(0) : Number(-3.4e38); }

CDDObject* loLoLim(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    return limit(calc, context, obj, function_block::kLoLoLimit, lowLimit(t.loLoLimDefault));
}

CDDObject* loLim(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    return limit(calc, context, obj, function_block::kLoLimit, lowLimit(t.loLimDefault));
}

CDDObject* hiLim(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return limit(calc, context, obj, function_block::kHiLimit, 3.4e38);
}

CDDObject* hiHiLim(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return limit(calc, context, obj, function_block::kHiHiLimit, 3.4e38);
}

CDDObject* alarmHys(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return limit(calc, context, obj, function_block::kAlarmHysteresis, 0);
}

// A local of the unit bookkeeping: no text but an empty label, no handling step. Its size and
// default follow its role only.
CDDObject* unitLocal(CAttributeCalculation& calc, Context context, CDDObject* obj, int size, int defaultValue)
{
    VariableSteps v(calc, context, obj);
    v.emptyLabel();
    v.classes({12});
    v.unsignedType(size);
    v.defaultValue(defaultValue);
    return v.done();
}

// Never read or written by anything: whether the unit of a flow has left its default.
CDDObject* unitIsNoLongerDefault(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return unitLocal(calc, context, obj, 1, 0);
}

// The channel the save method saw last; 1 is no channel, so the first save always records one.
CDDObject* lastChannel(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return unitLocal(calc, context, obj, 2, 1);
}

// The units last used with mass flow (t) and with volume flow (m³).
CDDObject* massFlowUnit(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return unitLocal(calc, context, obj, 2, 1092);
}

CDDObject* volumeFlowUnit(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance&)
{
    return unitLocal(calc, context, obj, 2, 1034);
}

} // namespace

TOTALIZER_CALLBACKS(, _TOT_lo_lo_lim, loLoLim)
TOTALIZER_CALLBACKS(, _TOT_lo_lim, loLim)
TOTALIZER_CALLBACKS(, _TOT_hi_lim, hiLim)
TOTALIZER_CALLBACKS(, _TOT_hi_hi_lim, hiHiLim)
TOTALIZER_CALLBACKS(, _TOT_alarm_hys, alarmHys)
TOTALIZER_CALLBACKS(local_, _TOT_volflow_unit_is_no_longer_default, unitIsNoLongerDefault)
TOTALIZER_CALLBACKS(local_, _TOT_massflow_unit_is_no_longer_default, unitIsNoLongerDefault)
TOTALIZER_CALLBACKS(local_, _TOT_channel_new, lastChannel)

// The unit locals are named by the totalizer's number (tot1 for func2).
CDDObject* CAttributeCalculation::calc_local_tot1_unit_massflow(Context c, CDDObject* o) { return massFlowUnit(*this, c, o, totalizer::kFunc2); }
CDDObject* CAttributeCalculation::calc_local_tot2_unit_massflow(Context c, CDDObject* o) { return massFlowUnit(*this, c, o, totalizer::kFunc3); }
CDDObject* CAttributeCalculation::calc_local_tot3_unit_massflow(Context c, CDDObject* o) { return massFlowUnit(*this, c, o, totalizer::kFunc4); }
CDDObject* CAttributeCalculation::calc_local_tot1_unit_volflow(Context c, CDDObject* o) { return volumeFlowUnit(*this, c, o, totalizer::kFunc2); }
CDDObject* CAttributeCalculation::calc_local_tot2_unit_volflow(Context c, CDDObject* o) { return volumeFlowUnit(*this, c, o, totalizer::kFunc3); }
CDDObject* CAttributeCalculation::calc_local_tot3_unit_volflow(Context c, CDDObject* o) { return volumeFlowUnit(*this, c, o, totalizer::kFunc4); }
