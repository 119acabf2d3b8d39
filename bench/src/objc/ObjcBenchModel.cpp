/*
 * Supplies the Objective-C benchmarks with ready-made core objects and with plain functions that
 * time or read them. The large bridge is made by parsing generated JSON into domain objects and
 * writing them into the bridge's state, and the count functions then read it back through the
 * state. The light state is filled from local values, and its read function folds the getters into
 * one sum. The two classes hide their parts behind an Impl that they allocate and delete
 * themselves: one runs a simulated bridge, the other registers for state events and keeps the time
 * of the latest.
 */
#include "ObjcBenchModel.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "simulator/core/BridgeModel.h"
#include "simulator/core/BridgeSimulator.h"
#include "simulator/core/Json.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/zubparser/bridge/FullConfigurationParser.h"
#include "support/json/JSONWorker.h"
#include "test_support/domain/LargeBridgeText.h"

namespace zub_bench {

namespace {

// The strings are static and built before the version, so the pointers passed to it stay valid for
// as long as it exists.
const zubsdk::BridgeVersion* objc_bench_bridge_version() {
  static const zubsdk::clip::String clip_version("1.40.0");
  static const zubsdk::clip::String firmware("1940094000");
  static const zubsdk::BridgeVersion version(nullptr, &clip_version, &firmware, nullptr);
  return &version;
}

long objc_bench_integer(const zubsdk::clip::Integer* value) { return value == nullptr ? 0 : value->get(); }

// Scales by 1000 before the cast drops the fraction, so small pairs still count: (0.4, 0.3) adds
// about 700 and (0.01, 0.02) about 30. A missing or short pair adds 0.
long objc_bench_pair(const zubsdk::clip::DoublePair* pair) {
  if (pair == nullptr || pair->get().size() < 2 || pair->get()[0] == nullptr) return 0;
  return static_cast<long>(1000 * (pair->get()[0]->get() + pair->get()[1]->get()));
}

}  // namespace

zubsdk::IBridge* objc_bench_large_bridge() {
  auto* bridge = new zubsdk::Bridge("00AA11FFFEBB22CC");
  auto* state = dynamic_cast<zubsdk::BridgeState*>(bridge->get_state());
  // Switched off before the update below, so the setting already holds when the large
  // configuration goes in.
  state->set_persistence_enabled(false);
  const std::string text = zub_test::LargeBridgeText::full_configuration(zub_test::LargeBridgeSize());
  const std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
  zubsdk::FullConfigurationParser parser(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, objc_bench_bridge_version());
  const zubsdk::ParseResult result = parser.parse(*node);
  // The parser's result is repacked because the state's update takes its own list type.
  zubsdk::BridgeState::ObjectList list;
  for (zubsdk::IDomainObject* object : result.get_domain_objects()) list.push_back(object);
  state->update(list, zubsdk::BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, zubsdk::BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  return bridge;
}

std::size_t objc_bench_core_devices(zubsdk::IBridge* bridge) { return bridge->get_state()->get_devices().size(); }

std::size_t objc_bench_core_resources(zubsdk::IBridge* bridge) {
  return bridge->get_state()->get_resources().size();
}

zubsdk::LightState* objc_bench_full_light_state() {
  const zubsdk::clip::Boolean yes(true);
  const zubsdk::clip::Alert alert(zubsdk::clip::ALERT_TYPE_SELECT);
  const zubsdk::clip::Integer brightness(200);
  const zubsdk::clip::Effect effect(zubsdk::clip::EFFECT_TYPE_COLOR_LOOP);
  const zubsdk::clip::Integer hue(30000);
  const zubsdk::clip::Integer saturation(180);
  const zubsdk::clip::DoublePair xy(0.4, 0.3);
  const zubsdk::clip::Integer ct(300);
  const zubsdk::clip::ColorMode mode(zubsdk::clip::COLOR_MODE_TYPE_XY);
  const zubsdk::clip::Integer increment(5);
  const zubsdk::clip::DoublePair xy_increment(0.01, 0.02);
  const zubsdk::clip::LightMode light_mode(zubsdk::clip::LIGHT_MODE_TYPE_HOME_AUTOMATION);
  auto* state = new zubsdk::LightState(&yes, &yes, &alert, &brightness, &effect, &hue, &saturation, &xy, &ct, &mode,
                                       &increment, &increment, &increment, &xy_increment, &increment, &light_mode);
  // The transition time is not among the constructor's arguments and goes in through its setter.
  const zubsdk::clip::Integer transition(4);
  state->set_transition_time(&transition);
  return state;
}

// A value that is null adds 0, so a partly filled state can be read too. For the state made above,
// the numbers and the two booleans add up to about 31436, and the four enum values come on top.
// The boolean and enum lines call their getter twice, once for the null test and once for the
// value, while the helpers call it once; this matters when the time is compared with another set
// of reads.
long objc_bench_core_light_state_reads(const zubsdk::LightState* state) {
  long sum = 0;
  sum += state->is_on() != nullptr && state->is_on()->get() ? 1 : 0;
  sum += objc_bench_integer(state->get_brightness());
  sum += objc_bench_integer(state->get_brightness_increment());
  sum += objc_bench_integer(state->get_hue());
  sum += objc_bench_integer(state->get_hue_increment());
  sum += objc_bench_integer(state->get_saturation());
  sum += objc_bench_integer(state->get_saturation_increment());
  sum += objc_bench_integer(state->get_ct());
  sum += objc_bench_integer(state->get_ct_increment());
  sum += objc_bench_pair(state->get_xy());
  sum += objc_bench_pair(state->get_xy_increment());
  sum += objc_bench_integer(state->get_transition_time());
  sum += state->is_reachable() != nullptr && state->is_reachable()->get() ? 1 : 0;
  sum += state->get_alert() != nullptr ? static_cast<long>(state->get_alert()->get()) : 0;
  sum += state->get_effect() != nullptr ? static_cast<long>(state->get_effect()->get()) : 0;
  sum += state->get_colormode() != nullptr ? static_cast<long>(state->get_colormode()->get()) : 0;
  sum += state->get_light_mode() != nullptr ? static_cast<long>(state->get_light_mode()->get()) : 0;
  return sum;
}

}  // namespace zub_bench

namespace zub_bench {

struct ObjcBenchPollSimulator::Impl {
  zubsim::BridgeSimulator simulator{zubsim::BridgeModel::small()};
  bool started = false;
};

// The model is grown before start(), so the first poll already finds all the lights. The bridge id
// and the user are set only once the simulator runs; after a failed start, host() answers an empty
// string.
ObjcBenchPollSimulator::ObjcBenchPollSimulator() : _impl(new Impl()) {
  _impl->simulator.update_model([](zubsim::BridgeModel& model) {
    zubsim::Json& lights = model.resources["lights"];
    // A copy, not a reference, so the template does not depend on an element of lights while new
    // ones are being added.
    const zubsim::Json first = lights["1"];
    for (int id = 1; id <= LIGHTS; ++id) {
      const std::string key = std::to_string(id);
      // Lights that the small model already has keep their own data; only the missing ids are
      // filled in.
      if (lights.contains(key)) continue;
      zubsim::Json light = first;
      char unique[32];
      // The id is spread over two hex bytes, which keeps the unique ids distinct: 50 gives 00:32
      // and 300 would give 01:2c. The text is 23 characters long and fits the buffer.
      std::snprintf(unique, sizeof unique, "02:46:19:01:00:%02x:%02x-0b", id / 256, id % 256);
      light["uniqueid"] = unique;
      light["name"] = "Bench light " + key;
      lights[key] = light;
    }
  });
  _impl->started = _impl->simulator.start();
  if (_impl->started) {
    _impl->simulator.set_bridge_id(std::string("00AA11FFFEBB22CC"));
    _impl->simulator.add_user(USER);
  }
}

ObjcBenchPollSimulator::~ObjcBenchPollSimulator() { delete _impl; }

std::string ObjcBenchPollSimulator::host() const { return _impl->started ? _impl->simulator.get_host() : ""; }

void ObjcBenchPollSimulator::set_light_one_brightness(int brightness) {
  _impl->simulator.update_model(
      [brightness](zubsim::BridgeModel& model) { model.resources["lights"]["1"]["state"]["bri"] = brightness; });
}

// The steady clock does not jump when the wall time is set, so two of these values can be
// subtracted. They mean nothing as a date.
long long objc_bench_now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The Impl is itself the callback the bridge holds. Other events leave the stamp alone, and each
// matching one overwrites it. The stamp is atomic so that it can be read on a different thread
// from the one that delivers the event.
struct ObjcBenchCoreListener::Impl : public zubsdk::IBridgeStateUpdatedCallback {
  void on_bridge_state_updated(zubsdk::IBridge*, zubsdk::BridgeStateUpdatedEvent event) override {
    if (event == zubsdk::BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS) stamp.store(objc_bench_now_ns());
  }
  zubsdk::IBridge* bridge = nullptr;
  std::atomic<long long> stamp{0};
};

// The bridge is kept but not owned. It must outlive the listener, because the destructor calls it
// again.
ObjcBenchCoreListener::ObjcBenchCoreListener(zubsdk::IBridge* bridge) : _impl(new Impl()) {
  _impl->bridge = bridge;
  bridge->add_bridge_state_updated_callback(_impl);
}

// Unregisters first, so the bridge no longer has the pointer when the Impl is deleted.
ObjcBenchCoreListener::~ObjcBenchCoreListener() {
  _impl->bridge->remove_bridge_state_updated_callback(_impl);
  delete _impl;
}

long long ObjcBenchCoreListener::last_stamp() const { return _impl->stamp.load(); }

}  // namespace zub_bench
