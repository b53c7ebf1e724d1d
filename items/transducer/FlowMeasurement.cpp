// The transducer block's flow measurement variables: calibration, low-flow cutoff, flow direction,
// zero point, nominal size, the volume flow's unit and usable limits, and the temperature unit.
// (The volume flow's status pair is with the other status variables.)
#include "Steps.h"
#include "UnitCodeTable.h"

namespace {

// The volume flow units, in the device's order (not sorted by code; some descriptions repeat under
// two codes). The units that the unit code tables hold are their entries; where the device names a
// unit apart, its entry stands here.
const EnumeratorEntry kVolumeFlowUnits[] = {
    unitCodeEntry(1511),
    unitCodeEntry(1512),
    unitCodeEntry(1513),
    unitCodeEntry(1514),
    unitCodeEntry(32768),
    unitCodeEntry(32769),
    unitCodeEntry(32770),
    unitCodeEntry(32771),
    unitCodeEntry(1347),
    unitCodeEntry(1348),
    unitCodeEntry(1349),
    unitCodeEntry(1350),
    unitCodeEntry(32772),
    unitCodeEntry(32773),
    unitCodeEntry(32774),
    unitCodeEntry(32775),
    unitCodeEntry(1351),
    unitCodeEntry(1352),
    unitCodeEntry(1353),
    unitCodeEntry(1354),
    unitCodeEntry(32776),
    unitCodeEntry(32777),
    unitCodeEntry(32778),
    unitCodeEntry(32779),
    unitCodeEntry(32780),
    unitCodeEntry(32781),
    unitCodeEntry(32782),
    {1355, "ml/d", "Milliliters per day  |de|Milliliter pro Tag  |fr|Millilitre par jour  |sp|Milílitros por día  |it|Millilitri al giorno"},
    unitCodeEntry(32783),
    unitCodeEntry(32784),
    unitCodeEntry(32785),
    unitCodeEntry(32786),
    unitCodeEntry(32787),
    unitCodeEntry(32788),
    unitCodeEntry(32789),
    unitCodeEntry(32790),
    {1356, "ft³/s", "Cubic feet per second  |de|Kubikfuss pro Sekunde  |fr|Pieds cube par seconde  |it|Piedi cubi al secondo   |es|Pies cúbicos por segundo"},
    {1357, "ft³/min", "Cubic feet per minute  |de|Kubikfuss pro Minute  |fr|Pieds cube par minute  |it|Piedi cubi al minuto  |es|Pies cúbicos por minuto"},
    {1358, "ft³/h", "Cubic feet per hour  |de|Kubikfuss pro Stunde  |fr|Pieds cube par heure  |it|Piedi cubi all'ora  |es|Pies cúbicos por hora"},
    unitCodeEntry(1359),
    unitCodeEntry(32791),
    unitCodeEntry(32792),
    unitCodeEntry(32793),
    unitCodeEntry(32794),
    {1362, "US gal/s", "US gallon per second  |de|US Gallonen pro Sekunde  |fr|Gallons US par seconde  |it|Gallone USA al secondo  |es|Galones US por segundo"},
    {1363, "US gal/min", "US gallon per minute  |de|US Gallonen pro Minute  |fr|Gallons US par minute  |it|Gallone USA al minuto  |es|Galones US por minuto"},
    {1364, "US gal/h", "US gallon per hour  |de|US Gallonen pro Stunde  |fr|Gallons US par heure  |it|Gallone USA all'ora  |es|Galones US por hora"},
    {1365, "US gal/d", "US gallon per day  |de|US Gallonen pro Tag  |fr|Gallons US par jour  |it|Gallone USA al giorno  |es|Galones US por día"},
    {1451, "US Mgal/s", "Mega US gallon per second  |de|Mega-US-Gallonen pro Sekunde  |fr|Mégagallons US par seconde  |it|Megagalloni USA al secondo  |es|Megagalones US/segundo"},
    {1455, "US Mgal/min", "Mega US gallon per minute  |de|Mega US Gallone pro Minute  |fr|Mégagallons US par minute  |it|Megagallone USA al minuto  |es|Megagalones US/minuto"},
    {1459, "US Mgal/h", "Mega US gallon per hour  |de|Milli US Gallonen pro Stunde  |fr|Milligallons US par heure  |it|Megagalloni USA all'ora  |es|Megagalones US/hora"},
    {1366, "US Mgal/d", "Mega US gallon per day  |de|Mega-US-Gallonen pro Tag  |fr|Mégagallons US par jour  |it|Megagallone USA al giorno  |es|Megagalones US por día"},
    {1371, "US bbl/s NORM.", "Barrel per second; 1 bbl = 42 US gallons  |de|Barrel pro Sekunde; 1 bbl = 42 US Gallonen  |fr|Barils par seconde ; 1 bbl = 42 gallons US  |it|Barile al secondo; 1 bbl = 42 US gallons  |es|Barril/segundo, 1 bbl = 42 galones US"},
    {1372, "US bbl/min NORM.", "Barrel per minute  |de|Barrel pro Minute  |fr|Barils par minute  |it|Barile al minuto  |es|Barril/minuto"},
    {1373, "US bbl/h NORM.", "Barrel per hour  |de|Barrel pro Stunde  |fr|Barils par heure  |it|Barile all'ora  |es|Barril/hora"},
    {1374, "US bbl/d NORM.", "Barrel per day  |de|Barrel pro Tag  |fr|Barils par jour  |it|Barile al giorno  |es|Barril/día"},
    unitCodeEntry(32795),
    unitCodeEntry(32796),
    unitCodeEntry(32797),
    unitCodeEntry(32798),
    unitCodeEntry(32799),
    unitCodeEntry(32800),
    unitCodeEntry(32801),
    unitCodeEntry(32802),
    unitCodeEntry(32803),
    unitCodeEntry(32804),
    unitCodeEntry(32805),
    unitCodeEntry(32806),
    {1367, "Imp gal/s", "Imperial gallon per second  |de|Imperiale Gallonen pro Sekunde  |fr|Gallons imprériaux par seconde  |it|Gallone imperiale al secondo  |es|Galones imperiales/segundo"},
    {1368, "Imp gal/min", "Imperial gallon per minute  |de|Imperiale Gallonen pro Minute  |fr|Gallons imprériaux par minute  |it|Gallone imperiale al minuto  |es|Galones imperiales/minuto"},
    {1369, "Imp gal/h", "Imperial gallon per hour  |de|Imperiale Gallonen pro Stunde  |fr|Gallons imprériaux par heure  |it|Gallone imperiale all'ora  |es|Galones imperiales/hora"},
    {1370, "Imp gal/d", "Imperial gallon per day  |de|Imperiale Gallonen pro Tag  |fr|Gallons imprériaux par jour  |it|Gallone imperiale al giorno  |es|Galones imperiales/día"},
    {1466, "Imp Mgal/s", "Mega imperial gallon per second  |fr|Mégagallons impériaux par seconde  |it|Megagalloni imperiali al secondo  |es|Megagalones imperiales/segundo"},
    {1470, "Imp Mgal/min", "Mega imperial gallon per minute  |fr|Mégagallons impériaux par minute  |it|Megagalloni imperiali al minuto  |es|Megagalones imperiales/minuto"},
    {1474, "Imp Mgal/h", "Mega imperial gallon per hour  |fr|Mégagallons impériaux par minute  |it|Megagalloni imperiali all'ora  |es|Megagalones imperiales/hora"},
    {1478, "Imp Mgal/d", "Mega imperial gallon per day  |fr|Mégagallons impériaux par jour  |it|Megagalloni imperiali al giorno  |es|Megagalones imperiales/día"},
    unitCodeEntry(32807),
    unitCodeEntry(32808),
    unitCodeEntry(32809),
    unitCodeEntry(32810),
    unitCodeEntry(32811),
    unitCodeEntry(32812),
    unitCodeEntry(32813),
    unitCodeEntry(32814),
};

}  // namespace

// Calibration: gain compensation, low-flow cutoff and flow direction, each synchronised with its
// twin parameter after an edit; none has a handling step.
CDDObject* CAttributeCalculation::calc_trans1_calibration_factor(Context context, CDDObject* obj)
{
    // Each variable is built on one VariableSteps, in the order label, help, classes, type,
    // default, range or enumerators, formats, handling and post-edit actions, and done() returns
    // the result. Label and help strings start with English, followed by translations each tagged
    // |de|, |fr|, |it|, |es| or |sp|.
    VariableSteps v(*this, context, obj);
    v.label("Gain Compensation Factor  |de|Kompensationsfaktor  |fr|Facteur de compensation  "
            "|it|Fattore di compensazione  |es|Factor de compensación");
    v.help("Gain compensation value for the flow sensor, so that flow indication   is accurate as "
           "specified by the manufacturer.  |de|Kompensationsfaktor für Durchflußsensorverstärkung, "
           "um die vom Hersteller   angegeben Durchflußanzeige einzustellen.  |fr|Facteur de "
           "compensation pour amplification du capteur de débit pour   régler l'indication de débit "
           "spécifiée par le constructeur.  |it|Fattore di compensazione per rinforzo trasduttore di "
           "portata, per   impostare l'indicazione di portata dichiarata dal produttore.  |es|Factor "
           "de compensación para la amplificación del sensor de caudal   a fin de graduar la "
           "indicación de caudal especificada por el fabricante.");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(1.0);
    // Limits close the range at both ends, 0.1 to 9.9. The default 1.0 lies inside it.
    v.limits(0.1, 9.9);
    // Edit format 8.6f means width 8 with six decimals, so 1.0 edits as 1.000000 and fills the
    // width exactly. The display format drops the width but keeps the six decimals.
    v.editFormat("8.6f");
    v.displayFormat(".6f");
    // The post-edit method is named for a sync between trans1_k_factor_positive and this factor.
    // That k-factor is read and written at the fixed index 79 of transducer block 1.
    v.postEditActions({item::method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor});
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_low_flow_cutoff(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Low Flow Cut Off  |de|Einpkt. Schleichm.  |it|Soppressione delle quantità diffuse  "
            "|es|Supresión de flujo lento");
    v.help("Low flow threshold value underneath which the transmitter indicates   zero flow.  "
           "|de|Untere Durchflußschaltschwelle, unterhalb der der Meßumformer keinen   Durchfluß "
           "anzeigt.  |fr|Limite inférieure de commutation de débit sous laquelle le transmetteur   "
           "affiche un débit nul.  |it|Limite di attivazione inferiore di portata al di sotto del "
           "quale   non viene mostrata alcuna portata.  |es|Umbral del caudal lento por debajo del "
           "cual el transductor de medida   indica caudal cero. ");
    v.classes({14});
    v.floatType(0);
    v.defaultValue(0.0);
    // Only a minimum is set, so any value from 0.0 upward is accepted with no upper bound. The
    // default 0.0 sits exactly on that bound.
    v.minimum(0.0);
    // The post-edit method is named for a sync between trans1_on_value_low_flow_cutoff and this
    // cutoff.
    v.postEditActions({item::method_float_sync__trans1_on_value_low_flow_cutoff_WITH_trans1_low_flow_cutoff});
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_flow_direction(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Flow Direction  |de|Durchflußrichtung  |fr|Sens de débit  |it|Direzione della portata  "
            "|es|Sentido del flujo");
    v.help("Assigns an arbitrary positive or negative sign to the measured Flow   Rate value.  "
           "|de|Stellt dem Meßwert Durchfluß ein positives oder negatives Vorzeichen voran.  "
           "|fr|Assigne un signe positif ou négatif à la valeur de mesure du débit.  |it|Pone davanti "
           "al valore di misura della portata il segno positivo   o negativo.  |es|Asigna un signo "
           "positivo a negativo al valor medido de la velocidad de flujo");
    v.classes({14});
    v.enumeratedType(1, 0);
    // Default 0 is the +Direction entry. Only 0 and 1 are defined, so no other sign setting can be
    // chosen.
    v.defaultValue(0);
    v.enumerator(0, "+Direction  |de|+Richtung  |fr|Direction +  |it|+Direzione  |es|+ sentido");
    v.enumerator(1, "-Direction  |de|-Richtung  |fr|Direction -  |it|Direzione -  |es|- sentido");
    // The post-edit method is named for a sync between trans1_install_direction_sensor and this
    // direction.
    v.postEditActions({item::method_integer_sync__trans1_install_direction_sensor_WITH_trans1_flow_direction});
    return v.done();
}

// Zero point: the offset, its adjustment and its unit.
CDDObject* CAttributeCalculation::calc_trans1_zero_point(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Zero Point Offset  |de|Nullpunkt Offset  |fr|Offset point zéro  |it|Offset punto zero  "
            "|es|Offset punto cero");
    v.help("Offset compensation value for the flow sensor so that true zero flow   value can be "
           "indicated during no flow condition.  |de|Spezifiziert die Nullpunktkompensation, so das "
           "ein tatsächlicher   Nulldurchfluß erkannt wird.  |fr|Spécifie la compensation du point "
           "zéro de sorte qu'un débit nul réel   est identifié.  |it|Specifica la compensazione del "
           "punto zero, cosicchè viene individuato   un reale flusso zero.  |es|Especifica la "
           "compensación punto cero para permitir la detección   de un caudal efectivamente nulo.");
    v.classes({14});
    v.floatType(0);
    // Limits are symmetric, -1000 to 1000, and no default is set, unlike the calibration factor,
    // cutoff and direction above.
    v.limits(-1000, 1000);
    // Display format 4.0f shows no decimals and pads to four characters, so 12.6 shows as "  13".
    v.displayFormat("4.0f");
    // Unlike the calibration group above, all three zero point variables set ReadWrite handling
    // explicitly.
    v.handling(ReadWrite);
    // The post-edit method is named for a sync between trans1_zero_point_qx and this offset.
    // Commands for that item choose index 81 or 12 by phys_measid.
    v.postEditActions({item::method_float_sync__trans1_zero_point_qx_WITH_trans1_zero_point});
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_zero_point_adjust(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Zero Point Adjust  |de|Nullpunkteinstellung  |fr|Réglage du point zéro  |it|Impostazione "
            "del punto zero  |es|Ajuste punto cero");
    v.help("Initiates an adjustment cycle that determines the true zero point   offset value during "
           "no-flow process conditions.  |de|Startet einen Abgleichzyklus, der den Nullpunktoffset "
           "bei Stillstand   berechnet.  |fr|Initialise un circuit de compensation qui calcule la "
           "valeur d'offset   du point zéro à l'arrêt.  |it|Inizia un ciclo di compensazione che "
           "calcola il valore offset del   punto zero a impianto fermo.  |es|Inicia un ciclo de "
           "calibración que calcula el valor offset del punto   cero durante un paro del caudal.");
    v.classes({14});
    v.enumeratedType(1, 0);
    // Default 0 is the Cancel entry; 1, Execute, is the only other value.
    v.defaultValue(0);
    v.enumerator(0, "Cancel  |de|Abbrechen  |fr|Annuler  |it|Annulla  |es|Cancelar");
    v.enumerator(1, "Execute  |de|Ausführen  |fr|Exécuter  |it|Esegui  |es|Ejecutar");
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_zero_point_unit(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad");
    // kEngineeringUnitHelp is the shared help text for this unit, the volume flow unit and the
    // temperature unit.
    v.help(kEngineeringUnitHelp);
    v.classes({14});
    v.enumeratedType(2, 0);
    // The default 1062 is also the single enumerator, so mm/s is the only unit this variable
    // offers.
    v.defaultValue(1062);
    v.enumerator(1062, "mm/s",
                 "Millimeter per second  |de|Millimeter pro Sekunde  |fr|Millimètre par seconde  "
                 "|it|Millimetri al secondo  |es|Milimetros por segundo");
    v.handling(ReadWrite);
    return v.done();
}

// Nominal size of the measuring pipe and its length unit; a new unit adapts the nominal diameter.
CDDObject* CAttributeCalculation::calc_trans1_nominal_size(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Nominal size  |de|Istwert Durchmesser");
    v.help("Ideal size of the measuring pipe, or process pipe size for insertion type flow "
           "transmitter.  |de|Ideale Grösse der Messröhre, oder Arbeitsröhrengrösse des eingesetzten "
           "Durchflussmessers.");
    v.classes({14});
    v.floatType(-1);
    v.defaultValue(50.0);
    // The nominal size has Read handling, while its unit below is ReadWrite and carries the
    // post-edit method.
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_nominal_size_units(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Unit length  |de|Einheit Länge  |fr|Unité Longeur  |it|Unità lunghezza");
    v.help("Selects the unit for NOMINAL_SIZE parameter");
    v.classes({14});
    v.enumeratedType(2, 0);
    // Default 1013 matches the mm entry; the only alternative is 1019, inch.
    v.defaultValue(1013);
    v.enumerator(1013, "mm", "Millimeter  |fr|Millimètre  |it|Millimetri  |es|Milímentros");
    v.enumerator(1019, "in", "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas");
    v.handling(ReadWrite);
    // This is the only post-edit action in the nominal size pair. The nominal size variable itself
    // names none.
    v.postEditActions({item::method_Diameter_replace});
    return v.done();
}

// Volume flow: its unit and the sensor's usable lower and upper values.
CDDObject* CAttributeCalculation::calc_trans1_volume_flow_unit(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad");
    v.help(kEngineeringUnitHelp);
    v.classes({14});
    v.enumeratedType(2, 0);
    // The default 1351 has to stay one of the codes in kVolumeFlowUnits, where it appears as
    // unitCodeEntry(1351).
    v.defaultValue(1351);
    // kVolumeFlowUnits is passed whole, and its entries are of two kinds. unitCodeEntry(code)
    // takes a unit from the unit code table. Brace entries give code, symbol and multilingual
    // description inline, as for 1355 ml/d and the cubic foot, gallon and barrel units. A new unit
    // needs one entry of either kind, placed where the device order wants it.
    v.enumerators(kVolumeFlowUnits);
    v.handling(ReadWrite);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_volume_flow_lower_limit(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Lower Value Min  |de|Anfangswert Min  |fr|Valeur initiale min.  |it|Valore iniziale min  "
            "|es|Valor inicial mín. ");
    v.help("Defines the minimum usable value for the measuring range (sensor).  |de|Bestimmt den min. "
           "nutzbaren Wert für den Meßbereich (Sensor).  |fr|Définit la valeur min. utilisable pour "
           "l'étendue de mesure (capteur).  |it|Determina il valore minimo utilizzabile per il campo "
           "di misura (trasduttore).  |es|Define el valor mínimo utilizable para el rango de medida "
           "(sensor)");
    // Both limits take classes 11 and 14, where every other variable in this file takes 14 alone.
    v.classes({11, 14});
    v.floatType(-1);
    // The defaults -26397.9 and 26397.9 mirror each other, giving a range symmetric about zero.
    // Both limits have Read handling.
    v.defaultValue(-26397.9);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_volume_flow_upper_limit(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Upper Value Max  |de|Endwert Max  |fr|Valeur finale max.  |it|Valore finale max  "
            "|es|Valor final máx");
    v.help("Defines the maximum usable value for the measuring range (sensor).  |de|Bestimmt den max. "
           "nutzbaren Wert für den Meßbereich (Sensor).  |fr|Définit la valeur max. utilisable pour "
           "l'étendue de mesure (capteur).  |it|Determina il valore massimo utilizzabile per il campo "
           "di misura.   (trasduttore).  |es|Determina el máximo valor utilizable para el rango de "
           "medida (sensor).");
    v.classes({11, 14});
    v.floatType(-1);
    v.defaultValue(26397.9);
    v.handling(Read);
    return v.done();
}

// Temperature unit.
CDDObject* CAttributeCalculation::calc_trans1_temperature_unit(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.label("Unit temperature  |de|Einht.Temperatur  |fr|Unité Temperature  |it|Unità Temperatura");
    v.help(kEngineeringUnitHelp);
    v.classes({14});
    v.enumeratedType(2, 0);
    // Default 1001 is the °C entry, the middle of the three codes 1000, 1001 and 1002.
    v.defaultValue(1001);
    v.enumerator(1000, "K", "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI");
    v.enumerator(1001, "°C",
                 "degree Celsius; delta-T 1°C = delta-T 1K  |de|Grad Celsiuus ; delta-T 1°C = delta-T 1K  "
                 "|fr|Degré Celsius ; delta-T 1°C = delta-T 1K  |it|Gradi Celsius; delta T 1° C= delta T 1 K  "
                 "|es|Grado Celsius; delta T 1°C = delta T 1K");
    v.enumerator(1002, "°F",
                 "degree Fahrenheit  |de|Grad Fahrenheit  |fr|Degré Fahrenheit  |it|Gradi Fahrenheit  "
                 "|es|Grados Fahrenheit");
    v.handling(ReadWrite);
    return v.done();
}
