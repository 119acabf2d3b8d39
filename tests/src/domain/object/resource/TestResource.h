// TestResource is a test-only concrete resource written the way every
// resource class is: a level and a child GroupState besides the name, the
// kind chosen per object (default 9001, which no model class uses). It lets
// the resource base and the contract helper be shown without a real
// resource.
#pragma once

#include <memory>

#include "src/domain/object/resource/BridgeResource.h"
#include "src/domain/object/resource/GroupState.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zub_test {

// Level and state are owned clones, and null stands for an absent value. Deltas and merges both
// depend on that meaning of null.
class TestResource : public zubsdk::BridgeResource {
 public:
  static constexpr zubsdk::DomainType DEFAULT_TYPE = static_cast<zubsdk::DomainType>(9001);

  // Leaves level and state null; get_deltas() starts from such an object and fills in the
  // differences.
  explicit TestResource(const zubsdk::clip::String* identifier = nullptr, const zubsdk::clip::String* name = nullptr,
                        zubsdk::DomainType type = DEFAULT_TYPE)
      : BridgeResource(type, identifier, name) {}
  TestResource(zubsdk::DomainType type, const zubsdk::clip::String* identifier, const zubsdk::clip::String* name,
               const zubsdk::clip::Integer* level, const zubsdk::GroupState* state)
      : BridgeResource(type, identifier, name) {
    set_level(level);
    set_state(state);
  }
  // The destructor body runs before the members are destroyed, so end_fetch() still meets a
  // complete TestResource here.
  ~TestResource() override { end_fetch(); }

  const zubsdk::clip::Integer* get_level() const { return _level.get(); }
  void set_level(const zubsdk::clip::Integer* level) {
    // Passing back the held pointer keeps the same object, so pointers from get_level() stay
    // valid. A different pointer is cloned and the old level freed.
    if (level != _level.get()) _level.reset(level == nullptr ? nullptr : level->clone());
  }
  const zubsdk::GroupState* get_state() const { return _state.get(); }
  void set_state(const zubsdk::GroupState* state) {
    if (state == _state.get()) return;
    _state.reset(state == nullptr ? nullptr : state->clone());
    // The clone must point to this object as its parent, not to whatever parent the source had.
    if (_state != nullptr) _state->set_parent(this);
  }

  bool is_of_type(zubsdk::DomainType type) const override {
    return type == get_type() || BridgeResource::is_of_type(type);
  }

  // The constructor clones level and state once more, so the new state's parent is the copy and
  // not this object. The parent link has no constructor argument and is carried over by hand. The
  // caller owns the result.
  TestResource* clone() const override {
    auto* copy = new TestResource(get_type(), get_identifier(), get_name(), _level.get(), _state.get());
    copy->set_parent(get_parent());
    return copy;
  }

  // Collects the other object's values where they differ from this one's. With level 1 here and
  // level 2 there and the rest equal, the delta holds just level 2. A value that the other lacks
  // leaves the delta's field null, so a removal does not show. An object of another class, or
  // null, gives an empty delta rather than a null one.
  std::unique_ptr<zubsdk::IDomainObject> get_deltas(const zubsdk::IDomainObject* other) const override {
    auto delta = std::make_unique<TestResource>(nullptr, nullptr, get_type());
    const auto* resource = dynamic_cast<const TestResource*>(other);
    if (resource == nullptr) return delta;
    if (!zubsdk::clip::is_equal(get_name(), resource->get_name())) delta->set_name(resource->get_name());
    if (!zubsdk::clip::is_equal(get_identifier(), resource->get_identifier())) {
      delta->set_identifier(resource->get_identifier());
    }
    if (!zubsdk::clip::is_equal(_level.get(), resource->_level.get())) delta->set_level(resource->_level.get());
    // When either state is null, the pointers are compared, which is true just when both are null;
    // equals() is reached with two real states.
    const bool states_equal = _state == nullptr || resource->_state == nullptr
                                  ? _state == resource->_state
                                  : _state->equals(*resource->_state);
    if (!states_equal) delta->set_state(resource->_state.get());
    return delta;
  }

  bool is_empty() const override { return BridgeResource::is_empty() && _level == nullptr && _state == nullptr; }

  // Deltas are taken both ways because one way misses removals: level 1 against no level gives an
  // empty delta, while the reverse gives level 1. The cast comes first, since the delta against
  // another class is empty and would look like equality.
  bool equals(const zubsdk::IDomainObject& other) const override {
    return dynamic_cast<const TestResource*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
           other.get_deltas(this)->is_empty();
  }

  // Null fields in the other object leave the held values alone, so a merge can add or replace
  // level and state but not clear them. Merging an object with itself hands the setters their own
  // pointers, and they keep what they hold.
  zubsdk::ReturnCode update_internal(const zubsdk::IDomainObject* other) override {
    const zubsdk::ReturnCode base = BridgeResource::update_internal(other);
    if (base != zubsdk::RETURN_CODE_SUCCESS) return base;
    const auto* resource = dynamic_cast<const TestResource*>(other);
    if (resource == nullptr) return zubsdk::RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
    if (resource->_level != nullptr) set_level(resource->_level.get());
    if (resource->_state != nullptr) set_state(resource->_state.get());
    return zubsdk::RETURN_CODE_SUCCESS;
  }

 private:
  std::unique_ptr<zubsdk::clip::Integer> _level;
  std::unique_ptr<zubsdk::GroupState> _state;
};

}  // namespace zub_test
