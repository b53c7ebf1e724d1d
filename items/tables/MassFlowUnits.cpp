#include "MassFlowUnits.h"

namespace {

constexpr EnumeratorEntry kMassFlow[] = {
    {1318, "g/s", "Gram per second  |de|Gramm pro Sekunde  |fr|Grammes par seconde  |it|Grammi al secondo  |es|Gramo/segundo"},
    {1319, "g/min", "Gram per minute  |de|Gramm pro Minute  |fr|Grammes par minute  |it|Grammi al minuto  |es|Gramo/minuto"},
    {1320, "g/h", "Gram per hour  |de|Gramm pro Stunde  |fr|Grammes par heure  |it|Grammi all'ora  |es|Gramo/hora"},
    {1321, "g/d", "Gram per day  |de|Gramm pro Tag  |fr|Gramme par jour  |it|Grammi al giorno  |es|Gramo/día"},
    {1322, "kg/s", "Kilogram per second  |de|Kilogramm pro Sekunde  |fr|Kilogrammes par seconde  |it|Chilogrammo al secondo  |es|Kilogramos por segundo"},
    {1323, "kg/min", "Kilogram per minute  |de|Kilogramm pro Minute  |fr|Kilogrammes par minute  |it|Chilogrammo al minuto  |es|Kilogramos por minuto"},
    {1324, "kg/h", "Kilogram per hour  |de|Kilogramm pro Stunde  |fr|Kilogrammes par heure  |it|Chilogrammo all'ora  |es|Kilogramos por hora"},
    {1325, "kg/d", "Kilogram per day  |de|Kilogramm pro Tag  |fr|Kilogrammes par jour  |it|Chilogrammo al giorno  |es|Kilogramo/día"},
    {1326, "t/s", "Metric ton per second; 1 t = 1000 kg  |de|Metrische Tonnen pro Sekunden; 1 t = 1000 kg  |fr|Tonne métrique par seconde ; 1 t = 10³ kg  |it|Tonnellate metriche al secondo;1 t = 10³ kg  |es|Tonelada métrica/segundo; 1 t = 1000 kg"},
    {1327, "t/min", "Metric ton per minute; 1 t = 1000 kg  |de|Metrische Tonne pro Minute; 1 t = 1000 kg  |fr|Tonnes métriques par minute  |it|Tonnellate metriche al minuto  |es|Tonelada métrica por minuto; 1 t = 1000 kg"},
    {1328, "t/h", "Metric ton per hour; 1 t = 1000 kg  |de|Metrische Tonne pro Stunde; 1 t = 1000 kg  |fr|Tonnes métriques par heure  |it|Tonnellate metriche all'ora  |es|Tonelada métrica por hora; 1 t = 1000 kg"},
    {1329, "t/d", "Metric ton per day  |de|Metrische Tonne pro Tag  |fr|Tonnes métriques par jour  |it|Tonnellate metriche al giorno  |es|Tonelada métrica por día"},
    {33280, "oz/s (US)", "ounce per second (US)"},
    {33281, "oz/min (US)", "ounce per minute (US)"},
    {33282, "oz/h (US)", "ounce per hour (US)"},
    {33283, "oz/d (US)", "ounce per day (US)"},
    {1330, "lb/s", "Pound per second  |de|Pfund pro Sekunde  |fr|Livres par seconde  |it|Libbre al secondo  |es|Libras por segundo"},
    {1331, "lb/min", "Pound per minute  |de|Pfund pro Minute  |fr|Livres par minute  |it|Libbre al minuto  |es|Libras por minuto"},
    {1332, "lb/h", "Pound per hour  |de|Pfund pro Stunde  |fr|Livres par heure  |it|Libbre all' ora  |es|Libras por hora"},
    {1333, "lb/d", "Pound per day  |de|Pfund pro Tag  |fr|Livres par jour  |it|Libbre al giorno  |es|Libra/día"},
    {33284, "ton/s", "ton per second (US)"},
    {33285, "ton/min", "ton per minute (US)"},
    {33286, "ton/h", "ton per hour (US)"},
    {33287, "ton/d", "ton per day (US)"},
};

}  // namespace

constinit const EnumeratorTable kMassFlowUnitEntries{kMassFlow};
