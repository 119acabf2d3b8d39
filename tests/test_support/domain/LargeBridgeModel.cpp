/*
 * Builds lists of model objects by taking samples from ModelSamples and giving each the identifier
 * that LargeBridgeText makes for the same index. The builders per kind work alone; the combined
 * list joins their results by moving the pointers across, and the state is made from that list.
 * Object pointers are handed from unique_ptr to list to list, so each step must leave just one
 * owner.
 */
#include "test_support/domain/LargeBridgeModel.h"

#include <string>

#include "test_support/domain/ModelSamples.h"

namespace zub_test {

using namespace zubsdk;

namespace {

// Gives object the identifier text and appends it.
void add(LargeBridgeModel::Objects& objects, IDomainObject* object, const std::string& identifier) {
  // The identifier set here is the one the object ends up with, whatever the sample carried.
  const clip::String text(identifier.c_str());
  object->set_identifier(&text);
  objects.push_back(object);
}

// The source list is taken by value and must be emptied after the loop: until then both lists hold
// the same pointers, and its destructor would delete objects that the target now owns.
void append(LargeBridgeModel::Objects& to, LargeBridgeModel::Objects from) {
  for (IDomainObject* object : from) {
    to.push_back(object);
  }
  from.resize(0);  // the pointers moved on; nothing is deleted
}

}  // namespace

LargeBridgeModel::Objects LargeBridgeModel::lights(const LargeBridgeSize& size) {
  Objects objects;
  // A count of zero gives an empty list.
  for (int i = 0; i < size.lights; ++i) {
    add(objects, ModelSamples::light_point(i).release(), LargeBridgeText::light_id(i));
  }
  return objects;
}

LargeBridgeModel::Objects LargeBridgeModel::groups(const LargeBridgeSize& size) {
  Objects objects;
  for (int i = 0; i < size.groups; ++i) {
    auto group = ModelSamples::group(i, 0);
    Group::LightIdentifiers lights;
    // The check on size.lights keeps the modulo below from dividing by zero; without lights the
    // group gets an empty list.
    for (int light = 0; light < 3 && size.lights > 0; ++light) {
      // Groups take consecutive lights and wrap at the end: with 100 lights, group 33 gets indexes
      // 99, 0 and 1. With fewer than three lights an index repeats, so two lights give group 0 the
      // indexes 0, 1 and 0.
      const clip::String identifier(LargeBridgeText::light_id((3 * i + light) % size.lights).c_str());
      lights.add(&identifier);
    }
    group->set_light_identifiers(&lights, nullptr);
    add(objects, group.release(), LargeBridgeText::group_id(i));
  }
  return objects;
}

LargeBridgeModel::Objects LargeBridgeModel::scenes(const LargeBridgeSize& size) {
  Objects objects;
  for (int i = 0; i < size.scenes; ++i) {
    // Unlike the groups, scenes are built without regard to size.lights.
    add(objects, ModelSamples::scene(i, 3).release(), LargeBridgeText::scene_id(i));
  }
  return objects;
}

LargeBridgeModel::Objects LargeBridgeModel::sensors(const LargeBridgeSize& size) {
  Objects objects;
  for (int i = 0; i < size.sensors; ++i) {
    add(objects, ModelSamples::test_family_sensor(i).release(), LargeBridgeText::sensor_id(i));
  }
  return objects;
}

LargeBridgeModel::Objects LargeBridgeModel::rules(const LargeBridgeSize& size) {
  Objects objects;
  for (int i = 0; i < size.rules; ++i) {
    add(objects, ModelSamples::rule(i).release(), LargeBridgeText::rule_id(i));
  }
  return objects;
}

LargeBridgeModel::Objects LargeBridgeModel::schedules(const LargeBridgeSize& size) {
  Objects objects;
  for (int i = 0; i < size.schedules; ++i) {
    add(objects, ModelSamples::schedule(i).release(), LargeBridgeText::schedule_id(i));
  }
  return objects;
}

LargeBridgeModel::Objects LargeBridgeModel::all(const LargeBridgeSize& size) {
  Objects objects;
  append(objects, lights(size));
  append(objects, groups(size));
  append(objects, scenes(size));
  append(objects, sensors(size));
  append(objects, rules(size));
  append(objects, schedules(size));
  return objects;
}

std::unique_ptr<BridgeState> LargeBridgeModel::state(const LargeBridgeSize& size) {
  const Objects objects = all(size);
  return std::make_unique<BridgeState>(objects, false);
}

}  // namespace zub_test
