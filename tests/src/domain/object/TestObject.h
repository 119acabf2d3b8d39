// TestObject is a test-only model class that follows the value-object pattern
// with two attributes, a name and a level, so the DomainObject contract can
// be shown without a real model class. Its kind is chosen per object; it does
// not take the identifier over in merges.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/IsEqual.h"
#include "src/domain/types/clip/String.h"

namespace zub_test {

// Each attribute is an owned copy, and null means not set. The getters return pointers into the
// object, which last until the attribute is replaced or the object goes.
class TestObject : public zubsdk::DomainObject {
 public:
  explicit TestObject(const zubsdk::clip::String* identifier = nullptr,
                      zubsdk::DomainType type = zubsdk::DOMAIN_TYPE_RESOURCE)
      : DomainObject(type, identifier) {}
  // IDomainObject is a virtual base, so the most derived class has to initialise it. Left out, it
  // would be default-constructed instead of copied.
  TestObject(const TestObject& other)
      : IDomainObject(other), DomainObject(other), _name(copy_of(other._name.get())), _level(copy_of(other._level.get())) {}
  // Called here, while the attributes and this class's overrides still exist; in a base class
  // destructor they would be gone.
  ~TestObject() override { end_fetch(); }

  const zubsdk::clip::String* get_name() const { return _name.get(); }
  void set_name(const zubsdk::clip::String* name) {
    // Handing back the held name is a no-op, which keeps pointers from get_name valid.
    if (name != _name.get()) _name = copy_of(name);
  }
  const zubsdk::clip::Integer* get_level() const { return _level.get(); }
  void set_level(const zubsdk::clip::Integer* level) {
    if (level != _level.get()) _level = copy_of(level);
  }

  bool is_of_type(zubsdk::DomainType type) const override {
    return type == get_type() || DomainObject::is_of_type(type);
  }

  TestObject* clone() const override { return new TestObject(*this); }

  std::unique_ptr<zubsdk::IDomainObject> get_deltas(const zubsdk::IDomainObject* other) const override {
    auto delta = std::make_unique<TestObject>(nullptr, get_type());
    const auto* object = dynamic_cast<const TestObject*>(other);
    // Null or an object of another class gives an empty delta of this object's kind, not a null
    // pointer.
    if (object == nullptr) {
      return delta;
    }
    // The delta takes the other object's values. An attribute set here but null there stays null
    // in the delta: level 3 against no level gives no level.
    if (!zubsdk::clip::is_equal(get_identifier(), object->get_identifier())) {
      delta->set_identifier(object->get_identifier());
    }
    if (!zubsdk::clip::is_equal(_name.get(), object->_name.get())) {
      delta->_name = copy_of(object->_name.get());
    }
    if (!zubsdk::clip::is_equal(_level.get(), object->_level.get())) {
      delta->_level = copy_of(object->_level.get());
    }
    return delta;
  }

  bool is_empty() const override { return DomainObject::is_empty() && _name == nullptr && _level == nullptr; }

  bool equals(const zubsdk::IDomainObject& other) const override {
    const auto* object = dynamic_cast<const TestObject*>(&other);
    return object != nullptr && DomainObject::equals(other) && zubsdk::clip::is_equal(_name.get(), object->_name.get()) &&
           zubsdk::clip::is_equal(_level.get(), object->_level.get());
  }

  zubsdk::ReturnCode update_internal(const zubsdk::IDomainObject* other) override {
    // The base class goes first, and if it refuses, the attributes are left untouched.
    const zubsdk::ReturnCode base = DomainObject::update_internal(other);
    if (base != zubsdk::RETURN_CODE_SUCCESS) {
      return base;
    }
    const auto* object = dynamic_cast<const TestObject*>(other);
    if (object == nullptr) {
      return zubsdk::RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
    }
    // Null attributes are skipped, so a merge can't clear anything: name "a" and level 2 merged
    // with only level 5 give "a" and 5.
    if (object->_name != nullptr) set_name(object->_name.get());
    if (object->_level != nullptr) set_level(object->_level.get());
    return zubsdk::RETURN_CODE_SUCCESS;
  }

 private:
  template <typename V>
  static std::unique_ptr<V> copy_of(const V* value) {
    // Null stays null, so callers can pass unset attributes without a check.
    return value == nullptr ? nullptr : std::unique_ptr<V>(value->clone());
  }

  std::unique_ptr<zubsdk::clip::String> _name;
  std::unique_ptr<zubsdk::clip::Integer> _level;
};

}  // namespace zub_test
