// The display-matrix placeholders: one read-only enumerated byte with the default 0 in four forms
// (with or without help, with or without the one pointer enumerator), and their texts.
#include "ItemTest.h"

#include <cstdint>
#include <string>

namespace items_display_matrix_test {

using namespace itemtest;

// Adds nothing to ItemTest, so each test below uses only the helpers that ItemTest and the
// itemtest namespace provide.
class DisplayMatrixTest : public ItemTest {};

// Each object is first given a help, an extra class flag and WRITE handling. The checks then show
// which of these the callback replaces: the help only in rows that expect a help step, and the
// classes and handling in every row.
TEST_F(DisplayMatrixTest, FormsAtTheirBoundaries)
{
    // ITEM fills the id and callback fields, which is why each initializer below gives only the
    // help flag and the enumerator after it.
    struct Row {
        std::int32_t id;
        Callback callback;
        bool help;
        const char* enumerator;   // the description of the one enumerator 0, or null for none
    };
    const char* const display = "see Menu View: Display  |de|s. Men\xFC Ansicht: Me\xDFwertanzeige";
    // The literal is split after the escape before an "e" because a hex escape takes every hex
    // digit that follows it, so "\xE9e" would become a different single escape.
    const char* const access = "see Menu Device: Access code  |de|s. Men\xFC Ger\xE4t: Code Eingabe  "
                               "|fr|voir Menu Appareil: Entr\xE9" "e code  |it|vedere Menu Dispositivo: Codice accesso";
    const Row rows[] = {
        {ITEM(std_DevMat_V0H0), true, display},
        {ITEM(std_DevMat_V0H2), true, display},
        {ITEM(std_DevMat_V2H1), true, access},
        {ITEM(std_DevMat_V8H5), true,
         "see Menu Device: System reset  |de|s. Men\xFC Ger\xE4t: System Reset  |fr|voir Menu Appareil: Remise \xE0 "
         "z\xE9ro syst\xE8me  |it|vedere Menu Dispositivo: Reset sistema"},
        {ITEM(std_DevMat_V6H4), false, display},
        {ITEM(std_DevMat_V7H1_VH), false, display},
        {ITEM(std_simulate), false, "see Menu Device: Simulation  |de|s. Men\xFC Ger\xE4t: Simulation"},
        {ITEM(std_DevMat_V0H0_VH_VNX_RX), true, nullptr},
        {ITEM(std_Disp_V0H2_VH_VNX_RX), true, nullptr},
        {ITEM(std_Sensor_V6H9_VH_VNX_RX), true, nullptr},
        {ITEM(std_DevMat_EinhCorrVolumen), true, nullptr},
        {ITEM(mass5_text_unit_mass), false, nullptr},
        {ITEM(density4_factor_unit_density), false, nullptr},
    };
    // Every row builds a fresh object, so recorded calls and host calls from one row do not carry
    // into the next.
    for (const Row& row : rows) {
        // A help, a class flag of the ten and WRITE from before the call.
        std::unique_ptr<CDDObject> obj = object(row.id);
        // The object is used through its CDDVariable interface, as every row names a variable
        // item.
        auto& v = static_cast<CDDVariable&>(*obj);
        v.putHelp(CStrPP("before"));
        v.getClass()->putClassInfo(14, true);
        v.putHandling(HANDLING_WRITE, true);
        // The callback runs here, and the checks below read the calls it recorded.
        runOn(obj.get(), row.callback);
        // Tags each failure with the item's definition name, since one test body covers all the
        // rows.
        SCOPED_TRACE(v.getcDefinition()->name());

        // For example, std_simulate has no help but has an enumerator, so it expects "label
        // classes type default enumerators handling done". std_DevMat_V0H0_VH_VNX_RX expects
        // "label help classes type default handling done".
        const std::string steps = std::string("label") + (row.help ? " help" : "") + " classes type default" +
                                  (row.enumerator ? " enumerators" : "") + " handling done";
        EXPECT_EQ(stepsOf(calls), steps);
        // With a help step, putHelp must have replaced the preset text. Without one, the text set
        // before the call must survive.
        if (row.help) {
            EXPECT_NE(v.help()->str(), "before");
        } else {
            EXPECT_EQ(v.help()->str(), "before");
        }
        // The class list is the same for every row despite the flag set before the call, so the
        // flag does not remain after the callback's classes step.
        EXPECT_EQ(classesOf(v), "12");
        // Every form shares the same one-byte enumerated type with a maximum and default of 0.
        EXPECT_EQ(typeOf(*v.type()), "enumerated 1, max 0");
        EXPECT_EQ(number(*v.type()->defaultValue()), "int:0");
        // A row with a description expects exactly the one enumerator 0. A null row expects an
        // empty list, matching the missing "enumerators" step.
        if (row.enumerator) {
            EXPECT_EQ(valueTextsOf(v), (ValueTexts{{0, row.enumerator}}));
        } else {
            EXPECT_EQ(v.type()->enumerators().size(), 0u);
        }
        // Only read access remains, although WRITE was set before the call, so the handling step
        // replaces rather than adds.
        EXPECT_EQ(handlingOf(v), "R");
        // None of these callbacks asks the host for anything.
        EXPECT_TRUE(hostCalls().empty());
    }
}

// Labels and helps with position codes, tags out of order, bare identifiers and trailing blanks.
TEST_F(DisplayMatrixTest, TextsPassUnchanged)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        // Helps that start with a blank and an identifier are expected as written: not trimmed and
        // not looked up.
        const char* help;   // null: no help step
    };
    const Row rows[] = {
        {ITEM(std_DevMat_V0H0), "Volume flow  |de|Volumenfluss  |fr|D\xE9" "bit volum\xE9trique  |it|Portata volumetrica",
         "Calculated volume flow.  |de|Zeigt den berechneten Volumendurchflu\xDF an.  |fr|Indique le d\xE9" "bit "
         "volum\xE9trique calcul\xE9.  |it|Mostra la portata volumetrica calcolata.  |es|Indica el caudal calculado. "},
        {ITEM(std_DevMat_V0H1_VH),
         "V0H1   Calculated mass flow  |de|V0H1   Berechneter Massefluss  |fr|V0H1   D\xE9" "bit masse calc.  "
         "|sp|V0H1   Caudal m\xE1sico  |it|V0H1   Portata massa calc.",
         "Calculated mass flow.  |de|Zeigt den berechneten Massedurchfluss.  |fr|indique le d\xE9" "bit massique "
         "calcul\xE9.  |sp|indica el flujo de masa computado.  |it|Mostra la portata di massa calcolata."},
        {ITEM(std_DevMat_V0H2_VH), "Density value  |de|Dichtewert", "Density"},
        {ITEM(std_DevMat_V6H4_VH), "V6H4   Output value (AI1)  |de|V6H4   Ausgangswert (AI1)  "
                                   "|fr|V6H4   Output value (AI1)  |it|V6H4   Output value (AI1)", nullptr},
        {ITEM(std_DevMat_V0H0_VH_VNX_RX), "V0H0   Mass flow  |de|V0H0   Massefluss  |fr|V0H0   D\xE9" "bit masse  "
                                          "|it|V0H0   Portata massa", " trans_mass_flow_value_help"},
        {ITEM(std_DevMat_V1H5_VH_VNX_RX),
         "V1H5   Unit temperature  |de|V1H5   Einheit Temperatur  |fr|V1H5   Unit\xE9 Temperature  "
         "|it|V1H5   Unit\xE0 Temperatura",
         "Engineering unit to be displayed with the value representing temperature.  |de|Physikalische Einheit, mit "
         "der digitale Wert f\xFCr Temperaturen gekennzeichnet werden  |fr|Unit\xE9 physique affich\xE9" "e avec la "
         "valeur num\xE9rique repr\xE9sentant la   temp\xE9rature.  |it|Unit\xE0 fisica con cui vengono denominati "
         "valori digitali per temperature  |es|Unidad f\xEDsica que acompa\xF1" "a al valor digital de las temperaturas "},
        {ITEM(std_DevMat_V3H4_VH_VNX_RX),
         "V3H4   Empty pipe detection (EPD)  |de|V3H4   Messstoff\xFC" "berwachung (MS\xDC)  "
         "|fr|V3H4   D\xE9tection pres. produit (DPP)  |it|V3H4   Rilevazione tubo vuoto",
         "Empty pipe detection"},
        {ITEM(std_DevMat_V5H1_VH_VNX_RX), "V5H1    Ref.value density  |de|V5H1   Sollwert Dichte",
         " trans_density_ref_value_help"},
        {ITEM(std_DevMat_V5H2_VH_VNX_RX), "V5H2    Analyzing.Meas.point  |de|V5H1   Messst.ausmessen",
         " trans_service_testpoint_assign_help"},
        {ITEM(std_Sensor_V4H0_VH_VNX_RX), "V4H0   Temp. KM", " trans_flow_coef_temp_KM_help"},
        {ITEM(std_Sensor_V4H4_VH_VNX_RX), "V4H4   Cal.Temp. KD1", " trans_flow_coef_cal_temp_KD2_help"},
        {ITEM(std_Sensor_V6H3_VH_VNX_RX), "V6H3   min temp meas.tube  |de|V6H3   Min.Temp Traeger",
         " trans_carrier_temp_max_help"},
        {ITEM(std_DevMat_EinhCorrVolumen), "Unit Cor.volume  |de|Einht.Normvolumen", " std_DevMat_EinhCorrVolumen_help"},
        {ITEM(density4_factor_unit_density), "fctor. arb. density  |de|Faktor Dichteeht", nullptr},
    };
    for (const Row& row : rows) {
        // run creates the object and runs the callback in one call. Nothing is preset here, unlike
        // the first test.
        auto obj = run(row.id, row.callback);
        const CDDVariable& v = variable(obj);
        SCOPED_TRACE(v.getcDefinition()->name());
        EXPECT_EQ(v.label()->str(), row.label);
        if (row.help) {
            EXPECT_EQ(v.help()->str(), row.help);
        } else {
            // With nothing preset, a missing help is shown by the absence of any putHelp call
            // rather than by comparing text.
            EXPECT_EQ(countStarting("CDDVariable::putHelp"), 0);
        }
    }
}

}  // namespace items_display_matrix_test
