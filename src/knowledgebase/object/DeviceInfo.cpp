/*
 * Reads and edits device records whose parts are shared between copies. Reading goes through
 * get(), while change() is called just before an edit, so that lookups leave the sharing intact.
 */
#include "src/knowledgebase/object/DeviceInfo.h"

#include <utility>

namespace zubsdk {

DeviceInfo::DeviceInfo(DeviceInfoType type) : _type(type) {}

DeviceInfo::DeviceInfo(DeviceInfoType type, std::string product_name, Manufacturer manufacturer,
                       zubsdk_lib::Vector<std::string> supported_features, std::string friendly_name)
    : _type(type),
      _names(Names{std::move(product_name), std::move(friendly_name)}),
      _manufacturer(std::move(manufacturer)),
      _supported_features(std::move(supported_features)) {}

// Copies only the DeviceInfo part, so a derived class has to override this to keep its own fields.
DeviceInfo* DeviceInfo::clone() const { return new DeviceInfo(*this); }

zubsdk_lib::Vector<const char*> DeviceInfo::get_supported_features() const {
  zubsdk_lib::Vector<const char*> names;
  for (const std::string& feature : _supported_features.get()) {
    // The pointers refer to the stored strings, not to copies.
    names.push_back(feature.c_str());
  }
  return names;
}

bool DeviceInfo::does_support(const char* name) const {
  if (name == nullptr || *name == '\0') {
    return false;
  }
  for (const std::string& feature : _supported_features.get()) {
    if (feature == name) {
      return true;
    }
  }
  return false;
}

void DeviceInfo::add_supported_feature(const char* name) {
  if (name != nullptr) {
    _supported_features.change().push_back(name);
  }
}

void DeviceInfo::remove_supported_feature(const char* name) {
  if (name == nullptr) {
    return;
  }
  // A name the entry does not list leaves shared features shared.
  for (const std::string& feature : _supported_features.get()) {
    // change() is held back until a match is found. The return must follow at once, because the
    // edit can invalidate the list this loop is walking.
    if (feature == name) {
      _supported_features.change().remove(name);
      return;
    }
  }
}

}  // namespace zubsdk
