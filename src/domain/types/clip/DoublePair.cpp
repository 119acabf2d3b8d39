#include "src/domain/types/clip/DoublePair.h"

namespace zubsdk {
namespace clip {

namespace {

std::unique_ptr<Double> clone_of(const Double* component) {
  return std::unique_ptr<Double>(component == nullptr ? nullptr : component->clone());
}

}  // namespace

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
  // Read before clear(): the vector may be this pair's own get().
  const std::unique_ptr<Double> first = components.size() >= 2 ? clone_of(components[0]) : nullptr;
  const std::unique_ptr<Double> second = components.size() >= 2 ? clone_of(components[1]) : nullptr;
  const bool enough = components.size() >= 2;
  clear();
  if (enough) {
    assign(first.get(), second.get());
  }
  return *this;
}

DoublePair& DoublePair::operator=(const DoublePair& other) {
  if (this == &other) {
    return *this;
  }
  clear();
  if (!other._none) {
    assign(other._first.get(), other._second.get());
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
  _first.reset();
  _second.reset();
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
  return same(_first.get(), other._first.get()) && same(_second.get(), other._second.get());
}

void DoublePair::assign(const Double* first, const Double* second) {
  _first = clone_of(first);
  _second = clone_of(second);
  _value.clear();
  _value.push_back(_first.get());
  _value.push_back(_second.get());
  _none = false;
}

}  // namespace clip
}  // namespace zubsdk
