// Grouping of sensors into compound sensors: the cases of one device's
// members, the catalogue's compound model, what stays in place, key order
// and letter case, addresses deep inside long unique ids, and lists of a
// hostile size against a linear pass over the same sensors.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "src/domain/object/device/sensor/CompoundSensor.h"
#include "src/domain/object/device/sensor/environment/LightLevelSensor.h"
#include "src/domain/object/device/sensor/environment/TemperatureSensor.h"
#include "src/domain/object/device/sensor/generic/GenericFlagSensor.h"
#include "src/domain/object/device/sensor/presence/PresenceSensor.h"
#include "src/zubparser/sensor/CompoundSensorUtils.h"
#include "support/std/UniqueVectorPtr.h"
#include "test_support/GrowthRatio.h"
#include "test_support/TextEdits.h"

namespace zubsdk {
namespace {

constexpr const char* COMPOUND_MODEL = "KVT904";

// A sensor of family T with identifier id and, unless unique_id is null, a
// configuration holding unique_id and model_id.
template <typename T>
T* sensor(const std::string& id, const char* unique_id, const char* model_id = "ZZZ001") {
  const clip::String identifier(id.c_str());
  auto* made = new T(&identifier, nullptr, nullptr, nullptr);
  if (unique_id != nullptr) {
    typename T::Configuration configuration;
    const clip::String unique(unique_id);
    const clip::String model(model_id);
    const clip::String name(("Sensor " + id).c_str());
    configuration.set_unique_id(&unique);
    configuration.set_model_id(&model);
    configuration.set_name(&name);
    made->set_configuration(&configuration);
  }
  return made;
}

// What the list holds, one word per element: the identifier of a sensor,
// "C(<kind> <identifier> <members> <complete> <known count>)" for a compound.
std::string describe(const zubsdk_lib::Vector<IDomainObject*>& list) {
  std::string out;
  for (const IDomainObject* element : list) {
    if (!out.empty()) out += " ";
    const auto* compound = dynamic_cast<const CompoundSensor*>(element);
    const auto* device = dynamic_cast<const IDevice*>(element);
    const clip::String* id = device == nullptr ? nullptr : device->get_identifier();
    const std::string name = id == nullptr ? "?" : id->get();
    if (compound == nullptr) {
      out += name;
      continue;
    }
    out += "C(" + std::to_string(compound->get_type()) + " " + name + " " +
           std::to_string(compound->get_devices_internal().size()) + " " + (compound->is_complete() ? "complete" : "incomplete") +
           " " + (compound->has_known_device_count() ? std::to_string(compound->get_known_device_count()) : "-") + ")";
  }
  return out;
}

struct GroupingCase {
  const char* name;
  std::vector<IDomainObject*> (*build)();
  const char* expected;
};

const GroupingCase GROUPING_CASES[] = {
    {"two members of an unknown model",
     [] {
       return std::vector<IDomainObject*>{
           sensor<PresenceSensor>("1", "11:22:33:44:55:66:77:88-02-0406"),
           sensor<TemperatureSensor>("2", "11:22:33:44:55:66:77:88-02-0402")};
     },
     "C(256 11:22:33:44:55:66:77:88 2 complete 0)"},
    {"three members of the compound model",
     [] {
       return std::vector<IDomainObject*>{
           sensor<PresenceSensor>("1", "02:00:5e:00:00:00:00:01-02-0406", COMPOUND_MODEL),
           sensor<LightLevelSensor>("2", "02:00:5e:00:00:00:00:01-02-0400", COMPOUND_MODEL),
           sensor<TemperatureSensor>("3", "02:00:5e:00:00:00:00:01-02-0402", COMPOUND_MODEL)};
     },
     "C(257 02:00:5e:00:00:00:00:01 3 complete 3)"},
    {"two members of the compound model",
     [] {
       return std::vector<IDomainObject*>{
           sensor<PresenceSensor>("1", "02:00:5e:00:00:00:00:01-02-0406", COMPOUND_MODEL),
           sensor<TemperatureSensor>("3", "02:00:5e:00:00:00:00:01-02-0402", COMPOUND_MODEL)};
     },
     "C(257 02:00:5e:00:00:00:00:01 2 incomplete 3)"},
    {"one member of the compound model",
     [] {
       return std::vector<IDomainObject*>{sensor<PresenceSensor>("1", "02:00:5e:00:00:00:00:01-02-0406", COMPOUND_MODEL)};
     },
     "C(257 02:00:5e:00:00:00:00:01 1 incomplete 3)"},
    {"a lone sensor of another model moves to the end unchanged",
     [] {
       return std::vector<IDomainObject*>{sensor<PresenceSensor>("1", "02:00:5e:00:00:00:00:01-02-0406"),
                                          sensor<GenericFlagSensor>("2", "clip-flag-2")};
     },
     "2 1"},
    {"what cannot be grouped stays in place, in order",
     [] {
       return std::vector<IDomainObject*>{
           sensor<PresenceSensor>("a1", "11:22:33:44:55:66:77:88-1"),
           sensor<GenericFlagSensor>("2", "no address here"),
           sensor<GenericFlagSensor>("3", nullptr),            // no configuration
           sensor<GenericFlagSensor>("4", "11:22:33:44:55:66:77"),  // seven pairs only
           static_cast<IDomainObject*>(new SensorState()),  // not a sensor
           sensor<TemperatureSensor>("a2", "11:22:33:44:55:66:77:88-2")};
     },
     "2 3 4 ? C(256 11:22:33:44:55:66:77:88 2 complete 0)"},
    {"letter case makes two addresses; keys in byte order",
     [] {
       return std::vector<IDomainObject*>{sensor<PresenceSensor>("1", "aa:bb:cc:dd:ee:ff:00:11-1"),
                                          sensor<PresenceSensor>("2", "AA:BB:CC:DD:EE:FF:00:11-1"),
                                          sensor<PresenceSensor>("3", "1a:00:00:00:00:00:00:00-1"),
                                          sensor<PresenceSensor>("4", "11:00:00:00:00:00:00:00-1")};
     },
     "4 3 2 1"},
    {"the address is found after a prefix",
     [] {
       return std::vector<IDomainObject*>{sensor<PresenceSensor>("1", "zz-11:22:33:44:55:66:77:88-1"),
                                          sensor<PresenceSensor>("2", "11:22:33:44:55:66:77:88")};
     },
     "C(256 11:22:33:44:55:66:77:88 2 complete 0)"},
};

TEST(CompoundSensorUtilsTest, GroupsTheSensorsOfOneDevice) {
  for (const GroupingCase& row : GROUPING_CASES) {
    zubsdk_lib::UniqueVectorPtr<IDomainObject> list;
    for (IDomainObject* element : row.build()) list.push_back(element);
    CompoundSensorUtils::construct_compound_sensors(&list);
    EXPECT_EQ(describe(list), row.expected) << row.name;
  }
}

TEST(CompoundSensorUtilsTest, ACompoundHoldsCopiesNamedByTheAddress) {
  zubsdk_lib::UniqueVectorPtr<IDomainObject> list;
  list.push_back(sensor<PresenceSensor>("1", "02:00:5e:00:00:00:00:01-02-0406", COMPOUND_MODEL));
  list.push_back(sensor<LightLevelSensor>("2", "02:00:5e:00:00:00:00:01-02-0400", COMPOUND_MODEL));
  CompoundSensorUtils::construct_compound_sensors(&list);
  ASSERT_EQ(list.size(), 1u);
  const auto* compound = dynamic_cast<const CompoundSensor*>(list[0]);
  ASSERT_NE(compound, nullptr);
  EXPECT_STREQ(compound->get_identifier()->get(), "02:00:5e:00:00:00:00:01");
  const zubsdk_lib::Vector<IDevice*> members = compound->get_devices_internal();
  ASSERT_EQ(members.size(), 2u);
  EXPECT_TRUE(members[0]->is_of_type(DOMAIN_TYPE_PRESENCE_SENSOR));
  EXPECT_STREQ(members[1]->get_identifier()->get(), "2");
  EXPECT_EQ(members[0]->get_parent(), static_cast<const IDomainObject*>(static_cast<const CompoundDevice*>(compound)));
  // The main member (the presence sensor) names the compound's configuration.
  ASSERT_NE(compound->get_configuration(), nullptr);
  EXPECT_STREQ(compound->get_configuration()->get_name()->get(), "Sensor 1");
}

TEST(CompoundSensorUtilsTest, OnlyTheFirstBytesOfAUniqueIdAreSearched) {
  const std::string padding(1024, '-');
  const std::string deep = padding + "11:22:33:44:55:66:77:88";
  // Near misses (hex pairs never followed by a colon) far beyond the bytes
  // searched: 2 MB of them, and 8 KB as the same-run baseline.
  const auto near_misses = [](std::size_t half) { return std::string(half, 'a') + ":" + std::string(half, '0'); };
  const std::string huge = near_misses(1 << 20);
  const std::string short_one = near_misses(1 << 12);
  const auto list_with = [&](const std::string& long_id) {
    auto list = std::make_unique<zubsdk_lib::UniqueVectorPtr<IDomainObject>>();
    list->push_back(sensor<PresenceSensor>("deep", deep.c_str(), COMPOUND_MODEL));
    list->push_back(sensor<PresenceSensor>("huge", long_id.c_str(), COMPOUND_MODEL));
    list->push_back(sensor<PresenceSensor>("edge", (std::string(1001, '-') + "11:22:33:44:55:66:77:88").c_str(),
                                           COMPOUND_MODEL));
    return list;
  };
  // Each measure groups several lists: one grouping takes a fraction of a
  // millisecond, about what a single stray cost charged to the thread's
  // clock (a page fault, the allocator returning memory) takes on a loaded
  // machine, which alone could decide the ratio.
  constexpr int LISTS = 16;
  const auto group = [&](const std::string& long_id) {
    std::vector<std::unique_ptr<zubsdk_lib::UniqueVectorPtr<IDomainObject>>> lists;
    for (int i = 0; i < LISTS; ++i) lists.push_back(list_with(long_id));
    const auto spent = zub_test::time_of([&] {
      for (auto& list : lists) CompoundSensorUtils::construct_compound_sensors(list.get());
    });
    // The last address ends exactly at byte 1,024: still found.
    for (const auto& list : lists) EXPECT_EQ(describe(*list), "deep huge C(257 11:22:33:44:55:66:77:88 1 incomplete 3)");
    return spent;
  };
  // The first grouping loads the sensor catalogue: keep it out of the pairs.
  group(short_one);
  // Reading only the first bytes costs the same for both ids; measuring,
  // copying or searching the whole id costs 256 times as much or more.
  EXPECT_TRUE(zub_test::costs_less_than(32.0, [&] { return group(short_one); }, [&] { return group(huge); }));
}

// The scan finds what the address expression's leftmost match says: its
// first group as the key, or no key when the searched bytes hold no match.
// Unique ids are made near addresses: pairs in either letter case, with
// characters dropped, added, changed or doubled, before or after other text.
TEST(CompoundSensorUtilsTest, TheKeyIsTheExpressionsLeftmostMatch) {
  const std::regex expression(compound_sensor_id_regular_expression, std::regex::ECMAScript);
  std::mt19937 engine(3971);
  const auto pick = [&engine](std::size_t size) { return zub_test::random_below(engine, size); };
  const std::string hexadecimal = "0123456789abcdefABCDEF";
  const std::string alphabet = hexadecimal + ":-gG x";
  const auto address = [&] {
    std::string text;
    for (int pair = 0; pair < 8; ++pair) {
      if (pair > 0) text += ':';
      text += hexadecimal[pick(hexadecimal.size())];
      text += hexadecimal[pick(hexadecimal.size())];
    }
    return text;
  };
  int found = 0;
  int missed = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = std::string(pick(3), 'x') + address() + (pick(2) == 0 ? "-02-0406" : "") +
                       (pick(4) == 0 ? ":" + address() : "");
    zub_test::edit_text(text, static_cast<int>(pick(4)), alphabet, engine);
    std::smatch match;
    const bool expected = std::regex_search(text, match, expression);
    std::unique_ptr<PresenceSensor> lone(sensor<PresenceSensor>("1", text.c_str()));
    CompoundSensorUtils::PotentialCompoundSensorMap map;
    ASSERT_EQ(expected, CompoundSensorUtils::check_and_process_sensors(lone.get(), &map)) << '"' << text << '"';
    if (expected) {
      ASSERT_EQ(1u, map.size());
      EXPECT_EQ(match[1].str(), map.begin()->first) << '"' << text << '"';
      ++found;
    } else {
      ++missed;
    }
  }
  EXPECT_GT(found, 500);
  EXPECT_GT(missed, 500);
}

TEST(CompoundSensorUtilsTest, NullListAndNullMapDoNothing) {
  CompoundSensorUtils::construct_compound_sensors(nullptr);
  std::unique_ptr<PresenceSensor> lone(sensor<PresenceSensor>("1", "11:22:33:44:55:66:77:88"));
  EXPECT_FALSE(CompoundSensorUtils::check_and_process_sensors(lone.get(), nullptr));
  CompoundSensorUtils::PotentialCompoundSensorMap map;
  EXPECT_FALSE(CompoundSensorUtils::check_and_process_sensors(nullptr, &map));
  EXPECT_TRUE(CompoundSensorUtils::check_and_process_sensors(lone.get(), &map));
  ASSERT_EQ(map.size(), 1u);
  EXPECT_FALSE(map.begin()->second.grouped);
  EXPECT_EQ(map.begin()->second.type, DOMAIN_TYPE_COMPOUND_SENSOR);
}

// --- hostile sizes -----------------------------------------------------------------

constexpr int HOSTILE_COUNT = 50000;

std::string address_of(int index) {
  char text[32];
  std::snprintf(text, sizeof(text), "02:00:00:00:%02x:%02x:%02x:%02x", (index >> 24) & 0xff, (index >> 16) & 0xff,
                (index >> 8) & 0xff, index & 0xff);
  return text;
}

// The time of grouping HOSTILE_COUNT sensors against the time of copying the
// same sensors once (a linear pass that also clones every sensor, as the
// grouping must).
void expect_linear(bool shared_address) {
  zubsdk_lib::UniqueVectorPtr<IDomainObject> list;
  list.reserve(HOSTILE_COUNT);  // room at once (the list grows by a fixed step)
  const auto fill = [&] {
    for (int i = 0; i < HOSTILE_COUNT; ++i) {
      const std::string unique = (shared_address ? address_of(7) : address_of(i)) + "-02-" + std::to_string(i);
      list.push_back(sensor<PresenceSensor>(std::to_string(i + 1), unique.c_str()));
    }
  };
  fill();

  // A linear grouping costs a few copies; a quadratic one (erasing taken
  // sensors one by one, growing member lists in small steps) far more.
  bool grouped = false;
  const auto copying = [&] {
    if (grouped) {  // a second round starts from the sensors afresh
      list.clear();
      list.reserve(HOSTILE_COUNT);
      fill();
      grouped = false;
    }
    return zub_test::time_of([&] {
      std::vector<std::unique_ptr<IDomainObject>> copies;
      copies.reserve(list.size());
      for (const IDomainObject* element : list) copies.emplace_back(element->clone());
    });
  };
  const auto grouping = [&] {
    grouped = true;
    return zub_test::time_of([&] { CompoundSensorUtils::construct_compound_sensors(&list); });
  };
  EXPECT_TRUE(zub_test::costs_less_than(10.0, copying, grouping));
  ASSERT_EQ(list.size(), shared_address ? 1u : static_cast<std::size_t>(HOSTILE_COUNT));
}

TEST(CompoundSensorUtilsTest, FiftyThousandSensorsOfOneAddressGroupInLinearTime) { expect_linear(true); }

TEST(CompoundSensorUtilsTest, FiftyThousandAddressesGroupInLinearTime) { expect_linear(false); }

}  // namespace
}  // namespace zubsdk
