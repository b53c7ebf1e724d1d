// The three totalizer blocks are one template in three instances. An instance record holds what
// sets one block apart from the others: its block item, the offset of its template items, the
// offset of its late items (channel, limits, hysteresis), the items outside both ranges and its
// texts. Every callback body of the totalizer items is written once over a record; the per-item
// callbacks pass their instance.
#pragma once

#include "ItemIds.h"

#include <cstdint>

namespace totalizer {

// The default of a lower limit: the lowest double the device description gives, or an integer 0.
enum class LowLimitDefault { Lowest, IntegerZero };

struct TotalizerInstance {
    int number;                   // 1, 2, 3
    std::int32_t block;           // the block item the commands address
    std::int32_t offset;          // template members: the first block's id + offset
    std::int32_t lateOffset;      // channel, limits and hysteresis: the first block's id + lateOffset
    std::int32_t channelNew;      // the channel variable the unit list follows
    const char* title;            // the block's title, label of its tabs and dialogs

    std::int32_t pageAlarmOverview, pageAlarmHiHi, pageAlarmHi, pageAlarmLo, pageAlarmLoLo, pageAlarmSum;
    std::int32_t pageReset;
    std::int32_t tabBatchInfo, tabLimits;

    // The channel variable's post-edit actions: the copy into the new-channel variable, then the
    // unit bookkeeping.
    std::int32_t channelSync, saveUnits;
    // The defaults of the two lower limits.
    LowLimitDefault loLoLimDefault, loLimDefault;

    // The item of this instance that is `tot1Item` in the first block.
    constexpr std::int32_t of(std::int32_t tot1Item) const { return tot1Item + offset; }
    // The late item of this instance that is `tot1Item` in the first block.
    constexpr std::int32_t late(std::int32_t tot1Item) const { return tot1Item + lateOffset; }
    // The diagnosis twin of the new-channel variable follows it.
    constexpr std::int32_t channelNewDiagnostic() const { return channelNew + 1; }
};

// In all three, a channel edit first copies the edited channel into the new-channel variable, which
// the unit bookkeeping then reads.
inline constexpr TotalizerInstance kFunc2{
    1, item::function_block_2, 0, 0, item::func2_TOT_channel_new,
    "Totalizer 1  |de|Summenzähler 1",
    item::Page_alarm_overview_func2, item::Page_alarm_hi_hi_alm_func2, item::Page_alarm_hi_alm_func2,
    item::Page_alarm_lo_alm_func2, item::Page_alarm_lo_lo_alm_func2, item::Page_alarm_sum_func2,
    item::Page_reset_func2,
    item::Tab_s_func2_tot_batch_info, item::Tab_s_func2_tot_limits,
    item::method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new,
    item::method_save_and_restore_tot1_units,
    LowLimitDefault::Lowest, LowLimitDefault::Lowest,
};

inline constexpr TotalizerInstance kFunc3{
    2, item::function_block_3, 126, 6, item::func3_TOT_channel_new,
    "Totalizer 2  |de|Summenzähler 2",
    item::Page_alarm_overview_func3, item::Page_alarm_hi_hi_alm_func3, item::Page_alarm_hi_alm_func3,
    item::Page_alarm_lo_alm_func3, item::Page_alarm_lo_lo_alm_func3, item::Page_alarm_sum_func3,
    item::Page_reset_func3,
    item::Tab_s_func3_tot_batch_info, item::Tab_s_func3_tot_limits,
    item::method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new,
    item::method_save_and_restore_tot2_units,
    LowLimitDefault::IntegerZero, LowLimitDefault::Lowest,
};

inline constexpr TotalizerInstance kFunc4{
    3, item::function_block_4, 252, 12, item::func4_TOT_channel_new,
    "Totalizer 3  |de|Summenzähler 3",
    item::Page_alarm_overview_func4, item::Page_alarm_hi_hi_alm_func4, item::Page_alarm_hi_alm_func4,
    item::Page_alarm_lo_alm_func4, item::Page_alarm_lo_lo_alm_func4, item::Page_alarm_sum_func4,
    item::Page_reset_func4,
    item::Tab_s_func4_tot_batch_info, item::Tab_s_func4_tot_limits,
    item::method_integer_sync__func4_TOT_channel_WITH_func4_TOT_channel_new,
    item::method_save_and_restore_tot3_units,
    LowLimitDefault::Lowest, LowLimitDefault::IntegerZero,
};

} // namespace totalizer

// Defines the callbacks of one member in the three instances, each passing its record to `body`:
// calc_<pre>func2<post>, calc_<pre>func3<post>, calc_<pre>func4<post>.
#define TOTALIZER_CALLBACKS(pre, post, body)                                                        \
    CDDObject* CAttributeCalculation::calc_##pre##func2##post(Context context, CDDObject* obj)      \
    {                                                                                               \
        return body(*this, context, obj, totalizer::kFunc2);                                        \
    }                                                                                               \
    CDDObject* CAttributeCalculation::calc_##pre##func3##post(Context context, CDDObject* obj)      \
    {                                                                                               \
        return body(*this, context, obj, totalizer::kFunc3);                                        \
    }                                                                                               \
    CDDObject* CAttributeCalculation::calc_##pre##func4##post(Context context, CDDObject* obj)      \
    {                                                                                               \
        return body(*this, context, obj, totalizer::kFunc4);                                        \
    }
