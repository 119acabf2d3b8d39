// Group state, stream and light locations: the stream's proxy rules and what
// the three values do differently from the pattern.
#include <gtest/gtest.h>

#include <memory>

#include "src/domain/object/resource/GroupLightLocation.h"
#include "src/domain/object/resource/GroupState.h"
#include "src/domain/object/resource/GroupStream.h"

namespace {

using namespace zubsdk;

// Namespace constants, so the tables can hold their addresses and compare against their texts.
const clip::String NODE_A("/lights/1");
const clip::String NODE_B("/lights/2");

enum class Setter { MODE, NODE };

// The mode's number, or -1 when none is held.
int mode_of(const GroupStream& stream) {
  return stream.get_proxy_mode() == nullptr ? -1 : static_cast<int>(stream.get_proxy_mode()->get());
}

// The returned text belongs to the stream and is valid while the stream holds that node.
const char* node_of(const GroupStream& stream) {
  return stream.get_proxy_node() == nullptr ? nullptr : stream.get_proxy_node()->get();
}

// The setters keep mode and node in step. Setting a node makes the mode MANUAL whatever it was,
// and setting a null node makes it AUTO. Setting AUTO drops the node, while MANUAL, NONE and a
// null mode leave it in place.
TEST(GroupValuesTest, StreamProxySettersTable) {
  struct Row {
    const char* label;
    const clip::ProxyMode* prior_mode;
    const clip::String* prior_node;
    Setter setter;
    // The pointer has lost its type, so a row must pair Setter::MODE with a mode and Setter::NODE
    // with a string; the casts below can't detect a mix-up.
    const void* value;  // a clip::ProxyMode or clip::String, by setter
    int mode;           // after, -1 for none
    const char* node;   // after, null for none
  };
  const Row rows[] = {
      {"node on AUTO: MANUAL", &clip::ProxyMode::AUTO, nullptr, Setter::NODE, &NODE_A, clip::PROXY_MODE_TYPE_MANUAL,
       "/lights/1"},
      {"node without a mode: MANUAL", nullptr, nullptr, Setter::NODE, &NODE_A, clip::PROXY_MODE_TYPE_MANUAL,
       "/lights/1"},
      {"another node on MANUAL", &clip::ProxyMode::MANUAL, &NODE_A, Setter::NODE, &NODE_B,
       clip::PROXY_MODE_TYPE_MANUAL, "/lights/2"},
      {"null node on MANUAL: AUTO", &clip::ProxyMode::MANUAL, &NODE_A, Setter::NODE, nullptr,
       clip::PROXY_MODE_TYPE_AUTO, nullptr},
      {"null node without a mode: AUTO", nullptr, nullptr, Setter::NODE, nullptr, clip::PROXY_MODE_TYPE_AUTO,
       nullptr},
      {"node on NONE: MANUAL", &clip::ProxyMode::NONE, nullptr, Setter::NODE, &NODE_A, clip::PROXY_MODE_TYPE_MANUAL,
       "/lights/1"},
      {"AUTO drops the node", &clip::ProxyMode::MANUAL, &NODE_A, Setter::MODE, &clip::ProxyMode::AUTO,
       clip::PROXY_MODE_TYPE_AUTO, nullptr},
      {"MANUAL keeps the node", &clip::ProxyMode::AUTO, &NODE_A, Setter::MODE, &clip::ProxyMode::MANUAL,
       clip::PROXY_MODE_TYPE_MANUAL, "/lights/1"},
      {"NONE keeps the node", &clip::ProxyMode::MANUAL, &NODE_A, Setter::MODE, &clip::ProxyMode::NONE,
       clip::PROXY_MODE_TYPE_NONE, "/lights/1"},
      {"null mode keeps the node", &clip::ProxyMode::MANUAL, &NODE_A, Setter::MODE, nullptr, -1, "/lights/1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    // The constructor stores what it gets without applying the setter rules, which is why a row
    // can start from AUTO with a node.
    GroupStream stream(nullptr, nullptr, row.prior_mode, row.prior_node);
    if (row.setter == Setter::MODE) {
      stream.set_proxy_mode(static_cast<const clip::ProxyMode*>(row.value));
    } else {
      stream.set_proxy_node(static_cast<const clip::String*>(row.value));
    }
    EXPECT_EQ(row.mode, mode_of(stream));
    // This comparison accepts null: two nulls match, and a null against a text fails.
    EXPECT_STREQ(row.node, node_of(stream));
  }
}

TEST(GroupValuesTest, ConstructorAndMergeStoreProxyValuesUnchanged) {
  const GroupStream auto_with_node(nullptr, nullptr, &clip::ProxyMode::AUTO, &NODE_A);
  EXPECT_EQ(clip::PROXY_MODE_TYPE_AUTO, mode_of(auto_with_node));
  EXPECT_STREQ("/lights/1", node_of(auto_with_node));

  // Neither order of setter calls would pass this merge. Setting AUTO and then the node would end
  // in MANUAL, and setting the node and then AUTO would drop the node. The merge must therefore
  // store both values directly.
  GroupStream manual(nullptr, nullptr, &clip::ProxyMode::MANUAL, &NODE_B);
  ASSERT_EQ(RETURN_CODE_SUCCESS, manual.update_internal(&auto_with_node));
  EXPECT_EQ(clip::PROXY_MODE_TYPE_AUTO, mode_of(manual));
  EXPECT_STREQ("/lights/1", node_of(manual));

  // A clone made through the setters would fail in the same way, so it too has to keep AUTO
  // together with the node.
  const std::unique_ptr<GroupStream> copy(auto_with_node.clone());
  EXPECT_EQ(clip::PROXY_MODE_TYPE_AUTO, mode_of(*copy));
  EXPECT_STREQ("/lights/1", node_of(*copy));
}

// A delta describes the change from mine to theirs, and a differing node brings the mode that the
// node setter implies. If theirs holds node 2 under AUTO and mine has AUTO without a node, the
// delta says MANUAL with node 2, although the modes are equal. If the node is gone, the delta says
// AUTO. With equal nodes the delta carries just a differing mode.
TEST(GroupValuesTest, StreamDeltaWithANewNodeCarriesTheImpliedMode) {
  struct Row {
    const char* label;
    const clip::ProxyMode* mine_mode;
    const clip::String* mine_node;
    const clip::ProxyMode* theirs_mode;
    const clip::String* theirs_node;
    int mode;  // in the delta, -1 for none
    const char* node;
  };
  const Row rows[] = {
      {"only the node differs", &clip::ProxyMode::MANUAL, &NODE_A, &clip::ProxyMode::MANUAL, &NODE_B,
       clip::PROXY_MODE_TYPE_MANUAL, "/lights/2"},
      {"other lost its node", &clip::ProxyMode::MANUAL, &NODE_A, &clip::ProxyMode::MANUAL, nullptr,
       clip::PROXY_MODE_TYPE_AUTO, nullptr},
      {"other holds a node under AUTO", &clip::ProxyMode::AUTO, nullptr, &clip::ProxyMode::AUTO, &NODE_B,
       clip::PROXY_MODE_TYPE_MANUAL, "/lights/2"},
      {"modes differ, nodes equal", &clip::ProxyMode::AUTO, &NODE_A, &clip::ProxyMode::MANUAL, &NODE_A,
       clip::PROXY_MODE_TYPE_MANUAL, nullptr},
      {"other turns AUTO with another node", &clip::ProxyMode::MANUAL, &NODE_A, &clip::ProxyMode::AUTO, &NODE_B,
       clip::PROXY_MODE_TYPE_MANUAL, "/lights/2"},
      {"nothing differs", &clip::ProxyMode::MANUAL, &NODE_A, &clip::ProxyMode::MANUAL, &NODE_A, -1, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const GroupStream mine(nullptr, nullptr, row.mine_mode, row.mine_node);
    const GroupStream theirs(nullptr, nullptr, row.theirs_mode, row.theirs_node);
    const std::unique_ptr<IDomainObject> delta = mine.get_deltas(&theirs);
    // The delta comes back as the base interface; the cast also proves that it is a stream.
    const auto* stream = dynamic_cast<const GroupStream*>(delta.get());
    ASSERT_NE(nullptr, stream);
    EXPECT_EQ(row.mode, mode_of(*stream));
    EXPECT_STREQ(row.node, node_of(*stream));
  }
}

// The merge calls check their argument and report success, but both flags keep their values. A
// caller can't use them to bring a group state up to date.
TEST(GroupValuesTest, GroupStateMergeChecksAndCopiesNothing) {
  GroupState state(&clip::Boolean::CLIP_FALSE, &clip::Boolean::CLIP_FALSE);
  const GroupState on(&clip::Boolean::CLIP_TRUE, &clip::Boolean::CLIP_TRUE);
  EXPECT_EQ(RETURN_CODE_SUCCESS, state.update_internal(&on));
  EXPECT_EQ(RETURN_CODE_SUCCESS, state.replace_internal(&on));
  // Both flags were true in the other object, so false here shows that neither call copied
  // anything.
  EXPECT_FALSE(state.get_any_on()->get());
  EXPECT_FALSE(state.get_all_on()->get());
  const GroupStream stream;
  // A null and an object of another kind are told apart by the code.
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, state.update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, state.update_internal(&stream));
}

TEST(GroupValuesTest, IdentifiersCountOnlyForTheGroupState) {
  const clip::String one("1");
  const clip::String two("2");
  const clip::Double coordinate(0.5);

  // The two locations agree in light and coordinates and differ in identifier alone, so that is
  // the one thing the comparison can trip over.
  GroupLightLocation location_one(&NODE_A, &coordinate, &coordinate, &coordinate);
  GroupLightLocation location_two(&NODE_A, &coordinate, &coordinate, &coordinate);
  location_one.set_identifier(&one);
  location_two.set_identifier(&two);
  EXPECT_TRUE(location_one.equals(location_two));
  const GroupLightLocation elsewhere(&NODE_B, &coordinate, &coordinate, &coordinate);
  EXPECT_FALSE(location_one.equals(elsewhere));  // same place, another light

  // The same check for streams: equal values with identifiers 1 and 2 still compare equal.
  GroupStream stream_one(&clip::Boolean::CLIP_TRUE, nullptr, nullptr, nullptr);
  GroupStream stream_two(&clip::Boolean::CLIP_TRUE, nullptr, nullptr, nullptr);
  stream_one.set_identifier(&one);
  stream_two.set_identifier(&two);
  EXPECT_TRUE(stream_one.equals(stream_two));

  // The exception: two group states with the same flag differ as soon as their identifiers do.
  GroupState state_one(&clip::Boolean::CLIP_TRUE, nullptr);
  GroupState state_two(&clip::Boolean::CLIP_TRUE, nullptr);
  state_one.set_identifier(&one);
  state_two.set_identifier(&two);
  EXPECT_FALSE(state_one.equals(state_two));

  // Clones carry no identifier.
  EXPECT_EQ(nullptr, std::unique_ptr<GroupLightLocation>(location_one.clone())->get_identifier());
  // The clone is a raw pointer owned by the caller; the temporary unique_ptr frees it at the end
  // of the statement.
  EXPECT_EQ(nullptr, std::unique_ptr<GroupStream>(stream_one.clone())->get_identifier());
  EXPECT_EQ(nullptr, std::unique_ptr<GroupState>(state_one.clone())->get_identifier());
}

// The stream and location kinds are checked by number, so renumbering them breaks this test even
// if all the code still compiles.
TEST(GroupValuesTest, KindsAnswerTheirOwnNumbers) {
  EXPECT_TRUE(GroupState().is_of_type(DOMAIN_TYPE_GROUP_STATE));
  EXPECT_TRUE(GroupStream().is_of_type(static_cast<DomainType>(118)));
  EXPECT_TRUE(GroupLightLocation().is_of_type(static_cast<DomainType>(117)));
  EXPECT_TRUE(GroupLightLocation().is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
  // These values are domain objects but not resources, so code that selects by the resource kind
  // passes a stream over.
  EXPECT_FALSE(GroupStream().is_of_type(DOMAIN_TYPE_RESOURCE));
  // An object built without arguments holds no values and must count as empty.
  EXPECT_TRUE(GroupState().is_empty());
  EXPECT_TRUE(GroupStream().is_empty());
  EXPECT_TRUE(GroupLightLocation().is_empty());
}

}  // namespace
