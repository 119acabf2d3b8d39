#include "src/domain/types/clip/DoublePair.h"

namespace zubsdk {
namespace clip {

DoublePair::DoublePair() : Object(true, zubsdk_lib::Vector<Double*>()) {}

DoublePair::DoublePair(double x, double y) : DoublePair() {
  const Double first(x);
  const Double second(y);
  assign(&first, &second);
}

DoublePair::DoublePair(const zubsdk_lib::Vector<Double*>& components) : DoublePair() {
  *this = components;
}

DoublePair::DoublePair(const DoublePair& other) : DoublePair() {
  *this = other;
}

DoublePair::~DoublePair() { clear(); }

DoublePair& DoublePair::operator=(const zubsdk_lib::Vector<Double*>& components) {
  if (components.size() < 2) {
    clear();
    return *this;
  }
  // Copied before assigning: the vector may be this pair's own get(), its
  // elements this pair's own components.
  const Double first = components[0] != nullptr ? *components[0] : Double();
  const Double second = components[1] != nullptr ? *components[1] : Double();
  assign(components[0] != nullptr ? &first : nullptr, components[1] != nullptr ? &second : nullptr);
  return *this;
}

DoublePair& DoublePair::operator=(const DoublePair& other) {
  if (this == &other) {
    return *this;
  }
  if (other._none) {
    clear();
  } else {
    assign(other._value[0], other._value[1]);
  }
  return *this;
}

DoublePair& DoublePair::operator=(None) {
  clear();
  return *this;
}

void DoublePair::clear() {
  if (_none) {
    return;
  }
  _first = Double();
  _second = Double();
  _value.clear();
  _none = true;
}

bool DoublePair::operator==(const DoublePair& other) const {
  if (_none || other._none) {
    return _none == other._none;
  }
  // Null components only arise from vectors with null elements; compare them
  // without dereferencing.
  auto same = [](const Double* a, const Double* b) {
    return (a == nullptr || b == nullptr) ? a == b : *a == *b;
  };
  return same(_value[0], other._value[0]) && same(_value[1], other._value[1]);
}

void DoublePair::assign(const Double* first, const Double* second) {
  _first = first != nullptr ? *first : Double();
  _second = second != nullptr ? *second : Double();
  _value.resize(2);  // the first time, room for exactly the two
  _value[0] = first != nullptr ? &_first : nullptr;
  _value[1] = second != nullptr ? &_second : nullptr;
  _none = false;
}

}  // namespace clip
}  // namespace zubsdk
