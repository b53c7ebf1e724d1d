// The transducer block's late unit relations, and the two local variables of the device methods:
// the abort flag and the saved access status.
#include "Steps.h"

// ---- unit relations ----

CDDObject* CAttributeCalculation::calc_TB_UNIT_volume_flow_unit(Context context, CDDObject* obj)
{
    UnitSteps u(*this, context, obj);
    u.unit(item::trans1_volume_flow_unit);
    u.reread({item::trans1_volume_flow_value, item::trans1_volume_flow_lower_limit,
              item::trans1_volume_flow_upper_limit, item::func1_AI_pv_upper_range_value,
              item::func1_AI_pv_lower_range_value, item::func1_AI_simulate_value});
    return u.done();
}

// The on value of the low-flow cut-off is in the unit of the flow the cut-off works on.
CDDObject* CAttributeCalculation::calc_TB_UNIT_for_low_flow_cutoff(Context context, CDDObject* obj)
{
    UnitSteps u(*this, context, obj);
    if (u.value(item::trans1_assign_low_flow_cutoff) == 1)
        u.unit(item::trans1_volume_flow_unit);
    else
        u.unit(item::trans1_unit_massflow);
    u.reread({item::trans1_on_value_low_flow_cutoff});
    return u.done();
}

CDDObject* CAttributeCalculation::calc_TB_UNIT_MASSFLOW(Context context, CDDObject* obj)
{
    UnitSteps u(*this, context, obj);
    u.unit(item::trans1_unit_massflow);
    u.reread({item::trans1_calc_mass_flow, item::trans1_mass_flow_value, item::func5_AI_pv_upper_range_value,
              item::func5_AI_pv_lower_range_value, item::func5_AI_simulate_value});
    return u.done();
}

CDDObject* CAttributeCalculation::calc_TB_UNIT_CORR_VOL_FLOW(Context context, CDDObject* obj)
{
    UnitSteps u(*this, context, obj);
    u.unit(item::trans1_unit_corr_vol_flow);
    u.reread({item::trans1_corr_vol_flow_value});
    return u.done();
}

CDDObject* CAttributeCalculation::calc_TB_UNIT_ref_density(Context context, CDDObject* obj)
{
    UnitSteps u(*this, context, obj);
    u.unit(item::trans1_unit_ref_density);
    u.reread({item::trans1_ref_density_value});
    return u.done();
}

CDDObject* CAttributeCalculation::calc_TB_UNIT_temperature(Context context, CDDObject* obj)
{
    UnitSteps u(*this, context, obj);
    u.unit(item::trans1_temperature_unit);
    u.reread({item::trans1_temperature_value});
    return u.done();
}

// ---- local variables ----

CDDObject* CAttributeCalculation::calc_local_abort(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("ABORT");
    v.classes({12});
    v.integerType(1);
    v.defaultValue(1);
    v.handling(ReadWrite);
    return v.done();
}

// Classes before the label; no default, and the handling is left as the object has it.
CDDObject* CAttributeCalculation::calc_trans1_status_access_backup(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.classes({12});
    v.label("Debug Unlock");
    v.integerType(1);
    return v.done();
}
