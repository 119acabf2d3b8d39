// Rule, condition and action JSON: the readers with their list rules, the
// writers with their option matrix and address forms, answers, round trips,
// hostile sizes and mutated texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/ClipCondition.h"
#include "src/domain/object/resource/Rule.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubserializer/ZubSerializerProvider.h"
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

// Runs rule, condition and action texts through the parsers and serializers and compares the
// outcome as short strings. A test starts from JSON text or from built objects, goes through
// parser() or written(), and states the result as text, where text_of and list_of give a missing
// value, an unset one and a real one different marks. read_rule names the top node because a rule
// takes its identifier from that name. Later tests chain both directions: the rule from full_rule
// is written, read and written again, and two lists of 50,000 entries are timed against plain JSON
// reading.
std::string text_of(const clip::String* value) {
  // The null test has to come first, because the comparison after it dereferences the pointer.
  if (value == nullptr) return "-";
  if (*value == clip::None()) return "none";
  return value->get();
}

std::unique_ptr<IZubParser> parser(ZubParserType type) {
  std::unique_ptr<IZubParser> made = ZubParserProvider::get_parser(type, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  // EXPECT is used because ASSERT macros return without a value and so do not compile in a
  // function that returns one. The type in the message tells which request failed.
  EXPECT_NE(made, nullptr) << type;
  return made;
}

// Serializes with no bridge version and returns the text. "(null)" stands both for a missing
// serializer and for one that returned no node; as it is not valid JSON, it can't be mistaken for
// written output such as "{}" or "null".
std::string written(ZubSerializerType type, const IDomainObject& object, SerializeOption option) {
  std::unique_ptr<IZubSerializer> serializer = ZubSerializerProvider::get_serializer(type, nullptr);
  EXPECT_NE(serializer, nullptr) << type;
  std::unique_ptr<JSONNode> node = serializer != nullptr ? serializer->serialize(&object, option) : nullptr;
  return node == nullptr ? "(null)" : node->write();
}

// The rule read from an object text (the node named "7" unless the text is
// the top node).
std::unique_ptr<Rule> read_rule(const std::string& text, bool named = true) {
  JSONNode node = readable_json(text);
  // The name becomes the rule's identifier. Without it, as with named = false, the rule has none.
  if (named) node.set_name("7");
  ParseResult result = parser(ZUB_PARSER_TYPE_RULE)->parse(node);
  // The count is checked before the rule is taken, since a taken object no longer counts as part
  // of the result.
  EXPECT_EQ(result.get_domain_object_count(), 1u) << text;
  return result.take_first_domain_object<Rule>();
}

// A list as "n:" + each element's address, or "-" when absent; "n" counts
// the elements and is followed by "(unset)" when the list is unset.
template <typename E>
std::string list_of(const clip::Array<E>* list) {
  if (list == nullptr) return "-";
  std::string text = std::to_string(list->elements().size());
  // An unset list still has an elements() that can be walked, so it shows as "0(unset):", which
  // differs from the "-" of a list that was never there.
  if (*list == clip::None()) text += "(unset)";
  text += ":";
  // An element without an address still adds a "-", so the number of marks matches the count in
  // front: "2: /x -" is one action at /x and one with no address.
  for (const E* element : list->elements()) text += " " + text_of(element->get_address());
  return text;
}

TEST(RuleParserTest, ActionAndConditionListShapes) {
  // Arrays and objects both give lists, and for an object the member names "a" and "b" leave no
  // trace. An empty array or object gives a list that is unset, while a text, a number or null
  // gives no list. In the last row three children become two elements: the error entry is dropped,
  // and 5 stays as an element without an address.
  const struct {
    const char* value;  // of "actions" and "conditions"
    const char* list;
  } rows[] = {
      {R"([{"address": "/lights/1/state"}, {"address": "/groups/2/action"}])", "2: /lights/1/state /groups/2/action"},
      {R"({"a": {"address": "/lights/1/state"}, "b": {"address": "/sensors/3/state"}})",
       "2: /lights/1/state /sensors/3/state"},
      {"[]", "0(unset):"},
      {"{}", "0(unset):"},
      {R"("text")", "-"},
      {"12", "-"},
      {"null", "-"},
      // A child that holds an error entry reads as nothing and is dropped;
      // scalars read as an action or condition without values.
      {R"([[{"error": {"type": 1}}], {"address": "/x"}, 5])", "2: /x -"},
  };
  for (const auto& row : rows) {
    // The same value goes under both keys, so one row holds the action reader and the condition
    // reader to the same list rules.
    std::unique_ptr<Rule> rule =
        read_rule(std::string(R"({"name": "r", "actions": )") + row.value + R"(, "conditions": )" + row.value + "}");
    ASSERT_NE(rule, nullptr) << row.value;
    EXPECT_EQ(list_of(rule->get_actions()), row.list) << row.value;
    EXPECT_EQ(list_of(rule->get_conditions()), row.list) << row.value;
    // Every child read belongs to the rule.
    const IDomainObject* owner = rule.get();
    // The rows with a text, a number or null leave the list null, so it must be tested before its
    // elements are walked.
    if (rule->get_actions() != nullptr) {
      for (const ClipAction* action : rule->get_actions()->elements()) EXPECT_EQ(action->get_parent(), owner);
    }
    if (rule->get_conditions() != nullptr) {
      for (const ClipCondition* condition : rule->get_conditions()->elements()) {
        EXPECT_EQ(condition->get_parent(), owner);
      }
    }
  }
  // An absent key gives a null list, the same as a value of the wrong kind, and unlike "[]", which
  // gives an unset list.
  std::unique_ptr<Rule> without = read_rule(R"({"name": "r"})");
  EXPECT_EQ(without->get_actions(), nullptr);
  EXPECT_EQ(without->get_conditions(), nullptr);
}

TEST(RuleParserTest, ActionsKeepTheirBodyAsJsonText) {
  // The sub address is the address without its "/api/u1" start, and equals the address where there
  // is no such start. The body is kept as compact text, so {"on": true, "bri": 5} loses its
  // spaces. A body that is a JSON string gives an empty text, while an absent body gives "-".
  // Likewise a null method is "none" and an absent one "-".
  const struct {
    const char* action;
    const char* address;
    const char* sub_address;
    const char* method;
    const char* body;
  } rows[] = {
      {R"({"address": "/api/u1/lights/1/state", "method": "PUT", "body": {"on": true, "bri": 5}})",
       "/api/u1/lights/1/state", "/lights/1/state", "PUT", R"({"on":true,"bri":5})"},
      {R"({"address": "/groups/0/action", "method": "PUT", "body": [1, 2]})", "/groups/0/action", "/groups/0/action",
       "PUT", "[1,2]"},
      {R"({"address": "/x", "body": "on"})", "/x", "/x", "-", ""},
      {R"({"method": null})", "-", "-", "none", "-"},
  };
  for (const auto& row : rows) {
    ParseResult result = parser(ZUB_PARSER_TYPE_CLIP_ACTION)->parse(readable_json(row.action));
    std::unique_ptr<ClipAction> action = result.take_first_domain_object<ClipAction>();
    ASSERT_NE(action, nullptr) << row.action;
    EXPECT_EQ(text_of(action->get_address()), row.address) << row.action;
    EXPECT_EQ(text_of(action->get_sub_address()), row.sub_address) << row.action;
    EXPECT_EQ(text_of(action->get_method()), row.method) << row.action;
    EXPECT_EQ(text_of(action->get_body()), row.body) << row.action;
    // The type stays NONE even for addresses of lights and groups: the reader does not derive it
    // from the address.
    EXPECT_EQ(action->get_action_type(), CLIP_ACTION_TYPE_NONE);
  }
}

TEST(RuleParserTest, ConditionOperators) {
  // Operator names must match exactly, including case and inner spaces: "eq" is known, "EQ" and
  // "equals" are not. An unknown operator does not reject the condition, which keeps its address
  // and value and is written back without an operator.
  const struct {
    const char* op;
    const char* written;  // the operator written back, "" for none
  } rows[] = {
      {"\"eq\"", "eq"},         {"\"not stable\"", "not stable"}, {"\"not in\"", "not in"}, {"\"ddx\"", "ddx"},
      {"\"equals\"", ""},       {"\"EQ\"", ""},
  };
  for (const auto& row : rows) {
    // The capture is made inside the loop so that the count at the end of a row covers that row's
    // parse and write alone.
    zub_test::LogCapture log;
    ParseResult result = parser(ZUB_PARSER_TYPE_CLIP_CONDITION)
                             ->parse(readable_json(std::string(R"({"address": "/sensors/2/state/presence", "operator": )") +
                                          row.op + R"(, "value": 12})"));
    std::unique_ptr<ClipCondition> condition = result.take_first_domain_object<ClipCondition>();
    ASSERT_NE(condition, nullptr) << row.op;
    // The number 12 is held as text, which is why the expected JSON below has it in quotes.
    EXPECT_EQ(text_of(condition->get_value()), "12");
    // An empty row.written has the terminating zero as its first character, so the operator key is
    // left out of the expected text for unknown operators.
    const std::string expected = std::string(R"({"address":"/sensors/2/state/presence",)") +
                                 (*row.written ? std::string(R"("operator":")") + row.written + "\"," : "") +
                                 R"("value":"12"})";
    EXPECT_EQ(written(ZUB_SERIALIZER_TYPE_CLIP_CONDITION, *condition, SERIALIZE_OPTION_DEFAULT), expected) << row.op;
    // An unknown operator logs exactly one line over reading and writing together, so the writer
    // adds no second line for the missing operator.
    EXPECT_EQ(log.count_containing("Could not find map entry"), *row.written ? 0u : 1u) << row.op;
  }
}

TEST(RuleParserTest, IdentifierComesFromTheMemberName) {
  EXPECT_EQ(read_rule(R"({"name": "top"})", false)->get_identifier(), nullptr);
  // With the collection option the top node is a map of rules, and each member's name becomes an
  // identifier. The rules keep the order of the text: sorted as strings, "12" would come before
  // "3".
  ParseResult collection = parser(ZUB_PARSER_TYPE_RULE)
                               ->parse(readable_json(R"({"3": {"name": "a"}, "12": {"name": "b", "status": "looperror"}})"),
                                       PARSE_OPTION_COLLECTION);
  ASSERT_EQ(collection.get_domain_object_count(), 2u);
  EXPECT_EQ(text_of(collection.get_domain_objects()[0]->get_identifier()), "3");
  EXPECT_EQ(text_of(collection.get_domain_objects()[1]->get_identifier()), "12");
}

TEST(RuleParserTest, ErrorAnswersGiveNoRule) {
  // The error's address names rule 9, yet no rule may be built from it. The outcome must be the
  // same for all three options: no object and one error.
  const std::string errors = R"([{"error": {"type": 3, "address": "/rules/9", "description": "not available"}}])";
  for (const ParseOption option : {PARSE_OPTION_DEFAULT, PARSE_OPTION_RESPONSE, PARSE_OPTION_COLLECTION}) {
    ParseResult result = parser(ZUB_PARSER_TYPE_RULE)->parse(readable_json(errors), option);
    EXPECT_EQ(result.get_domain_object_count(), 0u) << option;
    EXPECT_EQ(result.get_error_count(), 1u) << option;
  }
}

TEST(RuleParserTest, UpdateAnswerEndsWithTheConfirmedRule) {
  // The three success entries are merged into a single rule, and the identifier 4 comes from their
  // addresses. The error entry in the same answer is counted separately and does not stop the
  // merge.
  ParseResult result = parser(ZUB_PARSER_TYPE_RULE)
                           ->parse(readable_json(R"([{"success": {"/rules/4/name": "Wake"}},
                                          {"success": {"/rules/4/status": "disabled"}},
                                          {"success": {"/rules/4/actions": [{"address": "/groups/1/action"}]}},
                                          {"error": {"type": 7, "address": "/rules/4/owner", "description": "x"}}])"),
                                   PARSE_OPTION_RESPONSE);
  EXPECT_EQ(result.get_error_count(), 1u);
  // The merged rule comes after the response objects, so it is taken from the end. Taking it
  // lowers the count, which is why the next count is 3, one for each success entry.
  std::unique_ptr<Rule> rule = result.take_last_domain_object<Rule>();
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(result.get_domain_object_count(), 3u);  // the responses
  EXPECT_EQ(text_of(rule->get_identifier()), "4");
  EXPECT_EQ(text_of(rule->get_name()), "Wake");
  ASSERT_NE(rule->get_status(), nullptr);
  EXPECT_EQ(rule->get_status()->get(), clip::RULE_STATUS_TYPE_DISABLED);
  EXPECT_EQ(list_of(rule->get_actions()), "1: /groups/1/action");
  // No entry confirmed conditions, so they stay null instead of becoming an empty list. A caller
  // can thus tell "not mentioned" from "empty".
  EXPECT_EQ(rule->get_conditions(), nullptr);
}

TEST(RuleParserTest, CreateAnswerGivesARuleWithTheNewIdentifier) {
  std::unique_ptr<IZubParser> create = parser(ZUB_PARSER_TYPE_CREATE_RULE_RESPONSE);
  EXPECT_EQ(create->get_type(), CLASS_TYPE_CREATE_RULE_RESPONSE_PARSER);
  // The answer gives the new id as a path, and the identifier is its last part: "/rules/15"
  // becomes "15".
  ParseResult result = create->parse(readable_json(R"([{"success": {"id": "/rules/15"}}])"), PARSE_OPTION_RESPONSE);
  std::unique_ptr<Rule> rule = result.take_last_domain_object<Rule>();
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(text_of(rule->get_identifier()), "15");
}

// A rule holding every attribute, with two conditions and two actions.
std::unique_ptr<Rule> full_rule(const clip::RuleStatus& status) {
  // These locals end with the function while the returned rule is read afterwards, so the helper
  // relies on the objects not holding on to the pointers they are given. The action address has
  // its "/api/user-x" start on purpose, to show that the rule writer removes it.
  const clip::String id("5"), name("Motion"), owner("owner-x"), on_address("/sensors/2/state/presence"),
      value("true"), action_address("/api/user-x/groups/1/action"), method("PUT"), body(R"({"on":true})");
  // The dates count milliseconds since 1970 in UTC: 1765000000000 is 2025-12-06T05:46:40 and the
  // 1764000000000 below is 2025-11-24T16:00:00, the texts the option matrix expects.
  const clip::Date triggered(zubsdk_lib::Date(uint64_t{1765000000000}));
  const clip::Date created(zubsdk_lib::Date(uint64_t{1764000000000}));
  const clip::Integer times(42);
  const clip::Boolean recycle(false);
  Rule::Conditions conditions;
  const ClipCondition presence(&on_address, &clip::ClipConditionOperator::EQ, &value, nullptr, nullptr, nullptr);
  // This condition has no value, so its written form must lack the "value" key, unlike the EQ
  // condition before it.
  const ClipCondition changed(&on_address, &clip::ClipConditionOperator::DX, nullptr, nullptr, nullptr, nullptr);
  conditions.add(&presence);
  conditions.add(&changed);
  Rule::Actions actions;
  const ClipAction light(&action_address, &method, &body, CLIP_ACTION_TYPE_NONE, nullptr, nullptr, nullptr, nullptr);
  // An action without a body is still written with "body":{}, as the expected lists in the option
  // matrix show.
  const ClipAction bodiless(&action_address, &method, nullptr, CLIP_ACTION_TYPE_NONE, nullptr, nullptr, nullptr,
                            nullptr);
  actions.add(&light);
  actions.add(&bodiless);
  return std::make_unique<Rule>(&id, &name, &owner, &conditions, &actions, &status, &triggered, &created, &times,
                                &recycle);
}

TEST(RuleSerializerTest, OptionMatrix) {
  // The lists are the same for every option, so the rows differ just in the attributes before
  // them. Conditions come before actions, and the addresses are already in their short form.
  const std::string lists =
      R"("conditions":[{"address":"/sensors/2/state/presence","operator":"eq","value":"true"},)"
      R"({"address":"/sensors/2/state/presence","operator":"dx"}],)"
      R"("actions":[{"address":"/groups/1/action","method":"PUT","body":{"on":true}},)"
      R"({"address":"/groups/1/action","method":"PUT","body":{}}])";
  // Recycle is written for CREATE and ALL, status for ALL and UPDATE. An update carries the status
  // when it is enabled or disabled, but leaves out LOOP_ERROR. The option value 9, which the other
  // rows don't use, gives the same keys as DEFAULT.
  const struct {
    SerializeOption option;
    const clip::RuleStatus* status;
    std::string expected;
  } rows[] = {
      {SERIALIZE_OPTION_DEFAULT, &clip::RuleStatus::ENABLED, R"({"name":"Motion",)" + lists + "}"},
      {SERIALIZE_OPTION_ALL, &clip::RuleStatus::ENABLED,
       R"({"name":"Motion","owner":"owner-x","lasttriggered":"2025-12-06T05:46:40","created":"2025-11-24T16:00:00",)"
       R"("timestriggered":42,"status":"enabled","recycle":false,)" + lists + "}"},
      {SERIALIZE_OPTION_CREATE, &clip::RuleStatus::ENABLED, R"({"name":"Motion","recycle":false,)" + lists + "}"},
      {SERIALIZE_OPTION_UPDATE, &clip::RuleStatus::ENABLED, R"({"name":"Motion","status":"enabled",)" + lists + "}"},
      {SERIALIZE_OPTION_UPDATE, &clip::RuleStatus::DISABLED, R"({"name":"Motion","status":"disabled",)" + lists + "}"},
      {SERIALIZE_OPTION_UPDATE, &clip::RuleStatus::LOOP_ERROR, R"({"name":"Motion",)" + lists + "}"},
      {SERIALIZE_OPTION_CREATE, &clip::RuleStatus::LOOP_ERROR, R"({"name":"Motion","recycle":false,)" + lists + "}"},
      {static_cast<SerializeOption>(9), &clip::RuleStatus::ENABLED, R"({"name":"Motion",)" + lists + "}"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(written(ZUB_SERIALIZER_TYPE_RULE, *full_rule(*row.status), row.option), row.expected) << row.option;
  }
}

TEST(RuleSerializerTest, ActionsOfRulesCarryTheSubAddressSchedulesTheWholeOne) {
  const clip::String address("/api/user-x/lights/3/state"), method("PUT"), body(R"({"bri":1})");
  // One action goes through both serializers, so the difference in address comes from the
  // serializer type alone. The method and body are the same in both.
  const ClipAction action(&address, &method, &body, CLIP_ACTION_TYPE_NONE, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(written(ZUB_SERIALIZER_TYPE_CLIP_ACTION, action, SERIALIZE_OPTION_DEFAULT),
            R"({"address":"/api/user-x/lights/3/state","method":"PUT","body":{"bri":1}})");
  EXPECT_EQ(written(ZUB_SERIALIZER_TYPE_RULE_CLIP_ACTION, action, SERIALIZE_OPTION_DEFAULT),
            R"({"address":"/lights/3/state","method":"PUT","body":{"bri":1}})");
}

TEST(RuleSerializerTest, BodiesThatAreNoJsonObjectAreLeftOut) {
  const clip::String address("/x"), method("PUT");
  // An absent body becomes {}, whereas an empty text is invalid JSON and leaves the key out. An
  // array is kept as it is. A JSON string such as "on" parses, but is refused with the same log
  // line as the broken texts.
  const struct {
    const char* body;  // null: absent
    const char* expected;
    bool logged;
  } rows[] = {
      {nullptr, R"({"address":"/x","method":"PUT","body":{}})", false},
      {"[1]", R"({"address":"/x","method":"PUT","body":[1]})", false},
      {"\"on\"", R"({"address":"/x","method":"PUT"})", true},
      {"", R"({"address":"/x","method":"PUT"})", true},
      {"{\"on\":", R"({"address":"/x","method":"PUT"})", true},
  };
  for (const auto& row : rows) {
    zub_test::LogCapture log;
    // A null pointer stands for the absent body, which must stay distinct from a string holding
    // "". The string is declared before the action that receives its pointer, so it outlives it.
    const std::unique_ptr<clip::String> body = row.body ? std::make_unique<clip::String>(row.body) : nullptr;
    const ClipAction action(&address, &method, body.get(), CLIP_ACTION_TYPE_NONE, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(written(ZUB_SERIALIZER_TYPE_CLIP_ACTION, action, SERIALIZE_OPTION_DEFAULT), row.expected)
        << (row.body ? row.body : "(absent)");
    EXPECT_EQ(log.count_containing("ClipActionParser: invalid json"), row.logged ? 1u : 0u);
  }
}

TEST(RuleSerializerTest, EmptyListsWriteNoKeyAndOtherKindsNothing) {
  // Empty arrays are read as unset lists, and these are written without a key even with ALL.
  // Attributes missing from the text are skipped in the same way, which leaves just the name.
  std::unique_ptr<Rule> rule = read_rule(R"({"name": "r", "actions": [], "conditions": []})");
  EXPECT_EQ(written(ZUB_SERIALIZER_TYPE_RULE, *rule, SERIALIZE_OPTION_ALL), R"({"name":"r"})");
  const ClipCondition condition;
  // A serializer handed an object of another kind returns no node rather than an empty object. The
  // line after the loop checks this the other way round, with a rule given to the condition
  // serializer.
  for (const ZubSerializerType type : {ZUB_SERIALIZER_TYPE_RULE, ZUB_SERIALIZER_TYPE_CLIP_ACTION}) {
    EXPECT_EQ(written(type, condition, SERIALIZE_OPTION_ALL), "(null)") << type;
  }
  EXPECT_EQ(written(ZUB_SERIALIZER_TYPE_CLIP_CONDITION, *rule, SERIALIZE_OPTION_ALL), "(null)");
}

TEST(RuleJsonTest, RuleWrittenWithAllReadsBackTheSame) {
  std::unique_ptr<Rule> original = full_rule(clip::RuleStatus::ENABLED);
  const std::string first = written(ZUB_SERIALIZER_TYPE_RULE, *original, SERIALIZE_OPTION_ALL);
  std::unique_ptr<Rule> read = read_rule(first);
  ASSERT_NE(read, nullptr);
  // Texts are compared, not objects, because writing shortens the action addresses: the original
  // holds "/api/user-x/groups/1/action" and the read rule "/groups/1/action". The identifiers
  // differ too, 5 and 7, but the identifier is not part of the written text.
  EXPECT_EQ(written(ZUB_SERIALIZER_TYPE_RULE, *read, SERIALIZE_OPTION_ALL), first);
  EXPECT_EQ(list_of(read->get_actions()), "2: /groups/1/action /groups/1/action");
  EXPECT_EQ(list_of(read->get_conditions()), "2: /sensors/2/state/presence /sensors/2/state/presence");
  EXPECT_TRUE(read->get_times_triggered()->get() == 42);
}

TEST(RuleJsonTest, HostileListSizesParseInLinearTime) {
  constexpr int COUNT = 50000;
  std::string text = R"({"name": "huge", "actions": [)";
  for (int i = 0; i < COUNT; ++i) {
    text += (i ? "," : "");
    text += R"({"address": "/lights/)" + std::to_string(i) + R"(/state", "method": "PUT", "body": {"on": true}})";
  }
  text += R"(], "conditions": [)";
  for (int i = 0; i < COUNT; ++i) {
    text += (i ? "," : "");
    text += R"({"address": "/sensors/)" + std::to_string(i) + R"(/state/buttonevent", "operator": "eq", "value": "1"})";
  }
  text += "]}";
  // The budget is ten times what reading the same text as JSON takes (a
  // linear pass); the rule reader writes and reads each list once more and
  // makes two objects per entry, which stays well within it, while work
  // that grows with the square of the count (lists grown a few places at a
  // time, say) does not.
  std::unique_ptr<JSONNode> node;
  const auto read_json = [&] {
    return zub_test::time_of([&] {
      // Each timed run parses the text anew, and node keeps the latest tree. The rule reader below
      // dereferences node, so this baseline has to run before it.
      node = zubsdk_lib::JSONWorker::parse(text);
      node->set_name("7");
    });
  };
  // The parser is made outside the timed part, so that its creation does not count towards the
  // reading time.
  std::unique_ptr<IZubParser> rule_parser = parser(ZUB_PARSER_TYPE_RULE);
  // The result is declared outside the lambda so that the rule of the last timed run can be taken
  // and checked afterwards.
  ParseResult result;
  const auto read_rule = [&] { return zub_test::time_of([&] { result = rule_parser->parse(*node); }); };
  EXPECT_TRUE(zub_test::costs_less_than(10.0, read_json, read_rule));
  std::unique_ptr<Rule> rule = result.take_first_domain_object<Rule>();
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->get_actions()->elements().size(), static_cast<std::size_t>(COUNT));
  EXPECT_EQ(rule->get_conditions()->elements().size(), static_cast<std::size_t>(COUNT));
  // Writing it back stays linear too.
  std::size_t written_size = 0;
  const auto write_rule = [&] {
    return zub_test::time_of(
        [&] { written_size = written(ZUB_SERIALIZER_TYPE_RULE, *rule, SERIALIZE_OPTION_ALL).size(); });
  };
  EXPECT_TRUE(zub_test::costs_less_than(10.0, read_json, write_rule));
  // Either list alone would fall short of half. With five-digit numbers, an action and a condition
  // with their commas take 74 + 80 = 154 characters of input, while the written condition, without
  // spaces, takes 75 with its comma, less than the 77 needed.
  EXPECT_GT(written_size, text.size() / 2);
}

TEST(RuleJsonTest, MutatedRuleTextsThroughEveryParser) {
  // The counts are declared outside the macro because ASSERT_NO_THROW runs its statement in a
  // scope of its own.
  zub_test::FuzzCounts counts;
  ASSERT_NO_THROW(counts = zub_test::fuzz_clip_texts({zub_test::read_fixture("clip/rules.json"),
                                                      zub_test::read_fixture("clip/answer_rule_update.json")},
                                                     120, 114));
  // Without this check the test would also pass if no mutated text ever gave an object, and then
  // nothing past the first rejection would have been tried.
  EXPECT_GT(counts.objects, 0u);
}

}  // namespace
}  // namespace zubsdk
