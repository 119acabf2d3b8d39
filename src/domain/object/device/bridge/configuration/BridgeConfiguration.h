// BridgeConfiguration is the configuration of the bridge itself: the device
// configuration (DOMAIN_TYPE_BRIDGE_CONFIGURATION) of the device a Bridge
// stands for, with eight parts (software update, network, time, version,
// portal, backup, home-automation attributes, internet services) and six plain
// values (link button, reboot, factory new, replaced bridge id, touchlink,
// starter-kit id). A bridge state holds one; connections and the known-bridges
// store read the IP address of its network part, the parsers and serializers
// its version.
//
// A value object under the model's contract (IDomainObject.h):
// - Every part it holds hangs under it (constructors, setters, merges).
// - Deltas and merges go part by part; a delta never carries an identifier,
//   so configurations that differ only in their identifiers are equal.
// - The unique id is given only by the constructors and by update_internal:
//   set_unique_id is disabled. The bridge sets its own unique id with the
//   base class's DeviceConfiguration::set_unique_id, called by that name.
// - clone carries the name, model id, unique id, manufacturer name, parts and
//   values; its software version is the version part's firmware version (none
//   without a version part), as for the full constructor.
//
// Ownership: parts and values are owned; getters return the held pointers
// (valid until set again, merged or the configuration dies; never delete
// them). Threads: no lock of its own; a stored configuration is guarded by
// its bridge state's lock, and callers get clones.
#pragma once

#include <memory>

#include "src/domain/object/device/DeviceConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeBackup.h"
#include "src/domain/object/device/bridge/configuration/BridgeHomekitAttributes.h"
#include "src/domain/object/device/bridge/configuration/BridgeInternetServicesConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgePortalConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeTimeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdate.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class BridgeConfiguration : public DeviceConfiguration {
 public:
  // DOMAIN_TYPE_BRIDGE_CONFIGURATION, no identifier, the five device texts, the
  // version and the six values absent; a default software update (not empty:
  // its bridge software update holds UNKNOWN) and empty network, time, portal
  // (with an empty portal state), backup, home-automation and internet-services
  // parts.
  BridgeConfiguration();

  // Copies of every non-null argument, in this order; no manufacturer name.
  // The software version is a copy of version's firmware version when
  // version holds one, else absent.
  BridgeConfiguration(const clip::String* name, const clip::String* model_id, const clip::String* unique_id,
                      const BridgeNetworkConfiguration* network_configuration,
                      const BridgeTimeConfiguration* time_configuration, const BridgeVersion* version,
                      const SystemSoftwareUpdate* system_software_update, const clip::Boolean* link_button,
                      const BridgePortalConfiguration* portal_configuration, const clip::Boolean* factory_new,
                      const clip::String* replaces_bridge_id, const BridgeBackup* backup,
                      const BridgeHomekitAttributes* homekit_attributes, const clip::Boolean* reboot,
                      const clip::Boolean* touchlink, const clip::String* starter_kit_id,
                      const BridgeInternetServicesConfiguration* internet_services_configuration);

  // The five device texts of configuration (none when null; unique id
  // included, identifier not). From a bridge configuration also copies of
  // its parts and values; from any other, fresh parts as the default
  // constructor makes them and no values.
  explicit BridgeConfiguration(const DeviceConfiguration* configuration);

  ~BridgeConfiguration() override;

  BridgeConfiguration(const BridgeConfiguration&) = delete;
  BridgeConfiguration& operator=(const BridgeConfiguration&) = delete;

  // Parts: the held part or null. A setter given the held pointer changes
  // nothing; otherwise the held part is deleted and a copy of the argument,
  // hung under this configuration, is kept (null clears).
  const SystemSoftwareUpdate* get_system_software_update() const { return _system_software_update.get(); }
  void set_system_software_update(const SystemSoftwareUpdate* system_software_update);
  const BridgeNetworkConfiguration* get_network_configuration() const { return _network_configuration.get(); }
  void set_network_configuration(const BridgeNetworkConfiguration* network_configuration);
  const BridgeTimeConfiguration* get_time_configuration() const { return _time_configuration.get(); }
  void set_time_configuration(const BridgeTimeConfiguration* time_configuration);
  const BridgeVersion* get_version() const { return _version.get(); }
  void set_version(const BridgeVersion* version);
  const BridgePortalConfiguration* get_portal_configuration() const { return _portal_configuration.get(); }
  void set_portal_configuration(const BridgePortalConfiguration* portal_configuration);
  const BridgeBackup* get_backup() const { return _backup.get(); }
  void set_backup(const BridgeBackup* backup);
  const BridgeHomekitAttributes* get_homekit_attributes() const { return _homekit_attributes.get(); }
  void set_homekit_attributes(const BridgeHomekitAttributes* homekit_attributes);
  const BridgeInternetServicesConfiguration* get_internet_services_configuration() const {
    return _internet_services_configuration.get();
  }
  void set_internet_services_configuration(
      const BridgeInternetServicesConfiguration* internet_services_configuration);

  // Values: the same without a parent.
  const clip::Boolean* get_link_button() const { return _link_button.get(); }
  void set_link_button(const clip::Boolean* link_button);
  const clip::Boolean* get_reboot() const { return _reboot.get(); }
  void set_reboot(const clip::Boolean* reboot);
  const clip::Boolean* get_factory_new() const { return _factory_new.get(); }
  void set_factory_new(const clip::Boolean* factory_new);
  const clip::String* get_replaces_bridge_id() const { return _replaces_bridge_id.get(); }
  void set_replaces_bridge_id(const clip::String* replaces_bridge_id);
  const clip::Boolean* get_touchlink() const { return _touchlink.get(); }
  void set_touchlink(const clip::Boolean* touchlink);
  const clip::String* get_starter_kit_id() const { return _starter_kit_id.get(); }
  void set_starter_kit_id(const clip::String* starter_kit_id);

  // Disabled: changes nothing and writes a warning without a component (so
  // no logger prints it).
  void set_unique_id(const clip::String* unique_id) override;

  // 401, else DeviceConfiguration's answer (400, then 1).
  bool is_of_type(DomainType type) const override;

  // See the class comment; the same parent, no identifier.
  BridgeConfiguration* clone() const override;

  // A new BridgeConfiguration: the default one for null or another kind
  // (not empty). Otherwise the device texts that differ (no identifier),
  // then per part: the receiver's part's delta against other's (the part's
  // default object when other lacks it), a copy of other's when the receiver
  // lacks it, none when both do; and other's values where they differ.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // No identifier, no device text, every held part empty, no value.
  bool is_empty() const override;

  // Another BridgeConfiguration with empty deltas both ways.
  bool equals(const IDomainObject& other) const override;

  // DeviceConfiguration's merge first (RETURN_CODE_NULL_PARAMETER for null,
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for another kind; the unique id
  // included); RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE when other is not a
  // BridgeConfiguration. Then each held part merges other's (unchanged when
  // other lacks it), a missing part takes a copy of other's hung under this
  // configuration; the values other holds (set or unset) replace the
  // receiver's. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  // Fresh parts as the default constructor makes them, hung under this.
  void make_default_parts();
  // Copies of source's parts and values, hung under this.
  void copy_parts_and_values(const BridgeConfiguration& source);

  std::unique_ptr<SystemSoftwareUpdate> _system_software_update;
  std::unique_ptr<BridgeNetworkConfiguration> _network_configuration;
  std::unique_ptr<BridgeTimeConfiguration> _time_configuration;
  std::unique_ptr<BridgeVersion> _version;
  std::unique_ptr<BridgePortalConfiguration> _portal_configuration;
  std::unique_ptr<BridgeBackup> _backup;
  clip::Held<clip::Boolean> _link_button;
  clip::Held<clip::Boolean> _reboot;
  clip::Held<clip::Boolean> _factory_new;
  clip::Held<clip::String> _replaces_bridge_id;
  clip::Held<clip::Boolean> _touchlink;
  clip::Held<clip::String> _starter_kit_id;
  std::unique_ptr<BridgeHomekitAttributes> _homekit_attributes;
  std::unique_ptr<BridgeInternetServicesConfiguration> _internet_services_configuration;
};

}  // namespace zubsdk
