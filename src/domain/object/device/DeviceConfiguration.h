// DeviceConfiguration is the base implementation of IDeviceConfiguration: a
// DomainObject of DOMAIN_TYPE_DEVICE_CONFIGURATION (or the kind a concrete
// configuration gives: the bridge's DOMAIN_TYPE_BRIDGE_CONFIGURATION, a
// light's DOMAIN_TYPE_LIGHT_CONFIGURATION, a sensor's
// DOMAIN_TYPE_SENSOR_CONFIGURATION) holding five texts: name, unique id, model
// id, manufacturer name and software version.
//
// Deltas, equality and merges follow the value-object pattern
// (IDomainObject.h): equality compares through deltas in both directions and
// also requires the same get_type; merges never take the identifier.
//
// Ownership: every text is owned; getters return the stored pointer (valid
// until set again or the configuration dies); setters store a copy and delete
// the value they replace, and the stored pointer itself changes nothing. Not
// locked.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/object/device/IDeviceConfiguration.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class DeviceConfiguration : public virtual IDeviceConfiguration, public DomainObject {
 public:
  // DOMAIN_TYPE_DEVICE_CONFIGURATION, all five texts null, no identifier.
  DeviceConfiguration();
  // DOMAIN_TYPE_DEVICE_CONFIGURATION with copies of the five texts (null gives
  // none). Note the order: the unique id comes after the model id here.
  DeviceConfiguration(const clip::String* name, const clip::String* model_id, const clip::String* unique_id,
                      const clip::String* manufacturer_name, const clip::String* sw_version);
  // DOMAIN_TYPE_DEVICE_CONFIGURATION with copies of other's five texts (none
  // when other is null); the unique id goes through get_unique_id and
  // set_unique_id. Neither the identifier nor the parent is taken.
  explicit DeviceConfiguration(const DeviceConfiguration* other);

  ~DeviceConfiguration() override;

  const clip::String* get_name() const { return _name.get(); }
  void set_name(const clip::String* name);
  const clip::String* get_model_id() const { return _model_id.get(); }
  void set_model_id(const clip::String* model_id);
  const clip::String* get_manufacturer_name() const { return _manufacturer_name.get(); }
  void set_manufacturer_name(const clip::String* manufacturer_name);
  const clip::String* get_sw_version() const { return _sw_version.get(); }
  void set_sw_version(const clip::String* sw_version);

  const clip::String* get_unique_id() const override { return _unique_id.get(); }
  // Stores a copy of unique_id. A concrete configuration may refuse it (the
  // bridge's does); DeviceConfiguration::set_unique_id, called by its
  // qualified name, always stores.
  virtual void set_unique_id(const clip::String* unique_id);

  // 400, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  // A new DeviceConfiguration (DOMAIN_TYPE_DEVICE_CONFIGURATION) with copies of
  // the five texts and the same parent; no identifier.
  DeviceConfiguration* clone() const override;

  // A new DeviceConfiguration (DOMAIN_TYPE_DEVICE_CONFIGURATION). When other is
  // a DeviceConfiguration: copies of other's identifier and texts wherever they
  // differ from the receiver's.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // No identifier and all five texts null.
  bool is_empty() const override;

  // other is a DeviceConfiguration, both deltas (through the virtual
  // get_deltas, so a subclass's own values count) are empty, and both have
  // the same get_type.
  bool equals(const IDomainObject& other) const override;

  // DomainObject's checks; RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE when other is
  // not a DeviceConfiguration; then each text present in other replaces the
  // receiver's, the unique id included (whatever set_unique_id of a subclass
  // does). The identifier is not taken. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 protected:
  // Whether other's identifier and five texts equal this one's (null where
  // this one has null): what get_deltas compares. Allocates nothing.
  bool has_same_texts(const DeviceConfiguration& other) const;

  // The given kind, all texts null, no identifier.
  explicit DeviceConfiguration(DomainType type);
  // The given kind with copies of the five texts (the public order).
  DeviceConfiguration(DomainType type, const clip::String* name, const clip::String* model_id,
                      const clip::String* unique_id, const clip::String* manufacturer_name,
                      const clip::String* sw_version);
  // The given kind with copies of other's five texts as the public copying
  // constructor takes them.
  DeviceConfiguration(DomainType type, const DeviceConfiguration* other);
  // The same kind, identifier, parent and texts.
  DeviceConfiguration(const DeviceConfiguration& other);

 private:
  clip::Held<clip::String> _name;
  clip::Held<clip::String> _unique_id;
  clip::Held<clip::String> _model_id;
  clip::Held<clip::String> _manufacturer_name;
  clip::Held<clip::String> _sw_version;
};

}  // namespace zubsdk
