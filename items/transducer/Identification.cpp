// The identification items: the manufacturer id, device id, software revision and profile revision
// as the device's physical block reports them (with their read commands) and as this description
// stands for them, plus filler variables for the block object record's other fields.
#include "Steps.h"

namespace {

// A value as the physical block reports it: no label, read-only, of the given type and size.
CDDObject* reportedValue(CAttributeCalculation& calc, Context context, CDDObject* obj,
                         void (VariableSteps::*type)(int), int size)
{
    VariableSteps v(calc, context, obj);
    v.emptyLabel();
    v.classes({14});
    (v.*type)(size);
    v.handling(Read);
    return v.done();
}

// The command that reads one such value from its relative index in the physical block.
CDDObject* readFromPhysicalBlock(CAttributeCalculation& calc, Context context, CDDObject* obj, std::int32_t index,
                                 std::int32_t variable)
{
    CommandSteps c(calc, context, obj);
    c.block(item::physical_block);
    c.index(index);
    c.read({{variable}});
    return c.done();
}

// A filler of a field of the given size: no label, no handling.
CDDObject* filler(CAttributeCalculation& calc, Context context, CDDObject* obj, int size)
{
    VariableSteps v(calc, context, obj);
    v.emptyLabel();
    v.classes({14});
    v.unsignedType(size);
    return v.done();
}

}  // namespace

// Manufacturer id
CDDObject* CAttributeCalculation::calc___GVR__phys_device_man_id(Context context, CDDObject* obj)
{
    return reportedValue(*this, context, obj, &VariableSteps::integerType, 2);
}

CDDObject* CAttributeCalculation::calc_read__GVR__phys_device_man_id(Context context, CDDObject* obj)
{
    return readFromPhysicalBlock(*this, context, obj, 10, item::__GVR__phys_device_man_id);
}

CDDObject* CAttributeCalculation::calc___GVR__device_man_id(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({12});
    v.integerType(2);
    v.defaultValue(17);
    return v.done();
}

// Device id
CDDObject* CAttributeCalculation::calc___GVR__phys_device_id(Context context, CDDObject* obj)
{
    return reportedValue(*this, context, obj, &VariableSteps::stringType, 16);
}

CDDObject* CAttributeCalculation::calc_read__GVR__phys_device_id(Context context, CDDObject* obj)
{
    return readFromPhysicalBlock(*this, context, obj, 11, item::__GVR__phys_device_id);
}

CDDObject* CAttributeCalculation::calc___GVR__DD_device_id(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({12});
    v.enumeratedType(1, 0);
    v.enumerator(0, "VANTOR LX PBUS  ");
    return v.done();
}

// Software revision
CDDObject* CAttributeCalculation::calc___GVR__phys_software_rev(Context context, CDDObject* obj)
{
    return reportedValue(*this, context, obj, &VariableSteps::stringType, 16);
}

CDDObject* CAttributeCalculation::calc_read__GVR__software_rev(Context context, CDDObject* obj)
{
    return readFromPhysicalBlock(*this, context, obj, 8, item::__GVR__phys_software_rev);
}

CDDObject* CAttributeCalculation::calc___GVR__software_rev(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({12});
    v.enumeratedType(1, 1);
    v.enumerator(0, "20300 PBUS      ");
    v.enumerator(1, "20301 PBUS      ");
    return v.done();
}

// Fillers, one per field size, for the fields of the block object record that no item takes
CDDObject* CAttributeCalculation::calc___GVR__dummy__8bit(Context context, CDDObject* obj)
{
    return filler(*this, context, obj, 1);
}

CDDObject* CAttributeCalculation::calc___GVR__dummy__16bit(Context context, CDDObject* obj)
{
    return filler(*this, context, obj, 2);
}

CDDObject* CAttributeCalculation::calc___GVR__dummy__32bit(Context context, CDDObject* obj)
{
    return filler(*this, context, obj, 4);
}

// Profile revision, read with the whole block object record (relative index 0)
CDDObject* CAttributeCalculation::calc___GVR__phys_profile_rev(Context context, CDDObject* obj)
{
    return reportedValue(*this, context, obj, &VariableSteps::integerType, 2);
}

CDDObject* CAttributeCalculation::calc_read__GVR__profile_rev(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(0);
    c.read({{item::__GVR__dummy__8bit}, {item::__GVR__dummy__8bit}, {item::__GVR__dummy__8bit},
            {item::__GVR__dummy__8bit}, {item::__GVR__dummy__32bit}, {item::__GVR__dummy__16bit},
            {item::__GVR__dummy__16bit}, {item::__GVR__phys_profile_rev}, {item::__GVR__dummy__8bit},
            {item::__GVR__dummy__16bit}, {item::__GVR__dummy__16bit}, {item::__GVR__dummy__8bit}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc___GVR__profile_rev(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({12});
    v.enumeratedType(2, 768);
    v.enumerator(768, "3.0");
    return v.done();
}

// Ident number
CDDObject* CAttributeCalculation::calc___GVR__ident_number(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({12});
    v.enumeratedType(2, 5413);
    v.enumerator(5413, "Vantor / LX / PA / V2.03.00");
    return v.done();
}
