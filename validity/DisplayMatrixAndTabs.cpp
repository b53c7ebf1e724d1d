// Validity of the display-matrix placeholders, the unit helpers, the transducer variables of
// access, reset and diameter, the physical block's pages, the identification tabs and the
// software-revision helpers.
//
// The placeholders named with _VNX_RX and the unit helpers serve the device variants that
// phys_measid codes as 4 and 8, which are no model of this device (1 is the LX, 2 the MX model):
// they stay invalid with either model and become valid only if the host holds 4 or 8.
#include "Validity.h"

// ---- conditions on the device variant ----

// Matrix, display and sensor positions of the variants 4 and 8, and their corrected-volume and
// arbitrary mass, volume and density units: one fetch of the variant.
VALID_FOR_VARIANTS(std_DevMat_V0H0_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V0H2_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V0H3_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V0H4_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V0H5_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V1H2_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V1H3_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V1H4_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V1H5_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V3H1_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V3H2_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V3H3_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V3H4_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V3H5_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V3H6_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V3H7_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V4H0_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V4H2_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V4H3_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V4H4_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V5H0_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V5H1_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V5H2_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V5H3_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V5H4_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V8H1_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_DevMat_V8H2_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Disp_V0H2_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Disp_V9H2_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Disp_V9H3_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Disp_V9H4_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Disp_V9H5_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Disp_V9H6_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Disp_V9H7_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Disp_V9H8_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Disp_V9H9_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V3H0_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V3H1_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V3H2_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V3H4_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V4H0_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V4H1_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V4H2_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V4H3_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V4H4_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V5H0_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V5H1_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V5H2_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V5H3_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V5H4_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V5H5_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V6H0_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V6H1_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V6H2_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V6H3_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V6H4_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V6H5_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V6H6_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V6H7_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V6H8_VH_VNX_RX, 4, 8)
VALID_FOR_VARIANTS(std_Sensor_V6H9_VH_VNX_RX, 4, 8)

// The unit helpers carry the same condition.
VALID_FOR_VARIANTS(std_DevMat_EinhCorrVolumen, 4, 8)
VALID_FOR_VARIANTS(mass5_text_unit_mass, 4, 8)
VALID_FOR_VARIANTS(mass5_factor_unit_mass, 4, 8)
VALID_FOR_VARIANTS(volume1_text_unit_volume, 4, 8)
VALID_FOR_VARIANTS(volume1_factor_unit_volume, 4, 8)
VALID_FOR_VARIANTS(density4_text_unit_density, 4, 8)
VALID_FOR_VARIANTS(density4_factor_unit_density, 4, 8)

// ---- always valid ----

// Matrix positions of every variant.
ALWAYS_VALID(std_DevMat_V0H0)
ALWAYS_VALID(std_DevMat_V0H0_VH)
ALWAYS_VALID(std_DevMat_V0H1_VH)
ALWAYS_VALID(std_DevMat_V0H1)
ALWAYS_VALID(std_DevMat_V0H2_VH)
ALWAYS_VALID(std_DevMat_V0H2)
ALWAYS_VALID(std_DevMat_V2H0)
ALWAYS_VALID(std_DevMat_V2H1)
ALWAYS_VALID(std_DevMat_V6H4)
ALWAYS_VALID(std_DevMat_V6H4_VH)
ALWAYS_VALID(std_DevMat_V6H5)
ALWAYS_VALID(std_DevMat_V6H6)
ALWAYS_VALID(std_DevMat_V6H7)
ALWAYS_VALID(std_DevMat_V7H1_VH)
ALWAYS_VALID(std_DevMat_V8H5)

// The simulation placeholder.
ALWAYS_VALID(std_simulate)

// Transducer block: sensor installation, access code and level, resets, diameters.
ALWAYS_VALID(trans1_install_direction_sensor)
ALWAYS_VALID(trans1_access_code)
ALWAYS_VALID(trans1_status_access)
ALWAYS_VALID(trans1_system_reset)
ALWAYS_VALID(trans1_system_reset_device)
ALWAYS_VALID(trans1_nominal_diameter)
ALWAYS_VALID(trans1_positive_zero_return)
ALWAYS_VALID(trans1_actual_diameter)

// The physical block's diagnosis and reset pages.
ALWAYS_VALID(Page_diagnosis_phys_block)
ALWAYS_VALID(Page_reset)

// Identification tabs.
ALWAYS_VALID(Tab_s_ident)
ALWAYS_VALID(Tab_s_ident_opunit)
ALWAYS_VALID(Tab_m_ident)
ALWAYS_VALID(Tab_m_ident_opunit)
ALWAYS_VALID(Tab_s_certificates)
ALWAYS_VALID(Tab_s_ident_device)
ALWAYS_VALID(Tab_m_ident_device)

// Software-revision helpers of the physical block.
ALWAYS_VALID(phys_software_rev_numeric)
ALWAYS_VALID(phys_software_rev_000)
ALWAYS_VALID(phys_software_rev_001)
ALWAYS_VALID(phys_software_rev_002)
ALWAYS_VALID(phys_software_rev_003)
ALWAYS_VALID(phys_software_rev_004)
ALWAYS_VALID(phys_software_rev_005)
ALWAYS_VALID(phys_software_rev_rest)
