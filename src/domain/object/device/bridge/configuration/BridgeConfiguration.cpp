/*
 * Holds a bridge's configuration in three layers: device texts kept by DeviceConfiguration, owned
 * parts that point back to this object as their parent, and plain optional values. Construction,
 * comparison and merging let the base handle the texts first and then go through the parts and the
 * values. Equality rests on get_deltas and is_empty instead of comparing fields itself. A new
 * field therefore needs a line in the copying, clone, delta, emptiness and merge code, since one
 * left out is silently dropped there.
 */
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"

#include "src/domain/object/device/bridge/configuration/PartValues.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

using part_values::assign_part;
using part_values::copy_of;
using part_values::merge_part;
using part_values::part_difference;
using value_copy::store;
using value_copy::take_differing;
using value_copy::take_held;

namespace {

// Lets the constructor hand the base a firmware text before any part exists, and spares it a null
// check in the initialiser list. The pointer belongs to version, so it is good only while version
// lives.
const clip::String* firmware_version_of(const BridgeVersion* version) {
  return version == nullptr ? nullptr : version->get_firmware_version();
}

}  // namespace

// A default configuration has no version part: make_default_parts creates the other seven, and
// _version stays null. Code that reads the version has to check for null even on a fresh object.
BridgeConfiguration::BridgeConfiguration() : DeviceConfiguration(DOMAIN_TYPE_BRIDGE_CONFIGURATION) {
  make_default_parts();
}

// Arguments are borrowed and copied. Several neighbours share a type (name, model_id and
// unique_id; reboot and touchlink), so swapping them still compiles; check the order at each call.
// There is no argument for the manufacturer name: the base gets null for it, and clone sets it
// afterwards.
BridgeConfiguration::BridgeConfiguration(
    const clip::String* name, const clip::String* model_id, const clip::String* unique_id,
    const BridgeNetworkConfiguration* network_configuration, const BridgeTimeConfiguration* time_configuration,
    const BridgeVersion* version, const SystemSoftwareUpdate* system_software_update,
    const clip::Boolean* link_button, const BridgePortalConfiguration* portal_configuration,
    const clip::Boolean* factory_new, const clip::String* replaces_bridge_id, const BridgeBackup* backup,
    const BridgeHomekitAttributes* homekit_attributes, const clip::Boolean* reboot, const clip::Boolean* touchlink,
    const clip::String* starter_kit_id, const BridgeInternetServicesConfiguration* internet_services_configuration)
    : DeviceConfiguration(DOMAIN_TYPE_BRIDGE_CONFIGURATION, name, model_id, unique_id, nullptr,
                          firmware_version_of(version)),
      _link_button(copy_of(link_button)),
      _reboot(copy_of(reboot)),
      _factory_new(copy_of(factory_new)),
      _replaces_bridge_id(copy_of(replaces_bridge_id)),
      _touchlink(copy_of(touchlink)),
      _starter_kit_id(copy_of(starter_kit_id)) {
  // The parts are assigned in the body because each needs this object as its parent. The parent
  // link is a plain pointer back to here, so a part must not be used after this configuration is
  // gone.
  assign_part(_system_software_update, system_software_update, this);
  assign_part(_network_configuration, network_configuration, this);
  assign_part(_time_configuration, time_configuration, this);
  assign_part(_version, version, this);
  assign_part(_portal_configuration, portal_configuration, this);
  assign_part(_backup, backup, this);
  assign_part(_homekit_attributes, homekit_attributes, this);
  assign_part(_internet_services_configuration, internet_services_configuration, this);
}

// The base copies the device texts from any kind of device configuration; the parts and values can
// come only from another BridgeConfiguration. get_deltas uses this to turn a delta of device texts
// into a bridge configuration.
BridgeConfiguration::BridgeConfiguration(const DeviceConfiguration* configuration)
    : DeviceConfiguration(DOMAIN_TYPE_BRIDGE_CONFIGURATION, configuration) {
  const auto* bridge_configuration = dynamic_cast<const BridgeConfiguration*>(configuration);
  if (bridge_configuration != nullptr) {
    copy_parts_and_values(*bridge_configuration);
  } else {
    // Also reached for a null configuration, since casting null gives null.
    make_default_parts();
  }
}

// Called in this destructor, before the parts and values are destroyed; by the time the base
// destructor runs they no longer exist.
BridgeConfiguration::~BridgeConfiguration() { end_fetch(); }

void BridgeConfiguration::make_default_parts() {
  _system_software_update = std::make_unique<SystemSoftwareUpdate>();
  _network_configuration = std::make_unique<BridgeNetworkConfiguration>();
  _time_configuration = std::make_unique<BridgeTimeConfiguration>();
  _portal_configuration = std::make_unique<BridgePortalConfiguration>();
  _backup = std::make_unique<BridgeBackup>();
  _homekit_attributes = std::make_unique<BridgeHomekitAttributes>();
  _internet_services_configuration = std::make_unique<BridgeInternetServicesConfiguration>();
  _system_software_update->set_parent(this);
  _network_configuration->set_parent(this);
  _time_configuration->set_parent(this);
  _portal_configuration->set_parent(this);
  _backup->set_parent(this);
  _homekit_attributes->set_parent(this);
  _internet_services_configuration->set_parent(this);
}

// Goes through the setters so that the copied parts get this object as parent, not source. The
// device texts are missing here because the base constructor has already taken them, the unique id
// among them, which set_unique_id could not supply.
void BridgeConfiguration::copy_parts_and_values(const BridgeConfiguration& source) {
  set_system_software_update(source.get_system_software_update());
  set_network_configuration(source.get_network_configuration());
  set_time_configuration(source.get_time_configuration());
  set_version(source.get_version());
  set_portal_configuration(source.get_portal_configuration());
  set_backup(source.get_backup());
  set_homekit_attributes(source.get_homekit_attributes());
  set_internet_services_configuration(source.get_internet_services_configuration());
  set_link_button(source.get_link_button());
  set_reboot(source.get_reboot());
  set_factory_new(source.get_factory_new());
  set_replaces_bridge_id(source.get_replaces_bridge_id());
  set_touchlink(source.get_touchlink());
  set_starter_kit_id(source.get_starter_kit_id());
}

// The part setters leave the caller's object alone and keep one of their own with this
// configuration as parent. That is why a part of another configuration, or a temporary as in
// get_deltas, can be passed.
void BridgeConfiguration::set_system_software_update(const SystemSoftwareUpdate* system_software_update) {
  assign_part(_system_software_update, system_software_update, this);
}
void BridgeConfiguration::set_network_configuration(const BridgeNetworkConfiguration* network_configuration) {
  assign_part(_network_configuration, network_configuration, this);
}
void BridgeConfiguration::set_time_configuration(const BridgeTimeConfiguration* time_configuration) {
  assign_part(_time_configuration, time_configuration, this);
}
void BridgeConfiguration::set_version(const BridgeVersion* version) { assign_part(_version, version, this); }
void BridgeConfiguration::set_portal_configuration(const BridgePortalConfiguration* portal_configuration) {
  assign_part(_portal_configuration, portal_configuration, this);
}
void BridgeConfiguration::set_backup(const BridgeBackup* backup) { assign_part(_backup, backup, this); }
void BridgeConfiguration::set_homekit_attributes(const BridgeHomekitAttributes* homekit_attributes) {
  assign_part(_homekit_attributes, homekit_attributes, this);
}
void BridgeConfiguration::set_internet_services_configuration(
    const BridgeInternetServicesConfiguration* internet_services_configuration) {
  assign_part(_internet_services_configuration, internet_services_configuration, this);
}

// Plain values have no parent, so storing a copy is enough; null clears the value.
void BridgeConfiguration::set_link_button(const clip::Boolean* link_button) { store(_link_button, link_button); }
void BridgeConfiguration::set_reboot(const clip::Boolean* reboot) { store(_reboot, reboot); }
void BridgeConfiguration::set_factory_new(const clip::Boolean* factory_new) { store(_factory_new, factory_new); }
void BridgeConfiguration::set_replaces_bridge_id(const clip::String* replaces_bridge_id) {
  store(_replaces_bridge_id, replaces_bridge_id);
}
void BridgeConfiguration::set_touchlink(const clip::Boolean* touchlink) { store(_touchlink, touchlink); }
void BridgeConfiguration::set_starter_kit_id(const clip::String* starter_kit_id) {
  store(_starter_kit_id, starter_kit_id);
}

// Overrides the setter to ignore its argument: the id stays as it was, and null does not clear it.
// Code that needs a given id has to pass it to a constructor, as clone does.
void BridgeConfiguration::set_unique_id(const clip::String* /*unique_id*/) {
  // Written without a component on purpose: no logger prints it.
  log::log << log::LOG_TYPE_WARNING << "BridgeConfiguration::set_unique_id() is disabled for BridgeConfiguration"
           << log::endl;
}

bool BridgeConfiguration::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_BRIDGE_CONFIGURATION || DeviceConfiguration::is_of_type(type);
}

// The caller owns the result. Going through the long constructor is what carries the unique id
// over, and each part is copied, so changing the copy leaves this object untouched.
BridgeConfiguration* BridgeConfiguration::clone() const {
  auto* copy = new BridgeConfiguration(
      get_name(), get_model_id(), get_unique_id(), _network_configuration.get(), _time_configuration.get(),
      _version.get(), _system_software_update.get(), _link_button.get(), _portal_configuration.get(),
      _factory_new.get(), _replaces_bridge_id.get(), _backup.get(), _homekit_attributes.get(), _reboot.get(),
      _touchlink.get(), _starter_kit_id.get(), _internet_services_configuration.get());
  copy->set_manufacturer_name(get_manufacturer_name());
  // The copy names the same parent as the original, but that parent does not thereby hold the
  // copy.
  copy->set_parent(get_parent());
  return copy;
}

// The result carries other's side of each difference: with link_button false here and true in
// other, the delta holds true. For null or another kind it is a default configuration, whose parts
// exist but hold nothing.
std::unique_ptr<IDomainObject> BridgeConfiguration::get_deltas(const IDomainObject* other) const {
  const auto* configuration = dynamic_cast<const BridgeConfiguration*>(other);
  if (configuration == nullptr) {
    return std::make_unique<BridgeConfiguration>();
  }
  // The device texts that differ; the conversion drops the identifier.
  const std::unique_ptr<IDomainObject> texts = DeviceConfiguration::get_deltas(other);
  // Starts out with default parts when texts is a plain device configuration; the setters below
  // then put the part differences in their place.
  auto delta = std::make_unique<BridgeConfiguration>(dynamic_cast<const DeviceConfiguration*>(texts.get()));

  // part_difference returns an owning temporary that dies at the end of the statement, so the
  // setter has to make its copy within the call. The same holds for each part below.
  delta->set_system_software_update(
      part_difference(_system_software_update.get(), configuration->_system_software_update.get()).get());
  delta->set_network_configuration(
      part_difference(_network_configuration.get(), configuration->_network_configuration.get()).get());
  delta->set_time_configuration(
      part_difference(_time_configuration.get(), configuration->_time_configuration.get()).get());
  delta->set_homekit_attributes(
      part_difference(_homekit_attributes.get(), configuration->_homekit_attributes.get()).get());
  delta->set_internet_services_configuration(
      part_difference(_internet_services_configuration.get(), configuration->_internet_services_configuration.get())
          .get());
  delta->set_backup(part_difference(_backup.get(), configuration->_backup.get()).get());
  delta->set_version(part_difference(_version.get(), configuration->_version.get()).get());
  delta->set_portal_configuration(
      part_difference(_portal_configuration.get(), configuration->_portal_configuration.get()).get());

  take_differing(delta->_link_button, _link_button, configuration->_link_button);
  take_differing(delta->_reboot, _reboot, configuration->_reboot);
  take_differing(delta->_factory_new, _factory_new, configuration->_factory_new);
  take_differing(delta->_touchlink, _touchlink, configuration->_touchlink);
  take_differing(delta->_replaces_bridge_id, _replaces_bridge_id, configuration->_replaces_bridge_id);
  take_differing(delta->_starter_kit_id, _starter_kit_id, configuration->_starter_kit_id);
  return delta;
}

namespace {

// The null test must come first, as a part may be missing, the version in a default configuration
// for one.
bool absent_or_empty(const IDomainObject* part) { return part == nullptr || part->is_empty(); }

}  // namespace

// A part that exists but holds nothing counts as absent. Without that, a delta between equal
// configurations could look like a change merely because its default parts exist, and equals would
// fail.
bool BridgeConfiguration::is_empty() const {
  return DeviceConfiguration::is_empty() && absent_or_empty(_system_software_update.get()) &&
         absent_or_empty(_network_configuration.get()) && absent_or_empty(_time_configuration.get()) &&
         absent_or_empty(_version.get()) && absent_or_empty(_portal_configuration.get()) &&
         absent_or_empty(_backup.get()) && absent_or_empty(_homekit_attributes.get()) &&
         absent_or_empty(_internet_services_configuration.get()) && _link_button == nullptr && _reboot == nullptr &&
         _factory_new == nullptr && _replaces_bridge_id == nullptr && _touchlink == nullptr &&
         _starter_kit_id == nullptr;
}

bool BridgeConfiguration::equals(const IDomainObject& other) const {
  if (dynamic_cast<const BridgeConfiguration*>(&other) == nullptr) {
    return false;
  }
  // Both directions are needed: with reboot set here and absent in other, the first delta has
  // nothing to show and only the reverse one carries it. The kind is tested before, since a
  // foreign kind yields an empty delta too.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode BridgeConfiguration::update_internal(const IDomainObject* other) {
  // Merges the device texts and stops on the base's refusal, so no part or value is touched after
  // an error there.
  const ReturnCode base = DeviceConfiguration::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* configuration = dynamic_cast<const BridgeConfiguration*>(other);
  if (configuration == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Parts are merged, not assigned as in the setters, and this is passed along as their parent.
  merge_part(_system_software_update, configuration->_system_software_update.get(), this);
  merge_part(_network_configuration, configuration->_network_configuration.get(), this);
  merge_part(_time_configuration, configuration->_time_configuration.get(), this);
  merge_part(_version, configuration->_version.get(), this);
  merge_part(_portal_configuration, configuration->_portal_configuration.get(), this);
  merge_part(_backup, configuration->_backup.get(), this);
  merge_part(_homekit_attributes, configuration->_homekit_attributes.get(), this);
  merge_part(_internet_services_configuration, configuration->_internet_services_configuration.get(), this);
  // Only values that the update holds are taken: if it carries reboot alone, the link_button held
  // here stays. A merge therefore cannot clear a value; that takes the setter with null.
  take_held(_link_button, configuration->_link_button);
  take_held(_reboot, configuration->_reboot);
  take_held(_factory_new, configuration->_factory_new);
  take_held(_touchlink, configuration->_touchlink);
  take_held(_replaces_bridge_id, configuration->_replaces_bridge_id);
  take_held(_starter_kit_id, configuration->_starter_kit_id);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
