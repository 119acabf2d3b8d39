#include "wrappers/java/jni/bridge/BridgeStateMirror.h"

#include <memory>
#include <unordered_map>
#include <utility>

#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/IndexedDomainObjectList.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "wrappers/java/jni/bridge/BridgeConfigurationConverters.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/MemberIds.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"

namespace zubsdk {
namespace jni {

namespace {

const char kMirrorTag[] = "BridgeState";
const char kMergeDevices[] = "mergeBridgeDevicesShadow";
const char kMergeDevicesSig[] = "(J[I[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;)J";
const char kMergeResources[] = "mergeBridgeResourcesShadow";
const char kMergeResourcesSig[] = "(J[I[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/BridgeResource;)J";
const char* const kReplaceDevicesSig = kMergeDevicesSig;
const char* const kReplaceResourcesSig = kMergeResourcesSig;
const char kReplaceDevices[] = "replaceBridgeDevicesShadow";
const char kReplaceResources[] = "replaceBridgeResourcesShadow";
// The Java state refused a list built on an older write.
constexpr jlong kMergeRefused = -1;
// The call itself failed (the exception is logged and cleared).
constexpr jlong kMergeFailed = -2;

constexpr std::size_t kLightKind = 0;
constexpr std::size_t kSensorKind = 1;
constexpr std::size_t kFirstResourceKind = 2;

// The kinds object is listed under in the Java state (bit k: kind k), as
// the getters the whole conversion reads select them.
uint16_t mirror_kinds_of(const IDomainObject& object) {
  uint16_t kinds = 0;
  if (dynamic_cast<const IDevice*>(&object) != nullptr) {
    if (object.is_of_type(DOMAIN_TYPE_LIGHT)) kinds |= 1u << kLightKind;
    if (object.is_of_type(DOMAIN_TYPE_SENSOR)) kinds |= 1u << kSensorKind;
  }
  if (dynamic_cast<const IBridgeResource*>(&object) != nullptr) {
    for (std::size_t r = 0; r < kBridgeStateResourceKindCount; ++r) {
      const DomainType kind = kBridgeStateResourceKinds[r];
      // A timer is listed once, as a timer, not among the schedules.
      if (object.is_of_type(kind) && !(kind == DOMAIN_TYPE_SCHEDULE && object.is_of_type(DOMAIN_TYPE_TIMER))) {
        kinds |= static_cast<uint16_t>(1u << (kFirstResourceKind + r));
      }
    }
  }
  return kinds;
}

jlong call_merge(JNIEnv* env, jobject java_state, const char* name, const char* signature, jlong expected,
                 jintArray keep, jobjectArray fresh) {
  jmethodID method = cachedMethodId(env, g_cls_ref_bridge_state, name, signature);
  if (method == nullptr) {
    clearPendingException(env, kMirrorTag, name);
    return kMergeFailed;
  }
  const jlong answer = env->CallLongMethod(java_state, method, expected, keep, fresh);
  return clearPendingException(env, kMirrorTag, name) ? kMergeFailed : answer;
}

// The Java objects the application edited since the Java state took them in
// (BridgeState.editedPlaces): by their places in the two Java lists, and the
// configuration.
struct EditedPlaces {
  bool read = false;  // false: the Java state could not be asked
  std::vector<bool> devices;
  std::vector<bool> resources;
  bool configuration = false;
};

EditedPlaces java_edited_places(JNIEnv* env, jobject java_state, std::size_t devices, std::size_t resources) {
  EditedPlaces edited;
  jmethodID method = cachedMethodId(env, g_cls_ref_bridge_state, "editedPlaces", "()[I");
  if (method == nullptr) {
    clearPendingException(env, kMirrorTag, "editedPlaces");
    return edited;
  }
  auto places = static_cast<jintArray>(env->CallObjectMethod(java_state, method));
  if (clearPendingException(env, kMirrorTag, "editedPlaces")) {
    return edited;
  }
  edited.read = true;
  if (places == nullptr) {
    return edited;  // nothing edited, the usual case
  }
  std::vector<jint> found(static_cast<std::size_t>(env->GetArrayLength(places)));
  env->GetIntArrayRegion(places, 0, static_cast<jsize>(found.size()), found.data());
  env->DeleteLocalRef(places);
  edited.devices.assign(devices, false);
  edited.resources.assign(resources, false);
  for (const jint place : found) {
    if (place < 0) {
      edited.configuration = true;
    } else if (static_cast<std::size_t>(place) < devices) {
      edited.devices[static_cast<std::size_t>(place)] = true;
    } else if (static_cast<std::size_t>(place) - devices < resources) {
      edited.resources[static_cast<std::size_t>(place) - devices] = true;
    }
  }
  return edited;
}

jlong java_shadow_writes(JNIEnv* env, jobject java_state) {
  jmethodID method = cachedMethodId(env, g_cls_ref_bridge_state, "getShadowWrites", "()J");
  if (method == nullptr) {
    clearPendingException(env, kMirrorTag, "getShadowWrites");
    return kMergeFailed;
  }
  const jlong answer = env->CallLongMethod(java_state, method);
  return clearPendingException(env, kMirrorTag, "getShadowWrites") ? kMergeFailed : answer;
}

}  // namespace

std::size_t BridgeStateMirror::lastConverted() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _converted;
}

jobject BridgeStateMirror::write(JNIEnv* env, const IBridgeState* state, jobject java_state, jlong key) {
  if (env == nullptr || state == nullptr) {
    return nullptr;
  }
  const auto* native = dynamic_cast<const BridgeState*>(state);
  if (native == nullptr) {
    return BridgeState_N2J(env, state, java_state, key);
  }
  std::lock_guard<std::mutex> lock(_mutex);
  jobject made = java_state != nullptr ? env->NewLocalRef(java_state)
                                       : constructObject(env, g_cls_ref_bridge_state, "(J)V", kMirrorTag, key);
  if (made == nullptr) {
    return nullptr;
  }
  const bool whole =
      native != _native || key != _key || java_shadow_writes(env, made) != static_cast<jlong>(_shadow_writes);
  if (!write_once(env, *native, made, key, whole)) {
    write_once(env, *native, made, key, true);
  }
  return made;
}

bool BridgeStateMirror::write_once(JNIEnv* env, const BridgeState& state, jobject java_state, jlong key,
                                   bool whole) {
  // Until this write has ended well, the next one starts whole.
  const BridgeState* const written_from = _native;
  _native = nullptr;
  // The entries as this write sees them: the last write's, changed in place,
  // while the list kept its layout (the usual case); else a new list.
  std::vector<Entry> rebuilt;
  std::vector<std::unique_ptr<IDomainObject>> copies;  // what to convert; Entry::copy indexes it
  // What the application edited since the last write is converted again
  // like a changed entry; unknown edits (the Java state not asked) make the
  // write whole.
  EditedPlaces edited;
  if (!whole) {
    edited = java_edited_places(env, java_state, _devices, _resources);
    whole = !edited.read;
  }
  // The kinds under which an entry of the last write has an edited object.
  auto edited_kinds = [&edited](const Entry& entry) {
    uint16_t kinds = 0;
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
      if ((entry.kinds & (1u << kind)) == 0 || entry.places[kind] < 0) continue;
      const auto place = static_cast<std::size_t>(entry.places[kind]);
      const std::vector<bool>& list = kind < kFirstResourceKind ? edited.devices : edited.resources;
      if (place < list.size() && list[place]) kinds |= static_cast<uint16_t>(1u << kind);
    }
    return kinds;
  };
  std::unique_ptr<BridgeConfiguration> configuration;
  bool configuration_changed = whole;
  uint64_t config_stamp = 0;
  uint64_t config_revision = 0;
  bool same_layout = false;
  uint16_t changed_kinds = 0;  // the kinds of the entries to convert
  {
    std::lock_guard<std::recursive_mutex> model(state.get_model_mutex());
    const IndexedDomainObjectList& list = state.get_indexed_objects_internal();
    const zubsdk_lib::UniqueVectorPtr<IDomainObject>& objects = list.objects();
    const std::size_t count = list.size();
    same_layout = !whole && written_from == &state && count == _entries.size();
    for (std::size_t i = 0; same_layout && i < count; ++i) {
      same_layout = list.stamp_at(i) == _entries[i].stamp;
    }
    std::unordered_map<uint64_t, std::size_t> earlier;  // stamp -> place in _entries
    if (!whole && !same_layout) {
      earlier.reserve(_entries.size());
      for (std::size_t i = 0; i < _entries.size(); ++i) earlier.emplace(_entries[i].stamp, i);
    }
    if (!same_layout) rebuilt.resize(count);
    std::vector<Entry>& entries = same_layout ? _entries : rebuilt;
    const BridgeConfiguration* held = state.get_bridge_config_internal();
    for (std::size_t i = 0; i < count; ++i) {
      const IDomainObject* object = objects[i];
      Entry& entry = entries[i];
      const uint64_t revision = list.revision_at(i);
      const Entry* last = nullptr;
      if (same_layout) {
        last = &entry;
      } else if (!whole) {
        const auto found = earlier.find(list.stamp_at(i));
        last = found == earlier.end() ? nullptr : &_entries[found->second];
      }
      bool kept = last != nullptr && last->revision == revision;
      for (std::size_t kind = 0; kept && kind < kKinds; ++kind) {
        kept = (last->kinds & (1u << kind)) == 0 || last->places[kind] >= 0;
      }
      if (kept) {
        // The places of the last write: the lists below keep those elements,
        // except the ones the application edited.
        if (&entry != last) entry = *last;
        const uint16_t redo = object != nullptr ? edited_kinds(entry) : 0;
        if (redo != 0) {
          entry.copy = static_cast<int32_t>(copies.size());
          entry.redo = redo;
          copies.emplace_back(object->clone());
          changed_kinds |= redo;
        }
      } else {
        entry.stamp = list.stamp_at(i);
        entry.revision = revision;
        entry.places.fill(-1);
        entry.kinds = object != nullptr ? mirror_kinds_of(*object) : 0;
        if (entry.kinds != 0) {
          entry.copy = static_cast<int32_t>(copies.size());
          entry.redo = entry.kinds;
          copies.emplace_back(object->clone());
          changed_kinds |= entry.kinds;
        }
      }
      if (object != nullptr && object == held) {
        config_stamp = entry.stamp;
        config_revision = entry.revision;
      }
    }
    configuration_changed = whole || edited.configuration || config_stamp != _config_stamp ||
                            config_revision != _config_revision;
    if (configuration_changed && held != nullptr) {
      configuration.reset(dynamic_cast<BridgeConfiguration*>(held->clone()));
    }
  }
  std::vector<Entry>& entries = same_layout ? _entries : rebuilt;

  // Each list: built from its kinds and handed over; the places are put anew.
  enum class Outcome { kWritten, kRefused, kFailed };
  // Whether the entry's object of kind is made anew (else the Java list's
  // element at its place is kept).
  auto converts = [](const Entry& entry, std::size_t kind) {
    return entry.copy >= 0 && ((entry.redo >> kind) & 1u) != 0;
  };
  std::size_t converted = 0;
  jlong writes = whole ? -1 : static_cast<jlong>(_shadow_writes);
  auto convert = [&](jobjectArray array, jsize index, std::size_t kind, const IDomainObject* copy) {
    ++converted;
    return kind < kFirstResourceKind
               ? storeBridgeStateDevice(env, array, index, dynamic_cast<const IDevice*>(copy), kind == kLightKind, key)
               : storeBridgeStateResource(env, array, index, dynamic_cast<const IBridgeResource*>(copy), key);
  };
  auto write_list = [&](std::size_t first, std::size_t last, jclass element_class, const char* merge,
                        const char* merge_signature, const char* replace, const char* replace_signature,
                        std::size_t* list_size) -> Outcome {
    const uint16_t kinds_of_list = static_cast<uint16_t>(((1u << last) - 1) & ~((1u << first) - 1));
    if (same_layout && (changed_kinds & kinds_of_list) == 0) {
      return Outcome::kWritten;  // the same entries, none of this list changed
    }
    struct Slot {
      std::size_t entry;
      std::size_t kind;
    };
    std::vector<Slot> slots;
    std::vector<std::size_t> fresh;  // the slots to convert
    for (std::size_t kind = first; kind < last; ++kind) {
      for (std::size_t i = 0; i < entries.size(); ++i) {
        if (((entries[i].kinds >> kind) & 1u) == 0) continue;
        if (converts(entries[i], kind)) fresh.push_back(slots.size());
        slots.push_back({i, kind});
      }
    }
    const std::size_t size = slots.size();
    std::vector<jint> keep(size, -1);
    bool in_place = !whole && size == *list_size;  // every kept element stays where it is
    for (std::size_t at = 0; at < size; ++at) {
      const Entry& entry = entries[slots[at].entry];
      if (!converts(entry, slots[at].kind)) {
        keep[at] = entry.places[slots[at].kind];
        in_place = in_place && keep[at] == static_cast<jint>(at);
      }
    }
    if (in_place && fresh.empty()) {
      return Outcome::kWritten;  // the Java list is this list already
    }
    jlong answer = kMergeFailed;
    std::vector<bool> stored(size, true);
    if (in_place) {
      // Only replacements: the Java state is handed the new elements alone.
      jobjectArray array = env->NewObjectArray(static_cast<jsize>(fresh.size()), element_class, nullptr);
      jintArray places = array != nullptr ? env->NewIntArray(static_cast<jsize>(fresh.size())) : nullptr;
      if (places == nullptr) {
        clearPendingException(env, kMirrorTag, "list arrays");
        if (array != nullptr) env->DeleteLocalRef(array);
        return Outcome::kFailed;
      }
      std::vector<jint> at(fresh.size());
      bool all_stored = true;
      for (std::size_t f = 0; f < fresh.size(); ++f) {
        const Slot& slot = slots[fresh[f]];
        at[f] = static_cast<jint>(fresh[f]);
        all_stored = convert(array, static_cast<jsize>(f), slot.kind, copies[entries[slot.entry].copy].get()) &&
                     all_stored;
      }
      env->SetIntArrayRegion(places, 0, static_cast<jsize>(at.size()), at.data());
      // An element that converts to nothing leaves the list, which moves
      // the rest: such a write is done whole.
      answer = all_stored ? call_merge(env, java_state, replace, replace_signature, writes, places, array)
                          : kMergeRefused;
      env->DeleteLocalRef(places);
      env->DeleteLocalRef(array);
    } else {
      jobjectArray array = env->NewObjectArray(static_cast<jsize>(size), element_class, nullptr);
      jintArray kept = array != nullptr ? env->NewIntArray(static_cast<jsize>(size)) : nullptr;
      if (kept == nullptr) {
        clearPendingException(env, kMirrorTag, "list arrays");
        if (array != nullptr) env->DeleteLocalRef(array);
        return Outcome::kFailed;
      }
      for (std::size_t at : fresh) {
        const Slot& slot = slots[at];
        stored[at] = convert(array, static_cast<jsize>(at), slot.kind, copies[entries[slot.entry].copy].get());
      }
      env->SetIntArrayRegion(kept, 0, static_cast<jsize>(size), keep.data());
      answer = call_merge(env, java_state, merge, merge_signature, writes, kept, array);
      env->DeleteLocalRef(kept);
      env->DeleteLocalRef(array);
    }
    if (answer == kMergeRefused) return Outcome::kRefused;
    if (answer < 0) return Outcome::kFailed;
    writes = answer;
    // The Java list leaves out the slots that stayed null.
    std::size_t place = 0;
    for (std::size_t at = 0; at < size; ++at) {
      entries[slots[at].entry].places[slots[at].kind] = stored[at] ? static_cast<int32_t>(place++) : -1;
    }
    *list_size = place;
    return Outcome::kWritten;
  };

  std::size_t devices = _devices;
  std::size_t resources = _resources;
  Outcome outcome = write_list(kLightKind, kFirstResourceKind, g_cls_ref_i_device, kMergeDevices, kMergeDevicesSig,
                               kReplaceDevices, kReplaceDevicesSig, &devices);
  if (outcome == Outcome::kWritten) {
    outcome = write_list(kFirstResourceKind, kKinds, g_cls_ref_i_bridge_resource, kMergeResources,
                         kMergeResourcesSig, kReplaceResources, kReplaceResourcesSig, &resources);
  }
  for (Entry& entry : entries) {
    entry.copy = -1;
    entry.redo = 0;
  }
  if (outcome == Outcome::kRefused) {
    return false;
  }
  if (configuration_changed) {
    setObjectFieldAndRelease(env, java_state, "config",
                             "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeConfiguration;",
                             BridgeConfiguration_N2J(env, configuration.get()), kMirrorTag);
    converted += configuration != nullptr ? 1 : 0;
  }
  _converted = converted;
  if (outcome == Outcome::kFailed) {
    return true;  // logged; _native stays null, so the next write is whole
  }
  if (!same_layout) _entries = std::move(rebuilt);
  _devices = devices;
  _resources = resources;
  _config_stamp = config_stamp;
  _config_revision = config_revision;
  _shadow_writes = writes;
  _native = &state;
  _key = key;
  return true;
}

}  // namespace jni
}  // namespace zubsdk
