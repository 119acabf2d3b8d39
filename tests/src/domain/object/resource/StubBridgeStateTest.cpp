// The test bridge state finds objects the way the real one does, so tests of
// model code that looks objects up through its bridge mean the same there.
#include "test_support/domain/StubBridgeState.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/domain/object/device/DeviceConfiguration.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "tests/src/domain/object/device/TestDevice.h"
#include "tests/src/domain/object/resource/TestResource.h"

namespace {

using namespace zubsdk;
using zub_test::StubBridgeState;
using zub_test::TestDevice;
using zub_test::TestResource;

// Hands back a raw owning pointer for the caller to pass on to add(). The strings and the
// configuration are locals that die on return, so the helper relies on the device keeping none of
// their addresses.
TestDevice* stub_light(const char* id, const char* unique_id) {
  const clip::String identifier(id);
  auto* made = new TestDevice(&identifier, DOMAIN_TYPE_LIGHT);
  const clip::String unique(unique_id);
  const DeviceConfiguration configuration(nullptr, nullptr, &unique, nullptr, nullptr);
  made->set_configuration(&configuration);
  return made;
}

// Runs every row through both lookups: find() must yield the held object itself, while
// get_domain_object() must yield an equal copy whose parent is the state. The typed get_resource()
// is checked separately after the loop.
TEST(StubBridgeStateTest, LookupsCopyByKindAndIdentifierOrUniqueId) {
  StubBridgeState state;
  const clip::String one("1");
  const clip::String name("kitchen");
  state.add(new TestResource(&one, &name));
  state.add(stub_light("1", "u-1"));
  state.add(stub_light("u-1", "u-2"));  // its identifier is the first light's unique id: the first wins

  struct Row {
    const char* label;
    DomainType type;
    const char* identifier;
    // Compared by address; null means that no object may match.
    const IDomainObject* found;
  };
  // The expectations depend on the order of the add() calls: index 0 is the resource and index 1
  // the first light. For "u-1" the first light matches by unique id and the second by identifier,
  // so list order decides, not which field matched.
  const Row rows[] = {
      {"a resource by kind and identifier", TestResource::DEFAULT_TYPE, "1", state.objects()[0]},
      {"through is_of_type", DOMAIN_TYPE_RESOURCE, "1", state.objects()[0]},
      {"a light by identifier", DOMAIN_TYPE_LIGHT, "1", state.objects()[1]},
      {"a light by unique id, first in list order", DOMAIN_TYPE_LIGHT, "u-1", state.objects()[1]},
      {"kind must match", DOMAIN_TYPE_SENSOR, "1", nullptr},
      {"unknown identifier", DOMAIN_TYPE_LIGHT, "9", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const clip::String identifier(row.identifier);
    EXPECT_EQ(row.found, state.find(row.type, &identifier));
    const std::unique_ptr<IDomainObject> copy = state.get_domain_object(row.type, &identifier);
    // The checks after this dereference the copy, so rows without a match must leave here.
    if (row.found == nullptr) {
      EXPECT_EQ(nullptr, copy);
      continue;
    }
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(row.found, copy.get());
    EXPECT_TRUE(copy->equals(*row.found));
    EXPECT_EQ(static_cast<IDomainObject*>(&state), copy->get_parent());
  }

  const std::unique_ptr<IBridgeResource> resource = state.get_resource(DOMAIN_TYPE_RESOURCE, &one);
  ASSERT_NE(nullptr, resource);
  EXPECT_STREQ("kitchen", resource->get_name()->get());
  EXPECT_EQ(nullptr, state.get_resource(DOMAIN_TYPE_LIGHT, &one));  // found, but not a resource
}

}  // namespace
