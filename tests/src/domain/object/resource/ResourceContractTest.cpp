// The domain-object contract over the resource base (through a test-only
// resource), the time zones, the three group values and the whitelist entry,
// and one table of where these classes depart from the pattern.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "src/domain/object/resource/GroupLightLocation.h"
#include "src/domain/object/resource/GroupState.h"
#include "src/domain/object/resource/GroupStream.h"
#include "src/domain/object/resource/TimeZones.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/domain/types/clip/IsEqual.h"
#include "test_support/domain/DomainObjectContract.h"
#include "test_support/domain/ModelSamples.h"
#include "tests/src/domain/object/resource/TestResource.h"

namespace {

using namespace zubsdk;
using zub_test::DeltaKind;
using zub_test::DomainObjectContract;
using zub_test::EqualityKind;
using zub_test::MergeKind;
using zub_test::ModelSamples;
using zub_test::self_setter;
using zub_test::TestResource;

// Given by the stream and whitelist mutators as the new owner and device name. A mutation shows
// only while the samples hold some other text. At file scope its address stays valid however long
// a callee looks at it.
const clip::String OTHER_TEXT("other");

// Builds the reference resource: identifier "7", level 42 and the default group state sample. The
// arguments point to locals and to a temporary state that are gone once the function returns, so
// the result relies on the constructor keeping copies of its own. Two calls must give equal
// objects, because the departures table compares one against the other.
std::unique_ptr<TestResource> full_test_resource() {
  const clip::String identifier("7");
  const clip::String name("Sample resource");
  const clip::Integer level(42);
  return std::make_unique<TestResource>(TestResource::DEFAULT_TYPE, &identifier, &name, &level,
                                        ModelSamples::group_state().get());
}

// Resources get their name and identifier setters checked too.
template <typename T>
void add_resource_setters(DomainObjectContract<T>& contract) {
  // The name must be pushed first. The time zones and whitelist tests drop it again with
  // erase(begin()), which would remove the identifier check instead if the two were swapped or if
  // a caller had filled the list before.
  contract.self_setters.push_back(self_setter<T>("name", &BridgeResource::get_name, &BridgeResource::set_name));
  contract.self_setters.push_back(
      self_setter<T>("identifier", &DomainObject::get_identifier, &DomainObject::set_identifier));
}

// Sets no delta, equality, merge or return code, so the contract's defaults apply. The other tests
// state their exceptions against these defaults.
TEST(ResourceContractTest, TestResourceKeepsThePattern) {
  DomainObjectContract<TestResource> contract;
  contract.make_full = full_test_resource;
  // Changes a plain value (level 42 to 7) and a nested object (state variant 1), so the mutated
  // resource differs in both sorts of member. Both sources die with the lambda.
  contract.mutate = [](TestResource& resource) {
    const clip::Integer level(7);
    resource.set_level(&level);
    const std::unique_ptr<GroupState> state = ModelSamples::group_state(1);
    resource.set_state(state.get());
  };
  // An object of a different class, for the checks that need a foreign argument. The other tests
  // choose one in the same way.
  contract.make_other = [] { return ModelSamples::whitelist_entry(); };
  // Names the nested objects the contract should look at as children. For this resource that is
  // the state alone.
  contract.children = [](const TestResource& resource) {
    return std::vector<const IDomainObject*>{resource.get_state()};
  };
  add_resource_setters(contract);
  contract.self_setters.push_back(self_setter<TestResource>("level", &TestResource::get_level, &TestResource::set_level));
  contract.self_setters.push_back(self_setter<TestResource>("state", &TestResource::get_state, &TestResource::set_state));
  zub_test::expect_domain_object_contract(contract);
}

// Time zones answer null from get_deltas instead of an empty object, and the departures table
// expects the same for a null argument, another class and a real difference. A caller must
// therefore test the result before using it.
TEST(ResourceContractTest, TimeZonesWithNullDeltasAndPositionalEquality) {
  DomainObjectContract<TimeZones> contract;
  contract.make_full = [] { return ModelSamples::time_zones(); };
  // The list belongs to the temporary sample, which lives until the end of this statement. That is
  // long enough for the setter to read it, but the pointer must not be kept for later.
  contract.mutate = [](TimeZones& time_zones) { time_zones.set_timezones(ModelSamples::time_zones(1)->get_timezones()); };
  contract.make_other = [] { return ModelSamples::group_state(); };
  add_resource_setters(contract);
  contract.self_setters.erase(contract.self_setters.begin());  // time zones have no name to hold
  contract.delta = DeltaKind::NULL_DELTA;
  contract.equality = EqualityKind::OWN;
  zub_test::expect_domain_object_contract(contract);
}

// A group state accepts another group state and answers success, yet takes over none of its
// values. The return code alone therefore does not tell a caller that something changed.
TEST(ResourceContractTest, GroupStateMergesNothing) {
  DomainObjectContract<GroupState> contract;
  contract.make_full = [] { return ModelSamples::group_state(); };
  // The constant has static storage, so no local is needed to take its address.
  contract.mutate = [](GroupState& state) { state.set_all_on(&clip::Boolean::CLIP_FALSE); };
  contract.make_other = [] { return ModelSamples::group_stream(); };
  // The list is assigned whole rather than built with add_resource_setters, so the name and
  // identifier setters are not among those checked here.
  contract.self_setters = {self_setter<GroupState>("any on", &GroupState::get_any_on, &GroupState::set_any_on),
                           self_setter<GroupState>("all on", &GroupState::get_all_on, &GroupState::set_all_on)};
  // Tells the contract to expect an unchanged object after a successful merge. With the default it
  // would look for the merged values.
  contract.merge = MergeKind::NO_OP;
  zub_test::expect_domain_object_contract(contract);
}

// Null gets the code meant for an object of the wrong class, not RETURN_CODE_NULL_PARAMETER. Code
// that tells the two failures apart by return code cannot do so for streams.
TEST(ResourceContractTest, GroupStreamRefusesNullAsAnotherKind) {
  DomainObjectContract<GroupStream> contract;
  contract.make_full = [] { return ModelSamples::group_stream(); };
  contract.mutate = [](GroupStream& stream) { stream.set_owner(&OTHER_TEXT); };
  contract.make_other = [] { return ModelSamples::group_light_location(); };
  contract.self_setters = {
      self_setter<GroupStream>("active", &GroupStream::is_active, &GroupStream::set_active),
      self_setter<GroupStream>("owner", &GroupStream::get_owner, &GroupStream::set_owner),
      self_setter<GroupStream>("proxy mode", &GroupStream::get_proxy_mode, &GroupStream::set_proxy_mode),
      self_setter<GroupStream>("proxy node", &GroupStream::get_proxy_node, &GroupStream::set_proxy_node)};
  contract.null_merge_code = RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  zub_test::expect_domain_object_contract(contract);
}

// Follows the stream in its answer to null. The two classes also serve as each other's foreign
// object, so a class check that let one pass for the other would show up here.
TEST(ResourceContractTest, GroupLightLocationRefusesNullAsAnotherKind) {
  DomainObjectContract<GroupLightLocation> contract;
  contract.make_full = [] { return ModelSamples::group_light_location(); };
  // One coordinate is enough for the location to count as changed.
  contract.mutate = [](GroupLightLocation& location) {
    const clip::Double z(0.75);
    location.set_z(&z);
  };
  contract.make_other = [] { return ModelSamples::group_stream(); };
  contract.self_setters = {
      self_setter<GroupLightLocation>("light identifier", &GroupLightLocation::get_light_identifier,
                                      &GroupLightLocation::set_light_identifier),
      self_setter<GroupLightLocation>("x", &GroupLightLocation::get_x, &GroupLightLocation::set_x),
      self_setter<GroupLightLocation>("y", &GroupLightLocation::get_y, &GroupLightLocation::set_y),
      self_setter<GroupLightLocation>("z", &GroupLightLocation::get_z, &GroupLightLocation::set_z)};
  contract.null_merge_code = RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  zub_test::expect_domain_object_contract(contract);
}

// An entry refuses a merge before the argument matters: null, a foreign object and another entry
// get the same code. That is why the null code and the foreign-object code are both overridden
// below, besides the merge kind.
TEST(ResourceContractTest, WhitelistEntryRefusesEveryMerge) {
  DomainObjectContract<WhitelistEntry> contract;
  contract.make_full = [] { return ModelSamples::whitelist_entry(); };
  contract.mutate = [](WhitelistEntry& entry) { entry.set_device_name(&OTHER_TEXT); };
  contract.make_other = [] { return ModelSamples::time_zones(); };
  add_resource_setters(contract);
  contract.self_setters.erase(contract.self_setters.begin());  // entries hold no resource name
  contract.self_setters.push_back(
      self_setter<WhitelistEntry>("app name", &WhitelistEntry::get_app_name, &WhitelistEntry::set_app_name));
  contract.self_setters.push_back(
      self_setter<WhitelistEntry>("device name", &WhitelistEntry::get_device_name, &WhitelistEntry::set_device_name));
  contract.self_setters.push_back(
      self_setter<WhitelistEntry>("created", &WhitelistEntry::get_created, &WhitelistEntry::set_created));
  contract.self_setters.push_back(
      self_setter<WhitelistEntry>("last used", &WhitelistEntry::get_last_used, &WhitelistEntry::set_last_used));
  contract.merge = MergeKind::REFUSED;
  contract.null_merge_code = RETURN_CODE_NOT_SUPPORTED;
  contract.other_merge_code = RETURN_CODE_NOT_SUPPORTED;
  zub_test::expect_domain_object_contract(contract);
}

// ---------------------------------------------------------------- departures

enum class Delta { EMPTY, NOT_EMPTY, NONE };

// One row of the table: a receiver, an argument, and what get_deltas and update_internal must do
// with the pair. The rows hold factories rather than objects because the merge alters the
// receiver, so the test needs a fresh one and an untouched twin.
struct DepartureCase {
  const char* label;
  std::function<std::unique_ptr<DomainObject>()> receiver;  // two calls give equal objects
  std::function<std::unique_ptr<IDomainObject>()> other;    // may answer null
  Delta delta;                                              // receiver's delta against other
  ReturnCode merge;                                         // receiver's update_internal(other)
  // Independent of the merge code. The group state row expects success with changed false, and so
  // does the row where only the identifier differs.
  bool changed;                                             // receiver differs afterwards
};

// Wraps a typed factory so that differing classes fit one column. T cannot be deduced from a plain
// function name, so such rows spell it out, as in as_receiver<TestResource>(full_test_resource). A
// sample(...) argument is already a std::function and needs no help.
template <typename T>
std::function<std::unique_ptr<DomainObject>()> as_receiver(std::function<std::unique_ptr<T>()> make) {
  // Ownership passes from the typed pointer to the base pointer, so the object is later deleted
  // through DomainObject.
  return [make] { return std::unique_ptr<DomainObject>(make().release()); };
}

// The same wrapping for the argument side, where the interface type is enough because the calls
// under test take an IDomainObject pointer.
template <typename T>
std::function<std::unique_ptr<IDomainObject>()> as_other(std::function<std::unique_ptr<T>()> make) {
  return [make] { return std::unique_ptr<IDomainObject>(make().release()); };
}

// A factory whose result is an empty pointer, so a row can pass null through the same code path as
// a real object.
std::function<std::unique_ptr<IDomainObject>()> none() {
  return [] { return std::unique_ptr<IDomainObject>(); };
}

// Binds a variant number to a ModelSamples function. A function pointer carries no default
// arguments, so the variant is spelled out even when it is 0. Rows with variants 0 and 1 rely on
// the two samples being different.
template <typename T>
std::function<std::unique_ptr<T>()> sample(std::unique_ptr<T> (*make)(int), int variant) {
  return [make, variant] { return make(variant); };
}

// Default-constructed, so it brings no zone names. Its row expects the merge to succeed and leave
// the receiver's list alone.
std::unique_ptr<TimeZones> empty_time_zones() { return std::make_unique<TimeZones>(); }

// The default sample with an identifier set on top. Its row expects an empty delta and no change,
// which shows that the identifier takes no part in comparing locations.
std::unique_ptr<GroupLightLocation> location_with_identifier() {
  auto location = ModelSamples::group_light_location();
  const clip::String identifier("location");
  location->set_identifier(&identifier);
  return location;
}

// Even with the node gone this stream differs from the full sample: its row expects a non-empty
// delta and a merge that changes the receiver.
std::unique_ptr<GroupStream> stream_without_node() {
  auto stream = ModelSamples::group_stream();
  stream->set_proxy_node(nullptr);  // mode AUTO
  return stream;
}

// A null name means "nothing said", not "remove the name". The delta against this object is
// therefore empty and the merge leaves the receiver's name in place.
std::unique_ptr<TestResource> unnamed_test_resource() {
  auto resource = full_test_resource();
  resource->set_name(nullptr);
  return resource;
}

// Differs from the full resource in the identifier alone, "8" against "7". The delta reports this
// and is not empty, while the merge answers success and leaves the receiver at "7".
std::unique_ptr<TestResource> renumbered_test_resource() {
  auto resource = full_test_resource();
  const clip::String identifier("8");
  resource->set_identifier(&identifier);
  return resource;
}

// Level 1 instead of 42 and state variant 1, with identifier and name as in the full resource.
// What the delta and the merge show in that row comes from these two members.
std::unique_ptr<TestResource> changed_test_resource() {
  auto resource = full_test_resource();
  const clip::Integer level(1);
  resource->set_level(&level);
  resource->set_state(ModelSamples::group_state(1).get());
  return resource;
}

// The same C++ class and the same identifier "7" but another domain type. The row shows that the
// type value decides about a merge too, since a check of the class alone would let this object
// through.
std::unique_ptr<TestResource> test_resource_of_another_kind() {
  const clip::String identifier("7");
  return std::make_unique<TestResource>(&identifier, nullptr, static_cast<DomainType>(9002));
}

// Built on the first call and shared afterwards. Sharing is harmless because the rows hold
// factories and the test reads them without changing them.
const std::vector<DepartureCase>& departure_cases() {
  static const std::vector<DepartureCase> cases = {
      // The pattern, for comparison.
      {"resource: other level and state merge", as_receiver<TestResource>(full_test_resource),
       as_other<TestResource>(changed_test_resource), Delta::NOT_EMPTY, RETURN_CODE_SUCCESS, true},
      {"resource: another class", as_receiver<TestResource>(full_test_resource),
       as_other(sample(ModelSamples::group_state, 1)), Delta::EMPTY, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, false},
      {"resource: other without name keeps the name", as_receiver<TestResource>(full_test_resource),
       as_other<TestResource>(unnamed_test_resource), Delta::EMPTY, RETURN_CODE_SUCCESS, false},
      {"resource: the identifier is never merged", as_receiver<TestResource>(full_test_resource),
       as_other<TestResource>(renumbered_test_resource), Delta::NOT_EMPTY, RETURN_CODE_SUCCESS, false},
      {"resource: same class, another kind", as_receiver<TestResource>(full_test_resource),
       as_other<TestResource>(test_resource_of_another_kind), Delta::EMPTY,
       RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, false},
      {"resource: null", as_receiver<TestResource>(full_test_resource), none(), Delta::EMPTY,
       RETURN_CODE_NULL_PARAMETER, false},
      // Time zones: no deltas; an empty list merges as nothing.
      {"time zones: other names", as_receiver(sample(ModelSamples::time_zones, 0)),
       as_other(sample(ModelSamples::time_zones, 1)), Delta::NONE, RETURN_CODE_SUCCESS, true},
      {"time zones: an empty list keeps the held one", as_receiver(sample(ModelSamples::time_zones, 0)),
       as_other<TimeZones>(empty_time_zones), Delta::NONE, RETURN_CODE_SUCCESS, false},
      {"time zones: null", as_receiver(sample(ModelSamples::time_zones, 0)), none(), Delta::NONE,
       RETURN_CODE_NULL_PARAMETER, false},
      {"time zones: another kind", as_receiver(sample(ModelSamples::time_zones, 0)),
       as_other(sample(ModelSamples::whitelist_entry, 0)), Delta::NONE, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE,
       false},
      // Group state: checks only, copies nothing.
      {"group state: other values", as_receiver(sample(ModelSamples::group_state, 0)),
       as_other(sample(ModelSamples::group_state, 1)), Delta::NOT_EMPTY, RETURN_CODE_SUCCESS, false},
      {"group state: null", as_receiver(sample(ModelSamples::group_state, 0)), none(), Delta::EMPTY,
       RETURN_CODE_NULL_PARAMETER, false},
      // Stream and location: -103 for null; the identifier does not count.
      {"stream: other values merge", as_receiver(sample(ModelSamples::group_stream, 0)),
       as_other(sample(ModelSamples::group_stream, 1)), Delta::NOT_EMPTY, RETURN_CODE_SUCCESS, true},
      {"stream: merging a node-less AUTO stream keeps the node", as_receiver(sample(ModelSamples::group_stream, 0)),
       as_other<GroupStream>(stream_without_node), Delta::NOT_EMPTY, RETURN_CODE_SUCCESS, true},
      {"stream: null", as_receiver(sample(ModelSamples::group_stream, 0)), none(), Delta::EMPTY,
       RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, false},
      {"location: only the identifier differs", as_receiver(sample(ModelSamples::group_light_location, 0)),
       as_other<GroupLightLocation>(location_with_identifier), Delta::EMPTY, RETURN_CODE_SUCCESS, false},
      {"location: null", as_receiver(sample(ModelSamples::group_light_location, 0)), none(), Delta::EMPTY,
       RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, false},
      // Whitelist entry: merges refused whatever they get.
      {"whitelist entry: other entry", as_receiver(sample(ModelSamples::whitelist_entry, 0)),
       as_other(sample(ModelSamples::whitelist_entry, 1)), Delta::NOT_EMPTY, RETURN_CODE_NOT_SUPPORTED, false},
      {"whitelist entry: null", as_receiver(sample(ModelSamples::whitelist_entry, 0)), none(), Delta::EMPTY,
       RETURN_CODE_NOT_SUPPORTED, false},
      {"whitelist entry: a group state", as_receiver(sample(ModelSamples::whitelist_entry, 0)),
       as_other(sample(ModelSamples::group_state, 0)), Delta::EMPTY, RETURN_CODE_NOT_SUPPORTED, false},
  };
  return cases;
}

// Runs the rows one after another with fresh objects, so no row depends on what an earlier one
// merged.
TEST(ResourceContractTest, DeparturesTable) {
  for (const DepartureCase& c : departure_cases()) {
    SCOPED_TRACE(c.label);
    const std::unique_ptr<DomainObject> receiver = c.receiver();
    // A twin of the receiver that is not passed to the calls under test. It keeps the starting
    // values for the comparison after the merge.
    const std::unique_ptr<DomainObject> before = c.receiver();
    const std::unique_ptr<IDomainObject> other = c.other();

    // The delta has to be taken before the merge. Afterwards the receiver would hold the other's
    // values, such as level 1 in place of 42, and the difference would be gone.
    const std::unique_ptr<IDomainObject> delta = receiver->get_deltas(other.get());
    if (c.delta == Delta::NONE) {
      EXPECT_EQ(nullptr, delta);
    } else {
      // Fatal because the next line dereferences the delta. A failure here ends the whole table,
      // not just the row.
      ASSERT_NE(nullptr, delta);
      EXPECT_EQ(c.delta == Delta::EMPTY, delta->is_empty());
    }

    EXPECT_EQ(c.merge, receiver->update_internal(other.get()));
    // Judged by the class's own equals, so a difference that equals leaves out does not count as a
    // change.
    EXPECT_EQ(c.changed, !receiver->equals(*before));
    // Holds for the successful merges as well as for the refused ones. The helper takes the
    // identifiers as pointers, so rows whose objects have none fit the same check.
    EXPECT_TRUE(clip::is_equal(before->get_identifier(), receiver->get_identifier()));
  }
}

}  // namespace
