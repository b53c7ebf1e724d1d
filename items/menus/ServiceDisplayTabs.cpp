// The service tool's special-units subtab, the four display-control subtabs, the configuration and
// multiplex subtabs of the three display lines, and the display-test variable that one of them shows.
// Each offline tab stands beside its online twin, which shares its body; two choose some entries
// by the device variant (phys_measid).
#include "TwinBodies.h"

#include <array>

namespace {

// A display line's configuration or multiplex tab: its label and the parameter collection's members
// of the line's matrix group, in order (the main line has three, the others four).
struct DisplayLineTab {
    // The tab's label, kConfiguration or kMultiplex in each instance here.
    const char* label;
    // Four places fit the longest lines; with only three names given, aggregate initialization
    // leaves the fourth pointer null, and displayLineTab skips it.
    std::array<const char*, 4> members;   // unused places are null
};

using twinLabel::kConfiguration;
// This label carries no translation tags, unlike the bilingual labels elsewhere in these tabs.
constexpr const char* kMultiplex = "Multiplex";

// The main line uses the V4 members for configuration and V5 for multiplex, three each; the
// addition line uses V6 and V7, the information line V8 and V9, four each.
constexpr DisplayLineTab kMainLineConfiguration{
    kConfiguration, {"std_Disp_V4H0", "std_Disp_V4H1", "std_Disp_V4H2"}};
constexpr DisplayLineTab kMainLineMultiplex{
    kMultiplex, {"std_Disp_V5H0", "std_Disp_V5H1", "std_Disp_V5H2"}};
constexpr DisplayLineTab kAdditionLineConfiguration{
    kConfiguration, {"std_Disp_V6H0", "std_Disp_V6H1", "std_Disp_V6H2", "std_Disp_V6H3"}};
constexpr DisplayLineTab kAdditionLineMultiplex{
    kMultiplex, {"std_Disp_V7H0", "std_Disp_V7H1", "std_Disp_V7H2", "std_Disp_V7H3"}};
constexpr DisplayLineTab kInformationLineConfiguration{
    kConfiguration, {"std_Disp_V8H0", "std_Disp_V8H1", "std_Disp_V8H2", "std_Disp_V8H3"}};
constexpr DisplayLineTab kInformationLineMultiplex{
    kMultiplex, {"std_Disp_V9H0", "std_Disp_V9H1", "std_Disp_V9H2", "std_Disp_V9H3"}};

void displayLineTab(MenuSteps& m, const DisplayLineTab& tab)
{
    m.label(tab.label);
    m.items();
    // Members are read from profil_par in array order; for kMainLineConfiguration this yields
    // std_Disp_V4H0, V4H1 and V4H2 and stops at the null fourth place.
    for (const char* member : tab.members)
        if (member)
            m.memberEntry(item::profil_par, member);
}

} // namespace

void twin::Tab_s_QX_WK_Conf_Measured_var_Special_units_freie_Einheit(MenuSteps& m)
{
    m.label("Arbitrary Units  |de|Freie Einheit");
    m.items();
    // Only variant 2 lists the two volume-unit members; any other phys_measid leaves this tab with
    // a label and an empty item list.
    if (m.value(item::phys_measid) == 2) {
        m.memberEntry(item::profil_par, "std_Text_Vol_Einh");
        m.memberEntry(item::profil_par, "std_Faktor_Vol_Einh");
    }
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Measured_var_Special_units_freie_Einheit(
    Context context, CDDObject* obj)
{
    // The offline twin sets access first and the online one after the entries; both run the same
    // body, so a change to the entries reaches both.
    return twinMenu(*this, context, obj, kOfflineFirst,
                    twin::Tab_s_QX_WK_Conf_Measured_var_Special_units_freie_Einheit);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Measured_var_Special_units_freie_Einheit_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Measured_var_Special_units_freie_Einheit);
}

void twin::Tab_s_QX_WK_Conf_Display_Control_Betrieb(MenuSteps& m)
{
    m.label(twinLabel::kOperation);
    m.items();
    // The two amplifier software revisions are Qualified3 and std_DevMat_V2H2 is Qualified1; the
    // other entries carry no qualification.
    m.entry(item::phys_sw_rev_amp, Qualified3);
    m.entry(item::phys_sw_rev_amp_As_Integer, Qualified3);
    m.memberEntry(item::profil_par, "std_Disp_V3H0");
    m.entry(item::local_access_code);
    m.entry(item::local_define_private_code);
    m.memberEntry(item::profil_par, "std_DevMat_V2H2", Qualified1);
    m.entry(item::phys_access_code_counter);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Control_Betrieb(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_WK_Conf_Display_Control_Betrieb);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Control_Betrieb_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Display_Control_Betrieb);
}

void twin::Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen(MenuSteps& m)
{
    m.label("Basic config  |de|Grundeinstellungen");
    m.items();
    m.memberEntry(item::profil_par, "std_Disp_V3H0");
    // phys_measid is read again for each test; 4 adds the three DevMat V2 members and 8 adds V3H1
    // and the contrast, so for any other variant, such as 2, std_Disp_V3H0 stands alone.
    if (m.value(item::phys_measid) == 4) {
        m.memberEntry(item::profil_par, "std_DevMat_V2H0");
        m.memberEntry(item::profil_par, "std_DevMat_V2H1");
        m.memberEntry(item::profil_par, "std_DevMat_V2H2");
    }
    if (m.value(item::phys_measid) == 8) {
        m.memberEntry(item::profil_par, "std_Disp_V3H1");
        m.memberEntry(item::profil_par, "std_Disp_contrast");
    }
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Display_Control_Grundeinstellungen);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Control_EntVerriegelung(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    // Built with MenuSteps directly rather than twinMenu: offline access before the label, and the
    // item list stays empty.
    m.access(ACCESS_OFFLINE);
    m.label("Un-/Locking  |de|Ent/Verriegelung");
    m.items();
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Verweis3(Context context, CDDObject* obj)
{
    // Verweis3 is a variable rather than a menu, built with VariableSteps in the same
    // steps-then-done pattern; the Anzeige tab enters it.
    VariableSteps v(*this, context, obj);
    v.label("Test display  |de|Test Anzeige");
    v.classes({12});
    v.enumeratedType(1, 0);
    // This enumerator, value 0, is the only one the variable defines, and the variable is given
    // Read handling.
    v.enumerator(0, "Not available in PROFIBUS|de|Über PROFIBUS nicht verfügbar");
    v.handling(Read);
    return v.done();
}

// The offline tab qualifies the display damping, the online one does not.
void twin::Tab_s_QX_WK_Conf_Display_Control_Anzeige(MenuSteps& m, Qualification damping)
{
    m.label(twinLabel::kUserInterface);
    m.items();
    m.memberEntry(item::profil_par, "std_trans_hmi_assign_line");
    m.memberEntry(item::profil_par, "std_Zuordnung_Zeile2");
    m.memberEntry(item::profil_par, "std_Disp_V4H2");
    m.memberEntry(item::profil_par, "std_Disp_V4H1");
    // Only this damping member takes the passed qualification; every other entry is the same on
    // both twins.
    m.memberEntry(item::profil_par, "std_Disp_V3H1", damping);
    // The test-display variable built by calc_Verweis3 above.
    m.entry(item::Verweis3);
    m.memberEntry(item::profil_par, "std_Disp_contrast");
    m.entry(item::phys_hmi_lcd_backlight);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Control_Anzeige(Context context, CDDObject* obj)
{
    // The trailing argument reaches the body as damping: Qualified1 offline, NoQualification
    // online.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_WK_Conf_Display_Control_Anzeige, Qualified1);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Control_Anzeige_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_WK_Conf_Display_Control_Anzeige, NoQualification);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Main_line_Konfiguration(Context context, CDDObject* obj)
{
    // displayLineTab receives the record as its second argument; each of the six records gets one
    // offline and one online callback.
    return twinMenu(*this, context, obj, kOfflineFirst, displayLineTab, kMainLineConfiguration);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Main_line_Konfiguration_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, displayLineTab, kMainLineConfiguration);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Main_line_Multiplex(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, displayLineTab, kMainLineMultiplex);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Main_line_Multiplex_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, displayLineTab, kMainLineMultiplex);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Add_line_Konfiguration(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, displayLineTab, kAdditionLineConfiguration);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Add_line_Konfiguration_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, displayLineTab, kAdditionLineConfiguration);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Add_line_Multiplex(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, displayLineTab, kAdditionLineMultiplex);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Add_line_Multiplex_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, displayLineTab, kAdditionLineMultiplex);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Info_line_Konfiguration(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, displayLineTab, kInformationLineConfiguration);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Info_line_Konfiguration_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, displayLineTab, kInformationLineConfiguration);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Info_line_Multiplex(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, displayLineTab, kInformationLineMultiplex);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Info_line_Multiplex_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, displayLineTab, kInformationLineMultiplex);
}
