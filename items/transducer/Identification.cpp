// The identification items: the manufacturer id, device id, software revision and profile revision
// as the device's physical block reports them (with their read commands) and as this description
// stands for them, plus filler variables for the block object record's other fields.
#include "Steps.h"

// Manufacturer id
CDDObject* CAttributeCalculation::calc___GVR__phys_device_man_id(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({14});
    v.integerType(2);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_read__GVR__phys_device_man_id(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(10);
    c.read({{item::__GVR__phys_device_man_id}});
    return c.done();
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
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({14});
    v.stringType(16);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_read__GVR__phys_device_id(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(11);
    c.read({{item::__GVR__phys_device_id}});
    return c.done();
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
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({14});
    v.stringType(16);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_read__GVR__software_rev(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(8);
    c.read({{item::__GVR__phys_software_rev}});
    return c.done();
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
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({14});
    v.unsignedType(1);
    return v.done();
}

CDDObject* CAttributeCalculation::calc___GVR__dummy__16bit(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({14});
    v.unsignedType(2);
    return v.done();
}

CDDObject* CAttributeCalculation::calc___GVR__dummy__32bit(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({14});
    v.unsignedType(4);
    return v.done();
}

// Profile revision, read with the whole block object record (relative index 0)
CDDObject* CAttributeCalculation::calc___GVR__phys_profile_rev(Context context, CDDObject* obj)
{
    VariableSteps v(*this, context, obj);
    v.emptyLabel();
    v.classes({14});
    v.integerType(2);
    v.handling(Read);
    return v.done();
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
