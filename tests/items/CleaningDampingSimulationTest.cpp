// Electrode cleaning, damping, calibration and simulation: each variable's attributes and step
// order (int and double variants apart), the enumerations, and the two unit relations.
#include "ItemTest.h"

namespace items_cleaning_damping_simulation_test {

using namespace itemtest;

// Adds nothing to ItemTest; the helpers below come from it.
class CleaningDampingSimulationTest : public ItemTest {};

TEST_F(CleaningDampingSimulationTest, EachVariableHasItsAttributesInItsOrder)
{
    // Set once for the whole table. Only trans1_simulation_measurand reads it, as its "fetch" step
    // shows, and with 2 its list is built for that value.
    host.values["phys_measid"] = CDDCommonVariant(2);
    // Shared by both simulation value variants, which differ only in their item and callback.
    const char* const kSimulationLabel =
        "Simulation value  |de|Simulations Messgröße  |fr|Simulation valeur mesurée  |it|Valore misura simulazione";
    const char* const kSimulationHelp = "Simulation measured value  |de|Simulation Messwert";
    // Each string field is matched against the output of the helper of the same name; "-" marks a
    // missing unit or action list.
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* help;
        const char* type;
        const char* values;
        const char* unit;
        const char* actions;
        const char* steps;
    };
    // The steps follow the attributes present. "display" appears only where the display format is
    // not "%G", as integration_time ("%G / %G") shows. "unit" appears only where the unit is not
    // "-", and "actions" only for the two postEdit rows. Limits may differ in kind from the
    // default, as zero_point_qx pairs double:0 with int limits.
    const Row rows[] = {
        {ITEM(trans1_ecc), "V5H0   ECC  |de|V5H0   ECC  |fr|V5H0   ECC  |it|V5H0   ECC pulizia elet", "ECC",
         "enumerated 1, max 0", "default int:1", "-", "-", "label help classes type default enumerators handling done"},
        {ITEM(trans1_ecc_duration),
         "V5H1   ECC Duration  |de|V5H1   ECC Reinigungsdauer  |fr|V5H1   Temps fonction ECC   |it|V5H1   Durata "
         "ciclio ECC",
         "ECC  Duration", "float, range 0, 2.2f / %G", "default double:2, min double:0.01, max double:30", "s", "-",
         "label help classes type default limits display unit handling done"},
        {ITEM(trans1_ecc_recovery_time),
         "V5H2   ECC Recovery time  |de|V5H2   ECC Erholzeit  |fr|V5H2   Temps recouvren. ECC  |it|V5H2   Ripristino "
         "t ECC",
         "ECC Recovery time", "float, range 0, 3.0f / %G", "default double:5, min double:1, max double:600", "s", "-",
         "label help classes type default limits display unit handling done"},
        {ITEM(trans1_ecc_cleaning_cycle),
         "V5H3   ECC Cleaning cycle  |de|V5H3   ECC Reinigungszyklus  |fr|V5H3   Cycle ECC  |it|V5H3   Cycle ECC",
         "ECC Cleaning cycle", "float, range 0, 5.0f / %G", "default double:30, min double:30, max double:10080",
         "min  |de|Min.  |fr|min  |it|Minuti  |es|Min", "-",
         "label help classes type default limits display unit handling done"},
        {ITEM(trans1_ecc_polarity),
         "V5H4   ECC Polarity  |de|V5H4   ECC Polarität  |fr|V5H4   Polarité ECC  |it|V5H4   Polarità ECC",
         "ECC Polarity", "enumerated 1, max 0", "default int:0", "-", "-",
         "label help classes type default enumerators handling done"},
        {ITEM(trans1_system_damping),
         "System damping  |de|Systemdämpfung  |fr|Amortissement système  |it|Smorzamento sistema", "System damping",
         "float, range 0, 2.0f / %G", "default double:7, min double:0, max double:15", "-", "-",
         "label help classes type default limits display handling done"},
        {ITEM(trans1_integration_time),
         "Integration time  |de|Integrationszeit  |fr|Temps d'intégration  |it|Tempo integrazione", "Integration time",
         "float, range 0, %G / %G", "default double:20, min double:3.3, max double:65", "ms", "-",
         "label help classes type default limits unit handling done"},
        {ITEM(trans1_measuring_periode),
         "Measuring period  |de|Messperiode  |fr|Periode mesure  |it|Periodo misura", "Measuring period",
         "float, range 0, %G / %G", "default double:60, min double:0, max double:1000", "ms", "-",
         "label help classes type default limits unit handling done"},
        {ITEM(trans1_k_factor_positive),
         "K-Factor pos.  |de|K-Faktor positiv  |fr|Facteur K positive  |it|K-Fattore positivo", "K-Factor positive",
         "float, range 0, 1.4f / %G", "default double:1, min double:0.5, max double:2", "-",
         "postEdit:method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor_positive;",
         "label help classes type default limits display actions handling done"},
        {ITEM(trans1_k_factor_negative),
         "K-Factor neg.  |de|K-Faktor negativ  |fr|Facteur K negative  |it|K-Fattore negativo", "K-Factor negative",
         "float, range 0, 1.4f / %G", "default double:1, min double:0.5, max double:2", "-", "-",
         "label help classes type default limits display handling done"},
        {ITEM(trans1_zero_point_qx), "Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero", "Zero point",
         "float, range 0, 4.0f / %G", "default double:0, min int:-1000, max int:1000", "-",
         "postEdit:method_float_sync__trans1_zero_point_WITH_trans1_zero_point_qx;",
         "label help classes type default limits display actions handling done"},
        {ITEM(trans1_alarm_delay),
         "Alarm delay  |de|Alarm Verzöger.  |fr|Temporisation alarm  |it|Ritardo allarme", "Alarm delay",
         "float, range 0, 3.0f / %G", "default int:0, min int:0, max int:100", "s", "-",
         "label help classes type default limits display unit handling done"},
        {ITEM(trans1_simulation_measurand), "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione",
         "Simulation", "enumerated 1, max 0", "default int:0", "-", "-",
         "label help classes type default enumerators fetch enumerators handling done"},
        {ITEM(trans1_value_simulation_measurand), kSimulationLabel, kSimulationHelp, "float, range 0, 10.3f / %G",
         "default double:0, min int:-99999, max int:99999", "-", "-",
         "label help classes type default limits display handling done"},
        {ITEM(trans1_value_simulation_measurand_Ex), kSimulationLabel, kSimulationHelp,
         "float, range 0, 10.3f / %G", "default double:0, min int:-99999, max int:99999", "-", "-",
         "label help classes type default limits display handling done"},
    };
    for (const auto& r : rows) {
        // Named before run so a failure inside the run is also traced.
        SCOPED_TRACE(calc.definition(r.id)->name());
        auto obj = run(r.id, r.callback);
        const CDDVariable& v = variable(obj);
        // ASSERT because every check after it dereferences the type.
        ASSERT_NE(v.type(), nullptr);
        EXPECT_EQ(v.label()->str(), r.label);
        // help() is dereferenced without a check, so every row here must have help text.
        EXPECT_EQ(v.help()->str(), r.help);
        // All rows share classes "14" and handling "RW"; only the table fields vary.
        EXPECT_EQ(classesOf(v), "14");
        EXPECT_EQ(typeOf(*v.type()), r.type);
        EXPECT_EQ(valuesOf(*v.type()), r.values);
        EXPECT_EQ(unitOf(v), r.unit);
        EXPECT_EQ(handlingOf(v), "RW");
        EXPECT_EQ(actionsOf(v), r.actions);
        EXPECT_EQ(stepsOf(calls), r.steps);
    }
}

TEST_F(CleaningDampingSimulationTest, EnumerationsKeepTheirOrderAndFollowTheVariant)
{
    // Shared entries for the simulation lists; the third field is empty for all these enumerators.
    const Entry off{0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off", ""};
    const Entry volume{1, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica", ""};
    const Entry mass{2, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa", ""};
    // measid is put into phys_measid before the run. fetches is the expected number of phys_measid
    // fetches and also of store calls in all.
    struct Case {
        std::int32_t id;
        Callback callback;
        int measid;
        Entries entries;
        long fetches;
    };
    // ECC lists On before Off, so enumerators keep their defined order rather than being sorted by
    // value. For simulation, 2 adds mass flow, while 1 and 4 give only Off and Volume flow.
    const Case cases[] = {
        {ITEM(trans1_ecc), 2, {{1, "On  |de|Ein  |fr|Activé  |it|Attivato", ""}, off}, 0},
        {ITEM(trans1_ecc_polarity), 2,
         {{0, "Positive  |de|Positiv  |fr|Positif  |it|Positivo  |es|Positivo", ""},
          {1, "Negative  |de|Negativ  |fr|Négatif  |it|Negativo  |es|Negativo", ""}},
         0},
        {ITEM(trans1_simulation_measurand), 1, {off, volume}, 1},
        {ITEM(trans1_simulation_measurand), 2, {off, volume, mass}, 1},
        {ITEM(trans1_simulation_measurand), 4, {off, volume}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(calc.definition(c.id)->name() + " measid " + std::to_string(c.measid));
        // Reassigned on each case; otherwise the previous case's value would stay.
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(enumeratorsOf(variable(obj)), c.entries);
        EXPECT_EQ(fetches("phys_measid"), c.fetches);
        // Equal to the fetch count, so the phys_measid fetch is the only store access; ECC and
        // polarity make none.
        EXPECT_EQ(storeCalls, c.fetches);
        // The default does not follow measid: it is 1 for ECC and 0 for the other two.
        EXPECT_EQ(valuesOf(*variable(obj).type()), c.id == item::trans1_ecc ? "default int:1" : "default int:0");
    }
}

TEST_F(CleaningDampingSimulationTest, TextsCarryWindows1252Bytes)
{
    auto value = run(ITEM(trans1_value_simulation_measurand_Ex));
    // The literal is split after each escape because a hex escape keeps consuming hex digits, and
    // "e" is one; without the split the escape would absorb the letter.
    EXPECT_EQ(variable(value).label()->str(),
              "Simulation value  |de|Simulations Messgr\xF6\xDF" "e  |fr|Simulation valeur mesur\xE9" "e  |it|Valore "
              "misura simulazione");
    auto delay = run(ITEM(trans1_alarm_delay));
    EXPECT_EQ(variable(delay).label()->str(),
              "Alarm delay  |de|Alarm Verz\xF6ger.  |fr|Temporisation alarm  |it|Ritardo allarme");
}

TEST_F(CleaningDampingSimulationTest, UnitRelationsNameTheirUnitAndTheirValue)
{
    // These relations are listed with an explicit id and member pointer instead of ITEM.
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* unit;
        const char* value;
    };
    const Case cases[] = {
        {item::trans1_value_simulation_measurand_Units,
         &CAttributeCalculation::calc_trans1_value_simulation_measurand_Units, "trans1_volume_flow_unit",
         "trans1_value_simulation_measurand"},
        {item::trans1_value_simulation_measurand_Ex_Units,
         &CAttributeCalculation::calc_trans1_value_simulation_measurand_Ex_Units, "trans1_unit_massflow",
         "trans1_value_simulation_measurand_Ex"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(calc.definition(c.id)->name());
        auto obj = run(c.id, c.callback);
        // The whole call log is compared exactly. The unit is put, reread is set, the value is
        // inserted and attributes are marked available, in that order and with nothing else.
        EXPECT_EQ(calls, (Calls{std::string("CDDUnit::putUnit(") + c.unit + ")", "CDDUnit::setReread()",
                                std::string("CDDVariableDefinitionSet::Insert(") + c.value + ")",
                                "CDDObject::putAttributesAvailable(true)"}));
        // The cast relies on these items being unit relations.
        const auto& relation = static_cast<const CDDUnit&>(*obj);
        EXPECT_EQ(relation.unit()->name(), c.unit);
        // ASSERT because the next line indexes items()[0].
        ASSERT_EQ(relation.reread()->size(), 1u);
        EXPECT_EQ(relation.reread()->items()[0].name(), c.value);
        // Unit relations never touch the object store.
        EXPECT_EQ(storeCalls, 0);
    }
}

}  // namespace items_cleaning_damping_simulation_test
