/*
 * These tests drive parsing from the result object outwards. First come the rules by which
 * ParseResult gives away, moves and merges its objects and errors, then the base parser's entry
 * points, seen through a small recording subclass. After that the tests cover which parser the
 * provider makes for a type number, which type number fits a domain object, and which API versions
 * use the newer scene format. Most tests walk a table of rows, and a failing row often prints its
 * input. The helpers at the top build nodes and objects, so a row can stay plain text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/error/ClipError.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ParseResult.h"
#include "src/zubparser/SceneFormat.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/zubparser/ZubParser.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/ZubParserProviderUtil.h"
#include "src/zubparser/parser_util.h"
#include "support/json/JSONWorker.h"
#include "test_support/LogCapture.h"
#include "src/domain/object/TestObject.h"

namespace zubsdk {
namespace {

using zub_test::TestObject;
using zubsdk_lib::JSONNode;
using zubsdk_lib::JSONWorker;

// Hands back the node by value, so a caller need not keep the parsed tree alive. Text that does
// not parse fails the test but still yields a default node, so the test runs on instead of
// dereferencing null.
JSONNode json(const char* text) {
  std::unique_ptr<JSONNode> node = JSONWorker::parse(text);
  EXPECT_NE(node, nullptr) << text;
  return node != nullptr ? *node : JSONNode();
}

std::unique_ptr<ClipResponse> response(const char* name) {
  const clip::String resource(name);
  return std::make_unique<ClipResponse>(&resource);
}

std::unique_ptr<TestObject> object(const char* id) {
  const clip::String identifier(id);
  return std::make_unique<TestObject>(&identifier);
}

// A null object and an object without an identifier both read as "", so a comparison against an
// expected id fails cleanly instead of crashing the test program.
std::string id_of(const IDomainObject* object) {
  return object != nullptr && object->get_identifier() != nullptr ? object->get_identifier()->get() : "";
}

// A parser that reads each object node into a TestObject named by its "id"
// and fails every other node; it names which entry point ran last.
class RecordingParser : public ZubParser {
 public:
  // The flag decides how errors in an answer end: with an error parser they are collected in the
  // result, without one they make the result fail.
  explicit RecordingParser(bool with_error_parser) {
    if (with_error_parser) {
      create_error_parser(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    }
  }

  using ZubParser::parse;
  // This override would hide the base class's other parse overloads. The using declaration above
  // brings them back, and the tests need it to call parse with an option or with a list of known
  // objects.
  ParseResult parse(const JSONNode& node) override {
    last_entry = "parse";
    ParseResult result;
    // Tests feed numbers and arrays through this branch to see what the base class does with a
    // failed parse: the result holds no object and success is false.
    if (!node.is_object()) {
      result.success = false;
      return result;
    }
    const JSONNode* id = node.find("id");
    // An object without "id" still succeeds and is given an empty identifier, so only the kind of
    // the node decides between success and failure.
    result.add_domain_object(object(id != nullptr ? id->as_string().c_str() : ""));
    return result;
  }
  ParseResult parse_response(const JSONNode& node) override {
    // The name is noted before the base class runs. If the base class went on to parse(node), that
    // override would replace the name with "parse", so a row that expects "parse_response" also
    // shows that this did not happen.
    last_entry = "parse_response";
    return ZubParser::parse_response(node);
  }
  int32_t get_type() const override { return 999; }

  // Lets a test run the error check alone on a result it owns, with no parse before or after it.
  void check(const JSONNode& node, ParseResult* result) const { check_for_errors(node, result); }

  // Nothing in the parser clears this, so it keeps the name from an earlier call until a test
  // empties it.
  std::string last_entry;
};

// The template argument filters by type. From response, a, b the first TestObject is a, because
// the response in front is passed over, and the last is b. The response then remains as the only
// entry, which shows that passing over an entry does not remove it.
TEST(ParseResultTest, TakeFirstScansFromTheFrontAndRemovesWhatItHandsOut) {
  ParseResult result;
  result.add_domain_object(response("/lights/1/state/on"));
  result.add_domain_object(object("a"));
  result.add_domain_object(object("b"));

  std::unique_ptr<TestObject> first = result.take_first_domain_object<TestObject>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(id_of(first.get()), "a");
  std::unique_ptr<TestObject> last = result.take_last_domain_object<TestObject>();
  EXPECT_EQ(id_of(last.get()), "b");
  EXPECT_EQ(result.take_first_domain_object<TestObject>(), nullptr);  // none left
  ASSERT_EQ(result.get_domain_object_count(), 1u);
  EXPECT_NE(dynamic_cast<ClipResponse*>(result.get_domain_objects()[0]), nullptr);
  // Taking from a result that never held anything gives null, so a caller can test the pointer
  // without asking for the count first.
  EXPECT_EQ(ParseResult().take_first_domain_object<ClipResponse>(), nullptr);
}

// Twelve objects are added one by one, yet the list handed over must have a capacity of exactly
// 12, so no spare room from growing is passed on. Objects and errors are taken separately, and
// each list is empty once taken.
TEST(ParseResultTest, TakeHandsOverWholeListsAtTheirSizeAndMovesLeaveNothing) {
  ParseResult result;
  for (int i = 0; i < 12; ++i) result.add_domain_object(object(std::to_string(i).c_str()));
  result.add_error(std::make_unique<ClipError>(nullptr, nullptr, nullptr, nullptr));
  result.add_domain_object(nullptr);  // ignored

  // The old result is read after the move on purpose: its lists must be empty, not merely in some
  // valid state, so that objects have one owner.
  ParseResult moved(std::move(result));
  EXPECT_EQ(result.get_domain_object_count(), 0u);
  EXPECT_EQ(result.get_error_count(), 0u);

  zubsdk_lib::UniqueVectorPtr<IDomainObject> objects = moved.take<IDomainObject>();
  EXPECT_EQ(objects.size(), 12u);
  EXPECT_EQ(objects.capacity(), 12u);
  EXPECT_EQ(id_of(objects[11]), "11");
  EXPECT_EQ(moved.get_domain_object_count(), 0u);
  zubsdk_lib::UniqueVectorPtr<const Error> errors = moved.take<const Error>();
  EXPECT_EQ(errors.size(), 1u);
  // The errors were handed over by the call before, so a second take finds an empty list rather
  // than the same errors again.
  EXPECT_TRUE(moved.take<const Error>().empty());

  zubsdk_lib::Vector<IDomainObject*> loose;
  // release() gives up ownership to a list of raw pointers, and nothing later in the test deletes
  // the object, so from here it is the job of clear.
  loose.push_back(object("x").release());
  ParseResult::clear(&loose);
  EXPECT_TRUE(loose.empty());
}

// Each row merges s1, s2 and one error into a target that already holds t. The order becomes t,
// s1, s2, which is why index 2 is s2. The flags are joined with OR, so a failed target turns
// successful when the source succeeded, and only two failures stay a failure.
TEST(ParseResultTest, MergingOrsTheFlagsAndAppendsInOrder) {
  const struct {
    bool target;
    bool source;
    bool merged;
  } rows[] = {{true, true, true}, {true, false, true}, {false, true, true}, {false, false, false}};
  for (const auto& row : rows) {
    ParseResult target;
    target.success = row.target;
    target.add_domain_object(object("t"));
    ParseResult source;
    source.success = row.source;
    source.add_domain_object(object("s1"));
    source.add_domain_object(object("s2"));
    source.add_error(std::make_unique<ClipError>(nullptr, nullptr, nullptr, nullptr));
    parser_util::merge_results(std::move(source), &target);
    EXPECT_EQ(target.success, row.merged);
    ASSERT_EQ(target.get_domain_object_count(), 3u);
    EXPECT_EQ(id_of(target.get_domain_objects()[2]), "s2");
    EXPECT_EQ(target.get_error_count(), 1u);
    // The counts are unsigned, so a sum of zero proves that both lists of the source were emptied.
    EXPECT_EQ(source.get_domain_object_count() + source.get_error_count(), 0u);
  }
}

// The node {"id":"7"} tells the options apart. Options 0 and 3 read it as one object. Option 1
// ends in parse without an object, as happens when the child "7" is read, since that is a string
// and not an object. Option 2 goes through parse_response and finds nothing to add.
TEST(ZubParserTest, OptionsChooseTheEntryPointAndUnknownOnesGiveAnEmptySuccess) {
  RecordingParser parser(true);
  const JSONNode node = json(R"({"id":"7"})");
  const struct {
    int option;
    const char* entry;
    std::size_t objects;
  } rows[] = {{0, "parse", 1}, {1, "parse", 0}, {2, "parse_response", 0}, {3, "parse", 1}, {7, "", 0}, {-1, "", 0}};
  for (const auto& row : rows) {
    // Without this the rows for 7 and -1, which reach no entry point, would still show the name
    // left by the row before them.
    parser.last_entry.clear();
    // The cast lets numbers outside the known options through. They must give an empty result that
    // counts as success, not a failure.
    ParseResult result = parser.parse(node, static_cast<ParseOption>(row.option));
    EXPECT_EQ(parser.last_entry, row.entry) << row.option;
    EXPECT_TRUE(result.success) << row.option;
    EXPECT_EQ(result.get_domain_object_count(), row.objects) << row.option;
  }
  zubsdk_lib::Vector<IDomainObject*> known;
  EXPECT_EQ(parser.parse(node, known).get_domain_object_count(), 1u);
}

// Only arrays are looked at, and in them only elements that are objects whose first member is
// "error". In the third row the first and last elements count, the last one even though its value
// is null, while {"x":1}, {}, [] and the plain text "error" do not, which gives 2.
TEST(ZubParserTest, ErrorCheckLooksOnlyAtTheFirstMemberOfObjectElements) {
  RecordingParser parser(true);
  const struct {
    const char* answer;
    std::size_t errors;
  } rows[] = {
      {R"([{"error":{"type":3,"address":"/lights/9","description":"gone"}}])", 1},
      {R"([{"success":{"/lights/1/on":true},"error":{"type":3}}])", 0},
      {R"([{"error":{"type":1}},{"x":1},{},[],"error",{"error":null}])", 2},
      {R"({"error":{"type":3}})", 0},  // not an array: not looked at
  };
  for (const auto& row : rows) {
    ParseResult result;
    parser.check(json(row.answer), &result);
    EXPECT_EQ(result.get_error_count(), row.errors) << row.answer;
    // Errors that were read do not clear the success flag, so a caller has to look at the error
    // count as well.
    EXPECT_TRUE(result.success) << row.answer;
  }
}

// With no error parser the error cannot be turned into an object: the result fails, its error list
// stays empty, and the answer is written to the log as one capped quote.
TEST(ZubParserTest, WithoutAnErrorParserAnErrorFailsTheResultWithACappedLine) {
  RecordingParser parser(false);
  const std::string description(3000, 'd');
  const JSONNode node = json(("[{\"error\":{\"type\":1,\"description\":\"" + description + "\\n\"}}]").c_str());
  // The capture starts after the node is parsed, so it holds only what the check itself logs.
  zub_test::LogCapture capture;
  ParseResult result;
  parser.check(node, &result);
  const std::vector<std::string> messages = capture.messages();
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.get_error_count(), 0u);
  const std::string expected = "ZubParser: Could not parse found error; no error parser was defined: " +
                               parser_util::quote_for_log(node.write());
  // The log splits long lines; together they hold the capped quote.
  std::string logged;
  for (const std::string& message : messages) logged += message;
  EXPECT_EQ(logged, expected);
  EXPECT_EQ(capture.lines()[0].level, "ERROR");
  // The text is plain ASCII and longer than the limit, so the cut falls exactly on the limit and
  // the three extra characters are the closing "...".
  EXPECT_EQ(parser_util::quote_for_log(node.write()).size(), parser_util::MAX_QUOTED_LENGTH + 3);

  // A collection with such an answer stays failed: its children do not turn it.
  EXPECT_FALSE(parser.parse_collection(json(R"([{"error":{"type":1}},{"id":"1"}])")).success);
}

// Children are read from objects and arrays alike, in document order. Errors are looked for first,
// and a single one keeps the children from being read, which is why "skipped" is missing from the
// fourth row. A child that fails, like the 5, adds nothing and leaves the collection successful.
TEST(ZubParserTest, CollectionsReadEveryChildUnlessTheAnswerHoldsErrors) {
  RecordingParser parser(true);
  const struct {
    const char* answer;
    const char* ids;  // objects read, in order
    std::size_t errors;
  } rows[] = {
      {R"({"1":{"id":"one"},"2":{"id":"two"}})", "one,two", 0},
      {R"([{"id":"a"},{"id":"b"},{"id":"c"}])", "a,b,c", 0},
      {R"([{"error":{"type":3,"address":"/x","description":"y"}}])", "", 1},
      {R"([{"error":{"type":3}},{"id":"skipped"}])", "", 1},
      {R"([5,{"id":"z"}])", "z", 0},  // a child's failure is not used
      {"[]", "", 0},
      {"{}", "", 0},
  };
  for (const auto& row : rows) {
    ParseResult result = parser.parse_collection(json(row.answer));
    std::string ids;
    for (const IDomainObject* read : result.get_domain_objects()) ids += (ids.empty() ? "" : ",") + id_of(read);
    EXPECT_EQ(ids, row.ids) << row.answer;
    EXPECT_EQ(result.get_error_count(), row.errors) << row.answer;
    EXPECT_TRUE(result.success) << row.answer;
  }
  // Nodes without children are no failure: the result is empty and successful, just as for [] and
  // {}.
  for (const JSONNode& scalar : {JSONNode(), JSONNode("", 5), JSONNode("", "text")}) {
    ParseResult result = parser.parse_collection(scalar);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.get_domain_object_count(), 0u);
  }
}

TEST(ZubParserTest, FetchReadsTheNodeOnlyWithoutErrorsAndOnlyWhenItsParseSucceeds) {
  RecordingParser parser(true);
  ParseResult errors = parser.parse_fetch_response(json(R"([{"error":{"type":3,"address":"/lights/9"}}])"));
  EXPECT_TRUE(errors.success);
  EXPECT_EQ(errors.get_error_count(), 1u);
  EXPECT_EQ(errors.get_domain_object_count(), 0u);

  // Neither element is an error, so the parser's own parse runs and fails. That failure is dropped
  // and the result stays successful without an object, so callers must test the object count, not
  // the flag.
  ParseResult failed = parser.parse_fetch_response(json("[1,2]"));  // own parse fails on an array
  EXPECT_TRUE(failed.success);
  EXPECT_EQ(failed.get_domain_object_count(), 0u);

  ParseResult read = parser.parse_fetch_response(json(R"({"id":"5"})"));
  ASSERT_EQ(read.get_domain_object_count(), 1u);
  EXPECT_EQ(id_of(read.get_domain_objects()[0]), "5");
}

// The rows are a selection; types 3, 4 and 9, for example, are not listed although the next test
// maps kinds to them. A class type of 0 in a row stands for a null parser, expected for 0, -1, 41
// and 1000.
TEST(ZubParserProviderTest, MakesTheParsersItHasRowsFor) {
  const struct {
    int type;
    int class_type;  // 0: no parser
  } rows[] = {
      {0, 0}, {1, CLASS_TYPE_DEFAULT_RESPONSE_PARSER}, {2, CLASS_TYPE_CLIP_ERROR_PARSER},
      {5, CLASS_TYPE_FULL_CONFIGURATION_PARSER}, {6, CLASS_TYPE_BRIDGE_CONFIGURATION_PARSER}, {7, CLASS_TYPE_LIGHT_PARSER}, {8, CLASS_TYPE_LIGHT_STATE_PARSER},
      {10, CLASS_TYPE_CREATE_GROUP_RESPONSE_PARSER}, {12, CLASS_TYPE_GROUP_PARSER},
      {13, CLASS_TYPE_GROUP_STATE_PARSER}, {14, CLASS_TYPE_GROUP_LIGHT_LOCATION_PARSER},
      {15, CLASS_TYPE_GROUP_STREAM_PARSER}, {16, CLASS_TYPE_CREATE_SCENE_RESPONSE_PARSER_1_11_0},
      {17, CLASS_TYPE_SCENE_PARSER}, {18, CLASS_TYPE_SCENE_APP_DATA_PARSER_1_11_0},
      {34, CLASS_TYPE_LIGHT_AND_GROUP_PARSER},
      {35, CLASS_TYPE_DEVICE_SEARCH_STATUS_PARSER}, {38, CLASS_TYPE_TIME_ZONES_PARSER},
      {40, CLASS_TYPE_DEVICE_SOFTWARE_UPDATE_PARSER}, {41, 0}, {-1, 0}, {1000, 0},
  };
  for (const auto& row : rows) {
    // The connection type must not change which parser class is made, so each row runs for both.
    for (const BridgeConnectionType connection : {BRIDGE_CONNECTION_TYPE_LOCAL, BRIDGE_CONNECTION_TYPE_REMOTE}) {
      std::unique_ptr<IZubParser> parser =
          ZubParserProvider::get_parser(static_cast<ZubParserType>(row.type), connection, nullptr);
      if (row.class_type == 0) {
        EXPECT_EQ(parser, nullptr) << row.type;
      } else {
        // The assertion ends the test on a missing parser, because the next line dereferences it.
        ASSERT_NE(parser, nullptr) << row.type;
        EXPECT_EQ(parser->get_type(), row.class_type) << row.type;
      }
    }
  }
  // Parsers of answers read errors with their own error parser; the error
  // parser has none.
  auto answers = ZubParserProvider::get_parser(ZUB_PARSER_TYPE_DEFAULT_RESPONSE, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  // The provider returns the IZubParser interface, so the cast is needed to reach
  // get_error_parser.
  ASSERT_NE(dynamic_cast<ZubParser*>(answers.get())->get_error_parser(), nullptr);
  EXPECT_EQ(dynamic_cast<ZubParser*>(answers.get())->get_error_parser()->get_type(), CLASS_TYPE_CLIP_ERROR_PARSER);
  auto errors = ZubParserProvider::get_parser(ZUB_PARSER_TYPE_CLIP_ERROR, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  EXPECT_EQ(dynamic_cast<ZubParser*>(errors.get())->get_error_parser(), nullptr);
}

// The two numbers of a row differ where creating an object is answered in another form than
// reading it: a scene uses 17 for reading and 16 for creation, and the sensors and the switch
// share 31 for creation. State and configuration kinds keep their number in both columns, and so
// does a group, although the provider also has type 10 for create-group responses.
TEST(ZubParserProviderUtilTest, ChoosesTheParserTypeByKindAndCreation) {
  const struct {
    DomainType kind;
    int parser_type;
    int create_parser_type;
  } rows[] = {
      {DOMAIN_TYPE_CLIP_RESPONSE, 1, 1},
      {DOMAIN_TYPE_CLIP_ERROR, 2, 2},
      {DOMAIN_TYPE_DEVICE_SEARCH_STATUS, 35, 35},
      {DOMAIN_TYPE_WHITELIST_ENTRY, 9, 9},
      {DOMAIN_TYPE_GROUP, 12, 12},
      {DOMAIN_TYPE_SCENE, 17, 16},
      {DOMAIN_TYPE_RULE, 32, 33},
      {DOMAIN_TYPE_SCHEDULE, 19, 11},
      {DOMAIN_TYPE_TIMER, 19, 11},
      {DOMAIN_TYPE_SCENE_APP_DATA, 18, 18},
      {DOMAIN_TYPE_RESOURCE_LINK, 36, 37},
      {DOMAIN_TYPE_TIMEZONES, 38, 38},
      {DOMAIN_TYPE_CAPABILITIES, 39, 39},
      {DOMAIN_TYPE_CLIP_ACTION, 3, 3},
      {DOMAIN_TYPE_CLIP_CONDITION, 4, 4},
      {DOMAIN_TYPE_GROUP_STATE, 13, 13},
      {DOMAIN_TYPE_LIGHT, 7, 7},
      {DOMAIN_TYPE_LIGHT_CONFIGURATION, 7, 7},
      {DOMAIN_TYPE_LIGHT_STATE, 8, 8},
      {DOMAIN_TYPE_BRIDGE_CONFIGURATION, 6, 6},
      {DOMAIN_TYPE_SWITCH, 29, 31},
      {DOMAIN_TYPE_SWITCH_STATE, 29, 29},
      {DOMAIN_TYPE_SWITCH_CONFIGURATION, 29, 29},
      {DOMAIN_TYPE_OPEN_CLOSE_SENSOR, 28, 31},
      {DOMAIN_TYPE_GENERIC_FLAG_SENSOR, 24, 31},
      {DOMAIN_TYPE_GENERIC_STATUS_SENSOR, 25, 31},
      {DOMAIN_TYPE_PRESENCE_SENSOR, 26, 31},
      {DOMAIN_TYPE_GEOFENCE_SENSOR, 27, 31},
      {DOMAIN_TYPE_TEMPERATURE_SENSOR, 23, 31},
      {DOMAIN_TYPE_HUMIDITY_SENSOR, 22, 31},
      {DOMAIN_TYPE_DAYLIGHT_SENSOR, 21, 31},
      {DOMAIN_TYPE_LIGHT_LEVEL_SENSOR, 20, 31},
      {DOMAIN_TYPE_OPEN_CLOSE_SENSOR_STATE, 28, 28},
      {DOMAIN_TYPE_OPEN_CLOSE_SENSOR_CONFIGURATION, 28, 28},
      {DOMAIN_TYPE_GENERIC_FLAG_SENSOR_STATE, 24, 24},
      {DOMAIN_TYPE_GENERIC_FLAG_SENSOR_CONFIGURATION, 24, 24},
      {DOMAIN_TYPE_GENERIC_STATUS_SENSOR_STATE, 25, 25},
      {DOMAIN_TYPE_GENERIC_STATUS_SENSOR_CONFIGURATION, 25, 25},
      {DOMAIN_TYPE_PRESENCE_SENSOR_STATE, 26, 26},
      {DOMAIN_TYPE_PRESENCE_SENSOR_CONFIGURATION, 26, 26},
      {DOMAIN_TYPE_GEOFENCE_SENSOR_STATE, 27, 27},
      {DOMAIN_TYPE_GEOFENCE_SENSOR_CONFIGURATION, 27, 27},
      {DOMAIN_TYPE_TEMPERATURE_SENSOR_STATE, 23, 23},
      {DOMAIN_TYPE_TEMPERATURE_SENSOR_CONFIGURATION, 23, 23},
      {DOMAIN_TYPE_HUMIDITY_SENSOR_STATE, 22, 22},
      {DOMAIN_TYPE_HUMIDITY_SENSOR_CONFIGURATION, 22, 22},
      {DOMAIN_TYPE_DAYLIGHT_SENSOR_STATE, 21, 21},
      {DOMAIN_TYPE_DAYLIGHT_SENSOR_CONFIGURATION, 21, 21},
      {DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_STATE, 20, 20},
      {DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_CONFIGURATION, 20, 20},
      // No parser reads these.
      {DOMAIN_TYPE_SENSOR, 0, 0},
      {DOMAIN_TYPE_BRIDGE, 0, 0},
      {DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, 0, 0},
      {DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR, 0, 0},
      {DOMAIN_TYPE_BRIDGE_CONFIGURATION_BACKUP, 0, 0},
      {DOMAIN_TYPE_BRIDGE_CONFIGURATION_HOMEKIT, 0, 0},
      {DOMAIN_TYPE_UNKNOWN, 0, 0},
  };
  for (const auto& row : rows) {
    // The object has a kind and no identifier, so the choice can rest only on the kind and the
    // creation flag.
    const TestObject kind_object(nullptr, row.kind);
    EXPECT_EQ(ZubParserProviderUtil::get_parser_type(&kind_object, false), row.parser_type) << row.kind;
    EXPECT_EQ(ZubParserProviderUtil::get_parser_type(&kind_object, true), row.create_parser_type) << row.kind;
  }
  EXPECT_EQ(ZubParserProviderUtil::get_parser_type(nullptr, false), ZUB_PARSER_TYPE_NONE);
}

// A version that is not known, whether the object, its API version or the text in it is missing,
// counts as the older format.
TEST(SceneFormatTest, TheNewerFormatStartsAtApiVersion1_11_0) {
  EXPECT_FALSE(uses_scene_format_1_11_0(nullptr));
  const BridgeVersion no_api_version;
  EXPECT_FALSE(uses_scene_format_1_11_0(&no_api_version));
  const clip::String unset;
  const BridgeVersion unset_api_version(nullptr, &unset, nullptr, nullptr);
  EXPECT_FALSE(uses_scene_format_1_11_0(&unset_api_version));
  // Parts compare as numbers: 1.9.0 is older than 1.11.0 because 9 is less than 11, though as text
  // it would sort after it. A shorter version may still be newer, as 2.0 is, but 1.11 without its
  // last part counts as older than 1.11.0.
  const struct {
    const char* api_version;
    bool newer_format;
  } rows[] = {{"1.10.0", false}, {"1.9.0", false}, {"1.11.0", true}, {"1.12.0", true}, {"1.20.0", true},
              {"2.0", true}, {"1.11", false}};
  for (const auto& row : rows) {
    const clip::String api_version(row.api_version);
    const BridgeVersion version(nullptr, &api_version, nullptr, nullptr);
    EXPECT_EQ(uses_scene_format_1_11_0(&version), row.newer_format) << row.api_version;
  }
}

}  // namespace
}  // namespace zubsdk
