// BridgeVersion is the version part of a bridge configuration: the CLIP API
// version the bridge speaks, its firmware version and its data-store version.
// compare() is the test the parsers, serializers and path tables use to pick
// the formats of older or newer bridges.
//
// A value object under the model's contract (IDomainObject.h). Unlike the
// other configuration parts, a version carries its identifier: clone keeps
// it and update_internal takes it over. There are no setters; a version
// changes only through update_internal.
//
// Threads: no lock of its own (see IDomainObject.h); compare_version is a pure
// function and may run on any thread.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/CompareVersionOperation.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class BridgeVersion : public DomainObject {
 public:
  // DOMAIN_TYPE_BRIDGE_CONFIGURATION_VERSION, no identifier, the three texts
  // absent.
  BridgeVersion();
  // Copies of each argument (null: absent). Callers normally pass no
  // identifier.
  BridgeVersion(const clip::String* identifier, const clip::String* clip_version,
                const clip::String* firmware_version, const clip::String* datastore_version);
  ~BridgeVersion() override;

  BridgeVersion(const BridgeVersion&) = delete;
  BridgeVersion& operator=(const BridgeVersion&) = delete;

  // The held texts (owned by the version), or null when absent.
  const clip::String* get_clip_version() const { return _clip_version.get(); }
  const clip::String* get_firmware_version() const { return _firmware_version.get(); }
  const clip::String* get_datastore_version() const { return _datastore_version.get(); }

  // Whether the CLIP version stands in the order operation to version: false
  // when the CLIP version is absent or unset, otherwise compare_version's
  // answer.
  bool compare(CompareVersionOperation operation, const char* version) const;

  // Compares version with other component by component. The texts are cut
  // at "." and "_r" (empty pieces dropped). Two components that each read
  // whole as an unsigned 64-bit decimal number (an empty one reads 0)
  // compare as numbers, so leading zeros do not matter; any other pair
  // compares as bytes ("2b" is after "10"). When the common components are
  // equal, the count decides: 1.11 is less than 1.11.0. False when either
  // text is null; true for an operation outside the list.
  static bool compare_version(const char* version, CompareVersionOperation operation, const char* other);

  // 445, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // Same identifier, texts and parent.
  BridgeVersion* clone() const override;
  // A BridgeVersion: other's identifier and texts where they differ; empty
  // for null or another kind.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier and no text.
  bool is_empty() const override;
  // Another BridgeVersion with empty deltas both ways.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // for another kind; otherwise the identifier and every text other holds (set
  // or unset) replace the receiver's. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::String> _clip_version;
  clip::Held<clip::String> _firmware_version;
  clip::Held<clip::String> _datastore_version;
};

}  // namespace zubsdk
