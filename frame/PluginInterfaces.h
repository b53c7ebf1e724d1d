// The plug-in's two interfaces as the host sees them: the calculation object and the information
// object. The order of the operations is part of the contract.
#pragma once

#include "HostInterfaces.h"

#include <cstdint>

// The interface as the host sees it; the order of the operations is part of the contract.
class IAttributeCalculation {
public:
    // The destructor is virtual so that deleting through this interface runs the destructor of the
    // derived object. GetAttributeCalculation hands out a CAttributeCalculation through this type,
    // and gives null when the allocation fails.
    virtual ~IAttributeCalculation() {}
    virtual void attachHost(IAttributeCalcHost* host) = 0;
    virtual bool isReady() = 0;
    virtual void detachHost() = 0;
    virtual void buildModel() = 0;
    // Which kinds and id ranges have attribute callbacks is listed in built::kAttributeCallbacks.
    virtual CDDObject* calculateAttributes01(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes02(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes03(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes04(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes05(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes06(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes07(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes08(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes09(Context context, CDDObject* obj) = 0;
    // Variables, menus and methods with ids from 1 to 2180 have validity functions, according to
    // built::kValidity.
    virtual bool calculateMenuValidity(Context context, CDDObject* menu) = 0;
    virtual CDDObject* calculateAttributes10(Context context, CDDObject* obj) = 0;
    virtual bool calculateMethodValidity(Context context, CDDObject* method) = 0;
    // Method bodies exist for method ids 1 to 2180, according to built::kMethods.
    virtual int executeMethod(Context context, CDDObject* method, std::int32_t executeArgument,
                              bool suppressAbort) = 0;
    virtual CDDObject* calculateAttributes11(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes12(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes13(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes14(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes15(Context context, CDDObject* obj) = 0;
    virtual bool calculateVariableValidity(Context context, CDDObject* variable) = 0;
    virtual CDDObject* calculateAttributes16(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes17(Context context, CDDObject* obj) = 0;
    virtual CDDObject* calculateAttributes18(Context context, CDDObject* obj) = 0;
};

// The eighteen attribute slots in order, for callers that drive each of them.
using AttributeSlot = CDDObject* (IAttributeCalculation::*)(Context, CDDObject*);
// Entry k holds calculateAttributes numbered k+1, so the array follows the numbers and not the
// declaration order. For example, entry 9 is calculateAttributes10, which is declared after
// calculateMenuValidity, so an index into this array is not a position among the declared
// operations.
inline constexpr AttributeSlot kAttributeSlots[] = {
    &IAttributeCalculation::calculateAttributes01, &IAttributeCalculation::calculateAttributes02,
    &IAttributeCalculation::calculateAttributes03, &IAttributeCalculation::calculateAttributes04,
    &IAttributeCalculation::calculateAttributes05, &IAttributeCalculation::calculateAttributes06,
    &IAttributeCalculation::calculateAttributes07, &IAttributeCalculation::calculateAttributes08,
    &IAttributeCalculation::calculateAttributes09, &IAttributeCalculation::calculateAttributes10,
    &IAttributeCalculation::calculateAttributes11, &IAttributeCalculation::calculateAttributes12,
    &IAttributeCalculation::calculateAttributes13, &IAttributeCalculation::calculateAttributes14,
    &IAttributeCalculation::calculateAttributes15, &IAttributeCalculation::calculateAttributes16,
    &IAttributeCalculation::calculateAttributes17, &IAttributeCalculation::calculateAttributes18,
};

// The information object: identification numbers, texts, resource ids, root menu names, paths.
class IAttributeCalcInformation {
public:
    // The destructor is virtual for the same reason as in the calculation interface.
    // GetInformation returns a CAttributeCalcInformation through this type, or null when the
    // allocation fails.
    virtual ~IAttributeCalcInformation() {}
    // CAttributeCalcInformation returns fixed constants for each numeric query.
    virtual std::int32_t getIdPrefix() = 0;
    virtual std::int32_t getManufacturerId() = 0;
    virtual std::int32_t getHostResourceId() = 0;
    virtual std::int32_t getSmallBitmapId() = 0;
    virtual CStrPP getManufacturerName() = 0;
    virtual std::int32_t getDeviceTypeId() = 0;
    virtual std::int32_t getIconId() = 0;
    virtual std::int32_t getLargeBitmapId() = 0;
    virtual CStrPP getDeviceName() = 0;
    virtual CStrPP getDescription() = 0;
    virtual std::int32_t getCategoryCode() = 0;
    virtual CStrPP getHelpFileName() = 0;
    // The index picks a root menu slot; a slot that has no menu, or an unlisted index, gives an
    // empty name.
    virtual CStrPP getRootMenuName(int index) = 0;
    // The list joins with commas the table names that have a non-empty value.
    virtual CStrPP getNameList() = 0;
    // The value returned is the first entry with that name, and it is empty when there is no such
    // entry.
    virtual CStrPP getNameValue(const CStrPP& name) = 0;
    virtual CStrPP getSpecialItemName(int index) = 0;
    // The stem and the DLL path are filled in by CAttributeCalcApp::InitInstance.
    virtual CStrPP getModulePathStem() = 0;
    virtual CStrPP getDllPath() = 0;
    virtual CStrPP getVersionLabel() = 0;
    virtual CStrPP getFileVersion() = 0;
    virtual CStrPP getSecondaryVersion() = 0;
    virtual CStrPP getTechnicalDescription() = 0;
    virtual CStrPP getBuildDate() = 0;
};
