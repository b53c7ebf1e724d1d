// The physical block's pages and identification tabs: access and its place, label, help, entries
// in order with their qualifications.
#include "ItemTest.h"

#include <cstdint>
#include <optional>
#include <string>

namespace items_physical_pages_test {

using namespace itemtest;

// Where putAccess must fall in the recorded calls. With First it must come before the first
// putLabel. With Last it must be the second-to-last call, directly before the closing
// putAttributesAvailable(true).
enum AccessPlace { First, Last };

// Adds only a helper that renders a menu's entries as strings, so each case can compare its whole
// entry list with a single EXPECT_EQ.
class PhysicalPagesTest : public ItemTest {
protected:
    // The entries of a menu as "name" or "name q1".
    static Names entries(const CDDMenu& menu)
    {
        // Entries are pushed in the menu's own item order, so a reordered menu fails the
        // comparison, not only a changed one.
        Names out;
        for (const CDDMenuItem& item : menu.items()->items()) {
            std::string text = item.definition()->name();
            // Each qualification is appended as " q<kind>", with "=false" when its flag is unset.
            // For example, kind 1 set on phys_tag_desc yields "phys_tag_desc q1". No expected list
            // here contains "=false", so every qualification shown in these cases must be set.
            for (const auto& [kind, set] : item.qualifications())
                text += " q" + std::to_string(kind) + (set ? "" : "=false");
            out.push_back(text);
        }
        return out;
    }
};

TEST_F(PhysicalPagesTest, MenusCarryAccessLabelHelpAndEntries)
{
    // One expected menu: its access type, where putAccess is issued, its label, its optional help
    // and its entries written in the form produced by entries().
    struct Case {
        std::int32_t id;
        Callback callback;
        enumDDAccessType access;
        AccessPlace place;
        const char* label;
        std::optional<std::string> help;
        Names entries;
    };
    // Shared by the Tab_s_ and Tab_m_ variants, which carry the same texts but differ in access
    // placement and in which entries are qualified.
    const char* const identification =
        "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación";
    const char* const operationUnit =
        "Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  |es|Unidad operativa";
    const char* const device = "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato";
    // The Tab_m_ cases expect access First, and all others expect Last. The qualified entries also
    // differ between the two identification variants: for example, the serial number is qualified
    // on Tab_s_ident_device, but the ident number and install date are qualified on
    // Tab_m_ident_device.
    const Case cases[] = {
        {ITEM(Page_diagnosis_phys_block), ACCESS_ONLINE, Last,
         "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico",
         std::nullopt,
         {"phys_blk_object", "phys_blk_parent_class", "phys_blk_class", "phys_blk_dd_reference", "phys_blk_dd_rev",
          "phys_blk_profile", "phys_blk_profile_rev", "phys_st_rev", "phys_actual_mode"}},
        {ITEM(Page_reset), ACCESS_ONLINE, Last,
         "Master Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset maestro",
         "Commands the field device electronics to reset.  |de|Bewirkt ein Rücksetzen der Feldgeräte-Elektronik.  "
         "|fr|Commande la remise à zéro du système électronique de l'appareil de terrain.  |it|Genera un reset della "
         "parte elettronica degli apparecchi di campo.  |es|Efectúa un reset de la electrónica del aparato de campo.",
         {"phys_diagnosis", "method_phys_factory_reset_params", "method_phys_factory_reset_warm",
          "method_phys_factory_reset_address"}},
        {ITEM(Tab_s_ident), ACCESS_OFFLINE, Last, identification, std::nullopt,
         {"Tab_s_ident_opunit", "Tab_s_ident_device"}},
        {ITEM(Tab_s_ident_opunit), ACCESS_OFFLINE, Last, operationUnit, std::nullopt,
         {"phys_tag_desc", "phys_descriptor", "phys_message"}},
        {ITEM(Tab_m_ident), ACCESS_OFFLINE, First, identification, std::nullopt,
         {"Tab_m_ident_opunit", "Tab_m_ident_device"}},
        {ITEM(Tab_m_ident_opunit), ACCESS_OFFLINE, First, operationUnit, std::nullopt,
         {"phys_tag_desc q1", "phys_descriptor", "phys_message"}},
        {ITEM(Tab_s_certificates), ACCESS_OFFLINE, Last,
         "Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et homologations  "
         "|it|Certificati e omologazioni  |es|Certificados y homologaciones",
         std::nullopt, {"phys_device_certification q1"}},
        {ITEM(Tab_s_ident_device), ACCESS_OFFLINE, Last, device, std::nullopt,
         {"phys_device_man_id", "phys_device_id", "phys_device_ser_num q1", "phys_software_rev", "phys_hardware_rev",
          "phys_blk_profile_rev", "phys_st_rev", "phys_ident_number", "phys_install_date"}},
        {ITEM(Tab_m_ident_device), ACCESS_OFFLINE, First, device, std::nullopt,
         {"phys_device_man_id", "phys_device_id", "phys_device_ser_num", "phys_software_rev", "phys_hardware_rev",
          "phys_blk_profile_rev", "phys_st_rev", "phys_ident_number q1", "phys_install_date q1"}},
    };
    for (const Case& c : cases) {
        // Names the item in any failure message, since all cases run inside one test.
        SCOPED_TRACE(calc.definition(c.id)->name());
        auto obj = run(c.id, c.callback);
        // The object from run is viewed as a CDDMenu. Each case in this table therefore has to
        // build a menu.
        const auto& menu = static_cast<const CDDMenu&>(*obj);
        EXPECT_EQ(menu.access(), c.access);
        EXPECT_EQ(menu.label()->str(), c.label);
        // Help is lifted into an optional string. A menu without help then matches std::nullopt,
        // and a menu with help is compared by its text.
        EXPECT_EQ(menu.help() ? std::optional<std::string>(menu.help()->str()) : std::nullopt, c.help);
        EXPECT_EQ(entries(menu), c.entries);

        // Access once, before the label or after the last entry; texts empty first; the list
        // before its first entry; attributes available last; no host call.
        EXPECT_EQ(countStarting("CDDMenu::putAccess"), 1);
        // The index of the first putAccess in the recorded calls. The check above allows only one.
        const std::size_t access = first("CDDMenu::putAccess");
        if (c.place == First) {
            EXPECT_LT(access, first("CDDMenu::putLabel"));
        } else {
            // calls.size() - 2 puts access right before the last call, which the check below pins
            // to putAttributesAvailable(true).
            EXPECT_EQ(access, calls.size() - 2);
        }
        // The first label call clears the label with an empty string before the real text is put.
        EXPECT_EQ(calls[first("CDDMenu::putLabel")], "CDDMenu::putLabel(\"\")");
        // When help is present, it goes through the same two-step pattern as the label, empty then
        // text. When help is absent, putHelp is never called.
        EXPECT_EQ(countStarting("CDDMenu::putHelp"), c.help ? 2 : 0);
        // The item list is installed on the menu before any entry is added to it.
        EXPECT_LT(first("CDDMenu::setMenuItems"), first("CDDMenuItemList::Add"));
        EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)");
        // The whole calculation for a page or tab completes from constant data, without calling
        // back into the host.
        EXPECT_TRUE(hostCalls().empty());
    }
}

}  // namespace items_physical_pages_test
