// SystemSoftwareUpdateStateType is the software-update state of the bridge as
// a whole. It has no class of its own and no static members: values are
// clip::Enumeration<SystemSoftwareUpdateStateType>, and
// get_system_software_update_state_table() gives the member names and CLIP
// texts (its entries' member pointers are null).
#pragma once

#include <cstdint>

#include "src/domain/types/clip/Enumeration.h"
#include "src/domain/types/clip/EnumerationTable.h"

namespace zubsdk {
namespace clip {

enum SystemSoftwareUpdateStateType : int32_t {
  SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN = 0,
  SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES = 1,
  SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING = 2,
  SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_ANY_READY_TO_INSTALL = 3,
  SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_ALL_READY_TO_INSTALL = 4,
  SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING = 5,
};

const EnumerationTable<Enumeration<SystemSoftwareUpdateStateType>>& get_system_software_update_state_table();

}  // namespace clip
}  // namespace zubsdk
