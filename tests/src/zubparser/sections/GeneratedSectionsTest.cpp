// The rules, schedules, resource links and whitelist of the large-bridge
// document read through their collection parsers: counts as generated,
// timers where a start time is given, references that resolve, owners and
// command users on the whitelist, and every object written with ALL reading
// back to the same text.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "src/domain/object/resource/ResourceLink.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/object/resource/Schedule.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/ZubSerializerProviderUtil.h"
#include "support/json/JSONWorker.h"
#include "test_support/domain/LargeBridgeText.h"

namespace zubsdk {
namespace {

using zub_test::LargeBridgeSize;
using zub_test::LargeBridgeText;
using zubsdk_lib::JSONNode;

ParseResult read_collection(ZubParserType type, const JSONNode& section) {
  std::unique_ptr<IZubParser> parser = ZubParserProvider::get_parser(type, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  EXPECT_NE(parser, nullptr);
  // Through text, as the section arrives.
  std::unique_ptr<JSONNode> node = zubsdk_lib::JSONWorker::parse(section.write());
  EXPECT_NE(node, nullptr);
  ParseResult result = parser->parse(*node, PARSE_OPTION_COLLECTION);
  // Errors would otherwise go unseen by a caller that checks only the number of objects.
  EXPECT_EQ(result.get_error_count(), 0u);
  return result;
}

// An absent and an unset identifier both give the empty text. In the sets built below such objects
// would fall together under one entry.
std::string id_of(const IDomainObject* object) {
  const clip::String* id = object->get_identifier();
  return id == nullptr || *id == clip::None() ? "" : id->get();
}

// Each object written with ALL, read back by parser (named by its
// identifier) and written again gives the same text.
void expect_round_trips(const ParseResult& result, ZubParserType type) {
  std::unique_ptr<IZubParser> parser = ZubParserProvider::get_parser(type, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  for (const IDomainObject* object : result.get_domain_objects()) {
    // Chosen for each object and not once per collection, because a schedule collection also holds
    // timers.
    std::unique_ptr<IZubSerializer> serializer =
        ZubSerializerProvider::get_serializer(ZubSerializerProviderUtil::get_serializer_type(object), nullptr);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next section.
    ASSERT_NE(serializer, nullptr) << object->get_type();
    std::unique_ptr<JSONNode> first = serializer->serialize(object, SERIALIZE_OPTION_ALL);
    ASSERT_NE(first, nullptr) << id_of(object);
    first->set_name(id_of(object));
    // Parsed without the collection option, so the node itself is the object and its name gives
    // the identifier.
    ParseResult back = parser->parse(*first);
    ASSERT_EQ(back.get_domain_object_count(), 1u) << id_of(object);
    const IDomainObject* read = back.get_domain_objects()[0];
    EXPECT_EQ(read->get_type(), object->get_type()) << id_of(object);
    std::unique_ptr<JSONNode> second = serializer->serialize(read, SERIALIZE_OPTION_ALL);
    ASSERT_NE(second, nullptr);
    // Named from the object read back, not from the original, so that the second text owes nothing
    // to the first object.
    second->set_name(id_of(read));
    EXPECT_EQ(second->write(), first->write()) << id_of(object);
  }
}

// The order of the sections matters: whitelist entries are read first because rules and schedules
// are checked against them, and links come last because they refer to rules and schedules by
// identifier.
TEST(GeneratedSectionsTest, SectionsReadAsGeneratedAndWriteBackTheSame) {
  // Two sizes show that the counts follow the requested size and are not fixed numbers.
  for (const int factor : {1, 2}) {
    const LargeBridgeSize size = LargeBridgeSize::scaled(factor);

    ParseResult whitelist = read_collection(ZUB_PARSER_TYPE_WHITELIST, LargeBridgeText::whitelist(size));
    ASSERT_EQ(whitelist.get_domain_object_count(), static_cast<std::size_t>(size.whitelist));
    // Filled once and then only looked up; count() on a set is 0 or 1, so 1 means that the
    // reference resolves.
    std::set<std::string> users;
    for (const IDomainObject* entry : whitelist.get_domain_objects()) users.insert(id_of(entry));
    expect_round_trips(whitelist, ZUB_PARSER_TYPE_WHITELIST);

    ParseResult rules = read_collection(ZUB_PARSER_TYPE_RULE, LargeBridgeText::rules(size));
    ASSERT_EQ(rules.get_domain_object_count(), static_cast<std::size_t>(size.rules));
    std::set<std::string> rule_ids;
    for (const IDomainObject* object : rules.get_domain_objects()) {
      const auto* rule = dynamic_cast<const Rule*>(object);
      ASSERT_NE(rule, nullptr);
      rule_ids.insert(id_of(rule));
      // The owner has to be the identifier of a whitelist entry read above.
      EXPECT_EQ(users.count(rule->get_owner()->get()), 1u);
      EXPECT_GE(rule->get_conditions()->elements().size(), 2u);
      EXPECT_EQ(rule->get_actions()->elements().size(), 2u);
    }
    expect_round_trips(rules, ZUB_PARSER_TYPE_RULE);

    ParseResult schedules = read_collection(ZUB_PARSER_TYPE_SCHEDULE, LargeBridgeText::schedules(size));
    ASSERT_EQ(schedules.get_domain_object_count(), static_cast<std::size_t>(size.schedules));
    std::set<std::string> schedule_ids;
    int timers = 0;
    for (const IDomainObject* object : schedules.get_domain_objects()) {
      // Accepts timers too, since a timer is a kind of schedule; their identifiers therefore end
      // up in schedule_ids as well.
      const auto* schedule = dynamic_cast<const Schedule*>(object);
      ASSERT_NE(schedule, nullptr);
      schedule_ids.insert(id_of(schedule));
      // The comparison adds 1 for a timer and 0 for a plain schedule.
      timers += schedule->get_type() == DOMAIN_TYPE_TIMER;
      EXPECT_NE(schedule->get_local_time(), nullptr) << id_of(schedule);
      ASSERT_NE(schedule->get_clip_action(), nullptr);
      const std::string address = schedule->get_clip_action()->get_address()->get();
      // Cuts the user out of the command's address. "/api/" takes 5 characters, so in
      // "/api/u/groups/0/action" the next slash is found at 6, the length is 6 - 5 = 1, and the
      // user is "u".
      EXPECT_EQ(users.count(address.substr(5, address.find('/', 5) - 5)), 1u) << address;
    }
    // Integer division, so a count that is not a multiple of four rounds down: 10 schedules would
    // mean 2 timers.
    EXPECT_EQ(timers, size.schedules / 4);
    expect_round_trips(schedules, ZUB_PARSER_TYPE_SCHEDULE);

    ParseResult links = read_collection(ZUB_PARSER_TYPE_RESOURCE_LINK, LargeBridgeText::resource_links(size));
    ASSERT_EQ(links.get_domain_object_count(), static_cast<std::size_t>(size.resource_links));
    for (const IDomainObject* object : links.get_domain_objects()) {
      const auto* link = dynamic_cast<const ResourceLink*>(object);
      ASSERT_NE(link, nullptr);
      EXPECT_GE(link->get_links()->elements().size(), 8u);
      // A link may also point to other kinds of resources; only rules and schedules are looked up,
      // as theirs are the identifiers collected above.
      for (const IDomainObject* element : link->get_links()->elements()) {
        if (element->get_type() == DOMAIN_TYPE_RULE) {
          EXPECT_EQ(rule_ids.count(id_of(element)), 1u);
        }
        if (element->get_type() == DOMAIN_TYPE_SCHEDULE) {
          EXPECT_EQ(schedule_ids.count(id_of(element)), 1u);
        }
      }
    }
    expect_round_trips(links, ZUB_PARSER_TYPE_RESOURCE_LINK);
  }
}

}  // namespace
}  // namespace zubsdk
