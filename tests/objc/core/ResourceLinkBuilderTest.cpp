// The core resource-link builder the Objective-C builder stands on.
#include "wrappers/objc/core/ResourceLinkBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/resource/Group.h"

namespace {

using zubsdk::Group;
using zubsdk::LightPoint;
using zubsdk::ResourceLink;
using zubsdk::ResourceLinkBuilder;
namespace clip = zubsdk::clip;

// The constructor gets the address of a local string, so the ids the tests read later hold only if
// the light keeps its own copy. The four null arguments leave the rest of the light out, since the
// links are told apart by identifier alone.
std::unique_ptr<LightPoint> resource_link_test_light(const char* id) {
  const clip::String identifier(id);
  return std::make_unique<LightPoint>(&identifier, nullptr, nullptr, nullptr, nullptr);
}

std::string resource_link_test_id(const zubsdk::IDomainObject* object) {
  return object != nullptr && object->get_identifier() != nullptr ? object->get_identifier()->get() : "<none>";
}

TEST(ResourceLinkBuilderTest, NewBuilderBuildsAnEmptyLinkWithoutLinks) {
  ResourceLinkBuilder builder;
  // build() hands out a raw pointer that the caller owns, hence the unique_ptr around it here and
  // in the tests below.
  std::unique_ptr<ResourceLink> link(builder.build());
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->is_empty());
  EXPECT_EQ(link->get_identifier(), nullptr);
  // A builder that was never touched gives a null list; one that was reset gives an empty list
  // instead, as the reset test below expects.
  EXPECT_EQ(link->get_links(), nullptr);
}

TEST(ResourceLinkBuilderTest, SettersChainAndNullTextsLeaveTheField) {
  ResourceLinkBuilder builder;
  // Setters return the builder's own address, so the value at the end of the chain is compared
  // with &builder.
  EXPECT_EQ(builder.set_identifier("5")->set_name("Room")->set_description("d")->set_owner("owner")
                ->set_resource_link_type(clip::RESOURCE_LINK_TYPE_ENUM_NONE)->set_class_id(10001)
                ->set_recycle(true),
            &builder);
  // Had null cleared a text, the four reads below would find null or an empty field instead of the
  // values of the first chain.
  builder.set_identifier(nullptr)->set_name(nullptr)->set_description(nullptr)->set_owner(nullptr);
  std::unique_ptr<ResourceLink> link(builder.build());
  EXPECT_EQ(resource_link_test_id(link.get()), "5");
  ASSERT_NE(link->get_name(), nullptr);
  EXPECT_STREQ(link->get_name()->get(), "Room");
  ASSERT_NE(link->get_description(), nullptr);
  EXPECT_STREQ(link->get_description()->get(), "d");
  ASSERT_NE(link->get_owner(), nullptr);
  EXPECT_STREQ(link->get_owner()->get(), "owner");
  ASSERT_NE(link->get_resource_link_type(), nullptr);
  EXPECT_FALSE(*link->get_resource_link_type() == clip::None());  // type 0 is stored set
  EXPECT_EQ(link->get_resource_link_type()->get(), clip::RESOURCE_LINK_TYPE_ENUM_NONE);
  ASSERT_NE(link->get_class_id(), nullptr);
  EXPECT_EQ(link->get_class_id()->get(), 10001);
  ASSERT_NE(link->get_recycle(), nullptr);
  EXPECT_TRUE(link->get_recycle()->get());
}

TEST(ResourceLinkBuilderTest, LinksKeepTheirOrderAndStaySeparateFromTheGivenArray) {
  ResourceLink::Links given;
  // The light dies at the end of this statement, so the list must hold a copy of it and not the
  // pointer it was given.
  given.add(resource_link_test_light("1").get());
  given.add(resource_link_test_light("2").get());
  const clip::String group_id("7");
  const Group group(&group_id);

  ResourceLinkBuilder builder;
  // set_links takes over lights 1 and 2, then add_link appends the group behind them, which gives
  // the order 1, 2, 7.
  builder.set_links(given)->add_link(group);
  EXPECT_EQ(given.elements().size(), 2u);  // the builder's list is its own copy

  std::unique_ptr<ResourceLink> link(builder.build());
  ASSERT_NE(link->get_links(), nullptr);
  const auto& elements = link->get_links()->elements();
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(resource_link_test_id(elements[0]), "1");
  EXPECT_EQ(resource_link_test_id(elements[1]), "2");
  EXPECT_EQ(resource_link_test_id(elements[2]), "7");
  // The same id at another address shows that the built link holds clones of the given objects.
  EXPECT_NE(elements[0], given.elements()[0]);
}

TEST(ResourceLinkBuilderTest, AddLinkWithoutAListStartsOne) {
  ResourceLinkBuilder builder;
  builder.add_link(*resource_link_test_light("3"));
  std::unique_ptr<ResourceLink> link(builder.build());
  ASSERT_NE(link->get_links(), nullptr);
  // add_link must also mark the new list as set; otherwise it would compare equal to None although
  // it holds a light.
  EXPECT_FALSE(*link->get_links() == clip::None());
  ASSERT_EQ(link->get_links()->elements().size(), 1u);
  EXPECT_EQ(resource_link_test_id(link->get_links()->elements()[0]), "3");
}

TEST(ResourceLinkBuilderTest, SetLinksUnsetOrNullAndReset) {
  ResourceLinkBuilder builder;
  builder.add_link(*resource_link_test_light("3"));
  // The light added just before must be gone: setting a list replaces the old one and does not
  // merge with it.
  builder.set_links(ResourceLink::Links());  // unset: an empty, unset list
  std::unique_ptr<ResourceLink> unset(builder.build());
  ASSERT_NE(unset->get_links(), nullptr);
  EXPECT_TRUE(*unset->get_links() == clip::None());
  EXPECT_TRUE(unset->get_links()->elements().empty());

  builder.add_link(*resource_link_test_light("4"));
  // The cast picks the overload that takes a pointer. Null there drops the list itself, so the
  // link answers null, unlike the unset list above, which is still an object.
  builder.set_links(static_cast<const ResourceLink::Links*>(nullptr));
  std::unique_ptr<ResourceLink> cleared(builder.build());
  EXPECT_EQ(cleared->get_links(), nullptr);

  // reset() has to come last in the chain, as it wipes the name and the light set before it.
  builder.set_name("kept?")->add_link(*resource_link_test_light("5"))->reset();
  std::unique_ptr<ResourceLink> fresh(builder.build());
  EXPECT_EQ(fresh->get_name(), nullptr);
  ASSERT_NE(fresh->get_links(), nullptr);
  EXPECT_TRUE(fresh->get_links()->elements().empty());
}

TEST(ResourceLinkBuilderTest, TwoBuildsAreDistinctEqualCopiesAndLaterSettersChangeOnlyLaterOnes) {
  ResourceLinkBuilder builder;
  builder.set_name("A")->add_link(*resource_link_test_light("1"));
  std::unique_ptr<ResourceLink> first(builder.build());
  // Building does not use up the builder: its values stay in place for a second link that is equal
  // but a separate object.
  std::unique_ptr<ResourceLink> second(builder.build());
  EXPECT_NE(first.get(), second.get());
  EXPECT_TRUE(first->equals(*second));
  // Links already built keep their own name, so first still reads "A" while third, built after
  // this call, reads "B".
  builder.set_name("B");
  std::unique_ptr<ResourceLink> third(builder.build());
  EXPECT_STREQ(first->get_name()->get(), "A");
  EXPECT_STREQ(third->get_name()->get(), "B");
  EXPECT_FALSE(first->equals(*third));
}

}  // namespace
