/*
 * Checks IndexedDomainObjectList, a list that owns its objects and finds them through an index,
 * against the plain scan in BridgeStateUtil. The first test lets Model make random changes and has
 * expect_same_lookups compare both ways of searching after each one. The other tests use fixed
 * steps to pin ownership, the gaps that a take-out leaves, and the revisions of entries. An object
 * changed in place is followed by rekey_at for its position before the next lookup.
 */
#include "src/domain/object/device/bridge/state/IndexedDomainObjectList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "test_support/domain/ModelSamples.h"

namespace zub_test {
namespace {

using namespace zubsdk;

// Identifiers drawn so that kinds share them: every lookup has rivals.
const char* const IDENTIFIERS[] = {"1", "2", "3", "4", "100", "101", "LS_1", "MSL_2", "02:00:5e:00:00:00:00:1-0b"};

// Makes the random choices for one run. The same seed repeats the same picks with the same
// standard library; uniform_int_distribution may give other numbers with another one.
class Model {
 public:
  explicit Model(uint32_t seed) : _random(seed) {}

  // Gives 0 to count - 1. The count must be at least 1, so callers rule out empty lists before
  // picking from them.
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }

  // Absent, unset or one of IDENTIFIERS.
  std::unique_ptr<clip::String> identifier() {
    // Of the twelve outcomes 10 is absent and 11 is unset. The rest wrap at 9, so choice 9 gives
    // IDENTIFIERS[0], and "1" comes up twice as often as the others.
    const int choice = pick(12);
    if (choice == 10) {
      return nullptr;
    }
    if (choice == 11) {
      return std::make_unique<clip::String>();
    }
    return std::make_unique<clip::String>(IDENTIFIERS[choice % 9]);
  }

  // A random object whose identifier is drawn again.
  IDomainObject* object() {
    std::unique_ptr<IDomainObject> object;
    switch (pick(6)) {
      case 0:
        object = ModelSamples::light_point(pick(3));
        break;
      case 1:
        object = ModelSamples::group(pick(3), 1);
        break;
      case 2:
        object = ModelSamples::whitelist_entry(pick(3));
        break;
      case 3:
        object = ModelSamples::light_source(1, 1 + pick(2));  // lights "100", "101"
        break;
      case 4:
        object = ModelSamples::luminaire(2, 1, 1);
        break;
      default:
        object = ModelSamples::compound_sensor(pick(2));  // members "1".."6"
        break;
    }
    // Half of the objects keep the identifier of their sample. The drawn string is a temporary
    // that lives until the end of this statement.
    if (pick(2) == 0) {
      object->set_identifier(identifier().get());
    }
    // Gives up ownership: the caller must pass the pointer on to something that owns it, as append
    // and replace_at do.
    return object.release();
  }

  std::mt19937 _random;
};

// Every (kind, identifier) lookup gives the same object and place through the
// index as through the plain scan.
void expect_same_lookups(const IndexedDomainObjectList& list, int step) {
  // Eleven kinds times eleven identifiers (absent, unset and the nine texts) make 121 lookups per
  // call. Broad kinds such as DEVICE can fit several objects at once, which tests that the index
  // picks the same one as the scan.
  const DomainType kinds[] = {DOMAIN_TYPE_LIGHT,          DOMAIN_TYPE_GROUP,
                              DOMAIN_TYPE_WHITELIST_ENTRY, DOMAIN_TYPE_LIGHT_SOURCE,
                              DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, DOMAIN_TYPE_COMPOUND_LIGHT,
                              DOMAIN_TYPE_SENSOR,          DOMAIN_TYPE_PRESENCE_SENSOR,
                              DOMAIN_TYPE_DEVICE,          DOMAIN_TYPE_COMPOUND_DEVICE,
                              DOMAIN_TYPE_DOMAIN_OBJECT};
  std::vector<std::unique_ptr<clip::String>> identifiers;
  identifiers.push_back(nullptr);
  identifiers.push_back(std::make_unique<clip::String>());
  for (const char* text : IDENTIFIERS) {
    identifiers.push_back(std::make_unique<clip::String>(text));
  }
  for (DomainType kind : kinds) {
    for (const auto& identifier : identifiers) {
      // -2 is neither a place nor the -1 of a miss, so a lookup that leaves its position unwritten
      // shows up as a difference.
      int64_t scanned_position = -2;
      int64_t indexed_position = -2;
      // The scan has to come first. Reading objects() closes any gap left by a take-out, so both
      // positions count the same entries; a find before that could still count the gap.
      const IDomainObject* scanned =
          BridgeStateUtil::get_domain_object(identifier.get(), kind, list.objects(), &scanned_position);
      const IDomainObject* indexed = list.find(kind, identifier.get(), &indexed_position);
      ASSERT_EQ(indexed, scanned) << "step " << step << " kind " << kind << " identifier "
                                  << (identifier == nullptr ? "(absent)" : identifier->get() == nullptr ? "(unset)"
                                                                                                        : identifier->get());
      ASSERT_EQ(indexed_position, scanned_position) << "step " << step << " kind " << kind;
    }
  }
  // The expected groups and scenes are rebuilt in list order, so the order of the list's own
  // collections is checked too. Model draws no scenes, so in the random runs that one stays empty.
  std::vector<IDomainObject*> groups;
  std::vector<IDomainObject*> scenes;
  for (IDomainObject* object : list.objects()) {
    if (dynamic_cast<const Group*>(object) != nullptr) {
      groups.push_back(object);
    }
    if (dynamic_cast<const Scene*>(object) != nullptr) {
      scenes.push_back(object);
    }
  }
  ASSERT_EQ(list.groups(), groups) << "step " << step;
  ASSERT_EQ(list.scenes(), scenes) << "step " << step;
}

TEST(IndexedDomainObjectListTest, EveryLookupEqualsThePlainScanThroughRandomChanges) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    Model model(seed);
    IndexedDomainObjectList list;
    std::vector<uint64_t> taken_out;  // stamps no longer listed
    for (int step = 0; step < 400; ++step) {
      const std::size_t size = list.size();
      // An empty list allows nothing but an append, and there would be no position to pick.
      const int operation = size == 0 ? 0 : model.pick(6);
      const std::size_t position = size == 0 ? 0 : static_cast<std::size_t>(model.pick(static_cast<int>(size)));
      switch (operation) {
        case 0:  // add
          list.append(model.object());
          break;
        case 1:  // replace
          // The returned old object is a temporary here and is deleted at the end of the
          // statement.
          EXPECT_NE(list.replace_at(position, model.object()), nullptr);
          break;
        case 2:  // remove
          // Read before the take-out, because afterwards this position no longer names the entry.
          taken_out.push_back(list.stamp_at(position));
          EXPECT_NE(list.take_out_at(position), nullptr);
          break;
        case 3: {  // a merge that changes the identifier in place
          list.objects()[position]->set_identifier(model.identifier().get());
          // The index does not see a change made directly on the object, so the entry must be
          // filed again under its new identifier.
          list.rekey_at(position);
          break;
        }
        case 4: {  // a merge that changes a device's unique id in place
          auto* light = dynamic_cast<LightPoint*>(list.objects()[position]);
          // Compounds are skipped here; their changes are made in the default case.
          if (light != nullptr && !light->is_of_type(DOMAIN_TYPE_COMPOUND_DEVICE)) {
            auto configuration = ModelSamples::light_configuration(model.pick(3));
            light->set_configuration(configuration.get());
            list.rekey_at(position);
          }
          break;
        }
        default: {  // a compound's members change in place
          auto* compound = dynamic_cast<CompoundDevice*>(list.objects()[position]);
          if (compound != nullptr) {
            const auto members = compound->get_devices_internal();
            // The emptiness test comes first because pick needs a count of at least 1. An empty
            // light source therefore goes on to the next branch and gets a light again.
            if (!members.empty() && model.pick(2) == 0) {
              compound->remove_device(members[static_cast<std::size_t>(model.pick(static_cast<int>(members.size())))]);
            } else if (compound->is_of_type(DOMAIN_TYPE_LIGHT_SOURCE)) {
              auto light = ModelSamples::light_point(model.pick(3));
              light->set_identifier(model.identifier().get());
              compound->add_device(light.release());
            }
            // Lights inside a compound are found through its entry, so a change of members needs a
            // re-key as well. It also runs when neither branch applied, which must be harmless.
            list.rekey_at(position);
          }
          break;
        }
      }
      expect_same_lookups(list, step);
      // An entry's stamp leads back to its position; a taken-out one to none.
      for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list.position_of_stamp(list.stamp_at(i)), static_cast<int64_t>(i)) << "step " << step;
      }
      // Stamps collect over the whole run, so a stamp reused for a later entry would be caught
      // here.
      for (const uint64_t stamp : taken_out) {
        EXPECT_EQ(list.position_of_stamp(stamp), -1) << "step " << step;
      }
      // An ASSERT inside expect_same_lookups leaves only that function, so the test has to stop
      // itself.
      if (HasFatalFailure()) {
        return;
      }
    }
  }
}

TEST(IndexedDomainObjectListTest, OrderAndOwnershipFollowTheHelpers) {
  IndexedDomainObjectList list;
  // A null is ignored and takes up no place.
  list.append(nullptr);
  EXPECT_EQ(list.size(), 0u);
  for (int i = 0; i < 3; ++i) {
    list.append(ModelSamples::whitelist_entry(i).release());
  }
  const clip::String one("1");
  std::unique_ptr<IDomainObject> replaced = list.replace_at(1, ModelSamples::group(1).release());
  ASSERT_NE(replaced, nullptr);
  EXPECT_EQ(replaced->get_type(), DOMAIN_TYPE_WHITELIST_ENTRY);
  int64_t position = -1;
  EXPECT_NE(list.find(DOMAIN_TYPE_GROUP, &one, &position), nullptr);
  EXPECT_EQ(position, 1);
  // Place 7 is past the end of the three entries. The list owns the passed object even when it
  // refuses it.
  EXPECT_EQ(list.replace_at(7, ModelSamples::group(2).release()), nullptr);  // deleted, nothing changes
  EXPECT_EQ(list.take_out_at(3), nullptr);
  list.append(ModelSamples::scene(1).release());
  EXPECT_NE(list.take_out_at(0), nullptr);
  // A take-out leaves a gap: the later entries keep their places until the
  // list is read, which closes it; the gap itself is no entry.
  EXPECT_EQ(list.size(), 3u);
  // Places now run from 0 to 3 while size() is 3, so a loop up to size() before the list is read
  // would miss the scene at 3.
  EXPECT_EQ(list.at(0), nullptr);
  EXPECT_EQ(list.take_out_at(0), nullptr);
  EXPECT_EQ(list.replace_at(0, ModelSamples::group(2).release()), nullptr);
  // A find does not close the gap: the group is still at 1, and moves to 0 once objects() has been
  // called.
  EXPECT_NE(list.find(DOMAIN_TYPE_GROUP, &one, &position), nullptr);
  EXPECT_EQ(position, 1);
  ASSERT_EQ(list.objects().size(), 3u);
  EXPECT_EQ(list.objects()[0]->get_type(), DOMAIN_TYPE_GROUP);
  EXPECT_NE(list.find(DOMAIN_TYPE_GROUP, &one, &position), nullptr);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(list.groups(), std::vector<IDomainObject*>{list.objects()[0]});
  EXPECT_EQ(list.scenes(), std::vector<IDomainObject*>{list.objects()[2]});
  // The last entry goes without a gap; a replaced group is no group any more.
  EXPECT_NE(list.take_out_at(2), nullptr);
  EXPECT_TRUE(list.scenes().empty());
  EXPECT_NE(list.replace_at(0, ModelSamples::whitelist_entry(5).release()), nullptr);
  EXPECT_TRUE(list.groups().empty());
  // Left are the new entry and the one that began at place 2.
  EXPECT_EQ(list.objects().size(), 2u);
}

// An entry's revision changes exactly when it may have changed: appended,
// replaced, re-keyed or marked; taking another entry out or marking another
// leaves it; marking all changes every one.
TEST(IndexedDomainObjectListTest, RevisionsChangeWithTheirEntryOnly) {
  IndexedDomainObjectList list;
  list.append(ModelSamples::light_point(0).release());
  list.append(ModelSamples::group(1, 1).release());
  list.append(ModelSamples::whitelist_entry(1).release());
  // Reads revisions by place, so it needs a list without gaps. The check loop of the previous step
  // has called objects() and closed them.
  const auto revisions = [&list] {
    std::vector<uint64_t> all;
    for (std::size_t i = 0; i < list.size(); ++i) {
      all.push_back(list.revision_at(i));
    }
    return all;
  };
  // The steps share one list and run in order, so each starts from what the one before it left;
  // moving a step changes what the later ones expect.
  const struct {
    const char* change;
    std::function<void()> make;
    std::vector<bool> changed;  // per entry, after the change
  } steps[] = {
      {"nothing", [] {}, {false, false, false}},
      {"the first marked", [&] { list.touch_at(0); }, {true, false, false}},
      {"the second marked by object", [&] { list.touch(list.objects()[1]); }, {false, true, false}},
      {"an object not listed", [&] { list.touch(ModelSamples::light_point(0).get()); }, {false, false, false}},
      {"the third re-keyed", [&] { list.rekey_at(2); }, {false, false, true}},
      {"the first replaced", [&] { list.replace_at(0, ModelSamples::light_point(1).release()); }, {true, false, false}},
      {"every entry marked", [&] { list.touch_all(); }, {true, true, true}},
      {"the first taken out", [&] { list.take_out_at(0); }, {false, false}},
      {"one appended", [&] { list.append(ModelSamples::light_point(2).release()); }, {false, false, true}},
      {"the middle one taken out and one appended before the list is read",
       [&] {
         // The list goes from group, entry, light to group, gap, light, new light. Once closed,
         // the old light has moved from 2 to 1 with its revision unchanged.
         list.take_out_at(1);
         list.append(ModelSamples::light_point(3).release());
       },
       {false, false, true}},
      {"one marked by place while a gap before it is open",
       [&] {
         list.take_out_at(0);
         // Place 2 still counts the gap at 0, so this marks the last light, which ends up at place
         // 1 once the gap is closed.
         list.touch_at(2);
       },
       {false, true}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    std::vector<uint64_t> before = revisions();
    // Remembers the objects by address, so an entry that moves can be matched with its earlier
    // revision.
    const std::vector<const IDomainObject*> entries(list.objects().begin(), list.objects().end());
    step.make();
    // Must hold before the loop, which uses i as an index into step.changed.
    ASSERT_EQ(list.size(), step.changed.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto was = std::find(entries.begin(), entries.end(), list.objects()[i]);
      const bool same_place = was != entries.end() && static_cast<std::size_t>(was - entries.begin()) == i;
      // An entry new to the list has no earlier revision; 0 is used instead, so its own must
      // differ from 0 to count as changed.
      const uint64_t old = was != entries.end() ? before[static_cast<std::size_t>(was - entries.begin())] : 0;
      EXPECT_EQ(list.revision_at(i) != old, step.changed[i]) << i << (same_place ? "" : " moved");
    }
  }
}

}  // namespace
}  // namespace zub_test
