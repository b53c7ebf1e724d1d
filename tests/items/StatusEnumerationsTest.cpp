// The status quality and status limit variables of the volume flow and the sampling frequency: the
// two attribute sets, their value lists in the device's order, and the pairs being alike.
#include "ItemTest.h"

#include <string>
#include <vector>

namespace items_status_enumerations_test {

using namespace itemtest;

// The help every row expects, compared whole. It is the limit variables' help as well as the
// quality variables' help.
const char* const kHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enth\xE4lt folgende "
    "Qualtit\xE4tszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'\xE9tat de "
    "qualit\xE9 suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualit\xE0: "
    "buono, incerto, scarto.  |es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo.";

// Everything the callback sets, in one text, so that two variables can be compared whole.
std::string everything(const CDDVariable& v)
{
    // Label, help, type, size and maxEnumIndex are dereferenced without checks, so only variables
    // that have all of them set may be passed in. The default and the handling flags may be
    // absent.
    const CDDType& t = *v.type();
    std::string out = v.label()->str() + "|" + v.help()->str() + "|";
    for (int flag : v.classes().setFlags())
        out += std::to_string(flag) + ",";
    // The type part reads code/size/maxEnumIndex; for example, a limit variable ends in "/1/3".
    out += "|" + std::to_string(t.code()) + "/" + std::to_string(*t.size()) + "/" + std::to_string(*t.maxEnumIndex());
    out += "|" + (t.defaultValue() ? t.defaultValue()->describe() : std::string("none"));
    for (const auto& e : t.enumerators().items())
        out += "|" + std::to_string(e.value()) + "=" + e.description().str() + "/" + e.help().str();
    // An absent flag counts as false, so absent and false give the same text. Read set with write
    // cleared gives "10".
    out += "|" + std::to_string(v.readHandling().value_or(false)) + std::to_string(v.writeHandling().value_or(false));
    return out;
}

class StatusEnumerationsTest : public ItemTest {};

// Checks two quality and two limit variables for the same help, class flags 9 and 14, a one-byte
// enumerated type and read-only handling. They differ in label, highest index, default and value
// list.
TEST_F(StatusEnumerationsTest, QualityAndLimitAttributes)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        std::int32_t maxEnumIndex;
        bool hasDefault;
        std::vector<std::int32_t> values;
    };
    // Values in the order the enumerators come back, not sorted: 32 to 41 without 39, then 16 to
    // 23, then 0 to 7, making 25 in all.
    const std::vector<std::int32_t> quality = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19,
                                               20, 21, 22, 23, 0,  1,  2,  3,  4,  5,  6,  7};
    const std::vector<std::int32_t> limit = {0, 1, 2, 3};
    const Row rows[] = {
        {ITEM(trans1_volume_flow_status_quality), "Quality  |de|Qualit\xE4t  |fr|Qualit\xE9  |it|Qualit\xE0  |es|Calidad",
         0, true, quality},
        {ITEM(trans1_sampling_freq_status_quality), "Quality  |de|Qualit\xE4t  |fr|Qualit\xE9  |it|Qualit\xE0  |es|Calidad",
         0, true, quality},
        {ITEM(trans1_volume_flow_status_limit), "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status", 3, false,
         limit},
        {ITEM(trans1_sampling_freq_status_limit), "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status", 3, false,
         limit},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(calc.definition(r.id)->name());
        auto obj = run(r.id, r.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), r.label);
        EXPECT_EQ(v.help()->str(), kHelp);
        EXPECT_EQ(v.classes().setFlags(), (std::vector<int>{9, 14}));
        const CDDType& t = *v.type();
        EXPECT_EQ(t.code(), TYPE_ENUMERATED);
        EXPECT_EQ(t.size(), 1);
        // Quality rows expect a maxEnumIndex of 0 even though they have 25 enumerators. Limit rows
        // expect 3, the highest of their four values.
        EXPECT_EQ(t.maxEnumIndex(), r.maxEnumIndex);
        // Only the quality variables have a default, and it must describe as int:0. The ASSERT
        // ends the test before a missing default could be dereferenced.
        if (r.hasDefault) {
            ASSERT_TRUE(t.defaultValue());
            EXPECT_EQ(t.defaultValue()->describe(), "int:0");
        } else {
            EXPECT_FALSE(t.defaultValue());
        }
        std::vector<std::int32_t> values;
        for (const auto& e : t.enumerators().items()) {
            values.push_back(e.value());
            EXPECT_EQ(e.help().str(), "");
        }
        EXPECT_EQ(values, r.values);
        EXPECT_EQ(v.readHandling(), true);
        EXPECT_EQ(v.writeHandling(), false);   // cleared by the reset, never set
        // No action of any kind may be attached; each kind from 0 below ACTION_KIND_COUNT is
        // checked.
        for (int k = 0; k < ACTION_KIND_COUNT; ++k)
            EXPECT_EQ(v.actions(static_cast<DDActionKind>(k)), nullptr);
        EXPECT_FALSE(v.constantUnit());
    }
    // Checked once, after all four runs, so none of them may store anything.
    EXPECT_EQ(host.storeCalls, 0);
}

// Spot checks of single enumerator texts, including a trailing blank and a missing German part.
TEST_F(StatusEnumerationsTest, DescriptionsWithOddBlanksAndMissingLanguages)
{
    auto qualityObj = run(ITEM(trans1_volume_flow_status_quality));
    const auto& quality = variable(qualityObj).type()->enumerators().items();
    // Checking the size first keeps the positions below within range.
    ASSERT_EQ(quality.size(), 25u);
    struct Entry {
        std::size_t position;
        const char* description;
    };
    // Positions index the device order in the quality list: position 0 holds value 32, 10 holds
    // 17, 17 holds 0 and 24 holds 7.
    const Entry spots[] = {
        {0, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno "},   // ends with a blank
        {1, "Good: Update event  |de|Gut: Parametrierung ge\xE4ndert  |fr|Bon : Update event  |it|Buono: Update event  "
            "|es|Bueno: Update event"},
        {7, "Good: Initiate fail-safe  |de|Gut: Gehe in Fail-Safe  |fr|Bon : initialiser le disposiif de s\xE9" "curit\xE9  "
            "|it|Buono: vai in posizione di sicurezza  |es|Bueno: Pasa a autoprotecci\xF3n"},
        {10, "Uncertain: last usable value  |de|Unsicher: letzter brauchbarer Wert  |fr|Douteux : derni\xE8re valeur "
             "utilisable  |it|Incerto: ultimo valore utilizzabile  |es|Inseguro: \xDAltimo valor utilizable"},
        {17, "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |es|Malo"},
        {24, "Bad: out of service  |de|Schlecht: au\xDF" "er Betrieb  |fr|Mauvais : Hors service  |it|Scarto: fuori servizio  "
             "|es|Malo: Fuera de servicio"},
    };
    for (const auto& s : spots)
        EXPECT_EQ(quality[s.position].description().str(), s.description) << s.position;

    auto limitObj = run(ITEM(trans1_volume_flow_status_limit));
    const auto& limit = variable(limitObj).type()->enumerators().items();
    ASSERT_EQ(limit.size(), 4u);
    EXPECT_EQ(limit[0].description().str(), "OK  |fr|OK  |it|OK  |es|OK");   // no German part
    // Some literals are split after an escape, as with "\xFC" "berschritten", because a hex escape
    // would otherwise take in following letters a to f as more hex digits.
    EXPECT_EQ(limit[2].description().str(),
              "Limit overflow  |de|Grenzwert \xFC" "berschritten  |fr|Valeur inf\xE9rieure d\xE9pass\xE9" "e  "
              "|it|Valore limite superato verso l'alto  |es|Por encima del l\xEDmite superior");
    EXPECT_EQ(limit[3].description().str(),
              "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |es|Valor constante");
}

// The sampling frequency's pair gives exactly what the volume flow's pair gives.
TEST_F(StatusEnumerationsTest, PairsAreAlike)
{
    // Each sampling-frequency item runs after its volume-flow twin. The whole attribute summary
    // and the call log must match.
    auto flowQuality = run(ITEM(trans1_volume_flow_status_quality));
    // The log is copied before the next run, so the twin's calls can be compared to it in the same
    // order.
    const auto flowQualityCalls = calls;
    auto samplingQuality = run(ITEM(trans1_sampling_freq_status_quality));
    EXPECT_EQ(everything(variable(samplingQuality)), everything(variable(flowQuality)));
    EXPECT_EQ(calls, flowQualityCalls);

    auto flowLimit = run(ITEM(trans1_volume_flow_status_limit));
    const auto flowLimitCalls = calls;
    auto samplingLimit = run(ITEM(trans1_sampling_freq_status_limit));
    EXPECT_EQ(everything(variable(samplingLimit)), everything(variable(flowLimit)));
    EXPECT_EQ(calls, flowLimitCalls);
}

}  // namespace items_status_enumerations_test
