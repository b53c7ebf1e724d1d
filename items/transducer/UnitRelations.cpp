// The transducer block's unit relations: each ties a unit variable to the values shown in its unit.
#include "Steps.h"

CDDObject* CAttributeCalculation::calc_TB_NOMINAL_SIZE_UNITS(Context context, CDDObject* obj)
{
    UnitSteps u(*this, context, obj);
    u.unit(item::trans1_nominal_size_units);
    u.reread({item::trans1_nominal_size, item::trans1_actual_diameter});
    return u.done();
}

CDDObject* CAttributeCalculation::calc_TB_ZERO_POINT_UNIT(Context context, CDDObject* obj)
{
    UnitSteps u(*this, context, obj);
    u.unit(item::trans1_zero_point_unit);
    u.reread({item::trans1_zero_point});
    return u.done();
}

CDDObject* CAttributeCalculation::calc_TB_SAMPLING_FREQ_UNITS(Context context, CDDObject* obj)
{
    UnitSteps u(*this, context, obj);
    u.unit(item::trans1_sampling_freq_units);
    u.reread({item::trans1_sampling_freq_value});
    return u.done();
}

// The density unit variable depends on the measuring instrument.
CDDObject* CAttributeCalculation::calc_TB_UNIT_DENSITY(Context context, CDDObject* obj)
{
    UnitSteps u(*this, context, obj);
    u.unit(u.value(item::phys_measid) == 1 || u.value(item::phys_measid) == 2 ? item::trans1_unit_density
                                                                                : item::trans1_unit_density_VRX);
    u.reread({item::trans1_density});
    return u.done();
}
