/*
 * Checks the resource link, whose list can mix domain objects of different classes. Helpers build
 * such a list, wrap it in a link that otherwise has only an identifier, and verify that the held
 * elements name that link as their parent. The tests take the list through construction, clone,
 * get_deltas and update_internal, because each of these yields a link whose elements must point to
 * it and not to the link they came from. A resolver recorder shows that a rule held as a link is
 * left unresolved, and the common domain-object contract is run at the end.
 */
#include "src/domain/object/resource/ResourceLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "test_support/DynamicType.h"
#include "test_support/domain/DomainObjectContract.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/ResolverRecorder.h"
#include "test_support/domain/StubBridgeState.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;

const clip::String RESOURCE_LINK_ID_1("1");
const clip::String RESOURCE_LINK_ID_2("2");

// Starts from an explicit empty vector, so the result counts as set even when no objects are
// given. A default-constructed Links would be unset, which the delta table treats as different.
// The passed objects stay with the caller.
ResourceLink::Links links_of(const std::vector<const IDomainObject*>& objects) {
  ResourceLink::Links links(zubsdk_lib::Vector<IDomainObject*>{});
  for (const IDomainObject* object : objects) {
    links.add(object);
  }
  return links;
}

// Fills only the identifier and the links. Two links built here share the identifier, so a delta
// between them can come from the lists alone.
std::unique_ptr<ResourceLink> link_with(const ResourceLink::Links* links) {
  return std::make_unique<ResourceLink>(&RESOURCE_LINK_ID_1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, links);
}

// A link without a list passes unchecked. Callers that need a list must assert it themselves.
void expect_links_parented(const ResourceLink& link) {
  if (link.get_links() != nullptr) {
    for (const IDomainObject* element : link.get_links()->get()) {
      // The cast compares both sides as interface pointers, because the base part of an object
      // need not share the object's address.
      EXPECT_EQ(static_cast<const IDomainObject*>(&link), element->get_parent());
    }
  }
}

TEST(ResourceLinkTest, LinksOfMixedClassesAreCopiedAndParentedEachByItsOwnClass) {
  const auto link = ModelSamples::resource_link(1);
  // Exact classes in list order. Comparing type_info instead of using dynamic_cast means that a
  // copy cut down to a base class, or an element of a derived class, fails.
  const std::type_info* expected[] = {&typeid(LightPoint), &typeid(Group), &typeid(Scene), &typeid(Rule),
                                      &typeid(Schedule)};
  const auto check = [&expected](const ResourceLink& checked) {
    const auto elements = checked.get_links()->get();
    ASSERT_EQ(5u, elements.size());
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(*expected[i], zub_test::dynamic_type(*elements[i]));
    }
    expect_links_parented(checked);
  };
  check(*link);
  const std::unique_ptr<ResourceLink> copy(link->clone());
  check(*copy);
  // Index 3 is the rule. Different addresses show that the clone has its own element and does not
  // share the original's.
  EXPECT_NE(link->get_links()->get()[3], copy->get_links()->get()[3]);
}

// The recorder exists before the rule does, so calls made while building the rule and the link
// would be counted too. The rule's parent is the link and not a bridge state, and only the latter
// makes a rule resolve its conditions and actions.
TEST(ResourceLinkTest, ARuleAmongTheLinksIsNotResolved) {
  zub_test::ResolverRecorder recorder;
  const auto rule = ModelSamples::rule(1);
  const auto links = links_of({rule.get()});
  const auto link = link_with(&links);
  const auto* held = dynamic_cast<const Rule*>(link->get_links()->get()[0]);
  ASSERT_NE(nullptr, held);
  EXPECT_EQ(static_cast<const IDomainObject*>(link.get()), held->get_parent());
  EXPECT_EQ(0u, recorder.calls.count());

  // Nor by a bridge state above the link.
  zub_test::StubBridgeState state;
  link->set_parent(&state);
  EXPECT_EQ(0u, recorder.calls.count());
}

// A delta carries the other link's whole list or none. With light and group against light alone it
// holds just the light, not the removed group. Order counts, and a missing list on the other side
// is no difference.
TEST(ResourceLinkTest, LinkDeltas) {
  const LightPoint light(&RESOURCE_LINK_ID_1, nullptr, nullptr, nullptr, nullptr);
  const Group group(&RESOURCE_LINK_ID_2);
  // Unset and set-but-empty both hold no elements but are unequal, so a delta between them carries
  // a list in either direction.
  const ResourceLink::Links unset_empty;
  const ResourceLink::Links set_empty(zubsdk_lib::Vector<IDomainObject*>{});
  const auto light_group = links_of({&light, &group});
  const auto group_light = links_of({&group, &light});
  const auto light_only = links_of({&light});
  const struct {
    const char* label;
    const ResourceLink::Links* mine;
    const ResourceLink::Links* theirs;
    bool delta_has_links;
  } cases[] = {
      {"same", &light_group, &light_group, false},
      {"other order", &light_group, &group_light, true},
      {"other count", &light_group, &light_only, true},
      {"other without links", &light_group, nullptr, false},
      {"mine without links", nullptr, &light_only, true},
      {"both empty and unset", &unset_empty, &unset_empty, false},
      {"set against unset", &set_empty, &unset_empty, true},
      {"unset against set", &unset_empty, &set_empty, true},
      {"both set and empty", &set_empty, &set_empty, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto mine = link_with(c.mine);
    const auto theirs = link_with(c.theirs);
    const auto delta = mine->get_deltas(theirs.get());
    // A cast to a reference throws when the delta has another class, so the test fails here
    // without a null check.
    const auto& link_delta = dynamic_cast<const ResourceLink&>(*delta);
    ASSERT_EQ(c.delta_has_links, link_delta.get_links() != nullptr);
    if (c.delta_has_links) {
      EXPECT_TRUE(clip::is_equal(c.theirs, link_delta.get_links()));
      expect_links_parented(link_delta);
    }
  }
}

// The steps build on one another: the link keeps the description and list from earlier merges, so
// reordering them changes what the later checks see.
TEST(ResourceLinkTest, Merges) {
  const auto link = ModelSamples::resource_link(1);
  const ResourceLink::Links* held = link->get_links();

  // From a link without links: the links stay (re-parented).
  const clip::String description("new");
  ResourceLink without_links(&RESOURCE_LINK_ID_1, nullptr, &description, nullptr, nullptr, nullptr, nullptr, nullptr);
  // Clears the parents first. Otherwise the later parent check would pass even if the merge had
  // not set them again.
  for (IDomainObject* element : held->get()) {
    element->set_parent(nullptr);
  }
  EXPECT_EQ(RETURN_CODE_SUCCESS, link->update_internal(&without_links));
  // Compares addresses: the very same list object must remain, not an equal copy.
  EXPECT_EQ(held, link->get_links());
  EXPECT_EQ(description, *link->get_description());
  expect_links_parented(*link);

  // From a link with links: the whole list is replaced.
  const Group group(&RESOURCE_LINK_ID_2);
  const auto only_group = links_of({&group});
  const auto other = link_with(&only_group);
  EXPECT_EQ(RETURN_CODE_SUCCESS, link->update_internal(other.get()));
  ASSERT_EQ(1u, link->get_links()->get().size());
  EXPECT_EQ(typeid(Group), zub_test::dynamic_type(*link->get_links()->get()[0]));
  expect_links_parented(*link);

  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, link->update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, link->update_internal(ModelSamples::rule().get()));
  // Here the source list is also the list being replaced. The single group must survive, so the
  // merge may not discard its own list before reading it.
  EXPECT_EQ(RETURN_CODE_SUCCESS, link->update_internal(link.get()));
  EXPECT_EQ(1u, link->get_links()->get().size());

  // An empty list makes the link non-empty.
  ResourceLink empty;
  EXPECT_TRUE(empty.is_empty());
  const ResourceLink::Links set_empty(zubsdk_lib::Vector<IDomainObject*>{});
  empty.set_links(&set_empty);
  EXPECT_FALSE(empty.is_empty());
}

TEST(ResourceLinkTest, Contract) {
  zub_test::DomainObjectContract<ResourceLink> contract;
  contract.make_full = [] { return ModelSamples::resource_link(1); };
  // Replaces the mixed list by a single group. The list and the group are locals, so the link must
  // not depend on them after the call.
  contract.mutate = [](ResourceLink& link) {
    const Group group(&RESOURCE_LINK_ID_2);
    const auto links = links_of({&group});
    link.set_links(&links);
  };
  contract.make_other = [] { return std::unique_ptr<IDomainObject>(ModelSamples::group()); };
  // Reads the list without a null check, which holds because both the sample and the mutator give
  // the link one.
  contract.children = [](const ResourceLink& link) {
    std::vector<const IDomainObject*> children;
    for (const IDomainObject* element : link.get_links()->get()) {
      children.push_back(element);
    }
    return children;
  };
  contract.self_setters = {
      zub_test::self_setter<ResourceLink>("description", &ResourceLink::get_description,
                                          &ResourceLink::set_description),
      zub_test::self_setter<ResourceLink>("type", &ResourceLink::get_resource_link_type,
                                          &ResourceLink::set_resource_link_type),
      zub_test::self_setter<ResourceLink>("class id", &ResourceLink::get_class_id, &ResourceLink::set_class_id),
      zub_test::self_setter<ResourceLink>("owner", &ResourceLink::get_owner, &ResourceLink::set_owner),
      zub_test::self_setter<ResourceLink>("recycle", &ResourceLink::get_recycle, &ResourceLink::set_recycle),
      zub_test::self_setter<ResourceLink>("links", &ResourceLink::get_links, &ResourceLink::set_links),
  };
  zub_test::expect_domain_object_contract(contract);
}

}  // namespace
