// The bus unit methods: the first analog input block presents the measured value on the bus in the
// transducer block's volume-flow unit and over the process-value range.
//
// - The procedure asks the user to confirm and marks the request in the dataset (no command).
// - The offline confirmation's post-edit action copies the unit and the range in the dataset.
// - The online confirmation's post-edit action tells the device and reads back the output scale:
//   first the record with the unit, then the one with the range.
//
// Every member has class flag 14 and is always valid.
#include "MethodRun.h"
#include "Steps.h"
#include "Validity.h"

#include <cstdint>

namespace {

const char* const kProcedureLabel = "Set Unit to Bus  |de|Setze Einheit  |fr|Set Unit to Bus  |it|Set Unit to Bus";
const char* const kPostEditLabel = "Set unit to bus  |de|Setze Einheit";

void requestUnitToBus(MethodRun& m)
{
    int ret = 0;   // handed over, never assigned
    m.locals({Local::integer("ret", ret)});
    m.acknowledge("Apply the unit!  |de|Übernehmen Sie die Einheit, \nindem Sie 'OK' drücken!");
    m.putIntValue(item::phys_pa_set_unit_to_bus, 1);
    m.saveValues();
}

void setUnitToBusOffline(MethodRun& m)
{
    m.putIntValue(item::func1_AI_out_unit, m.getIntValue(item::trans1_volume_flow_unit));
    m.putFloatValue(item::func1_AI_out_lower_range_value, m.getFloatValue(item::func1_AI_pv_lower_range_value));
    m.putFloatValue(item::func1_AI_out_upper_range_value, m.getFloatValue(item::func1_AI_pv_upper_range_value));
    m.saveValues();
}

void setUnitToBusOnline(MethodRun& m)
{
    m.writeCommand(item::write_phys_pa_set_unit_to_bus);   // sends the constant 1
    m.readCommand(item::read_func1_AI_out_scale_2);        // the unit and decimal point
    m.readCommand(item::read_func1_AI_out_scale);          // the range ends
}

} // namespace

// One bus unit method: class flag 14.
#define BUS_UNIT_METHOD(name, label, access, statement) ALWAYS_VALID_METHOD(name, label, 14, access, statement)

BUS_UNIT_METHOD(meth_set_unit_to_bus, kProcedureLabel, ACCESS_ONLINE, requestUnitToBus(m))
BUS_UNIT_METHOD(set_unit_to_bus_offline_post_edit, kPostEditLabel, ACCESS_OFFLINE, setUnitToBusOffline(m))
BUS_UNIT_METHOD(set_unit_to_bus_online_post_edit, kPostEditLabel, ACCESS_ONLINE, setUnitToBusOnline(m))
