/*
 * Tests what resources inherit from BridgeResource, using TestResource as the concrete class. Two
 * tables check operation validity and equality; the other tests take a resource through naming,
 * merging and linking. The identifier counts for validity and equality but stays put in a merge,
 * while a present name is copied over. A resource reaches its bridge in two steps, through the
 * bridge state that is its parent, so a bridge without a state leaves it unlinked.
 */
#include "src/domain/object/resource/BridgeResource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/domain/object/resource/GroupState.h"
#include "test_support/LogCapture.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/domain/StubBridgeState.h"
#include "tests/src/domain/object/resource/TestResource.h"

namespace {

using namespace zubsdk;
using zub_test::LogCapture;
using zub_test::RecordingBridge;
using zub_test::StubBridgeState;
using zub_test::TestResource;

const char* const IDENTIFIER_IS_NULL = "BridgeResource: identifier is null";

enum class Identifier { ABSENT, UNSET, SET };

// A missing identifier and a present one without text are separate cases, as update and delete
// must refuse both. The strings are locals that end with the call, so the resource has to hold its
// own copy. SET leaves the switch by break, which gives the function a return on every path.
std::unique_ptr<TestResource> resource_with(Identifier identifier) {
  const clip::String unset;
  const clip::String set("4");
  switch (identifier) {
    case Identifier::ABSENT:
      return std::make_unique<TestResource>();
    case Identifier::UNSET:
      return std::make_unique<TestResource>(&unset);
    case Identifier::SET:
      break;
  }
  return std::make_unique<TestResource>(&set);
}

// Three identifier cases times five operations make fifteen rows, of which four are refused:
// update and delete, each with an absent or an unset identifier.
TEST(BridgeResourceTest, UpdatesAndDeletesNeedASetIdentifier) {
  struct Row {
    OperationType operation;
    Identifier identifier;
    bool valid;
  };
  const Row rows[] = {
      {OPERATION_TYPE_FETCH, Identifier::ABSENT, true},   {OPERATION_TYPE_FETCH, Identifier::UNSET, true},
      {OPERATION_TYPE_FETCH, Identifier::SET, true},      {OPERATION_TYPE_CREATE, Identifier::ABSENT, true},
      {OPERATION_TYPE_CREATE, Identifier::UNSET, true},   {OPERATION_TYPE_CREATE, Identifier::SET, true},
      {OPERATION_TYPE_UPDATE, Identifier::ABSENT, false}, {OPERATION_TYPE_UPDATE, Identifier::UNSET, false},
      {OPERATION_TYPE_UPDATE, Identifier::SET, true},     {OPERATION_TYPE_DELETE, Identifier::ABSENT, false},
      {OPERATION_TYPE_DELETE, Identifier::UNSET, false},  {OPERATION_TYPE_DELETE, Identifier::SET, true},
      {OPERATION_TYPE_APPLY, Identifier::ABSENT, true},   {OPERATION_TYPE_APPLY, Identifier::UNSET, true},
      {OPERATION_TYPE_APPLY, Identifier::SET, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("operation " + std::to_string(row.operation) + ", identifier " +
                 std::to_string(static_cast<int>(row.identifier)));
    const auto resource = resource_with(row.identifier);
    LogCapture capture;
    EXPECT_EQ(row.valid, resource->is_valid_for_operation(row.operation));
    const auto& lines = capture.lines();
    if (row.valid) {
      EXPECT_TRUE(lines.empty());
    } else {
      // An assert, since reading lines[0] from an empty list would be out of range.
      ASSERT_EQ(1u, lines.size());
      EXPECT_EQ("ERROR", lines[0].level);
      EXPECT_EQ(IDENTIFIER_IS_NULL, lines[0].message);
    }
  }
}

TEST(BridgeResourceTest, EqualityComparesKindNameAndIdentifier) {
  const clip::String one("1");
  const clip::String two("2");
  const clip::String kitchen("kitchen");
  const clip::String unset;
  const TestResource base(&one, &kitchen);
  struct Row {
    const char* label;
    TestResource other;
    bool equal;
  };
  const Row rows[] = {
      {"same kind, name and identifier", TestResource(&one, &kitchen), true},
      {"another kind, same name and identifier", TestResource(&one, &kitchen, static_cast<DomainType>(9002)), false},
      {"another identifier", TestResource(&two, &kitchen), false},
      {"no name", TestResource(&one, nullptr), false},
      {"unset name", TestResource(&one, &unset), false},
      {"no identifier", TestResource(nullptr, &kitchen), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    // The qualified call runs BridgeResource's own comparison even if TestResource overrides it.
    // Each pair is compared both ways round, so a missing name or identifier must count whichever
    // side lacks it.
    EXPECT_EQ(row.equal, base.BridgeResource::equals(row.other));
    EXPECT_EQ(row.equal, row.other.BridgeResource::equals(base));
  }
  const GroupState not_a_resource;
  EXPECT_FALSE(base.BridgeResource::equals(not_a_resource));
}

TEST(BridgeResourceTest, EmptyUntilItHasANameOrIdentifier) {
  TestResource resource;
  EXPECT_TRUE(resource.is_empty());
  const clip::String name("hall");
  resource.set_name(&name);
  EXPECT_FALSE(resource.is_empty());
  // The single argument is the identifier, so this resource has no name and still isn't empty.
  const TestResource with_identifier(&name);
  EXPECT_FALSE(with_identifier.is_empty());
  EXPECT_TRUE(resource.is_of_type(DOMAIN_TYPE_RESOURCE));
  EXPECT_TRUE(resource.is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
  EXPECT_FALSE(resource.is_of_type(DOMAIN_TYPE_DEVICE));
}

TEST(BridgeResourceTest, MergeTakesAPresentNameAndNeverTheIdentifier) {
  const clip::String one("1");
  const clip::String two("2");
  const clip::String kitchen("kitchen");
  const clip::String hall("hall");
  TestResource resource(&one, &kitchen);

  // Carries identifier 2 and no name: the merge succeeds, keeps kitchen and leaves identifier 1.
  const TestResource nameless(&two, nullptr);
  ASSERT_EQ(RETURN_CODE_SUCCESS, resource.update_internal(&nameless));
  EXPECT_STREQ("kitchen", resource.get_name()->get());
  EXPECT_STREQ("1", resource.get_identifier()->get());

  const TestResource named(&two, &hall);
  ASSERT_EQ(RETURN_CODE_SUCCESS, resource.update_internal(&named));
  EXPECT_STREQ("hall", resource.get_name()->get());
  EXPECT_NE(named.get_name(), resource.get_name());  // a copy
  EXPECT_STREQ("1", resource.get_identifier()->get());
}

TEST(BridgeResourceTest, SetBridgeLinksToTheBridgesState) {
  RecordingBridge bridge;
  StubBridgeState state;
  RecordingBridge stateless;
  TestResource resource;

  bridge.set_bridge_state(&state);
  EXPECT_EQ(static_cast<IDomainObject*>(&bridge), state.get_parent());
  EXPECT_EQ(static_cast<const IDeviceState*>(&state), static_cast<const IDevice&>(bridge).get_state());

  // The parent is the state, not the bridge; get_bridge goes on from the state to the bridge.
  resource.set_bridge(&bridge);
  EXPECT_EQ(static_cast<IDomainObject*>(&state), resource.get_parent());
  EXPECT_EQ(static_cast<IBridge*>(&bridge), resource.get_bridge());
  const std::unique_ptr<TestResource> copy(resource.clone());
  EXPECT_EQ(static_cast<IBridge*>(&bridge), copy->get_bridge());  // copies keep the link

  // A bridge without a state clears the earlier link instead of leaving the resource on the old
  // bridge.
  resource.set_bridge(&stateless);
  EXPECT_EQ(nullptr, resource.get_parent());
  EXPECT_EQ(nullptr, resource.get_bridge());

  // Linked again first, so that the null has a link to clear.
  resource.set_bridge(&bridge);
  resource.set_bridge(nullptr);
  EXPECT_EQ(nullptr, resource.get_parent());
  EXPECT_EQ(nullptr, resource.get_bridge());
}

TEST(BridgeResourceTest, SetNameWithTheHeldPointerKeepsIt) {
  const clip::String name("hall");
  TestResource resource(nullptr, &name);
  // A setter that freed the old text before copying the new one would read freed memory here. The
  // same pointer afterwards shows that the value was left in place.
  const clip::String* held = resource.get_name();
  resource.set_name(held);
  EXPECT_EQ(held, resource.get_name());
  EXPECT_STREQ("hall", resource.get_name()->get());
  resource.set_name(nullptr);
  EXPECT_EQ(nullptr, resource.get_name());
}

}  // namespace
