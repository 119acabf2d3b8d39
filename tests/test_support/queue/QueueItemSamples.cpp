/*
 * Turns short lists of body names into stub queue items, so that a test can state an item's
 * content in one line. Each list is used twice: make_light_state looks the names up in a table to
 * fill a real LightState, and plain_names strips the unset suffix for the names the item reports.
 * The make_ functions then add the type, a light or group carrying the given identifier, and a
 * label.
 */
#include "test_support/queue/QueueItemSamples.h"

#include <functional>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/DoublePair.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"

namespace zub_test {

using namespace zubsdk;

namespace {

const std::string UNSET_SUFFIX = "=none";

struct AttributeRow {
  const char* name;
  std::function<void(LightState&, bool set)> apply;
};

// With set false, a row passes a default-constructed value rather than a null pointer, which is
// what makes the attribute present but unset. The numbers are fixed samples: "bri" gives 100,
// "bri=none" an empty Integer.
const AttributeRow ATTRIBUTES[] = {
    {"on", [](LightState& s, bool set) { clip::Boolean v(true), none; s.set_on(set ? &v : &none); }},
    {"bri", [](LightState& s, bool set) { clip::Integer v(100), none; s.set_brightness(set ? &v : &none); }},
    {"xy", [](LightState& s, bool set) { clip::DoublePair v(0.3, 0.3), none; s.set_xy(set ? &v : &none); }},
    {"ct", [](LightState& s, bool set) { clip::Integer v(300), none; s.set_ct(set ? &v : &none); }},
    {"hue", [](LightState& s, bool set) { clip::Integer v(1000), none; s.set_hue(set ? &v : &none); }},
    {"sat", [](LightState& s, bool set) { clip::Integer v(200), none; s.set_saturation(set ? &v : &none); }},
    {"bri_inc", [](LightState& s, bool set) { clip::Integer v(10), none; s.set_brightness_increment(set ? &v : &none); }},
};

std::vector<std::string> plain_names(const std::vector<std::string>& names) {
  std::vector<std::string> plain;
  for (const auto& name : names) {
    // The size check must come first: for "on", 2 - 5 would wrap around and compare would throw.
    // "on=none" has 7 characters, so the last 5 match and "on" remains. A bare "=none" is not
    // longer than the suffix and stays as it is.
    const bool unset = name.size() > UNSET_SUFFIX.size() &&
                       name.compare(name.size() - UNSET_SUFFIX.size(), UNSET_SUFFIX.size(), UNSET_SUFFIX) == 0;
    plain.push_back(unset ? name.substr(0, name.size() - UNSET_SUFFIX.size()) : name);
  }
  return plain;
}

std::shared_ptr<StubQueueItem> make_state_item(QueueItemType type, std::unique_ptr<IDomainObject> parent,
                                               const std::vector<std::string>& names) {
  auto item = std::make_shared<StubQueueItem>(type);
  // The state needs the names with their suffix to tell set from unset, while the item gets the
  // stripped ones.
  item->set_object_with_parent(make_light_state(names), std::move(parent));
  item->set_names(plain_names(names));
  return item;
}

std::unique_ptr<IDomainObject> light(const std::string& identifier) {
  auto light = std::make_unique<LightPoint>();
  const clip::String id(identifier.c_str());
  light->set_identifier(&id);
  return light;
}

std::unique_ptr<Group> group(const std::string& identifier) {
  auto group = std::make_unique<Group>();
  const clip::String id(identifier.c_str());
  group->set_identifier(&id);
  return group;
}

}  // namespace

std::unique_ptr<LightState> make_light_state(const std::vector<std::string>& names) {
  auto state = std::make_unique<LightState>();
  for (const auto& name : names) {
    const bool unset = name.size() > UNSET_SUFFIX.size() &&
                       name.compare(name.size() - UNSET_SUFFIX.size(), UNSET_SUFFIX.size(), UNSET_SUFFIX) == 0;
    const std::string plain = unset ? name.substr(0, name.size() - UNSET_SUFFIX.size()) : name;
    // Names are applied in list order, so for {"bri", "bri=none"} the unset call comes last. A
    // name without a row changes nothing here, though the item still reports it.
    for (const auto& row : ATTRIBUTES) {
      if (plain == row.name) row.apply(*state, !unset);
    }
  }
  return state;
}

std::shared_ptr<StubQueueItem> make_light_update(const std::string& light_id, const std::vector<std::string>& names) {
  auto item = make_state_item(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE, light(light_id), names);
  item->set_label("light " + light_id);
  return item;
}

std::shared_ptr<StubQueueItem> make_group_apply(const std::string& group_id, const std::vector<std::string>& names) {
  auto item = make_state_item(QUEUE_ITEM_TYPE_APPLY_GROUP_STATE, group(group_id), names);
  item->set_label("group " + group_id);
  return item;
}

std::shared_ptr<StubQueueItem> make_scene_recall(const std::string& group_id) {
  // "scene" has no row in ATTRIBUTES, so the state stays empty while the item names "scene".
  auto item = make_state_item(QUEUE_ITEM_TYPE_APPLY_GROUP_SCENE, group(group_id), {"scene"});
  item->set_label("scene on group " + group_id);
  return item;
}

std::shared_ptr<StubQueueItem> make_group_update(const std::string& group_id, const std::vector<std::string>& names) {
  auto item = std::make_shared<StubQueueItem>(QUEUE_ITEM_TYPE_UPDATE_DOMAIN_OBJECT);
  // Here the group is the object itself, not a parent, and no light state is made. The names are
  // only reported, so "bri=none" and "bri" give the same item.
  item->set_object(group(group_id));
  item->set_names(plain_names(names));
  item->set_label("group update " + group_id);
  return item;
}

std::shared_ptr<StubQueueItem> make_light_fetch(const std::string& light_id) {
  auto item = std::make_shared<StubQueueItem>(QUEUE_ITEM_TYPE_GET_DOMAIN_OBJECT);
  item->set_object(light(light_id));
  item->set_label("fetch light " + light_id);
  return item;
}

}  // namespace zub_test
