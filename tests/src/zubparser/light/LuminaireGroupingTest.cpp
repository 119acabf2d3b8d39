// Multi-source fixtures: lights and groups of an answer grouped into light
// sources and luminaires (the fixture, incomplete and missing-light cases),
// the lights-and-groups reader, and a hostile luminaire of 50,000 light
// identifiers over 50,000 light-source groups grouped in linear time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "src/domain/object/resource/Group.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/light/MultiSourceLuminaireUtils.h"
#include "test_support/ClipJson.h"
#include "test_support/GrowthRatio.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"

namespace zubsdk {
namespace {

using zub_test::json;

// An owning list of objects built from short descriptions: "L10" a light 10,
// "G1:Luminaire:10,11,~" a group 1 of that type whose light list holds 10,
// 11 and an unset entry ("-" an absent one).
class Objects {
 public:
  // A leading 'L' makes a light; everything else goes to group(), whatever its first letter. The
  // description order becomes the list order, which the expected texts depend on. release() hands
  // the group over to the owning list.
  explicit Objects(const std::vector<std::string>& descriptions) {
    for (const std::string& description : descriptions) {
      if (description[0] == 'L') {
        const clip::String id(description.substr(1).c_str());
        _list.push_back(new LightPoint(&id, nullptr, nullptr, nullptr, nullptr));
      } else {
        _list.push_back(group(description).release());
      }
    }
  }

  // Splits at the first two colons. For "G2:LightSource:3,-,1,~" these stand at 2 and 14, so the
  // id is the one character from 1, the type the 11 characters from 3, and the rest "3,-,1,~".
  // Both colons must be there, even with no lights, as in "G1:Luminaire:".
  static std::unique_ptr<Group> group(const std::string& description) {
    const std::size_t first = description.find(':');
    const std::size_t second = description.find(':', first + 1);
    const clip::String id(description.substr(1, first - 1).c_str());
    const std::string type = description.substr(first + 1, second - first - 1);
    // A type other than the two named ones falls through to ROOM, so a misspelt type in a row
    // gives a room and no failure.
    const clip::GroupType* group_type = type == "Luminaire" ? &clip::GroupType::LUMINAIRE
                                        : type == "LightSource" ? &clip::GroupType::LIGHT_SOURCE
                                                                : &clip::GroupType::ROOM;
    // ids holds bare pointers into held, so held has to live until the group is built. Each string
    // sits in its own heap block, which keeps those pointers valid when held grows.
    std::vector<std::unique_ptr<clip::String>> held;
    zubsdk_lib::Vector<clip::String*> ids;
    // An entry of one character and its comma take two characters, so half the length is room
    // enough for the ids. This matters for the hostile luminaire, whose list would otherwise be
    // regrown many times.
    ids.reserve(description.size() / 2);
    const std::string rest = description.substr(second + 1);
    // An empty rest skips the loop and gives an empty list, not one empty entry. For the last
    // entry comma is set to the end of the text, so begin moves past it and the loop stops.
    for (std::size_t begin = 0; begin < rest.size();) {
      std::size_t comma = rest.find(',', begin);
      if (comma == std::string::npos) comma = rest.size();
      const std::string entry = rest.substr(begin, comma - begin);
      begin = comma + 1;
      // An absent entry is a null pointer in the list, while an unset one is a string object
      // without a value. The code under test has to cope with both, so they are kept apart here.
      if (entry == "-") {
        ids.push_back(nullptr);
        continue;
      }
      held.push_back(entry == "~" ? std::make_unique<clip::String>() : std::make_unique<clip::String>(entry.c_str()));
      ids.push_back(held.back().get());
    }
    const Group::LightIdentifiers list(ids);
    return std::make_unique<Group>(&id, nullptr, group_type, nullptr, nullptr, nullptr, &list, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
  }

  // Returns a reference because the grouping changes the list in place; it stays valid as long as
  // this object lives.
  zubsdk_lib::UniqueVectorPtr<IDomainObject>& list() { return _list; }

 private:
  zubsdk_lib::UniqueVectorPtr<IDomainObject> _list;
};

// The null check must come first, since the comparison with clip::None() dereferences the pointer.
std::string id_text(const IDomainObject* object) {
  const clip::String* id = object->get_identifier();
  if (id == nullptr) return "-";
  return *id == clip::None() ? "~" : id->get();
}

// An absent list reads "-" and an empty one "", so a group without lights shows as "G1[]".
std::string group_ids(const Group& group) {
  std::string ids;
  if (group.get_light_identifiers() == nullptr) return "-";
  for (const clip::String* id : group.get_light_identifiers()->get()) {
    // The std::string around "-" makes the right operand a string, without which the two character
    // pointers could not be added.
    ids += (ids.empty() ? "" : ",") + (id == nullptr ? std::string("-") : *id == clip::None() ? "~" : id->get());
  }
  return ids;
}

// The list as text: plain lights "L<id>", groups "G<id>[ids]", luminaires
// "MSL_<id>{LS_<id>(lights)complete?...}complete?".
std::string shown(zubsdk_lib::Vector<IDomainObject*>& list) {
  std::string text;
  for (IDomainObject* object : list) {
    if (!text.empty()) text += " ";
    // The luminaire and group casts come first because the last branch writes "L" for whatever is
    // left. The "MSL_" and "LS_" in the expected texts are not added here: they are part of the
    // identifiers that the grouping gave the objects.
    if (auto* luminaire = dynamic_cast<MultiSourceLuminaire*>(object)) {
      text += id_text(luminaire) + "{";
      for (IDevice* source_device : luminaire->get_devices_internal()) {
        auto* source = dynamic_cast<LightSource*>(source_device);
        text += id_text(source) + "(";
        std::string lights;
        for (IDevice* light : source->get_devices_internal()) lights += (lights.empty() ? "" : ",") + id_text(light);
        // The question mark follows the part it belongs to: "LS_2(10,11)?}?" is an incomplete
        // light source within an incomplete luminaire.
        text += lights + ")" + (source->is_complete() ? "" : "?");
      }
      text += std::string("}") + (luminaire->is_complete() ? "" : "?");
    } else if (auto* group = dynamic_cast<Group*>(object)) {
      text += "G" + id_text(group) + "[" + group_ids(*group) + "]";
    } else {
      text += "L" + id_text(object);
    }
  }
  return text;
}

// Lights that go into a light source leave the list, the groups stay in place, and the luminaires
// are added at the end. In the fixture row light 13 is in no light source and remains, while 10
// and 11 move into LS_2 and 12 into LS_3.
TEST(MultiSourceLuminaireUtilsTest, GroupsLightSourcesIntoLuminaires) {
  // Completeness follows the identifiers, not the lights found: with light 11 missing, LS_2(10)
  // has no question mark, but an unset or absent entry gives one even though it is dropped from
  // the group. Where two luminaires claim light source 2, the first group in the list gets it and
  // MSL_4 is built empty.
  const struct {
    const char* name;
    std::vector<std::string> objects;
    const char* expected;
  } rows[] = {
      {"fixture: a luminaire of two complete light sources",
       {"L10", "L11", "L12", "L13", "G1:Luminaire:10,11,12", "G2:LightSource:10,11", "G3:LightSource:12"},
       "L13 G1[10,11,12] G2[10,11] G3[12] MSL_1{LS_2(10,11)LS_3(12)}"},
      {"an unset luminaire entry: incomplete, and the group loses it",
       {"L10", "L11", "G1:Luminaire:10,~,11", "G2:LightSource:10,11"},
       "G1[10,11] G2[10,11] MSL_1{LS_2(10,11)}?"},
      {"an absent light-source entry: incomplete light source and luminaire",
       {"L10", "L11", "G1:Luminaire:10,11", "G2:LightSource:10,-,11"},
       "G1[10,11] G2[10,11] MSL_1{LS_2(10,11)?}?"},
      {"a light source no luminaire uses builds nothing",
       {"L10", "L11", "L20", "G1:Luminaire:10,11", "G2:LightSource:10,11", "G3:LightSource:20"},
       "L20 G1[10,11] G2[10,11] G3[20] MSL_1{LS_2(10,11)}"},
      {"a missing light still builds the light source",
       {"L10", "G1:Luminaire:10,11", "G2:LightSource:10,11"}, "G1[10,11] G2[10,11] MSL_1{LS_2(10)}"},
      {"lights in the order of the light source's ids",
       {"L12", "L11", "L10", "G1:Luminaire:11", "G2:LightSource:11,12,10"}, "G1[11] G2[11,12,10] MSL_1{LS_2(11,12,10)}"},
      {"a light source serves one luminaire only",
       {"L10", "L11", "G1:Luminaire:10", "G4:Luminaire:11,10", "G2:LightSource:10,11"},
       "G1[10] G4[11,10] G2[10,11] MSL_1{LS_2(10,11)} MSL_4{}"},
      {"two luminaires in the order of their groups",
       {"G5:Luminaire:30", "L30", "L40", "G6:LightSource:30", "G1:Luminaire:40", "G7:LightSource:40"},
       "G5[30] G6[30] G1[40] G7[40] MSL_5{LS_6(30)} MSL_1{LS_7(40)}"},
      {"no luminaire group: unchanged", {"L10", "G2:LightSource:10", "G3:Room:10"}, "L10 G2[10] G3[10]"},
      {"a luminaire without lights", {"G1:Luminaire:"}, "G1[] MSL_1{}"},
  };
  for (const auto& row : rows) {
    Objects objects(row.objects);
    MultiSourceLuminaireUtils::filter_and_construct_luminaires(&objects.list());
    EXPECT_EQ(shown(objects.list()), row.expected) << row.name;
  }
  // A null list has to be accepted; coming back without a crash is the whole check.
  MultiSourceLuminaireUtils::filter_and_construct_luminaires(nullptr);
}

// The group has the ids 3, absent, 1 and unset, so every helper meets both kinds of gap.
TEST(MultiSourceLuminaireUtilsTest, HelpersOnTheirOwn) {
  const std::unique_ptr<Group> group = Objects::group("G2:LightSource:3,-,1,~");
  const clip::String one("1");
  const clip::String nine("9");
  // Identifier 1 stands behind the absent entry, so the search has to step over a null pointer to
  // find it.
  EXPECT_TRUE(MultiSourceLuminaireUtils::is_part_of_light_source(&one, group.get()));
  EXPECT_FALSE(MultiSourceLuminaireUtils::is_part_of_light_source(&nine, group.get()));
  // A null identifier belongs to no light source, even though this group itself holds a null
  // entry.
  EXPECT_FALSE(MultiSourceLuminaireUtils::is_part_of_light_source(nullptr, group.get()));
  EXPECT_FALSE(MultiSourceLuminaireUtils::is_light_source_complete(group.get()));
  // An empty list has no gaps and therefore counts as complete.
  EXPECT_TRUE(MultiSourceLuminaireUtils::is_light_source_complete(Objects::group("G2:LightSource:").get()));

  Objects objects({"L1", "L2", "L3", "G9:Room:"});
  // The lights come out in the order of the group's identifiers, 3 before 1, although the list has
  // them the other way round. Light 2 and the room group are not named and stay behind.
  zubsdk_lib::UniqueVectorPtr<IDevice> taken = MultiSourceLuminaireUtils::filter_light_points(group.get(), &objects.list());
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(id_text(dynamic_cast<IDomainObject*>(taken[0])), "3");
  EXPECT_EQ(id_text(dynamic_cast<IDomainObject*>(taken[1])), "1");
  EXPECT_EQ(shown(objects.list()), "L2 G9[]");

  // This comes last because it changes the group in place, and the checks above need the gaps it
  // removes.
  MultiSourceLuminaireUtils::filter_null_light_ids_from_group(group.get());
  EXPECT_EQ(group_ids(*group), "3,1");
}

TEST(LightAndGroupParserTest, ReadsBothHalvesThenGroupsTheFixtures) {
  const std::string text = zub_test::read_fixture("clip/lights_and_groups.json");
  ParseResult result = ZubParserProvider::get_parser(ZUB_PARSER_TYPE_LIGHT_AND_GROUP, BRIDGE_CONNECTION_TYPE_LOCAL,
                                                     nullptr)
                           ->parse(json(text));
  EXPECT_EQ(result.get_error_count(), 0u);
  zubsdk_lib::UniqueVectorPtr<IDomainObject> objects = result.take<IDomainObject>();
  // Light 4 is in no light source and stays a plain light, though group 4 names it. Light 2 is
  // named by group 4 as well, but now lives in LS_2.
  EXPECT_EQ(shown(objects), "L4 G1[1,2,3] G2[1,2] G3[3] G4[4,2] MSL_1{LS_2(1,2)LS_3(3)}");
}

// An error in either half discards the objects of the other half too, so those rows expect no
// objects. A missing half is no error: the other half is still read and one log line names the
// gap. A light with an empty body counts as an object.
TEST(LightAndGroupParserTest, ErrorsAndMissingHalves) {
  const char* error = R"([{"error":{"type":1,"address":"/","description":"unauthorized user"}}])";
  const struct {
    std::string text;
    std::size_t errors;
    std::size_t objects;
    const char* log_line;
  } rows[] = {
      {error, 1, 0, nullptr},
      {std::string(R"({"lights":)") + error + R"(,"groups":{"1":{"name":"g"}}})", 1, 0, nullptr},
      {std::string(R"({"lights":{"1":{"name":"a"}},"groups":)") + error + "}", 1, 0, nullptr},
      {R"({"groups":{"1":{"name":"g"}}})", 0, 1, "LightAndGroupParser: lights node missing"},
      {R"({"lights":{"1":{"name":"a"},"2":{}}})", 0, 2, "LightAndGroupParser: groups node missing"},
  };
  for (const auto& row : rows) {
    // A fresh capture for each row keeps the lines of earlier rows out of the count.
    zub_test::LogCapture capture;
    ParseResult result = ZubParserProvider::get_parser(ZUB_PARSER_TYPE_LIGHT_AND_GROUP, BRIDGE_CONNECTION_TYPE_LOCAL,
                                                       nullptr)
                             ->parse(json(row.text));
    EXPECT_EQ(result.get_error_count(), row.errors) << row.text;
    EXPECT_EQ(result.get_domain_object_count(), row.objects) << row.text;
    if (row.log_line != nullptr) {
      EXPECT_EQ(capture.count_containing(row.log_line), 1u) << row.text;
    }
  }
}

TEST(MultiSourceLuminaireHostileSizeTest, FiftyThousandIdsOverFiftyThousandLightSourcesInLinearTime) {
  // Light i belongs to a light source of its own with the id count + i, and luminaire 0 names
  // every light. For a count of 50,000 the sources have the ids 50,001 to 100,000, so no two
  // groups share an id.
  const auto measure = [](int count) {
    zubsdk_lib::UniqueVectorPtr<IDomainObject> list;
    list.reserve(2 * count + 1);
    std::string luminaire = "G0:Luminaire:";
    for (int i = 1; i <= count; ++i) {
      const std::string id = std::to_string(i);
      const clip::String light_id(id.c_str());
      list.push_back(new LightPoint(&light_id, nullptr, nullptr, nullptr, nullptr));
      list.push_back(Objects::group("G" + std::to_string(count + i) + ":LightSource:" + id).release());
      luminaire += (i == 1 ? "" : ",") + id;
    }
    list.push_back(Objects::group(luminaire).release());
    // The clock covers the grouping alone; building the descriptions and objects stays outside it.
    const auto elapsed = zub_test::time_of([&] { MultiSourceLuminaireUtils::filter_and_construct_luminaires(&list); });
    EXPECT_EQ(list.size(), static_cast<std::size_t>(count + 2));  // the groups and one luminaire
    // The luminaire is the last element because it is added after the groups. The null test in the
    // next line keeps a failed cast from being dereferenced.
    auto* built = dynamic_cast<MultiSourceLuminaire*>(list[list.size() - 1]);
    EXPECT_TRUE(built != nullptr && built->get_devices_internal().size() == static_cast<std::size_t>(count));
    return elapsed;
  };
  // A rescan of the list per identifier would grow with the square of the
  // size.
  EXPECT_TRUE(zub_test::grows_linearly(50000, measure));
}

}  // namespace
}  // namespace zubsdk
