// QueueItemSamples makes the StubQueueItems the queue machinery's tests and
// benchmarks need: light-state updates of a light, light-state applies to a
// group, and updates of a resource, each with the body names it would send.
// Light-state attributes follow the body names: "on", "bri", "xy", "ct",
// "hue", "sat" and "bri_inc" set the matching attribute; a name with the
// suffix "=none" sets it present but unset (so "on=none" counts no message
// and names "on").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/light/LightState.h"
#include "test_support/queue/StubQueueItem.h"

namespace zub_test {

std::unique_ptr<zubsdk::LightState> make_light_state(const std::vector<std::string>& names);

// QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE, a light state under light light_id.
std::shared_ptr<StubQueueItem> make_light_update(const std::string& light_id, const std::vector<std::string>& names);
// QUEUE_ITEM_TYPE_APPLY_GROUP_STATE, a light state under group group_id.
std::shared_ptr<StubQueueItem> make_group_apply(const std::string& group_id, const std::vector<std::string>& names);
// QUEUE_ITEM_TYPE_APPLY_GROUP_SCENE on group group_id (a light state stands
// in for the scene: only the group matters).
std::shared_ptr<StubQueueItem> make_scene_recall(const std::string& group_id);
// QUEUE_ITEM_TYPE_UPDATE_DOMAIN_OBJECT of group group_id.
std::shared_ptr<StubQueueItem> make_group_update(const std::string& group_id, const std::vector<std::string>& names);
// QUEUE_ITEM_TYPE_GET_DOMAIN_OBJECT of light light_id (no key, no messages).
std::shared_ptr<StubQueueItem> make_light_fetch(const std::string& light_id);

}  // namespace zub_test
