// A DeviceInfo is the catalogue's record of a device model: what it is called,
// who makes it and which features it supports. LightInfo derives from it.
//
// Ownership: entries inside the catalogue are owned by it and never change
// after loading; callers that keep one beyond the call clone it. A copy
// shares each part of the entry with its original until one of the two
// changes that part, so a clone costs a few reference counts. Several threads
// may read one entry; changing an entry (the setters) needs the caller's own
// exclusion.
#pragma once

#include <string>

#include "src/knowledgebase/object/DeviceInfoType.h"
#include "src/knowledgebase/object/Manufacturer.h"
#include "support/std/CopyOnWrite.h"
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
  const char* get_product_name() const { return _names->product_name.c_str(); }
  const char* get_friendly_name() const { return _names->friendly_name.c_str(); }

  const Manufacturer& get_manufacturer() const { return _manufacturer.get(); }
  void set_manufacturer(const Manufacturer& manufacturer) {
    _manufacturer = zubsdk_lib::CopyOnWrite<Manufacturer>(manufacturer);
  }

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
  struct Names {
    std::string product_name;
    std::string friendly_name;
  };

  // Each part is shared with copies on its own, so a change of one part
  // leaves what points into the others as it was.
  DeviceInfoType _type;
  zubsdk_lib::CopyOnWrite<Names> _names;  // set at construction only
  zubsdk_lib::CopyOnWrite<Manufacturer> _manufacturer;
  zubsdk_lib::CopyOnWrite<zubsdk_lib::Vector<std::string>> _supported_features;
};

}  // namespace zubsdk
