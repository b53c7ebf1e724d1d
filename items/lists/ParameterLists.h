// What the download and upload menus list alike: the display lines' parameters, the sensor's
// coefficients and an analog input block's limits. Each comparison fetches anew.
#pragma once

#include "AnalogInputInstance.h"
#include "Steps.h"

#include <cstdint>
#include <initializer_list>

namespace parameter_lists {

// The assignments of the three display lines that come with a format.
inline constexpr std::initializer_list<int> kLineWithFormat = {0, 1, 2, 3, 4, 22, 23, 32, 33, 34, 35};
inline constexpr std::initializer_list<int> kAddLineWithFormat = {2, 3, 4, 7, 22, 23, 32, 33, 34, 35};
inline constexpr std::initializer_list<int> kInfoLineWithFormat = {0, 3, 4, 7, 22, 23, 32, 33, 34, 35};

// The addition line's and the information line's parameters, each format only where the line's
// assignment comes with one.
inline void additionAndInformationLines(MenuSteps& m)
{
    m.entries({item::phys_hmi_assign_line_add,
               item::phys_hmi_100pc_value_add});
    if (m.oneOf(item::phys_hmi_assign_line_add, kAddLineWithFormat))
        m.entry(item::phys_hmi_format_add);
    m.entries({item::phys_hmi_display_mode_add,
               item::phys_hmi_mult_assign_line_add,
               item::phys_hmi_mult_100pc_value_add});
    if (m.oneOf(item::phys_hmi_assign_line_add, kAddLineWithFormat))
        m.entry(item::phys_hmi_mult_format_add);
    m.entries({item::phys_hmi_mult_display_mode_add,
               item::phys_hmi_assign_line_info,
               item::phys_hmi_100pc_value_info});
    if (m.oneOf(item::phys_hmi_assign_line_info, kInfoLineWithFormat))
        m.entry(item::phys_hmi_format_info);
    m.entries({item::phys_hmi_display_mode_info,
               item::phys_hmi_mult_assign_line_info,
               item::phys_hmi_mult_100pc_value_info});
    if (m.oneOf(item::phys_hmi_assign_line_info, kInfoLineWithFormat))
        m.entry(item::phys_hmi_mult_format_info);
    m.entry(item::phys_hmi_mult_display_mode_info);
}

// The sensor's supervision, gas and coefficient parameters of the variants 4 and 8.
inline void sensorCoefficients(MenuSteps& m)
{
    m.entries({item::trans1_supervision_mode,
               item::trans1_osc_amplitude,
               item::trans1_amp_gain,
               item::trans1_gas_mode,
               item::trans1_gas_type,
               item::trans1_sonic_velocity,
               item::trans1_temp_coeff_sonic_velocity,
               item::trans1_k_factor,
               item::trans1_flow_coef_temp_KM,
               item::trans1_flow_coef_temp_KM2,
               item::trans1_flow_coef_temp_KT,
               item::trans1_flow_coef_cal_temp_KD1,
               item::trans1_flow_coef_cal_temp_KD2,
               item::trans1_dens_coef_C0,
               item::trans1_dens_coef_C1,
               item::trans1_dens_coef_C2,
               item::trans1_dens_coef_C3,
               item::trans1_dens_coef_C4,
               item::trans1_dens_coef_C5});
}

// An analog input block's filter time, limits and fail-safe behaviour.
inline void analogInputLimits(MenuSteps& m, const analog_input::AnalogInputInstance& ai)
{
    m.entries({ai.funcN_AI_pv_ftime,
               ai.funcN_AI_alarm_hys,
               ai.funcN_AI_hi_lim,
               ai.funcN_AI_lo_lim,
               ai.funcN_AI_hi_hi_lim,
               ai.funcN_AI_lo_lo_lim,
               ai.funcN_AI_FSafeType,
               ai.funcN_AI_FSafeValue});
}

} // namespace parameter_lists
