// DeviceSoftwareUpdateStateType is the software-update state of a device. It
// has no class of its own and no static members: values are
// clip::Enumeration<DeviceSoftwareUpdateStateType>, and
// get_device_software_update_state_table() gives the member names and CLIP
// texts (its entries' member pointers are null).
#pragma once

#include <cstdint>

#include "src/domain/types/clip/Enumeration.h"
#include "src/domain/types/clip/EnumerationTable.h"

namespace zubsdk {
namespace clip {

enum DeviceSoftwareUpdateStateType : int32_t {
  DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN = 0,
  DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NOT_UPDATABLE = 1,
  DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES = 2,
  DEVICE_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING = 3,
  DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL = 4,
  DEVICE_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING = 5,
  DEVICE_SOFTWARE_UPDATE_STATE_TYPE_BATTERY_LOW = 6,
  DEVICE_SOFTWARE_UPDATE_STATE_TYPE_IMAGE_REJECTED = 7,
  DEVICE_SOFTWARE_UPDATE_STATE_TYPE_ERROR = 8,
};

const EnumerationTable<Enumeration<DeviceSoftwareUpdateStateType>>& get_device_software_update_state_table();

}  // namespace clip
}  // namespace zubsdk
