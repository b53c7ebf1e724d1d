// The three totalizer blocks are one template in three instances. An instance record holds all
// that sets one block apart from the others: its block item, the offset of its template items and
// commands, the offset of its late items (channel, limits, hysteresis), the items that lie outside
// both ranges, its texts and the few places where the first block differs. Every callback body of
// the totalizer items is written once over a record; the per-item callbacks pass their instance.
#pragma once

#include "ItemIds.h"
#include "Steps.h"

#include <cstdint>

namespace totalizer {

// The default of a lower limit: the lowest double the device description gives, or an integer 0.
enum class LowLimitDefault { Lowest, IntegerZero };

struct TotalizerInstance {
    int number;                   // 1, 2, 3
    std::int32_t block;           // the block item the commands address
    std::int32_t offset;          // template members and commands: the first block's id + offset
    std::int32_t lateOffset;      // channel, limits and hysteresis: the first block's id + lateOffset
    std::int32_t channelNew;      // the channel variable the unit list follows
    const char* title;            // the block's title, label of several menus and collection text
    const char* totalValueLabel;  // the only text of a template variable that names the instance

    // Collections.
    std::int32_t collection, shortCollection, blankCollection;
    // Menus outside the template, in the order of the item table.
    std::int32_t valOutDisplay, onlineWindowMAlarm, pageAlarmOverview;
    std::int32_t pageAlarmHiHi, pageAlarmHi, pageAlarmLo, pageAlarmLoLo, pageAlarmSum;
    std::int32_t pageReset, resetMethod, presetMethod;
    std::int32_t pageDisplay, groupDisplay, valDisplay, groupDisplayOut, groupDisplayIn;
    std::int32_t pageSimulationOutput, groupSimulateOutput;
    std::int32_t tabM, tabBatchInfo, tabLimits;
    // The maintenance tab sets its access before its label, except in the first block, where it
    // sets it after its items.
    bool tabMAccessFirst;

    // The channel variable's post-edit actions: the copy of the edited channel into the
    // new-channel variable, then the unit bookkeeping that reads it.
    std::int32_t channelSync, saveUnits;
    // The defaults of the two lower limits.
    LowLimitDefault loLoLimDefault, loLimDefault;
    // The online pages: the bus tab's overflow value and the parameter collection's member for the
    // totalizer mode; the labels of the reset and output simulation dialogs (the third block's read
    // "Totalizer 1" and "Totalizer 2"), and where the diagnosis page and the output simulation
    // dialog set their access.
    std::int32_t overflow;
    const char* modeMember;
    const char* resetTitle;
    const char* simulationTitle;
    MenuForm onlineDiagnosisForm, onlineSimulationForm;
    std::int32_t onlineTabBatchInfo, onlineTabLimits;   // listed by the block's online tab

    // The item of this instance that is `tot1Item` in the first block: a template member or a command.
    constexpr std::int32_t of(std::int32_t tot1Item) const { return tot1Item + offset; }
    // The late item of this instance that is `tot1Item` in the first block.
    constexpr std::int32_t late(std::int32_t tot1Item) const { return tot1Item + lateOffset; }
    // The diagnosis twin of the new-channel variable follows it.
    constexpr std::int32_t channelNewDiagnostic() const { return channelNew + 1; }
};

inline constexpr TotalizerInstance kFunc2{
    1, item::function_block_2, 0, 0, item::func2_TOT_channel_new,
    "Totalizer 1  |de|Summenzähler 1",
    "Totalizer 1 Output Value|de|Summenzähler 1 Ausgangswert",
    item::func2, item::func2_short, item::func2_blank,
    item::Val_func2_out_display, item::OnlineWindow_M_alarm_func2, item::Page_alarm_overview_func2,
    item::Page_alarm_hi_hi_alm_func2, item::Page_alarm_hi_alm_func2, item::Page_alarm_lo_alm_func2,
    item::Page_alarm_lo_lo_alm_func2, item::Page_alarm_sum_func2,
    item::Page_reset_func2, item::func2_reset_totalizer, item::func2_preset_totalizer,
    item::Page_display_func2, item::Group_display_func2, item::Val_display_func2,
    item::Group_display_func2_out, item::Group_display_func2_in,
    item::Page_simulation_output_func2, item::Group_simulate_output_func2,
    item::Tab_m_func2, item::Tab_s_func2_tot_batch_info, item::Tab_s_func2_tot_limits,
    false,
    item::method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new,
    item::method_save_and_restore_tot1_units,
    LowLimitDefault::Lowest, LowLimitDefault::Lowest,
    item::TOT1_overflow, "std_func2_TOT_mode_tot",
    "Totalizer 1  |de|Summenzähler 1", "Totalizer 1  |de|Summenzähler 1", kOnlineLast, kOnlineLast,
    item::Tab_s_func2_tot_batch_info_ONLINE, item::Tab_s_func2_tot_limits_ONLINE,
};

inline constexpr TotalizerInstance kFunc3{
    2, item::function_block_3, 126, 6, item::func3_TOT_channel_new,
    "Totalizer 2  |de|Summenzähler 2",
    "Totalizer 2 Output Value|de|Summenzähler 2 Ausgangswert",
    item::func3, item::func3_short, item::func3_blank,
    item::Val_func3_out_display, item::OnlineWindow_M_alarm_func3, item::Page_alarm_overview_func3,
    item::Page_alarm_hi_hi_alm_func3, item::Page_alarm_hi_alm_func3, item::Page_alarm_lo_alm_func3,
    item::Page_alarm_lo_lo_alm_func3, item::Page_alarm_sum_func3,
    item::Page_reset_func3, item::func3_reset_totalizer, item::func3_preset_totalizer,
    item::Page_display_func3, item::Group_display_func3, item::Val_display_func3,
    item::Group_display_func3_out, item::Group_display_func3_in,
    item::Page_simulation_output_func3, item::Group_simulate_output_func3,
    item::Tab_m_func3, item::Tab_s_func3_tot_batch_info, item::Tab_s_func3_tot_limits,
    true,
    item::method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new,
    item::method_save_and_restore_tot2_units,
    LowLimitDefault::IntegerZero, LowLimitDefault::Lowest,
    item::TOT2_overflow, "std_func3_TOT_mode_tot",
    "Totalizer 2  |de|Summenzähler 2", "Totalizer 2  |de|Summenzähler 2", kOnlineFirst, kOnlineBeforeItems,
    item::Tab_s_func3_tot_batch_info_ONLINE, item::Tab_s_func3_tot_limits_ONLINE,
};

inline constexpr TotalizerInstance kFunc4{
    3, item::function_block_4, 252, 12, item::func4_TOT_channel_new,
    "Totalizer 3  |de|Summenzähler 3",
    "Totalizer 3 Output Value|de|Summenzähler 3 Ausgangswert",
    item::func4, item::func4_short, item::func4_blank,
    item::Val_func4_out_display, item::OnlineWindow_M_alarm_func4, item::Page_alarm_overview_func4,
    item::Page_alarm_hi_hi_alm_func4, item::Page_alarm_hi_alm_func4, item::Page_alarm_lo_alm_func4,
    item::Page_alarm_lo_lo_alm_func4, item::Page_alarm_sum_func4,
    item::Page_reset_func4, item::func4_reset_totalizer, item::func4_preset_totalizer,
    item::Page_display_func4, item::Group_display_func4, item::Val_display_func4,
    item::Group_display_func4_out, item::Group_display_func4_in,
    item::Page_simulation_output_func4, item::Group_simulate_output_func4,
    item::Tab_m_func4, item::Tab_s_func4_tot_batch_info, item::Tab_s_func4_tot_limits,
    true,
    item::method_integer_sync__func4_TOT_channel_WITH_func4_TOT_channel_new,
    item::method_save_and_restore_tot3_units,
    LowLimitDefault::Lowest, LowLimitDefault::IntegerZero,
    item::TOT3_overflow, "std_func4_TOT_mode_tot",
    "Totalizer 1  |de|Summenzähler 1", "Totalizer 2  |de|Summenzähler 2", kOnlineBeforeItems, kOnlineBeforeItems,
    item::Tab_s_func4_tot_batch_info_ONLINE, item::Tab_s_func4_tot_limits_ONLINE,
};

} // namespace totalizer

// Defines the callbacks of one member in the three instances, each passing its record and any
// further arguments to `body`: calc_<pre>func2<post>, calc_<pre>func3<post>, calc_<pre>func4<post>.
#define TOTALIZER_CALLBACKS(pre, post, body, ...)                                                   \
    CDDObject* CAttributeCalculation::calc_##pre##func2##post(Context context, CDDObject* obj)      \
    {                                                                                               \
        return body(*this, context, obj, totalizer::kFunc2 __VA_OPT__(, ) __VA_ARGS__);             \
    }                                                                                               \
    CDDObject* CAttributeCalculation::calc_##pre##func3##post(Context context, CDDObject* obj)      \
    {                                                                                               \
        return body(*this, context, obj, totalizer::kFunc3 __VA_OPT__(, ) __VA_ARGS__);             \
    }                                                                                               \
    CDDObject* CAttributeCalculation::calc_##pre##func4##post(Context context, CDDObject* obj)      \
    {                                                                                               \
        return body(*this, context, obj, totalizer::kFunc4 __VA_OPT__(, ) __VA_ARGS__);             \
    }
