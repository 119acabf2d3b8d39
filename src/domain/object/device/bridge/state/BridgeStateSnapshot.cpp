#include "src/domain/object/device/bridge/state/BridgeStateSnapshot.h"

#include <algorithm>
#include <typeinfo>

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/object/resource/Schedule.h"
#include "src/domain/object/resource/Timer.h"
#include "src/zubserializer/bridge/BridgeStateSerializer.h"

namespace zubsdk {

namespace {

using Serializer = BridgeStateSerializer;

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

// One listed entry as a look found it.
struct Looked {
  uint64_t stamp;
  uint64_t revision;
  unsigned slots;
};

// The slots of entry, whose texts were last written for the slots written at
// its present revision: an entry's kind does not change without a new
// revision, so only whether it is the configuration is asked again.
unsigned known_slots(unsigned written, const IDomainObject& entry, const IDomainObject* configuration) {
  constexpr unsigned CONFIGURATION = 1u << Serializer::SLOT_CONFIGURATION;
  return (written & ~CONFIGURATION) | (&entry == configuration ? CONFIGURATION : 0u);
}

// A copy of entry that is written as entry itself is. Rules, schedules and
// timers leave out what their conditions and commands were resolved to: no
// writer reads it, and it is most of what copying them costs (a recalled
// scene with all its light states, copies of lights). Only these exact
// classes: whatever else may derive from them is cloned whole.
std::unique_ptr<IDomainObject> copy_to_write(const IDomainObject& entry) {
  const std::type_info& type = typeid(entry);
  if (type == typeid(Rule)) {
    return dynamic_cast<const Rule&>(entry).unresolved_copy();
  }
  if (type == typeid(Schedule) || type == typeid(Timer)) {
    return dynamic_cast<const Schedule&>(entry).unresolved_copy();
  }
  return std::unique_ptr<IDomainObject>(entry.clone());
}

// A copy of an entry whose texts must be written again, made under the
// model lock and written off it.
struct Copy {
  Looked entry;
  std::unique_ptr<IDomainObject> object;
};

}  // namespace

BridgeStateSnapshot::BridgeStateSnapshot() = default;

BridgeStateSnapshot::~BridgeStateSnapshot() = default;

BridgeStateSnapshot::Document BridgeStateSnapshot::make(const BridgeState& state) {
  std::lock_guard<std::mutex> lock(_mutex);
  _last_most_copies = 0;
  Document document;
  // The writers of the version the texts are written for; remade when a
  // look finds another version.
  std::unique_ptr<BridgeVersion> writer_version;
  std::unique_ptr<Serializer::TextWriter> writer;
  const auto write_texts = [&writer](const IDomainObject& object, const Looked& entry) {
    Written written{entry.revision, entry.slots, {}};
    for (unsigned slot = 0; slot < Serializer::SLOT_COUNT; ++slot) {
      if ((entry.slots & (1u << slot)) != 0) {
        written.texts.emplace_back(slot, writer->text(object, static_cast<Serializer::Slot>(slot)));
      }
    }
    return written;
  };
  // The entry at stamp as a look finds it, and in *current whether its
  // texts are those of its present revision and slots.
  const auto look_at = [this](uint64_t stamp, uint64_t revision, const IDomainObject& entry,
                              const IDomainObject* configuration, bool* current) {
    const auto written = _written.find(stamp);
    const bool same_revision = written != _written.end() && written->second.revision == revision;
    const Looked looked{stamp, revision,
                        same_revision ? known_slots(written->second.slots, entry, configuration)
                                      : Serializer::slots_of(entry, configuration)};
    *current = same_revision && written->second.slots == looked.slots;
    return looked;
  };
  // Under the model lock: a copy of object to write off the lock, or, when
  // it gives none, its texts written here.
  const auto take = [&](const IDomainObject& object, const Looked& entry, std::vector<Copy>* copies) {
    std::unique_ptr<IDomainObject> copy = copy_to_write(object);
    if (copy != nullptr) {
      copies->push_back(Copy{entry, std::move(copy)});
    } else {
      _written[entry.stamp] = write_texts(object, entry);
    }
  };
  // Off the model lock: the texts of copies, kept for this make and the next.
  const auto write_copies = [&](std::vector<Copy>* copies) {
    for (Copy& copy : *copies) {
      _written[copy.entry.stamp] = write_texts(*copy.object, copy.entry);
      copy.object.reset();
    }
    copies->clear();
  };

  std::vector<Looked> looked;  // the list as the last look saw it
  std::vector<Copy> copies;
  for (int looks = 0;; ++looks) {
    std::vector<uint64_t> stale;  // the stamps to copy in slices
    {
      std::lock_guard<std::recursive_mutex> model_lock(state.get_model_mutex());
      const BridgeConfiguration* configuration = state._bridge_config;
      if (configuration == nullptr || !snapshot_is_set(configuration->get_unique_id()) ||
          configuration->get_version() == nullptr) {
        return Document();
      }
      document.storable = true;
      document.key = configuration->get_unique_id()->get();
      document.version.reset(configuration->get_version()->clone());
      const std::string key = version_key(*document.version);
      if (key != _version_key || writer == nullptr) {
        if (key != _version_key) {
          _written.clear();
          _version_key = key;
        }
        writer_version.reset(document.version->clone());
        writer = std::make_unique<Serializer::TextWriter>(writer_version.get());
      }
      const IndexedDomainObjectList& list = state._objects;
      const auto& objects = list.objects();
      looked.clear();
      looked.reserve(objects.size());
      std::vector<std::pair<std::size_t, std::size_t>> changed;  // (position, index in looked)
      for (std::size_t i = 0; i < objects.size(); ++i) {
        const IDomainObject* entry = objects[i];
        if (entry == nullptr) {
          continue;
        }
        bool current = false;
        const Looked now = look_at(list.stamp_at(i), list.revision_at(i), *entry, configuration, &current);
        if (now.slots == 0) {
          continue;
        }
        looked.push_back(now);
        if (!current) {
          changed.emplace_back(i, looked.size() - 1);
          stale.push_back(now.stamp);
        }
      }
      if (changed.size() <= COPIES_PER_HOLD || looks >= LOOKS_BEFORE_WHOLE) {
        // This hold is the document's moment: every other entry's texts are
        // those of its present revision.
        for (const auto& [position, index] : changed) {
          take(*objects[position], looked[index], &copies);
        }
        _last_most_copies = std::max(_last_most_copies, changed.size());
        break;
      }
    }
    if (_between_holds) {
      _between_holds();
    }
    // Too many to copy in one hold: in slices, each written before the next
    // is taken; then look again.
    for (std::size_t first = 0; first < stale.size(); first += COPIES_PER_HOLD) {
      const std::size_t end = std::min(stale.size(), first + COPIES_PER_HOLD);
      {
        std::lock_guard<std::recursive_mutex> model_lock(state.get_model_mutex());
        const IndexedDomainObjectList& list = state._objects;
        for (std::size_t s = first; s < end; ++s) {
          const int64_t position = list.position_of_stamp(stale[s]);
          const IDomainObject* entry = position >= 0 ? list.at(static_cast<std::size_t>(position)) : nullptr;
          if (entry == nullptr) {
            continue;  // taken out meanwhile
          }
          bool current = false;
          const Looked now = look_at(stale[s], list.revision_at(static_cast<std::size_t>(position)), *entry,
                                     state._bridge_config, &current);
          if (now.slots != 0 && !current) {
            take(*entry, now, &copies);
          }
        }
        _last_most_copies = std::max(_last_most_copies, copies.size());
      }
      write_copies(&copies);
      if (_between_holds) {
        _between_holds();
      }
    }
  }
  // Off the model lock: the last copies' texts, then the document.
  write_copies(&copies);
  // Every looked entry has texts now: as many texts as looked entries are
  // exactly theirs, and there is nothing to let go.
  if (_written.size() != looked.size()) {
    std::unordered_map<uint64_t, Written> kept;
    kept.reserve(looked.size());
    for (const Looked& entry : looked) {
      kept[entry.stamp] = std::move(_written[entry.stamp]);
    }
    _written = std::move(kept);
  }
  Serializer::SlotTexts texts;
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

void BridgeStateSnapshot::set_between_holds(std::function<void()> between_holds) {
  std::lock_guard<std::mutex> lock(_mutex);
  _between_holds = std::move(between_holds);
}

std::size_t BridgeStateSnapshot::get_last_most_copies_in_a_hold() {
  std::lock_guard<std::mutex> lock(_mutex);
  return _last_most_copies;
}

}  // namespace zubsdk
