// SystemSoftwareUpdateVersionType is which generation of the bridge's
// software-update attributes a bridge speaks. It has no class of its own and
// no static members: values are
// clip::Enumeration<SystemSoftwareUpdateVersionType>, and
// get_system_software_update_version_table() gives the member names and CLIP
// texts (its entries' member pointers are null).
#pragma once

#include <cstdint>

#include "src/domain/types/clip/Enumeration.h"
#include "src/domain/types/clip/EnumerationTable.h"

namespace zubsdk {
namespace clip {

enum SystemSoftwareUpdateVersionType : int32_t {
  SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V1 = 0,
  SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2 = 1,
};

const EnumerationTable<Enumeration<SystemSoftwareUpdateVersionType>>& get_system_software_update_version_table();

}  // namespace clip
}  // namespace zubsdk
