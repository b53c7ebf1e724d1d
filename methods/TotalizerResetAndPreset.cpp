// The reset and preset methods of the three totalizer blocks. Each tells the user what is about to
// happen, sends the command value (1 reset, 2 preset) to the block's command parameter, waits one
// delay count and puts the totalizer back to counting (0). One body serves all six members: the
// block names its command variable and write command, the member its text and value.
//
// Every member has class flag 14, online access and is always valid.
#include "MethodRun.h"
#include "Steps.h"
#include "Validity.h"

#include <cstdint>
#include <cstring>

namespace {

struct TotalizerCommand {
    std::int32_t variable;   // the block's totalizer command parameter
    std::int32_t write;      // its write command
};

const TotalizerCommand kTot1{item::func2_TOT_set_tot, item::write_func2_TOT_set_tot};
const TotalizerCommand kTot2{item::func3_TOT_set_tot, item::write_func3_TOT_set_tot};
const TotalizerCommand kTot3{item::func4_TOT_set_tot, item::write_func4_TOT_set_tot};

constexpr int kTotalize = 0;
constexpr int kReset = 1;
constexpr int kPreset = 2;

const char* const kResetLabel = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset";
const char* const kPresetLabel = "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar";

void setTotalizer(MethodRun& m, const TotalizerCommand& block, const char* text, int value)
{
    char sz[256] = {};
    int iLen = 0;
    m.locals({Local::text("sz", sz), Local::integer("iLen", iLen)});

    iLen = 250;
    std::strncpy(sz, text, sizeof sz - 1);
    m.acknowledge(sz);
    m.putIntValue(block.variable, value);
    m.writeCommand(block.write);
    m.delayFor(sz);
    m.putIntValue(block.variable, kTotalize);
    m.writeCommand(block.write);
    m.saveValues();
}

} // namespace

// One reset or preset method: class flag 14, online access.
#define TOTALIZER_METHOD(name, label, block, text, value) \
    ALWAYS_VALID_METHOD(name, label, 14, ACCESS_ONLINE, setTotalizer(m, block, text, value))

TOTALIZER_METHOD(func2_reset_totalizer, kResetLabel, kTot1, "reset", kReset)
TOTALIZER_METHOD(func2_preset_totalizer, kPresetLabel, kTot1, "preset", kPreset)
TOTALIZER_METHOD(func3_reset_totalizer, kResetLabel, kTot2, "reset", kReset)
TOTALIZER_METHOD(func3_preset_totalizer, kPresetLabel, kTot2, "preset", kPreset)
TOTALIZER_METHOD(func4_reset_totalizer, kResetLabel, kTot3, "reset", kReset)
TOTALIZER_METHOD(func4_preset_totalizer, kPresetLabel, kTot3, "preset", kPreset)
