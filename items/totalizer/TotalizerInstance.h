// The three totalizer blocks are one template in three instances. An instance record holds all
// that sets one block apart from the others: its block item, the offset of its template items and
// commands, the offset of its late items (channel, limits, hysteresis), the items that lie outside
// both ranges, its texts and the few places where the first block differs. Every callback body of
// the totalizer items is written once over a record; the per-item callbacks pass their instance.
#pragma once

#include "FunctionBlockParameters.h"
#include "ItemIds.h"
#include "Steps.h"

#include <cstdint>

namespace totalizer {

// The default of a lower limit: the lowest double the device description gives, or an integer 0.
enum class LowLimitDefault { Lowest, IntegerZero };

struct TotalizerInstance {
    // ---- the items named by the block's tag (func2, func3, func4): see TOTALIZER_TAGGED_ITEMS ----

    // Collections.
    std::int32_t collection, shortCollection, blankCollection;
    // Menus outside the template, in the order of the item table.
    std::int32_t valOutDisplay, onlineWindowMAlarm, pageAlarmOverview;
    std::int32_t pageAlarmHiHi, pageAlarmHi, pageAlarmLo, pageAlarmLoLo, pageAlarmSum;
    std::int32_t pageReset, resetMethod, presetMethod;
    std::int32_t pageDisplay, groupDisplay, valDisplay, groupDisplayOut, groupDisplayIn;
    std::int32_t pageSimulationOutput, groupSimulateOutput;
    std::int32_t tabM, tabBatchInfo, tabLimits;
    std::int32_t onlineTabBatchInfo, onlineTabLimits;   // listed by the block's online tab
    std::int32_t channelNew;      // the channel variable the unit list follows
    // The channel variable's first post-edit action: the copy of the edited channel into the
    // new-channel variable (the unit bookkeeping that reads it follows, see saveUnits).
    std::int32_t channelSync;
    // The parameter collection's member for the totalizer mode.
    const char* modeMember;

    // ---- what else sets the block apart ----

    int number;                   // 1, 2, 3
    std::int32_t block;           // the block item the commands address
    std::int32_t offset;          // template members and commands: the first block's id + offset
    std::int32_t lateOffset;      // channel, limits and hysteresis: the first block's id + lateOffset
    const char* title;            // the block's title, label of several menus and collection text
    const char* totalValueLabel;  // the only text of a template variable that names the instance
    // The maintenance tab sets its access before its label, except in the first block, where it
    // sets it after its items.
    bool tabMAccessFirst;
    std::int32_t saveUnits;       // the unit bookkeeping, named by the totalizer's number
    // The defaults of the two lower limits.
    LowLimitDefault loLoLimDefault, loLimDefault;
    // The online pages: the bus tab's overflow value; the labels of the reset and output
    // simulation dialogs (the third block's read "Totalizer 1" and "Totalizer 2"), and where the
    // diagnosis page and the output simulation dialog set their access.
    std::int32_t overflow;
    const char* resetTitle;
    const char* simulationTitle;
    MenuForm onlineDiagnosisForm, onlineSimulationForm;
    // Where the block's diagnosis page and simulation dialog, and its online alarm window, set
    // their access: the first block's after their items, the later blocks' before their labels.
    MenuForm pageForm, alarmWindowForm;

    // The item of this instance that is `tot1Item` in the first block: a template member or a command.
    constexpr std::int32_t of(std::int32_t tot1Item) const { return tot1Item + offset; }
    // The late item of this instance that is `tot1Item` in the first block.
    constexpr std::int32_t late(std::int32_t tot1Item) const { return tot1Item + lateOffset; }
    // The diagnosis twin of the new-channel variable follows it.
    constexpr std::int32_t channelNewDiagnostic() const { return channelNew + 1; }
};

// The items named by a block's tag, in the order of the record's first fields.
#define TOTALIZER_TAGGED_ITEMS(tag)                                                                    \
    item::tag, item::tag##_short, item::tag##_blank,                                                   \
    item::Val_##tag##_out_display, item::OnlineWindow_M_alarm_##tag, item::Page_alarm_overview_##tag,  \
    item::Page_alarm_hi_hi_alm_##tag, item::Page_alarm_hi_alm_##tag, item::Page_alarm_lo_alm_##tag,    \
    item::Page_alarm_lo_lo_alm_##tag, item::Page_alarm_sum_##tag,                                      \
    item::Page_reset_##tag, item::tag##_reset_totalizer, item::tag##_preset_totalizer,                 \
    item::Page_display_##tag, item::Group_display_##tag, item::Val_display_##tag,                      \
    item::Group_display_##tag##_out, item::Group_display_##tag##_in,                                   \
    item::Page_simulation_output_##tag, item::Group_simulate_output_##tag,                             \
    item::Tab_m_##tag, item::Tab_s_##tag##_tot_batch_info, item::Tab_s_##tag##_tot_limits,             \
    item::Tab_s_##tag##_tot_batch_info_ONLINE, item::Tab_s_##tag##_tot_limits_ONLINE,                  \
    item::tag##_TOT_channel_new,                                                                       \
    item::method_integer_sync__##tag##_TOT_channel_WITH_##tag##_TOT_channel_new,                      \
    "std_" #tag "_TOT_mode_tot"

inline constexpr TotalizerInstance kFunc2{
    TOTALIZER_TAGGED_ITEMS(func2),
    1, item::function_block_2, 0, 0,
    "Totalizer 1  |de|Summenzähler 1",
    "Totalizer 1 Output Value|de|Summenzähler 1 Ausgangswert",
    false, item::method_save_and_restore_tot1_units,
    LowLimitDefault::Lowest, LowLimitDefault::Lowest,
    item::TOT1_overflow, "Totalizer 1  |de|Summenzähler 1", "Totalizer 1  |de|Summenzähler 1",
    kOnlineLast, kOnlineLast,
    kOnlineLast, kOnlineLast,
};

inline constexpr TotalizerInstance kFunc3{
    TOTALIZER_TAGGED_ITEMS(func3),
    2, item::function_block_3, 126, 6,
    "Totalizer 2  |de|Summenzähler 2",
    "Totalizer 2 Output Value|de|Summenzähler 2 Ausgangswert",
    true, item::method_save_and_restore_tot2_units,
    LowLimitDefault::IntegerZero, LowLimitDefault::Lowest,
    item::TOT2_overflow, "Totalizer 2  |de|Summenzähler 2", "Totalizer 2  |de|Summenzähler 2",
    kOnlineFirst, kOnlineBeforeItems,
    kOnlineFirst, kOfflineFirst,
};

inline constexpr TotalizerInstance kFunc4{
    TOTALIZER_TAGGED_ITEMS(func4),
    3, item::function_block_4, 252, 12,
    "Totalizer 3  |de|Summenzähler 3",
    "Totalizer 3 Output Value|de|Summenzähler 3 Ausgangswert",
    true, item::method_save_and_restore_tot3_units,
    LowLimitDefault::Lowest, LowLimitDefault::IntegerZero,
    item::TOT3_overflow, "Totalizer 1  |de|Summenzähler 1", "Totalizer 2  |de|Summenzähler 2",
    kOnlineBeforeItems, kOnlineBeforeItems,
    kOnlineFirst, kOfflineFirst,
};

#undef TOTALIZER_TAGGED_ITEMS

// The reset page's label and entries (its access is the caller's): the output with the preset,
// status, mode and channel, then the reset and preset methods.
void resetPage(MenuSteps& m, const TotalizerInstance& tot);

} // namespace totalizer

// Defines the callbacks of one member in the three instances, each passing its record and any
// further arguments to `body`: calc_<pre>func2<post>, calc_<pre>func3<post>, calc_<pre>func4<post>.
#define TOTALIZER_CALLBACKS(pre, post, body, ...)                                                    \
    FUNCTION_BLOCK_INSTANCE_CALLBACK(pre##func2##post, totalizer::kFunc2, body __VA_OPT__(, ) __VA_ARGS__) \
    FUNCTION_BLOCK_INSTANCE_CALLBACK(pre##func3##post, totalizer::kFunc3, body __VA_OPT__(, ) __VA_ARGS__) \
    FUNCTION_BLOCK_INSTANCE_CALLBACK(pre##func4##post, totalizer::kFunc4, body __VA_OPT__(, ) __VA_ARGS__)
