// A fixture for the tests of menu callbacks: the host's collections hold the members the menus name
// (each with the description "about <member>"), and readers turn a menu into its entries, its access
// and the point at which the callback set the access.
#pragma once

#include "ItemTest.h"

#include <string>
#include <utility>

namespace itemtest {

inline const CDDMenu& menu(const std::unique_ptr<CDDObject>& obj) { return static_cast<const CDDMenu&>(*obj); }

// The entries of a menu as "name", "name q1", a member entry with its description in brackets.
inline Calls entriesOf(const CDDMenu& menu)
{
    Calls out;
    if (!menu.items())
        return {"<no item list>"};
    for (const CDDMenuItem& item : menu.items()->items()) {
        std::string text = item.definition() ? item.definition()->name() : "<no definition>";
        if (item.description())
            text += " [" + item.description()->str() + "]";
        for (const auto& [kind, set] : item.qualifications())
            text += " q" + std::to_string(kind) + (set ? "" : "=false");
        out.push_back(text);
    }
    return out;
}

class MenuTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        const std::pair<const char*, std::int32_t> parameters[] = {
            {"std_phys_actual_error_code", item::phys_actual_error_code},
            {"std_phys_prev_sys_cond", item::phys_prev_sys_cond},
            {"std_Service_V0H3", item::trans1_alarm_delay},
            {"std_Operating_hours", item::phys_operating_hours},
            {"std_DevMat_V1H1", item::trans1_volume_flow_unit},
            {"std_DevMat_V1H4", item::trans1_nominal_size_units},
            {"std_Zuordnung_Zeile2", item::phys_hmi_assign_line_2},
            {"std_DevMat_V8H0", item::trans1_install_direction_sensor},
            {"std_DevMat_V8H1", item::trans1_system_damping},
            {"std_DevMat_V8H2", item::trans1_integration_time},
            {"std_DevMat_V8H3", item::trans1_positive_zero_return},
            {"std_DevMat_V9H0", item::trans1_k_factor_positive},
            {"std_DevMat_V9H1", item::trans1_k_factor_negative},
            {"std_DevMat_V9H2", item::trans1_zero_point_qx},
            {"std_DevMat_V9H3", item::trans1_nominal_diameter},
            {"std_DevMat_V9H5", item::trans1_measuring_periode},
            {"std_DevMat_V9H6", item::trans1_shot_time},
            {"std_DevMat_V4H6", item::trans1_epd_electrode},
            {"std_trans1_epd_adjustment", item::trans1_epd_adjustment},
            {"std_func2_TOT_mode_tot", item::func2_TOT_mode_tot},
            {"std_func3_TOT_mode_tot", item::func3_TOT_mode_tot},
            {"std_func4_TOT_mode_tot", item::func4_TOT_mode_tot},
        };
        for (const auto& [name, id] : parameters)
            addMember("profil_par", name, id);
    }

    void addMember(const std::string& collection, const char* name, std::int32_t id)
    {
        host.collections[collection].push_back({name, *calc.definition(id), std::string("about ") + name});
    }

    // Where the last run set the access: "first", "before items", "after items", or what else.
    std::string accessPoint() const
    {
        const std::size_t at = first("CDDMenu::putAccess(");
        if (count("CDDMenu::putAccess(0)") + count("CDDMenu::putAccess(1)") != 1)
            return "not once";
        if (at == 0)
            return "first";
        if (at + 1 < calls.size() && calls[at + 1] == "CDDMenu::setMenuItems()" && at > 0 &&
            calls[at - 1].rfind("CDDMenu::put", 0) == 0)
            return "before items";
        if (at + 2 == calls.size() && calls.back() == "CDDObject::putAttributesAvailable(true)")
            return "after items";
        return "elsewhere";
    }

    // The texts of the last run: the label calls, and the help calls.
    long labelCalls() const { return countStarting("CDDMenu::putLabel("); }
};

} // namespace itemtest
