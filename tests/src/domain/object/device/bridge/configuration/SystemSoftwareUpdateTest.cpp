/*
 * Tests a software update object that owns two parts, the bridge software update and the
 * auto-install settings, along with five plain values. The tests follow it through construction,
 * deltas, merges, cloning and its setters. A delta is asked of the current object with the target
 * as argument and holds what the target has differently, while update_internal merges its argument
 * into the receiver. A default object already holds both parts, and its bridge part is in the
 * state UNKNOWN, which explains why many results below are not empty. The five values share one
 * table of set and read functions, so a single test covers them all.
 */
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "src/domain/types/clip/IsEqual.h"

namespace {

using namespace zubsdk;

const clip::Boolean SOFTWARE_UPDATE_YES(true);
const clip::Boolean SOFTWARE_UPDATE_NO(false);

// A reference dynamic_cast throws std::bad_cast for another class, so a delta of the wrong class
// cannot pass unnoticed. The result refers to the argument, whose owner must stay alive while it
// is used.
const SystemSoftwareUpdate& as_update(const IDomainObject& object) {
  return dynamic_cast<const SystemSoftwareUpdate&>(object);
}

// Null gives false, so a true result also proves that the part exists. UNKNOWN is a set state
// here, not a missing one.
bool holds_unknown(const DeviceSoftwareUpdate* update) {
  const DeviceSoftwareUpdate::UpdateState unknown(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN);
  return update != nullptr && clip::is_equal(update->get_update_state(), &unknown);
}

TEST(SystemSoftwareUpdateTest, DefaultHoldsTwoParentedPartsAndIsNotEmpty) {
  const SystemSoftwareUpdate update;
  EXPECT_EQ(DOMAIN_TYPE_SYSTEM_SOFTWARE_UPDATE, update.get_type());
  EXPECT_TRUE(update.is_of_type(DOMAIN_TYPE_SYSTEM_SOFTWARE_UPDATE));
  EXPECT_TRUE(update.is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
  ASSERT_NE(nullptr, update.get_bridge_software_update());
  EXPECT_TRUE(holds_unknown(update.get_bridge_software_update()));
  EXPECT_EQ(&update, update.get_bridge_software_update()->get_parent());
  ASSERT_NE(nullptr, update.get_auto_install());
  EXPECT_TRUE(update.get_auto_install()->is_empty());
  EXPECT_EQ(&update, update.get_auto_install()->get_parent());
  EXPECT_EQ(nullptr, update.get_update_state());
  EXPECT_EQ(nullptr, update.get_install());
  EXPECT_EQ(nullptr, update.get_check_for_update());
  EXPECT_EQ(nullptr, update.get_last_change());
  EXPECT_EQ(nullptr, update.get_version());
  // The five values are null and the auto-install part is empty, so the UNKNOWN state of the
  // bridge part is the only content that can make the object count as not empty.
  EXPECT_FALSE(update.is_empty());

  // Without its bridge software update it is empty.
  const SystemSoftwareUpdate bare(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(bare.is_empty());

  // A delta against null or another kind is such a default object.
  for (const IDomainObject* other : {static_cast<const IDomainObject*>(nullptr),
                                     static_cast<const IDomainObject*>(update.get_auto_install())}) {
    const std::unique_ptr<IDomainObject> delta = update.get_deltas(other);
    EXPECT_TRUE(holds_unknown(as_update(*delta).get_bridge_software_update()));
    EXPECT_FALSE(delta->is_empty());
  }
  // An object of another class compares as unequal; equals() has to cope with it and must not
  // assume its own class.
  EXPECT_FALSE(update.equals(*update.get_auto_install()));
}

TEST(SystemSoftwareUpdateTest, AnInstallCommandEntersTheDeltaOneWayOnly) {
  const SystemSoftwareUpdate plain;
  SystemSoftwareUpdate install;
  install.set_install(&SOFTWARE_UPDATE_YES);

  // The object the call is made on is the starting point and the argument is the target, so this
  // delta describes the step from plain to install.
  const std::unique_ptr<IDomainObject> to_install = plain.get_deltas(&install);
  const SystemSoftwareUpdate& delta = as_update(*to_install);
  ASSERT_NE(nullptr, delta.get_install());
  EXPECT_TRUE(*delta.get_install() == true);
  ASSERT_NE(nullptr, delta.get_bridge_software_update());
  // Both sides hold the same UNKNOWN state, so the part's own delta has no content. The part is
  // still created and parented, which means its presence alone does not show that something
  // changed.
  EXPECT_TRUE(delta.get_bridge_software_update()->is_empty());
  EXPECT_EQ(&delta, delta.get_bridge_software_update()->get_parent());
  ASSERT_NE(nullptr, delta.get_auto_install());
  EXPECT_TRUE(delta.get_auto_install()->is_empty());
  EXPECT_FALSE(delta.is_empty());

  // The other way: the absent install never enters; the delta is empty.
  const std::unique_ptr<IDomainObject> back = install.get_deltas(&plain);
  EXPECT_EQ(nullptr, as_update(*back).get_install());
  ASSERT_NE(nullptr, as_update(*back).get_bridge_software_update());
  ASSERT_NE(nullptr, as_update(*back).get_auto_install());
  EXPECT_TRUE(back->is_empty());
  // The delta from install to plain was empty, yet the objects are unequal in both directions. An
  // empty delta must therefore not be read as equality.
  EXPECT_FALSE(plain.equals(install));
  EXPECT_FALSE(install.equals(plain));
}

TEST(SystemSoftwareUpdateTest, PartsOnOneSideOnly) {
  const SystemSoftwareUpdate with_parts;
  // Seven null arguments leave both parts missing, whereas the default constructor creates them.
  // The tests rely on this difference to get an object without parts.
  const SystemSoftwareUpdate without_parts(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

  // This side has them, the other not: each part's delta against null, which
  // for the bridge software update holds UNKNOWN, so the delta is not empty.
  const std::unique_ptr<IDomainObject> to_without = with_parts.get_deltas(&without_parts);
  EXPECT_TRUE(holds_unknown(as_update(*to_without).get_bridge_software_update()));
  ASSERT_NE(nullptr, as_update(*to_without).get_auto_install());
  EXPECT_TRUE(as_update(*to_without).get_auto_install()->is_empty());
  EXPECT_FALSE(to_without->is_empty());

  // This side lacks them: copies of the other's; both lacking: none.
  const std::unique_ptr<IDomainObject> to_with = without_parts.get_deltas(&with_parts);
  EXPECT_TRUE(holds_unknown(as_update(*to_with).get_bridge_software_update()));
  const std::unique_ptr<IDomainObject> neither = without_parts.get_deltas(&without_parts);
  // Comparing two objects without parts must not bring in the parts that a default-constructed
  // delta would hold; otherwise the UNKNOWN state would make this delta not empty.
  EXPECT_EQ(nullptr, as_update(*neither).get_bridge_software_update());
  EXPECT_EQ(nullptr, as_update(*neither).get_auto_install());
  EXPECT_TRUE(neither->is_empty());
}

TEST(SystemSoftwareUpdateTest, MergeIntoMissingPartsTakesParentedCopies) {
  SystemSoftwareUpdate receiver(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  const TruncatedTimePattern three(TimePatternTime{3, 0, 0});
  const SystemSoftwareUpdateAutoInstall auto_install(&SOFTWARE_UPDATE_YES, &three, &SOFTWARE_UPDATE_YES);
  // Being default-constructed, this object also holds a bridge software update, so the merge below
  // gives the receiver both of its missing parts.
  SystemSoftwareUpdate other;
  other.set_auto_install(&auto_install);
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver.update_internal(&other));
  ASSERT_NE(nullptr, receiver.get_auto_install());
  // The receiver needs a copy of its own: each object owns its parts, and a part has just one
  // parent pointer to lead back to its owner.
  EXPECT_NE(other.get_auto_install(), receiver.get_auto_install());
  EXPECT_EQ(&receiver, receiver.get_auto_install()->get_parent());
  EXPECT_TRUE(receiver.get_auto_install()->equals(auto_install));
  EXPECT_TRUE(receiver.get_auto_install()->is_supported());
  ASSERT_NE(nullptr, receiver.get_bridge_software_update());
  EXPECT_EQ(&receiver, receiver.get_bridge_software_update()->get_parent());

  // Held parts merge; an other without parts leaves them.
  const DeviceSoftwareUpdate::UpdateState installing(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING);
  const DeviceSoftwareUpdate bridge_update(&installing, nullptr);
  const SystemSoftwareUpdate with_state(&bridge_update, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // Remembered to show that merging into an existing part changes it in place. The pointer stays
  // the same while the state goes from UNKNOWN to INSTALLING.
  const DeviceSoftwareUpdate* held = receiver.get_bridge_software_update();
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver.update_internal(&with_state));
  EXPECT_EQ(held, receiver.get_bridge_software_update());
  EXPECT_TRUE(clip::is_equal(receiver.get_bridge_software_update()->get_update_state(), &installing));
  ASSERT_NE(nullptr, receiver.get_auto_install());
  EXPECT_TRUE(receiver.get_auto_install()->is_supported());

  // Null and an object of another class are refused with different return codes, so a caller can
  // tell the two cases apart.
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, receiver.update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver.update_internal(&auto_install));
}

// The five values, one row each: set and read through the update.
struct ValueRow {
  // Goes into the trace message of each case, so that a failure names the value it concerns.
  const char* name;
  std::function<void(SystemSoftwareUpdate&, int)> set;  // 0 absent, 1 unset, 2 and 3 two set values
  std::function<int(const SystemSoftwareUpdate&)> read;  // the same numbering
};

// Calls the given setter with the pointer that the number selects. V is deduced from the setter
// and from both constants, so a row that mixes value types does not compile.
template <typename V>
void set_value(SystemSoftwareUpdate& update, void (SystemSoftwareUpdate::*setter)(const V*), int which,
               const V& first, const V& second) {
  const V unset;
  // The index is not checked, so which must lie between 0 and 3. The unset value is a local that
  // ends with this call, so the setter has to copy what it is given.
  const V* values[] = {nullptr, &unset, &first, &second};
  (update.*setter)(values[which]);
}

// Turns a held value back into the number that set_value takes, so the two must be given the same
// constants in the same order. For the last change, a held EARLY gives 2 and a held LATE gives 3.
template <typename V>
int read_value(const V* held, const V& first, const V& second) {
  const V unset;
  if (held == nullptr) return 0;
  if (clip::is_equal(held, &unset)) return 1;
  if (clip::is_equal(held, &first)) return 2;
  if (clip::is_equal(held, &second)) return 3;
  // No case expects this number, so an unforeseen value fails the comparison instead of passing
  // for one of the four states.
  return -1;
}

const SystemSoftwareUpdate::UpdateState NO_UPDATES(clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES);
const SystemSoftwareUpdate::UpdateState INSTALLING(clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING);
const SystemSoftwareUpdate::Version V1(clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V1);
const SystemSoftwareUpdate::Version V2(clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2);
// EARLY and LATE only need to differ; no test here depends on which of them comes first.
const clip::Date EARLY(zubsdk_lib::Date(uint64_t{1500000000000}));
const clip::Date LATE(zubsdk_lib::Date(uint64_t{1600000000000}));

const ValueRow VALUE_ROWS[] = {
    {"update state",
     [](SystemSoftwareUpdate& u, int w) {
       set_value(u, &SystemSoftwareUpdate::set_update_state, w, NO_UPDATES, INSTALLING);
     },
     [](const SystemSoftwareUpdate& u) { return read_value(u.get_update_state(), NO_UPDATES, INSTALLING); }},
    {"install", [](SystemSoftwareUpdate& u, int w) { set_value(u, &SystemSoftwareUpdate::set_install, w, SOFTWARE_UPDATE_YES, SOFTWARE_UPDATE_NO); },
     [](const SystemSoftwareUpdate& u) { return read_value(u.get_install(), SOFTWARE_UPDATE_YES, SOFTWARE_UPDATE_NO); }},
    {"check for update",
     [](SystemSoftwareUpdate& u, int w) { set_value(u, &SystemSoftwareUpdate::set_check_for_update, w, SOFTWARE_UPDATE_YES, SOFTWARE_UPDATE_NO); },
     [](const SystemSoftwareUpdate& u) { return read_value(u.get_check_for_update(), SOFTWARE_UPDATE_YES, SOFTWARE_UPDATE_NO); }},
    {"last change",
     [](SystemSoftwareUpdate& u, int w) { set_value(u, &SystemSoftwareUpdate::set_last_change, w, EARLY, LATE); },
     [](const SystemSoftwareUpdate& u) { return read_value(u.get_last_change(), EARLY, LATE); }},
    {"version", [](SystemSoftwareUpdate& u, int w) { set_value(u, &SystemSoftwareUpdate::set_version, w, V1, V2); },
     [](const SystemSoftwareUpdate& u) { return read_value(u.get_version(), V1, V2); }},
};

TEST(SystemSoftwareUpdateTest, ValuesEnterDeltasAndMergesLikeEveryPart) {
  struct Case {
    // mine is the object asked for the delta and theirs its argument. delta is the number expected
    // inside the result, where 0 means that the value does not appear.
    int mine, theirs, delta;
  };
  // unset/set both ways, absent on the other side stays out, equal stays out.
  const Case cases[] = {{1, 2, 2}, {2, 1, 1}, {0, 2, 2}, {2, 0, 0}, {2, 3, 3}, {2, 2, 0}, {1, 1, 0}};
  for (const ValueRow& row : VALUE_ROWS) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(row.name) + " " + std::to_string(c.mine) + " against " + std::to_string(c.theirs));
      // Both objects are made anew for every case, because the merge at the end of the loop body
      // changes mine.
      SystemSoftwareUpdate mine;
      SystemSoftwareUpdate theirs;
      row.set(mine, c.mine);
      row.set(theirs, c.theirs);
      const std::unique_ptr<IDomainObject> delta = mine.get_deltas(&theirs);
      EXPECT_EQ(c.delta, row.read(as_update(*delta)));
      // The parts are equal on both sides and add nothing, so the row's value alone decides. For
      // {2, 1, 1} the delta carries an unset value and still counts as not empty.
      EXPECT_EQ(c.delta == 0, delta->is_empty());
      // Has to run before the merge, which would make the two sides alike. The case {2, 0, 0}
      // expects an empty delta together with inequality.
      EXPECT_EQ(c.mine == c.theirs, mine.equals(theirs));
      // A merge takes what the other holds, keeps what it lacks.
      EXPECT_EQ(RETURN_CODE_SUCCESS, mine.update_internal(&theirs));
      // Absent and unset differ here: with 2 against 0 mine keeps 2, but with 2 against 1 the
      // unset value replaces it and mine reads 1.
      EXPECT_EQ(c.theirs == 0 ? c.mine : c.theirs, row.read(mine));
    }
  }
}

TEST(SystemSoftwareUpdateTest, CloneKeepsParentDropsIdentifierAndParentsItsParts) {
  const clip::String id("update");
  SystemSoftwareUpdate parent;
  SystemSoftwareUpdate source;
  source.set_identifier(&id);
  source.set_parent(&parent);
  source.set_install(&SOFTWARE_UPDATE_NO);
  // clone() returns a raw pointer that the caller owns, so it goes straight into a unique_ptr.
  const std::unique_ptr<SystemSoftwareUpdate> copy(source.clone());
  EXPECT_EQ(&parent, copy->get_parent());
  EXPECT_EQ(nullptr, copy->get_identifier());
  // The copy keeps the source's parent, but its parts must point to the copy itself. If they still
  // pointed to the source, they would dangle once the source is destroyed.
  EXPECT_EQ(copy.get(), copy->get_bridge_software_update()->get_parent());
  EXPECT_EQ(copy.get(), copy->get_auto_install()->get_parent());
  EXPECT_NE(source.get_auto_install(), copy->get_auto_install());
  // The clone has no identifier, so the source's is removed before the two are compared. The
  // comparison then covers everything that a clone should carry over.
  source.set_identifier(nullptr);
  EXPECT_TRUE(copy->equals(source));
  EXPECT_TRUE(source.equals(*copy));
  copy->set_parent(nullptr);
  source.set_parent(nullptr);
}

TEST(SystemSoftwareUpdateTest, PartSettersKeepTheHeldPointerAndParentCopies) {
  SystemSoftwareUpdate update;
  const DeviceSoftwareUpdate* held = update.get_bridge_software_update();
  // Passing in the part already held must leave it in place. A setter that deleted the old part
  // before copying its argument would read freed memory here.
  update.set_bridge_software_update(held);
  EXPECT_EQ(held, update.get_bridge_software_update());
  const SystemSoftwareUpdateAutoInstall* held_auto_install = update.get_auto_install();
  update.set_auto_install(held_auto_install);
  EXPECT_EQ(held_auto_install, update.get_auto_install());

  const DeviceSoftwareUpdate replacement;
  update.set_bridge_software_update(&replacement);
  ASSERT_NE(nullptr, update.get_bridge_software_update());
  EXPECT_NE(&replacement, update.get_bridge_software_update());
  EXPECT_EQ(&update, update.get_bridge_software_update()->get_parent());
  const SystemSoftwareUpdateAutoInstall auto_install(&SOFTWARE_UPDATE_YES, nullptr, nullptr);
  update.set_auto_install(&auto_install);
  EXPECT_EQ(&update, update.get_auto_install()->get_parent());
  EXPECT_TRUE(*update.get_auto_install()->get_on() == true);

  // Null removes a part altogether and does not put back a default one. With both parts gone and
  // no values set, the object is empty.
  update.set_bridge_software_update(nullptr);
  update.set_auto_install(nullptr);
  EXPECT_EQ(nullptr, update.get_bridge_software_update());
  EXPECT_EQ(nullptr, update.get_auto_install());
  EXPECT_TRUE(update.is_empty());

  // The count is shared by all objects, and earlier tests may have raised it, so the check
  // compares before and after instead of expecting zero. The inner scope destroys a default object
  // with both parts between the two readings.
  const uint64_t before = DomainObject::get_late_end_fetch_count();
  { SystemSoftwareUpdate destroyed; }
  EXPECT_EQ(before, DomainObject::get_late_end_fetch_count());
}

}  // namespace
