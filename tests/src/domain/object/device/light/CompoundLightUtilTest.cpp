/*
 * Checks how compound light identifiers are built from a group identifier and how a compound light
 * is expanded into the identifiers of its lights. Expansion starts either from a light object or
 * from an identifier that is looked up in a bridge state. The cases run first on small hand-built
 * trees and a stub state, then on a real state loaded from a fixture, where unique ids work as
 * well. An identifier that cannot be expanded comes back alone and unchanged, and the last check
 * follows the same expansion into a group.
 */
#include "src/domain/object/device/light/CompoundLightUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/resource/Group.h"
#include "test_support/TestSupport.h"
#include "test_support/domain/FullStateLoad.h"
#include "test_support/domain/StubBridgeState.h"
#include "tests/src/domain/object/device/light/CompoundFixtures.h"

namespace {

using namespace zubsdk;
using namespace zub_test::compound;
using LightUtilTexts = std::vector<std::string>;

TEST(CompoundLightUtilTest, NamesLightSourcesAndLuminairesOnly) {
  const clip::String seven("7");
  // A default string object carries no text. It must give no name, just like a null pointer,
  // rather than a bare "LS_".
  const clip::String unset;
  const struct {
    const clip::String* identifier;
    DomainType type;
    const char* expected;  // null: no identifier
  } cases[] = {
      {&seven, DOMAIN_TYPE_LIGHT_SOURCE, "LS_7"},
      {&seven, DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, "MSL_7"},
      {&seven, DOMAIN_TYPE_FACTORY_LUMINAIRE, nullptr},  // a luminaire is named with 251
      {&seven, DOMAIN_TYPE_LIGHT, nullptr},
      {nullptr, DOMAIN_TYPE_LIGHT_SOURCE, nullptr},
      {&unset, DOMAIN_TYPE_LIGHT_SOURCE, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const std::unique_ptr<clip::String> name =
        CompoundLightUtil::construct_compound_light_identifier(c.identifier, c.type);
    // The two outcomes need separate branches, because name->get() may be called only when a name
    // was made.
    if (c.expected == nullptr) {
      EXPECT_EQ(nullptr, name);
    } else {
      ASSERT_NE(nullptr, name);
      EXPECT_STREQ(c.expected, name->get());
    }
  }
}

TEST(CompoundLightUtilTest, ExpandsALightIntoItsMemberLights) {
  const auto plain = light("3");
  const auto source = light_source_of("5", {"3", "4"});
  std::vector<std::unique_ptr<LightSource>> sources;
  // LS_5 is built a second time because the vector owns its light sources, and source has to stay
  // available for its own row below.
  sources.push_back(light_source_of("5", {"3", "4"}));
  sources.push_back(light_source_of("6", {"8"}));
  const auto whole = luminaire("9", sources);

  const struct {
    const char* label;
    // Compound lights are light points too, so one pointer type covers all rows. The luminaire is
    // expanded down to its lights and not to LS_5 and LS_6, and null gives an empty list.
    const LightPoint* light;
    LightUtilTexts expected;
  } cases[] = {
      {"plain light", plain.get(), {"3"}},
      {"light source", source.get(), {"3", "4"}},
      {"luminaire", whole.get(), {"3", "4", "8"}},
      {"null", nullptr, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.expected, texts(CompoundLightUtil::extract_identifiers_for_compound_light(c.light)));
  }
}

TEST(CompoundLightUtilTest, InternalFormReplacesWhatTheVectorHeld) {
  CompoundLightUtil::Identifiers identifiers;
  // The vector owns the strings it holds. The old entry is there to show that the result is 3, 4
  // and not old, 3, 4.
  identifiers.push_back(new clip::String("old"));
  const auto source = light_source_of("5", {"3", "4"});
  CompoundLightUtil::extract_identifiers_for_compound_light_internal(source.get(), &identifiers);
  EXPECT_EQ((LightUtilTexts{"3", "4"}), texts(identifiers));
  CompoundLightUtil::extract_identifiers_for_compound_light_internal(source.get(), nullptr);  // ignored
}

TEST(CompoundLightUtilTest, ExpandsIdentifiersThroughTheBridgeState) {
  zub_test::StubBridgeState state;
  std::vector<std::unique_ptr<LightSource>> sources;
  sources.push_back(light_source_of("5", {"3", "4"}));
  sources.push_back(light_source_of("6", {"8"}));
  // Only the luminaire and light 12 are added to the state. LS_5 is not added by itself, so
  // finding it requires a search inside MSL_9.
  state.add(luminaire("9", sources).release());
  state.add(light("12").release());
  const zub_test::StubBridgeState empty_state;
  // A light is a domain object but no bridge state, so passing it as the object must have the same
  // effect as passing no state.
  const auto not_a_state = light("1");

  const clip::String msl_9("MSL_9");
  const clip::String ls_5("LS_5");
  const clip::String ls_7("LS_7");
  const clip::String plain("12");
  // The state can arrive in its own parameter or as the object. Where neither leads to a compound
  // light the identifier is returned as it is, so LS_7 stays "LS_7" despite its prefix, and only a
  // null identifier gives an empty list.
  const struct {
    const char* label;
    const clip::String* identifier;
    const IBridgeState* state;
    const IDomainObject* object;
    LightUtilTexts expected;
  } cases[] = {
      {"luminaire", &msl_9, &state, nullptr, {"3", "4", "8"}},
      {"light source inside the luminaire", &ls_5, &state, nullptr, {"3", "4"}},
      {"state given as the object", &ls_5, nullptr, &state, {"3", "4"}},
      {"unknown light source", &ls_7, &state, nullptr, {"LS_7"}},
      {"plain light", &plain, &state, nullptr, {"12"}},
      {"state without it", &msl_9, &empty_state, nullptr, {"MSL_9"}},
      {"no state", &msl_9, nullptr, nullptr, {"MSL_9"}},
      {"an object that is no state", &msl_9, nullptr, not_a_state.get(), {"MSL_9"}},
      {"null identifier", nullptr, &state, nullptr, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.expected,
              texts(CompoundLightUtil::extract_identifiers_for_compound_light_identifier(c.identifier, c.state,
                                                                                         c.object)));
  }
}

// The medium fixture's luminaire (group 1, lights 1 to 3) and its light
// sources (group 2: lights 1 and 2; group 3: light 3), in a real state: a
// compound light is known by its identifier and by its unique id.
TEST(CompoundLightUtilTest, ExpandsIdentifiersAndUniqueIdsThroughARealBridgeState) {
  const std::unique_ptr<BridgeState> state =
      zub_test::first_full_load(zub_test::read_fixture("clip/full-config-medium.json"));
  // Unique ids are resolved for compound lights only. The one ending in -01 gives the lights of
  // LS_2, while a plain light's unique id is returned unchanged and not translated into its
  // identifier.
  const struct {
    const char* identifier;
    LightUtilTexts expected;
  } cases[] = {
      {"MSL_1", {"1", "2", "3"}},
      {"02:5a:7e:4c:00:00:00:00", {"1", "2", "3"}},  // the luminaire's unique id
      {"LS_2", {"1", "2"}},
      {"02:5a:7e:4c:00:00:00:00-01", {"1", "2"}},  // a light source's unique id
      {"02:5a:7e:4c:00:00:00:00-02", {"3"}},
      {"4", {"4"}},                                                     // a plain light
      {"02:5a:7e:11:00:00:01:25-0b", {"02:5a:7e:11:00:00:01:25-0b"}},  // a plain light's unique id
      {"LS_9", {"LS_9"}},                                               // not there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.identifier);
    const clip::String identifier(c.identifier);
    EXPECT_EQ(c.expected,
              texts(CompoundLightUtil::extract_identifiers_for_compound_light_identifier(&identifier, state.get(),
                                                                                         nullptr)));
  }

  // What a group makes of it: the luminaire addressed by its unique id adds
  // its member lights, as its identifier does.
  Group group;
  const clip::String luminaire_unique_id("02:5a:7e:4c:00:00:00:00");
  // The state has to be passed along, since the group needs it to resolve the unique id. One added
  // identifier then becomes three entries.
  group.add_light_identifier(&luminaire_unique_id, state.get());
  EXPECT_EQ((LightUtilTexts{"1", "2", "3"}), texts(group.get_light_identifiers()));
}

}  // namespace
