// Which wrapper kind each core model object gets, over real core objects of
// every row of the dispatch order.
#include "wrappers/objc/core/WrapKind.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/sensor/Sensor.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/TestSensorFamily.h"

namespace {

using zub_test::ModelSamples;
using zubsdk_ios::WrapKind;

// Walks a table of real core objects and compares the kind wrap_kind picks for each with the
// expected one. A new kind of core object needs a row here.
TEST(WrapKindTest, EveryKindOfCoreObjectGetsItsRow) {
  struct Row {
    // Printed when a row fails, since the kinds alone would not tell which object was meant.
    const char* name;
    // The row owns its object, which lives until the table is gone; wrap_kind gets just a plain
    // pointer to it.
    std::unique_ptr<zubsdk::IDomainObject> object;
    WrapKind expected;
  };
  // Filled by push_back because a Row holds a unique_ptr and cannot be copied, which a braced list
  // of rows would require.
  std::vector<Row> rows;
  rows.push_back({"light point", ModelSamples::light_point(), WrapKind::LIGHT_POINT});
  rows.push_back({"light source", ModelSamples::light_source(), WrapKind::LIGHT_SOURCE});
  rows.push_back({"multi-source luminaire", ModelSamples::luminaire(), WrapKind::MULTI_SOURCE_LUMINAIRE});
  rows.push_back({"compound sensor", ModelSamples::compound_sensor(), WrapKind::COMPOUND_SENSOR});
  rows.push_back({"temperature", ModelSamples::temperature_sensor(), WrapKind::TEMPERATURE_SENSOR});
  rows.push_back({"humidity", ModelSamples::humidity_sensor(), WrapKind::HUMIDITY_SENSOR});
  rows.push_back({"daylight", ModelSamples::daylight_sensor(), WrapKind::DAYLIGHT_SENSOR});
  rows.push_back({"light level", ModelSamples::light_level_sensor(), WrapKind::LIGHT_LEVEL_SENSOR});
  rows.push_back({"generic flag", ModelSamples::generic_flag_sensor(), WrapKind::GENERIC_FLAG_SENSOR});
  rows.push_back({"generic status", ModelSamples::generic_status_sensor(), WrapKind::GENERIC_STATUS_SENSOR});
  rows.push_back({"presence", ModelSamples::presence_sensor(), WrapKind::PRESENCE_SENSOR});
  rows.push_back({"geofence", ModelSamples::geofence_sensor(), WrapKind::GEOFENCE_SENSOR});
  rows.push_back({"open/close", ModelSamples::open_close_sensor(), WrapKind::OPEN_CLOSE_SENSOR});
  rows.push_back({"switch", ModelSamples::switch_sensor(), WrapKind::SWITCH});
  // A plain Sensor gets the general SENSOR kind, but the sensor in the next row gets NONE: being
  // some sensor is not enough to be given that kind.
  rows.push_back({"plain sensor (203)", std::make_unique<zubsdk::Sensor>(), WrapKind::SENSOR});
  rows.push_back({"sensor of another own type", ModelSamples::test_family_sensor(), WrapKind::NONE});
  // A bridge is a device and still gets NONE, so a caller must be ready for a non-null object
  // without a kind.
  rows.push_back({"bridge", std::make_unique<zubsdk::Bridge>("0a1b2cfffe3d4e5f"), WrapKind::NONE});
  rows.push_back({"group", ModelSamples::group(), WrapKind::GROUP});
  rows.push_back({"scene", ModelSamples::scene(), WrapKind::SCENE});
  rows.push_back({"whitelist entry", ModelSamples::whitelist_entry(), WrapKind::WHITELIST_ENTRY});
  rows.push_back({"schedule", ModelSamples::schedule(), WrapKind::SCHEDULE});
  rows.push_back({"timer", ModelSamples::timer(), WrapKind::TIMER});
  rows.push_back({"rule", ModelSamples::rule(), WrapKind::RULE});
  rows.push_back({"resource link", ModelSamples::resource_link(), WrapKind::RESOURCE_LINK});
  rows.push_back({"time zones", ModelSamples::time_zones(), WrapKind::TIME_ZONES});
  rows.push_back({"capabilities", ModelSamples::capabilities(), WrapKind::BRIDGE_CAPABILITIES});
  // Light states and clip actions match no special row and fall to the general DOMAIN_OBJECT,
  // which differs from NONE.
  rows.push_back({"light state (neither)", ModelSamples::light_state(), WrapKind::DOMAIN_OBJECT});
  rows.push_back({"clip action (neither)", ModelSamples::clip_action(), WrapKind::DOMAIN_OBJECT});
  // The pointer in this row is empty, so get() passes null and wrap_kind must answer NONE without
  // looking into the object.
  rows.push_back({"null", nullptr, WrapKind::NONE});
  for (const Row& row : rows) {
    // EXPECT and not ASSERT, so one wrong row does not hide those after it.
    EXPECT_EQ(zubsdk_ios::wrap_kind(row.object.get()), row.expected) << row.name;
  }
}

}  // namespace
