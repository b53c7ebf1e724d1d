// The two analog input blocks are one template in two instances. An instance record holds what
// differs between them: the item ids of the template members (named as the template names them,
// funcN standing for func1 or func5) and the texts and settings that differ. Every callback body of
// the blocks is written once, as a function of this record; the per-item members calc_func1_… and
// calc_func5_… only call it with their instance.
#pragma once

#include "ItemIds.h"

#include <cstdint>

namespace analog_input {

struct AnalogInputInstance {
    std::int32_t funcN_AI_st_rev, funcN_AI_channel, funcN_AI_out_unit, funcN_AI_out_unit_text, funcN_AI_pv_ftime;
    std::int32_t Tab_s_funcN_batch, Tab_s_funcN_pv_range, Tab_s_funcN_outscale, Tab_s_funcN_limits,
        Tab_s_funcN_FSafe, Tab_s_funcN_interface;

    const char* outputTabLabel;          // the block's tab among the output tabs
    std::int32_t outUnitDefault;         // the output unit's default code
    bool furtherVolumeFlowUnits;         // whether the output unit offers the codes 32768 to 32814
    int pvUpperRangeDefault;             // the upper range values' defaults (the lower ones are 0)
    int outUpperRangeDefault;
};

inline constexpr AnalogInputInstance kFunc1{
    item::func1_AI_st_rev, item::func1_AI_channel, item::func1_AI_out_unit, item::func1_AI_out_unit_text,
    item::func1_AI_pv_ftime,
    item::Tab_s_func1_batch, item::Tab_s_func1_pv_range, item::Tab_s_func1_outscale, item::Tab_s_func1_limits,
    item::Tab_s_func1_FSafe, item::Tab_s_func1_interface,
    "Analog Input  |de|Analog Eingang", 1349, true, 10, 36,
};

inline constexpr AnalogInputInstance kFunc5{
    item::func5_AI_st_rev, item::func5_AI_channel, item::func5_AI_out_unit, item::func5_AI_out_unit_text,
    item::func5_AI_pv_ftime,
    item::Tab_s_func5_batch, item::Tab_s_func5_pv_range, item::Tab_s_func5_outscale, item::Tab_s_func5_limits,
    item::Tab_s_func5_FSafe, item::Tab_s_func5_interface,
    "Mass flow  |de|Massefluss", 1322, false, 36000, 10,
};

} // namespace analog_input
