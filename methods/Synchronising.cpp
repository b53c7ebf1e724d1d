// The synchronising methods: each copies the value of one variable into another, so that the
// transducer's paired parameters (calibration factor and positive k-factor, low-flow cut-off and
// its on value, the two zero points, the two flow directions) and the totalizers' channel and new
// channel stay alike. Most run as the post-edit action of a variable.
//
// Four forms: the edited value itself (the action value) into a target, saved; a long by name,
// saved; an int by name and a float by name, not saved. Every member has the empty label, class
// flag 14 and offline access, and is always valid. No form calls an operation that may be aborted
// or that shows something to the user, so no body hands locals over or tests for an abort.
#include "MethodRun.h"
#include "Steps.h"
#include "Validity.h"

namespace {

// The value of the variable whose edit runs the method, into the target.
void syncActionInt(MethodRun& m, std::int32_t target)
{
    const int value = m.getActionIntValue();
    m.putIntValue(target, value);
    m.saveValues();
}

void syncLong(MethodRun& m, std::int32_t source, std::int32_t target)
{
    const std::int32_t value = m.getLongValue(source);
    m.putLongValue(target, value);
    m.saveValues();
}

void syncInt(MethodRun& m, std::int32_t source, std::int32_t target)
{
    const int value = m.getIntValue(source);
    m.putIntValue(target, value);
}

void syncFloat(MethodRun& m, std::int32_t source, std::int32_t target)
{
    const float value = m.getFloatValue(source);
    m.putFloatValue(target, value);
}

} // namespace

// One synchronising method: no label, class flag 14, offline access; `statement` is its body over
// the run `m`.
#define SYNC_METHOD(name, statement) ALWAYS_VALID_METHOD(name, "", 14, ACCESS_OFFLINE, statement)

// ---- totalizer channels, from the edited value ----

SYNC_METHOD(method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new,
            syncActionInt(m, item::func2_TOT_channel_new))
SYNC_METHOD(method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new,
            syncActionInt(m, item::func3_TOT_channel_new))
SYNC_METHOD(method_integer_sync__func4_TOT_channel_WITH_func4_TOT_channel_new,
            syncActionInt(m, item::func4_TOT_channel_new))

// ---- totalizer channels, by name ----

SYNC_METHOD(method_integer_sync_fx__func2_TOT_channel_WITH_func2_TOT_channel_new,
            syncLong(m, item::func2_TOT_channel, item::func2_TOT_channel_new))
SYNC_METHOD(method_integer_sync_fx__func3_TOT_channel_WITH_func3_TOT_channel_new,
            syncLong(m, item::func3_TOT_channel, item::func3_TOT_channel_new))
SYNC_METHOD(method_integer_sync_fx__func4_TOT_channel_WITH_func4_TOT_channel_new,
            syncLong(m, item::func4_TOT_channel, item::func4_TOT_channel_new))

// ---- transducer flow direction ----

SYNC_METHOD(method_integer_sync__trans1_install_direction_sensor_WITH_trans1_flow_direction,
            syncInt(m, item::trans1_install_direction_sensor, item::trans1_flow_direction))
SYNC_METHOD(method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor,
            syncInt(m, item::trans1_flow_direction, item::trans1_install_direction_sensor))

// ---- transducer factors, cut-off and zero point ----

SYNC_METHOD(method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor,
            syncFloat(m, item::trans1_k_factor_positive, item::trans1_calibration_factor))
SYNC_METHOD(method_float_sync__trans1_on_value_low_flow_cutoff_WITH_trans1_low_flow_cutoff,
            syncFloat(m, item::trans1_on_value_low_flow_cutoff, item::trans1_low_flow_cutoff))
SYNC_METHOD(method_float_sync__trans1_zero_point_qx_WITH_trans1_zero_point,
            syncFloat(m, item::trans1_zero_point_qx, item::trans1_zero_point))
SYNC_METHOD(method_float_sync__trans1_low_flow_cutoff_WITH_trans1_on_value_low_flow_cutoff,
            syncFloat(m, item::trans1_low_flow_cutoff, item::trans1_on_value_low_flow_cutoff))
SYNC_METHOD(method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor_positive,
            syncFloat(m, item::trans1_calibration_factor, item::trans1_k_factor_positive))
SYNC_METHOD(method_float_sync__trans1_zero_point_WITH_trans1_zero_point_qx,
            syncFloat(m, item::trans1_zero_point, item::trans1_zero_point_qx))
SYNC_METHOD(method_float_sync__trans1_k_factor_WITH_trans1_calibration_factor,
            syncFloat(m, item::trans1_k_factor, item::trans1_calibration_factor))
// The same copy as method_float_sync__trans1_zero_point_qx_WITH_trans1_zero_point; the name has
// one underscore after "sync".
SYNC_METHOD(method_float_sync_trans1_zero_point_qx_WITH_trans1_zero_point,
            syncFloat(m, item::trans1_zero_point_qx, item::trans1_zero_point))
SYNC_METHOD(method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor,
            syncFloat(m, item::trans1_calibration_factor, item::trans1_k_factor))

// ---- totalizer channels, from the edited value into the channel ----
// The first is the post-edit action of func2_TOT_channel itself: it writes the edited value back
// into that variable.

SYNC_METHOD(method_integer_sync__func2_TOT_channel_new_WITH_func2_TOT_channel,
            syncActionInt(m, item::func2_TOT_channel))
SYNC_METHOD(method_integer_sync__func3_TOT_channel_new_WITH_func3_TOT_channel,
            syncActionInt(m, item::func3_TOT_channel))
SYNC_METHOD(method_integer_sync__func4_TOT_channel_new_WITH_func4_TOT_channel,
            syncActionInt(m, item::func4_TOT_channel))

#undef SYNC_METHOD
