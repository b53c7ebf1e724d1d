// The output of a totalizer block: the total value with its status pair, whose handling and lists
// follow the block's target mode and the current quality, the unit of the total, whose list follows
// the channel the block totalizes, and the unit relation of the block's value, preset and limits.
#include "Steps.h"

#include "StatusTables.h"
#include "TotalizerInstance.h"

using totalizer::TotalizerInstance;

namespace {

bool manual(VariableSteps& v, const TotalizerInstance& tot)
{
    return v.value(tot.of(item::func2_TOT_target_mode)) == kManualMode;
}

// Both status variables name the status limit method while the block is in manual mode.
ModeDependentStatus outputStatus(const TotalizerInstance& tot)
{
    return {tot.of(item::func2_TOT_target_mode), item::method_set_status_limit_1};
}

CDDObject* totalValue(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    VariableSteps v(calc, context, obj);
    v.label(tot.totalValueLabel);
    v.help("The function block parameter totalizer value contains the value of   the actual totalized value in a vendor-specific or configuration-adjusted   engineering unit.  "
           "|de|Aktueller Wert des Zählwerks. Dieser Wert hat eine Herstellerspezifische   oder Konfigurationabhängige Einheit.  "
           "|fr|Valeur courante du compteur. Cette valeur possède une unité spécifique   au constructeur ou dépendante de la configuration.  "
           "|it|Valore attuale del contatore. Questo valore ha un'unità specifica   del produttore o che dipende dalla configurazione.  "
           "|es|Valor actual del totalizador. Contiene una unidad física especificada   por el fabricante o dependiente de la configuración. ");
    v.classes({9, 15});
    v.floatType(-1);
    v.defaultValue(0.0);
    v.handlingIf([&] { return manual(v, tot); });
    return v.done();
}

CDDObject* totalStatusQuality(CAttributeCalculation& calc, Context context, CDDObject* obj,
                              const TotalizerInstance& tot)
{
    return outputStatusQualityVariable(calc, context, obj, outputStatus(tot), 19);
}

CDDObject* totalStatusLimit(CAttributeCalculation& calc, Context context, CDDObject* obj,
                            const TotalizerInstance& tot)
{
    return outputStatusLimitVariable(calc, context, obj, outputStatus(tot),
                                     tot.of(item::func2_TOT_total_status_quality), 0, 3);
}

constexpr int kMassChannel = 277;
constexpr int kVolumeChannel = 273;
constexpr int kNoChannel = 0;

constexpr EnumeratorEntry kMassUnits[] = {
    {1089, "g", " enum_grams_help"},
    {1088, "kg", " enum_kilograms_help"},
    {1092, "t", " enum_tons_metric_help"},
    {1093, "oz US", " enum_ounces_US_help"},
    {1094, "lb", " enum_pounds_help"},
    {34048, "ton", " enum_tons_US_help"},
};

constexpr EnumeratorEntry kVolumeUnits[] = {
    {1036, "cm³", "Cubic centimeter  |de|Kubikzentimeter  |fr|centimètre cube  |sp|centímetro cúbico  |it|centimetro cubo"},
    {1035, "dm³", "Cubic decimeter  |de|Kubikdezimeter  |fr|Décimètres cube  |sp|Decímetros cúbicos  |it|Decimetro cubo"},
    {1034, "m³", "Cubic meter  |de|Kubikmeter  |fr|Mètres cube  |sp|Metros cúbicos  |it|Metro cubo"},
    {1040, "ml", "Milliliters  |de|Milliliter  |fr|Millilitre  |sp|Milílitros  |it|Millilitri"},
    {1038, "l", "Liters  |de|Liter  |fr|Litre  |sp|Litros  |it|Litri"},
    {1041, "hl", "Hectoliters  |de|Hektoliter  |fr|Hectolitre  |sp|Hectolitros  |it|Ettolitri"},
    {33536, "Ml MEGA", "megaliters  |de|Megaliter  |fr|Mégalitre  |sp|Megalitros  |it|Megalitri"},
    {33537, "cc", " enum_cubic_centimeters_alt_help"},
    {33538, "af", "Acre foot"},
    {1043, "cf", "cubic foot"},
    {33539, "oz f", " enum_ounces_f_help"},
    {1048, "US gal", "US gal"},
    {33540, "US Mgal", "US Mgal"},
    {1051, "US bbl NORM.FL", "US bbl NORM.FL"},
    {33541, "US bbl BEER", "US bbl BEER"},
    {33542, "US bbl PETROCH", "US bbl PETROCH"},
    {33543, "US bbl TANK", "US bbl TANK"},
    {1049, "imp. gal", "imp. gal"},
    {33544, "imp. Mgal", "imp. Mgal"},
    {33545, "imp. bbl BEER", "imp. bbl BEER"},
    {33546, "imp. bbl PETROCH", "imp. bbl PETROCH"},
};

// A mass channel offers the mass units, a volume channel the volume units, no channel (0) both;
// any other channel leaves the list empty. Each comparison fetches the channel anew.
CDDObject* unitTot(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    VariableSteps v(calc, context, obj);
    v.label("Unit (Totalizer)  |de|Einheit (Zählwerk)  |fr|Unité (compteur)  |it|Unità (contatore)  |es|Unidad (totalizador)");
    v.help("Unit (Totalizer)  |de|Einheit (Zählwerk)  |fr|Unité (compteur)  |it|Unità (contatore)  |es|Unidad (totalizador)");
    v.classes({14});
    v.enumeratedType(2, 0);
    v.defaultValue(1034);
    if (v.value(tot.channelNew) == kMassChannel || v.value(tot.channelNew) == kNoChannel)
        v.enumerators(kMassUnits);
    if (v.value(tot.channelNew) == kVolumeChannel || v.value(tot.channelNew) == kNoChannel)
        v.enumerators(kVolumeUnits);
    v.handling(ReadWrite);
    return v.done();
}

// The unit of the total governs the total, the preset and the block's limits and hysteresis.
CDDObject* unitRelation(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& tot)
{
    UnitSteps u(calc, context, obj);
    u.unit(tot.of(item::func2_TOT_unit_tot));
    u.reread({tot.of(item::func2_TOT_total_value), tot.of(item::func2_TOT_preset_tot),
              tot.late(item::func2_TOT_lo_lo_lim), tot.late(item::func2_TOT_lo_lim),
              tot.late(item::func2_TOT_hi_lim), tot.late(item::func2_TOT_hi_hi_lim),
              tot.late(item::func2_TOT_alarm_hys)});
    return u.done();
}

} // namespace

TOTALIZER_CALLBACKS(, _TOT_total_value, totalValue)
TOTALIZER_CALLBACKS(, _TOT_total_status_quality, totalStatusQuality)
TOTALIZER_CALLBACKS(, _TOT_total_status_limit, totalStatusLimit)
TOTALIZER_CALLBACKS(, _TOT_unit_tot, unitTot)
TOTALIZER_CALLBACKS(, _tot_unit_relation, unitRelation)
