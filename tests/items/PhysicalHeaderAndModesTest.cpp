// The physical block's header, standard parameters, modes and alarm summaries: their shapes, their
// value lists, the order of their steps, and the texts that carry odd blanks or lack a language.
#include "ItemTest.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace items_physical_header_and_modes_test {

using namespace itemtest;
using Values = std::vector<std::int64_t>;

class PhysicalHeaderAndModesTest : public ItemTest {
protected:
    // Appends the enumerator values, then the bit masks, so a single vector compares either kind
    // of entry with Row::entries.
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

TEST_F(PhysicalHeaderAndModesTest, ShapeOfEveryVariable)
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
    // The same five values serve the four mode variables; for the permitted mode they are bit
    // masks. The default 8 is one of them.
    const Values modes{2, 8, 16, 32, 128};
    // The bit masks of every alarm summary; the default 0 matches the first mask.
    const Values alarms{0, 32768};
    // Eleven revisions; the default 768 is the last entry.
    const Values profileRevs{602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768};
    // The maximum index does not follow one rule across rows: the block class has 0 with default
    // 250, the profile has its largest value, 16514, and the profile revision has 0.
    const Row rows[] = {
        {ITEM(phys_blk_reserve), TYPE_UNSIGNED, 1, {14}, false, {}, {}, {}},
        {ITEM(phys_blk_object), TYPE_ENUMERATED, 1, {14}, false, 1, {}, {1}},
        {ITEM(phys_blk_parent_class), TYPE_ENUMERATED, 1, {14}, false, 1, {}, {1}},
        {ITEM(phys_blk_class), TYPE_ENUMERATED, 1, {14}, false, 0, 250, {250}},
        {ITEM(phys_blk_dd_reference), TYPE_UNSIGNED, 4, {14}, false, {}, {}, {}},
        {ITEM(phys_blk_dd_rev), TYPE_UNSIGNED, 2, {14}, false, {}, {}, {}},
        {ITEM(phys_blk_profile), TYPE_ENUMERATED, 2, {14}, false, 16514, {}, {16385, 16386, 16513, 16514}},
        {ITEM(phys_blk_profile_rev), TYPE_ENUMERATED, 2, {14}, false, 0, 768, profileRevs},
        {ITEM(phys_blk_execution_time), TYPE_UNSIGNED, 1, {14}, false, {}, {}, {}},
        {ITEM(phys_blk_num_parameters), TYPE_UNSIGNED, 2, {14}, false, {}, {}, {}},
        {ITEM(phys_blk_index_view_1), TYPE_UNSIGNED, 2, {14}, false, {}, {}, {}},
        {ITEM(phys_blk_num_view_lists), TYPE_UNSIGNED, 1, {14}, false, {}, {}, {}},
        {ITEM(phys_st_rev), TYPE_UNSIGNED, 2, {14}, false, {}, 0, {}},
        {ITEM(phys_tag_desc), TYPE_VISIBLE_STRING, 32, {14}, true, {}, {}, {}},
        {ITEM(phys_strategy), TYPE_UNSIGNED, 2, {14}, true, {}, 0, {}},
        {ITEM(phys_alert_key), TYPE_UNSIGNED, 1, {14}, true, {}, 0, {}},
        {ITEM(phys_target_mode), TYPE_ENUMERATED, 1, {14}, true, 0, 8, modes},
        {ITEM(phys_actual_mode), TYPE_ENUMERATED, 1, {9, 14}, false, 0, 8, modes},
        {ITEM(phys_permitted_mode), TYPE_BIT_ENUMERATED, 1, {14}, false, 0, 8, modes},
        {ITEM(phys_normal_mode), TYPE_ENUMERATED, 1, {14}, false, 0, 8, modes},
        {ITEM(phys_current_state_alarm_sum), TYPE_BIT_ENUMERATED, 2, {9, 14}, false, 0, 0, alarms},
        {ITEM(phys_unacknowledged_state_alarm_sum), TYPE_BIT_ENUMERATED, 2, {9, 14}, false, 0, 0, alarms},
        {ITEM(phys_unreported_state_alarm_sum), TYPE_BIT_ENUMERATED, 2, {9, 14}, false, 0, 0, alarms},
        {ITEM(phys_disabled_state_alarm_sum), TYPE_BIT_ENUMERATED, 2, {9, 14}, false, 0, 0, alarms},
    };
    for (const Row& row : rows) {
        // Every flag of the reset and both handling flags set beforehand: the callback clears them.
        const long live = CDDPersistent::liveCount();
        std::unique_ptr<CDDObject> obj = object(row.id);
        auto& before = static_cast<CDDVariable&>(*obj);
        // Setting these flags and the write handling first proves that the callback clears them.
        // Only row.classes may stay set, and read-only rows must end without write.
        for (int flag : {2, 9, 10, 11, 12, 13, 15, 16, 18})
            before.getClass()->putClassInfo(flag, true);
        before.putHandling(HANDLING_WRITE, true);
        runOn(obj.get(), row.callback);
        const CDDVariable& v = before;
        SCOPED_TRACE(v.getcDefinition()->name());

        // Label and help: the empty text, then the text.
        EXPECT_EQ(countStarting("CDDVariable::putLabel"), 2);
        EXPECT_EQ(countStarting("CDDVariable::putHelp"), 2);
        EXPECT_EQ(calls[first("CDDVariable::putLabel")], "CDDVariable::putLabel(\"\")");
        EXPECT_EQ(calls[first("CDDVariable::putHelp")], "CDDVariable::putHelp(\"\")");

        // A sorted copy is compared, so the order of flags in a row does not matter for this
        // check; the call order is checked separately below.
        std::vector<int> classes = row.classes;
        std::sort(classes.begin(), classes.end());
        EXPECT_EQ(v.classes().setFlags(), classes);
        // Flag 9 goes before flag 14.
        if (row.classes.size() == 2) {
            EXPECT_LT(first("CDDVariableClass::putClassInfo(9, true)"), first("CDDVariableClass::putClassInfo(14, true)"));
        }

        const CDDType& type = *v.type();
        EXPECT_EQ(type.code(), row.code);
        EXPECT_EQ(type.size(), row.size);
        // An unsigned row compares its full text. For example, size 2 gives "unsigned 2, range -1,
        // %u / %u". Every other type must carry no scaling, formats or range number.
        if (row.code == TYPE_UNSIGNED) {
            EXPECT_EQ(typeOf(type), "unsigned " + std::to_string(row.size) + ", range -1, %u / %u");
        } else {
            EXPECT_FALSE(type.scalingFactor().has_value());
            EXPECT_FALSE(type.displayFormat().has_value());
            EXPECT_FALSE(type.editFormat().has_value());
            EXPECT_FALSE(type.maxRangeNo().has_value());
        }
        // A bit-enumerated type uses only the bit index, and any other uses only the plain one.
        // For unsigned and string rows, maxIndex is empty, so the plain index must be absent too.
        if (row.code == TYPE_BIT_ENUMERATED) {
            EXPECT_EQ(type.maxBitEnumIndex(), row.maxIndex);
            EXPECT_FALSE(type.maxEnumIndex().has_value());
        } else {
            EXPECT_EQ(type.maxEnumIndex(), row.maxIndex);
            EXPECT_FALSE(type.maxBitEnumIndex().has_value());
        }
        // A default, where present, is an Int variant holding exactly the row's number.
        if (row.defaultValue) {
            ASSERT_TRUE(type.defaultValue().has_value());
            EXPECT_EQ(type.defaultValue()->type(), CDDCommonVariant::Int);
            EXPECT_EQ(type.defaultValue()->getInt(), *row.defaultValue);
        } else {
            EXPECT_FALSE(type.defaultValue().has_value());
        }
        EXPECT_EQ(values(type), row.entries);
        for (const auto& e : type.enumerators().items())
            EXPECT_EQ(e.help().str(), "");
        // Bit enumerators, unlike plain ones, each carry a method reference with id 0 and an empty
        // name.
        for (const auto& b : type.bitEnumerators().items()) {
            EXPECT_EQ(b.help().str(), "");
            // Every bit enumerator refers to an empty method definition.
            ASSERT_TRUE(b.method().has_value());
            EXPECT_EQ(b.method()->getID(), 0);
            EXPECT_EQ(b.method()->name(), "");
        }
        EXPECT_TRUE(type.minValues().empty());
        EXPECT_TRUE(type.maxValues().empty());
        EXPECT_FALSE(v.constantUnit().has_value());

        // Reading is always allowed; writing follows the row.
        EXPECT_EQ(v.readHandling(), true);
        EXPECT_EQ(v.writeHandling(), row.writable);
        // No host call; the empty method definitions went with the callback, the rest with the object.
        EXPECT_TRUE(hostCalls().empty());
        // Resetting the object must bring the live count back to its start value.
        obj.reset();
        EXPECT_EQ(CDDPersistent::liveCount(), live);
    }
}

// The usual order of the steps; the default comes before the first entry, READ before WRITE.
TEST_F(PhysicalHeaderAndModesTest, StepOrder)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* steps;
        const char* handling;
    };
    const Case cases[] = {
        {ITEM(phys_blk_reserve), "label help classes type handling done", "R"},
        {ITEM(phys_blk_object), "label help classes type enumerators handling done", "R"},
        {ITEM(phys_blk_profile_rev), "label help classes type default enumerators handling done", "R"},
        {ITEM(phys_st_rev), "label help classes type default handling done", "R"},
        {ITEM(phys_tag_desc), "label help classes type handling done", "RW"},
        {ITEM(phys_alert_key), "label help classes type default handling done", "RW"},
        {ITEM(phys_target_mode), "label help classes type default enumerators handling done", "RW"},
    };
    for (const Case& c : cases) {
        auto obj = run(c.id, c.callback);
        SCOPED_TRACE(variable(obj).getcDefinition()->name());
        EXPECT_EQ(stepsOf(calls), c.steps);
        EXPECT_EQ(handlingOf(variable(obj)), c.handling);
        // The last call is the one behind "done". READ comes just before it on read-only rows
        // (index size-2) and one earlier on writable rows (size-3), because the WRITE call follows
        // it.
        const bool writable = std::string(c.handling) == "RW";
        EXPECT_EQ(calls[calls.size() - 2 - writable], "CDDVariable::putHandling(1, true)");
    }
    // The permitted mode and the alarm summaries: the default before the bit enumerators.
    run(ITEM(phys_permitted_mode));
    // The maximum bit index comes first, then the default, then the first bit enumerator.
    EXPECT_LT(first("CDDType::putDefaultValue"), first("CDDBitEnumerator"));
    EXPECT_LT(first("CDDType::putMaxBitEnumIndex"), first("CDDType::putDefaultValue"));
}

// A second call on the same object gives the same entries, not twice as many.
TEST_F(PhysicalHeaderAndModesTest, RepeatedCallDoesNotDouble)
{
    // Each object is created once and its callback is run twice on it. The counts 5 and 2 equal
    // those of a single run, so entries are replaced, not added.
    std::unique_ptr<CDDObject> mode = object(item::phys_normal_mode);
    std::unique_ptr<CDDObject> alarm = object(item::phys_current_state_alarm_sum);
    for (int i = 0; i < 2; ++i) {
        runOn(mode.get(), &CAttributeCalculation::calc_phys_normal_mode);
        runOn(alarm.get(), &CAttributeCalculation::calc_phys_current_state_alarm_sum);
    }
    EXPECT_EQ(variable(mode).type()->enumerators().size(), 5u);
    EXPECT_EQ(variable(alarm).type()->bitEnumerators().size(), 2u);
}

// The texts of the value lists, and texts with odd blanks, a slip or a missing language.
TEST_F(PhysicalHeaderAndModesTest, TextsPassUnchanged)
{
    // These value texts also carry a Spanish part, which is compared whole.
    auto object = run(ITEM(phys_blk_object));
    EXPECT_EQ(valueTextsOf(variable(object)),
              (ValueTexts{{1, "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  "
                              "|es|Bloque f\xEDsico"}}));

    auto parent = run(ITEM(phys_blk_parent_class));
    EXPECT_EQ(valueTextsOf(variable(parent)),
              (ValueTexts{{1, "Transmitter  |de|Me\xDFumformer  |fr|Transmetteur  |it|Trasduttore di misura  "
                              "|es|Transductor de medida"}}));

    auto blockClass = run(ITEM(phys_blk_class));
    EXPECT_EQ(valueTextsOf(variable(blockClass)),
              (ValueTexts{{250, "Not used  |de|Nicht verwendet  |fr|Non utilis\xE9  |it|Non utilizzato  "
                                "|es|No utilizado"}}));

    // No German part; the Italian text of 16513 lacks a blank.
    auto profile = run(ITEM(phys_blk_profile));
    // Four profile texts, none with a German part; the first and third are compared whole.
    const ValueTexts profiles = valueTextsOf(variable(profile));
    ASSERT_EQ(profiles.size(), 4u);
    for (const auto& [value, text] : profiles)
        EXPECT_EQ(text.find("|de|"), std::string::npos) << value;
    EXPECT_EQ(profiles[0].second, "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  "
                                  "|it|PROFIBUS PA, Compact Class A  |es|PROFIBUS PA, Compact Class A");
    EXPECT_EQ(profiles[2].second, "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  "
                                  "|it|PROFIBUS PA, Simple ClassA  |es|PROFIBUS PA, Simple Class A");

    auto profileRev = run(ITEM(phys_blk_profile_rev));
    const ValueTexts revs = valueTextsOf(variable(profileRev));
    // First, tenth and last revisions: 602 is "2.90", 611 is "2.99" and 768 is "3.0".
    EXPECT_EQ(revs.front(), (std::pair<std::int32_t, std::string>{602, "2.90"}));
    EXPECT_EQ(revs[9], (std::pair<std::int32_t, std::string>{611, "2.99"}));
    EXPECT_EQ(revs.back(), (std::pair<std::int32_t, std::string>{768, "3.0"}));

    auto tag = run(ITEM(phys_tag_desc));
    // The tag label has no German part.
    EXPECT_EQ(variable(tag).label()->str(), "TAG  |fr|Rep\xE8re de l'appareil  |it|TAG  |es|TAG");

    auto ddRev = run(ITEM(phys_blk_dd_rev));
    // The DD revision label keeps its trailing blank.
    EXPECT_EQ(variable(ddRev).label()->str(),
              "DD Revision  |de|DD-Revision  |fr|R\xE9vision DD  |it|Revisione DD  |es|Revisi\xF3n DD ");

    struct Part {
        std::int32_t id;
        Callback callback;
        const char* text;   // a piece of the help
    };
    // Each piece only has to occur somewhere in the help, blanks included.
    const Part helps[] = {
        {ITEM(phys_blk_dd_reference), "el n\xFAmero de revisi\xF3n de la descripci\xF3    n del aparato"},
        {ITEM(phys_blk_dd_rev), "(Device Revision).   |es|Revisi\xF3n DD: "},
        {ITEM(phys_blk_execution_time), "pas de donn\xE9" "es importantes.   |it|"},
        {ITEM(phys_blk_parent_class), "du bloc physique   (transmetteur"},
        {ITEM(phys_st_rev), "Se incrementa cada vez que se cambian par\xE1metros. "},
        {ITEM(phys_alert_key), "El par\xE1metro de alarma (0 255) posee"},
        {ITEM(phys_actual_mode), "El modo actual lo establece el bloque. "},
        {ITEM(phys_permitted_mode), "es compatible con el bloque. "},
        {ITEM(phys_normal_mode), "Beriebsmodus   geben"},
        {ITEM(phys_target_mode), "|es|Modos de destino: Modo ajustable para el bloque."},
        {ITEM(phys_disabled_state_alarm_sum), "|fr|Somme d'alarme pour l'\xE9tat d'alarme DESACTIVE  |it|"},
    };
    for (const Part& h : helps) {
        auto obj = run(h.id, h.callback);
        const std::string help = variable(obj).help()->str();
        EXPECT_NE(help.find(h.text), std::string::npos) << variable(obj).getcDefinition()->name();
    }
    // Texts that end in a blank keep it.
    for (const Part& h : {helps[4], helps[6], helps[7]}) {
        auto obj = run(h.id, h.callback);
        const std::string help = variable(obj).help()->str();
        EXPECT_EQ(help.substr(help.size() - std::string(h.text).size()), h.text);
    }

    // The shared mode and alarm texts.
    auto target = run(ITEM(phys_target_mode));
    // The first mode carries all languages and a trailing blank; the next two are bare "AUTO" and
    // "MAN".
    const auto& modes = variable(target).type()->enumerators().items();
    EXPECT_EQ(modes.front().description().str(), "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade d\xE9port\xE9" "e  "
                                                 "|it|Cascata remota  |es|Cascada remota ");
    EXPECT_EQ(modes[1].description().str(), "AUTO");
    EXPECT_EQ(modes[2].description().str(), "MAN");
    auto alarm = run(ITEM(phys_unreported_state_alarm_sum));
    // Entry 0 is the text for mask 0 and entry 1 the text for mask 32768, in the order of alarms
    // above.
    const auto& bits = variable(alarm).type()->bitEnumerators().items();
    EXPECT_EQ(bits[0].description().str(), "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma");
    EXPECT_EQ(bits[1].description().str(), "Parameter modification  |de|Parametersatz-\xC4nderung  "
                                           "|fr|Modification du jeu de param\xE8tres  |it|Modifica set di parametri  "
                                           "|es|Modificaci\xF3n de los par\xE1metros");
}

}  // namespace items_physical_header_and_modes_test
