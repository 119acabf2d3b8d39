// The shared test table of the bridge configuration's parts: every part class
// is described by an adapter that builds an object from one slot per
// attribute and reads the slots back, so one set of tests checks the
// value-object contract of all of them.
//
// Slots: ABSENT (no pointer), UNSET (present without a value), A and B (two
// different set values). For a time pattern, which cannot be unset, UNSET is
// a third distinct pattern; for the portal configuration's state, UNSET is a
// state whose signed-on value is unset, and an empty state reads ABSENT.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/DomainObject.h"

namespace zub_test {

enum Slot { ABSENT, UNSET, A, B };

inline const char* slot_name(Slot slot) {
  static const char* const names[] = {"ABSENT", "UNSET", "A", "B"};
  return names[slot];
}

struct PartAdapter {
  const char* name = "";
  zubsdk::DomainType type = zubsdk::DOMAIN_TYPE_DOMAIN_OBJECT;
  std::vector<std::string> attributes;
  // Particulars of a class against the common pattern.
  bool clone_keeps_identifier = false;   // the version
  bool clone_keeps_parent = true;        // not the portal state
  bool delta_carries_identifier = true;  // not the internet services
  bool merge_takes_identifier = false;   // the version
  std::function<std::unique_ptr<zubsdk::DomainObject>()> make_default;
  std::function<std::unique_ptr<zubsdk::DomainObject>(const std::vector<Slot>&)> make;
  std::function<std::vector<Slot>(const zubsdk::IDomainObject&)> read;
};

// The adapters of the parts that need no device software update: network,
// time, backup, home-automation attributes, portal, portal state, internet
// services, auto-install and version.
const std::vector<PartAdapter>& part_adapters();

}  // namespace zub_test
