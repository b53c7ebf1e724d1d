// Compiled on its own, so that a build (or a test) can put the company names of a full list in
// place of the one entry this source carries: VANTOR_MANUFACTURER_NAMES names the generated rows.
#include "Manufacturers.h"

namespace {

constexpr EnumeratorEntry kManufacturers[] = {
#ifdef VANTOR_MANUFACTURER_NAMES
#include VANTOR_MANUFACTURER_NAMES
#else
    {17, "Kestrova", ""},
#endif
    {250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado", ""},
    {251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin", ""},
    {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido", ""},
    {253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial", ""},
};

}  // namespace

constinit const EnumeratorTable kManufacturerEntries{kManufacturers};
