// Unit selections and block settings: each variable's attributes, the unit lists in their own
// (not value) order, the block selection that follows the device variant, the status pair of the
// output value, and the twin variables.
#include "ItemTest.h"

namespace items_unit_selections_test {

using namespace itemtest;

// Fixture whose helper flattens a variable into strings, so two items can be compared in one
// equality.
class UnitSelectionsTest : public ItemTest {
protected:
    // Everything a callback sets, as one text per attribute.
    std::vector<std::string> everything(std::int32_t id, Callback callback)
    {
        // The steps text comes from the call log this run fills, so everything must be called
        // right after its own run.
        auto obj = run(id, callback);
        const CDDVariable& v = variable(obj);
        // The slots are fixed: the label is at index 0, then help, classes, type, values, unit,
        // handling, actions and the step log. Twins can therefore be compared slot by slot, and
        // the label can be overwritten by index.
        std::vector<std::string> out{v.label()->str(), v.help()->str(), classesOf(v), typeOf(*v.type()),
                                     valuesOf(*v.type()), unitOf(v), handlingOf(v), actionsOf(v), stepsOf(calls)};
        // Each enumerator adds one "value description / help" string. Lists of different length,
        // or a differing text in any entry, make the vectors unequal.
        for (const auto& e : enumeratorsOf(v))
            out.push_back(std::to_string(e.value) + " " + e.description + " / " + e.help);
        return out;
    }
};

// Holds only a value and its description. Help texts are checked separately, on a few chosen
// entries.
struct ValueText {
    std::int32_t value;
    const char* description;
};

// Compares enumerators by position, so a list with the right members in another order fails.
void expectValueTexts(const CDDVariable& v, const std::vector<ValueText>& expected)
{
    const auto& items = v.type()->enumerators().items();
    // Stops the test if the sizes differ, so the loop never indexes past the end of items.
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Streaming the index names the first position where the order departs.
        EXPECT_EQ(items[i].value(), expected[i].value) << i;
        EXPECT_EQ(items[i].description().str(), expected[i].description) << i;
    }
}

TEST_F(UnitSelectionsTest, EachVariableHasItsAttributesInTheUsualOrder)
{
    // Value 2 is the one for which block selection offers two entries. This matches the 2 expected
    // in its row below.
    host.values["phys_measid"] = CDDCommonVariant(2);
    // Step log for a variable with no enumerators: no default and no enumerator steps.
    const char* const kPlain = "label help classes type handling done";
    // Step log for a variable with a default and a fixed enumerator list.
    const char* const kEnumerated = "label help classes type default enumerators handling done";
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* help;
        const char* classes;
        const char* type;
        const char* values;
        const char* handling;
        std::size_t enumerators;
        const char* steps;
    };
    // Three rows leave the usual patterns. Block selection adds a fetch step before its
    // enumerators are set. The status limit has enumerators but no default step. Only
    // trans1_unit_ref_density has classes "12". The output value and its status pair have classes
    // "9,14" and are read-only.
    const Row rows[] = {
        {ITEM(trans1_unit_corr_vol_flow), "Unit cor.vol.fl  |de|Einht.Normvol.Fl", " trans_unit_corr_vol_flow_help",
         "14", "enumerated 2, max 0", "default int:1524", "RW", 16, kEnumerated},
        {ITEM(trans1_carr_tube_temp), " trans_carr_tube_temp", " trans_carr_tube_temp_help", "14",
         "float, range -1, %G / %G", "no default", "RW", 0, kPlain},
        {ITEM(trans1_supervision_mode), " trans_supervision_mode", " trans_supervision_mode_help", "14",
         "unsigned 1, range -1, %u / %u", "no default", "RW", 0, kPlain},
        {ITEM(trans1_osc_amplitude), " trans_osc_amplitude", " trans_osc_amplitude_help", "14",
         "float, range -1, %G / %G", "no default", "RW", 0, kPlain},
        {ITEM(trans1_amp_gain), " trans_amp_gain", " trans_amp_gain_help", "14", "float, range -1, %G / %G",
         "no default", "RW", 0, kPlain},
        {ITEM(trans1_gas_mode), " trans_gas_mode", " trans_gas_mode_help", "14", "unsigned 1, range -1, %u / %u",
         "no default", "RW", 0, kPlain},
        {ITEM(trans1_gas_type), " trans_gas_type", " trans_gas_type_help", "14", "unsigned 1, range -1, %u / %u",
         "no default", "RW", 0, kPlain},
        {ITEM(trans1_sonic_velocity), " trans_sonic_velocity", " trans_sonic_velocity_help", "14",
         "float, range -1, %G / %G", "no default", "RW", 0, kPlain},
        {ITEM(trans1_temp_coeff_sonic_velocity), " trans_temp_coeff_sonic_velocity",
         " trans_temp_coeff_sonic_velocity_help", "14", "float, range -1, %G / %G", "no default", "RW", 0, kPlain},
        {ITEM(trans1_k_factor), "K-factor  |de|K-Faktor", " trans_k_factor_help", "14", "float, range -1, %G / %G",
         "no default", "RW", 0, kPlain},
        {ITEM(trans1_simu_fail_safemode),
         "Simulation failsafemode  |de|Simulation Fehlerverhalten  |fr|Simulation mode defaut  |it|Simulazione modo "
         "fail safe",
         "Simulation fail safe mode", "14", "enumerated 1, max 0", "default int:0", "RW", 2, kEnumerated},
        {ITEM(trans1_block_selection), "Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection",
         "Block selection", "14", "enumerated 1, max 0", "default int:1", "RW", 2,
         "label help classes type default enumerators fetch enumerators handling done"},
        {ITEM(trans1_out_value), "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value",
         "AO-Display value", "9,14", "float, range -1, %G / %G", "no default", "R", 0, kPlain},
        {ITEM(trans1_out_value_status_quality), "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
         "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende "
         "Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants "
         ": bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
         "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo.",
         "9,14", "enumerated 1, max 0", "default int:0", "R", 25, kEnumerated},
        {ITEM(trans1_out_value_status_limit), "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
         "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende "
         "Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants "
         ": bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
         "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo.",
         "9,14", "enumerated 1, max 3", "no default", "R", 4, "label help classes type enumerators handling done"},
        {ITEM(trans1_actual_baudrate), "Actual Baudrate  |de|Akt.Baudrate  |fr|Vitesse bus  |it|Baudrate attuale",
         "Actual baudrate", "14", "enumerated 1, max 0", "default int:5", "R", 10, kEnumerated},
        {ITEM(trans1_check_configuration), "Check Config  |de|Check config", "Check Configuration", "14",
         "enumerated 2, max 0", "default int:0", "R", 2, kEnumerated},
        {ITEM(trans1_unit_massflow),
         "Unit mass flow  |de|Einht.Massefluss  |fr|Unité débit masse  |it|Unità portata massa", "Unit massflow", "14",
         "enumerated 2, max 0", "default int:1324", "RW", 24, kEnumerated},
        {ITEM(trans1_unit_massflow_VNX_RX),
         "V1H0   Unit massflow  |de|V1H0   Einheit Massefluss  |fr|V1H0   Unité débit masse  |it|V1H0   Unità portata "
         "massa",
         "Unit massflow", "14", "enumerated 2, max 0", "default int:1324", "RW", 24, kEnumerated},
        {ITEM(trans1_unit_mass), "Unit mass  |de|Einheit Masse  |fr|Unité  mass  |it|Unità mass", "Unit mass", "14",
         "enumerated 1, max 0", "default int:1", "RW", 6, kEnumerated},
        {ITEM(trans1_Totalizer_Channel), " trans_Totalizer_Channel", " trans_Totalizer_Channel_help", "14",
         "unsigned 1, range -1, %u / %u", "no default", "RW", 0, kPlain},
        {ITEM(trans1_unit_temperature),
         "Unit temperature  |de|Einht.Temperatur  |fr|Unité Temperature  |it|Unità Temperatura", "Temperature", "14",
         "enumerated 1, max 0", "default int:0", "RW", 4, kEnumerated},
        {ITEM(trans1_unit_density), "Unit density  |de|Einheit Dichte  |fr|Unité densite  |it|Unità densità",
         "Unit density", "14", "enumerated 2, max 0", "default int:1103", "RW", 20, kEnumerated},
        {ITEM(trans1_unit_density_VRX), "Unit density  |de|Einheit Dichte  |fr|Unité densite  |it|Unità densità",
         "Unit density", "14", "enumerated 2, max 0", "default int:1103", "RW", 20, kEnumerated},
        {ITEM(trans1_unit_ref_density), "Unit ref.density  |de|Einht.Normdichte", " trans_unit_ref_density_help",
         "12", "unsigned 2, range -1, %u / %u", "no default", "RW", 0, kPlain},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(calc.definition(r.id)->name());
        auto obj = run(r.id, r.callback);
        const CDDVariable& v = variable(obj);
        // Stops here if no type was set, because every later check dereferences it.
        ASSERT_NE(v.type(), nullptr);
        EXPECT_EQ(v.label()->str(), r.label);
        EXPECT_EQ(v.help()->str(), r.help);
        EXPECT_EQ(classesOf(v), r.classes);
        EXPECT_EQ(typeOf(*v.type()), r.type);
        EXPECT_EQ(valuesOf(*v.type()), r.values);
        EXPECT_EQ(handlingOf(v), r.handling);
        EXPECT_EQ(v.type()->enumerators().size(), r.enumerators);
        // None of these variables sets a unit or any actions; "-" is what the helpers give when an
        // attribute is absent.
        EXPECT_EQ(unitOf(v), "-");
        EXPECT_EQ(actionsOf(v), "-");
        EXPECT_EQ(stepsOf(calls), r.steps);
        // Block selection is the only row that reaches the object store, and it does so exactly
        // once. Every other variable is built without reading a stored value.
        EXPECT_EQ(storeCalls, r.id == item::trans1_block_selection ? 1 : 0);
    }
}

TEST_F(UnitSelectionsTest, BlockSelectionOffersTheSecondBlockOnlyOnTheMassFlowModel)
{
    // The block entries carry no help text, so the help slot of both is empty.
    const Entry first{1,
                      "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entrée analogique  |it|Blocco "
                      "funzionale 1 - Ingresso analogico  |es|Bloque de función 1 - Entrada analógica",
                      ""};
    const Entry second{2,
                       "Function Block 2 - Analog Input  |fr|Bloc fonctionnel 2 - Entrée analogique  |it|Blocco "
                       "funzionale 2 - Ingresso analogico  |es|Bloque de función 2 - Entrada analógica",
                       ""};
    // Covers every value used elsewhere in these tests, including 0.
    for (int measid : {0, 1, 2, 4, 8}) {
        SCOPED_TRACE(measid);
        host.values["phys_measid"] = CDDCommonVariant(measid);
        auto obj = run(ITEM(trans1_block_selection));
        // Only value 2 adds the second block. Values 0, 1, 4 and 8 each give the first block
        // alone.
        EXPECT_EQ(enumeratorsOf(variable(obj)), (measid == 2 ? Entries{first, second} : Entries{first}));
        // The default is 1 whichever list is offered, so it always names an entry that is present.
        EXPECT_EQ(valuesOf(*variable(obj).type()), "default int:1");
        // Exactly one read per run for each value, so the list is decided from a single fetch.
        EXPECT_EQ(fetches("phys_measid"), 1);
    }
}

// For lists short enough to write out, checks value, description and help of every entry.
TEST_F(UnitSelectionsTest, ShortListsInFull)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        Entries entries;
    };
    // trans1_unit_mass is the only case whose entries carry help texts. In every other case here
    // the help is empty.
    const Case cases[] = {
        {ITEM(trans1_simu_fail_safemode),
         {{0, "Off  |de|Aus  |fr|fermé  |it|Più distante", ""}, {1, "On  |de|Ein  |fr|allumé  |it|acceso", ""}}},
        {ITEM(trans1_out_value_status_limit),
         {{0, "OK  |fr|OK  |it|OK  |es|OK", ""},
          {1, "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  |it|Valore limite "
              "superato verso il basso  |es|Por debajo del límite inferior",
           ""},
          {2, "Limit overflow  |de|Grenzwert überschritten  |fr|Valeur inférieure dépassée  |it|Valore limite superato "
              "verso l'alto  |es|Por encima del límite superior",
           ""},
          {3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |es|Valor constante", ""}}},
        {ITEM(trans1_actual_baudrate),
         {{0, "9.6 Kbaud", ""}, {1, "19.2 Kbaud", ""}, {2, "93.75 Kbaud", ""}, {3, "187.5 Kbaud", ""},
          {4, "500 Kbaud", ""}, {5, "1.5 Mbaud", ""}, {6, "3 Mbaud", ""}, {7, "6 Mbaud", ""}, {8, "12 Mbaud", ""},
          {9, "31.25Kbaud", ""}}},
        {ITEM(trans1_check_configuration), {{0, "Not accepted", ""}, {1, "Accepted", ""}}},
        {ITEM(trans1_unit_mass),
         {{0, "g", " enum_grams_help"}, {1, "kg", " enum_kilograms_help"}, {2, "t", " enum_tons_metric_help"},
          {3, "oz US", " enum_ounces_US_help"}, {4, "lb", " enum_pounds_help"}, {5, "ton", " enum_tons_US_help"}}},
        {ITEM(trans1_unit_temperature),
         {{0, "Celsius  |de|Celsius  |fr|Celsius  |it|Celsius", ""}, {1, "Kelvin  |de|Kelvin  |fr|Kelvin  |it|Kelvin", ""},
          {2, "farenheit  |de|Farenheit  |fr|Farenheit  |it|Farenheit", ""},
          {3, "Rankine  |de|Rankine  |fr|Rankine  |it|Rankine", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(calc.definition(c.id)->name());
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(enumeratorsOf(variable(obj)), c.entries);
    }
}

// Values ascend through the whole list, but in the Scf group the day text (33030) comes before the
// hour text (33031), unlike the s, min, h, d order of the N and S groups.
TEST_F(UnitSelectionsTest, CorrectedVolumeFlowUnitsPutTheStandardDayBeforeTheHour)
{
    auto obj = run(ITEM(trans1_unit_corr_vol_flow));
    expectValueTexts(variable(obj), {{1522, "Nm³/s"},
                                     {1523, "Nm³/min"},
                                     {1524, "Nm³/h"},
                                     {1525, "Nm³/d"},
                                     {1532, "Nl/s"},
                                     {1533, "Nl/min"},
                                     {1534, "Nl/h"},
                                     {1535, "Nl/d"},
                                     {33024, "Sm³/s"},
                                     {33025, "Sm³/min"},
                                     {33026, "Sm³/h"},
                                     {33027, "Sm³/d"},
                                     {33028, "Scf/s"},
                                     {33029, "Scf/min"},
                                     {33030, "Scf/d"},
                                     {33031, "Scf/h"}});
    // Beyond value and description, spot-checks the stored bytes of one description and the help
    // texts at both ends of the list.
    const auto& items = variable(obj).type()->enumerators().items();
    // items[2] is value 1524. Here its description is given with a hex escape instead of the
    // literal character used in the table above.
    EXPECT_EQ(items[2].description().str(), "Nm\xB3/h");
    // Help texts in this list name their own value: items[2] is 1524 and items[15] is 33031.
    EXPECT_EQ(items[2].help().str(), " unit_1524_help");
    EXPECT_EQ(items[15].help().str(), " unit_33031_help");
}

// Values do not ascend: the oz group, 33280 to 33283, sits between t/d (1329) and lb/s (1330). The
// test therefore fixes the list's own order, not a sort by value.
TEST_F(UnitSelectionsTest, MassFlowUnitsInTheirOwnOrder)
{
    auto obj = run(ITEM(trans1_unit_massflow));
    expectValueTexts(variable(obj),
                     {{1318, "g/s"},       {1319, "g/min"},       {1320, "g/h"},         {1321, "g/d"},
                      {1322, "kg/s"},      {1323, "kg/min"},      {1324, "kg/h"},        {1325, "kg/d"},
                      {1326, "t/s"},       {1327, "t/min"},       {1328, "t/h"},         {1329, "t/d"},
                      {33280, "oz/s (US)"}, {33281, "oz/min (US)"}, {33282, "oz/h (US)"}, {33283, "oz/d (US)"},
                      {1330, "lb/s"},      {1331, "lb/min"},      {1332, "lb/h"},        {1333, "lb/d"},
                      {33284, "ton/s"},    {33285, "ton/min"},    {33286, "ton/h"},      {33287, "ton/d"}});
    // The chosen entries have help texts of different forms, from several languages down to one.
    const auto& items = variable(obj).type()->enumerators().items();
    // items[8] is t/s (1326), whose help text has several language sections.
    EXPECT_EQ(items[8].help().str(),
              "Metric ton per second; 1 t = 1000 kg  |de|Metrische Tonnen pro Sekunden; 1 t = 1000 kg  |fr|Tonne "
              "m\xE9trique par seconde ; 1 t = 10\xB3 kg  |it|Tonnellate metriche al secondo;1 t = 10\xB3 kg  "
              "|es|Tonelada m\xE9trica/segundo; 1 t = 1000 kg");
    // items[12] is oz/s (33280), whose help is a single plain text.
    EXPECT_EQ(items[12].help().str(), "ounce per second (US)");
    // items[18] is lb/h (1332).
    EXPECT_EQ(items[18].help().str(),
              "Pound per hour  |de|Pfund pro Stunde  |fr|Livres par heure  |it|Libbre all' ora  |es|Libras por hora");
}

// Values jump around here too; for example 34304 follows 1100 and 1099 follows 34304. The list
// order is checked as given.
TEST_F(UnitSelectionsTest, DensityUnitsInTheirOwnOrder)
{
    auto obj = run(ITEM(trans1_unit_density));
    // 20 entries, matching the count in the trans1_unit_density row, with 1103 among them as the
    // default named there.
    expectValueTexts(variable(obj), {{1100, "g/cm³"},
                                     {34304, "g/cc"},
                                     {1099, "kg/dm³"},
                                     {1103, "kg/L"},
                                     {1097, "kg/m³"},
                                     {34305, "SD 4°C"},
                                     {34306, "SD 15°C"},
                                     {34307, "SD 20°C"},
                                     {34308, "SG 4°C"},
                                     {34309, "SG 15°C"},
                                     {34310, "SG 20°C"},
                                     {1107, "lb/ft³"},
                                     {1108, "lb/gal"},
                                     {34311, "lb/US bbl NORM"},
                                     {34312, "lb/US bbl BEER"},
                                     {34313, "lb/US bbl PETR"},
                                     {34314, "lb/US bbl TANK"},
                                     {1430, "lb/imp.gal"},
                                     {34315, "lb/imp.bbl BEER"},
                                     {34316, "lb/imp.bbl PETR"}});
    // Spot-checks the help text of three entries, picked from different points in the list.
    const auto& items = variable(obj).type()->enumerators().items();
    // The literal is split after the escape because a hex escape swallows every following hex
    // digit, and C is one. Written as one literal, it would form a single out-of-range escape.
    EXPECT_EQ(items[5].description().str(), "SD 4\xB0" "C");
    EXPECT_EQ(items[5].help().str(), "SD 4\xB0" "C");
    // The break before "bico" is split for the same reason: b is a hex digit too.
    EXPECT_EQ(items[11].help().str(),
              "Pounds per cubic foot  |de|Pfund pro Kubikfu\xDF  |fr|Livres par pied cube  |it|Grammi per piede cubo  "
              "|es|Libras/pie c\xFA" "bico");
    // items[1] is g/cc (34304).
    EXPECT_EQ(items[1].help().str(), "gram per cc");
}

TEST_F(UnitSelectionsTest, TwinsAndTheStatusPairMatchTheirModels)
{
    // Both runs use the same fixture state, so their step logs are comparable.
    auto massflow = everything(ITEM(trans1_unit_massflow));
    auto twin = everything(ITEM(trans1_unit_massflow_VNX_RX));
    // The labels must differ, which shows slot 0 is not trivially equal.
    EXPECT_NE(massflow[0], twin[0]);   // only the label differs
    // Copying the label across means the whole-vector check below proves every other slot matches,
    // including steps and all 24 enumerators.
    massflow[0] = twin[0];
    EXPECT_EQ(massflow, twin);

    // These twins match outright, label included.
    EXPECT_EQ(everything(ITEM(trans1_unit_density)), everything(ITEM(trans1_unit_density_VRX)));
    // The output value's status pair must match the volume flow's pair in every slot, enumerators
    // and step log included.
    EXPECT_EQ(everything(ITEM(trans1_out_value_status_quality)),
              everything(ITEM(trans1_volume_flow_status_quality)));
    EXPECT_EQ(everything(ITEM(trans1_out_value_status_limit)),
              everything(ITEM(trans1_volume_flow_status_limit)));
}

TEST_F(UnitSelectionsTest, QualityListKeepsGoodUncertainBadOrder)
{
    auto obj = run(ITEM(trans1_out_value_status_quality));
    // Keeps the list in stored order, so the check below fixes the sequence, not just the set of
    // values.
    const auto values = valuesIn(variable(obj));
    // Three runs, each ascending: 32 to 41 without 39, then 16 to 23, then 0 to 7. That makes 9 +
    // 8 + 8 = 25, the count in the row for this item.
    EXPECT_EQ(values, (std::vector<std::int32_t>{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 0,
                                                 1, 2, 3, 4, 5, 6, 7}));
    // The trailing space is part of the stored description, so it is kept in the expected text.
    EXPECT_EQ(enumeratorsOf(variable(obj)).front().description, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno ");
}

}  // namespace items_unit_selections_test
