/*
 * Checks that device configurations and software-update data keep, compare, copy and merge their
 * values as intended. Most tests fill an object through a constructor or setters, act on it, and
 * read the getters back, comparing pointers where ownership matters and texts where content
 * matters. Two differences run through them: an absent value is a null pointer while an unset one
 * is an object without content, and equality also looks at the kind while a delta looks only at
 * the values. A second configuration kind that ignores its unique id setter shows which paths do
 * not depend on that setter.
 */
#include "src/domain/object/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/DeviceState.h"
#include "tests/src/domain/object/device/TestDevice.h"

namespace {

using namespace zubsdk;
using UpdateState = DeviceSoftwareUpdate::UpdateState;

// Has no content yet is not null, so setters and merges treat it as present. Passing nullptr is
// the other case, an absent text.
const clip::String DEVICE_CONFIGURATION_UNSET;
const clip::String NAME("desk");
const clip::String MODEL("MX-100");
const clip::String UNIQUE("00:11:22:33:44:55:66:77-0b");
const clip::String MAKER("Example Lighting");
const clip::String VERSION("1.2.3");

// A configuration of another kind with DeviceConfiguration's values, as the
// concrete configurations are.
class OtherKindConfiguration : public DeviceConfiguration {
 public:
  // The null arguments are the model id, manufacturer and software version, so an object of this
  // kind holds at most a name and a unique id at first.
  OtherKindConfiguration(const clip::String* name, const clip::String* unique_id)
      : DeviceConfiguration(DOMAIN_TYPE_LIGHT_CONFIGURATION, name, nullptr, unique_id, nullptr, nullptr) {}
  // Runs while the object is still of this class. Once a base destructor has started, overrides of
  // this class are no longer reached.
  ~OtherKindConfiguration() override { end_fetch(); }
  // Accepts its own kind on top of whatever the base accepts. An object of this class therefore
  // passes as a device configuration, but a plain configuration does not pass as this kind.
  bool is_of_type(DomainType type) const override {
    return type == DOMAIN_TYPE_LIGHT_CONFIGURATION || DeviceConfiguration::is_of_type(type);
  }
  // Refuses the unique id, as the bridge's configuration does.
  void set_unique_id(const clip::String*) override {}
};

// Builds a fresh object per call from five different texts, so two swapped constructor arguments
// show up as a wrong getter result.
std::unique_ptr<DeviceConfiguration> full() {
  return std::make_unique<DeviceConfiguration>(&NAME, &MODEL, &UNIQUE, &MAKER, &VERSION);
}

TEST(DeviceConfigurationTest, ConstructorsTakeTheTextsInTheirOwnOrder) {
  const auto made = full();
  EXPECT_STREQ("desk", made->get_name()->get());
  EXPECT_STREQ("MX-100", made->get_model_id()->get());
  EXPECT_STREQ(UNIQUE.get(), made->get_unique_id()->get());
  EXPECT_STREQ("Example Lighting", made->get_manufacturer_name()->get());
  EXPECT_STREQ("1.2.3", made->get_sw_version()->get());
  EXPECT_EQ(DOMAIN_TYPE_DEVICE_CONFIGURATION, made->get_type());
  EXPECT_FALSE(made->is_empty());
  EXPECT_TRUE(DeviceConfiguration().is_empty());
  EXPECT_TRUE(made->is_of_type(DOMAIN_TYPE_DEVICE_CONFIGURATION));
  EXPECT_TRUE(made->is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
  EXPECT_FALSE(made->is_of_type(DOMAIN_TYPE_DEVICE));

  // The copying constructor takes the texts, not the identifier or parent;
  // from a configuration that refuses set_unique_id too.
  const clip::String id("7");
  made->set_identifier(&id);
  DeviceConfiguration parent;
  made->set_parent(&parent);
  const DeviceConfiguration copy(made.get());
  EXPECT_EQ(nullptr, copy.get_identifier());
  EXPECT_EQ(nullptr, copy.get_parent());
  EXPECT_STREQ(UNIQUE.get(), copy.get_unique_id()->get());
  EXPECT_STREQ("1.2.3", copy.get_sw_version()->get());
  const OtherKindConfiguration refusing(&NAME, &UNIQUE);
  EXPECT_STREQ(UNIQUE.get(), DeviceConfiguration(&refusing).get_unique_id()->get());
  // The cast gives the null a type, so the copying constructor is chosen. A null source leaves the
  // new object empty.
  EXPECT_TRUE(DeviceConfiguration(static_cast<const DeviceConfiguration*>(nullptr)).is_empty());
}

TEST(DeviceConfigurationTest, CloneKeepsTheParentAndDropsTheIdentifier) {
  auto source = full();
  const clip::String id("7");
  source->set_identifier(&id);
  zub_test::TestDevice owner;
  source->set_parent(&owner);
  const std::unique_ptr<DeviceConfiguration> copy(source->clone());
  // The parent is shared by address, not copied, so owner has to outlive the clone's use of it.
  EXPECT_EQ(&owner, copy->get_parent());
  EXPECT_EQ(nullptr, copy->get_identifier());
  // Removes the "7" that the clone did not take, so neither side has an identifier when the two
  // are compared.
  source->set_identifier(nullptr);
  EXPECT_TRUE(copy->equals(*source));
  // Frees the source before the clone is read. A clone that shared the source's texts would now
  // read freed memory.
  source.reset();
  EXPECT_STREQ("desk", copy->get_name()->get());  // deep
}

struct ConfigurationPairCase {
  const char* label;
  // Factories rather than objects, so each row builds its own pair when it runs.
  std::function<std::unique_ptr<DeviceConfiguration>()> a;
  std::function<std::unique_ptr<DeviceConfiguration>()> b;
  // Expected in both directions, unlike delta_empty, which covers only a's delta against b. The
  // two can disagree: equal texts under different kinds are not equal, yet their delta is empty.
  bool equal;
  bool delta_empty;
};

TEST(DeviceConfigurationTest, EqualsAndDeltasTable) {
  const std::vector<ConfigurationPairCase> cases = {
      {"same texts", full, full, true, true},
      {"equal texts under another configuration kind",
       [] { return std::make_unique<DeviceConfiguration>(&NAME, nullptr, &UNIQUE, nullptr, nullptr); },
       [] { return std::unique_ptr<DeviceConfiguration>(new OtherKindConfiguration(&NAME, &UNIQUE)); }, false,
       true},
      {"absent against unset name", [] { return std::make_unique<DeviceConfiguration>(); },
       [] {
         // This side holds a name without content while the other holds none. The delta carries
         // that empty name over, so it is not empty itself.
         auto made = std::make_unique<DeviceConfiguration>();
         made->set_name(&DEVICE_CONFIGURATION_UNSET);
         return made;
       },
       false, false},
      {"unique ids differ", full,
       [] { return std::make_unique<DeviceConfiguration>(&NAME, &MODEL, &NAME, &MAKER, &VERSION); }, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto a = c.a();
    const auto b = c.b();
    EXPECT_EQ(c.equal, a->equals(*b));
    EXPECT_EQ(c.equal, b->equals(*a));
    const std::unique_ptr<IDomainObject> delta = a->get_deltas(b.get());
    EXPECT_EQ(c.delta_empty, delta->is_empty());
    // The delta has the kind of a, a plain configuration in each row, even where b is the light
    // kind.
    EXPECT_EQ(DOMAIN_TYPE_DEVICE_CONFIGURATION, delta->get_type());
  }
  // Against null or another class: a fresh empty configuration.
  const DeviceSoftwareUpdate foreign;
  EXPECT_TRUE(full()->get_deltas(nullptr)->is_empty());
  EXPECT_TRUE(full()->get_deltas(&foreign)->is_empty());
  EXPECT_FALSE(full()->equals(foreign));
}

TEST(DeviceConfigurationTest, MergeTakesPresentTextsAndTheUniqueIdButNotTheIdentifier) {
  // Because this class ignores set_unique_id, seeing "aa" after the merge proves that
  // update_internal stores the id without that setter.
  OtherKindConfiguration receiver(&NAME, &UNIQUE);  // refuses set_unique_id
  const clip::String other_unique("aa");
  OtherKindConfiguration other(nullptr, &other_unique);
  const clip::String id("9");
  other.set_identifier(&id);
  // Present but without content, so the merge takes it: the receiver goes from no model id at all
  // to one that equals clip::None().
  other.set_model_id(&DEVICE_CONFIGURATION_UNSET);
  ASSERT_EQ(RETURN_CODE_SUCCESS, receiver.update_internal(&other));
  EXPECT_STREQ("aa", receiver.get_unique_id()->get());
  EXPECT_STREQ("desk", receiver.get_name()->get());  // absent in other: kept
  ASSERT_NE(nullptr, receiver.get_model_id());
  EXPECT_TRUE(*receiver.get_model_id() == clip::None());
  EXPECT_EQ(nullptr, receiver.get_identifier());

  const auto plain = full();
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, plain->update_internal(nullptr));
  const DeviceSoftwareUpdate foreign;
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, plain->update_internal(&foreign));
  // Sharing the base class is not enough. A receiver of the light kind refuses a plain
  // configuration.
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver.update_internal(plain.get()));  // kind 400 is no 402
}

TEST(DeviceConfigurationTest, SetterOwnershipPaths) {
  auto target = full();
  const clip::String* held = target->get_name();
  // Passing the pointer already held must change nothing. A setter that freed the old text before
  // copying would read freed memory here.
  target->set_name(held);
  EXPECT_EQ(held, target->get_name());
  target->set_name(&VERSION);
  // The setter stores its own copy, so the caller's text stays the caller's.
  EXPECT_NE(&VERSION, target->get_name());
  EXPECT_STREQ("1.2.3", target->get_name()->get());
  target->set_name(nullptr);
  target->set_unique_id(target->get_unique_id());
  EXPECT_STREQ(UNIQUE.get(), target->get_unique_id()->get());
  target->set_unique_id(nullptr);
  EXPECT_EQ(nullptr, target->get_name());
  EXPECT_EQ(nullptr, target->get_unique_id());
}

// ---------------------------------------------------------------- software update

TEST(DeviceSoftwareUpdateTest, DeltasAgainstNullAndEqualObjects) {
  const DeviceSoftwareUpdate standard;
  EXPECT_FALSE(standard.is_empty());
  EXPECT_EQ(DeviceSoftwareUpdate::DOMAIN_TYPE, standard.get_type());
  EXPECT_TRUE(standard.is_of_type(static_cast<DomainType>(460)));
  EXPECT_TRUE(standard.is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));

  // Unlike a configuration's delta against null, this one has content.
  const std::unique_ptr<IDomainObject> against_null = standard.get_deltas(nullptr);
  EXPECT_FALSE(against_null->is_empty());  // holds UNKNOWN
  EXPECT_TRUE(standard.get_deltas(&standard)->is_empty());

  const UpdateState installing(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING);
  const clip::Date last(zubsdk_lib::Date(uint64_t{1700000000000}));
  const DeviceSoftwareUpdate changed(&installing, &last);
  // Goes from UNKNOWN without a date to INSTALLING with one, so the delta holds both values of the
  // other object.
  const auto delta = standard.get_deltas(&changed);
  const auto* typed = dynamic_cast<const DeviceSoftwareUpdate*>(delta.get());
  ASSERT_NE(nullptr, typed);
  EXPECT_EQ(installing, *typed->get_update_state());
  EXPECT_EQ(last, *typed->get_last_install());
  EXPECT_FALSE(standard.equals(changed));

  // Other without update state: the delta carries none (nothing to clear).
  const DeviceSoftwareUpdate bare(nullptr, nullptr);
  // The temporary delta lives until the comparison has finished, so the pointer read from it is
  // still valid while it is compared.
  EXPECT_EQ(nullptr, dynamic_cast<const DeviceSoftwareUpdate*>(standard.get_deltas(&bare).get())->get_update_state());
  EXPECT_TRUE(bare.is_empty());
  EXPECT_FALSE(standard.equals(bare));  // bare's delta against standard holds UNKNOWN
}

TEST(DeviceSoftwareUpdateTest, CloneMergeAndSetters) {
  const UpdateState ready(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL);
  DeviceSoftwareUpdate source(&ready, nullptr);
  const clip::String id("3");
  source.set_identifier(&id);
  DeviceConfiguration parent;
  source.set_parent(&parent);
  const std::unique_ptr<DeviceSoftwareUpdate> copy(source.clone());
  EXPECT_EQ(&parent, copy->get_parent());
  EXPECT_EQ(nullptr, copy->get_identifier());

  DeviceSoftwareUpdate receiver;
  const clip::Date last(zubsdk_lib::Date(uint64_t{1700000000000}));
  // Carries only a date. The merge skips the absent state, so the receiver keeps UNKNOWN and gains
  // the date.
  const DeviceSoftwareUpdate other(nullptr, &last);
  ASSERT_EQ(RETURN_CODE_SUCCESS, receiver.update_internal(&other));
  EXPECT_EQ(UpdateState(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN), *receiver.get_update_state());
  EXPECT_EQ(last, *receiver.get_last_install());
  // The second merge is the reverse case: a state without a date, and the state replaces UNKNOWN.
  ASSERT_EQ(RETURN_CODE_SUCCESS, receiver.update_internal(&source));
  EXPECT_EQ(ready, *receiver.get_update_state());
  EXPECT_EQ(nullptr, receiver.get_identifier());  // never taken
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, receiver.update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver.update_internal(&parent));

  const UpdateState* held = receiver.get_update_state();
  receiver.set_update_state(held);
  EXPECT_EQ(held, receiver.get_update_state());
  receiver.set_update_state(nullptr);
  receiver.set_last_install(nullptr);
  EXPECT_EQ(nullptr, receiver.get_update_state());
  // A default object is not empty because it holds UNKNOWN. Only with both the state and the date
  // cleared is nothing left.
  EXPECT_TRUE(receiver.is_empty());
}

}  // namespace
