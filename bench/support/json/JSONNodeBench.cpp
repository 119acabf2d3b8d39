// Parse and write a bridge-like document of about 1 MB through JSONNode and
// through plain nlohmann::ordered_json on the same text; the bytes/second
// column is the throughput of each, and the *Ratio benchmarks time both in
// each iteration and report ordered_json's time over ours (above 1: ours is
// faster). The largest document a peer may send, 32 MiB of "[0,0,0,...]", is
// parsed by both too: its parse speed, and the peak memory each parse takes
// (resident set growth, measured with the kernel's high-water mark reset
// before each parse). A small body's parse is timed against ordered_json's
// too: the fixed cost of a parse, which every short answer pays.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "support/json/JSONNode.h"
#include "support/json/JSONValidator.h"
#include "support/json/JSONWorker.h"
#include "test_support/PeakMemory.h"

namespace {

using zubsdk_lib::JSONNode;

// Returns an empty object node whose name becomes its key once it is pushed into a parent. The
// builders below fill each node completely before pushing it, so the result does not depend on
// whether push_back copies.
JSONNode object(const std::string& name) {
  JSONNode node(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  node.set_name(name);
  return node;
}

JSONNode array(const std::string& name) {
  JSONNode node(zubsdk_lib::JSON_NODE_TYPE_ARRAY);
  node.set_name(name);
  return node;
}

// Builds one light entry keyed by its number, with values derived from i so that neighbouring
// entries differ while every run gets the same text. Light 1, for example, is off with bri 2, hue
// 977, sat 1 and ct 154.
JSONNode make_light(int i) {
  JSONNode light = object(std::to_string(i));
  JSONNode state = object("state");
  state.push_back(JSONNode("on", i % 2 == 0));
  // Adding 1 after the remainder keeps bri within 1 to 254, so i = 254 gives 1, not 0; sat below
  // has no such shift and runs from 0 to 253.
  state.push_back(JSONNode("bri", i % 254 + 1));
  state.push_back(JSONNode("hue", (i * 977) % 65535));
  state.push_back(JSONNode("sat", i % 254));
  state.push_back(JSONNode("effect", "none"));
  JSONNode xy = array("xy");
  // Array elements carry an empty name, since they have no key. The small step per light gives the
  // parsers varied fractions to read, and both coordinates stay between 0 and 1 for the few
  // hundred lights built here.
  xy.push_back(JSONNode("", 0.3227 + i * 1e-4));
  xy.push_back(JSONNode("", 0.329 - i * 1e-4));
  state.push_back(xy);
  state.push_back(JSONNode("ct", 153 + i % 300));
  state.push_back(JSONNode("alert", "none"));
  state.push_back(JSONNode("colormode", "xy"));
  state.push_back(JSONNode("mode", "homeautomation"));
  state.push_back(JSONNode("reachable", true));
  light.push_back(state);
  JSONNode swupdate = object("swupdate");
  swupdate.push_back(JSONNode("state", "noupdates"));
  swupdate.push_back(JSONNode("lastinstall", "2018-01-02T19:24:20"));
  light.push_back(swupdate);
  light.push_back(JSONNode("type", "Extended color light"));
  light.push_back(JSONNode("name", "Light " + std::to_string(i)));
  light.push_back(JSONNode("modelid", "QM-A19C"));
  light.push_back(JSONNode("manufacturername", "Example Lighting"));
  light.push_back(JSONNode("productname", "Color lamp"));
  JSONNode capabilities = object("capabilities");
  JSONNode control = object("control");
  control.push_back(JSONNode("mindimlevel", 1000));
  control.push_back(JSONNode("maxlumen", 806));
  control.push_back(JSONNode("colorgamuttype", "C"));
  JSONNode gamut = array("colorgamut");
  // The first corner spells out std::pair so that the element type of the list can be deduced; the
  // bare braces after it are then converted to that type.
  for (const auto& corner : {std::pair{0.6915, 0.3083}, {0.17, 0.7}, {0.1532, 0.0475}}) {
    JSONNode point(zubsdk_lib::JSON_NODE_TYPE_ARRAY);
    point.push_back(JSONNode("", corner.first));
    point.push_back(JSONNode("", corner.second));
    gamut.push_back(point);
  }
  control.push_back(gamut);
  capabilities.push_back(control);
  light.push_back(capabilities);
  // 10 + i % 90 is always two digits, which keeps each id the same length. The ids repeat after 90
  // lights, so the entry's key, not this field, tells the lights apart.
  light.push_back(JSONNode("uniqueid", "02:46:19:01:00:bd:c7:" + std::to_string(10 + i % 90) + "-0b"));
  light.push_back(JSONNode("swversion", "1.29.0_r21169"));
  return light;
}

// Builds one sensor entry from its number in the same way as make_light, adding two cases the
// lights lack: an empty array and a string that needs escaping.
JSONNode make_sensor(int i) {
  JSONNode sensor = object(std::to_string(i));
  JSONNode state = object("state");
  state.push_back(JSONNode("temperature", 2000 + i));
  state.push_back(JSONNode("presence", i % 3 == 0));
  state.push_back(JSONNode("lastupdated", "2019-03-01T10:00:00"));
  sensor.push_back(state);
  JSONNode config = object("config");
  config.push_back(JSONNode("on", true));
  // Stays within 1 to 100: i = 99 gives 1 and i = 100 gives 100 again.
  config.push_back(JSONNode("battery", 100 - i % 100));
  config.push_back(JSONNode("reachable", true));
  config.push_back(JSONNode("ledindication", false));
  JSONNode pending = array("pending");
  config.push_back(pending);
  sensor.push_back(config);
  // The quotes inside the name have to be escaped when the document is written and unescaped when
  // it is parsed, so every sensor exercises that path in both directions.
  sensor.push_back(JSONNode("name", "Sensor \"hall\" " + std::to_string(i)));
  sensor.push_back(JSONNode("type", "CLIPTemperature"));
  sensor.push_back(JSONNode("modelid", "QM-MS01"));
  sensor.push_back(JSONNode("swversion", "6.1.0.18912"));
  sensor.push_back(JSONNode("uniqueid", "02:46:19:01:02:00:af:" + std::to_string(10 + i % 90) + "-02-0402"));
  return sensor;
}

JSONNode make_group(int i) {
  JSONNode group = object(std::to_string(i));
  group.push_back(JSONNode("name", "Room " + std::to_string(i)));
  JSONNode lights = array("lights");
  // Light references are strings holding numbers, six consecutive ones per group: group 1 lists
  // "6" to "11" and group 2 starts at "12".
  for (int l = 0; l < 6; ++l) lights.push_back(JSONNode("", std::to_string(i * 6 + l)));
  group.push_back(lights);
  group.push_back(JSONNode("type", "Room"));
  JSONNode state = object("state");
  state.push_back(JSONNode("all_on", false));
  state.push_back(JSONNode("any_on", true));
  group.push_back(state);
  group.push_back(JSONNode("recycle", false));
  group.push_back(JSONNode("class", "Living room"));
  JSONNode action = object("action");
  action.push_back(JSONNode("on", true));
  action.push_back(JSONNode("bri", 200));
  action.push_back(JSONNode("ct", 366));
  group.push_back(action);
  return group;
}

JSONNode make_scene(int i) {
  JSONNode scene = object("sc" + std::to_string(i) + "AbCdEfGh");
  scene.push_back(JSONNode("name", "Relax " + std::to_string(i)));
  JSONNode lights = array("lights");
  // Neighbouring scenes overlap, as scene i lists lights i to i + 3.
  for (int l = 0; l < 4; ++l) lights.push_back(JSONNode("", std::to_string(i + l)));
  scene.push_back(lights);
  scene.push_back(JSONNode("owner", "a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d6e7f8a9b0"));
  scene.push_back(JSONNode("recycle", true));
  scene.push_back(JSONNode("locked", false));
  JSONNode appdata = object("appdata");
  appdata.push_back(JSONNode("version", 1));
  appdata.push_back(JSONNode("data", "xY1z2_r01_d05"));
  scene.push_back(appdata);
  scene.push_back(JSONNode("lastupdated", "2019-02-11T08:12:45"));
  scene.push_back(JSONNode("version", 2));
  return scene;
}

// A full-state answer of a busy bridge, grown to about 1 MB.
const std::string& document() {
  // Built on the first call and shared by all later ones. The benchmarks call document() before
  // their timed loops, so the cost of building the text stays out of the figures.
  static const std::string text = [] {
    JSONNode root(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
    JSONNode lights = object("lights");
    JSONNode sensors = object("sensors");
    JSONNode groups = object("groups");
    JSONNode scenes = object("scenes");
    int i = 1;
    std::size_t estimate = 0;
    // The loop counts estimated bytes, not written ones. 813 rounds reach 999,990, so an 814th
    // runs, giving 814 lights, sensors and scenes and 271 groups.
    while (estimate < 1000000) {
      lights.push_back(make_light(i));
      sensors.push_back(make_sensor(i));
      // Every third round adds a group, and dividing by 3 keeps the group keys consecutive from 1.
      if (i % 3 == 0) groups.push_back(make_group(i / 3));
      scenes.push_back(make_scene(i));
      estimate += 1230;  // rough size of one round of the four kinds
      ++i;
    }
    root.push_back(lights);
    root.push_back(sensors);
    root.push_back(groups);
    root.push_back(scenes);
    JSONNode config = object("config");
    config.push_back(JSONNode("name", "Bridge"));
    config.push_back(JSONNode("zigbeechannel", 15));
    root.push_back(config);
    return root.write();
  }();
  return text;
}

// The parsed tree is a temporary that dies within its iteration, so the time covers freeing the
// tree as well as building it. The ordered_json counterpart below is measured the same way.
void BM_ParseJSONNode(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) benchmark::DoNotOptimize(zubsdk_lib::JSONWorker::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["doc_bytes"] = static_cast<double>(text.size());
}

void BM_ParseNlohmannOrdered(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Times the validity check by itself on the same text, to be set beside the full parse in
// BM_ParseJSONNode.
void BM_ValidateJSONNode(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) benchmark::DoNotOptimize(zubsdk_lib::JSONValidator::is_valid(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The tree is parsed once, ahead of the loop, so only write() and the release of its string are
// timed.
void BM_WriteJSONNode(benchmark::State& state) {
  const auto tree = zubsdk_lib::JSONWorker::parse(document());
  for (auto _ : state) benchmark::DoNotOptimize(tree->write());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document().size()));
}

void BM_WriteNlohmannOrdered(benchmark::State& state) {
  const auto tree = nlohmann::ordered_json::parse(document());
  for (auto _ : state) benchmark::DoNotOptimize(tree.dump());
  // Counts the size of the shared source text, not of the dump() output, so that both writers'
  // byte rates rest on the same number.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document().size()));
}

// 16,777,215 zeros: the longest such text within the parser's length limit.
const std::string& zeros_document() {
  static const std::string text = [] {
    std::string zeros;
    zeros.reserve(zubsdk_lib::JSONValidator::MAX_TEXT_LENGTH);
    zeros.push_back('[');
    while (zeros.size() + 2 < zubsdk_lib::JSONValidator::MAX_TEXT_LENGTH) zeros.append("0,");
    // The last comma becomes the closing bracket, so the length does not change. One bracket plus
    // pairs of "0," is always an odd length: with a limit of 8 the loop would stop at "[0,0,0,"
    // and this line would make it "[0,0,0]".
    zeros.back() = ']';
    return zeros;
  }();
  return text;
}

// The growth of the resident set while parse() runs and its result lives,
// in MiB; -1 where the high-water mark cannot be reset.
template <typename Parse>
double peak_mib(Parse parse) {
  // Hands free heap pages back to the kernel first. Pages kept from an earlier parse would
  // otherwise be reused without the resident set growing, and the result would come out too low.
  malloc_trim(0);
  // The high-water mark starts again from the current size.
  if (!zub_test::reset_peak_resident_memory()) return -1;
  const int64_t before = zub_test::read_memory_status_kib("VmRSS");
  int64_t peak = 0;
  {
    // The peak is read while the tree is still alive. The end of the block then frees the tree, so
    // that the trim after it can return those pages before the next measurement.
    auto tree = parse();
    benchmark::DoNotOptimize(tree);
    peak = zub_test::read_memory_status_kib("VmHWM");
  }
  malloc_trim(0);
  return (peak - before) / 1024.0;
}

void BM_PeakMemoryZeros(benchmark::State& state) {
  const std::string& text = zeros_document();
  double ours = 0;
  double ordered = 0;
  for (auto _ : state) {
    // Twice each, alternating; the larger figure of each counts.
    for (int round = 0; round < 2; ++round) {
      // The lambda returns the tree itself, which keeps it alive inside peak_mib until the peak is
      // read. Since ours starts at 0, the -1 of a failed reset never becomes the maximum.
      ours = std::max(ours, peak_mib([&] { return zubsdk_lib::JSONWorker::parse(text); }));
      ordered = std::max(ordered, peak_mib([&] { return nlohmann::ordered_json::parse(text); }));
    }
  }
  const double text_mib = text.size() / 1048576.0;
  state.counters["text_MiB"] = text_mib;
  state.counters["jsonnode_peak_MiB"] = ours;
  state.counters["ordered_json_peak_MiB"] = ordered;
  // Memory per byte of text: a peak of 64 MiB for a text of 32 MiB would show as 2.
  state.counters["jsonnode_peak_per_text"] = ours / text_mib;
  state.counters["ordered_json_peak_per_text"] = ordered / text_mib;
  // Below 1 means JSONNode needs less memory, the opposite direction to the speed ratio in
  // parse_ratio, where above 1 is better for JSONNode.
  state.counters["peak_jsonnode_over_ordered_json"] = ours / ordered;
}

void BM_ParseZerosJSONNode(benchmark::State& state) {
  const std::string& text = zeros_document();
  for (auto _ : state) benchmark::DoNotOptimize(zubsdk_lib::JSONWorker::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ParseZerosNlohmannOrdered(benchmark::State& state) {
  const std::string& text = zeros_document();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Both parsers on the same text in every iteration, so that the ratio of
// their times is measured under the same load; the fastest iteration of
// each counts, which a busy machine disturbs least.
void parse_ratio(benchmark::State& state, const std::string& text) {
  using Clock = std::chrono::steady_clock;
  // Starting at the largest duration lets the first iteration replace it without a special case.
  Clock::duration ours = Clock::duration::max();
  Clock::duration ordered = Clock::duration::max();
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(zubsdk_lib::JSONWorker::parse(text));
    const auto middle = Clock::now();
    benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    // The clock is read as soon as the second parse and the release of its tree are done. The
    // first parse's time comes from the two stored points, so this bookkeeping falls into neither
    // interval.
    ordered = std::min(ordered, Clock::now() - middle);
    ours = std::min(ours, middle - start);
  }
  state.counters["jsonnode_best_ms"] = std::chrono::duration<double, std::milli>(ours).count();
  state.counters["ordered_json_best_ms"] = std::chrono::duration<double, std::milli>(ordered).count();
  // Ordered_json's best time over JSONNode's: 10 ms against 4 ms would give 2.5.
  state.counters["speed_jsonnode_over_ordered_json"] =
      std::chrono::duration<double>(ordered).count() / std::chrono::duration<double>(ours).count();
}

// A rule action's body, or an answer to one change: what a parse costs
// besides reading its text.
const std::string& small_body() {
  static const std::string text = R"({"on":true,"bri":254,"transitiontime":4})";
  return text;
}

// The text is an argument, so it is built before parse_ratio starts its loop.
void BM_ParseRatioBridgeDocument(benchmark::State& state) { parse_ratio(state, document()); }
void BM_ParseRatioSmallBody(benchmark::State& state) { parse_ratio(state, small_body()); }
void BM_ParseRatioZeros(benchmark::State& state) { parse_ratio(state, zeros_document()); }

BENCHMARK(BM_ParseJSONNode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseNlohmannOrdered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValidateJSONNode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteJSONNode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteNlohmannOrdered)->Unit(benchmark::kMillisecond);
// A longer minimum time gives more iterations, and with them a better chance that each parser's
// fastest one ran undisturbed.
BENCHMARK(BM_ParseRatioBridgeDocument)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ParseRatioSmallBody)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_ParseZerosJSONNode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseZerosNlohmannOrdered)->Unit(benchmark::kMillisecond);
// A fixed, small count, because each iteration parses the 32 MiB text twice.
BENCHMARK(BM_ParseRatioZeros)->Unit(benchmark::kMillisecond)->Iterations(3);
// One iteration is enough: the results are the memory counters, and the function repeats its
// measurements itself.
BENCHMARK(BM_PeakMemoryZeros)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
