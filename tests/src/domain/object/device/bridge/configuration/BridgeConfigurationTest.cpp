/*
 * Checks how BridgeConfiguration owns, copies, compares and merges its parts and its single
 * values. The parts have different types, so a table of rows hides each one behind the same get,
 * set and sample calls, and most tests loop over that table instead of repeating their checks by
 * type. A helper builds a configuration with every part filled through the same rows, and the
 * tests then change one thing and look at the result. Parts travel as borrowed pointers where null
 * means absent, so pointer comparisons tell a copy from a shared object, and parent checks tell
 * who owns it.
 */
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/types/clip/IsEqual.h"
#include "test_support/LogCapture.h"

namespace {

using namespace zubsdk;

// The setters and constructors take pointers, with null for no value, so the sample values are
// named objects whose address can be passed.
const clip::Boolean BRIDGE_CONFIGURATION_YES(true);
const clip::Boolean BRIDGE_CONFIGURATION_NO(false);
const clip::String NAME("Bridge");
const clip::String MODEL("BSB-1");
const clip::String UNIQUE_ID("02:46:19:FF:FE:01:02:03");
// Differs from UNIQUE_ID in the last three groups, so a test can tell which of the two a
// configuration ended up with.
const clip::String OTHER_UNIQUE_ID("02:46:19:FF:FE:0A:0B:0C");
// The version sample carries this text, so it is also the software version expected wherever that
// is derived from the version part.
const clip::String FIRMWARE("1950207110");
const clip::String CLIP_VERSION("1.50.0");
const clip::String IP("192.0.2.10");

// The cast to a reference throws std::bad_cast for any other kind, which fails the test instead of
// reading a wrong type. The result borrows the object, so the delta it came from must stay alive
// while it is used.
const BridgeConfiguration& as_configuration(const IDomainObject& object) {
  return dynamic_cast<const BridgeConfiguration&>(object);
}

// The eight parts, reached through one row each.
struct PartRow {
  // Labels failures, and is also compared with "version" in the default test, so renaming that row
  // breaks the test.
  const char* name;
  // Returns null when the configuration lacks the part. The pointer stays owned by the
  // configuration.
  std::function<const IDomainObject*(const BridgeConfiguration&)> get;
  // Hands the part to the typed setter, which stores a copy, so the caller keeps its own object.
  // Null removes the part.
  std::function<void(BridgeConfiguration&, const IDomainObject*)> set;
  // Builds a new object on each call, owned by the caller, so two samples of one row are equal but
  // never the same object.
  std::function<std::unique_ptr<IDomainObject>()> sample;  // a part holding something
  // Also used as the answer to whether a freshly made part is empty, because the delta against
  // null is such a default object. It is false for the software update alone.
  bool default_delta_is_empty;  // the part's delta against null
};

// Wraps the typed member functions of one part in lambdas that work on IDomainObject. Callers name
// P explicitly, because it cannot be deduced from a lambda passed as a std::function. In the
// setter a null stays null through the dynamic_cast and clears the part; an object of another type
// would become null as well and clear it too.
template <typename P>
PartRow row(const char* name, const P* (BridgeConfiguration::*get)() const,
            void (BridgeConfiguration::*set)(const P*), std::function<std::unique_ptr<P>()> sample,
            bool default_delta_is_empty = true) {
  // The lambdas capture the member pointers and the sample by value, since the row outlives this
  // call.
  return PartRow{name,
                 [get](const BridgeConfiguration& c) -> const IDomainObject* { return (c.*get)(); },
                 [set](BridgeConfiguration& c, const IDomainObject* part) {
                   (c.*set)(dynamic_cast<const P*>(part));
                 },
                 [sample] { return std::unique_ptr<IDomainObject>(sample()); }, default_delta_is_empty};
}

// Built on the first call and shared by the tests afterwards. A new part needs one row here to be
// covered by all the loops below.
const std::vector<PartRow>& part_rows() {
  static const std::vector<PartRow> rows = {
      row<SystemSoftwareUpdate>("software update", &BridgeConfiguration::get_system_software_update,
                                &BridgeConfiguration::set_system_software_update,
                                [] {
                                  auto update = std::make_unique<SystemSoftwareUpdate>();
                                  // Each sample sets at least one value, so that a copied part can
                                  // be told from a default one by comparing contents.
                                  update->set_check_for_update(&BRIDGE_CONFIGURATION_YES);
                                  return update;
                                },
                                false),
      row<BridgeNetworkConfiguration>("network", &BridgeConfiguration::get_network_configuration,
                                      &BridgeConfiguration::set_network_configuration,
                                      [] {
                                        auto network = std::make_unique<BridgeNetworkConfiguration>();
                                        network->set_ip_address(&IP);
                                        return network;
                                      }),
      row<BridgeTimeConfiguration>("time", &BridgeConfiguration::get_time_configuration,
                                   &BridgeConfiguration::set_time_configuration,
                                   [] {
                                     // The zone ends with the lambda while the returned part lives
                                     // on, so this row relies on the constructor keeping its own
                                     // copy of the text.
                                     const clip::String zone("Europe/Berlin");
                                     return std::make_unique<BridgeTimeConfiguration>(nullptr, nullptr, &zone);
                                   }),
      row<BridgeVersion>("version", &BridgeConfiguration::get_version, &BridgeConfiguration::set_version,
                         [] { return std::make_unique<BridgeVersion>(nullptr, &CLIP_VERSION, &FIRMWARE, nullptr); }),
      row<BridgePortalConfiguration>("portal", &BridgeConfiguration::get_portal_configuration,
                                     &BridgeConfiguration::set_portal_configuration,
                                     [] {
                                       auto portal = std::make_unique<BridgePortalConfiguration>();
                                       portal->set_portal_services(&BRIDGE_CONFIGURATION_YES);
                                       return portal;
                                     }),
      row<BridgeBackup>("backup", &BridgeConfiguration::get_backup, &BridgeConfiguration::set_backup,
                        [] {
                          return std::make_unique<BridgeBackup>(&clip::BridgeBackupStatus::START_MIGRATION, nullptr);
                        }),
      row<BridgeHomekitAttributes>("home-automation attributes", &BridgeConfiguration::get_homekit_attributes,
                                   &BridgeConfiguration::set_homekit_attributes,
                                   [] { return std::make_unique<BridgeHomekitAttributes>(&BRIDGE_CONFIGURATION_YES); }),
      row<BridgeInternetServicesConfiguration>(
          "internet services", &BridgeConfiguration::get_internet_services_configuration,
          &BridgeConfiguration::set_internet_services_configuration,
          [] {
            return std::make_unique<BridgeInternetServicesConfiguration>(&clip::ConnectionState::CONNECTED, nullptr,
                                                                         nullptr, nullptr);
          }),
  };
  return rows;
}

// A configuration holding every part, with the sample of each.
std::unique_ptr<BridgeConfiguration> full_configuration() {
  // Starts from the default object, which already holds seven parts; the loop replaces those with
  // the samples and adds the version.
  auto configuration = std::make_unique<BridgeConfiguration>();
  for (const PartRow& part : part_rows()) {
    // The sample is a temporary that is destroyed at the end of this statement, which works
    // because the setter copies it.
    part.set(*configuration, part.sample().get());
  }
  // Gives one plain value a known state, so a test can flip it to get a single difference. Name,
  // unique id, reboot and the other plain values stay null.
  configuration->set_link_button(&BRIDGE_CONFIGURATION_NO);
  return configuration;
}

TEST(BridgeConfigurationTest, DefaultHoldsSevenParentedPartsAndNoVersion) {
  const BridgeConfiguration configuration;
  EXPECT_EQ(DOMAIN_TYPE_BRIDGE_CONFIGURATION, configuration.get_type());
  // Its own kind and the kinds it derives from must all answer true; the light configuration below
  // is a sibling and must not.
  for (DomainType type : {DOMAIN_TYPE_BRIDGE_CONFIGURATION, DOMAIN_TYPE_DEVICE_CONFIGURATION,
                          DOMAIN_TYPE_DOMAIN_OBJECT}) {
    EXPECT_TRUE(configuration.is_of_type(type)) << type;
  }
  EXPECT_FALSE(configuration.is_of_type(DOMAIN_TYPE_LIGHT_CONFIGURATION));
  for (const PartRow& part : part_rows()) {
    SCOPED_TRACE(part.name);
    const IDomainObject* held = part.get(configuration);
    // Wrapping the name in std::string compares the characters; comparing two const char pointers
    // would compare addresses.
    if (std::string(part.name) == "version") {
      EXPECT_EQ(nullptr, held);
      continue;
    }
    ASSERT_NE(nullptr, held);
    EXPECT_EQ(&configuration, held->get_parent());
    EXPECT_EQ(part.default_delta_is_empty, held->is_empty());  // all but the software update
  }
  EXPECT_EQ(nullptr, configuration.get_name());
  EXPECT_EQ(nullptr, configuration.get_unique_id());
  EXPECT_EQ(nullptr, configuration.get_sw_version());
  EXPECT_EQ(nullptr, configuration.get_link_button());
  EXPECT_EQ(nullptr, configuration.get_starter_kit_id());
  EXPECT_FALSE(configuration.is_empty());

  // Without the software update nothing is left.
  BridgeConfiguration bare;
  bare.set_system_software_update(nullptr);
  // Six parts are still held at this point. Emptiness therefore looks into the parts and does not
  // depend on their pointers being null.
  EXPECT_TRUE(bare.is_empty());
}

// The setter is overridden to do nothing, so a unique id can arrive through a constructor, a merge
// or the base class's own setter, but not through a normal call. The test goes through these ways
// in turn, each time switching between the two ids so that a change would show.
TEST(BridgeConfigurationTest, SetUniqueIdIsDisabledAndPrintsNothing) {
  BridgeConfiguration configuration(&NAME, &MODEL, &UNIQUE_ID, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  {
    // The capture lives just for this block, so it sees the one setter call and nothing from the
    // steps around it.
    zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL);
    configuration.set_unique_id(&OTHER_UNIQUE_ID);
    EXPECT_EQ(0u, capture.count_containing("set_unique_id"));
  }
  EXPECT_STREQ(UNIQUE_ID.get(), configuration.get_unique_id()->get());
  DeviceConfiguration& as_base = configuration;
  as_base.set_unique_id(&OTHER_UNIQUE_ID);  // virtual: still the bridge's
  EXPECT_STREQ(UNIQUE_ID.get(), configuration.get_unique_id()->get());

  // A merge does change it, and so does the base class's setter by name.
  BridgeConfiguration other(nullptr, nullptr, &OTHER_UNIQUE_ID, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // Only the unique id is set in the other object, and null values in a merge leave the receiver's
  // alone, which is why the name survives below.
  EXPECT_EQ(RETURN_CODE_SUCCESS, configuration.update_internal(&other));
  EXPECT_STREQ(OTHER_UNIQUE_ID.get(), configuration.get_unique_id()->get());
  EXPECT_STREQ(NAME.get(), configuration.get_name()->get());
  // Naming the class in the call switches off virtual dispatch, so the base version runs and
  // stores the id.
  configuration.DeviceConfiguration::set_unique_id(&UNIQUE_ID);
  EXPECT_STREQ(UNIQUE_ID.get(), configuration.get_unique_id()->get());
}

TEST(BridgeConfigurationTest, FullConstructorCopiesItsArgumentsAndTakesTheFirmwareAsSoftwareVersion) {
  const auto full = full_configuration();
  const BridgeConfiguration configuration(
      &NAME, &MODEL, &UNIQUE_ID, full->get_network_configuration(), full->get_time_configuration(),
      full->get_version(), full->get_system_software_update(), &BRIDGE_CONFIGURATION_YES, full->get_portal_configuration(), &BRIDGE_CONFIGURATION_NO,
      &OTHER_UNIQUE_ID, full->get_backup(), full->get_homekit_attributes(), &BRIDGE_CONFIGURATION_NO, &BRIDGE_CONFIGURATION_YES, &NAME,
      full->get_internet_services_configuration());
  for (const PartRow& part : part_rows()) {
    SCOPED_TRACE(part.name);
    const IDomainObject* held = part.get(configuration);
    ASSERT_NE(nullptr, held);
    // A different address with equal contents shows that the constructor made a copy and did not
    // keep the caller's pointer.
    EXPECT_NE(part.get(*full), held);
    EXPECT_EQ(&configuration, held->get_parent());
    EXPECT_TRUE(held->equals(*part.get(*full)));
  }
  // The constructor has no parameter for this value. It reads the firmware text of the version
  // part, here "1950207110".
  EXPECT_STREQ("1950207110", configuration.get_sw_version()->get());
  // There is no parameter for the manufacturer name either, and nothing to derive it from, so it
  // stays null.
  EXPECT_EQ(nullptr, configuration.get_manufacturer_name());
  EXPECT_STREQ(NAME.get(), configuration.get_name()->get());
  EXPECT_STREQ(MODEL.get(), configuration.get_model_id()->get());
  EXPECT_STREQ(UNIQUE_ID.get(), configuration.get_unique_id()->get());
  EXPECT_TRUE(*configuration.get_link_button() == true);
  EXPECT_TRUE(*configuration.get_factory_new() == false);
  EXPECT_STREQ(OTHER_UNIQUE_ID.get(), configuration.get_replaces_bridge_id()->get());
  EXPECT_TRUE(*configuration.get_reboot() == false);
  EXPECT_TRUE(*configuration.get_touchlink() == true);
  EXPECT_STREQ(NAME.get(), configuration.get_starter_kit_id()->get());

  // No version, or one without firmware: no software version. All null:
  // nothing at all.
  const BridgeVersion no_firmware(nullptr, &CLIP_VERSION, nullptr, nullptr);
  // The cast gives both list entries the same pointer type, without which the loop could not
  // deduce its element type.
  for (const BridgeVersion* version : {static_cast<const BridgeVersion*>(nullptr), &no_firmware}) {
    const BridgeConfiguration without(nullptr, nullptr, nullptr, nullptr, nullptr, version, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(nullptr, without.get_sw_version());
    // With a null version the result is empty, so this constructor, unlike the default one, adds
    // no default parts for null arguments. With no_firmware the clip version still counts, and the
    // result is not empty.
    EXPECT_EQ(version == nullptr, without.is_empty());
  }
}

TEST(BridgeConfigurationTest, CloneEqualityWithAndWithoutAVersionPart) {
  BridgeConfiguration parent;
  const clip::String id("config");
  const clip::String maker("Example Lighting");

  // With a version: the software version is its firmware, so the clone is
  // equal. The manufacturer name is carried over.
  auto with_version = full_configuration();
  // Must match the firmware in the version sample. The clone takes its software version from that
  // part, so another text here would make the copy differ from its source.
  with_version->set_sw_version(&FIRMWARE);
  with_version->set_manufacturer_name(&maker);
  with_version->set_identifier(&id);
  with_version->set_parent(&parent);
  const std::unique_ptr<BridgeConfiguration> copy(with_version->clone());
  EXPECT_EQ(&parent, copy->get_parent());
  // The identifier is not cloned, and equality ignores it, so the two comparisons below still hold
  // although one side has an identifier and the other has none.
  EXPECT_EQ(nullptr, copy->get_identifier());
  ASSERT_NE(nullptr, copy->get_manufacturer_name());
  EXPECT_STREQ("Example Lighting", copy->get_manufacturer_name()->get());
  EXPECT_TRUE(copy->equals(*with_version));
  EXPECT_TRUE(with_version->equals(*copy));
  for (const PartRow& part : part_rows()) {
    ASSERT_NE(nullptr, part.get(*copy)) << part.name;
    // The copy has the source's parent, but its parts must point to the copy itself and not to the
    // object they were cloned from.
    EXPECT_EQ(copy.get(), part.get(*copy)->get_parent()) << part.name;
    EXPECT_NE(part.get(*with_version), part.get(*copy)) << part.name;
  }
  copy->set_parent(nullptr);
  with_version->set_parent(nullptr);

  // Without a version a software version cannot survive the clone.
  BridgeConfiguration without_version;
  // A default configuration has no version part, so this software version has no firmware behind
  // it that the clone could read.
  without_version.set_sw_version(&FIRMWARE);
  const std::unique_ptr<BridgeConfiguration> bare_copy(without_version.clone());
  EXPECT_EQ(nullptr, bare_copy->get_sw_version());
  EXPECT_FALSE(bare_copy->equals(without_version));
  without_version.set_sw_version(nullptr);
  EXPECT_TRUE(without_version.equals(*std::unique_ptr<BridgeConfiguration>(without_version.clone())));
}

TEST(BridgeConfigurationTest, ALinkButtonOnlyDifference) {
  const auto mine = full_configuration();
  const auto theirs = full_configuration();
  theirs->set_link_button(&BRIDGE_CONFIGURATION_YES);
  // The delta is a new configuration carrying the argument's values where they differ. Here the
  // link button goes from false to true, so it holds true.
  const std::unique_ptr<IDomainObject> delta = mine->get_deltas(theirs.get());
  const BridgeConfiguration& d = as_configuration(*delta);
  ASSERT_NE(nullptr, d.get_link_button());
  EXPECT_TRUE(*d.get_link_button() == true);
  for (const PartRow& part : part_rows()) {
    const IDomainObject* held = part.get(d);
    ASSERT_NE(nullptr, held) << part.name;
    // A part held equally on both sides gives an empty part, not a null one. That includes the
    // software update, whose default object is not empty: comparing two held parts is a different
    // case from comparing one with nothing.
    EXPECT_TRUE(held->is_empty()) << part.name;
    EXPECT_EQ(&d, held->get_parent()) << part.name;
  }
  EXPECT_EQ(nullptr, d.get_reboot());
  EXPECT_EQ(nullptr, d.get_name());
  EXPECT_FALSE(delta->is_empty());
  EXPECT_FALSE(mine->equals(*theirs));
  theirs->set_link_button(&BRIDGE_CONFIGURATION_NO);
  EXPECT_TRUE(mine->equals(*theirs));
  EXPECT_TRUE(mine->get_deltas(theirs.get())->is_empty());
}

// Runs each part through the three cases where at least one side lacks it: held here only, held
// there only, and held by neither. Both configurations are rebuilt per row, so one removed part is
// the sole difference.
TEST(BridgeConfigurationTest, APartOnOneSideOnlyEachWay) {
  for (const PartRow& part : part_rows()) {
    SCOPED_TRACE(part.name);
    const auto with = full_configuration();
    const auto without = full_configuration();
    part.set(*without, nullptr);

    // This side holds it: its delta against nothing, the part's default
    // object (empty, but for the software update).
    const std::unique_ptr<IDomainObject> to_without = with->get_deltas(without.get());
    const IDomainObject* default_part = part.get(as_configuration(*to_without));
    ASSERT_NE(nullptr, default_part);
    EXPECT_EQ(part.default_delta_is_empty, default_part->is_empty());
    // Nothing else differs, so the whole delta is as empty as this one part. Dropping the network
    // part gives an empty delta, while dropping the software update gives one that is not empty.
    EXPECT_EQ(part.default_delta_is_empty, to_without->is_empty());

    // This side lacks it: a copy of the other's whole part.
    const std::unique_ptr<IDomainObject> to_with = without->get_deltas(with.get());
    const IDomainObject* copied = part.get(as_configuration(*to_with));
    ASSERT_NE(nullptr, copied);
    EXPECT_TRUE(copied->equals(*part.get(*with)));
    EXPECT_EQ(to_with.get(), copied->get_parent());
    EXPECT_FALSE(to_with->is_empty());
    // Asked from the side that lacks the part, whose delta holds the other's copy and is therefore
    // not empty.
    EXPECT_FALSE(without->equals(*with));

    // Both lack it: none.
    const std::unique_ptr<IDomainObject> neither = without->get_deltas(without.get());
    EXPECT_EQ(nullptr, part.get(as_configuration(*neither)));
  }
}

TEST(BridgeConfigurationTest, IdentifiersOnlyDifferenceIsEqualAndOtherKindsAreNot) {
  const clip::String one("1");
  const clip::String two("2");
  auto mine = full_configuration();
  auto theirs = full_configuration();
  mine->set_identifier(&one);
  theirs->set_identifier(&two);
  const std::unique_ptr<IDomainObject> delta = mine->get_deltas(theirs.get());
  EXPECT_EQ(nullptr, delta->get_identifier());
  EXPECT_TRUE(delta->is_empty());
  EXPECT_TRUE(mine->equals(*theirs));

  // Against null or another kind: a default configuration, not empty.
  const DeviceConfiguration plain(&NAME, &MODEL, &UNIQUE_ID, nullptr, nullptr);
  for (const IDomainObject* other : {static_cast<const IDomainObject*>(nullptr),
                                     static_cast<const IDomainObject*>(&plain)}) {
    const std::unique_ptr<IDomainObject> against = mine->get_deltas(other);
    EXPECT_EQ(DOMAIN_TYPE_BRIDGE_CONFIGURATION, against->get_type());
    EXPECT_EQ(nullptr, as_configuration(*against).get_name());
    // The default software update keeps the result from being empty, so a mismatch in kind cannot
    // pass for equality.
    EXPECT_FALSE(against->is_empty());
  }
  EXPECT_FALSE(mine->equals(plain));
  EXPECT_FALSE(plain.equals(*mine));
}

// A merge is decided for each part by who holds it: a missing one is copied, a held one is updated
// in place, and one absent from the other object is left alone. Plain values follow their pointer:
// null leaves the receiver's value, anything else replaces it.
TEST(BridgeConfigurationTest, MergesGoPartByPart) {
  for (const PartRow& part : part_rows()) {
    SCOPED_TRACE(part.name);
    // A missing part takes a parented copy.
    BridgeConfiguration receiver;
    // The default object already holds most parts, so this one is removed first to reach the case
    // where the merge must copy.
    part.set(receiver, nullptr);
    const auto other = full_configuration();
    EXPECT_EQ(RETURN_CODE_SUCCESS, receiver.update_internal(other.get()));
    const IDomainObject* taken = part.get(receiver);
    ASSERT_NE(nullptr, taken);
    EXPECT_NE(part.get(*other), taken);
    EXPECT_EQ(&receiver, taken->get_parent());
    EXPECT_TRUE(taken->equals(*part.get(*other)));

    // A held part merges in place; an other without the part leaves it.
    auto lacking = full_configuration();
    part.set(*lacking, nullptr);
    EXPECT_EQ(RETURN_CODE_SUCCESS, receiver.update_internal(lacking.get()));
    // The same address after the second merge shows that the part was neither replaced nor
    // removed, so pointers to it stay valid.
    EXPECT_EQ(taken, part.get(receiver));
    EXPECT_TRUE(taken->equals(*part.get(*other)));
  }

  BridgeConfiguration receiver;
  receiver.set_reboot(&BRIDGE_CONFIGURATION_YES);
  BridgeConfiguration other;
  // A Boolean without a value is still an object. Its pointer is not null, so the merge copies it
  // and the receiver ends up holding a link button that equals None.
  const clip::Boolean unset;
  other.set_link_button(&unset);
  other.set_name(&NAME);
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver.update_internal(&other));
  EXPECT_TRUE(*receiver.get_link_button() == clip::None());
  EXPECT_TRUE(*receiver.get_reboot() == true);
  EXPECT_STREQ(NAME.get(), receiver.get_name()->get());
  // Merging an object into itself must succeed, with source and target being the same parts.
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver.update_internal(&receiver));

  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, receiver.update_internal(nullptr));
  const DeviceConfiguration plain(&NAME, &MODEL, &OTHER_UNIQUE_ID, nullptr, nullptr);
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver.update_internal(&plain));
  // The default receiver holds a backup, so this is a real object of a wrong kind and gets the
  // type error, not the null error.
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver.update_internal(receiver.get_backup()));
  // The rejected plain configuration carried a unique id, so a null here shows that the merge
  // refused it before writing anything.
  EXPECT_EQ(nullptr, receiver.get_unique_id());
}

// The same three steps apply to parts and plain values: setting the held pointer changes nothing,
// setting another object stores a copy, and null clears.
TEST(BridgeConfigurationTest, SettersKeepTheHeldPointerCopyAndClear) {
  auto configuration = full_configuration();
  for (const PartRow& part : part_rows()) {
    SCOPED_TRACE(part.name);
    const IDomainObject* held = part.get(*configuration);
    // Passing back the object already held must be recognised. A setter that freed the old part
    // before copying would read a destroyed object.
    part.set(*configuration, held);
    EXPECT_EQ(held, part.get(*configuration));
    const auto replacement = part.sample();
    part.set(*configuration, replacement.get());
    ASSERT_NE(nullptr, part.get(*configuration));
    EXPECT_NE(replacement.get(), part.get(*configuration));
    EXPECT_EQ(configuration.get(), part.get(*configuration)->get_parent());
    part.set(*configuration, nullptr);
    EXPECT_EQ(nullptr, part.get(*configuration));
  }
  using Setter = void (BridgeConfiguration::*)(const clip::Boolean*);
  using Getter = const clip::Boolean* (BridgeConfiguration::*)() const;
  // Pairs each getter with its setter, so the four truth values share one loop. The order within a
  // pair matters, as first is called to read and second to write.
  const std::pair<Getter, Setter> truths[] = {
      {&BridgeConfiguration::get_link_button, &BridgeConfiguration::set_link_button},
      {&BridgeConfiguration::get_reboot, &BridgeConfiguration::set_reboot},
      {&BridgeConfiguration::get_factory_new, &BridgeConfiguration::set_factory_new},
      {&BridgeConfiguration::get_touchlink, &BridgeConfiguration::set_touchlink}};
  for (const auto& truth : truths) {
    BridgeConfiguration& c = *configuration;
    (c.*truth.second)(&BRIDGE_CONFIGURATION_YES);
    const clip::Boolean* held = (c.*truth.first)();
    (c.*truth.second)(held);
    EXPECT_EQ(held, (c.*truth.first)());
    (c.*truth.second)(&BRIDGE_CONFIGURATION_NO);
    EXPECT_TRUE(*(c.*truth.first)() == false);
    (c.*truth.second)(nullptr);
    EXPECT_EQ(nullptr, (c.*truth.first)());
  }
  configuration->set_replaces_bridge_id(&NAME);
  // The argument points into the configuration itself, so the text has to survive being set to
  // itself; the checks below read it back.
  configuration->set_replaces_bridge_id(configuration->get_replaces_bridge_id());
  configuration->set_starter_kit_id(&NAME);
  configuration->set_starter_kit_id(configuration->get_starter_kit_id());
  EXPECT_STREQ(NAME.get(), configuration->get_replaces_bridge_id()->get());
  EXPECT_STREQ(NAME.get(), configuration->get_starter_kit_id()->get());
  configuration->set_replaces_bridge_id(nullptr);
  configuration->set_starter_kit_id(nullptr);
  // Depends on the clearing done above: the loops removed the parts and the link button that
  // full_configuration had set, and the last two calls removed the texts.
  EXPECT_TRUE(configuration->is_empty());
}

// Conversion takes the device values from its source and decides the parts by the source's kind: a
// plain one yields the default parts, a bridge one yields copies of its own parts.
TEST(BridgeConfigurationTest, ConversionFromAPlainAndFromABridgeConfiguration) {
  const clip::String id("plain");
  const clip::String maker("Example Lighting");
  DeviceConfiguration plain(&NAME, &MODEL, &UNIQUE_ID, &maker, &FIRMWARE);
  plain.set_identifier(&id);
  const BridgeConfiguration from_plain(&plain);
  EXPECT_EQ(DOMAIN_TYPE_BRIDGE_CONFIGURATION, from_plain.get_type());
  EXPECT_STREQ(UNIQUE_ID.get(), from_plain.get_unique_id()->get());
  EXPECT_STREQ(NAME.get(), from_plain.get_name()->get());
  EXPECT_STREQ(MODEL.get(), from_plain.get_model_id()->get());
  EXPECT_STREQ(maker.get(), from_plain.get_manufacturer_name()->get());
  // The text comes straight from the source here, as there is no version part to read a firmware
  // from.
  EXPECT_STREQ(FIRMWARE.get(), from_plain.get_sw_version()->get());
  EXPECT_EQ(nullptr, from_plain.get_identifier());
  EXPECT_EQ(nullptr, from_plain.get_version());
  EXPECT_EQ(nullptr, from_plain.get_link_button());
  // Serves as the reference for the default parts. It has no version, and the loop skips that row
  // because there is nothing to compare.
  const BridgeConfiguration fresh;
  for (const PartRow& part : part_rows()) {
    if (part.get(fresh) == nullptr) continue;
    ASSERT_NE(nullptr, part.get(from_plain)) << part.name;
    EXPECT_TRUE(part.get(from_plain)->equals(*part.get(fresh))) << part.name;
    EXPECT_EQ(&from_plain, part.get(from_plain)->get_parent()) << part.name;
  }

  auto source = full_configuration();
  // The bridge's own setter would ignore the id, so the base version is called to give the source
  // one.
  source->DeviceConfiguration::set_unique_id(&UNIQUE_ID);
  source->set_identifier(&id);
  source->set_starter_kit_id(&NAME);
  const BridgeConfiguration from_bridge(source.get());
  EXPECT_STREQ(UNIQUE_ID.get(), from_bridge.get_unique_id()->get());
  EXPECT_EQ(nullptr, from_bridge.get_identifier());
  EXPECT_TRUE(from_bridge.equals(*source));
  for (const PartRow& part : part_rows()) {
    ASSERT_NE(nullptr, part.get(from_bridge)) << part.name;
    EXPECT_NE(part.get(*source), part.get(from_bridge)) << part.name;
    EXPECT_EQ(&from_bridge, part.get(from_bridge)->get_parent()) << part.name;
  }

  // The cast selects the constructor that takes a DeviceConfiguration. A null source gives the
  // same result as the default constructor, default parts included.
  const BridgeConfiguration from_null(static_cast<const DeviceConfiguration*>(nullptr));
  EXPECT_EQ(nullptr, from_null.get_unique_id());
  EXPECT_TRUE(from_null.equals(fresh));
}

TEST(BridgeConfigurationTest, DestructionEndsFetchesFirst) {
  // The counter is static and shared by the whole process, so the test compares it with its
  // earlier value and not with zero.
  const uint64_t before = DomainObject::get_late_end_fetch_count();
  // Destroys a fully filled configuration at once; the block after it does the same with a default
  // one, so both states pass through the destructor before the count is read again.
  full_configuration().reset();
  { BridgeConfiguration configuration; }
  EXPECT_EQ(before, DomainObject::get_late_end_fetch_count());
}

}  // namespace
