/*
 * Feeds JSON answers to ClipErrorParser, DefaultResponseParser, a CreateResponseParser subclass
 * and parser_util::parse_response, and compares the objects and errors that come back. shown()
 * flattens one object to a string, and objects_of() and errors_of() apply it to the two lists of a
 * ParseResult, so tables can hold plain strings and a mismatch prints readably. Success entries
 * become ClipResponse objects and error entries ClipError objects, with their order being part of
 * the check. parse() hands responses out under PARSE_OPTION_RESPONSE; the same call without it is
 * expected to give none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/error/ClipError.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ClipErrorParser.h"
#include "src/zubparser/CreateResponseParser.h"
#include "src/zubparser/DefaultResponseParser.h"
#include "src/zubparser/parser_util.h"
#include "support/json/JSONWorker.h"
#include "test_support/ClipJson.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"
#include "src/domain/object/TestObject.h"

namespace zubsdk {
namespace {

using zub_test::TestObject;
using zubsdk_lib::JSONNode;
using zub_test::readable_json;

// A response as "name=value" (value "-" when it carries no string, "(unset)"
// when its string is unset); an error as "type|address|description" with "-"
// for absent values; any other object as "object:<id>".
std::string shown(const IDomainObject* object) {
  if (const auto* response = dynamic_cast<const ClipResponse*>(object)) {
    const clip::String* name = response->get_resource_name();
    const clip::String* value = response->get_string_value();
    // The inner null check matters because an unset string has no text, and building a std::string
    // from a null pointer is undefined.
    std::string text = name != nullptr && name->get() != nullptr ? name->get() : "-";
    text += "=";
    // The boolean is looked at before the string, so a response that carries a boolean shows as
    // true or false whatever its string holds.
    if (response->get_boolean_value() != nullptr) return text + (response->get_boolean_value()->get() ? "true" : "false");
    if (value == nullptr) return text + "-";
    // Unset is tested through clip::None() before get() is used, for the same reason as with the
    // name.
    return text + (*value == clip::None() ? "(unset)" : value->get());
  }
  if (const auto* error = dynamic_cast<const ClipError*>(object)) {
    // Handles an absent string but not an unset one, which has no text to build from;
    // ReadsOneErrorAndAlwaysFails therefore checks its unset address without calling shown().
    const auto text = [](const clip::String* s) { return s == nullptr ? std::string("-") : std::string(s->get()); };
    return (error->get_error_type() == nullptr ? std::string("-") : std::to_string(error->get_error_type()->get())) +
           "|" + text(error->get_error_address()) + "|" + text(error->get_error_description());
  }
  // The object must not be null: both casts let a null pointer through to this dereference.
  const clip::String* id = object->get_identifier();
  // An absent identifier and an empty one stay distinguishable: "object:-" against "object:".
  return std::string("object:") + (id == nullptr ? "-" : id->get());
}

std::vector<std::string> objects_of(const ParseResult& result) {
  std::vector<std::string> shown_objects;
  for (const IDomainObject* object : result.get_domain_objects()) shown_objects.push_back(shown(object));
  return shown_objects;
}

// Error converts to IDomainObject, so shown() serves this list as well.
std::vector<std::string> errors_of(const ParseResult& result) {
  std::vector<std::string> shown_errors;
  for (const Error* error : result.get_errors()) shown_errors.push_back(shown(error));
  return shown_errors;
}

// Creates a TestObject from the identifier the base class extracted, so the identifier becomes
// visible in the result as "object:<id>".
class CreateTestObjectResponseParser : public CreateResponseParser {
 public:
  CreateTestObjectResponseParser()
      : CreateResponseParser(CLASS_TYPE_CREATE_GROUP_RESPONSE_PARSER, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr) {}
  std::unique_ptr<IDomainObject> create_domain_object(const clip::String* identifier) const override {
    return std::make_unique<TestObject>(identifier);
  }
};

TEST(ClipErrorParserTest, ReadsOneErrorAndAlwaysFails) {
  ClipErrorParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  EXPECT_EQ(parser.get_type(), 106);
  // Odd input still gives one error. A type sent as the string "101" reads as the number 101, an
  // error value that is not an object leaves all three fields absent, and a missing description
  // differs from an empty one.
  const struct {
    const char* entry;
    const char* error;
  } rows[] = {
      {R"({"error":{"type":3,"address":"/lights/99","description":"resource, /lights/99, not available"}})",
       "3|/lights/99|resource, /lights/99, not available"},
      {R"({"error":{"type":7,"address":"/groups/1/action/xy"}})", "7|/groups/1/action/xy|-"},
      {R"({"error":{"type":null,"address":"none","description":""}})", "0|(unset)|"},
      {R"({"error":"not an object"})", "-|-|-"},
      {R"({"error":{"type":"101"}})", "101|-|-"},
  };
  for (const auto& row : rows) {
    const JSONNode entry = readable_json(row.entry);
    // entry[0] is the "error" member itself, not the object around it.
    ParseResult result = parser.parse(entry[0]);
    // Even a well-formed error entry reports failure; the ClipError travels in the error list
    // beside it.
    EXPECT_FALSE(result.success) << row.entry;
    EXPECT_EQ(result.get_domain_object_count(), 0u);
    ASSERT_EQ(result.get_error_count(), 1u) << row.entry;
    const auto* error = dynamic_cast<const ClipError*>(result.get_errors()[0]);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->get_identifier(), nullptr);
    std::string expected = row.error;
    // The row with the unset address is recognised by its JSON text and checked field by field, so
    // its expected string is not compared.
    if (std::string(row.entry).find("\"none\"") != std::string::npos) {
      // An unset type shows its number 0; an unset address has no text.
      EXPECT_TRUE(*error->get_error_type() == clip::None());
      EXPECT_TRUE(*error->get_error_address() == clip::None());
      continue;
    }
    EXPECT_EQ(shown(error), expected) << row.entry;
  }
}

TEST(DefaultResponseParserTest, WalksAnswersEntryByEntry) {
  DefaultResponseParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  EXPECT_EQ(parser.get_type(), 100);
  // The lines column holds the expected log messages in entry order. Both "Ignoring empty" forms
  // end in the entry's name, which is empty for array elements and "second" for the object member.
  // In the row starting with {} and 5, three entries are logged and "/b" is still read.
  const struct {
    const char* answer;
    std::vector<std::string> objects;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
  } rows[] = {
      {"[]", {}, {}, {}},
      {R"([{"success":{"/lights/1/name":"Hall"}}])", {"/lights/1/name=Hall"}, {}, {}},
      {R"([{"success":{"/lights/1/state/bri":200}},{"success":{"/lights/1/state/on":true}}])",
       {"/lights/1/state/bri=200", "/lights/1/state/on=true"}, {}, {}},
      // Two successes around an error: both lists keep the entry order.
      {R"([{"success":{"/a/1/x":1}},{"error":{"type":6,"address":"/a/1/y","description":"no"}},{"success":{"/a/1/z":2}}])",
       {"/a/1/x=1", "/a/1/z=2"}, {"6|/a/1/y|no"}, {}},
      // Only the first member of an entry counts.
      {R"([{"error":{"type":1},"success":{"/a":1}}])", {}, {"1|-|-"}, {}},
      {R"([{"success":{"/a":1},"error":{"type":1}}])", {"/a=1"}, {}, {}},
      // A scalar success value stands for itself.
      {R"([{"success":"/schedules/4 deleted"}])", {"success=/schedules/4 deleted"}, {}, {}},
      {R"([{"success":{}}])", {"success={}"}, {}, {}},
      // Object and array values keep their compact text.
      {R"([{"success":{"/sensors/7/config":{"on":true,"sensitivity":2}}}])",
       {R"(/sensors/7/config={"on":true,"sensitivity":2})"}, {}, {}},
      {R"([{"success":{"/groups/3/lights":["1","2"]}}])", {R"(/groups/3/lights=["1","2"])"}, {}, {}},
      // Malformed entries are logged and skipped.
      {R"([{},5,{"update":{"/a":1}},{"success":{"/b":2}}])",
       {"/b=2"}, {},
       {"Ignoring empty Json element: ", "Ignoring empty Json element: ", "Got unexpected attribute in response: update"}},
      // An object answer is walked member by member.
      {R"({"first":{"success":{"/lights/2/state/on":false}},"second":{}})",
       {"/lights/2/state/on=false"}, {}, {"Ignoring empty Json element: second"}},
      {"\"text\"", {}, {}, {}},
      {"null", {}, {}, {}},
      {"12", {}, {}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.answer);
    std::unique_ptr<JSONNode> node = zubsdk_lib::JSONWorker::parse(row.answer);
    // When parse() gives no node for a text, the text is wrapped in an array and its first element
    // taken, so a bare value such as 12 can still reach the parser.
    const JSONNode answer = node != nullptr ? *node : readable_json(std::string("[") + row.answer + "]")[0];
    zub_test::LogCapture capture;
    ParseResult result = parser.parse(answer, PARSE_OPTION_RESPONSE);
    EXPECT_EQ(capture.messages(), row.lines);  // ends the capture: failures below are shown
    // Success stays true for error entries, malformed entries and scalars alike, so a caller has
    // to look at the error list to learn that a bridge refused something.
    EXPECT_TRUE(result.success);
    EXPECT_EQ(objects_of(result), row.objects);
    EXPECT_EQ(errors_of(result), row.errors);
    // The same answer without the option: responses are not handed out.
    EXPECT_EQ(parser.parse(answer).get_domain_object_count(), 0u);
  }
}

TEST(ResponseWalkTest, KeyTablesIdentifiersAndTheKeepFlag) {
  parser_util::Storage<clip::Boolean> on;
  parser_util::Storage<clip::String> name;
  // Maps a key segment to a setter and the storage it fills. With depth -1 the last segment is
  // looked up, so "/lights/1/state/on" reaches "on" and the shorter "/lights/2/name" reaches
  // "name".
  const parser_util::ResponseKeyTable table = {
      {"on", {parser_util::set_boolean_get_response, &on}},
      {"name", {parser_util::set_string_get_response, &name}},
  };
  ClipErrorParser errors(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  const JSONNode answer = readable_json(
      R"([{"success":{"/lights/1/state/on":true}},{"success":{"/lights/2/name":"Desk"}},{"success":{"/lights/1/state/bri":9}}])");

  parser_util::Storage<clip::String> identifier;
  // The final true keeps responses whose key has no row in the table, which is why "bri" appears
  // among the objects.
  ParseResult kept = parser_util::parse_response(&table, &errors, answer, -1, &identifier, true);
  EXPECT_EQ(objects_of(kept), (std::vector<std::string>{"/lights/1/state/on=true", "/lights/2/name=Desk",
                                                          "/lights/1/state/bri=9"}));
  ASSERT_NE(identifier, nullptr);
  EXPECT_STREQ(identifier->get(), "1");  // the first success entry's
  ASSERT_NE(on, nullptr);
  EXPECT_TRUE(on->get());
  EXPECT_STREQ(name->get(), "Desk");

  // With the flag off "bri" is dropped, while the two keys found in the table still give
  // responses. A null identifier storage is accepted when the caller does not need the identifier.
  ParseResult dropped = parser_util::parse_response(&table, &errors, answer, -1, nullptr, false);
  EXPECT_EQ(objects_of(dropped), (std::vector<std::string>{"/lights/1/state/on=true", "/lights/2/name=Desk"}));

  // A depth that leaves no key takes no identifier and no setter.
  parser_util::Storage<clip::String> none;
  // The longest key here has four segments, so depth 7 lies past the end of each of them.
  ParseResult shallow = parser_util::parse_response(&table, &errors, answer, 7, &none, false);
  EXPECT_EQ(shallow.get_domain_object_count(), 0u);
  EXPECT_EQ(none, nullptr);

  // Scalar success values have no key: kept only with the flag.
  const JSONNode scalar = readable_json(R"([{"success":"ok"}])");
  EXPECT_EQ(objects_of(parser_util::parse_response(&table, &errors, scalar, -1, nullptr, true)),
            std::vector<std::string>{"success=ok"});
  EXPECT_EQ(parser_util::parse_response(&table, &errors, scalar, -1, nullptr, false).get_domain_object_count(), 0u);
}

TEST(ResponseWalkTest, WithoutAnErrorParserAnErrorEntryFailsTheWalk) {
  zub_test::LogCapture capture;
  // The error entry clears success and is logged, but the walk goes on and still returns the
  // response after it. The key table may be null as well; the keep flag then lets "/a" through.
  ParseResult result =
      parser_util::parse_response(nullptr, nullptr, readable_json(R"([{"error":{"type":1}},{"success":{"/a":1}}])"), 2,
                                  nullptr, true);
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.get_error_count(), 0u);
  EXPECT_EQ(result.get_domain_object_count(), 1u);
  EXPECT_EQ(capture.count_containing("ZubParser: Could not parse found error; no error parser was defined: "), 1u);
}

TEST(CreateResponseParserTest, AppendsTheCreatedObjectAfterTheResponses) {
  CreateTestObjectResponseParser parser;
  EXPECT_EQ(parser.get_type(), CLASS_TYPE_CREATE_GROUP_RESPONSE_PARSER);
  // The created object comes last, and is made even when the answer is empty or holds an error; it
  // then has no identifier. From a path the second segment is taken, not the last: "/groups/3"
  // gives 3 and "/sensors/5/x" gives 5. A number is read as text, so 12 and "12" agree. An object
  // as id gives an empty identifier, not an absent one, hence "object:" in the last row.
  const struct {
    const char* answer;
    std::vector<std::string> objects;
    std::size_t errors;
  } rows[] = {
      {R"([{"success":{"id":"12"}}])", {"id=12", "object:12"}, 0},
      {R"([{"success":{"id":12}}])", {"id=12", "object:12"}, 0},
      {R"([{"success":{"id":"/groups/3"}},{"success":{"/groups/3/lights":["1","2"]}}])",
       {"id=3", R"(/groups/3/lights=["1","2"])", "object:3"}, 0},
      {R"([{"success":{"id":"/sensors/5/x"}}])", {"id=5", "object:5"}, 0},
      {R"([{"error":{"type":301,"address":"/groups","description":"full"}}])", {"object:-"}, 1},
      {"[]", {"object:-"}, 0},
      // An identifier of null or "none": the "id" response is unset and the
      // object has no identifier.
      {R"([{"success":{"id":null}}])", {"id=(unset)", "object:-"}, 0},
      {R"([{"success":{"id":"none"}}])", {"id=(unset)", "object:-"}, 0},
      {R"([{"success":{"id":{"a":1}}}])", {"id=", "object:"}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.answer);
    ParseResult result = parser.parse(readable_json(row.answer), PARSE_OPTION_RESPONSE);
    // An error entry does not clear success here either; it shows in the error count.
    EXPECT_TRUE(result.success);
    EXPECT_EQ(objects_of(result), row.objects);
    EXPECT_EQ(result.get_error_count(), row.errors);
  }
  // A second answer starts afresh.
  ParseResult again = parser.parse(readable_json("[]"), PARSE_OPTION_RESPONSE);
  // The parser has already handled all the rows, so an identifier kept from one of them would
  // appear in place of the dash.
  EXPECT_EQ(objects_of(again), std::vector<std::string>{"object:-"});
  // Without the option the created object is withheld too, not just the responses.
  EXPECT_EQ(parser.parse(readable_json("[]")).get_domain_object_count(), 0u);
}

TEST(AnswerFixturesTest, FixturesReadAsBridgesSendThem) {
  DefaultResponseParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  // parse_response() takes no option and hands the responses out directly. This answer mixes both
  // kinds of entry: seven changes succeed and one is refused.
  ParseResult changes = parser.parse_response(readable_json(zub_test::read_fixture("clip/answer_changes.json")));
  EXPECT_EQ(changes.get_domain_object_count(), 7u);
  EXPECT_EQ(errors_of(changes),
            std::vector<std::string>{"201|/lights/1/state/hue|parameter, hue, is not modifiable. Device is set to off."});
  ParseResult errors = parser.parse_response(readable_json(zub_test::read_fixture("clip/answer_errors.json")));
  EXPECT_EQ(errors.get_error_count(), 4u);
  // Four errors still leave success true, because the answer itself could be read.
  EXPECT_TRUE(errors.success);
}

}  // namespace
}  // namespace zubsdk
