// What the manufacturer variable carries whichever list of company names the build compiled in.
#pragma once

#include "ItemTest.h"

namespace itemtest {

class ManufacturerTest : public ItemTest {
protected:
    // Runs the callback on an object that arrives writable and with other class flags set, and
    // checks every attribute but the company entries; returns the enumerators.
    Entries manufacturers()
    {
        auto obj = object(item::phys_device_man_id);
        auto& fresh = static_cast<CDDVariable&>(*obj);
        fresh.putHandling(HANDLING_WRITE, true);
        fresh.getClass()->putClassInfo(12, true);
        runOn(obj.get(), &CAttributeCalculation::calc_phys_device_man_id);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), "Manufacturer  |de|Hersteller  |fr|Constructeur  |it|Costruttore  |es|Fabricante");
        EXPECT_EQ(v.help()->str().rfind("References a specific manufacturer, which is usually a company name,   that", 0),
                  0u);
        EXPECT_EQ(v.help()->str().back(), ' ');
        EXPECT_EQ(classesOf(v), "14");
        EXPECT_EQ(typeOf(*v.type()), "enumerated 2, max 253");
        EXPECT_EQ(valuesOf(*v.type()), "default int:17");
        EXPECT_EQ(handlingOf(v), "R");
        EXPECT_EQ(stepsOf(calls), "label help classes type default enumerators handling done");
        EXPECT_EQ(storeCalls, 0);
        Entries entries = enumeratorsOf(v);
        // The four reserved codes close the list.
        const Entries reserved = {
            {250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado", ""},
            {251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin", ""},
            {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido", ""},
            {253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial", ""},
        };
        EXPECT_GE(entries.size(), 5u);
        if (entries.size() >= 4) {
            EXPECT_EQ(Entries(entries.end() - 4, entries.end()), reserved);
        }
        for (const Entry& e : entries)
            EXPECT_EQ(e.help, "") << e.value;
        // A second call on the same object gives the same list, not twice the list.
        runOn(obj.get(), &CAttributeCalculation::calc_phys_device_man_id);
        EXPECT_EQ(enumeratorsOf(variable(obj)), entries);
        return entries;
    }
};

} // namespace itemtest
