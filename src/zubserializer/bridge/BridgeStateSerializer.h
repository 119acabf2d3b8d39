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
// The same document as text, entry by entry (the stored snapshot, which
// writes again only the entries that changed): every listed entry fills
// the slots slots_of names, a TextWriter writes what one entry adds
// to one slot, and document_text joins the slots' texts. The text is the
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
  // The slots of the document, in writing order; the whitelist is written
  // inside the configuration.
  enum Slot : unsigned {
    SLOT_LIGHTS,
    SLOT_GROUPS,
    SLOT_CONFIGURATION,
    SLOT_WHITELIST,
    SLOT_SCHEDULES,
    SLOT_SCENES,
    SLOT_SENSORS,
    SLOT_RULES,
    SLOT_RESOURCE_LINKS,
    SLOT_COUNT
  };

  // Writes what one entry adds to one slot. Makes each kind's serializer
  // once; one thread at a time.
  class TextWriter {
   public:
    explicit TextWriter(const BridgeVersion* version) : _version(version) {}
    // The members entry adds to slot, comma-separated ("" for none): each
    // "<identifier>":<object>, a luminaire's member lights and a compound
    // sensor's members each under its own identifier; for
    // SLOT_CONFIGURATION the configuration's object ("" when none is
    // written).
    std::string text(const IDomainObject& entry, Slot slot);

   private:
    IZubSerializer* get(ZubSerializerType type);
    // Appends object's member (written by type's serializer) to out.
    void append_member(const IDomainObject& object, ZubSerializerType type, std::string* out);

    const BridgeVersion* _version;
    std::map<ZubSerializerType, std::unique_ptr<IZubSerializer>> _serializers;
    std::string _scratch;  // where text writes; kept for its room
  };

  // The texts of each slot's entries, in list order.
  using SlotTexts = std::array<std::vector<const std::string*>, SLOT_COUNT>;

  explicit BridgeStateSerializer(const BridgeVersion* version) : _version(version) {}

  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;

  // The slots a listed entry of a state fills, as bits (1 << slot);
  // configuration is the state's held configuration, the only one written.
  static unsigned slots_of(const IDomainObject& entry, const IDomainObject* configuration);
  // The document: each slot present when it has an entry (groups: more than
  // one, counting group "0", which writes nothing), the configuration when
  // its text is not empty.
  static std::string document_text(const SlotTexts& texts);
  // The same into *out (emptied first; its room is reused).
  static void document_text_into(const SlotTexts& texts, std::string* out);

 private:
  const BridgeVersion* _version;  // borrowed
};

}  // namespace zubsdk
