// The transducer block's header and mode variables: their shapes, their value lists, the class list
// chosen by the parent class, and the texts that carry odd blanks or lack a language.
#include "ItemTest.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace items_header_variables_test {

using namespace itemtest;
using Values = std::vector<std::int64_t>;

// The fixture's host seeds the parent class before every test, so the class list normally follows
// case 3.
class HeaderVariablesTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        // With 3 here, trans1_blk_class builds {1, 2, 3, 4, 5} plus the four common values, as its
        // shape row expects.
        host.values["trans1_blk_parent_class"] = CDDCommonVariant(3);
    }

    // Enumerator values come first, then bit masks. Each item here uses one kind only, so the
    // result is just that list.
    static Values values(const CDDType& type)
    {
        Values out;
        for (const auto& e : type.enumerators().items())
            out.push_back(e.value());
        for (const auto& b : type.bitEnumerators().items())
            out.push_back(b.mask());
        return out;
    }
};

TEST_F(HeaderVariablesTest, ShapeOfEveryVariable)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        enumDDVariableType code;
        int size;
        std::vector<int> classes;
        bool writable;
        std::optional<std::int64_t> maxIndex;   // MaxEnumIndex or MaxBitEnumIndex
        std::optional<int> defaultValue;
        Values entries;                         // enumerator values or bit masks, in order
    };
    // The same five values back the actual mode's enumerators and the permitted mode's bit masks.
    const Values modes{2, 8, 16, 32, 128};
    const Values alarms{0, 32768};
    // Every row sets the handling flag for read, and writable rows also set it for write. Only
    // trans1_blk_object and trans1_normal_mode have a nonzero enumerated maximum index, equal to
    // their single entry.
    const Row rows[] = {
        {ITEM(trans1_blk_reserve), TYPE_UNSIGNED, 1, {14}, false, {}, {}, {}},
        {ITEM(trans1_blk_object), TYPE_ENUMERATED, 1, {14}, false, 3, {}, {3}},
        {ITEM(trans1_blk_parent_class), TYPE_ENUMERATED, 1, {14}, false, 0, 3, {1, 2, 3, 4, 6, 7, 252}},
        {ITEM(trans1_blk_class), TYPE_ENUMERATED, 1, {14}, false, 0, 252, {1, 2, 3, 4, 5, 250, 251, 252, 253}},
        {ITEM(trans1_blk_dd_reference), TYPE_UNSIGNED, 4, {14}, false, {}, {}, {}},
        {ITEM(trans1_blk_dd_rev), TYPE_UNSIGNED, 2, {14}, false, {}, {}, {}},
        {ITEM(trans1_blk_profile), TYPE_ENUMERATED, 2, {14}, false, 0, 16385, {16385, 16386, 16513, 16514}},
        {ITEM(trans1_blk_profile_rev), TYPE_ENUMERATED, 2, {14}, false, 0, 768, {512, 605, 607, 768}},
        {ITEM(trans1_blk_execution_time), TYPE_UNSIGNED, 1, {14}, false, {}, {}, {}},
        {ITEM(trans1_blk_highest_rel_offset), TYPE_UNSIGNED, 2, {14}, false, {}, {}, {}},
        {ITEM(trans1_blk_index_view_1), TYPE_UNSIGNED, 2, {14}, false, {}, {}, {}},
        {ITEM(trans1_blk_num_view_lists), TYPE_UNSIGNED, 1, {14}, false, {}, {}, {}},
        {ITEM(trans1_st_rev), TYPE_UNSIGNED, 2, {14}, false, {}, 0, {}},
        {ITEM(trans1_tag_desc), TYPE_VISIBLE_STRING, 32, {14}, true, {}, {}, {}},
        {ITEM(trans1_strategy), TYPE_UNSIGNED, 2, {14}, true, {}, {}, {}},
        {ITEM(trans1_alert_key), TYPE_UNSIGNED, 1, {14}, true, {}, {}, {}},
        {ITEM(trans1_target_mode), TYPE_ENUMERATED, 1, {14}, true, 0, 8, {8, 16}},
        {ITEM(trans1_actual_mode), TYPE_ENUMERATED, 1, {9, 14}, false, 0, 8, modes},
        {ITEM(trans1_permitted_mode), TYPE_BIT_ENUMERATED, 1, {14}, false, 0, 8, modes},
        {ITEM(trans1_normal_mode), TYPE_ENUMERATED, 1, {14}, false, 8, {}, {8}},
        {ITEM(trans1_current_state_alarm_sum), TYPE_BIT_ENUMERATED, 2, {9, 14}, false, 32768, {}, alarms},
        {ITEM(trans1_unacknowledged_state_alarm_sum), TYPE_BIT_ENUMERATED, 2, {9, 14}, false, 32768, {}, alarms},
        {ITEM(trans1_unreported_state_alarm_sum), TYPE_BIT_ENUMERATED, 2, {9, 14}, false, 32768, {}, alarms},
        {ITEM(trans1_disabled_state_alarm_sum), TYPE_BIT_ENUMERATED, 2, {9, 14}, false, 32768, {}, alarms},
    };
    for (const Row& row : rows) {
        auto obj = run(row.id, row.callback);
        const CDDVariable& v = variable(obj);
        // The trace takes the name from the built variable's definition, so a wrong definition
        // shows up too.
        SCOPED_TRACE(v.getcDefinition()->name());

        // Label and help: the empty text, then the text.
        EXPECT_EQ(countStarting("CDDVariable::putLabel"), 2);
        EXPECT_EQ(countStarting("CDDVariable::putHelp"), 2);
        // first gives the index of the earliest journal entry with the prefix, so the empty text
        // must be put before the real one.
        EXPECT_EQ(calls[first("CDDVariable::putLabel")], "CDDVariable::putLabel(\"\")");
        EXPECT_EQ(calls[first("CDDVariable::putHelp")], "CDDVariable::putHelp(\"\")");
        EXPECT_FALSE(v.label()->str().empty());
        EXPECT_FALSE(v.help()->str().empty());

        // The expected flags are sorted before being compared with the flags the variable reports.
        std::vector<int> classes = row.classes;
        std::sort(classes.begin(), classes.end());
        EXPECT_EQ(v.classes().setFlags(), classes);
        const CDDType& type = *v.type();
        EXPECT_EQ(type.code(), row.code);
        EXPECT_EQ(type.size(), row.size);
        // Unsigned types carry %u formats, a scaling factor of 1 and range number -1. The other
        // codes carry neither a scaling factor, a display format nor a range number.
        if (row.code == TYPE_UNSIGNED) {
            EXPECT_EQ(type.scalingFactor(), 1.0);
            EXPECT_EQ(type.displayFormat()->str(), "%u");
            EXPECT_EQ(type.editFormat()->str(), "%u");
            EXPECT_EQ(type.maxRangeNo(), -1);
        } else {
            EXPECT_FALSE(type.scalingFactor().has_value());
            EXPECT_FALSE(type.displayFormat().has_value());
            EXPECT_FALSE(type.maxRangeNo().has_value());
        }
        // A bit-enumerated type carries only the bit index maximum, e.g. 32768 for the alarm sums.
        // Every other type carries only the enumerated maximum, which stays empty when the row
        // leaves maxIndex unset.
        if (row.code == TYPE_BIT_ENUMERATED) {
            EXPECT_EQ(type.maxBitEnumIndex(), row.maxIndex);
            EXPECT_FALSE(type.maxEnumIndex().has_value());
        } else {
            EXPECT_EQ(type.maxEnumIndex(), row.maxIndex);
            EXPECT_FALSE(type.maxBitEnumIndex().has_value());
        }
        // A default must be an Int variant, e.g. 252 for trans1_blk_class. Rows without one must
        // have no default at all.
        if (row.defaultValue) {
            ASSERT_TRUE(type.defaultValue().has_value());
            EXPECT_EQ(type.defaultValue()->type(), CDDCommonVariant::Int);
            EXPECT_EQ(type.defaultValue()->getInt(), *row.defaultValue);
        } else {
            EXPECT_FALSE(type.defaultValue().has_value());
        }
        EXPECT_EQ(values(type), row.entries);
        // No enumerator or bit enumerator here has a help text.
        for (const auto& e : type.enumerators().items())
            EXPECT_EQ(e.help().str(), "");
        for (const auto& b : type.bitEnumerators().items()) {
            EXPECT_EQ(b.help().str(), "");
            // Every bit enumerator refers to an empty method definition.
            ASSERT_TRUE(b.method().has_value());
            EXPECT_EQ(b.method()->getID(), 0);
            EXPECT_EQ(b.method()->name(), "");
        }
        EXPECT_TRUE(type.minValues().empty());
        EXPECT_FALSE(v.constantUnit().has_value());

        EXPECT_EQ(v.readHandling(), true);
        EXPECT_EQ(v.writeHandling(), row.writable);
        // Read before write; the handling follows every entry.
        EXPECT_EQ(calls[calls.size() - 2 - row.writable], "CDDVariable::putHandling(1, true)");
        EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)");
        EXPECT_TRUE(v.attributesAvailable());
    }
}

// The class list depends on the parent class the host reports: one fetch, one case list (or the
// default entry), then the four common values; the default 252 is set before any of them.
TEST_F(HeaderVariablesTest, ClassListFollowsTheParentClass)
{
    // These four values follow every case's own list, in this order.
    const Values common{250, 251, 252, 253};
    struct Case {
        std::optional<int> parent;   // none: the host gives no value
        Values own;
        const char* first;           // the description of value 1
    };
    // Parents 7, 252 and 0, and the missing value, all yield the single entry 1 with the same
    // text. Parent 6's text keeps its leading blank.
    const Case cases[] = {
        {1, {1, 2, 3}, "Differential  |de|Differenzdruck  |fr|Pression diff\xE9rentielle  |it|Pressione differenziale  "
                       "|es|Presi\xF3n diferencial"},
        {2, {1, 2, 3, 16, 17, 18}, "Thermocouple (TC)  |de|Thermoelement (TC)  |fr|Thermocouple (TC)  "
                                   "|it|Termocoppia (TC)  |es|Termopar (TC)"},
        {3, {1, 2, 3, 4, 5}, "Electromagnetic Flow  |de|Elektromagnetische Durchflu\xDFmessung  "
                             "|fr|Mesure de d\xE9" "bit \xE9lectromagn\xE9tique  |it|Misurazione di portata "
                             "elettromagnetica  |es|Medici\xF3n de flujo electromagn\xE9tica"},
        {4, {1, 2, 4}, "Hydrostatic Level Meter  |de|Hydrostatische F\xFCllstandsmessung  "
                       "|fr|Mesure de d\xE9" "bit hydrostatique  |it|Misurazione di portata idrostatica  "
                       "|es|Medici\xF3n hidr\xF3statica de nivel"},
        {6, {1}, " trans_DI_blk_class_IO"},
        {7, {1}, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Est\xE1ndar"},
        {252, {1}, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Est\xE1ndar"},
        {0, {1}, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Est\xE1ndar"},
        {{}, {1}, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Est\xE1ndar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent ? std::to_string(*c.parent) : "no value");
        // For the last case the map still holds 0 from the case before, so the empty answer
        // depends on answerNull.
        host.answerNull = !c.parent;
        if (c.parent)
            host.values["trans1_blk_parent_class"] = CDDCommonVariant(*c.parent);
        // The live count before the run lets the check after obj.reset show that every object made
        // by the run, the fetched value included, is gone.
        const long before = CDDPersistent::liveCount();
        auto obj = run(ITEM(trans1_blk_class));
        const CDDType& type = *variable(obj).type();

        Values expected = c.own;
        expected.insert(expected.end(), common.begin(), common.end());
        EXPECT_EQ(values(type), expected);
        EXPECT_EQ(type.enumerators().items()[0].description().str(), c.first);
        // Exactly one fetch of the parent class happens per run, whatever the case.
        EXPECT_EQ(countStarting("IObjectStore::getCurrentValue(trans1_blk_parent_class)"), 1);
        EXPECT_EQ(type.defaultValue()->getInt(), 252);
        // The default is put before the fetch and before the first enumerator value, so it is 252
        // even when the parent is unknown.
        EXPECT_LT(first("CDDType::putDefaultValue"), first("IObjectStore::getCurrentValue"));
        EXPECT_LT(first("CDDType::putDefaultValue"), first("CDDEnumerator::putValue"));

        // The fetched value went with the callback.
        obj.reset();
        EXPECT_EQ(CDDPersistent::liveCount(), before);
    }
    // The missing value was reported once.
    EXPECT_EQ(host.messages, Calls{":   0,  0 : no current value for object trans1_blk_parent_class"});
}

// The shared mode values keep their texts in every item that offers them.
TEST_F(HeaderVariablesTest, ModeAndAlarmTexts)
{
    const char* const rcas = "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade d\xE9port\xE9" "e  "
                             "|it|Cascata remota  |es|Cascada remota ";
    const char* const outOfService = "Out of Service (O/S)  |de|Au\xDF" "er Betrieb  |fr|Hors service  "
                                     "|it|Fuori servizio  |es|Fuera de servicio";

    // With the modes {2, 8, 16, 32, 128}, entry 1 (value 8) reads "AUTO" and entry 2 (value 16)
    // reads "MAN". The first entry carries the rcas text and the last the out-of-service text.
    auto actual = run(ITEM(trans1_actual_mode));
    const auto& enumerators = variable(actual).type()->enumerators().items();
    EXPECT_EQ(enumerators.front().description().str(), rcas);
    EXPECT_EQ(enumerators[1].description().str(), "AUTO");
    EXPECT_EQ(enumerators[2].description().str(), "MAN");
    EXPECT_EQ(enumerators.back().description().str(), outOfService);

    auto target = run(ITEM(trans1_target_mode));
    // In the target mode's {8, 16}, entry 1 is value 16 and must read "MAN" as in the actual mode.
    EXPECT_EQ(variable(target).type()->enumerators().items()[1].description().str(), "MAN");

    auto permitted = run(ITEM(trans1_permitted_mode));
    // The permitted mode keeps the rcas text on its first bit enumerator, just as the actual mode
    // keeps it on its first enumerator.
    EXPECT_EQ(variable(permitted).type()->bitEnumerators().items().front().description().str(), rcas);

    auto alarm = run(ITEM(trans1_disabled_state_alarm_sum));
    // The bits are the masks 0 and 32768 from the alarms list.
    const auto& bits = variable(alarm).type()->bitEnumerators().items();
    EXPECT_EQ(bits[0].description().str(), "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma");
    EXPECT_EQ(bits[1].description().str(), "Parameter modification  |de|Parametersatz-\xC4nderung  "
                                           "|fr|Modification du jeu de param\xE8tres  |it|Modifica set di parametri  "
                                           "|es|Modificaci\xF3n de los par\xE1metros");
}

// Texts pass exactly as they stand: a missing German part, trailing blanks, a broken word.
TEST_F(HeaderVariablesTest, TextsPassUnchanged)
{
    auto tag = run(ITEM(trans1_tag_desc));
    // The tag label has no German part, and the others follow unchanged.
    EXPECT_EQ(variable(tag).label()->str(), "TAG  |fr|Rep\xE8re de l'appareil  |it|TAG  |es|TAG");

    auto ddRev = run(ITEM(trans1_blk_dd_rev));
    EXPECT_EQ(variable(ddRev).label()->str(),
              "DD Revision  |de|DD-Revision  |fr|R\xE9vision DD  |it|Revisione DD  |es|Revisi\xF3n DD ");

    auto ddReference = run(ITEM(trans1_blk_dd_reference));
    const std::string help = variable(ddReference).help()->str();
    const std::string ending = "el n\xFAmero de revisi\xF3n de la descripci\xF3    n del aparato";
    // The help's tail is compared directly, blanks inside the split word included.
    EXPECT_EQ(help.substr(help.size() - ending.size()), ending);

    auto profile = run(ITEM(trans1_blk_profile));
    // None of the profile entries has a German part.
    for (const auto& e : variable(profile).type()->enumerators().items())
        EXPECT_EQ(e.description().str().find("|de|"), std::string::npos);
    EXPECT_EQ(variable(profile).type()->enumerators().items()[2].description().str(),
              "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  |it|PROFIBUS PA, Simple ClassA  "
              "|es|PROFIBUS PA, Simple Class A");

    struct Ends {
        std::int32_t id;
        Callback callback;
        const char* end;
    };
    // Every ending but the target mode's keeps a trailing blank.
    const Ends helps[] = {
        {ITEM(trans1_st_rev), "Se incrementa cada vez que se cambian par\xE1metros. "},
        {ITEM(trans1_tag_desc), "dentro de la instalaci\xF3n. "},
        {ITEM(trans1_alert_key), "por un bloque. "},
        {ITEM(trans1_actual_mode), "El modo actual lo establece el bloque. "},
        {ITEM(trans1_permitted_mode), "es compatible con el bloque. "},
        {ITEM(trans1_normal_mode), "El modo normal constituye el modo de operaci\xF3n deseado. "},
        {ITEM(trans1_target_mode), "Modos de destino: Modo ajustable para el bloque."},
    };
    for (const Ends& h : helps) {
        auto obj = run(h.id, h.callback);
        const std::string text = variable(obj).help()->str();
        const std::string end = h.end;
        // The ASSERT keeps substr from running on a text shorter than the expected ending.
        ASSERT_GE(text.size(), end.size());
        EXPECT_EQ(text.substr(text.size() - end.size()), end) << variable(obj).getcDefinition()->name();
    }
}

}  // namespace items_header_variables_test
