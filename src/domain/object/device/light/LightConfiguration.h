// LightConfiguration is the configuration of a light
// (DOMAIN_TYPE_LIGHT_CONFIGURATION), also used by compound lights: the five
// texts of every device configuration (name, model id, unique id, manufacturer
// name, software version) plus the unique id of the multi-source luminaire the
// light belongs to.
//
// Merges are exactly DeviceConfiguration's: the luminaire unique id is set
// when the light is read and never merged.
//
// Ownership as DeviceConfiguration: texts owned, getters return the held
// pointer, setters keep a copy (null clears; the held pointer itself changes
// nothing). Not locked.
#pragma once

#include <memory>

#include "src/domain/object/device/DeviceConfiguration.h"
#include "src/domain/types/clip/Held.h"

namespace zubsdk {

class LightConfiguration : public DeviceConfiguration {
 public:
  // Every text absent.
  LightConfiguration();
  // Copies of the six texts (null: absent).
  LightConfiguration(const clip::String* name, const clip::String* model_id, const clip::String* unique_id,
                     const clip::String* manufacturer_name, const clip::String* sw_version,
                     const clip::String* luminaire_unique_id);
  // Copies of other's five device texts and, when other is a light
  // configuration, of its luminaire unique id. Identifier and parent are not
  // taken; null gives an empty configuration.
  explicit LightConfiguration(const DeviceConfiguration* other);

  ~LightConfiguration() override;

  LightConfiguration& operator=(const LightConfiguration&) = delete;

  const clip::String* get_luminaire_unique_id() const { return _luminaire_unique_id.get(); }
  void set_luminaire_unique_id(const clip::String* luminaire_unique_id);

  // 402, else DeviceConfiguration's answer.
  bool is_of_type(DomainType type) const override;

  // The six texts and the parent; no identifier.
  LightConfiguration* clone() const override;

  // A new LightConfiguration holding other's texts where they differ from
  // this one's (identifiers are not compared); empty when other is not a
  // light configuration.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // DeviceConfiguration's answer and no luminaire unique id.
  bool is_empty() const override;

  // other is a light configuration and both deltas are empty.
  bool equals(const IDomainObject& other) const override;

  // A quick test that allocates nothing: true when other is of exactly this
  // class, as this object is, and every value get_deltas (and the identifier) compares is equal
  // (null where this one has null): then the delta is empty either way.
  // False says nothing; compare through get_deltas then.
  bool has_same_values(const IDomainObject& other) const;

  // update_internal is DeviceConfiguration's: the luminaire unique id stays.

 private:
  clip::Held<clip::String> _luminaire_unique_id;
};

}  // namespace zubsdk
