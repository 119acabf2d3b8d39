#include "src/domain/object/device/bridge/state/BridgeStateSnapshot.h"

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/zubserializer/bridge/BridgeStateSerializer.h"

namespace zubsdk {

namespace {

bool snapshot_is_set(const clip::String* value) { return value != nullptr && !(*value == clip::None()); }

// The version's texts, which choose the writers of a document.
std::string version_key(const BridgeVersion& version) {
  std::string key;
  for (const clip::String* text :
       {version.get_clip_version(), version.get_firmware_version(), version.get_datastore_version()}) {
    key += snapshot_is_set(text) ? text->get() : "\x01";
    key.push_back('\0');
  }
  return key;
}

// One listed entry as the look found it: a copy when its texts must be
// written again.
struct Looked {
  uint64_t stamp;
  uint64_t revision;
  unsigned slots;
  std::unique_ptr<IDomainObject> copy;
};

}  // namespace

BridgeStateSnapshot::BridgeStateSnapshot() = default;

BridgeStateSnapshot::~BridgeStateSnapshot() = default;

BridgeStateSnapshot::Document BridgeStateSnapshot::make(const BridgeState& state) {
  using Serializer = BridgeStateSerializer;
  std::lock_guard<std::mutex> lock(_mutex);
  Document document;
  std::vector<Looked> looked;
  {
    std::lock_guard<std::recursive_mutex> model_lock(state.get_model_mutex());
    const BridgeConfiguration* configuration = state._bridge_config;
    if (configuration == nullptr || !snapshot_is_set(configuration->get_unique_id()) ||
        configuration->get_version() == nullptr) {
      return document;
    }
    document.storable = true;
    document.key = configuration->get_unique_id()->get();
    document.version.reset(configuration->get_version()->clone());
    const std::string key = version_key(*document.version);
    if (key != _version_key) {
      _written.clear();
      _version_key = key;
    }
    const auto& objects = state._objects.objects();
    looked.reserve(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const IDomainObject* entry = objects[i];
      const unsigned slots = entry != nullptr ? Serializer::slots_of(*entry, configuration) : 0;
      if (slots == 0) {
        continue;
      }
      const uint64_t stamp = state._objects.stamp_at(i);
      const uint64_t revision = state._objects.revision_at(i);
      const auto written = _written.find(stamp);
      const bool current =
          written != _written.end() && written->second.revision == revision && written->second.slots == slots;
      looked.push_back(Looked{stamp, revision, slots, current ? nullptr : std::unique_ptr<IDomainObject>(entry->clone())});
      if (!current && looked.back().copy == nullptr) {
        // No copy to write off the lock: this entry is written here.
        Written texts{revision, slots, {}};
        Serializer::TextWriter writer(document.version.get());
        for (unsigned slot = 0; slot < Serializer::SLOT_COUNT; ++slot) {
          if ((slots & (1u << slot)) != 0) {
            texts.texts.emplace_back(slot, writer.text(*entry, static_cast<Serializer::Slot>(slot)));
          }
        }
        _written[stamp] = std::move(texts);
      }
    }
  }
  // Off the model lock: the copies' texts, then the document.
  Serializer::TextWriter writer(document.version.get());
  std::unordered_map<uint64_t, Written> kept;
  kept.reserve(looked.size());
  Serializer::SlotTexts texts;
  for (Looked& entry : looked) {
    Written written;
    if (entry.copy != nullptr) {
      written.revision = entry.revision;
      written.slots = entry.slots;
      for (unsigned slot = 0; slot < Serializer::SLOT_COUNT; ++slot) {
        if ((entry.slots & (1u << slot)) != 0) {
          written.texts.emplace_back(slot, writer.text(*entry.copy, static_cast<Serializer::Slot>(slot)));
        }
      }
      entry.copy.reset();
    } else {
      written = std::move(_written[entry.stamp]);
    }
    kept[entry.stamp] = std::move(written);
  }
  _written = std::move(kept);
  for (const Looked& entry : looked) {
    for (const auto& [slot, text] : _written[entry.stamp].texts) {
      texts[slot].push_back(&text);
    }
  }
  document.text = std::move(_spare);
  _spare = std::string();
  Serializer::document_text_into(texts, &document.text);
  return document;
}

void BridgeStateSnapshot::recycle(std::string text) {
  std::lock_guard<std::mutex> lock(_mutex);
  if (text.capacity() > _spare.capacity()) {
    _spare = std::move(text);
  }
}

}  // namespace zubsdk
