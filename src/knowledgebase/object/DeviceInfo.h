// A DeviceInfo is the catalogue's record of a device model: what it is called,
// who makes it and which features it supports. LightInfo derives from it.
//
// Ownership: entries inside the catalogue are owned by it and never change
// after loading; callers that keep one beyond the call clone it. Several
// threads may read one entry; changing an entry (the setters) needs the
// caller's own exclusion.
#pragma once

#include <string>

#include "src/knowledgebase/object/DeviceInfoType.h"
#include "src/knowledgebase/object/Manufacturer.h"
#include "support/std/Vector.h"

namespace zubsdk {

class DeviceInfo {
 public:
  explicit DeviceInfo(DeviceInfoType type);
  DeviceInfo(DeviceInfoType type, std::string product_name, Manufacturer manufacturer,
             zubsdk_lib::Vector<std::string> supported_features, std::string friendly_name);
  DeviceInfo(const DeviceInfo& other) = default;
  DeviceInfo& operator=(const DeviceInfo& other) = default;
  virtual ~DeviceInfo() = default;

  // A new copy of the same kind; the caller deletes it.
  virtual DeviceInfo* clone() const;

  DeviceInfoType get_type() const { return _type; }
  // Texts point into the entry and live as long as it.
  const char* get_product_name() const { return _product_name.c_str(); }
  const char* get_friendly_name() const { return _friendly_name.c_str(); }

  const Manufacturer& get_manufacturer() const { return _manufacturer; }
  void set_manufacturer(const Manufacturer& manufacturer) { _manufacturer = manufacturer; }

  // The feature names in catalogue order, pointing into the entry: valid
  // while it lives and its features do not change.
  zubsdk_lib::Vector<const char*> get_supported_features() const;
  // True when some feature equals name exactly; false for null or "".
  bool does_support(const char* name) const;
  // Appends name (null is ignored); a name already listed is listed twice.
  void add_supported_feature(const char* name);
  // Removes every feature equal to name.
  void remove_supported_feature(const char* name);

 private:
  DeviceInfoType _type;
  std::string _product_name;
  Manufacturer _manufacturer;
  zubsdk_lib::Vector<std::string> _supported_features;
  std::string _friendly_name;
};

}  // namespace zubsdk
