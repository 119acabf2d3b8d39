// BridgeStateSerializer writes a whole BridgeState as the stored snapshot: one
// JSON object in the shape of the bridge's own full-state answer, so the
// full-configuration parser reads it back. Members, in this order, each an
// object of the written objects keyed by their identifiers:
// - "lights" (when the state holds a light): every light written with ALL; a
//   multi-source luminaire is written as its member lights;
// - "groups" (when the state holds more than one group): every group except
//   group "0";
// - "config" (when the state holds a configuration): the configuration with
//   ALL, plus "whitelist" when the state holds whitelist entries (each keyed
//   by its user name; entries the whitelist writer refuses are left out, so
//   the object may be empty);
// - "schedules" (timers included), "scenes" (the scene writer of the held
//   version), "sensors" (a compound sensor as its members; a sensor without
//   a writer of its own is left out), "rules", "resourcelinks".
// An object without identifier, or whose writer gives null, is left out.
// option is not looked at. Anything but a BridgeState gives null.
//
// The state's model lock is held for the whole walk, so the document is one
// moment of the state; objects are read in place, not copied.
//
// The same document as text, piece by piece (the stored snapshot, which
// writes again only the entries that changed): every listed entry takes
// part in the parts parts_of names, a TextWriter writes what one entry adds
// to one part, and document_text joins the parts' texts. The text is the
// serialize output written compactly, byte for byte.
//
// The BridgeVersion given (borrowed, may be null) chooses the scene writer
// and must outlive the serializer (or the TextWriter). Holds no other state;
// any thread.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/zubserializer/IZubSerializer.h"
#include "src/zubserializer/ZubSerializerType.h"

namespace zubsdk {

class BridgeState;
class BridgeVersion;

class BridgeStateSerializer : public IZubSerializer {
 public:
  // The parts of the document, in writing order; the whitelist is written
  // inside the configuration.
  enum Part : unsigned {
    PART_LIGHTS,
    PART_GROUPS,
    PART_CONFIGURATION,
    PART_WHITELIST,
    PART_SCHEDULES,
    PART_SCENES,
    PART_SENSORS,
    PART_RULES,
    PART_RESOURCE_LINKS,
    PART_COUNT
  };

  // Writes what one entry adds to one part. Makes each kind's serializer
  // once; one thread at a time.
  class TextWriter {
   public:
    explicit TextWriter(const BridgeVersion* version) : _version(version) {}
    // The members entry adds to part, comma-separated ("" for none): each
    // "<identifier>":<object>, a luminaire's member lights and a compound
    // sensor's members each under its own identifier; for
    // PART_CONFIGURATION the configuration's object ("" when none is
    // written).
    std::string text(const IDomainObject& entry, Part part);

   private:
    IZubSerializer* get(ZubSerializerType type);
    // Appends object's member (written by type's serializer) to out.
    void append_member(const IDomainObject& object, ZubSerializerType type, std::string* out);

    const BridgeVersion* _version;
    std::map<ZubSerializerType, std::unique_ptr<IZubSerializer>> _serializers;
  };

  // The texts of each part's entries, in list order.
  using PartTexts = std::array<std::vector<const std::string*>, PART_COUNT>;

  explicit BridgeStateSerializer(const BridgeVersion* version) : _version(version) {}

  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;

  // The parts a listed entry of a state takes part in, as bits (1 << part);
  // configuration is the state's held configuration, the only one written.
  static unsigned parts_of(const IDomainObject& entry, const IDomainObject* configuration);
  // The document: each part present when it has an entry (groups: more than
  // one, counting group "0", which writes nothing), the configuration when
  // its text is not empty.
  static std::string document_text(const PartTexts& texts);
  // The same into *out (emptied first; its room is reused).
  static void document_text_into(const PartTexts& texts, std::string* out);

 private:
  const BridgeVersion* _version;  // borrowed
};

}  // namespace zubsdk
