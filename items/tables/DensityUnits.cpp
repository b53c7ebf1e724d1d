#include "DensityUnits.h"

namespace {

constexpr EnumeratorEntry kDensity[] = {
    {1100, "g/cm³", "Grams per cubic centimeter  |de|Gramm pro Kubikzentimeter  |fr|Grammes par centimètre cube  |it|Grammi per centimetro cubo  |es|Gramos por centímetro cúbico"},
    {34304, "g/cc", "gram per cc"},
    {1099, "kg/dm³", "Kilograms per cubic decimeter  |de|Kilogramm pro Kubikdezimeter  |fr|Kilogrammes par décimètre cube  |it|Chilogrammi per decimetro  |es|Kilogramos/decímetro cúbico"},
    {1103, "kg/L", "Kilograms per liter  |de|Kilogramm pro Liter  |fr|Kilogrammes par litre  |it|Chilogrammi per litro  |es|Kilogramos por litro"},
    {1097, "kg/m³", "Kilograms per cubic meter  |de|Kilogramm pro Kubikmeter  |fr|Kilogrammes par mètre cube  |it|Chilogrammi per metro cubo  |es|Kilogramos por metro cúbico"},
    {34305, "SD 4°C", "SD 4°C"},
    {34306, "SD 15°C", "SD 15°C"},
    {34307, "SD 20°C", "SD 20°C"},
    {34308, "SG 4°C", "SG 4°C"},
    {34309, "SG 15°C", "SG 15°C"},
    {34310, "SG 20°C", "SG 20°C"},
    {1107, "lb/ft³", "Pounds per cubic foot  |de|Pfund pro Kubikfuß  |fr|Livres par pied cube  |it|Grammi per piede cubo  |es|Libras/pie cúbico"},
    {1108, "lb/gal", "Pounds per US gallon  |de|Pfund pro Kubikgallone  |fr|Livre par gallon US  |it|Libbre per gallone USA  |es|Libras/galón US"},
    {34311, "lb/US bbl NORM", "lb/US bbl NORM"},
    {34312, "lb/US bbl BEER", "lb/US bbl BEER"},
    {34313, "lb/US bbl PETR", "lb/US bbl PETR"},
    {34314, "lb/US bbl TANK", "lb/US bbl TANK"},
    {1430, "lb/imp.gal", "lb/imp.gal"},
    {34315, "lb/imp.bbl BEER", "lb/imp.bbl BEER"},
    {34316, "lb/imp.bbl PETR", "lb/imp.bbl PETR"},
};

}  // namespace

constinit const EnumeratorTable kDensityUnitEntries{kDensity};
