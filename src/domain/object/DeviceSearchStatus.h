// DeviceSearchStatus tells whether a bridge is searching for new lights and
// sensors (active), when it last scanned, and which devices the search has
// found so far. DOMAIN_TYPE_DEVICE_SEARCH_STATUS. The bridge state keeps one
// per bridge and hands out copies. A status is replaced, never merged:
// update_internal answers RETURN_CODE_NOT_SUPPORTED.
//
// Ownership: active and last scan are owned; getters return the stored
// pointers (valid until set again or the status dies); setters store a clone
// and delete the value they replace, and the stored pointer itself changes
// nothing. The found-device list is held by value and copied deeply. clone
// and get_deltas follow IDomainObject.h. Not locked.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"
#include "support/std/Vector.h"

namespace zubsdk {

class DeviceSearchStatus : public DomainObject {
 public:
  // One found device: its kind (202 light, 203 sensor), its identifier on the
  // bridge and its name, each text owned (null when absent). Copies are deep.
  struct DeviceInfo {
    DeviceInfo() = default;
    // Copies of both texts.
    DeviceInfo(DomainType type, const clip::String* identifier, const clip::String* name);
    DeviceInfo(const DeviceInfo& other);
    DeviceInfo& operator=(const DeviceInfo& other);
    DeviceInfo(DeviceInfo&&) noexcept = default;
    DeviceInfo& operator=(DeviceInfo&&) noexcept = default;
    ~DeviceInfo() = default;

    // Same identifier (nullable equality), kind and name.
    bool is_equal(const DeviceInfo& other) const;

    DomainType type = DOMAIN_TYPE_UNKNOWN;
    std::unique_ptr<clip::String> identifier;
    std::unique_ptr<clip::String> name;
  };

  using DeviceInfoList = zubsdk_lib::Vector<DeviceInfo>;

  // No identifier, no active flag, no last scan, no found devices.
  DeviceSearchStatus();
  // Clones of active and last_scan (null stays null) and a deep copy of
  // found_devices; no identifier.
  DeviceSearchStatus(const clip::Boolean* active, const clip::Date* last_scan, const DeviceInfoList& found_devices);
  ~DeviceSearchStatus() override;

  const clip::Boolean* is_active() const { return _active.get(); }
  void set_active(const clip::Boolean* active);
  const clip::Date* get_last_scan() const { return _last_scan.get(); }
  void set_last_scan(const clip::Date* last_scan);
  const DeviceInfoList& get_found_device_info() const { return _found_devices; }
  // Replaces the list by a deep copy (the own list changes nothing).
  void set_found_device_info(const DeviceInfoList& found_devices);

  // 24, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  // Clones of the values, a deep copy of the list, the same parent; no
  // identifier.
  DeviceSearchStatus* clone() const override;

  // A new status. When other is a DeviceSearchStatus: other's identifier,
  // active and last scan where they differ, and a copy of other's whole list
  // unless both lists hold equal entries in the same order.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // No identifier, no active flag, no last scan, no found devices.
  bool is_empty() const override;

  // other is a DeviceSearchStatus and both deltas are empty.
  bool equals(const IDomainObject& other) const override;

  // Always RETURN_CODE_NOT_SUPPORTED; nothing changes.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::Boolean> _active;
  clip::Held<clip::Date> _last_scan;
  DeviceInfoList _found_devices;
};

}  // namespace zubsdk
