// The queue items that carry a model object, run through the real queue,
// a real bridge state and a connection talking HTTP to a fake bridge on
// loopback: what each kind sends (method, path, body names), what it reports
// and what it changes in the bridge state.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/error/ClipError.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Scene.h"
#include "src/queue/QueueOptions.h"
#include "src/queue/SmartQueue.h"
#include "src/queue/queueitem/ApplyGroupSceneQueueItem.h"
#include "src/queue/queueitem/ApplyGroupStateQueueItem.h"
#include "src/queue/queueitem/CreateDomainObjectQueueItem.h"
#include "src/queue/queueitem/DeleteDomainObjectQueueItem.h"
#include "src/queue/queueitem/GetDomainObjectQueueItem.h"
#include "src/queue/queueitem/UpdateBridgeConfigurationQueueItem.h"
#include "src/queue/queueitem/UpdateCompoundLightConfigurationQueueItem.h"
#include "src/queue/queueitem/UpdateDeviceStateQueueItem.h"
#include "src/queue/queueitem/UpdateDomainObjectQueueItem.h"
#include "src/queue/queueitem/UpdateSceneStateQueueItem.h"
#include "support/json/JSONNode.h"
#include "support/json/JSONWorker.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"

namespace zub_test {
namespace {

using namespace zubsdk;

// Each queue item kind is a table row: its make function fills a fresh Harness with model objects
// and forced answers and returns an item, and one loop queues that item and compares the request,
// the report and the model with the row. The Harness owns the fake, the connection, the bridge
// state and the queue, so nothing a row stores reaches the next one. The loop waits for the report
// and stops the queue before it looks at results. Three smaller tests cover the cache type rules,
// an item without an object and the parent chain of a scene item.
constexpr char USER[] = "us3r-items-5e1a";
// The limit handed to wait_for_count; a report that never comes fails the test after this time
// instead of hanging it.
constexpr std::chrono::seconds WAIT{30};

clip::String text(const char* value) { return clip::String(value); }

// The top-level names of a JSON object text, sorted.
std::vector<std::string> names_of(const std::string& body) {
  // The set sorts the names and drops duplicates, so expected lists have to be written in
  // alphabetical order. A body that yields no node or is not an object gives an empty list, which
  // is what the GET and DELETE rows expect.
  std::set<std::string> names;
  if (auto node = zubsdk_lib::JSONWorker::parse(body)) {
    if (node->is_object()) {
      for (const auto& member : *node) names.insert(member.get_name());
    }
  }
  return {names.begin(), names.end()};
}

// A null id builds a group without an identifier, which the create rows need to get a POST instead
// of a PUT.
std::unique_ptr<Group> make_group(const char* id, const char* name, std::vector<const char*> lights) {
  // The cast makes the temporary an lvalue so that its address can be taken. The temporary lives
  // to the end of this full expression, so the pointer is good only while the constructor runs.
  auto group = id != nullptr ? std::make_unique<Group>(&static_cast<const clip::String&>(text(id)))
                             : std::make_unique<Group>();
  const clip::String group_name = text(name);
  group->set_name(&group_name);
  Group::LightIdentifiers identifiers;
  for (const char* light : lights) {
    const clip::String identifier = text(light);
    // identifier ends with each pass of the loop, so the pointer given to add is valid for this
    // call only.
    identifiers.add(&identifier);
  }
  group->set_light_identifiers(&identifiers, nullptr);
  return group;
}

// Sets exactly two fields, on and brightness, which is why rows that send such a state expect the
// body names "bri" and "on".
std::unique_ptr<LightState> brightness_state(int brightness) {
  auto state = std::make_unique<LightState>();
  const clip::Boolean on(true);
  const clip::Integer bri(brightness);
  state->set_on(&on);
  state->set_brightness(&bri);
  return state;
}

// The state stays owned by the local pointer and is destroyed on return, so the light must not
// depend on the address it was given here.
std::unique_ptr<LightPoint> make_light(const char* id, int brightness) {
  const clip::String identifier = text(id);
  const auto state = brightness_state(brightness);
  return std::make_unique<LightPoint>(&identifier, nullptr, state.get(), nullptr, nullptr);
}

// A bridge with a real bridge state and queue whose local connection talks
// to a FakeBridge.
class Harness {
 public:
  // Setup goes from the fake outwards: the options take the started fake's address, the connection
  // is built from the options, and the bridge knows its state and connection before the queue is
  // built on it.
  explicit Harness(QueueCacheType executor_cache_type = QUEUE_CACHE_TYPE_AFTER_EXECUTION) {
    fake.start();
    fake.add_user(USER);
    options.set_ip_address(fake.get_ip_address().c_str());
    // The same name that was registered with the fake; api() puts it into the expected paths too.
    options.set_user_name(USER);
    connection = std::make_unique<TestBridgeConnection>(&options);
    // Done before the queue exists, so the first item already finds an authenticated connection.
    connection->go_to_state(IBridgeConnection::AUTHENTICATED);
    bridge.set_bridge_state(&state);
    bridge.set_best_bridge_connection(connection.get());
    bridge.set_bridge_connection(BRIDGE_CONNECTION_TYPE_LOCAL, connection.get());
    queue = std::make_unique<SmartQueue>(&bridge);
    // The last value is the executor's cache type, which a row can vary; an item may still hold on
    // to its own, as the create rows show.
    queue->set_queue_options(BRIDGE_CONNECTION_TYPE_LOCAL, QueueOptions(false, true, true, executor_cache_type));
    bridge.set_queue(queue.get());
  }
  // The queue stops first, so no item is at work while the bridge loses its queue and state. After
  // run() or the table loop this is a second stop; when an ASSERT leaves the test early it can be
  // the only one.
  ~Harness() {
    queue->stop();
    bridge.set_queue(nullptr);
    bridge.set_bridge_state(nullptr);
  }

  // Writes straight to the bridge state, past the queue and the fake, so a row can set a starting
  // model without causing a request.
  void add(const IDomainObject& object) { state.update(&object, BRIDGE_STATE_UPDATE_TYPE_ADD); }
  // The configuration carries nothing but the version text. The scene light state rows use it to
  // choose between two request paths.
  void set_version(const char* clip_version) {
    BridgeConfiguration configuration;
    const clip::String version_text = text(clip_version);
    const BridgeVersion version(nullptr, &version_text, nullptr, nullptr);
    configuration.set_version(&version);
    state.set_bridge_config(&configuration);
  }
  // The caller owns the result; null means the state holds no such object, which the delete rows
  // check for.
  std::unique_ptr<IBridgeResource> resource(DomainType type, const char* id) const {
    const clip::String identifier = text(id);
    return state.get_resource(type, &identifier);
  }
  std::unique_ptr<IDevice> light(const char* id) const {
    const clip::String identifier = text(id);
    return state.get_device(DOMAIN_TYPE_LIGHT, &identifier);
  }
  // The brightness of the bridge state's light id; -1 without one.
  int brightness(const char* id) const {
    // The device stays in a local until the value has been read, because state is a raw pointer
    // obtained from it.
    const std::unique_ptr<IDevice> device = light(id);
    const auto* state = device != nullptr ? dynamic_cast<const LightState*>(device->get_state()) : nullptr;
    // A missing light, a state of another type and a state without a brightness all end in -1.
    return state != nullptr && state->get_brightness() != nullptr ? state->get_brightness()->get() : -1;
  }
  // Queues item and waits for its one report.
  BridgeResponse run(const std::shared_ptr<IQueueItem>& item) {
    // This function returns a value, so the fatal ASSERT macros cannot be used in it. A failure is
    // recorded and the function carries on.
    EXPECT_EQ(RETURN_CODE_SUCCESS, queue->add(item));
    EXPECT_TRUE(responses.wait_for_count(1, WAIT));
    queue->stop();  // every report queued has been delivered when stop returns
    EXPECT_EQ(1u, responses.count());
    const auto events = responses.events();
    // Without a report a default response is returned, so an empty list is not indexed.
    return events.empty() ? BridgeResponse{} : events[0].value;
  }
  // The requests the fake saw on the bridge's API (not the user's path).
  std::vector<FakeBridgeRequest> requests() const { return fake.get_requests(); }

  // Members are destroyed in reverse order: the queue goes first, then the recorder, bridge and
  // state it works with, then the connection before its options, and the fake last. Keep this
  // order when adding members.
  FakeBridge fake;
  // The address given here is only a start value; the constructor replaces it with the fake's.
  LocalBridgeConnectionOptions options{"127.0.0.1", "app", "device"};
  std::unique_ptr<TestBridgeConnection> connection;
  BridgeState state;
  RecordingBridge bridge;
  ResponseRecorder responses;
  std::unique_ptr<SmartQueue> queue;
};

// Full path as the fake records it, user name included. force_answer takes this form too, while
// set_canned_answer is given the path without the prefix, such as "/lights/1".
std::string api(const std::string& rest) { return std::string("/api/") + USER + rest; }

// The name is more than a label: the loop compares it with fixed texts to run extra steps for
// three rows, so renaming one of those rows means changing the loop as well.
struct Row {
  const char* name;
  QueueCacheType executor_cache_type;
  // Puts the model and canned answers in place; makes the item.
  std::function<std::shared_ptr<IQueueItem>(Harness&)> make;
  // Expected request ("" for none sent).
  std::string method;
  // Left empty in the compound-light row, where the loop works the path out from the item.
  std::string path;
  // In sorted order. It is compared with the names in the sent body and, unless empty, with what
  // the item itself lists.
  std::vector<std::string> body_names;
  ReturnCode code;
  // How many errors of type 801 the report must hold; errors of other types are not counted, so a
  // failing row can still have 0 here.
  int added_errors_801;
  // The model after the report.
  std::function<void(Harness&)> check;
};

TEST(DomainObjectQueueItemsTest, KindsThroughTheQueue) {
  // Objects the rows hand to the items; a row may change its object after
  // queueing it.
  std::unique_ptr<Group> changed_later;
  // The lambdas run when the loop calls them, not while the table is built. changed_later is
  // captured by reference, so it has to be declared before the table and is filled only when the
  // last row runs.
  const std::vector<Row> rows = {
      {"group created without an id", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         // The group is destroyed when this lambda returns, before the item is queued, so the item
         // cannot lean on the caller's object. The same holds for the local objects in the rows
         // below.
         const auto group = make_group(nullptr, "Kitchen", {"1", "2"});
         auto item = std::make_shared<CreateDomainObjectQueueItem>(group.get(), BRIDGE_CONNECTION_TYPE_LOCAL,
                                                                   &h.responses);
         EXPECT_EQ(QUEUE_CACHE_TYPE_AFTER_EXECUTION, item->get_cache_type());
         return item;
       },
       "POST", api("/groups"), {"lights", "name"}, RETURN_CODE_SUCCESS, 0,
       [](Harness& h) {
         // The group was queued without an id and must now be found under "1". The harness is new
         // for this row, so nothing else could have put it there.
         const auto group = h.resource(DOMAIN_TYPE_GROUP, "1");
         // Inside a lambda ASSERT leaves only the lambda; the loop goes on with the next row.
         ASSERT_NE(nullptr, group);
         EXPECT_STREQ("Kitchen", group->get_name()->get());
       }},
      {"create with an id", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         // The same kind of item as above, but the id "4" turns the POST to /groups into a PUT to
         // /groups/4.
         const auto group = make_group("4", "Hall", {"1"});
         return std::make_shared<CreateDomainObjectQueueItem>(group.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "PUT", api("/groups/4"), {"lights", "name"}, RETURN_CODE_SUCCESS, 0, nullptr},
      {"create on a DIRECT executor", QUEUE_CACHE_TYPE_DIRECT,
       [](Harness& h) {
         // Without an id there is nothing to store the group under until the bridge has answered,
         // so the executor's DIRECT does not take hold and the group appears as after an ordinary
         // create.
         const auto group = make_group(nullptr, "Den", {"2"});
         return std::make_shared<CreateDomainObjectQueueItem>(group.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "POST", api("/groups"), {"lights", "name"}, RETURN_CODE_SUCCESS, 0,
       [](Harness& h) {
         EXPECT_NE(nullptr, h.resource(DOMAIN_TYPE_GROUP, "1"));
       }},
      {"update answered with id", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         // The old name in the model lets the check tell whether the item wrote its own "New".
         h.add(*make_group("5", "Old", {"1"}));
         // An "id" in the answer to an update means that the bridge created an object. Although
         // the status is 200 and the entry says success, the item reports an error, adds error
         // 801, leaves group 5 as "Old" and stores no group 9.
         h.fake.force_answer("PUT", api("/groups/5"), 200, R"([{"success":{"id":"9"}}])");
         const auto group = make_group("5", "New", {"1"});
         return std::make_shared<UpdateDomainObjectQueueItem>(group.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "PUT", api("/groups/5"), {"lights", "name"}, RETURN_CODE_ERROR, 1,
       [](Harness& h) {
         EXPECT_STREQ("Old", h.resource(DOMAIN_TYPE_GROUP, "5")->get_name()->get());
         EXPECT_EQ(nullptr, h.resource(DOMAIN_TYPE_GROUP, "9"));
       }},
      {"update", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         h.add(*make_group("5", "Old", {"1"}));
         // One success entry per changed field and no "id" member, so the same request as in the
         // previous row now counts as a plain update.
         h.fake.force_answer("PUT", api("/groups/5"), 200,
                             R"([{"success":{"/groups/5/name":"New"}},{"success":{"/groups/5/lights":["1"]}}])");
         const auto group = make_group("5", "New", {"1"});
         return std::make_shared<UpdateDomainObjectQueueItem>(group.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "PUT", api("/groups/5"), {"lights", "name"}, RETURN_CODE_SUCCESS, 0, nullptr},
      {"failed update with DIRECT", QUEUE_CACHE_TYPE_DIRECT,
       [](Harness& h) {
         h.add(*make_group("5", "Old", {"1"}));
         // The HTTP status is still 200; the failure shows only in the body. Its type is 7, so the
         // count of 801 errors stays 0.
         h.fake.force_answer("PUT", api("/groups/5"), 200,
                             R"([{"error":{"type":7,"address":"/groups/5/name","description":"invalid value"}}])");
         const auto group = make_group("5", "New", {"1"});
         return std::make_shared<UpdateDomainObjectQueueItem>(group.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "PUT", api("/groups/5"), {"lights", "name"}, RETURN_CODE_ERROR, 0,
       // Written when queued; the failure does not take it back.
       [](Harness& h) { EXPECT_STREQ("New", h.resource(DOMAIN_TYPE_GROUP, "5")->get_name()->get()); }},
      {"failed delete", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         h.add(*make_group("7", "Gone?", {"1"}));
         // With AFTER_EXECUTION the model is touched only once the answer is known, so an error
         // entry has to leave group 7 in place.
         h.fake.force_answer("DELETE", api("/groups/7"), 200,
                             R"([{"error":{"type":3,"address":"/groups/7","description":"not available"}}])");
         const auto group = make_group("7", "Gone?", {"1"});
         return std::make_shared<DeleteDomainObjectQueueItem>(group.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "DELETE", api("/groups/7"), {}, RETURN_CODE_ERROR, 0,
       [](Harness& h) { EXPECT_NE(nullptr, h.resource(DOMAIN_TYPE_GROUP, "7")); }},
      {"delete", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         h.add(*make_group("7", "Gone", {"1"}));
         // A second object with the same id, not the one that was added: the removal has to match
         // on type and id.
         const auto group = make_group("7", "Gone", {"1"});
         return std::make_shared<DeleteDomainObjectQueueItem>(group.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "DELETE", api("/groups/7"), {}, RETURN_CODE_SUCCESS, 0,
       [](Harness& h) { EXPECT_EQ(nullptr, h.resource(DOMAIN_TYPE_GROUP, "7")); }},
      {"delete with DIRECT", QUEUE_CACHE_TYPE_DIRECT,
       [](Harness& h) {
         h.add(*make_group("7", "Gone", {"1"}));
         // The request is held: the object must be gone before it is answered.
         h.fake.hold();
         const auto group = make_group("7", "Gone", {"1"});
         return std::make_shared<DeleteDomainObjectQueueItem>(group.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "DELETE", api("/groups/7"), {}, RETURN_CODE_SUCCESS, 0, nullptr},
      {"recall on lights 1, 2, 3 with scene states for 1 and 3", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         // All three lights start at 100, so the check can tell a changed light from an untouched
         // one.
         for (const char* id : {"1", "2", "3"}) h.add(*make_light(id, 100));
         const auto group = make_group("8", "Living", {"1", "2", "3"});
         h.add(*group);
         Scene scene(&static_cast<const clip::String&>(text("sc1")));
         // Light 2 gets no state on purpose; it is in the group but must not be changed by the
         // recall.
         scene.set_state_for_light(make_light("1", 11).get(), brightness_state(11).get());
         scene.set_state_for_light(make_light("3", 33).get(), brightness_state(33).get());
         // The item is given only the scene, so the group in the path /groups/8/action is reached
         // through this parent.
         scene.set_parent(group.get());
         return std::make_shared<ApplyGroupSceneQueueItem>(&scene, BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "PUT", api("/groups/8/action"), {"scene"}, RETURN_CODE_SUCCESS, 0,
       [](Harness& h) {
         // The request body names just the scene, so 11 and 33 come from the scene object's own
         // states. Light 2 keeps its 100.
         EXPECT_EQ(11, h.brightness("1"));
         EXPECT_EQ(100, h.brightness("2"));
         EXPECT_EQ(33, h.brightness("3"));
       }},
      {"light state", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         h.add(*make_light("2", 10));
         const auto light = make_light("2", 10);
         const auto state = brightness_state(200);
         // The parent supplies the id in /lights/2/state. The values come from the state, 200, and
         // not from the light's own 10.
         state->set_parent(light.get());
         return std::make_shared<UpdateDeviceStateQueueItem>(state.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "PUT", api("/lights/2/state"), {"bri", "on"}, RETURN_CODE_SUCCESS, 0,
       [](Harness& h) {
         EXPECT_EQ(200, h.brightness("2"));
       }},
      {"light state whose parent has no id", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         // A light without an id gives no path to send to, so the item reports WRONG_PARAMETER and
         // the fake sees no request.
         LightPoint light;
         const auto state = brightness_state(200);
         state->set_parent(&light);
         return std::make_shared<UpdateDeviceStateQueueItem>(state.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "", "", {}, RETURN_CODE_WRONG_PARAMETER, 0, nullptr},
      {"group state", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         const auto group = make_group("3", "Office", {"1"});
         const auto state = brightness_state(50);
         // A group as the parent leads to /groups/3/action, where a light as the parent leads to
         // /lights/2/state.
         state->set_parent(group.get());
         return std::make_shared<ApplyGroupStateQueueItem>(state.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "PUT", api("/groups/3/action"), {"bri", "on"}, RETURN_CODE_SUCCESS, 0, nullptr},
      {"scene light state, 1.11.0", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         h.set_version("1.11.0");
         Scene scene(&static_cast<const clip::String&>(text("sc2")));
         const auto light = make_light("6", 1);
         // The path needs two ids, and the chain from the state to light 6 to scene sc2 supplies
         // both.
         light->set_parent(&scene);
         const auto state = brightness_state(70);
         state->set_parent(light.get());
         return std::make_shared<UpdateSceneStateQueueItem>(state.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "PUT", api("/scenes/sc2/lightstates/6"), {"bri", "on"}, RETURN_CODE_SUCCESS, 0, nullptr},
      {"scene light state, 1.10.0", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         // Differs from the row before only in the version: 1.10.0 still uses /lights/6/state
         // below the scene, 1.11.0 uses /lightstates/6.
         h.set_version("1.10.0");
         Scene scene(&static_cast<const clip::String&>(text("sc2")));
         const auto light = make_light("6", 1);
         light->set_parent(&scene);
         const auto state = brightness_state(70);
         state->set_parent(light.get());
         return std::make_shared<UpdateSceneStateQueueItem>(state.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "PUT", api("/scenes/sc2/lights/6/state"), {"bri", "on"}, RETURN_CODE_SUCCESS, 0, nullptr},
      {"compound-light rename", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         const auto source = ModelSamples::light_source(1, 2);
         LightConfiguration configuration;
         const clip::String name = text("Desk lamp");
         configuration.set_name(&name);
         // The configuration holds only a name; the item finds the group to rename through this
         // parent.
         configuration.set_parent(source.get());
         return std::make_shared<UpdateCompoundLightConfigurationQueueItem>(&configuration,
                                                                            BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       // The group copy keeps its type and class; lights and model id go.
       "PUT", "", {"class", "name"}, RETURN_CODE_SUCCESS, 0, nullptr},
      {"fetch", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         // The model starts at 5 and the answer says 222, so the check shows whether the fetched
         // light was written to the state.
         h.add(*make_light("1", 5));
         h.fake.set_canned_answer("GET", "/lights/1",
                                  R"({"state":{"on":true,"bri":222,"reachable":true},"type":"Dimmable light",)"
                                  R"("name":"Fetched","modelid":"ZB-DIM","uniqueid":"00:11:22:33:44:55:66:77-0b",)"
                                  R"("swversion":"1.0.0"})");
         const auto light = make_light("1", 5);
         return std::make_shared<GetDomainObjectQueueItem>(light.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
       },
       "GET", api("/lights/1"), {}, RETURN_CODE_SUCCESS, 0,
       [](Harness& h) {
         EXPECT_EQ(222, h.brightness("1"));
       }},
      {"fetch forced to NONE", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         h.add(*make_light("1", 5));
         h.fake.set_canned_answer("GET", "/lights/1", R"({"state":{"on":true,"bri":222},"name":"Fetched"})");
         const auto light = make_light("1", 5);
         auto item = std::make_shared<GetDomainObjectQueueItem>(light.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
         // Forcing is needed: an unforced NONE leaves a fetch at AFTER_EXECUTION. The executor's
         // own type must not undo the forced one either.
         item->set_cache_type(QUEUE_CACHE_TYPE_NONE, true);
         return item;
       },
       "GET", api("/lights/1"), {}, RETURN_CODE_SUCCESS, 0,
       [](Harness& h) {
         // The fetch succeeds, yet the 222 from the answer stays out of the model.
         EXPECT_EQ(5, h.brightness("1"));
       }},
      {"bridge configuration whose answer moves the bridge", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [](Harness& h) {
         // The request sends only the name, but the answer also lists a new address. The
         // connection's options must take over the one from the answer.
         h.fake.force_answer("PUT", api("/config"), 200,
                             R"([{"success":{"/config/name":"Renamed"}},)"
                             R"({"success":{"/config/ipaddress":"127.0.0.77"}}])");
         BridgeConfiguration configuration;
         const clip::String name = text("Renamed");
         configuration.set_name(&name);
         configuration.set_parent(&h.state);
         return std::make_shared<UpdateBridgeConfigurationQueueItem>(&configuration, BRIDGE_CONNECTION_TYPE_LOCAL,
                                                                     &h.responses);
       },
       "PUT", api("/config"), {"name"}, RETURN_CODE_SUCCESS, 0,
       [](Harness& h) {
         const auto* options = dynamic_cast<LocalBridgeConnectionOptions*>(h.connection->get_connection_options());
         EXPECT_STREQ("127.0.0.77", options->get_ip_address());
         const auto configuration = h.state.get_bridge_config();
         ASSERT_NE(nullptr, configuration);
         ASSERT_NE(nullptr, configuration->get_name());
         EXPECT_STREQ("Renamed", configuration->get_name()->get());
       }},
      {"caller's object changed after queueing", QUEUE_CACHE_TYPE_AFTER_EXECUTION,
       [&changed_later](Harness& h) {
         // Held before the item is queued, so the request cannot be completed before the loop has
         // changed the caller's group.
         h.fake.hold();
         // Stored outside the lambda because the loop still has to rename this very object after
         // the item is queued.
         changed_later = make_group("2", "Before", {"1"});
         return std::make_shared<UpdateDomainObjectQueueItem>(changed_later.get(), BRIDGE_CONNECTION_TYPE_LOCAL,
                                                              &h.responses);
       },
       "PUT", api("/groups/2"), {"lights", "name"}, RETURN_CODE_SUCCESS, 0, nullptr},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Harness h(row.executor_cache_type);
    // Declared after the harness and so released before it, while the recorder and the state that
    // the item may point to still exist.
    const std::shared_ptr<IQueueItem> item = row.make(h);
    std::string expected_path = row.path;
    if (std::string(row.name) == "compound-light rename") {
      // The group of the sample light source.
      const auto* group = dynamic_cast<const Group*>(item->get_domain_object());
      // Here ASSERT ends the whole test, so the remaining rows are not run.
      ASSERT_NE(nullptr, group);
      expected_path = api(std::string("/groups/") + group->get_identifier()->get());
    }
    // Queueing succeeds even for the row that ends in WRONG_PARAMETER; that code arrives only with
    // the report.
    EXPECT_EQ(RETURN_CODE_SUCCESS, h.queue->add(item));
    if (std::string(row.name) == "delete with DIRECT") {
      // The request has reached the fake but its answer is held back, so finding no group 7 now
      // means that it was removed before the bridge answered.
      ASSERT_TRUE(h.fake.wait_for_requests(1));
      EXPECT_EQ(nullptr, h.resource(DOMAIN_TYPE_GROUP, "7"));
      // Without the release no answer comes, and the wait below would run into its limit.
      h.fake.release();
    }
    if (std::string(row.name) == "caller's object changed after queueing") {
      const clip::String after = text("After");
      // The item was queued with "Before". The new name must not show in the request, which is
      // checked further down.
      changed_later->set_name(&after);
      ASSERT_TRUE(h.fake.wait_for_requests(1));
      h.fake.release();
    }
    ASSERT_TRUE(h.responses.wait_for_count(1, WAIT));
    // Stopping comes before counting, so that a second report still on its way would be counted
    // too.
    h.queue->stop();
    ASSERT_EQ(1u, h.responses.count());
    // Copied, so the report stays valid after the list returned by events() is gone.
    const BridgeResponse report = h.responses.events()[0].value;
    EXPECT_EQ(row.code, report.code);

    const auto requests = h.requests();
    if (row.method.empty()) {
      EXPECT_TRUE(requests.empty());
    } else {
      ASSERT_EQ(1u, requests.size());
      EXPECT_EQ(row.method, requests[0].method);
      EXPECT_EQ(expected_path, requests[0].path);
      EXPECT_EQ(row.body_names, names_of(requests[0].body)) << requests[0].body;
      if (!row.body_names.empty()) {
        const auto body_names = item->get_body_names();
        ASSERT_NE(nullptr, body_names);
        // Compared without sorting, so the item itself has to list its names in alphabetical
        // order.
        EXPECT_EQ(row.body_names, *body_names);
      }
    }
    int errors_801 = 0;
    for (const auto& error : report.errors) {
      // Errors of other classes give null here and are passed over, as are errors without a type.
      const auto* clip_error = dynamic_cast<const ClipError*>(error.get());
      if (clip_error != nullptr && clip_error->get_error_type() != nullptr &&
          static_cast<int>(clip_error->get_error_type()->get()) == 801) {
        ++errors_801;
        EXPECT_STREQ("Domain object was created on update", clip_error->get_error_description()->get());
      }
    }
    EXPECT_EQ(row.added_errors_801, errors_801);
    if (std::string(row.name) == "caller's object changed after queueing") {
      // requests[0] exists because this row expects a request and the ASSERT on the count has
      // already passed.
      EXPECT_NE(std::string::npos, requests[0].body.find("Before"));
    }
    // A row with nullptr has an empty function, which is false here; calling it would throw.
    if (row.check) row.check(h);
  }
}

// A fetch never takes DIRECT, forced or not, and a create keeps its own
// AFTER_EXECUTION against an executor's default.
TEST(DomainObjectQueueItemsTest, FetchAndCreateRefuseDirect) {
  const auto light = make_light("1", 5);
  // Neither a bridge nor a queue is needed, since only the cache type logic runs.
  GetDomainObjectQueueItem fetch(light.get(), BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  fetch.set_cache_type(QUEUE_CACHE_TYPE_DIRECT, true);
  EXPECT_EQ(QUEUE_CACHE_TYPE_AFTER_EXECUTION, fetch.get_cache_type());
  // Unforced, so NONE is ignored. The "fetch forced to NONE" row shows that the same value is
  // taken when forced.
  fetch.set_cache_type(QUEUE_CACHE_TYPE_NONE, false);
  EXPECT_EQ(QUEUE_CACHE_TYPE_AFTER_EXECUTION, fetch.get_cache_type());
  const auto group = make_group(nullptr, "G", {});
  CreateDomainObjectQueueItem create(group.get(), BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  create.set_cache_type(QUEUE_CACHE_TYPE_DIRECT, true);
  EXPECT_EQ(QUEUE_CACHE_TYPE_AFTER_EXECUTION, create.get_cache_type());
}

// An item without an object reports WRONG_PARAMETER once, sends nothing and
// keeps its error line.
TEST(DomainObjectQueueItemsTest, NoObjectReportsWrongParameterOnce) {
  // Declared before the harness, so it outlives the queue and also catches lines logged while that
  // shuts down.
  LogCapture log(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_CORE);
  Harness h;
  auto item = std::make_shared<UpdateDomainObjectQueueItem>(nullptr, BRIDGE_CONNECTION_TYPE_LOCAL, &h.responses);
  const BridgeResponse report = h.run(item);
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, report.code);
  EXPECT_EQ(RETURN_CODE_ERROR, item->execute().code);  // already done: no second report
  // Cancelling a finished item must not report either; the count below stays at 1.
  item->cancel();
  EXPECT_EQ(1u, h.responses.count());
  EXPECT_TRUE(h.requests().empty());
  // The line stays: one per execution, the queue's and this test's.
  EXPECT_EQ(2u, log.count_containing("UpdateDomainObjectQueueItem type 3: execute: no domain object set !"));
}

// A scene recall's item keeps its group under the group's own parent, so
// walking up from the item's scene ends.
TEST(DomainObjectQueueItemsTest, GroupSceneItemHasNoParentCycle) {
  BridgeState state;
  RecordingBridge bridge;
  bridge.set_bridge_state(&state);
  auto group = make_group("8", "Living", {"1"});
  // This gives the walk upwards an end: from scene to group to bridge state to bridge.
  group->set_parent(&state);
  Scene scene(&static_cast<const clip::String&>(text("sc1")));
  scene.set_parent(group.get());
  ApplyGroupSceneQueueItem item(&scene, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  // If the item's group had the scene as its parent, this walk would go round between the two and
  // never reach the bridge.
  EXPECT_EQ(&bridge, item.get_domain_object()->get_bridge());
  // Compares addresses: the parent of the item's scene has to be the very group that the item
  // returns.
  EXPECT_EQ(item.get_group(), item.get_domain_object()->get_parent());
  bridge.set_bridge_state(nullptr);
}

}  // namespace
}  // namespace zub_test
