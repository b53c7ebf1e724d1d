// The totalizer unit methods: a totalizer counts mass or volume as its channel says (273 volume
// flow, 277 mass flow, 0 off), and its unit must belong to that kind. Four families of three
// members, one per totalizer block, each written once over the block's items:
//
// - default: the unit becomes the first unit of the edited channel's kind (1089 g, 1036 cm³);
// - write: the unit is sent to the device;
// - save (post-edit action of the channel): when the current channel differs from the remembered
//   one, the outgoing unit is remembered under the kind it belongs to;
// - restore: the unit is set from the remembered unit of the current channel's kind.
//
// TOT 2 and TOT 3 save and restore only with the manufacturer-specific ident number; TOT 3's save
// member always shows a trace message with its values. Every member has the empty label and class
// flag 14 and is always valid.
#include "MethodRun.h"
#include "Steps.h"
#include "Validity.h"

#include <cstdint>

namespace {

struct TotalizerUnits {
    std::int32_t unit;                // the totalizer unit
    std::int32_t unitWrite;           // its write command
    std::int32_t channel;             // the current channel
    std::int32_t rememberedChannel;   // the channel last seen by the save method
    std::int32_t rememberedMass;      // the last mass unit
    std::int32_t rememberedVolume;    // the last volume unit
    bool byIdentNumber;               // save and restore only with ident number 1
    bool trace;                       // the save method shows its values
};

const TotalizerUnits kTot1{item::func2_TOT_unit_tot,
                           item::write_func2_TOT_unit_tot,
                           item::func2_TOT_channel_new,
                           item::local_func2_TOT_channel_new,
                           item::local_tot1_unit_massflow,
                           item::local_tot1_unit_volflow,
                           false,
                           false};
const TotalizerUnits kTot2{item::func3_TOT_unit_tot,
                           item::write_func3_TOT_unit_tot,
                           item::func3_TOT_channel_new,
                           item::local_func3_TOT_channel_new,
                           item::local_tot2_unit_massflow,
                           item::local_tot2_unit_volflow,
                           true,
                           false};
const TotalizerUnits kTot3{item::func4_TOT_unit_tot,
                           item::write_func4_TOT_unit_tot,
                           item::func4_TOT_channel_new,
                           item::local_func4_TOT_channel_new,
                           item::local_tot3_unit_massflow,
                           item::local_tot3_unit_volflow,
                           true,
                           true};

constexpr int kVolumeFlow = 273;
constexpr int kMassFlow = 277;
constexpr int kFirstMassUnit = 1089;     // g
constexpr int kFirstVolumeUnit = 1036;   // cm³
constexpr int kProfileSpecific = 0;

void setDefaultUnit(MethodRun& m, const TotalizerUnits& tot)
{
    const std::int32_t channel = m.getActionLongValue();
    if (channel == kMassFlow)
        m.putLongValue(tot.unit, kFirstMassUnit);
    if (channel == kVolumeFlow)
        m.putLongValue(tot.unit, kFirstVolumeUnit);
    m.saveValues();
}

void writeUnit(MethodRun& m, const TotalizerUnits& tot) { m.writeCommand(tot.unitWrite); }

void saveUnit(MethodRun& m, const TotalizerUnits& tot)
{
    int rememberedChannel = 0;
    int channel = 0;
    int rememberedVolume = 0;
    int rememberedMass = 0;
    int unit = 0;
    int identnumber = 0;
    if (tot.trace)   // the names under which TOT 3 hands its values over
        m.locals({Local::integer("i_local_func4_TOT_channel_new", rememberedChannel),
                  Local::integer("i_func4_TOT_channel_new", channel),
                  Local::integer("i_local_tot3_unit_volflow", rememberedVolume),
                  Local::integer("i_local_tot3_unit_massflow", rememberedMass),
                  Local::integer("i_func4_TOT_unit_tot", unit), Local::integer("identnumber", identnumber)});

    bool counts = true;
    if (tot.byIdentNumber) {
        identnumber = m.getIntValue(item::phys_ident_number);
        counts = identnumber != kProfileSpecific;
    }
    if (counts) {
        rememberedChannel = m.getIntValue(tot.rememberedChannel);
        channel = m.getIntValue(tot.channel);
        rememberedMass = m.getIntValue(tot.rememberedMass);
        rememberedVolume = m.getIntValue(tot.rememberedVolume);
        unit = m.getIntValue(tot.unit);
        if (rememberedChannel != channel) {
            m.putIntValue(tot.rememberedChannel, channel);
            // The unit still in place belongs to the channel's previous kind.
            if (channel == kVolumeFlow)
                m.putIntValue(tot.rememberedMass, unit);
            if (channel == kMassFlow)
                m.putIntValue(tot.rememberedVolume, unit);
        }
    }
    m.saveValues();
    if (tot.trace)
        m.acknowledge("METHOD method_save_and_restore_tot3_units");
}

void restoreUnit(MethodRun& m, const TotalizerUnits& tot)
{
    if (tot.byIdentNumber && m.getIntValue(item::phys_ident_number) == kProfileSpecific)
        return;
    const int channel = m.getIntValue(tot.channel);
    const int rememberedMass = m.getIntValue(tot.rememberedMass);
    const int rememberedVolume = m.getIntValue(tot.rememberedVolume);
    if (channel == kVolumeFlow)
        m.putIntValue(tot.unit, rememberedVolume);
    if (channel == kMassFlow)
        m.putIntValue(tot.unit, rememberedMass);
    m.saveValues();
}

} // namespace

// One unit method: no label, class flag 14.
#define UNIT_METHOD(name, access, statement) ALWAYS_VALID_METHOD(name, "", 14, access, statement)

// ---- default unit by channel ----

UNIT_METHOD(func2_set_default_value_to_unit, ACCESS_OFFLINE, setDefaultUnit(m, kTot1))
UNIT_METHOD(func3_set_default_value_to_unit, ACCESS_OFFLINE, setDefaultUnit(m, kTot2))
UNIT_METHOD(func4_set_default_value_to_unit, ACCESS_OFFLINE, setDefaultUnit(m, kTot3))

// ---- write the unit ----

UNIT_METHOD(func2_write_value_from_unit, ACCESS_ONLINE, writeUnit(m, kTot1))
UNIT_METHOD(func3_write_value_from_unit, ACCESS_ONLINE, writeUnit(m, kTot2))
UNIT_METHOD(func4_write_value_from_unit, ACCESS_ONLINE, writeUnit(m, kTot3))

// ---- save ----

UNIT_METHOD(method_save_and_restore_tot1_units, ACCESS_ONLINE, saveUnit(m, kTot1))
UNIT_METHOD(method_save_and_restore_tot2_units, ACCESS_ONLINE, saveUnit(m, kTot2))
UNIT_METHOD(method_save_and_restore_tot3_units, ACCESS_ONLINE, saveUnit(m, kTot3))

// ---- restore ----

UNIT_METHOD(method_save_and_restore_tot1_units_new, ACCESS_OFFLINE, restoreUnit(m, kTot1))
UNIT_METHOD(method_save_and_restore_tot2_units_new, ACCESS_OFFLINE, restoreUnit(m, kTot2))
UNIT_METHOD(method_save_and_restore_tot3_units_new, ACCESS_OFFLINE, restoreUnit(m, kTot3))
