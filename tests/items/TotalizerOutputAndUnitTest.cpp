// The totalizer blocks' output: the total value and its status pair under the block's target mode
// and the current quality, the unit list by channel, and the unit relation, in all three blocks.
#include "ItemTest.h"

#include "TotalizerInstance.h"

#include <string>
#include <vector>

namespace items_totalizer_output_and_unit_test {

using namespace itemtest;
using totalizer::TotalizerInstance;

// One block's output callbacks and the names of its operands.
struct Block {
    // The block whose item ids and number the tests use.
    const TotalizerInstance& tot;
    // The block's total value, quality, limit, unit and unit-relation callbacks.
    Callback value, quality, limit, unit, relation;
    // The host value names this block's callbacks fetch: its target mode, its quality and its new
    // channel.
    std::string targetMode, qualityName, channelNew;
};

// Kept in block order func2, func3, func4. The labels, ids and units arrays in the tests are
// indexed in parallel with it.
const Block kBlocks[] = {
    {totalizer::kFunc2, &CAttributeCalculation::calc_func2_TOT_total_value,
     &CAttributeCalculation::calc_func2_TOT_total_status_quality,
     &CAttributeCalculation::calc_func2_TOT_total_status_limit, &CAttributeCalculation::calc_func2_TOT_unit_tot,
     &CAttributeCalculation::calc_func2_tot_unit_relation, "func2_TOT_target_mode",
     "func2_TOT_total_status_quality", "func2_TOT_channel_new"},
    {totalizer::kFunc3, &CAttributeCalculation::calc_func3_TOT_total_value,
     &CAttributeCalculation::calc_func3_TOT_total_status_quality,
     &CAttributeCalculation::calc_func3_TOT_total_status_limit, &CAttributeCalculation::calc_func3_TOT_unit_tot,
     &CAttributeCalculation::calc_func3_tot_unit_relation, "func3_TOT_target_mode",
     "func3_TOT_total_status_quality", "func3_TOT_channel_new"},
    {totalizer::kFunc4, &CAttributeCalculation::calc_func4_TOT_total_value,
     &CAttributeCalculation::calc_func4_TOT_total_status_quality,
     &CAttributeCalculation::calc_func4_TOT_total_status_limit, &CAttributeCalculation::calc_func4_TOT_unit_tot,
     &CAttributeCalculation::calc_func4_tot_unit_relation, "func4_TOT_target_mode",
     "func4_TOT_total_status_quality", "func4_TOT_channel_new"},
};

class TotalizerOutputTest : public ItemTest {};

// Target mode 16 makes the total value read-write, while 8 and 128 leave it read-only. Each run
// fetches the target mode once and makes one store call.
TEST_F(TotalizerOutputTest, TotalValueNamesItsBlockAndIsWritableOnlyInManualMode)
{
    const char* labels[] = {"Totalizer 1 Output Value|de|Summenzähler 1 Ausgangswert",
                            "Totalizer 2 Output Value|de|Summenzähler 2 Ausgangswert",
                            "Totalizer 3 Output Value|de|Summenzähler 3 Ausgangswert"};
    // The item ids run with each block's value callback, in kBlocks order.
    const std::int32_t ids[] = {855, 981, 1107};
    for (int k = 0; k < 3; ++k) {
        const Block& b = kBlocks[k];
        SCOPED_TRACE(b.tot.number);
        for (const auto& [mode, handling] : {std::pair{16, "RW"}, std::pair{8, "R"}, std::pair{128, "R"}}) {
            // Set before each run, so each mode is judged alone and the fetch count stays at one.
            host.values[b.targetMode] = CDDCommonVariant(mode);
            auto obj = run(ids[k], b.value);
            const CDDVariable& v = variable(obj);
            EXPECT_EQ(v.label()->str(), labels[k]);
            EXPECT_EQ(classesOf(v), "9,15");
            EXPECT_EQ(typeOf(*v.type()), "float, range -1, %G / %G");
            EXPECT_EQ(valuesOf(*v.type()), "default double:0");
            EXPECT_EQ(handlingOf(v), handling);
            EXPECT_EQ(fetches(b.targetMode), 1);
            EXPECT_EQ(storeCalls, 1);
        }
    }
}

// In manual mode, write handling is put before read handling. The last check confirms the read
// call was found among the recorded calls.
TEST_F(TotalizerOutputTest, ManualModeWritesBeforeReading)
{
    host.values["func3_TOT_target_mode"] = CDDCommonVariant(16);
    run(ITEM(func3_TOT_total_value));
    const auto write = first("CDDVariable::putHandling(0, true)");
    const auto read = first("CDDVariable::putHandling(1, true)");
    EXPECT_LT(write, read);
    EXPECT_LT(read, calls.size());
}

// Manual mode (16) drops 2 and 5 from the quality list, adds the status-limit method and allows
// writing. Automatic (8) keeps all 25 values, is read-only and has an empty postEdit. Both read
// the target mode three times.
TEST_F(TotalizerOutputTest, QualityListAndActionFollowTheTargetMode)
{
    for (const Block& b : kBlocks) {
        SCOPED_TRACE(b.tot.number);
        host.values[b.targetMode] = CDDCommonVariant(16);
        // The id passed is derived through b.tot.of from the first block's quality item, and it
        // runs with this block's own quality callback.
        auto manual = run(b.tot.of(item::func2_TOT_total_status_quality), b.quality);
        const CDDVariable& m = variable(manual);
        EXPECT_EQ(valuesIn(m), (std::vector<std::int32_t>{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20,
                                                           21, 22, 23, 0, 1, 3, 4, 6, 7}));
        EXPECT_EQ(actionsOf(m), "postEdit:method_set_status_limit_1;");
        EXPECT_EQ(handlingOf(m), "RW");
        EXPECT_EQ(fetches(b.targetMode), 3);
        EXPECT_EQ(valuesOf(*m.type()), "default int:19");
        EXPECT_EQ(typeOf(*m.type()), "enumerated 1, max 0");

        host.values[b.targetMode] = CDDCommonVariant(8);
        auto automatic = run(b.tot.of(item::func2_TOT_total_status_quality), b.quality);
        const CDDVariable& a = variable(automatic);
        EXPECT_EQ(valuesIn(a), (std::vector<std::int32_t>{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20,
                                                           21, 22, 23, 0, 1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(actionsOf(a), "postEdit:");
        EXPECT_EQ(handlingOf(a), "R");
        EXPECT_EQ(fetches(b.targetMode), 3);
    }
}

TEST_F(TotalizerOutputTest, QualityTexts)
{
    auto obj = run(ITEM(func2_TOT_total_status_quality));
    const CDDVariable& v = variable(obj);
    EXPECT_EQ(v.label()->str(), "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad");
    EXPECT_EQ(v.help()->str(),
              "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende "
              "Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de "
              "qualité suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: "
              "buono, incerto, scarto.  |es|Contienen los siguientes mensajes de estado cualitativo: bueno, "
              "inseguro, malo");
    const Entries entries = enumeratorsOf(v);
    // ASSERT guards front and back. There are 25 enumerators, the automatic list's full length,
    // from Good (32) to Bad: out of service (7).
    ASSERT_EQ(entries.size(), 25u);
    EXPECT_EQ(entries.front(), (Entry{32, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno ", ""}));
    EXPECT_EQ(entries.back(), (Entry{7, "Bad: out of service  |de|Schlecht: außer Betrieb  |fr|Mauvais : Hors "
                                        "service  |it|Scarto: fuori servizio  |es|Malo: Fuera de servicio", ""}));
}

// Qualities 32 and 48 allow only limit states 0 and 3, while 16 and 0 allow all four. The quality
// is read once for 32 and twice for the others. The target mode is read twice in every case.
TEST_F(TotalizerOutputTest, LimitStatesFollowTheQuality)
{
    struct Case {
        int quality;
        std::vector<std::int32_t> values;
        long qualityReads;
    };
    const Case cases[] = {
        {32, {0, 3}, 1},
        {48, {0, 3}, 2},
        {16, {0, 1, 2, 3}, 2},
        {0, {0, 1, 2, 3}, 2},
    };
    for (const Block& b : kBlocks) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(b.tot.number) + ": quality " + std::to_string(c.quality));
            host.values[b.qualityName] = CDDCommonVariant(c.quality);
            // Automatic mode is fixed so only the quality varies. It also keeps the handling
            // read-only and the postEdit empty.
            host.values[b.targetMode] = CDDCommonVariant(8);
            auto obj = run(b.tot.of(item::func2_TOT_total_status_limit), b.limit);
            const CDDVariable& v = variable(obj);
            EXPECT_EQ(valuesIn(v), c.values);
            EXPECT_EQ(fetches(b.qualityName), c.qualityReads);
            EXPECT_EQ(fetches(b.targetMode), 2);
            EXPECT_EQ(valuesOf(*v.type()), "default int:3");
            EXPECT_EQ(actionsOf(v), "postEdit:");
            EXPECT_EQ(handlingOf(v), "R");
        }
    }
}

// Even for the third block, manual mode names the same method_set_status_limit_1. The run reads
// only this block's values, never the first block's target mode.
TEST_F(TotalizerOutputTest, LimitInManualModeNamesTheStatusMethodOfEveryBlock)
{
    host.values["func4_TOT_target_mode"] = CDDCommonVariant(16);
    auto obj = run(ITEM(func4_TOT_total_status_limit));
    const CDDVariable& v = variable(obj);
    EXPECT_EQ(v.label()->str(), "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status");
    EXPECT_EQ(actionsOf(v), "postEdit:method_set_status_limit_1;");
    EXPECT_EQ(handlingOf(v), "RW");
    EXPECT_EQ(fetches("func4_TOT_total_status_quality"), 2);
    EXPECT_EQ(fetches("func2_TOT_target_mode"), 0);
    EXPECT_EQ(enumeratorsOf(v)[1],
              (Entry{1,
                     "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  |it|Valore "
                     "limite superato verso il basso  |es|Por debajo del límite inferior",
                     ""}));
}

class TotalizerUnitTest : public ItemTest {};

// Six mass units and 21 volume units. Joined, mass comes first: 27 entries, with the volume list
// starting at index 6.
const std::vector<std::int32_t> kMass = {1089, 1088, 1092, 1093, 1094, 34048};
const std::vector<std::int32_t> kVolume = {1036, 1035, 1034, 1040, 1038, 1041, 33536, 33537, 33538, 1043,
                                           33539, 1048, 33540, 1051, 33541, 33542, 33543, 1049, 33544, 33545, 33546};

// a is taken by value, so the caller's vector is untouched. b is appended to the copy.
std::vector<std::int32_t> joined(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Channel 277 lists mass units, 273 volume units, 0 both, and 1 none. Each fetch of the new
// channel is a store call: 3 for the two single-kind channels, 4 for the others. The default stays
// 1034 even when the list is empty.
TEST_F(TotalizerUnitTest, ListFollowsTheChannel)
{
    struct Case {
        int channel;
        std::vector<std::int32_t> values;
        long reads;
    };
    const Case cases[] = {
        {277, kMass, 3},
        {273, kVolume, 3},
        {0, joined(kMass, kVolume), 4},
        {1, {}, 4},
    };
    for (const Block& b : kBlocks) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(b.tot.number) + ": channel " + std::to_string(c.channel));
            host.values[b.channelNew] = CDDCommonVariant(c.channel);
            auto obj = run(b.tot.of(item::func2_TOT_unit_tot), b.unit);
            const CDDVariable& v = variable(obj);
            EXPECT_EQ(valuesIn(v), c.values);
            EXPECT_EQ(fetches(b.channelNew), c.reads);
            EXPECT_EQ(storeCalls, c.reads);
            EXPECT_EQ(typeOf(*v.type()), "enumerated 2, max 0");
            EXPECT_EQ(valuesOf(*v.type()), "default int:1034");
            EXPECT_EQ(classesOf(v), "14");
            EXPECT_EQ(handlingOf(v), "RW");
            // Label and help are compared to each other, so they must hold the same text.
            EXPECT_EQ(v.label()->str(), v.help()->str());
        }
    }
}

TEST_F(TotalizerUnitTest, UnitTextsAndHelps)
{
    // Channel 0 selects both lists, giving the 27 entries indexed below.
    host.values["func2_TOT_channel_new"] = CDDCommonVariant(0);
    auto obj = run(ITEM(func2_TOT_unit_tot));
    const CDDVariable& v = variable(obj);
    EXPECT_EQ(v.label()->str(),
              "Unit (Totalizer)  |de|Einheit (Zählwerk)  |fr|Unité (compteur)  |it|Unità (contatore)  |es|Unidad "
              "(totalizador)");
    const Entries entries = enumeratorsOf(v);
    ASSERT_EQ(entries.size(), 27u);
    // Some entries carry help strings of the " enum_..._help" form, and some carry full texts.
    // Indexes follow kMass then kVolume: 6 is 1036 and 26 is 33546.
    EXPECT_EQ(entries[0], (Entry{1089, "g", " enum_grams_help"}));
    EXPECT_EQ(entries[5], (Entry{34048, "ton", " enum_tons_US_help"}));
    EXPECT_EQ(entries[6], (Entry{1036, "cm³",
                                 "Cubic centimeter  |de|Kubikzentimeter  |fr|centimètre cube  |sp|centímetro cúbico  "
                                 "|it|centimetro cubo"}));
    EXPECT_EQ(entries[8], (Entry{1034, "m³", "Cubic meter  |de|Kubikmeter  |fr|Mètres cube  |sp|Metros cúbicos  |it|Metro cubo"}));
    EXPECT_EQ(entries[13], (Entry{33537, "cc", " enum_cubic_centimeters_alt_help"}));
    EXPECT_EQ(entries[26], (Entry{33546, "imp. bbl PETROCH", "imp. bbl PETROCH"}));
}

// Each block's unit relation names its own unit variable. It rereads value, preset and the four
// limits plus hysteresis in that order. It makes no store call and puts no label or help.
TEST_F(TotalizerUnitTest, RelationGovernsValuePresetAndTheBlocksLimitsInOrder)
{
    const Names expected[] = {
        {"func2_TOT_total_value", "func2_TOT_preset_tot", "func2_TOT_lo_lo_lim", "func2_TOT_lo_lim",
         "func2_TOT_hi_lim", "func2_TOT_hi_hi_lim", "func2_TOT_alarm_hys"},
        {"func3_TOT_total_value", "func3_TOT_preset_tot", "func3_TOT_lo_lo_lim", "func3_TOT_lo_lim",
         "func3_TOT_hi_lim", "func3_TOT_hi_hi_lim", "func3_TOT_alarm_hys"},
        {"func4_TOT_total_value", "func4_TOT_preset_tot", "func4_TOT_lo_lo_lim", "func4_TOT_lo_lim",
         "func4_TOT_hi_lim", "func4_TOT_hi_hi_lim", "func4_TOT_alarm_hys"},
    };
    const char* units[] = {"func2_TOT_unit_tot", "func3_TOT_unit_tot", "func4_TOT_unit_tot"};
    for (int k = 0; k < 3; ++k) {
        const Block& b = kBlocks[k];
        SCOPED_TRACE(b.tot.number);
        auto obj = run(b.tot.of(item::func2_tot_unit_relation), b.relation);
        const auto& unit = static_cast<const CDDUnit&>(*obj);
        ASSERT_TRUE(unit.unit().has_value());
        EXPECT_EQ(unit.unit()->name(), units[k]);
        Names reread;
        for (const auto& def : unit.reread()->items())
            reread.push_back(def.name());
        EXPECT_EQ(reread, expected[k]);
        EXPECT_EQ(storeCalls, 0);
        EXPECT_EQ(countStarting("CDDUnit::putLabel") + countStarting("CDDUnit::putHelp"), 0);
    }
}

}  // namespace items_totalizer_output_and_unit_test
