#pragma once

namespace zubsdk {

// The kind of a catalogue device entry. Only light entries exist.
enum DeviceInfoType : int {
  DEVICE_INFO_TYPE_LIGHT = 1,
};

}  // namespace zubsdk
