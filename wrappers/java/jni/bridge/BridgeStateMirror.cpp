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
  std::vector<Entry> entries;
  std::vector<std::unique_ptr<IDomainObject>> copies;  // per entry: the copy to convert, or null (kept)
  std::unique_ptr<BridgeConfiguration> configuration;
  bool configuration_changed = whole;
  uint64_t config_stamp = 0;
  uint64_t config_revision = 0;
  {
    std::lock_guard<std::recursive_mutex> model(state.get_model_mutex());
    const IndexedDomainObjectList& list = state.get_indexed_objects_internal();
    const zubsdk_lib::UniqueVectorPtr<IDomainObject>& objects = list.objects();
    const std::size_t count = list.size();
    bool same_layout = !whole && written_from == &state && count == _entries.size();
    for (std::size_t i = 0; same_layout && i < count; ++i) {
      same_layout = list.stamp_at(i) == _entries[i].stamp;
    }
    std::unordered_map<uint64_t, std::size_t> earlier;  // stamp -> place in _entries
    if (!whole && !same_layout) {
      earlier.reserve(_entries.size());
      for (std::size_t i = 0; i < _entries.size(); ++i) earlier.emplace(_entries[i].stamp, i);
    }
    const BridgeConfiguration* held = state.get_bridge_config_internal();
    entries.resize(count);
    copies.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const IDomainObject* object = objects[i];
      Entry& entry = entries[i];
      entry.stamp = list.stamp_at(i);
      entry.revision = list.revision_at(i);
      entry.places.fill(-1);
      const Entry* last = nullptr;
      if (same_layout) {
        last = &_entries[i];
      } else if (!whole) {
        const auto found = earlier.find(entry.stamp);
        last = found == earlier.end() ? nullptr : &_entries[found->second];
      }
      bool kept = last != nullptr && last->revision == entry.revision;
      for (std::size_t kind = 0; kept && kind < kKinds; ++kind) {
        kept = (last->kinds & (1u << kind)) == 0 || last->places[kind] >= 0;
      }
      if (kept) {
        // For now the places of the last write: the lists below read them
        // as what to keep, then put the new ones.
        entry.kinds = last->kinds;
        entry.places = last->places;
      } else if (object != nullptr) {
        entry.kinds = mirror_kinds_of(*object);
        if (entry.kinds != 0) copies[i].reset(object->clone());
      }
      if (object != nullptr && object == held) {
        config_stamp = entry.stamp;
        config_revision = entry.revision;
      }
    }
    configuration_changed = whole || config_stamp != _config_stamp || config_revision != _config_revision;
    if (configuration_changed && held != nullptr) {
      configuration.reset(dynamic_cast<BridgeConfiguration*>(held->clone()));
    }
  }

  // Each list: built from its kinds, handed over; the places are put anew.
  enum class Outcome { kWritten, kRefused, kFailed };
  std::size_t converted = 0;
  jlong writes = whole ? -1 : static_cast<jlong>(_shadow_writes);
  auto write_list = [&](std::size_t first, std::size_t last, jclass element_class, const char* name,
                        const char* signature, std::size_t* list_size) -> Outcome {
    struct Slot {
      std::size_t entry;
      std::size_t kind;
    };
    std::vector<Slot> slots;
    for (std::size_t kind = first; kind < last; ++kind) {
      for (std::size_t i = 0; i < entries.size(); ++i) {
        if (((entries[i].kinds >> kind) & 1u) != 0) slots.push_back({i, kind});
      }
    }
    const std::size_t size = slots.size();
    std::vector<jint> keep(size, -1);
    bool changed = whole || size != *list_size;
    for (std::size_t at = 0; at < size; ++at) {
      const Slot& slot = slots[at];
      if (copies[slot.entry] == nullptr) {
        keep[at] = entries[slot.entry].places[slot.kind];
        changed = changed || keep[at] != static_cast<jint>(at);
      } else {
        changed = true;
      }
    }
    if (!changed) {
      return Outcome::kWritten;  // the Java list is this list already
    }
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(size), element_class, nullptr);
    jintArray kept = array != nullptr ? env->NewIntArray(static_cast<jsize>(size)) : nullptr;
    if (kept == nullptr) {
      clearPendingException(env, kMirrorTag, "list arrays");
      if (array != nullptr) env->DeleteLocalRef(array);
      return Outcome::kFailed;
    }
    std::vector<bool> stored(size, true);
    for (std::size_t at = 0; at < size; ++at) {
      const Slot& slot = slots[at];
      const IDomainObject* copy = copies[slot.entry].get();
      if (copy == nullptr) continue;
      const auto index = static_cast<jsize>(at);
      stored[at] = slot.kind < kFirstResourceKind
                       ? storeBridgeStateDevice(env, array, index, dynamic_cast<const IDevice*>(copy),
                                                slot.kind == kLightKind, key)
                       : storeBridgeStateResource(env, array, index, dynamic_cast<const IBridgeResource*>(copy),
                                                  key);
      ++converted;
    }
    env->SetIntArrayRegion(kept, 0, static_cast<jsize>(size), keep.data());
    const jlong answer = call_merge(env, java_state, name, signature, writes, kept, array);
    env->DeleteLocalRef(kept);
    env->DeleteLocalRef(array);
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
                               &devices);
  if (outcome == Outcome::kWritten) {
    outcome = write_list(kFirstResourceKind, kKinds, g_cls_ref_i_bridge_resource, kMergeResources, kMergeResourcesSig,
                         &resources);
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
  _entries = std::move(entries);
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
