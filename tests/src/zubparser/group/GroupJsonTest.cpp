// Group JSON: the group readers' cases as tables, the writer's option
// matrix, round trips (an incomplete group written again does not grow) and
// a group of 50,000 light identifiers read and written in linear time.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/GroupLightLocation.h"
#include "src/domain/object/resource/GroupState.h"
#include "src/domain/object/resource/GroupStream.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/group/GroupPartSerializers.h"
#include "src/zubserializer/group/GroupSerializer.h"
#include "test_support/ClipJson.h"
#include "test_support/GrowthRatio.h"

namespace zubsdk {
namespace {

using zub_test::json;
using zub_test::keys_of;
using zub_test::text_of;

// Each call gets its own parser, which callers use as a temporary. Whatever they keep, a
// ParseResult or an object taken from it, has to outlive that parser.
std::unique_ptr<IZubParser> parser_of(ZubParserType type) {
  return ZubParserProvider::get_parser(type, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
}

// The id is passed as the name of the JSON node, since a group's text does not hold its own
// identifier. The writer puts it back in the same place, which is what lets the round trip below
// pass get_name() in here.
std::unique_ptr<Group> read_group(const std::string& text, const std::string& id = "5") {
  return parser_of(ZUB_PARSER_TYPE_GROUP)->parse(json(text, id)).take_first_domain_object<Group>();
}

// Shows a missing value as "-" and a present one without content as "(unset)", so the tables can
// tell the two apart in one string column.
std::string text(const clip::String* value) {
  if (value == nullptr) return "-";
  return *value == clip::None() ? "(unset)" : value->get();
}

std::string ids_of(const Group& group) {
  // No list at all prints "-", while an empty list prints "[]". The reader keeps these apart, and
  // the tables rely on it.
  if (group.get_light_identifiers() == nullptr) return "-";
  std::string ids;
  for (const clip::String* id : group.get_light_identifiers()->get()) ids += (ids.empty() ? "" : ",") + text(id);
  return "[" + ids + "]";
}

std::string flag(const clip::Boolean* value) {
  if (value == nullptr) return "-";
  return *value == clip::None() ? "(unset)" : (value->get() ? "true" : "false");
}

TEST(GroupParserTest, LightListAndCompleteness) {
  // Both null and the string "none" become an unset entry, wherever they stand in the list, and
  // one such entry makes the group incomplete. An empty list and a missing list both count as
  // complete.
  const struct {
    const char* lights;  // the "lights" member, or "" for none
    const char* ids;
    const char* complete;
  } rows[] = {
      {R"("lights":["1",null])", "[1,(unset)]", "false"},
      {R"("lights":["1","none","2"])", "[1,(unset),2]", "false"},
      {R"("lights":["1","2"])", "[1,2]", "true"},
      {R"("lights":[])", "[]", "true"},
      {"", "-", "true"},
  };
  for (const auto& row : rows) {
    std::unique_ptr<Group> group = read_group(std::string("{\"name\":\"Hall\",") + row.lights + "\"type\":\"Room\"}");
    // A row with a list needs a comma after it, so the group is read again from text that has one
    // and the first result is dropped. A row without a list keeps the first read, where the comma
    // after the name is already enough.
    if (row.lights[0] != '\0') group = read_group(std::string("{\"name\":\"Hall\",") + row.lights + ",\"type\":\"Room\"}");
    ASSERT_NE(group, nullptr) << row.lights;
    EXPECT_EQ(ids_of(*group), row.ids) << row.lights;
    EXPECT_EQ(flag(group->get_is_complete()), row.complete) << row.lights;
    EXPECT_EQ(text(group->get_identifier()), "5");
    EXPECT_EQ(text(group->get_name()), "Hall");
  }
}

TEST(GroupParserTest, UniqueIdAndModelIdOnlyForLuminairesAndLightSources) {
  // A light source keeps its unique id but not its model id, a luminaire keeps both, and the other
  // types keep neither although the JSON holds both. The type column carries its own quotes so
  // that a bare null can be given too.
  const struct {
    const char* type;
    const char* unique_id;
    const char* model_id;
  } rows[] = {
      {"\"LightGroup\"", "-", "-"}, {"\"Room\"", "-", "-"},       {"\"Entertainment\"", "-", "-"},
      {"\"LightSource\"", "u", "-"}, {"\"Luminaire\"", "u", "m"}, {"null", "-", "-"},
  };
  for (const auto& row : rows) {
    std::unique_ptr<Group> group =
        read_group(std::string(R"({"uniqueid":"u","modelid":"m","type":)") + row.type + "}");
    ASSERT_NE(group, nullptr) << row.type;
    EXPECT_EQ(text(group->get_unique_id()), row.unique_id) << row.type;
    EXPECT_EQ(text(group->get_model_id()), row.model_id) << row.type;
  }
  // A missing type is treated like a null one: the unique id in the text is not taken over.
  std::unique_ptr<Group> without_type = read_group(R"({"uniqueid":"u","modelid":"m"})");
  EXPECT_EQ(without_type->get_unique_id(), nullptr);
}

std::string location_text(const GroupLightLocation* location) {
  const auto coordinate = [](const clip::Double* value) {
    if (value == nullptr) return std::string("-");
    // std::to_string writes six decimals and the text is then cut to four characters, not rounded.
    // So 0.1 becomes "0.100000" and then "0.10", while -1 becomes "-1.000000" and then "-1.0",
    // because the sign takes up one place.
    return *value == clip::None() ? std::string("(unset)") : std::to_string(value->get()).substr(0, 4);
  };
  return text(location->get_light_identifier()) + ":" + coordinate(location->get_x()) + "," +
         coordinate(location->get_y()) + "," + coordinate(location->get_z());
}

TEST(GroupParserTest, StateStreamAndLocations) {
  std::unique_ptr<Group> group = read_group(R"({"type":"Entertainment","class":"TV","recycle":true,
      "state":{"any_on":true,"all_on":false},
      "stream":{"active":true,"owner":"app-7","proxymode":"manual","proxynode":"/lights/1"},
      "locations":{"1":[0.1,0.2,0.3],"2":[0.5,0.5],"3":[null,1,"none"],"4":"left"}})");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(*group->get_group_class(), clip::GroupClass::TV);
  EXPECT_EQ(flag(group->get_recycle()), "true");
  EXPECT_EQ(flag(group->get_group_state()->get_any_on()), "true");
  EXPECT_EQ(flag(group->get_group_state()->get_all_on()), "false");
  const GroupStream* stream = group->get_stream();
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(flag(stream->is_active()), "true");
  EXPECT_EQ(text(stream->get_owner()), "app-7");
  EXPECT_EQ(*stream->get_proxy_mode(), clip::ProxyMode::MANUAL);
  EXPECT_EQ(text(stream->get_proxy_node()), "/lights/1");
  std::string locations;
  for (const GroupLightLocation* location : group->get_light_locations()->get()) {
    locations += location_text(location) + " ";
  }
  // Every member of "locations" gives an entry, even a bad one. Light 2 has two numbers instead of
  // three and loses all its coordinates, light 4 is a string and has none, but in light 3 null and
  // "none" are unset one by one and the 1 between them is kept.
  EXPECT_EQ(locations, "1:0.10,0.20,0.30 2:-,-,- 3:(unset),1.00,(unset) 4:-,-,- ");

  // Parts that are no JSON object are left out; the group is still made.
  group = read_group(R"({"name":"x","state":"on","stream":5,"locations":null})");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->get_group_state(), nullptr);
  EXPECT_EQ(group->get_stream(), nullptr);
  EXPECT_EQ(group->get_light_locations(), nullptr);
  group = read_group(R"({"locations":{}})");
  // An empty object gives an empty list, whereas the null above gave no list. The writer tests
  // depend on this difference as well.
  ASSERT_NE(group->get_light_locations(), nullptr);
  EXPECT_EQ(group->get_light_locations()->get().size(), 0u);
}

TEST(GroupParserTest, ErrorEntriesGiveNoGroup) {
  ParseResult result =
      parser_of(ZUB_PARSER_TYPE_GROUP)->parse(json(R"([{"error":{"type":3,"address":"/groups/9","description":"gone"}}])"));
  EXPECT_EQ(result.get_error_count(), 1u);
  EXPECT_EQ(result.get_domain_object_count(), 0u);
}

TEST(GroupParserTest, AnswersToGroupRequests) {
  // The identifier comes out of the address: "/groups/3/name" gives "3", and an id of "/groups/7"
  // gives "7". Several success entries are gathered into one group, as with any_on and active in
  // the third row. An id of null yields no group, even though a usable name entry follows it.
  const struct {
    const char* answer;
    const char* id;  // nullptr: no group
    const char* name;
    const char* ids;
    const char* any_on;
    const char* active;
    std::size_t errors;
  } rows[] = {
      {R"([{"success":{"/groups/3/name":"Desk"}}])", "3", "Desk", "-", "-", "-", 0},
      {R"([{"success":{"id":"/groups/7"}},{"success":{"/groups/7/lights":["1","2"]}}])", "7", "-", "[1,2]", "-", "-", 0},
      {R"([{"success":{"/groups/4/state/any_on":true}},{"success":{"/groups/4/stream/active":false}}])", "4", "-", "-",
       "true", "false", 0},
      {R"([{"success":{"id":null}},{"success":{"/groups/4/name":"x"}}])", nullptr, "", "", "", "", 0},
      {R"([{"error":{"type":7,"address":"/groups/3/name","description":"invalid value"}}])", nullptr, "", "", "", "", 1},
  };
  for (const auto& row : rows) {
    ParseResult result = parser_of(ZUB_PARSER_TYPE_GROUP)->parse_response(json(row.answer));
    EXPECT_EQ(result.get_error_count(), row.errors) << row.answer;
    std::unique_ptr<Group> group = result.take_last_domain_object<Group>();
    // Rows without a group leave their other columns empty, and the loop moves on before it
    // compares them.
    if (row.id == nullptr) {
      EXPECT_EQ(group, nullptr) << row.answer;
      continue;
    }
    ASSERT_NE(group, nullptr) << row.answer;
    EXPECT_EQ(text(group->get_identifier()), row.id);
    EXPECT_EQ(text(group->get_name()), row.name);
    EXPECT_EQ(ids_of(*group), row.ids);
    ASSERT_NE(group->get_group_state(), nullptr);  // always present
    ASSERT_NE(group->get_stream(), nullptr);
    EXPECT_EQ(flag(group->get_group_state()->get_any_on()), row.any_on) << row.answer;
    EXPECT_EQ(flag(group->get_stream()->is_active()), row.active) << row.answer;
    // An answer confirms single values, so type and completeness stay null here. A full read
    // differs: there even a group without a light list is marked complete.
    EXPECT_EQ(group->get_group_type(), nullptr);
    EXPECT_EQ(group->get_is_complete(), nullptr);
  }
  // Locations in an answer sit one level deeper than the other values, as an object keyed by
  // light. The numbers 1, 0 and -1 come back as "1.00", "0.00" and "-1.0" because of the four
  // character cut in location_text.
  ParseResult located = parser_of(ZUB_PARSER_TYPE_GROUP)
                            ->parse_response(json(R"([{"success":{"/groups/2/locations":{"9":[1,0,-1]}}}])"));
  std::unique_ptr<Group> group = located.take_last_domain_object<Group>();
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->get_light_locations()->get().size(), 1u);
  EXPECT_EQ(location_text(group->get_light_locations()->get()[0]), "9:1.00,0.00,-1.0");
}

// The create answer gives the bare id "12" where the group answer above gave a path, and the
// resulting group holds it unchanged.
TEST(CreateGroupResponseParserTest, TheNewGroupHoldsTheGivenIdentifier) {
  ParseResult result =
      parser_of(ZUB_PARSER_TYPE_CREATE_GROUP_RESPONSE)->parse_response(json(R"([{"success":{"id":"12"}}])"));
  std::unique_ptr<Group> group = result.take_last_domain_object<Group>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(text(group->get_identifier()), "12");
  EXPECT_EQ(parser_of(ZUB_PARSER_TYPE_CREATE_GROUP_RESPONSE)->get_type(), 110);
}

// --- writer -------------------------------------------------------------------------

std::unique_ptr<Group> full_group(const char* complete = nullptr, bool empty_locations = false) {
  // The type must be Luminaire: it is the one type in the reader's table that keeps both uniqueid
  // and modelid, and without them the ALL row of the writer test would lack two keys.
  std::unique_ptr<Group> group = read_group(R"({"name":"TV","lights":["1","2"],"type":"Luminaire","class":"TV",
      "uniqueid":"02:11","modelid":"ZQA105","recycle":false,"state":{"any_on":true,"all_on":false},
      "stream":{"active":false,"owner":"app","proxymode":"auto","proxynode":"/lights/2"},
      "locations":{"1":[0.5,0.5,0],"2":[-0.5,0.5,0]}})", "8");
  // The list is a temporary that lives until the end of this statement, so its pointer is good for
  // the length of the call and no longer.
  if (empty_locations) group->set_light_locations(std::make_unique<Group::LightLocations>(zubsdk_lib::Vector<GroupLightLocation*>()).get(), nullptr);
  // Without an argument the completeness stays as the reader set it. With "true" or "false" the
  // group is built anew around a chosen flag, which allows an incomplete group whose list has no
  // unset entry, a state that reading does not give.
  if (complete != nullptr) {
    const clip::Boolean flag(std::string(complete) == "true");
    // These arguments point into the group read above and at a local flag, and both end with this
    // function. The tests go on using the returned group, so the constructor must not merely keep
    // the pointers.
    return std::make_unique<Group>(group->get_identifier(), group->get_name(), group->get_group_type(),
                                   group->get_group_class(), group->get_model_id(), group->get_unique_id(),
                                   group->get_light_identifiers(), group->get_recycle(), group->get_group_state(),
                                   group->get_light_locations(), group->get_stream(), &flag);
  }
  return group;
}

std::string stream_keys(const zubsdk_lib::JSONNode* node) {
  const zubsdk_lib::JSONNode* stream = node->find("stream");
  return stream == nullptr ? "-" : keys_of(stream);
}

TEST(GroupSerializerTest, KeysWrittenByOption) {
  const std::unique_ptr<Group> group = full_group();
  // ALL alone writes the identifier as node name, the model and unique ids, the state and the
  // stream's owner. CREATE adds recycle to the default keys but leaves out the stream's active
  // flag, and UPDATE leaves out the type. Key order is part of the comparison.
  const struct {
    SerializeOption option;
    const char* keys;
    const char* stream;
    const char* name;
  } rows[] = {
      {SERIALIZE_OPTION_DEFAULT, "name,lights,type,class,locations,stream", "active,proxymode,proxynode", ""},
      {SERIALIZE_OPTION_ALL, "name,lights,type,modelid,uniqueid,class,recycle,state,locations,stream",
       "active,owner,proxymode,proxynode", "8"},
      {SERIALIZE_OPTION_CREATE, "name,lights,type,class,recycle,locations,stream", "proxymode,proxynode", ""},
      {SERIALIZE_OPTION_UPDATE, "name,lights,class,locations,stream", "active,proxymode,proxynode", ""},
  };
  for (const auto& row : rows) {
    const auto node = GroupSerializer().serialize(group.get(), row.option);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(keys_of(node.get()), row.keys) << row.option;
    EXPECT_EQ(stream_keys(node.get()), row.stream) << row.option;
    EXPECT_EQ(node->get_name(), row.name) << row.option;
  }
  // A domain object of another class is refused with null, just like a null pointer, so callers
  // have to check the result before using it.
  EXPECT_EQ(GroupSerializer().serialize(group->get_group_state(), SERIALIZE_OPTION_ALL), nullptr);
  EXPECT_EQ(GroupSerializer().serialize(nullptr, SERIALIZE_OPTION_ALL), nullptr);
}

TEST(GroupSerializerTest, OptionalPartsByWhatTheyHold) {
  // Empty locations: an empty object only with ALL.
  const std::unique_ptr<Group> empty = full_group(nullptr, true);
  // find returns a pointer into the tree that the serializer's temporary result owns. The node is
  // copied within the same statement so that text_of gets one of its own.
  EXPECT_EQ(text_of(std::unique_ptr<zubsdk_lib::JSONNode>(
                new zubsdk_lib::JSONNode(*GroupSerializer().serialize(empty.get(), SERIALIZE_OPTION_ALL)->find("locations")))),
            "{}");
  EXPECT_EQ(GroupSerializer().serialize(empty.get(), SERIALIZE_OPTION_UPDATE)->find("locations"), nullptr);

  // A stream with only an owner, a state with nothing, a location without light.
  Group group;
  const clip::String owner("app");
  const GroupStream owner_only(nullptr, &owner, nullptr, nullptr);
  group.set_stream(&owner_only);
  const GroupState nothing;
  group.set_group_state(&nothing);
  // A state that holds nothing is left out even with ALL, instead of being written as an empty
  // object.
  EXPECT_EQ(text_of(GroupSerializer().serialize(&group, SERIALIZE_OPTION_ALL)), R"({"stream":{"owner":"app"}})");
  // UPDATE does not write the owner, which leaves this stream without any key, so the stream
  // itself is dropped and nothing remains.
  EXPECT_EQ(text_of(GroupSerializer().serialize(&group, SERIALIZE_OPTION_UPDATE)), "{}");
  const GroupLightLocation nowhere(nullptr, nullptr, nullptr, nullptr);
  // The light identifier is the key under which a location is stored, so a location without one
  // has no place in the JSON.
  EXPECT_EQ(GroupLightLocationSerializer().serialize(&nowhere, SERIALIZE_OPTION_ALL), nullptr);
}

TEST(GroupSerializerTest, AnIncompleteGroupGetsOneTrailingNoneAndStaysUnchanged) {
  const std::unique_ptr<Group> incomplete = full_group("false");
  // Taken before the ALL write, so that the later comparison shows whether adding the marker
  // touched the group's own list.
  const std::string before = text_of(GroupSerializer().serialize(incomplete.get(), SERIALIZE_OPTION_UPDATE));
  // The list holds just 1 and 2, and the "none" comes from the false flag. Without it a reader
  // would take the list for complete, since completeness has no key of its own in the JSON.
  EXPECT_EQ(text_of(std::unique_ptr<zubsdk_lib::JSONNode>(new zubsdk_lib::JSONNode(
                *GroupSerializer().serialize(incomplete.get(), SERIALIZE_OPTION_ALL)->find("lights")))),
            R"(["1","2","none"])");
  EXPECT_EQ(ids_of(*incomplete), "[1,2]");  // the group itself is not changed
  EXPECT_EQ(text_of(GroupSerializer().serialize(incomplete.get(), SERIALIZE_OPTION_UPDATE)), before);
  const std::unique_ptr<Group> complete = full_group("true");
  EXPECT_EQ(complete->get_light_identifiers()->get().size(), 2u);
  // A complete group gets no marker: two identifiers in, two entries out.
  EXPECT_EQ(GroupSerializer().serialize(complete.get(), SERIALIZE_OPTION_ALL)->find("lights")->size(), 2u);
}

TEST(GroupJsonRoundTripTest, AllReadsBackEqualAndAnIncompleteGroupDoesNotGrow) {
  for (const char* complete : {"true", "false"}) {
    const std::unique_ptr<Group> group = full_group(complete);
    const auto first = ZubSerializerProvider::get_serializer(ZUB_SERIALIZER_TYPE_GROUP, nullptr)
                           ->serialize(group.get(), SERIALIZE_OPTION_ALL);
    // Both the text and the node name are needed, because the identifier "8" is held in the name
    // alone.
    std::unique_ptr<Group> back = read_group(first->write(), first->get_name());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(flag(back->get_is_complete()), complete);
    // For the incomplete group the list goes from [1,2] to ["1","2","none"], and is read back as
    // [1,2,(unset)]. This second write finds an unset entry already in place and must not add
    // another.
    const auto second = GroupSerializer().serialize(back.get(), SERIALIZE_OPTION_ALL);
    std::unique_ptr<Group> again = read_group(second->write(), second->get_name());
    // Written again, read again, written a third time: the same text.
    EXPECT_EQ(text_of(GroupSerializer().serialize(again.get(), SERIALIZE_OPTION_ALL)), second->write()) << complete;
    EXPECT_EQ(flag(again->get_is_complete()), complete);
    // Equality is checked for the complete group alone. The incomplete one gains its unset entry
    // on the first trip, so it differs from the original once and stays the same from then on.
    if (std::string(complete) == "true") {
      EXPECT_TRUE(back->equals(*group));
      EXPECT_EQ(second->write(), first->write());
    } else {
      EXPECT_EQ(ids_of(*again), "[1,2,(unset)]");
    }
  }
}

TEST(GroupJsonHostileSizeTest, FiftyThousandLightIdentifiersReadAndWriteInLinearTime) {
  // Returns a time, so the checks inside are EXPECT ones; ASSERT would need a lambda without a
  // return value.
  const auto measure = [](int count) {
    std::string lights;
    for (int i = 0; i < count; ++i) lights += (i == 0 ? "\"" : ",\"") + std::to_string(i + 1) + "\"";
    // The null at the end makes the list incomplete before it is ever written. That forces the
    // writer to notice the existing unset entry in a long list, which is where a repeated search
    // would show.
    const zubsdk_lib::JSONNode node = json(R"({"name":"many","type":"LightGroup","lights":[)" + lights + ",null]}", "5");
    std::unique_ptr<Group> group;
    std::unique_ptr<zubsdk_lib::JSONNode> written;
    // Building the text and the JSON tree stays outside the timed part, so the measured growth
    // belongs to the group reader and writer.
    const auto elapsed = zub_test::time_of([&] {
      group = parser_of(ZUB_PARSER_TYPE_GROUP)->parse(node).take_first_domain_object<Group>();
      written = GroupSerializer().serialize(group.get(), SERIALIZE_OPTION_ALL);
    });
    // With a count of 3 the input has three identifiers and one null, and the output must have
    // four entries; five would mean that a marker was added twice.
    EXPECT_EQ(written->find("lights")->size(), static_cast<std::size_t>(count + 1));  // no second "none"
    EXPECT_EQ(flag(group->get_is_complete()), "false");
    return elapsed;
  };
  // A loop over the list per entry would grow with the square of the size.
  EXPECT_TRUE(zub_test::grows_linearly(50000, measure));
}

}  // namespace
}  // namespace zubsdk
