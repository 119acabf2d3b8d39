// Resource-link JSON: link paths into reference objects and back, the prefix
// matcher against the regular expressions it stands for, answers, the
// option matrix, a round trip, hostile sizes and mutated texts.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/resource/ResourceLink.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/domain/object/resource/Timer.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/parser_util.h"
#include "src/zubparser/resourcelink/ResourceLinkParser.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/resourcelink/ResourceLinkSerializer.h"
#include "support/json/JSONWorker.h"
#include "test_support/ClipJson.h"
#include "test_support/ClipFuzzer.h"
#include "test_support/GrowthRatio.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"

namespace zubsdk {
namespace {

using zubsdk_lib::JSONNode;
using zub_test::readable_json;

// Tells a null pointer, "-", from a string without a value, "none", so an expectation shows which
// of the two came back.
std::string text_of(const clip::String* value) {
  if (value == nullptr) return "-";
  if (*value == clip::None()) return "none";
  return value->get();
}

// Makes a new parser per call. In a chained call the parser is gone at the end of the statement,
// while the ParseResult is used further.
std::unique_ptr<IZubParser> link_parser() {
  return ZubParserProvider::get_parser(ZUB_PARSER_TYPE_RESOURCE_LINK, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
}

std::unique_ptr<ResourceLink> read_link(const std::string& text) {
  JSONNode node = readable_json(text);
  // The link takes its identifier from the name of its node, not from a field within it, so the
  // name has to be set before parsing. The warning test relies on the 4.
  node.set_name("4");
  ParseResult result = link_parser()->parse(node);
  // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
  // returns one. Callers that go on to use the link check it for null themselves.
  EXPECT_EQ(result.get_domain_object_count(), 1u);
  return result.take_first_domain_object<ResourceLink>();
}

// The links as "kind:identifier" in order; "-" without a list, "(unset)"
// for an unset one.
std::string links_of(const ResourceLink& link) {
  // Three states are kept apart: no list gives "-", an unset list "(unset)", and a list that is
  // set but empty gives "".
  const ResourceLink::Links* links = link.get_links();
  if (links == nullptr) return "-";
  std::string text = *links == clip::None() ? "(unset)" : "";
  for (const IDomainObject* element : links->elements()) {
    // The kind is written as the number of its DomainType, so "202:3" is light 3 and "102:1" group
    // 1.
    text += (text.empty() ? "" : " ") + std::to_string(element->get_type()) + ":" + text_of(element->get_identifier());
  }
  return text;
}

std::string written(const IDomainObject& object, SerializeOption option) {
  std::unique_ptr<JSONNode> node =
      ZubSerializerProvider::get_serializer(ZUB_SERIALIZER_TYPE_RESOURCE_LINK, nullptr)->serialize(&object, option);
  // The serializer may return no node at all, which has to be told from an empty object, "{}".
  return node == nullptr ? "(null)" : node->write();
}

// All text behind the prefix is the identifier, so "/lights/3/state/on" gives "3/state/on". In the
// fourth row an unknown kind, a prefix without identifier and a path without its leading slash are
// dropped with one warning each. Null and "none" entries are dropped silently, and the links after
// a dropped one are still read.
TEST(ResourceLinkParserTest, PathsBecomeReferenceObjectsInOrder) {
  const struct {
    const char* links;
    const char* objects;
    std::size_t warnings;
  } rows[] = {
      {R"(["/lights/3", "/groups/1", "/scenes/a1B2c3"])", "202:3 102:1 103:a1B2c3", 0},
      {R"(["/sensors/7", "/rules/2", "/schedules/5", "/resourcelinks/9"])", "203:7 104:2 107:5 110:9", 0},
      {R"(["/lights/3/state/on"])", "202:3/state/on", 0},
      {R"(["/lights/1", "/devices/4", "/lights/", "lights/2", "/groups/2"])", "202:1 102:2", 3},
      {R"(["/lights/1", null, "none", 5])", "202:1", 1},  // 5 reads as the text "5"
      {"[]", "(unset)", 0},
      {R"("/lights/1")", "(unset)", 0},
      {"null", "(unset)", 0},
  };
  for (const auto& row : rows) {
    // The capture is made anew for each row, before the link is read, so the warnings counted are
    // those of this row.
    zub_test::LogCapture log(zubsdk_lib::log::LOG_LEVEL_WARNING);
    std::unique_ptr<ResourceLink> link = read_link(std::string(R"({"name": "n", "links": )") + row.links + "}");
    ASSERT_NE(link, nullptr) << row.links;
    EXPECT_EQ(links_of(*link), row.objects) << row.links;
    EXPECT_EQ(log.count_containing("ParserUtil::to_domain_object_array: Ignoring unknown resource "), row.warnings)
        << row.links;
  }
  // A missing "links" field leaves no list at all, unlike the empty, null or non-array values
  // above, which give an unset one.
  EXPECT_EQ(links_of(*read_link(R"({"name": "n"})")), "-");
}

// The first 4 in the message belongs to the path, the second is the identifier that read_link
// gives the node.
TEST(ResourceLinkParserTest, WarningNamesThePathAndTheLink) {
  zub_test::LogCapture log(zubsdk_lib::log::LOG_LEVEL_WARNING);
  read_link(R"({"links": ["/devices/4"]})");
  const std::vector<zub_test::LogCapture::Line>& lines = log.lines();
  // Stops the test here if the count is wrong, since the lines below index into the list.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, "WARNING");
  EXPECT_EQ(lines[0].message, "ParserUtil::to_domain_object_array: Ignoring unknown resource /devices/4 of resource link 4");
}

TEST(ResourceLinkParserTest, PrefixMatcherAgreesWithTheExpressions) {
  // This array and kinds are read with the same index, so an expression and its kind must stand at
  // the same position in both.
  const char* const expressions[] = {
      ResourceLinkParser::LINKS_LIGHTS_PATH_REGEX,    ResourceLinkParser::LINKS_SENSORS_PATH_REGEX,
      ResourceLinkParser::LINKS_GROUPS_PATH_REGEX,    ResourceLinkParser::LINKS_SCENES_PATH_REGEX,
      ResourceLinkParser::LINKS_RULES_PATH_REGEX,     ResourceLinkParser::LINKS_SCHEDULES_PATH_REGEX,
      ResourceLinkParser::LINKS_RESOURCELINKS_PATH_REGEX,
  };
  const DomainType kinds[] = {DOMAIN_TYPE_LIGHT, DOMAIN_TYPE_SENSOR,   DOMAIN_TYPE_GROUP,        DOMAIN_TYPE_SCENE,
                              DOMAIN_TYPE_RULE,  DOMAIN_TYPE_SCHEDULE, DOMAIN_TYPE_RESOURCE_LINK};
  // Compiled once up front, because building a std::regex is costly and the loop below tries them
  // on every text.
  std::vector<std::regex> compiled;
  for (const char* expression : expressions) compiled.emplace_back(expression);

  // Every prefix, cut short and followed by rests of interest, plus texts
  // that merely resemble them.
  std::vector<std::string> texts = {"", "/", "lights/1", "/Lights/1", " /lights/1", "/lights1", "//lights/1",
                                    "/lights//", "/rules/rules/", "/api/u/lights/1"};
  // Line breaks and control characters are here because a regular expression treats some of them
  // specially: in the default grammar a dot does not match a newline or a carriage return. A plain
  // prefix comparison would not notice such a difference by itself.
  const std::string rests[] = {"", "1", "12/state", "/", "a\nb", "\n", "1\n", "\r", "1\r", "x\ty", "\x01",
                               "\x7f", "\xC3\xA9", "\xE2\x80\xA8", "sp ace", "/lights/2"};
  for (const char* prefix : {"/lights/", "/sensors/", "/groups/", "/scenes/", "/rules/", "/schedules/",
                             "/resourcelinks/"}) {
    const std::string whole(prefix);
    // The cuts run from the empty text to one character short of the prefix, "/lights" for
    // "/lights/". The full prefix comes from the empty rest below.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) texts.push_back(whole.substr(0, cut));
    for (const std::string& rest : rests) {
      texts.push_back(whole + rest);
      // A leading newline shows whether both sides accept a prefix that starts on a second line.
      texts.push_back("\n" + whole + rest);
    }
  }
  for (const std::string& text : texts) {
    std::string expected_kind = "none";
    std::string expected_id;
    for (std::size_t i = 0; i < compiled.size(); ++i) {
      std::smatch match;
      // regex_search may match anywhere in the text, so it is up to the expressions themselves to
      // tie the match to the start. The first expression that matches decides the kind, and its
      // first capture is the identifier.
      if (std::regex_search(text, match, compiled[i])) {
        expected_kind = std::to_string(kinds[i]);
        expected_id = match[1].str();
        break;
      }
    }
    // A null object means that no prefix fitted, and is compared as "none".
    std::unique_ptr<IDomainObject> object = ResourceLinkParser::to_link_object(text);
    const std::string kind = object == nullptr ? "none" : std::to_string(object->get_type());
    EXPECT_EQ(kind, expected_kind) << testing::PrintToString(text);
    // Identifiers are compared when the kinds agree, so one disagreement is reported once.
    // PrintToString makes the control characters readable in the message.
    if (object != nullptr && kind == expected_kind) {
      EXPECT_EQ(text_of(object->get_identifier()), expected_id) << testing::PrintToString(text);
    }
  }
}

TEST(ResourceLinkParserTest, LongLinksAreDroppedWithoutBeingMatched) {
  // The prefix "/lights/" is 8 characters long, so with MAX_PATTERN_INPUT_LENGTH - 8 digits the
  // path has exactly the allowed length; over is one character longer.
  const std::string at_limit = "/lights/" + std::string(parser_util::MAX_PATTERN_INPUT_LENGTH - 8, '1');
  const std::string over = at_limit + "1";
  zub_test::LogCapture log(zubsdk_lib::log::LOG_LEVEL_WARNING);
  std::unique_ptr<ResourceLink> link =
      read_link(R"({"links": [")" + at_limit + R"(", ")" + over + R"(", "/groups/1"]})");
  ASSERT_NE(link, nullptr);
  ASSERT_EQ(link->get_links()->elements().size(), 2u);
  // The group moves up to position 1, which shows that the dropped link leaves no gap and does not
  // end the reading.
  EXPECT_EQ(link->get_links()->elements()[1]->get_type(), DOMAIN_TYPE_GROUP);
  EXPECT_EQ(log.count_containing("Ignoring unknown resource /lights/"), 1u);

  // A megabyte link costs one length check: reading the link takes less
  // than ten times what reading its text as JSON takes.
  const std::string text = R"({"links": ["/lights/)" + std::string(1 << 20, 'x') + R"("]})";
  // Both are declared outside the lambdas: the second lambda parses the node that the first one
  // made, and the checks below read the result. The JSON text must therefore be read before the
  // link is parsed.
  std::unique_ptr<JSONNode> node;
  ParseResult result;
  EXPECT_TRUE(zub_test::costs_less_than(
      10.0, [&] { return zub_test::time_of([&] { node = zubsdk_lib::JSONWorker::parse(text); }); },
      [&] { return zub_test::time_of([&] { result = link_parser()->parse(*node); }); }));
  ASSERT_NE(node, nullptr);
  std::unique_ptr<ResourceLink> huge_link = result.take_first_domain_object<ResourceLink>();
  ASSERT_NE(huge_link, nullptr);
  // The list itself is still there and merely has no elements.
  EXPECT_EQ(huge_link->get_links()->elements().size(), 0u);
}

// With PARSE_OPTION_RESPONSE the last object is a link that gathers the confirmed values, here
// name and links, so callers can take it without looking at the objects before it.
TEST(ResourceLinkParserTest, AnswersAlwaysEndWithALink) {
  ParseResult answer = link_parser()->parse(readable_json(zub_test::read_fixture("clip/answer_resourcelink_update.json")),
                                            PARSE_OPTION_RESPONSE);
  EXPECT_EQ(answer.get_error_count(), 1u);
  std::unique_ptr<ResourceLink> confirmed = answer.take_last_domain_object<ResourceLink>();
  ASSERT_NE(confirmed, nullptr);
  // Counted after the last object was taken, so the link above is not among these two.
  EXPECT_EQ(answer.get_domain_object_count(), 2u);
  EXPECT_EQ(text_of(confirmed->get_identifier()), "1");
  EXPECT_EQ(text_of(confirmed->get_name()), "Switch");
  EXPECT_EQ(links_of(*confirmed), "202:3 102:1");

  ParseResult errors_only = link_parser()->parse(
      readable_json(R"([{"error": {"type": 3, "address": "/resourcelinks/1", "description": "x"}}])"), PARSE_OPTION_RESPONSE);
  EXPECT_EQ(errors_only.get_error_count(), 1u);
  // An answer of errors alone still ends with a link, but an empty one. Without the response
  // option the same kind of answer gives no object, as the check further down shows.
  std::unique_ptr<ResourceLink> empty = errors_only.take_last_domain_object<ResourceLink>();
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->is_empty());
  EXPECT_EQ(link_parser()->parse(readable_json(R"([{"error": {"type": 3}}])")).get_domain_object_count(), 0u);

  std::unique_ptr<IZubParser> create = ZubParserProvider::get_parser(ZUB_PARSER_TYPE_CREATE_RESOURCE_LINK_RESPONSE,
                                                                     BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(create->get_type(), CLASS_TYPE_CREATE_RESOURCE_LINK_RESPONSE_PARSER);
  // The answer to a creation carries just the new identifier, which becomes that of the link.
  ParseResult created = create->parse(readable_json(R"([{"success": {"id": "6"}}])"), PARSE_OPTION_RESPONSE);
  std::unique_ptr<ResourceLink> made = created.take_last_domain_object<ResourceLink>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(text_of(made->get_identifier()), "6");
}

TEST(ResourceLinkSerializerTest, OptionMatrix) {
  // Every field is filled, so a field missing from an expected text is one the option leaves out.
  // The identifier 4 from read_link appears under no option.
  std::unique_ptr<ResourceLink> link = read_link(
      R"({"name": "Switch", "description": "d", "type": "Link", "classid": 10010, "owner": "o", "recycle": true,
          "links": ["/sensors/7", "/rules/1"]})");
  // The texts are compared exactly, so the order of the fields counts too; the links come last
  // under every option.
  const std::string links = R"("links":["/sensors/7","/rules/1"])";
  const struct {
    SerializeOption option;
    std::string expected;
  } rows[] = {
      {SERIALIZE_OPTION_DEFAULT, R"({"name":"Switch","description":"d",)" + links + "}"},
      {SERIALIZE_OPTION_UPDATE, R"({"name":"Switch","description":"d",)" + links + "}"},
      {SERIALIZE_OPTION_CREATE, R"({"name":"Switch","description":"d","type":"Link","classid":10010,"recycle":true,)" +
                                    links + "}"},
      {SERIALIZE_OPTION_ALL, R"({"name":"Switch","description":"d","type":"Link","classid":10010,"recycle":true,)"
                             R"("owner":"o",)" + links + "}"},
  };
  // Default and update write name, description and links; create adds type, classid and recycle;
  // all adds the owner as well.
  for (const auto& row : rows) EXPECT_EQ(written(*link, row.option), row.expected) << row.option;
}

// A Timer is written under "/schedules/". A light without identifier gives the bare prefix
// "/lights/", which the parser would drop with a warning, and a kind without a link path gives its
// identifier alone, "5".
TEST(ResourceLinkSerializerTest, LinkPathsByKind) {
  const clip::String id("5"), other("9");
  ResourceLink::Links links;
  const LightPoint light(&id, nullptr, nullptr, nullptr, nullptr);
  const Timer timer(&other, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  const LightPoint nameless;
  const WhitelistEntry foreign(&id, nullptr, nullptr, nullptr, nullptr);
  links.add(&light);
  links.add(&timer);
  links.add(&nameless);
  links.add(&foreign);
  const ResourceLink link(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &links);
  EXPECT_EQ(written(link, SERIALIZE_OPTION_UPDATE), R"({"links":["/lights/5","/schedules/9","/lights/","5"]})");

  // A list that is set but empty is written as "[]", while a link without a list, below, leaves
  // the field out.
  const ResourceLink::Links empty;
  EXPECT_EQ(written(ResourceLink(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &empty),
                    SERIALIZE_OPTION_DEFAULT),
            R"({"links":[]})");
  EXPECT_EQ(written(ResourceLink(), SERIALIZE_OPTION_ALL), "{}");
  // The resource-link serializer returns null for an object of another kind.
  EXPECT_EQ(written(light, SERIALIZE_OPTION_ALL), "(null)");
}

TEST(ResourceLinkJsonTest, LinkWrittenWithAllReadsBackEqual) {
  JSONNode collection = readable_json(zub_test::read_fixture("clip/resourcelinks.json"));
  ParseResult result = link_parser()->parse(collection, PARSE_OPTION_COLLECTION);
  ASSERT_EQ(result.get_domain_object_count(), 2u);
  for (const IDomainObject* object : result.get_domain_objects()) {
    // The serializer and the node it returns are gone at the end of this statement, so the node is
    // copied out.
    JSONNode written_node = *ZubSerializerProvider::get_serializer(ZUB_SERIALIZER_TYPE_RESOURCE_LINK, nullptr)
                                 ->serialize(object, SERIALIZE_OPTION_ALL);
    // The identifier is not part of the written fields. Without this name the link read back would
    // lack it and could not equal the first one.
    written_node.set_name(object->get_identifier()->get());
    ParseResult back = link_parser()->parse(written_node);
    std::unique_ptr<ResourceLink> read = back.take_first_domain_object<ResourceLink>();
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->equals(*object)) << written_node.write();
    // Compares the written texts as well, which would show a difference that equals() overlooks.
    EXPECT_EQ(written(*read, SERIALIZE_OPTION_ALL), written(*object, SERIALIZE_OPTION_ALL));
  }
}

TEST(ResourceLinkJsonTest, FiftyThousandLinksParseInLinearTime) {
  constexpr int COUNT = 50000;
  std::string text = R"({"name": "many", "links": [)";
  // Builds "/lights/0","/lights/1" and so on, with a comma before each path but the first.
  // Starting with a std::string lets the + join the parts.
  for (int i = 0; i < COUNT; ++i) text += std::string(i ? "," : "") + "\"/lights/" + std::to_string(i) + "\"";
  text += "]}";
  // Less than ten times what reading the same text as JSON takes (a linear
  // pass).
  std::unique_ptr<JSONNode> node;
  // Made before the measurement, so that the time covers the parsing and not the provider.
  std::unique_ptr<IZubParser> parser = link_parser();
  ParseResult result;
  EXPECT_TRUE(zub_test::costs_less_than(
      10.0, [&] { return zub_test::time_of([&] { node = zubsdk_lib::JSONWorker::parse(text); }); },
      [&] { return zub_test::time_of([&] { result = parser->parse(*node); }); }));
  std::unique_ptr<ResourceLink> link = result.take_first_domain_object<ResourceLink>();
  ASSERT_NE(link, nullptr);
  // A fast run proves nothing if links were lost, so the full number is checked as well.
  EXPECT_EQ(link->get_links()->elements().size(), static_cast<std::size_t>(COUNT));
}

TEST(ResourceLinkJsonTest, MutatedLinkTextsThroughEveryParser) {
  // Declared outside because the macro runs its statement in a block of its own, and the counts
  // are needed after it.
  zub_test::FuzzCounts counts;
  ASSERT_NO_THROW(counts = zub_test::fuzz_clip_texts({zub_test::read_fixture("clip/resourcelinks.json"),
                                                      zub_test::read_fixture("clip/answer_resourcelink_update.json")},
                                                     120, 116));
  // Guards against an empty success: if no mutated text gave an object, the run would throw
  // nothing and still test little.
  EXPECT_GT(counts.objects, 0u);
}

}  // namespace
}  // namespace zubsdk
