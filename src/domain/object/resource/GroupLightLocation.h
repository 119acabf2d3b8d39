// GroupLightLocation is the position (x, y, z) of one light of an
// entertainment group, named by the light's identifier. Kind 117, which has
// no name of its own. A Group owns its locations and is their parent.
//
// Where it departs from the value pattern (BridgeResource.h): get_deltas does
// not compare the identifier (so neither does equals), and update_internal
// answers RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for null as for another kind.
// clone carries no identifier.
//
// Ownership: the four values are owned; getters return the held pointers.
// Not locked; see IDomainObject.h.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Double.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class GroupLightLocation : public DomainObject {
 public:
  // The kind of every GroupLightLocation.
  static constexpr DomainType DOMAIN_TYPE = static_cast<DomainType>(117);

  // Nothing held.
  GroupLightLocation();
  // Copies of the four values (null gives none); no identifier.
  GroupLightLocation(const clip::String* light_identifier, const clip::Double* x, const clip::Double* y,
                     const clip::Double* z);
  ~GroupLightLocation() override;

  const clip::String* get_light_identifier() const { return _light_identifier.get(); }
  void set_light_identifier(const clip::String* light_identifier);
  const clip::Double* get_x() const { return _x.get(); }
  void set_x(const clip::Double* x);
  const clip::Double* get_y() const { return _y.get(); }
  void set_y(const clip::Double* y);
  const clip::Double* get_z() const { return _z.get(); }
  void set_z(const clip::Double* z);

  // 117, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  // Copies of the four values and the same parent; no identifier.
  GroupLightLocation* clone() const override;

  // A new empty GroupLightLocation; when other is one: other's values where
  // they differ. The identifier is not compared.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // No identifier and none of the four values.
  bool is_empty() const override;

  // other is a GroupLightLocation and both deltas are empty.
  bool equals(const IDomainObject& other) const override;

  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for null or an object that is not a
  // GroupLightLocation (receiver unchanged); otherwise each value other holds
  // replaces the receiver's. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::String> _light_identifier;
  clip::Held<clip::Double> _x;
  clip::Held<clip::Double> _y;
  clip::Held<clip::Double> _z;
};

}  // namespace zubsdk
