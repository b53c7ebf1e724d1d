// Transducer block: electrode cleaning, damping and timing, calibration, simulation, and the unit
// relations of the two simulation values.
#include "Steps.h"

namespace {

// A simulation value, in the unit of its relation.
CDDObject* simulationValue(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    // Both simulation items share this body, so they get the same label, the limits -99999 to
    // 99999 and the "10.3f" format. The only difference between them is the unit relation that
    // points at each.
    VariableSteps v(calc, context, obj);
    v.label("Simulation value  |de|Simulations Messgröße  |fr|Simulation valeur mesurée  |it|Valore misura simulazione");
    v.help("Simulation measured value  |de|Simulation Messwert");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(0.0);
    v.limits(-99999, 99999);
    v.displayFormat("10.3f");
    v.handling(ReadWrite);
    return v.done();
}

}  // namespace

// ---- electrode cleaning circuit ----

CDDObject* CAttributeCalculation::calc_trans1_ecc(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H0   ECC  |de|V5H0   ECC  |fr|V5H0   ECC  |it|V5H0   ECC pulizia elet");
    v.help("ECC");
    v.classes({14});
    v.enumeratedType(1, 0);
    // The default 1 switches the cleaning circuit on. As with positive zero return, value 1 is
    // added before value 0.
    v.defaultValue(1);
    v.enumerator(1, "On  |de|Ein  |fr|Activé  |it|Attivato");
    v.enumerator(0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_ecc_duration(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H1   ECC Duration  |de|V5H1   ECC Reinigungsdauer  |fr|V5H1   Temps fonction ECC   |it|V5H1   Durata ciclio ECC");
    v.help("ECC  Duration");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(2.0);
    // The duration runs from 0.01 s to 30 s with a default of 2 s, and "2.2f" shows two decimals,
    // e.g. 0.25.
    v.limits(0.01, 30.0);
    v.displayFormat("2.2f");
    v.constantUnit("s");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_ecc_recovery_time(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H2   ECC Recovery time  |de|V5H2   ECC Erholzeit  |fr|V5H2   Temps recouvren. ECC  |it|V5H2   Ripristino t ECC");
    v.help("ECC Recovery time");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(5.0);
    // The recovery time runs from 1 s to 600 s with a default of 5 s, and "3.0f" shows whole
    // seconds.
    v.limits(1.0, 600.0);
    v.displayFormat("3.0f");
    v.constantUnit("s");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_ecc_cleaning_cycle(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H3   ECC Cleaning cycle  |de|V5H3   ECC Reinigungszyklus  |fr|V5H3   Cycle ECC  |it|V5H3   Cycle ECC");
    v.help("ECC Cleaning cycle");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(30.0);
    // The default of 30 min equals the lower limit. The upper limit of 10080 min is 7 days (10080
    // / 60 / 24).
    v.limits(30.0, 10080.0);
    v.displayFormat("5.0f");
    v.constantUnit("min  |de|Min.  |fr|min  |it|Minuti  |es|Min");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_ecc_polarity(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("V5H4   ECC Polarity  |de|V5H4   ECC Polarität  |fr|V5H4   Polarité ECC  |it|V5H4   Polarità ECC");
    v.help("ECC Polarity");
    v.classes({14});
    v.enumeratedType(1, 0);
    // The default 0 selects positive polarity.
    v.defaultValue(0);
    v.enumerator(0, "Positive  |de|Positiv  |fr|Positif  |it|Positivo  |es|Positivo");
    v.enumerator(1, "Negative  |de|Negativ  |fr|Négatif  |it|Negativo  |es|Negativo");
    v.handling(ReadWrite);
    return v.done();
}

// ---- damping, timing and calibration ----

CDDObject* CAttributeCalculation::calc_trans1_system_damping(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("System damping  |de|Systemdämpfung  |fr|Amortissement système  |it|Smorzamento sistema");
    v.help("System damping");
    v.classes({14});
    v.floatType(0);
    // Damping runs from 0 to 15 with a default of 7. It has no unit, and "2.0f" shows it without
    // decimals.
    v.defaultValue(7.0);
    v.limits(0.0, 15.0);
    v.displayFormat("2.0f");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_integration_time(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Integration time  |de|Integrationszeit  |fr|Temps d'intégration  |it|Tempo integrazione");
    v.help("Integration time");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(20.0);
    // The integration time runs from 3.3 ms to 65 ms with a default of 20 ms. No display format is
    // set, unlike most floats in this file.
    v.limits(3.3, 65.0);
    v.constantUnit("ms");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_measuring_periode(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Measuring period  |de|Messperiode  |fr|Periode mesure  |it|Periodo misura");
    v.help("Measuring period");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(60.0);
    // The measuring period runs from 0 ms to 1000 ms with a default of 60 ms, and it also has no
    // display format.
    v.limits(0.0, 1000.0);
    v.constantUnit("ms");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_k_factor_positive(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("K-Factor pos.  |de|K-Faktor positiv  |fr|Facteur K positive  |it|K-Fattore positivo");
    v.help("K-Factor positive");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(1.0);
    // The factor runs from 0.5 to 2.0 with a default of 1.0, shown with four decimals, e.g.
    // 1.0250.
    v.limits(0.5, 2.0);
    v.displayFormat("1.4f");
    // After an edit, the named sync method runs with trans1_calibration_factor. The negative
    // K-factor below has no such post-edit action.
    v.postEditActions({item::method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor_positive});
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_k_factor_negative(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("K-Factor neg.  |de|K-Faktor negativ  |fr|Facteur K negative  |it|K-Fattore negativo");
    v.help("K-Factor negative");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(1.0);
    v.limits(0.5, 2.0);
    v.displayFormat("1.4f");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_zero_point_qx(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero");
    v.help("Zero point");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(0.0);
    // The zero point runs from -1000 to 1000, shown without decimals. After an edit, the sync
    // method tied to trans1_zero_point runs.
    v.limits(-1000, 1000);
    v.displayFormat("4.0f");
    v.postEditActions({item::method_float_sync__trans1_zero_point_WITH_trans1_zero_point_qx});
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_alarm_delay(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Alarm delay  |de|Alarm Verzöger.  |fr|Temporisation alarm  |it|Ritardo allarme");
    v.help("Alarm delay");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(0);
    // The alarm delay runs from 0 s to 100 s with a default of 0. Limits and default are given as
    // integers, and "3.0f" shows whole seconds.
    v.limits(0, 100);
    v.displayFormat("3.0f");
    v.constantUnit("s");
    v.handling(ReadWrite);
    return v.done();
}

// ---- simulation ----

CDDObject* CAttributeCalculation::calc_trans1_simulation_measurand(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione");
    v.help("Simulation");
    v.classes({14});
    v.enumeratedType(1, 0);
    // The default 0 is Off, and value 1 (volume flow) is always offered.
    v.defaultValue(0);
    v.enumerator(0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off");
    v.enumerator(1, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica");
    // Mass flow only on the model that measures it.
    if (v.value(item::phys_measid) == 2)
        v.enumerator(2, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa");
    v.handling(ReadWrite);
    return v.done();
}

// The two simulation values, volume flow and mass flow; their units come from the relations below.

CDDObject* CAttributeCalculation::calc_trans1_value_simulation_measurand(Context context, CDDObject* obj)
{
    // This is the volume-flow simulation value. Its unit relation is
    // calc_trans1_value_simulation_measurand_Units.
    return simulationValue(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_value_simulation_measurand_Ex(Context context, CDDObject* obj)
{
    // This is the mass-flow counterpart, with the same body. Its unit relation is the _Ex_Units
    // method.
    return simulationValue(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_trans1_value_simulation_measurand_Units(Context context, CDDObject* obj)
{
    UnitSteps u(*this, context, obj);
    // The relation pairs the unit item trans1_volume_flow_unit with the value item given to
    // reread(). It must name the same item whose body is simulationValue.
    u.unit(item::trans1_volume_flow_unit);
    u.reread({item::trans1_value_simulation_measurand});
    return u.done();
}

CDDObject* CAttributeCalculation::calc_trans1_value_simulation_measurand_Ex_Units(Context context, CDDObject* obj)
{
    UnitSteps u(*this, context, obj);
    // The same pairing applies to the mass-flow value, with trans1_unit_massflow as its unit.
    u.unit(item::trans1_unit_massflow);
    u.reread({item::trans1_value_simulation_measurand_Ex});
    return u.done();
}
