// SceneAppData is the application data of a scene (DOMAIN_TYPE_SCENE_APP_DATA):
// a version number and a text that applications store with a scene and read
// back.
//
// Where it departs from the value pattern (BridgeResource.h):
// - clone copies version, data and the parent link, not the identifier;
// - update_internal answers RETURN_CODE_NOT_SUPPORTED for every argument, null
//   included, and changes nothing: a scene replaces its app data whole.
//
// Ownership: both values are owned; getters return the held pointers. Not
// locked; see IDomainObject.h.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class SceneAppData : public DomainObject {
 public:
  // Nothing held.
  SceneAppData();
  // Copies of version and data (null: absent).
  SceneAppData(const clip::Integer* version, const clip::String* data);

  ~SceneAppData() override;

  SceneAppData& operator=(const SceneAppData&) = delete;

  const clip::Integer* get_version() const { return _version.get(); }
  void set_version(const clip::Integer* version);
  const clip::String* get_data() const { return _data.get(); }
  void set_data(const clip::String* data);

  // 109, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // Version, data and the same parent; no identifier.
  SceneAppData* clone() const override;
  // A new SceneAppData with other's differing identifier, version and data.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier, version or data.
  bool is_empty() const override;
  // other is a SceneAppData and both deltas are empty.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NOT_SUPPORTED always; nothing changes.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::Integer> _version;
  clip::Held<clip::String> _data;
};

}  // namespace zubsdk
