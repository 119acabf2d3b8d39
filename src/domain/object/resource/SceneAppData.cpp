/*
 * Keeps two optional values and compares them by difference. get_deltas collects in a fresh object
 * what the other object holds differently, and equals asks for that difference in both directions
 * and expects both to be empty. The setters, the constructor and get_deltas all take copies, so no
 * two objects share a value.
 */
#include "src/domain/object/resource/SceneAppData.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using value_copy::copy_of;
using value_copy::store;

SceneAppData::SceneAppData() : DomainObject(DOMAIN_TYPE_SCENE_APP_DATA, nullptr) {}

SceneAppData::SceneAppData(const clip::Integer* version, const clip::String* data)
    : DomainObject(DOMAIN_TYPE_SCENE_APP_DATA, nullptr), _version(copy_of(version)), _data(copy_of(data)) {}

SceneAppData::~SceneAppData() { end_fetch(); }

void SceneAppData::set_version(const clip::Integer* version) { store(_version, version); }
void SceneAppData::set_data(const clip::String* data) { store(_data, data); }

bool SceneAppData::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_SCENE_APP_DATA || DomainObject::is_of_type(type);
}

SceneAppData* SceneAppData::clone() const {
  // The identifier is left behind, so the clone of an object that has one does not equal its
  // source: the delta from clone to source carries that identifier.
  auto* copy = new SceneAppData(_version.get(), _data.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> SceneAppData::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<SceneAppData>();
  const auto* app_data = dynamic_cast<const SceneAppData*>(other);
  // Null and objects of another class end here with an empty delta, so an empty result alone does
  // not prove equality.
  if (app_data == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), app_data->get_identifier())) {
    delta->set_identifier(app_data->get_identifier());
  }
  if (!clip::is_equal(_version.get(), app_data->_version.get())) {
    delta->_version = copy_of(app_data->_version.get());
  }
  if (!clip::is_equal(_data.get(), app_data->_data.get())) {
    delta->_data = copy_of(app_data->_data.get());
  }
  return delta;
}

bool SceneAppData::is_empty() const { return DomainObject::is_empty() && _version == nullptr && _data == nullptr; }

bool SceneAppData::equals(const IDomainObject& other) const {
  // The cast comes first because get_deltas answers a foreign class with an empty delta. Both
  // directions are needed because a value that only this object holds is copied as absent: with
  // version 1 here and none in other, the first delta is empty and only the second shows the 1.
  return dynamic_cast<const SceneAppData*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
         other.get_deltas(this)->is_empty();
}

ReturnCode SceneAppData::update_internal(const IDomainObject* /*other*/) { return RETURN_CODE_NOT_SUPPORTED; }

}  // namespace zubsdk
