// Pressure shock suppression, low-flow cutoff and empty-pipe detection: each item's attributes and
// step order, the enumerations that follow the device variant and the detection electrode, and the
// texts with non-ASCII bytes.
#include "ItemTest.h"

namespace items_low_flow_and_empty_pipe_test {

using namespace itemtest;

// Fixture with no members of its own. The tests use only the shared item helpers.
class LowFlowAndEmptyPipeTest : public ItemTest {};

TEST_F(LowFlowAndEmptyPipeTest, EachItemHasItsAttributesInItsOrder)
{
    // Measid 2 and electrode 1 make the low-flow assignment fetch once and the EPD adjustment
    // fetch twice. This matches the fetch steps in the rows below.
    host.values["phys_measid"] = CDDCommonVariant(2);
    host.values["trans1_epd_electrode"] = CDDCommonVariant(1);
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* help;
        const char* type;
        const char* values;
        const char* unit;
        const char* handling;
        const char* actions;
        // The recorded step names in order. "fetch" marks an object store read, which the
        // enumerated rows place between enumerator steps.
        const char* steps;
    };
    // The off value's default is an Int variant (50) although its type is float, while its
    // neighbours default to doubles.
    const Row rows[] = {
        {ITEM(trans1_pressure_shock_surpres), "Press.Sh.Surpr.  |de|Druckst. Unterdr.",
         " trans_pressure_shock_surpres_help", "float, range 0, 5.2f / 5.2f",
         "default double:0, min double:0, max double:100", "s", "RW", "-",
         "label help classes type default limits display edit handling unit done"},
        {ITEM(trans1_assign_low_flow_cutoff),
         "Assign LF-Cutoff  |de|Zuord.Schleichm.  |fr|Affectation débit fuite  |it|Ass. tag. bas. por.",
         "Assign low flow cut off", "enumerated 1, max 0", "default int:1", "-", "RW",
         "postEdit:meth_update_trans1_assign_low_flow_cutoff;",
         "label help classes type default enumerators fetch enumerators handling actions done"},
        {ITEM(trans1_on_value_low_flow_cutoff),
         "ON-Val.LF-Cutoff  |de|Einpkt Schleichm  |fr|Valeur on débit fuite  |it|Valore ecc.t.b.por.",
         "On value low flow cut off", "float, range -1, .5f / %G", "default double:0", "-", "RW",
         "postEdit:method_float_sync__trans1_low_flow_cutoff_WITH_trans1_on_value_low_flow_cutoff;",
         "label help classes type default display handling actions done"},
        {ITEM(trans1_off_value_low_flow_cutoff),
         "OffVal.LF-Cutoff  |de|Auspkt Schleichm  |fr|Valeur off débit fuite  |it|Valore disec.t.b.p",
         "Off value low flow cut off", "float, range -1, %G / %G", "default int:50", "%", "RW", "-",
         "label help classes type default unit handling done"},
        {ITEM(trans1_epd_electrode), "EPD Electrode  |de|MSÜ Elektrode  |fr|Electrode DPP  |it|Elettrodo tubo vuoto",
         "EPD Electrode", "enumerated 1, max 0", "default int:0", "-", "R", "-",
         "label help classes type default enumerators handling done"},
        {ITEM(trans1_empty_pipe_detection), "Empty pipe detection  |de|MSÜ", "Empty pipe detection",
         "enumerated 1, max 0", "default int:0", "-", "RW", "-",
         "label help classes type default enumerators handling done"},
        {ITEM(trans1_empty_pipe_adjust_value),
         "Empty pipe coefficient  |de|Leerrohr Wert  |fr|Coefficient tube vide  |it|Coefficiente tubo vuoto",
         "Empty pipe coefficient", "float, range -1, %G / %G", "default double:0", "-", "RW", "-",
         "label help classes type default handling done"},
        {ITEM(trans1_full_pipe_adjust_value),
         "Full pipe coefficient  |de|Vollrohr Abgleichwert  |fr|Coefficient tube plein  |it|Coefficiente tubo pieno",
         "Full pipe coefficient", "float, range -1, %G / %G", "default double:0", "-", "RW", "-",
         "label help classes type default handling done"},
        {ITEM(trans1_oed_empty_value), "OED empty Value", "Empty pipe coefficient", "float, range -1, %G / %G",
         "default double:0", "-", "RW", "-", "label help classes type default handling done"},
        {ITEM(trans1_oed_full_value), "OED full Value", "Full pipe coefficient", "float, range -1, %G / %G",
         "default double:0", "-", "RW", "-", "label help classes type default handling done"},
        {ITEM(trans1_epd_adjustment),
         "EPD adjustment  |de|MSÜ Abgleich  |fr|Réglage DPP  |it|Calibrazione tubo vuoto", "EPD adjustment",
         "enumerated 1, max 0", "default int:0", "-", "RW", "-",
         "label help classes type default enumerators fetch enumerators fetch handling done"},
        {ITEM(trans1_epd_response_time),
         "EPD Response time  |de|MSÜ Ansprechzeit  |fr|Temps reponse DPP  |it|Tempo risponde tubo vuoto",
         "EPD Response time", "float, range 0, 2.1f / %G", "default double:1, min double:1, max double:60", "s",
         "RW", "-", "label help classes type default limits display unit handling done"},
        {ITEM(trans1_epd_periode), "EPD Period  |de|MSÜ Periode  |fr|Periode DPP  |it|Periodo tubo vuoto",
         "EPD Period", "float, range 0, 2.0f / %G", "default double:2, min double:1, max double:10", "ms", "RW",
         "-", "label help classes type default limits display unit handling done"},
    };
    // Every item in this table has class 14, whatever its type.
    for (const auto& r : rows) {
        SCOPED_TRACE(calc.definition(r.id)->name());
        auto obj = run(r.id, r.callback);
        const CDDVariable& v = variable(obj);
        ASSERT_NE(v.type(), nullptr);
        EXPECT_EQ(v.label()->str(), r.label);
        EXPECT_EQ(v.help()->str(), r.help);
        EXPECT_EQ(classesOf(v), "14");
        EXPECT_EQ(typeOf(*v.type()), r.type);
        EXPECT_EQ(valuesOf(*v.type()), r.values);
        EXPECT_EQ(unitOf(v), r.unit);
        EXPECT_EQ(handlingOf(v), r.handling);
        EXPECT_EQ(actionsOf(v), r.actions);
        EXPECT_EQ(stepsOf(calls), r.steps);
    }
}

TEST_F(LowFlowAndEmptyPipeTest, EnumerationsFollowTheVariantAndTheElectrode)
{
    // An Entry is value, description and help. All the enumerators here have empty help.
    const Entry off{0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off", ""};
    const Entry oedFull{3, "OED full Value  |de|OED full Value", ""};
    const Entry oedEmpty{4, "OED empty Value  |de|OED empty Value", ""};
    // The cut-off's "Off" text differs from the one shared by the EPD items, so it is kept as a
    // separate entry.
    const Entry cutoffOff{0, "Off  |de|Aus  |fr|fermé  |it|Più distante", ""};
    const Entry volume{1, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica", ""};
    const Entry mass{2, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa", ""};
    struct Case {
        std::int32_t id;
        Callback callback;
        int measid;
        int electrode;
        Entries entries;
        long measidFetches;
        long electrodeFetches;
    };
    // Mass flow is offered only for measid 2. The EPD adjustment lists five entries for electrode
    // 1, three for electrode 0 and only Off for electrode 2. It reads the electrode twice and
    // never the measid. The electrode and detection lists are fixed and need no fetch.
    const Case cases[] = {
        {ITEM(trans1_assign_low_flow_cutoff), 1, 0, {cutoffOff, volume}, 1, 0},
        {ITEM(trans1_assign_low_flow_cutoff), 2, 0, {cutoffOff, volume, mass}, 1, 0},
        {ITEM(trans1_assign_low_flow_cutoff), 8, 0, {cutoffOff, volume}, 1, 0},
        {ITEM(trans1_epd_adjustment), 2, 1,
         {off,
          {1, "Full pipe adjustment  |de|Vollrohrabgleich  |fr|Réglage tube plein  |it|Calibrazione tubo pieno", ""},
          {2, "Empty pipe adjustment  |de|Leerrohrabgleich  |fr|Réglage tube vide  |it|Calibrazione tubo vuoto", ""},
          oedFull, oedEmpty},
         0, 2},
        {ITEM(trans1_epd_adjustment), 2, 0, {off, oedFull, oedEmpty}, 0, 2},
        {ITEM(trans1_epd_adjustment), 2, 2, {off}, 0, 2},
        {ITEM(trans1_epd_electrode), 2, 1,
         {{0, "No  |de|Nein  |fr|Non  |it|No  |es|No", ""}, {1, "Yes  |de|Ja  |fr|Oui  |it|Sì  |es|Sí", ""}}, 0, 0},
        {ITEM(trans1_empty_pipe_detection), 2, 1,
         {off, {1, "|en|ON SPECIAL|de|EIN SPECIAL", ""}, {2, "OED", ""}, {3, "|en|ON STANDARD|de|EIN STANDARD", ""}},
         0, 0},
    };
    for (const auto& c : cases) {
        // The trace joins name, measid and electrode, because one item appears in several cases.
        SCOPED_TRACE(calc.definition(c.id)->name() + " measid " + std::to_string(c.measid) + " electrode " +
                     std::to_string(c.electrode));
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        host.values["trans1_epd_electrode"] = CDDCommonVariant(c.electrode);
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(enumeratorsOf(variable(obj)), c.entries);
        EXPECT_EQ(fetches("phys_measid"), c.measidFetches);
        EXPECT_EQ(fetches("trans1_epd_electrode"), c.electrodeFetches);
        // storeCalls must equal the two fetch counts added together, so no other store read
        // happens.
        EXPECT_EQ(storeCalls, c.measidFetches + c.electrodeFetches);
        // maxEnumIndex is dereferenced without a presence check. Every case expects it to be
        // present and 0.
        EXPECT_EQ(*variable(obj).type()->maxEnumIndex(), 0);
    }
}

// The texts are compared with hex escapes, so the expected strings hold the exact single bytes.
TEST_F(LowFlowAndEmptyPipeTest, TextsCarryWindows1252Bytes)
{
    auto electrode = run(ITEM(trans1_epd_electrode));
    EXPECT_EQ(variable(electrode).label()->str(),
              "EPD Electrode  |de|MS\xDC Elektrode  |fr|Electrode DPP  |it|Elettrodo tubo vuoto");
    EXPECT_EQ(enumeratorsOf(variable(electrode))[1].description, "Yes  |de|Ja  |fr|Oui  |it|S\xEC  |es|S\xED");
    auto cutoff = run(ITEM(trans1_on_value_low_flow_cutoff));
    // The literal is split after \xE9 because the following b is a hex digit. Without the split it
    // would be read into the same escape.
    EXPECT_EQ(variable(cutoff).label()->str(),
              "ON-Val.LF-Cutoff  |de|Einpkt Schleichm  |fr|Valeur on d\xE9" "bit fuite  |it|Valore ecc.t.b.por.");
}

}  // namespace items_low_flow_and_empty_pipe_test
