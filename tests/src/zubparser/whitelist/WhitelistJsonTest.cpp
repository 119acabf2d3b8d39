// Whitelist JSON: members of a bridge's whitelist read into entries, the
// creation answer, the creation body and the snapshot member written back,
// the byte cuts of the device type, and no user name in any log line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/error/ClipError.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/whitelist/WhitelistParser.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/whitelist/WhitelistSerializer.h"
#include "support/json/JSONWorker.h"
#include "test_support/ClipJson.h"
#include "test_support/ClipFuzzer.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"

namespace zubsdk {
namespace {

using zubsdk_lib::JSONNode;
using zub_test::readable_json;

// Keeps three states apart that a plain string would blur: a null pointer means the member was
// never read, None means it was read without a value, and otherwise the text itself is given. The
// null test has to come first because the second test dereferences the pointer.
std::string text_of(const clip::String* value) {
  if (value == nullptr) return "(absent)";
  if (*value == clip::None()) return "(unset)";
  return value->get();
}

// Same three states as text_of, with a set date given as whole seconds since the epoch:
// 1769938215000 ms becomes "1769938215". The division drops the milliseconds.
std::string date_of(const clip::Date* value) {
  if (value == nullptr) return "(absent)";
  if (*value == clip::None()) return "(unset)";
  return std::to_string(value->get().get_time_ms() / 1000);
}

// Goes through the provider instead of naming the parser class, so the reading tests also cover
// the provider's choice. Each call hands the caller a parser of its own.
std::unique_ptr<IZubParser> whitelist_parser() {
  return ZubParserProvider::get_parser(ZUB_PARSER_TYPE_WHITELIST, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
}

// The single entry a whitelist member gives, read as the first member of the
// text's object.
std::unique_ptr<WhitelistEntry> read_member(const std::string& whitelist_text) {
  // The parser takes the member, not the object around it: the member's key is the node's name,
  // and that name becomes the entry's user name.
  const JSONNode whitelist = readable_json(whitelist_text);
  ParseResult result = whitelist_parser()->parse(whitelist[0]);
  // An EXPECT is needed here because gtest's ASSERT macros return without a value, which a
  // function with a result can't do. Callers therefore check the returned entry for null
  // themselves.
  EXPECT_EQ(result.get_domain_object_count(), 1u) << whitelist_text;
  return result.take_first_domain_object<WhitelistEntry>();
}

std::string written(const IDomainObject& object, SerializeOption option) {
  // The options decide the shape of the node, and a null node is a valid outcome that the tests
  // compare as "(null)".
  std::unique_ptr<JSONNode> node = WhitelistSerializer().serialize(&object, option);
  if (node == nullptr) return "(null)";
  // The name is put in front by hand so that a test can see the key of a named node: a snapshot
  // member reads "user-5={...}", while a creation body has no name and starts with the brace.
  return (node->get_name().empty() ? "" : node->get_name() + "=") + node->write();
}

// Only the first hash separates app from device, so "a#b#c" gives "a" and "b#c". A name without a
// hash still sets the device, to an empty text, which differs from the absent device that null or
// "none" leaves behind.
TEST(WhitelistParserTest, NameSplitsAtTheFirstHash) {
  const struct {
    const char* name;  // JSON value of "name"
    const char* app;
    const char* device;
  } rows[] = {
      {"\"myapp#mydevice\"", "myapp", "mydevice"},
      {"\"myapp\"", "myapp", ""},
      {"\"a#b#c\"", "a", "b#c"},
      {"\"#phone\"", "", "phone"},
      {"\"app#\"", "app", ""},
      {"null", "(absent)", "(absent)"},
      {"\"none\"", "(absent)", "(absent)"},
  };
  for (const auto& row : rows) {
    // The row's value is pasted in as raw JSON, which is why the names carry their own quotes and
    // null can stand bare: the third row gives {"user-1": {"name": "a#b#c"}}.
    std::unique_ptr<WhitelistEntry> entry =
        read_member(std::string(R"({"user-1": {"name": )") + row.name + "}}");
    ASSERT_NE(entry, nullptr) << row.name;
    EXPECT_EQ(text_of(entry->get_user_name()), "user-1") << row.name;
    EXPECT_EQ(text_of(entry->get_app_name()), row.app) << row.name;
    EXPECT_EQ(text_of(entry->get_device_name()), row.device) << row.name;
  }
}

// Keys must match with their spaces. "lastusedate" is reported and skipped, so its valid date must
// not end up in the last used date, which comes from "last use date" alone.
TEST(WhitelistParserTest, MembersAreReadByTheirExactNames) {
  // The capture has to exist before the read, or the lines counted below would be missed.
  zub_test::LogCapture log;
  std::unique_ptr<WhitelistEntry> entry = read_member(
      R"({"user-2": {"lastusedate": "2026-03-01T10:00:00", "create date": "2026-02-01T09:30:15",
                     "last use date": "none", "extra": 1, "name": "app#dev"}})");
  ASSERT_NE(entry, nullptr);
  // 09:30:15 on 2026-02-01 taken as UTC is 1769904000 + 34215 = 1769938215 seconds.
  EXPECT_EQ(date_of(entry->get_created()), "1769938215");
  // "none" makes the date present but unset. An absent date here would mean that the key had not
  // been recognised.
  EXPECT_EQ(date_of(entry->get_last_used()), "(unset)");
  EXPECT_EQ(log.count_containing("WhitelistParser: unexpected attribute lastusedate"), 1u);
  EXPECT_EQ(log.count_containing("WhitelistParser: unexpected attribute extra"), 1u);
  EXPECT_EQ(log.count_containing("user-2"), 0u);
}

// An entry is made even when little or nothing in the member can be read; what is missing stays a
// null pointer and does not become an unset value.
TEST(WhitelistParserTest, EdgesOfTheMemberShape) {
  // No members at all: only the user name.
  std::unique_ptr<WhitelistEntry> bare = read_member(R"({"user-3": {}})");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(text_of(bare->get_user_name()), "user-3");
  EXPECT_EQ(bare->get_app_name(), nullptr);
  EXPECT_EQ(bare->get_created(), nullptr);
  // An unreadable date stays absent; the entry is still made.
  std::unique_ptr<WhitelistEntry> bad_date = read_member(R"({"user-4": {"create date": "yesterday"}})");
  ASSERT_NE(bad_date, nullptr);
  EXPECT_EQ(bad_date->get_created(), nullptr);
  // A node without name gives an entry without user name.
  ParseResult unnamed = whitelist_parser()->parse(readable_json(R"({"name": "a#b"})"));
  ASSERT_EQ(unnamed.get_domain_object_count(), 1u);
  // The root object was parsed directly, so it has no key to take the user name from, and the
  // identifier is null.
  EXPECT_EQ(unnamed.get_domain_objects()[0]->get_identifier(), nullptr);
  // Error entries: only the errors.
  ParseResult errors = whitelist_parser()->parse(
      readable_json(R"([{"error": {"type": 1, "address": "/", "description": "unauthorized user"}}])"));
  EXPECT_EQ(errors.get_domain_object_count(), 0u);
  EXPECT_EQ(errors.get_error_count(), 1u);
}

// With the collection option the whole whitelist object is handed over and the parser walks its
// members. The comparison is between vectors, so the entries must also come in the order of the
// text.
TEST(WhitelistParserTest, CollectionGivesOneEntryPerMember) {
  ParseResult result = whitelist_parser()->parse(
      readable_json(zub_test::read_fixture("clip/config_whitelist.json")), PARSE_OPTION_COLLECTION);
  std::vector<std::string> users;
  for (const IDomainObject* object : result.get_domain_objects()) users.push_back(text_of(object->get_identifier()));
  EXPECT_EQ(users, (std::vector<std::string>{"Ab3dE5fG7hJ9kL1mN3pQ5rS7tU9vW1xY3zA5bC7d",
                                             "2b4f6h8j0l2n4p6r8t0v2x4z6B8D0F2H4J6L8N0P", "local-test-user"}));
}

// A "username" success yields two objects, a ClipResponse and an entry built from it, while
// another key such as "clientkey" yields the response alone. Errors are counted separately and
// don't stop a later success from being read. A null user name still makes an entry, with the name
// unset.
TEST(WhitelistParserTest, CreationAnswers) {
  const struct {
    const char* answer;
    std::vector<std::string> responses;  // "name=value"
    std::size_t errors;
    const char* user;  // the entry's user name; null: no entry
  } rows[] = {
      {R"([{"success": {"username": "new-user"}}])", {"username=new-user"}, 0, "new-user"},
      {R"([{"error": {"type": 101, "address": "", "description": "link button not pressed"}}])", {}, 1, nullptr},
      {R"([{"error": {"type": 101, "address": "", "description": "link button not pressed"}},
           {"success": {"username": "late-user"}}])",
       {"username=late-user"}, 1, "late-user"},
      {R"([{"success": {"clientkey": "00FF"}}])", {"clientkey=00FF"}, 0, nullptr},
      {R"([{"success": {"username": null}}])", {"username=(unset)"}, 0, "(unset)"},
      {"[]", {}, 0, nullptr},
  };
  for (const auto& row : rows) {
    ParseResult result = whitelist_parser()->parse(readable_json(row.answer), PARSE_OPTION_RESPONSE);
    // The entry is taken out before the loop so that only responses remain and the cast below
    // holds for each object left. In the "clientkey" row nothing is taken: the entry is null and
    // the response stays in the result.
    std::unique_ptr<WhitelistEntry> entry = result.take_last_domain_object<WhitelistEntry>();
    std::vector<std::string> responses;
    for (const IDomainObject* object : result.get_domain_objects()) {
      const auto* response = dynamic_cast<const ClipResponse*>(object);
      ASSERT_NE(response, nullptr) << row.answer;
      responses.push_back(text_of(response->get_resource_name()) + "=" + text_of(response->get_string_value()));
    }
    EXPECT_EQ(responses, row.responses) << row.answer;
    EXPECT_EQ(result.get_error_count(), row.errors) << row.answer;
    // A null user in the row means that no entry is expected, which differs from "(unset)", where
    // the entry exists but its name has no value.
    if (row.user == nullptr) {
      EXPECT_EQ(entry, nullptr) << row.answer;
    } else {
      ASSERT_NE(entry, nullptr) << row.answer;
      EXPECT_EQ(text_of(entry->get_user_name()), row.user) << row.answer;
      EXPECT_EQ(entry->get_app_name(), nullptr);
    }
  }
}

// Default, create and update all give the body with the device type; only the all option gives the
// member with dates and name, keyed by the user name. Both forms need a set app name and a set
// device name.
TEST(WhitelistSerializerTest, WritesTheCreationBodyOrTheSnapshotMember) {
  const clip::String user("user-5"), app("myapp"), device("mydevice"), unset;
  const clip::Date created(zubsdk_lib::Date(uint64_t{1769938215000}));
  const clip::Date unset_date;
  // The last date is unset, not absent, and so appears in the snapshot as "none" instead of being
  // left out.
  const WhitelistEntry full(&user, &app, &device, &created, &unset_date);
  EXPECT_EQ(written(full, SERIALIZE_OPTION_DEFAULT), R"({"devicetype":"myapp#mydevice"})");
  EXPECT_EQ(written(full, SERIALIZE_OPTION_CREATE), R"({"devicetype":"myapp#mydevice"})");
  EXPECT_EQ(written(full, SERIALIZE_OPTION_UPDATE), R"({"devicetype":"myapp#mydevice"})");
  EXPECT_EQ(written(full, SERIALIZE_OPTION_ALL),
            R"(user-5={"last use date":"none","create date":"2026-02-01T09:30:15","name":"myapp#mydevice"})");

  // An entry used for pairing has no user name yet, and the creation body does not need one.
  const WhitelistEntry pairing(nullptr, &app, &device, nullptr, nullptr);
  EXPECT_EQ(written(pairing, SERIALIZE_OPTION_CREATE), R"({"devicetype":"myapp#mydevice"})");
  EXPECT_EQ(written(pairing, SERIALIZE_OPTION_ALL), "(null)");  // a snapshot member is keyed by its user name
  // An unset device and an absent app are equally refused, whichever form is asked for, so no half
  // name such as "myapp#" is written.
  for (const SerializeOption option : {SERIALIZE_OPTION_DEFAULT, SERIALIZE_OPTION_ALL}) {
    EXPECT_EQ(written(WhitelistEntry(&user, &app, &unset, nullptr, nullptr), option), "(null)");
    EXPECT_EQ(written(WhitelistEntry(&user, nullptr, &device, nullptr, nullptr), option), "(null)");
  }
  EXPECT_EQ(WhitelistSerializer().serialize(nullptr, SERIALIZE_OPTION_DEFAULT), nullptr);
  std::unique_ptr<IZubSerializer> provided = ZubSerializerProvider::get_serializer(ZUB_SERIALIZER_TYPE_WHITELIST_ENTRY, nullptr);
  ASSERT_NE(provided, nullptr);
  EXPECT_NE(provided->serialize(&full, SERIALIZE_OPTION_DEFAULT), nullptr);
}

// The app is cut to 20 bytes and the whole text to 40, hash included. The device gets what the app
// leaves: 40 - 20 - 1 = 19 bytes after a full app, 40 - 3 - 1 = 36 after "app". Limits count
// bytes, but a cut never splits a valid character.
TEST(WhitelistSerializerTest, DeviceTypeCutsAtCharacterBoundaries) {
  const std::string a25(25, 'a'), d30(30, 'd');
  const std::string two = "\xC3\xA9";       // é, 2 bytes
  const std::string three = "\xE2\x82\xAC";  // €, 3 bytes
  // For example, 19 letters and a 2 byte character make 21 bytes, so the character goes and 19
  // bytes stay. The app limit holds even when a short device leaves room in the 40.
  const struct {
    std::string app;
    std::string device;
    std::string expected;
  } rows[] = {
      {a25, d30, std::string(20, 'a') + "#" + std::string(19, 'd')},   // 40 bytes
      {std::string(20, 'a'), "x", std::string(20, 'a') + "#x"},        // exactly 20 kept whole
      {std::string(19, 'a') + two, "x", std::string(19, 'a') + "#x"},  // bytes 20-21: dropped whole
      {std::string(18, 'a') + three, "x", std::string(18, 'a') + "#x"},      // bytes 19-21: dropped whole
      {std::string(19, 'a') + three, "x", std::string(19, 'a') + "#x"},
      {"app", std::string(35, 'd') + two, "app#" + std::string(35, 'd')},  // 39 + 2 bytes > 40
      {"app", std::string(34, 'd') + two, "app#" + std::string(34, 'd') + two},  // exactly 40
      {"app", std::string(34, 'd') + three, "app#" + std::string(34, 'd')},
      {"\xFF\xFE" + std::string(20, 'a'), "x", "\xFF\xFE" + std::string(18, 'a') + "#x"},  // broken bytes count one each
  };
  for (const auto& row : rows) {
    EXPECT_EQ(WhitelistSerializer::get_device_type(row.app, row.device), row.expected) << row.app << " / " << row.device;
  }
}

// Writing and reading must be inverse to each other for an entry with every value set.
TEST(WhitelistJsonTest, EntryWrittenWithAllReadsBackEqual) {
  // The device contains a hash on purpose: the name is joined as "app é#phone#2", and splitting at
  // the first hash gives "phone#2" back. A hash in the app name would not survive this.
  const clip::String user("round-trip-user"), app("app \xC3\xA9"), device("phone#2");
  // Both times are whole seconds, since the written date text has no finer part and milliseconds
  // would be lost on the way.
  const clip::Date created(zubsdk_lib::Date(uint64_t{1769938215000}));
  const clip::Date used(zubsdk_lib::Date(uint64_t{1770000000000}));
  const WhitelistEntry original(&user, &app, &device, &created, &used);
  std::unique_ptr<JSONNode> member = WhitelistSerializer().serialize(&original, SERIALIZE_OPTION_ALL);
  ASSERT_NE(member, nullptr);
  // The member is wrapped in an object and turned into text, because its key is only written as
  // part of a surrounding object and read_member expects that shape.
  JSONNode whitelist(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  whitelist.push_back(*member);
  std::unique_ptr<WhitelistEntry> read = read_member(whitelist.write());
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->equals(original));
}

TEST(WhitelistJsonTest, NoLogLineCarriesAUserName) {
  const std::vector<std::string> users = {"Ab3dE5fG7hJ9kL1mN3pQ5rS7tU9vW1xY3zA5bC7d",
                                          "2b4f6h8j0l2n4p6r8t0v2x4z6B8D0F2H4J6L8N0P", "local-test-user"};
  // Whitelists go through the member readers, creation answers through the
  // answer reader, as the library uses them.
  const struct {
    std::string text;
    bool answer;
  } seeds[] = {
      {zub_test::read_fixture("clip/config_whitelist.json"), false},
      {zub_test::read_fixture("clip/answer_create_user.json"), true},
      {R"([{"success": {"username": "local-test-user"}}, {"success": "x"},
           {"error": {"type": 7, "address": "/", "description": "invalid value"}}])", true},
  };
  // The lowest level asked for is debug, for all components, and the capture starts before any
  // parsing, so detailed lines are checked too.
  zub_test::LogCapture log(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL);
  zub_test::JsonMutator mutator(30);
  std::unique_ptr<IZubParser> parser = whitelist_parser();
  for (const auto& seed : seeds) {
    for (int round = 0; round < 400; ++round) {
      // Round 0 runs the seed unchanged, so the well-formed text is covered whatever the mutator
      // does in the other 399 rounds.
      const std::string text = round == 0 ? seed.text : mutator.mutate(seed.text);
      std::unique_ptr<JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
      // A mutation can break the JSON itself; such a text never reaches the whitelist parser.
      if (node == nullptr) continue;
      if (seed.answer) {
        parser->parse(*node, PARSE_OPTION_RESPONSE);
        continue;
      }
      parser->parse(*node, PARSE_OPTION_COLLECTION);
      // The members are also parsed one by one, the way read_member does it, since the collection
      // and the single read are separate entry points that may log.
      for (const JSONNode& member : *node) parser->parse(member);
    }
  }
  const std::vector<std::string> lines = log.messages();
  // Without this check an empty log would let the loop below pass without having compared
  // anything.
  EXPECT_FALSE(lines.empty());  // the mutations do reach the log
  for (const std::string& line : lines) {
    for (const std::string& user : users) {
      ASSERT_EQ(line.find(user), std::string::npos) << line;
    }
  }
}

TEST(WhitelistJsonTest, MutatedWhitelistTextsThroughEveryParser) {
  const std::vector<std::string> seeds = {zub_test::read_fixture("clip/config_whitelist.json"),
                                          zub_test::read_fixture("clip/answer_create_user.json")};
  zub_test::FuzzCounts counts;
  // The counter is declared outside because the macro puts its statement in a scope of its own.
  ASSERT_NO_THROW(counts = zub_test::fuzz_clip_texts(seeds, 100, 109));
  // Some objects must come out, otherwise the run would only show that broken texts are rejected.
  EXPECT_GT(counts.objects, 0u);
}

TEST(WhitelistJsonTest, ProviderMakesTheWhitelistParser) {
  std::unique_ptr<IZubParser> parser = whitelist_parser();
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(parser->get_type(), CLASS_TYPE_WHITELIST_PARSER);
}

}  // namespace
}  // namespace zubsdk
