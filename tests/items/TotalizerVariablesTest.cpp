// The constant variables of the totalizer blocks: block header, identification and modes, the
// totalizer's controls, alarm summaries, batch record and limit alarm records.
#include "ItemTest.h"

#include <string>

namespace items_totalizer_variables_test {

using namespace itemtest;

// Shares the item test fixture and adds one helper for bit-enumerated types, so a test can compare
// masks and help texts in a single expectation.
class TotalizerVariablesTest : public ItemTest {
protected:
    // Lists each bit enumerator of the variable's type as its mask paired with its help text, in
    // the type's own order, so a comparison also checks that order; a type without bit enumerators
    // gives an empty list.
    static std::vector<std::pair<std::uint32_t, std::string>> bitsOf(const CDDVariable& v)
    {
        std::vector<std::pair<std::uint32_t, std::string>> out;
        for (const auto& e : v.type()->bitEnumerators().items())
            out.emplace_back(e.mask(), e.help().str());
        return out;
    }
};

// Runs the callback of each row and checks the variable it builds against the expected classes,
// type, default, handling and enumerator values; the rows are taken from all three blocks.
TEST_F(TotalizerVariablesTest, ClassesTypeDefaultAndHandling)
{
    // Each text field is compared with the text the matching fixture helper writes for the
    // variable, for example "9,14" from classesOf for a variable in classes 9 and 14; enumerators
    // stays empty for types that have none.
    struct Row {
        std::int32_t id;
        const char* classes;
        const char* type;
        const char* values;
        const char* handling;
        std::vector<std::int32_t> enumerators;
    };
    // For example, func3_TOT_blk_profile_rev must be enumerated with size 2 and max 0, default to
    // 768, be read-only, and list eleven values that end in 768.
    const Row rows[] = {
        {item::func2_TOT_blk_reserve, "14", "unsigned 1, range -1, %u / %u", "no default", "R", {}},
        {item::func2_TOT_blk_object, "14", "enumerated 1, max 2", "no default", "R", {2}},
        {item::func3_TOT_blk_parent_class, "14", "enumerated 1, max 5", "no default", "R", {5}},
        {item::func4_TOT_blk_class, "14", "enumerated 1, max 8", "no default", "R", {8}},
        {item::func2_TOT_blk_dd_reference, "14", "unsigned 4, range -1, %u / %u", "no default", "R", {}},
        {item::func2_TOT_blk_profile, "14", "enumerated 2, max 16514", "no default", "R", {16385, 16386, 16513, 16514}},
        {item::func3_TOT_blk_profile_rev, "14", "enumerated 2, max 0", "default int:768", "R",
         {602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768}},
        {item::func2_TOT_blk_num_parameters, "14", "unsigned 2, range -1, %u / %u", "no default", "R", {}},
        {item::func2_TOT_st_rev, "14", "unsigned 2, range -1, %u / %u", "default int:0", "R", {}},
        {item::func2_TOT_tag_desc, "14", "code 7", "no default", "RW", {}},
        {item::func2_TOT_strategy, "14", "unsigned 2, range -1, %u / %u", "default int:0", "RW", {}},
        {item::func4_TOT_alert_key, "14", "unsigned 1, range -1, %u / %u", "default int:0", "RW", {}},
        {item::func2_TOT_target_mode, "14", "enumerated 1, max 0", "default int:8", "RW", {8, 16, 128}},
        {item::func3_TOT_actual_mode, "9,14", "enumerated 1, max 0", "default int:8", "R", {8, 16, 128}},
        {item::func2_TOT_normal_mode, "14", "enumerated 1, max 0", "default int:8", "R", {8, 16, 128}},
        {item::func2_TOT_set_tot, "9,14", "enumerated 1, max 0", "default int:0", "RW", {0, 1, 2}},
        {item::func3_TOT_mode_tot, "9,14", "enumerated 1, max 3", "no default", "RW", {0, 1, 2, 3}},
        {item::func2_TOT_fail_tot, "14", "enumerated 1, max 0", "default int:0", "RW", {0, 1, 2}},
        {item::func4_TOT_preset_tot, "14", "float, range -1, %G / %G", "default double:0", "RW", {}},
        {item::func2_TOT_batch_id, "14", "unsigned 4, range -1, %u / %u", "default int:0", "RW", {}},
        {item::func3_TOT_batch_phase, "14", "unsigned 2, range -1, %u / %u", "default int:0", "RW", {}},
        {item::func2_TOT_hi_hi_alm_unacknowledged, "9,14", "unsigned 1, range -1, %u / %u", "no default", "R", {}},
        {item::func2_TOT_hi_alm_state, "9,14", "enumerated 1, max 0", "default int:0", "R", {0, 1}},
        {item::func4_TOT_lo_alm_time_stamp, "9,14", "code 18", "no default", "R", {}},
        {item::func3_TOT_lo_alm_subcode, "9,14", "unsigned 2, range -1, %u / %u", "no default", "R", {}},
        {item::func2_TOT_lo_lo_alm_value, "9,14", "float, range -1, %G / %G", "no default", "R", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(calc.definition(row.id)->name());
        // The journal read by the checks below is the one this run records.
        auto obj = run(row.id, calc.callback(row.id));
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(classesOf(v), row.classes);
        EXPECT_EQ(typeOf(*v.type()), row.type);
        EXPECT_EQ(valuesOf(*v.type()), row.values);
        EXPECT_EQ(handlingOf(v), row.handling);
        EXPECT_EQ(valuesIn(v), row.enumerators);
        // No enumerator of any row may carry a help text, whatever its value.
        for (const auto& e : v.type()->enumerators().items())
            EXPECT_EQ(e.help().str(), "");
        // The counter must stay at zero after every row, as the file's heading calls these
        // variables constant.
        EXPECT_EQ(storeCalls, 0);
    }
}

// Checks variables whose texts break the pattern of their siblings: a language missing from the
// label, doubled or trailing spaces, or a help of a single space.
TEST_F(TotalizerVariablesTest, TextsThatDoNotFollowTheirSiblings)
{
    struct Row {
        std::int32_t id;
        const char* label;
        const char* help;   // null: not checked
    };
    // For example, func3_TOT_tag_desc has no German text, and the French part of
    // func2_TOT_mode_tot's label ends in three spaces, not two.
    const Row rows[] = {
        {item::func2_TOT_blk_dd_rev, "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD ", nullptr},
        {item::func3_TOT_tag_desc, "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG", nullptr},
        {item::func2_TOT_mode_tot, "Mode  |de|Betriebsart  |fr|Mode   |it|Modo  |es|Modo", nullptr},
        {item::func4_TOT_batch_unit, "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit", nullptr},
        {item::func2_TOT_lo_alm_unacknowledged,
         "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  |es|Advertencias ignoradas",
         " "},
        {item::func3_TOT_hi_hi_alm_unacknowledged,
         "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  |es|Alarmas ignoradas",
         " "},
        {item::func2_TOT_hi_alm_state, "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
         "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement inférieure  |it|Stato: Stato per il valore limite superiore avviso  |es|Status: El status del valor limite superior de advertencia. "},
        {item::func2_TOT_lo_alm_subcode, "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa",
         "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso il basso del valore limite avviso.  |es|Causa para haber quedado por debajo del valor límite inferior de   advertencia "},
        {item::func2_TOT_hi_alm_value,
         "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita avviso  |es|Valor de salida de advertencia",
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(calc.definition(row.id)->name());
        auto obj = run(row.id, calc.callback(row.id));
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), row.label);
        // The help is compared only where the row gives one.
        if (row.help) {
            EXPECT_EQ(v.help()->str(), row.help);
        }
        // Whatever the final texts are, each callback must first clear the label and the help
        // exactly once with an empty string.
        EXPECT_EQ(count("CDDVariable::putLabel(\"\")"), 1);
        EXPECT_EQ(count("CDDVariable::putHelp(\"\")"), 1);
    }
}

// Each two-state enumerator names the limit of its own alarm: lo_lo must give a lower limit alarm
// for 1, hi an upper limit warning, and 0 reads as no alarm or no warning.
TEST_F(TotalizerVariablesTest, StateEnumeratorsNameTheirLimit)
{
    auto obj = run(ITEM(func2_TOT_lo_lo_alm_state));
    EXPECT_EQ(valueTextsOf(variable(obj)),
              (ValueTexts{{0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"},
                          {1, "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  |it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma"}}));
    obj = run(ITEM(func4_TOT_hi_alm_state));
    EXPECT_EQ(valueTextsOf(variable(obj)),
              (ValueTexts{{0, "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia"},
                          {1, "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  |it|Valore limite superiore avviso   |es|Valor límite superior de advertencia"}}));
}

// The permitted mode is a bit enumeration over the mode bits 8, 16 and 128, with default 8 and max
// bit index 0, and with no help on any bit; the target mode is a plain enumeration of the same
// values.
TEST_F(TotalizerVariablesTest, ModesOfferAutoManualAndOutOfService)
{
    auto obj = run(ITEM(func3_TOT_permitted_mode));
    const CDDVariable& v = variable(obj);
    EXPECT_EQ(v.type()->code(), TYPE_BIT_ENUMERATED);
    EXPECT_EQ(v.type()->maxBitEnumIndex(), 0u);
    EXPECT_EQ(valuesOf(*v.type()), "default int:8");
    EXPECT_EQ(bitsOf(v), (std::vector<std::pair<std::uint32_t, std::string>>{{8, ""}, {16, ""}, {128, ""}}));
    // Each of the three bit enumerators is given an empty method, so three such calls.
    EXPECT_EQ(count("CDDBitEnumerator::putMethod(<empty>)"), 3);
    obj = run(ITEM(func2_TOT_target_mode));
    EXPECT_EQ(valueTextsOf(variable(obj)),
              (ValueTexts{{8, "AUTO"}, {16, "MAN"},
                          {128, "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio"}}));
}

// The alarm summary is built as a record member, so its label is cleared twice and class 14 is put
// twice with true and twice with false.
TEST_F(TotalizerVariablesTest, AlarmSummaryIsARecordMember)
{
    auto obj = run(ITEM(func4_TOT_disabled_state_alarm_sum));
    const CDDVariable& v = variable(obj);
    EXPECT_EQ(v.label()->str(),
              "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  |it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada");
    EXPECT_EQ(count("CDDVariable::putLabel(\"\")"), 2);
    EXPECT_EQ(count("CDDVariableClass::putClassInfo(14, true)"), 2);
    EXPECT_EQ(count("CDDVariableClass::putClassInfo(14, false)"), 2);
    // The first class info with true must come before any help is put.
    EXPECT_LT(first("CDDVariableClass::putClassInfo(14, true)"), first("CDDVariable::putHelp"));
    EXPECT_EQ(classesOf(v), "9,14");
    EXPECT_EQ(v.type()->code(), TYPE_BIT_ENUMERATED);
    EXPECT_EQ(v.type()->size(), 2);
    // Unlike the permitted mode, here the max bit index equals the highest mask, 32768.
    EXPECT_EQ(v.type()->maxBitEnumIndex(), 32768u);
    EXPECT_EQ(bitsOf(v),
              (std::vector<std::pair<std::uint32_t, std::string>>{{512, ""}, {1024, ""}, {2048, ""}, {4096, ""}, {32768, ""}}));
    EXPECT_EQ(count("CDDBitEnumerator::putMethod(<empty>)"), 5);
    // The last bit, mask 32768, carries the parameter-modification description.
    EXPECT_EQ(v.type()->bitEnumerators().items().back().description().str(),
              "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  |it|Modifica set di parametri  |es|Modificación de los parámetros");
    EXPECT_EQ(handlingOf(v), "R");
}

}  // namespace items_totalizer_variables_test
