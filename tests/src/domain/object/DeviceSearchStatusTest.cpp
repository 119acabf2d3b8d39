/*
 * Checks a search status made of an active flag, a last scan date and a list of found devices.
 * Shared constants supply the values, found() turns entries into a list, and the tests compare
 * pairs of statuses through equals() and get_deltas(). They pin down that the device list is
 * compared by position and travels as a whole, that merges are refused, and that clones and
 * setters keep their own copies of what they are given.
 */
#include "src/domain/object/DeviceSearchStatus.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/domain/object/device/DeviceConfiguration.h"

namespace {

using namespace zubsdk;
using DeviceInfo = DeviceSearchStatus::DeviceInfo;

const clip::String ID_7("7");
const clip::String ID_8("8");
const clip::String SEARCH_STATUS_NAME("porch");
const clip::Boolean ACTIVE(true);
const clip::Date LAST_SCAN(zubsdk_lib::Date(uint64_t{1700000000000}));

DeviceSearchStatus::DeviceInfoList found(std::initializer_list<DeviceInfo> entries) {
  DeviceSearchStatus::DeviceInfoList list;
  for (const DeviceInfo& entry : entries) list.push_back(entry);
  return list;
}

// Constants at namespace scope are initialised from top to bottom, so the ids and the name must
// stay defined above the entries that take their addresses. The sensor has no name, which covers
// the null case in copies and comparisons.
const DeviceInfo LIGHT_7(DOMAIN_TYPE_LIGHT, &ID_7, &SEARCH_STATUS_NAME);
const DeviceInfo SENSOR_8(DOMAIN_TYPE_SENSOR, &ID_8, nullptr);

// The list is compared entry by entry in order: light 7, sensor 8 against sensor 8, light 7 counts
// as a change although the devices are the same. The delta then takes over b's list in b's order.
TEST(DeviceSearchStatusTest, TheSameDevicesInAnotherOrderDifferAndTheDeltaCarriesTheWholeList) {
  const DeviceSearchStatus a(&ACTIVE, nullptr, found({LIGHT_7, SENSOR_8}));
  const DeviceSearchStatus b(&ACTIVE, nullptr, found({SENSOR_8, LIGHT_7}));
  EXPECT_FALSE(a.equals(b));
  EXPECT_FALSE(b.equals(a));
  const auto delta = a.get_deltas(&b);
  const auto* typed = dynamic_cast<const DeviceSearchStatus*>(delta.get());
  ASSERT_NE(nullptr, typed);
  ASSERT_EQ(2u, typed->get_found_device_info().size());
  EXPECT_TRUE(typed->get_found_device_info()[0].is_equal(SENSOR_8));
  EXPECT_TRUE(typed->get_found_device_info()[1].is_equal(LIGHT_7));
  EXPECT_EQ(nullptr, typed->is_active());  // equal values stay absent

  const DeviceSearchStatus same(&ACTIVE, nullptr, found({LIGHT_7, SENSOR_8}));
  EXPECT_TRUE(a.equals(same));
  EXPECT_TRUE(a.get_deltas(&same)->is_empty());
}

// Each row asks a for its delta against b. A null pointer means the attribute is absent, while
// unset is a present object without a value, so unset against true is a difference but true
// against absent is not.
TEST(DeviceSearchStatusTest, DeltaTableOfValues) {
  const clip::Boolean inactive(false);
  const clip::Boolean unset;
  struct Row {
    const char* label;
    const clip::Boolean* active_a;
    const clip::Boolean* active_b;
    const clip::Date* scan_a;
    const clip::Date* scan_b;
    bool delta_empty;
  };
  const Row rows[] = {
      {"both absent", nullptr, nullptr, nullptr, nullptr, true},
      {"active differs", &ACTIVE, &inactive, nullptr, nullptr, false},
      {"absent against present", nullptr, &ACTIVE, nullptr, nullptr, false},
      {"present against absent: absent never enters", &ACTIVE, nullptr, nullptr, nullptr, true},
      {"unset against set", &unset, &ACTIVE, nullptr, nullptr, false},
      {"both unset", &unset, &unset, nullptr, nullptr, true},
      {"last scan appears", nullptr, nullptr, nullptr, &LAST_SCAN, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    // Both lists are empty, so the flag and the date alone decide whether the delta is empty.
    const DeviceSearchStatus a(row.active_a, row.scan_a, {});
    const DeviceSearchStatus b(row.active_b, row.scan_b, {});
    EXPECT_EQ(row.delta_empty, a.get_deltas(&b)->is_empty());
  }
}

TEST(DeviceSearchStatusTest, AnotherKindGivesAnEmptyDeltaAndIsNotEqual) {
  const DeviceSearchStatus status(&ACTIVE, &LAST_SCAN, found({LIGHT_7}));
  const DeviceConfiguration other;
  EXPECT_TRUE(status.get_deltas(&other)->is_empty());
  EXPECT_TRUE(status.get_deltas(nullptr)->is_empty());
  EXPECT_FALSE(status.equals(other));
  EXPECT_FALSE(status.is_empty());
  EXPECT_TRUE(DeviceSearchStatus().is_empty());
  EXPECT_TRUE(status.is_of_type(DOMAIN_TYPE_DEVICE_SEARCH_STATUS));
  EXPECT_TRUE(status.is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
  EXPECT_EQ(DOMAIN_TYPE_DEVICE_SEARCH_STATUS, status.get_type());
}

TEST(DeviceSearchStatusTest, CloneEqualsItsSourceAndKeepsTheParent) {
  // The source lives on the heap so that it can be destroyed before the copy is read; a text
  // shared between the two would then be a dangling pointer.
  auto source = std::make_unique<DeviceSearchStatus>(&ACTIVE, &LAST_SCAN, found({LIGHT_7, SENSOR_8}));
  DeviceConfiguration parent;
  source->set_parent(&parent);
  const std::unique_ptr<DeviceSearchStatus> copy(source->clone());
  EXPECT_TRUE(copy->equals(*source));
  // The parent is linked and not copied, so both objects point to the same one, and it has to
  // outlive them.
  EXPECT_EQ(&parent, copy->get_parent());
  EXPECT_NE(source->is_active(), copy->is_active());
  source.reset();  // deep: the copy's texts survive
  EXPECT_STREQ("porch", copy->get_found_device_info()[0].name->get());
  EXPECT_EQ(nullptr, copy->get_found_device_info()[1].name);

  // The identifier is not carried over.
  DeviceSearchStatus with_id(&ACTIVE, nullptr, {});
  with_id.set_identifier(&ID_7);
  EXPECT_EQ(nullptr, std::unique_ptr<DeviceSearchStatus>(with_id.clone())->get_identifier());
}

// Receiver and argument differ in the flag, the date and the list, so a merge that let even one of
// them through before refusing would break the comparison with the clone taken beforehand.
TEST(DeviceSearchStatusTest, MergeIsRefusedAndChangesNothing) {
  DeviceSearchStatus receiver(&ACTIVE, nullptr, found({LIGHT_7}));
  const DeviceSearchStatus other(nullptr, &LAST_SCAN, found({SENSOR_8}));
  const std::unique_ptr<DeviceSearchStatus> before(receiver.clone());
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, receiver.update_internal(&other));
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, receiver.update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, receiver.replace_internal(&other));
  EXPECT_TRUE(receiver.equals(*before));
  EXPECT_EQ(nullptr, other.is_active());
}

TEST(DeviceSearchStatusTest, SetterOwnershipPaths) {
  DeviceSearchStatus status;
  status.set_active(&ACTIVE);
  const clip::Boolean* held = status.is_active();
  EXPECT_NE(&ACTIVE, held);
  status.set_active(held);  // the held pointer: untouched
  EXPECT_EQ(held, status.is_active());
  const clip::Boolean inactive(false);
  status.set_active(&inactive);
  EXPECT_TRUE(*status.is_active() == false);
  status.set_active(nullptr);
  EXPECT_EQ(nullptr, status.is_active());

  status.set_last_scan(&LAST_SCAN);
  status.set_last_scan(status.get_last_scan());
  EXPECT_EQ(LAST_SCAN, *status.get_last_scan());
  status.set_last_scan(nullptr);

  status.set_found_device_info(found({LIGHT_7}));
  // The status is given its own list, and the one entry must survive that.
  status.set_found_device_info(status.get_found_device_info());  // itself
  ASSERT_EQ(1u, status.get_found_device_info().size());
  EXPECT_TRUE(status.get_found_device_info()[0].is_equal(LIGHT_7));

  // DeviceInfo copies are deep and compare all three values.
  DeviceInfo copy = LIGHT_7;
  EXPECT_NE(LIGHT_7.identifier.get(), copy.identifier.get());
  EXPECT_TRUE(copy.is_equal(LIGHT_7));
  copy.type = DOMAIN_TYPE_SENSOR;
  EXPECT_FALSE(copy.is_equal(LIGHT_7));
  // Assigning through a reference is still a self-assignment at run time, but compilers do not
  // warn about it as they may for a plain copy = copy.
  const DeviceInfo& same_copy = copy;
  copy = same_copy;
  // Same type and identifier as LIGHT_7, so the missing name alone makes the two unequal.
  DeviceInfo unnamed(DOMAIN_TYPE_LIGHT, &ID_7, nullptr);
  EXPECT_FALSE(unnamed.is_equal(LIGHT_7));
}

}  // namespace
