/*
 * Holds three version texts and an identifier, and answers ordering questions about version texts.
 * compare guards the held CLIP version and passes it to compare_version, which splits both texts
 * and walks the components in step. read_component and compare_components rank one pair, decides
 * turns the first difference into an answer, and by_count settles texts whose common components
 * are equal. The remaining methods copy, diff and merge the object, and here the identifier takes
 * part in all three.
 */
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "src/domain/object/device/bridge/configuration/PartValues.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"
#include "support/std/util/StringUtil.h"

namespace zubsdk {

using part_values::copy_of;
using value_copy::take_differing;
using value_copy::take_held;

namespace {

// Reads a whole component as an unsigned decimal number, as
// zubsdk_lib::to_unsigned_int64 reads but always in base 10: its automatic
// base would read "011" as octal 9 and "0x1" as hexadecimal, and version
// components are decimal whatever their leading zeros. An empty component
// reads 0.
bool read_component(const std::string& component, uint64_t* value) {
  if (component.empty()) {
    *value = 0;
    return true;
  }
  const char* text = component.c_str();
  const char* first = text;
  // strtoull skips leading whitespace itself, so the sign has to be looked for behind it.
  while (std::isspace(static_cast<unsigned char>(*first))) {
    ++first;
  }
  // strtoull accepts a minus sign and negates in unsigned arithmetic: "-1" would read as
  // 18446744073709551615 and rank above every ordinary component.
  if (*first == '-') {
    return false;
  }
  // strtoull sets errno on overflow but does not clear it on success, so a leftover ERANGE would
  // make a good number fail.
  errno = 0;
  char* end = nullptr;
  const unsigned long long number = std::strtoull(text, &end, 10);
  // Three cases fall back to text comparison: no digits at all ("abc"), characters left after the
  // number ("2b" stops at "b"), and a value beyond 64 bits (18446744073709551616).
  if (end == text || *end != '\0' || errno == ERANGE) {
    return false;
  }
  *value = number;
  return true;
}

// -1, 0 or 1 as a's component stands to b's.
int compare_components(const std::string& a, const std::string& b) {
  uint64_t a_number = 0;
  uint64_t b_number = 0;
  // Both must read as numbers, otherwise the pair is compared as text. "011" and "11" both read 11
  // and rank equal; "10" against "2b" is decided by "1" before "2" and gives -1.
  if (read_component(a, &a_number) && read_component(b, &b_number)) {
    return a_number < b_number ? -1 : (a_number > b_number ? 1 : 0);
  }
  const int order = a.compare(b);  // std::string compares as unsigned bytes
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// What a difference at one position answers; equal components go on.
// Operations outside the list never decide at a component.
bool decides(CompareVersionOperation operation, int order, bool* answer) {
  // The caller passes only a non-zero order, so equality has already failed here, and the or-equal
  // operations answer just as their strict forms do.
  switch (operation) {
    case COMPARE_VERSION_EQUAL:
      *answer = false;
      return true;
    case COMPARE_VERSION_GREATER:
    case COMPARE_VERSION_GREATER_OR_EQUAL:
      *answer = order > 0;
      return true;
    case COMPARE_VERSION_LESS:
    case COMPARE_VERSION_LESS_OR_EQUAL:
      *answer = order < 0;
      return true;
  }
  // The answer is left untouched and the caller's loop goes on to the next component.
  return false;
}

// The answer when all common components are equal.
bool by_count(CompareVersionOperation operation, std::size_t count, std::size_t other_count) {
  // For 1.11 against 1.11.0 the counts are 2 and 3: less and less-or-equal hold, equal and both
  // greater forms do not.
  switch (operation) {
    case COMPARE_VERSION_LESS: return count < other_count;
    case COMPARE_VERSION_LESS_OR_EQUAL: return count <= other_count;
    case COMPARE_VERSION_GREATER: return count > other_count;
    case COMPARE_VERSION_GREATER_OR_EQUAL: return count >= other_count;
    case COMPARE_VERSION_EQUAL: return count == other_count;
  }
  // An operation outside the list ends here, since decides never stops the loop for it.
  return true;
}

}  // namespace

BridgeVersion::BridgeVersion() : DomainObject(DOMAIN_TYPE_BRIDGE_CONFIGURATION_VERSION, nullptr) {}

BridgeVersion::BridgeVersion(const clip::String* identifier, const clip::String* clip_version,
                             const clip::String* firmware_version, const clip::String* datastore_version)
    : DomainObject(DOMAIN_TYPE_BRIDGE_CONFIGURATION_VERSION, identifier),
      _clip_version(copy_of(clip_version)),
      _firmware_version(copy_of(firmware_version)),
      _datastore_version(copy_of(datastore_version)) {}

BridgeVersion::~BridgeVersion() { end_fetch(); }

bool BridgeVersion::compare(CompareVersionOperation operation, const char* version) const {
  // The null test must come first, because the second test dereferences the held value.
  if (_clip_version == nullptr || *_clip_version == clip::None()) {
    return false;
  }
  return compare_version(_clip_version->get(), operation, version);
}

bool BridgeVersion::compare_version(const char* version, CompareVersionOperation operation, const char* other) {
  if (version == nullptr || other == nullptr) {
    return false;
  }
  // Built once, on the first call; C++ makes the initialization of a local static thread-safe,
  // which matters because this function may run on any thread.
  static const std::vector<std::string> separators{".", "_r"};
  const zubsdk_lib::Vector<std::string> components = zubsdk_lib::split(version, separators);
  const zubsdk_lib::Vector<std::string> other_components = zubsdk_lib::split(other, separators);
  // The shorter count keeps both indexes in range; extra components are left to by_count.
  const std::size_t common = std::min(components.size(), other_components.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int order = compare_components(components[i], other_components[i]);
    bool answer = false;
    // The first differing component settles a listed operation. For "1.9.0" greater than "1.10.0",
    // the first pair is equal, then 9 against 10 gives -1 and the answer is false; the third pair
    // is never read.
    if (order != 0 && decides(operation, order, &answer)) {
      return answer;
    }
  }
  return by_count(operation, components.size(), other_components.size());
}

bool BridgeVersion::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_BRIDGE_CONFIGURATION_VERSION || DomainObject::is_of_type(type);
}

BridgeVersion* BridgeVersion::clone() const {
  // The identifier goes through the constructor, so unlike the portal and time parts the copy
  // keeps it.
  auto* copy = new BridgeVersion(get_identifier(), _clip_version.get(), _firmware_version.get(),
                                 _datastore_version.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> BridgeVersion::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<BridgeVersion>();
  const auto* version = dynamic_cast<const BridgeVersion*>(other);
  if (version == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), version->get_identifier())) {
    delta->set_identifier(version->get_identifier());
  }
  take_differing(delta->_clip_version, _clip_version, version->_clip_version);
  take_differing(delta->_firmware_version, _firmware_version, version->_firmware_version);
  take_differing(delta->_datastore_version, _datastore_version, version->_datastore_version);
  return delta;
}

bool BridgeVersion::is_empty() const {
  return DomainObject::is_empty() && _clip_version == nullptr && _firmware_version == nullptr &&
         _datastore_version == nullptr;
}

bool BridgeVersion::equals(const IDomainObject& other) const {
  if (dynamic_cast<const BridgeVersion*>(&other) == nullptr) {
    return false;
  }
  // Both directions are asked so that a text held by only one side shows up, whichever side that
  // is.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode BridgeVersion::update_internal(const IDomainObject* other) {
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* version = dynamic_cast<const BridgeVersion*>(other);
  if (version == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // An absent identifier in other must not clear the one held here; the check gives the identifier
  // the same rule as the texts below.
  if (version->get_identifier() != nullptr) {
    set_identifier(version->get_identifier());
  }
  take_held(_clip_version, version->_clip_version);
  take_held(_firmware_version, version->_firmware_version);
  take_held(_datastore_version, version->_datastore_version);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
