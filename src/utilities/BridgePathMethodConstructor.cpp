/*
 * Builds the relative path and HTTP method of a CLIP request in layers: a table gives the
 * collection path, the next layer appends the encoded identifier, and the outer ones append a
 * suffix such as "/state" or "/action". An empty path from one layer makes the next return early,
 * so nothing is appended to a path that could not be built. Most operations come in two forms, one
 * for an object and one for a DomainType with an identifier; they share the tables but differ in
 * matching and logging. Nothing is kept between calls, and the bridge version matters only for the
 * light states of a scene.
 */
#include "src/utilities/BridgePathMethodConstructor.h"

#include <cstdint>

#include "src/EnumNames.h"
#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/domain/types/clip/String.h"
#include "support/logging/Log.h"
#include "support/network/http/util/URLEncoder.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;
using Request = IBridgeConnection::RequestType;

namespace {

constexpr const char CLASS_PREFIX[] = "BridgePathMethodConstructor::";
// Compared with "greater or equal", so 1.11.0 itself already gets the "/lightstates" form.
constexpr const char NEW_SCENE_LIGHT_STATES_VERSION[] = "1.11.0";

// Starts a log entry and returns the stream; the caller adds its text and must finish with
// log::endl.
log::Log& line(log::LogType type, const char* operation) {
  return log::log << type << log::LOG_COMPONENT_TYPE_CORE << CLASS_PREFIX << operation << ": ";
}

// One kind and its path. Lookups take the first matching row, so row order matters where
// is_of_type can hold for several rows.
struct CollectionRow {
  DomainType type;
  const char* path;
};

// Device kinds by exact value (the kind-taking form); the object form tests
// is_of_type in the order light, sensor, bridge.
constexpr CollectionRow DEVICE_COLLECTIONS[] = {
    {DOMAIN_TYPE_LIGHT, "/lights"},
    {DOMAIN_TYPE_SENSOR, "/sensors"},
    {DOMAIN_TYPE_BRIDGE, ""},  // the bridge is the API root
};

// Resource kinds in the order the object form tests them. The whitelist
// entry's path to create is the API root itself.
constexpr CollectionRow RESOURCE_COLLECTIONS[] = {
    {DOMAIN_TYPE_GROUP, "/groups"},
    {DOMAIN_TYPE_SCENE, "/scenes"},
    {DOMAIN_TYPE_SCHEDULE, "/schedules"},
    {DOMAIN_TYPE_WHITELIST_ENTRY, "/config/whitelist"},
    {DOMAIN_TYPE_RULE, "/rules"},
    {DOMAIN_TYPE_RESOURCE_LINK, "/resourcelinks"},
    {DOMAIN_TYPE_TIMEZONES, "/info/timezones"},
    {DOMAIN_TYPE_CAPABILITIES, "/capabilities"},
};
// Not empty, unlike the bridge's "", so callers that test for an empty path do not take it for a
// failure.
constexpr const char WHITELIST_CREATE_PATH[] = "/";

// The bridge has no row here, so asking for its search path is logged as unsupported.
constexpr CollectionRow DEVICE_SEARCH_PATHS[] = {
    {DOMAIN_TYPE_LIGHT, "/lights/new"},
    {DOMAIN_TYPE_SENSOR, "/sensors/new"},
};

// Compares by exact value and returns null for a kind without a row. The whitelist exception comes
// first because the table would otherwise answer "/config/whitelist" for a create as well.
const char* resource_collection_path(DomainType type, BridgePathMethodConstructor::Action action) {
  if (type == DOMAIN_TYPE_WHITELIST_ENTRY && action == BridgePathMethodConstructor::ACTION_CREATE) {
    return WHITELIST_CREATE_PATH;
  }
  for (const auto& row : RESOURCE_COLLECTIONS) {
    if (row.type == type) {
      return row.path;
    }
  }
  return nullptr;
}

// Kinds that are one fixed resource of the bridge and never take an
// identifier in their path.
bool takes_no_identifier(DomainType type) { return type == DOMAIN_TYPE_TIMEZONES || type == DOMAIN_TYPE_CAPABILITIES; }

// Absent and unusable are kept apart because the resource forms treat them differently: an absent
// identifier leaves the collection path standing, an unusable one empties it.
enum class IdentifierState { ABSENT, UNUSABLE, USABLE };

// text stays empty in the other two states, which lets get_device_id and get_resource_id return it
// without looking at state.
struct EncodedIdentifier {
  IdentifierState state;
  std::string text;  // set when USABLE
};

// Absent or unset: ABSENT. A set identifier is percent-encoded; one that
// encodes to nothing, "." or ".." would address the collection or a parent
// instead of the object, so it is UNUSABLE.
EncodedIdentifier encode_identifier(const clip::String* identifier) {
  // The null test must come first, since the second operand dereferences the pointer.
  if (identifier == nullptr || *identifier == clip::None()) {
    return {IdentifierState::ABSENT, {}};
  }
  std::string encoded = zubsdk_lib::URLEncoder::url_encode(identifier->get());
  // Checked after encoding, because the encoded text is what ends up in the path.
  if (encoded.empty() || encoded == "." || encoded == "..") {
    return {IdentifierState::UNUSABLE, {}};
  }
  return {IdentifierState::USABLE, std::move(encoded)};
}

// A function of its own so that the kind-taking forms can hand it to given_identifier as a
// pointer.
void log_device_id_empty() { line(log::LOG_TYPE_ERROR, "get_device_id") << "device ID is empty" << log::endl; }
void log_resource_id_empty() {
  line(log::LOG_TYPE_ERROR, "get_resource_id") << "resource ID is empty" << log::endl;
}

// A null device counts as one without an identifier: the result is ABSENT and the same error is
// logged.
EncodedIdentifier device_identifier(const IDevice* device) {
  const EncodedIdentifier encoded = encode_identifier(device != nullptr ? device->get_identifier() : nullptr);
  if (encoded.state == IdentifierState::ABSENT) {
    line(log::LOG_TYPE_ERROR, "get_device_id") << "device ID has no value" << log::endl;
  } else if (encoded.state == IdentifierState::UNUSABLE) {
    log_device_id_empty();
  }
  return encoded;
}

// Differs from device_identifier in the level for a missing identifier, debug instead of error. A
// null resource is treated the same way.
EncodedIdentifier resource_identifier(const IBridgeResource* resource) {
  const EncodedIdentifier encoded = encode_identifier(resource != nullptr ? resource->get_identifier() : nullptr);
  if (encoded.state == IdentifierState::ABSENT) {
    // A resource about to be created has no identifier yet.
    line(log::LOG_TYPE_DEBUG, "get_resource_id") << "resource ID has no value" << log::endl;
  } else if (encoded.state == IdentifierState::UNUSABLE) {
    log_resource_id_empty();
  }
  return encoded;
}

// The kind-taking forms log nothing for a missing identifier.
EncodedIdentifier given_identifier(const clip::String* identifier, void (*log_empty)()) {
  // An absent identifier is still visible to the caller through the returned state; log_empty runs
  // only for one that was set but can not be used.
  EncodedIdentifier encoded = encode_identifier(identifier);
  if (encoded.state == IdentifierState::UNUSABLE) {
    log_empty();
  }
  return encoded;
}

}  // namespace

// Looks the action up in a table; setting, updating and applying all become PUT.
Request BridgePathMethodConstructor::get_method(Action action) {
  struct MethodRow {
    Action action;
    Request method;
  };
  static constexpr MethodRow METHODS[] = {
      {ACTION_SET, IBridgeConnection::REQUEST_TYPE_PUT},        {ACTION_GET, IBridgeConnection::REQUEST_TYPE_GET},
      {ACTION_CREATE, IBridgeConnection::REQUEST_TYPE_POST},    {ACTION_UPDATE, IBridgeConnection::REQUEST_TYPE_PUT},
      {ACTION_DELETE, IBridgeConnection::REQUEST_TYPE_DELETE},  {ACTION_APPLY, IBridgeConnection::REQUEST_TYPE_PUT},
  };
  for (const auto& row : METHODS) {
    if (row.action == action) {
      return row.method;
    }
  }
  // An action without a row falls back to PUT, the same default a BridgePathMethod starts with.
  return IBridgeConnection::REQUEST_TYPE_PUT;
}

// The version is ignored: "/config" is the path for every action, and the action decides just the
// method.
BridgePathMethod BridgePathMethodConstructor::get_config_path_method(Action action, const BridgeVersion* /*version*/) {
  return {"/config", get_method(action)};
}

BridgePathMethod BridgePathMethodConstructor::get_devices_path_method(Action action, const IDevice* device,
                                                                      const BridgeVersion* /*version*/) {
  // Returns silently, and with the default PUT whatever the action was; the resource form logs its
  // null instead.
  if (device == nullptr) {
    return {};
  }
  // is_of_type lets the object decide which kinds it belongs to, and the first row it accepts
  // wins. A bridge returns "" from here without a log entry.
  for (const auto& row : DEVICE_COLLECTIONS) {
    if (device->is_of_type(row.type)) {
      return {row.path, get_method(action)};
    }
  }
  line(log::LOG_TYPE_ERROR, "get_devices_path_method")
      << "device type " << static_cast<int64_t>(device->get_type()) << " is not supported." << log::endl;
  // The path is empty but the method still follows the action, so a failed delete comes back as an
  // empty path with DELETE.
  return {{}, get_method(action)};
}

// Matches the exact value, so a type that is not itself in the table is refused, even if an object
// of that type would pass is_of_type for one of the rows.
BridgePathMethod BridgePathMethodConstructor::get_devices_path_method(Action action, DomainType type,
                                                                      const BridgeVersion* /*version*/) {
  for (const auto& row : DEVICE_COLLECTIONS) {
    if (row.type == type) {
      return {row.path, get_method(action)};
    }
  }
  line(log::LOG_TYPE_ERROR, "get_devices_path_method")
      << "device type " << EnumNames::lookup(type) << " is not supported." << log::endl;
  return {{}, get_method(action)};
}

// Takes no action because a search path is handed out with GET alone, including when the kind is
// unsupported and the path is empty.
BridgePathMethod BridgePathMethodConstructor::get_device_search_path_method(DomainType type,
                                                                            const BridgeVersion* /*version*/) {
  for (const auto& row : DEVICE_SEARCH_PATHS) {
    if (row.type == type) {
      return {row.path, IBridgeConnection::REQUEST_TYPE_GET};
    }
  }
  line(log::LOG_TYPE_ERROR, "get_device_search_path_method")
      << "device type " << EnumNames::lookup(type) << " is not supported." << log::endl;
  return {{}, IBridgeConnection::REQUEST_TYPE_GET};
}

BridgePathMethod BridgePathMethodConstructor::get_resources_path_method(Action action,
                                                                        const IBridgeResource* resource,
                                                                        const BridgeVersion* /*version*/) {
  // Later layers rely on this empty path: once they have seen a path that is not empty, they use
  // resource without a null test of their own.
  if (resource == nullptr) {
    line(log::LOG_TYPE_ERROR, "get_resources_path_method") << "no resource defined" << log::endl;
    return {};
  }
  for (const auto& row : RESOURCE_COLLECTIONS) {
    if (resource->is_of_type(row.type)) {
      // Goes back through resource_collection_path instead of using row.path, so that creating a
      // whitelist entry gets "/". The lookup can not return null here, as row.type comes from the
      // same table.
      return {resource_collection_path(row.type, action), get_method(action)};
    }
  }
  line(log::LOG_TYPE_ERROR, "get_resources_path_method")
      << "resource type " << static_cast<int64_t>(resource->get_type()) << " is not supported." << log::endl;
  return {{}, get_method(action)};
}

BridgePathMethod BridgePathMethodConstructor::get_resources_path_method(Action action, DomainType type,
                                                                        const BridgeVersion* /*version*/) {
  const char* path = resource_collection_path(type, action);
  // Must be tested before the return below, because building a std::string from a null pointer is
  // undefined.
  if (path == nullptr) {
    line(log::LOG_TYPE_ERROR, "get_resources_path_method")
        << "resource type " << EnumNames::lookup(type) << " is not supported." << log::endl;
    return {{}, get_method(action)};
  }
  return {path, get_method(action)};
}

// Empty when the device is null or its identifier is absent or unusable; the reason has then been
// logged as an error.
std::string BridgePathMethodConstructor::get_device_id(const IDevice* device) {
  return device_identifier(device).text;
}

// Empty in the same cases as for a device, but a missing identifier shows up in the log at debug
// level only.
std::string BridgePathMethodConstructor::get_resource_id(const IBridgeResource* resource) {
  return resource_identifier(resource).text;
}

// Light "3" gives "/lights" first and then "/lights/3". Without a usable identifier the path
// becomes empty, so a request meant for one device is not addressed to the whole collection.
BridgePathMethod BridgePathMethodConstructor::get_device_path_method(Action action, const IDevice* device,
                                                                     const BridgeVersion* version) {
  BridgePathMethod result = get_devices_path_method(action, device, version);
  // Covers a null device, an unsupported kind and the bridge. Returning here also spares the
  // bridge a misleading error about its identifier.
  if (result.path.empty()) {
    return result;
  }
  const EncodedIdentifier identifier = device_identifier(device);
  result.path = identifier.state == IdentifierState::USABLE ? result.path + "/" + identifier.text : std::string();
  return result;
}

// Follows the object form, except that a missing identifier empties the path without a log entry.
BridgePathMethod BridgePathMethodConstructor::get_device_path_method(Action action, DomainType type,
                                                                     const clip::String* identifier,
                                                                     const BridgeVersion* version) {
  BridgePathMethod result = get_devices_path_method(action, type, version);
  if (result.path.empty()) {
    return result;
  }
  const EncodedIdentifier encoded = given_identifier(identifier, log_device_id_empty);
  result.path = encoded.state == IdentifierState::USABLE ? result.path + "/" + encoded.text : std::string();
  return result;
}

// Scene "abc" gives "/scenes/abc", a scene without an identifier gives "/scenes", and one whose
// identifier is ".." gives an empty path. A caller that needs one particular object must therefore
// make sure the identifier is set, as a path that is not empty does not prove it.
BridgePathMethod BridgePathMethodConstructor::get_resource_path_method(Action action,
                                                                       const IBridgeResource* resource,
                                                                       const BridgeVersion* version) {
  BridgePathMethod result = get_resources_path_method(action, resource, version);
  // The order matters: a null resource has produced an empty path, so the is_of_type calls are not
  // reached with null. Time zones and capabilities keep their fixed path even if the object
  // carries an identifier.
  if (result.path.empty() || resource->is_of_type(DOMAIN_TYPE_TIMEZONES) ||
      resource->is_of_type(DOMAIN_TYPE_CAPABILITIES)) {
    return result;
  }
  const EncodedIdentifier identifier = resource_identifier(resource);
  if (identifier.state == IdentifierState::USABLE) {
    result.path += "/" + identifier.text;
  } else if (identifier.state == IdentifierState::UNUSABLE) {
    result.path.clear();
  }
  return result;
}

// An absent identifier leaves the collection path here too, and does so without logging.
BridgePathMethod BridgePathMethodConstructor::get_resource_path_method(Action action, DomainType type,
                                                                       const clip::String* identifier,
                                                                       const BridgeVersion* version) {
  BridgePathMethod result = get_resources_path_method(action, type, version);
  if (result.path.empty() || takes_no_identifier(type)) {
    return result;
  }
  const EncodedIdentifier encoded = given_identifier(identifier, log_resource_id_empty);
  // ABSENT deliberately matches neither branch, which leaves result as the collection path.
  if (encoded.state == IdentifierState::USABLE) {
    result.path += "/" + encoded.text;
  } else if (encoded.state == IdentifierState::UNUSABLE) {
    result.path.clear();
  }
  return result;
}

// With lights_only a sensor "2" keeps "/sensors/2"; without it the path becomes
// "/sensors/2/state". Light "3" gives "/lights/3/state" either way.
BridgePathMethod BridgePathMethodConstructor::get_device_state_path_method(Action action, const IDevice* device,
                                                                           const BridgeVersion* version,
                                                                           bool lights_only) {
  BridgePathMethod result = get_device_path_method(action, device, version);
  // A path that is not empty implies that device is not null, which makes the is_of_type call
  // valid.
  if (!result.path.empty() && (!lights_only || device->is_of_type(DOMAIN_TYPE_LIGHT))) {
    result.path += "/state";
  }
  return result;
}

// There is no action parameter: the request is an update, so the method is PUT.
BridgePathMethod BridgePathMethodConstructor::get_device_state_path_method(DomainType type,
                                                                           const clip::String* identifier,
                                                                           const BridgeVersion* version,
                                                                           bool lights_only) {
  BridgePathMethod result = get_device_path_method(ACTION_UPDATE, type, identifier, version);
  if (!result.path.empty() && (!lights_only || type == DOMAIN_TYPE_LIGHT)) {
    result.path += "/state";
  }
  return result;
}

// Devices other than the bridge get their plain path, such as "/sensors/2", with no suffix added.
// A null device skips the bridge test and comes back as an empty path.
BridgePathMethod BridgePathMethodConstructor::get_device_config_path_method(Action action, const IDevice* device,
                                                                            const BridgeVersion* version) {
  if (device != nullptr && device->is_of_type(DOMAIN_TYPE_BRIDGE)) {
    // The bridge has no path of its own below the API root.
    return get_config_path_method(action, version);
  }
  return get_device_path_method(action, device, version);
}

BridgePathMethod BridgePathMethodConstructor::get_device_config_path_method(DomainType type,
                                                                            const clip::String* identifier,
                                                                            const BridgeVersion* version) {
  // Tested first, since get_device_path_method returns an empty path for the bridge. The
  // identifier is not used in this case.
  if (type == DOMAIN_TYPE_BRIDGE) {
    return get_config_path_method(ACTION_UPDATE, version);
  }
  return get_device_path_method(ACTION_UPDATE, type, identifier, version);
}

// Addresses a light's state inside a resource. For scene "s1" and light "4", version 1.11.0 or
// later gives "/scenes/s1/lightstates/4", and an older one "/scenes/s1/lights/4/state". The method
// follows action in both forms.
BridgePathMethod BridgePathMethodConstructor::get_resource_device_state_path_method(Action action,
                                                                                    const IBridgeResource* resource,
                                                                                    const IDevice* device,
                                                                                    const BridgeVersion* version) {
  BridgePathMethod result = get_resource_path_method(action, resource, version);
  if (result.path.empty()) {
    return result;
  }
  // Without a version the older form is used, as it is for resources that are not scenes.
  if (version != nullptr && resource->is_of_type(DOMAIN_TYPE_SCENE) &&
      version->compare(COMPARE_VERSION_GREATER_OR_EQUAL, NEW_SCENE_LIGHT_STATES_VERSION)) {
    result.path += "/lightstates";
    const std::string light = get_device_id(device);
    // With no usable device identifier the path ends at "/lightstates"; get_device_id has logged
    // the reason.
    if (!light.empty()) {
      result.path += "/" + light;
    }
    line(log::LOG_TYPE_DEBUG, "get_resource_device_state_path_method")
        << "using new path for setting light states on scene with (clip version >= 1.11)" << log::endl;
    return result;
  }
  // Only the path of this result is used, so ACTION_SET has no effect on the method returned. If
  // it is empty, as for a null device, the resource's own path is returned unextended.
  const BridgePathMethod light_state = get_device_state_path_method(ACTION_SET, device, version, true);
  if (!light_state.path.empty()) {
    result.path += light_state.path;
  }
  return result;
}

// Group "1" gives "/groups/1/action". The resource's kind is not checked, so choosing one that has
// an action is up to the caller.
BridgePathMethod BridgePathMethodConstructor::get_resource_action_path_method(Action action,
                                                                              const IBridgeResource* resource,
                                                                              const BridgeVersion* version) {
  BridgePathMethod result = get_resource_path_method(action, resource, version);
  if (!result.path.empty()) {
    result.path += "/action";
  }
  return result;
}

// Creating uses the collection path, for example POST to "/scenes"; other actions address the
// object itself, such as DELETE on "/scenes/abc".
BridgePathMethod BridgePathMethodConstructor::get_domain_object_path_method(Action action,
                                                                            const IDomainObject* object,
                                                                            const BridgeVersion* version) {
  // The type test alone is not enough: the cast supplies the interface pointer the path methods
  // take. If it yields null, control goes on to the device test and may end at the error below.
  if (object != nullptr && object->is_of_type(DOMAIN_TYPE_RESOURCE)) {
    const auto* resource = dynamic_cast<const IBridgeResource*>(object);
    if (resource != nullptr) {
      return action == ACTION_CREATE ? get_resources_path_method(action, resource, version)
                                     : get_resource_path_method(action, resource, version);
    }
  }
  if (object != nullptr && object->is_of_type(DOMAIN_TYPE_DEVICE)) {
    const auto* device = dynamic_cast<const IDevice*>(object);
    if (device != nullptr) {
      return action == ACTION_CREATE ? get_devices_path_method(action, device, version)
                                     : get_device_path_method(action, device, version);
    }
  }
  // A null object ends up here as well, and gets the same message.
  line(log::LOG_TYPE_ERROR, "get_domain_object_path_method")
      << "domain object is not a resource or device" << log::endl;
  return {{}, get_method(action)};
}

}  // namespace zubsdk
