// A core device whose catalogue entry is not a light's (the core's own
// devices have a light's entry or none), made on the C++ side: the test
// sensor family's templates are instantiated by the project's compiler only.
#pragma once

namespace zubsdk {
class DeviceInfo;
class IDevice;
}  // namespace zubsdk

namespace zub_test {

// A new sensor answering a copy of info as its entry; the caller owns it.
zubsdk::IDevice* make_device_with_entry(const zubsdk::DeviceInfo& info);

}  // namespace zub_test
