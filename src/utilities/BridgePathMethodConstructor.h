// BridgePathMethodConstructor is the one place that knows the CLIP resource
// paths of a bridge and the HTTP method of each kind of operation. Queue
// items, the device search and the rule-action builder ask it for the
// BridgePathMethod of their requests. Static operations only; no state.
//
// Identifiers are always percent-encoded before they enter a path, in the
// object forms and in the forms taking a kind and an identifier, so an
// identifier read from a bridge's answer can never change a path's shape: a
// set identifier that encodes to "", "." or ".." gives the empty path and
// the "... ID is empty" error line. An absent or unset identifier gives what
// each operation says (a resource's collection path: the target of a create).
//
// Every refusal is logged under the core component. The version argument
// may be null; only the scene light-state path reads it. Pointer arguments
// are borrowed for the call.
// Threads: any thread.
#pragma once

#include <cstdint>
#include <string>

#include "src/domain/types/DomainType.h"
#include "src/utilities/BridgePathMethod.h"

namespace zubsdk {

namespace clip {
class String;
}  // namespace clip

class BridgeVersion;
class IBridgeResource;
class IDevice;
class IDomainObject;

class BridgePathMethodConstructor {
 public:
  // What the caller wants to do with the addressed thing; selects the method
  // (get_method). Any other number selects PUT.
  enum Action : int32_t {
    ACTION_SET = 0,     // PUT
    ACTION_GET = 1,     // GET
    ACTION_CREATE = 2,  // POST
    ACTION_UPDATE = 3,  // PUT
    ACTION_DELETE = 4,  // DELETE
    ACTION_APPLY = 5,   // PUT
  };

  BridgePathMethodConstructor() = delete;

  static IBridgeConnection::RequestType get_method(Action action);

  // "/config" with the action's method.
  static BridgePathMethod get_config_path_method(Action action, const BridgeVersion* version);

  // The collection path of a device kind: "/lights", "/sensors", or "" for
  // the bridge. A null device gives "" and PUT, silently; another kind is
  // logged and gives "".
  static BridgePathMethod get_devices_path_method(Action action, const IDevice* device, const BridgeVersion* version);
  static BridgePathMethod get_devices_path_method(Action action, DomainType type, const BridgeVersion* version);

  // "/lights/new" or "/sensors/new", always with GET; other kinds give ""
  // (logged).
  static BridgePathMethod get_device_search_path_method(DomainType type, const BridgeVersion* version);

  // The collection path of a resource kind ("/groups", "/config/whitelist"
  // or "/" to create a whitelist entry, ...). A null resource or another
  // kind is logged and gives "" (PUT for null). The kind-taking form also
  // answers "/capabilities" for 112; it refuses 108 (a timer object counts as
  // a schedule in the object form).
  static BridgePathMethod get_resources_path_method(Action action, const IBridgeResource* resource,
                                                    const BridgeVersion* version);
  static BridgePathMethod get_resources_path_method(Action action, DomainType type, const BridgeVersion* version);

  // The path of one device: collection + "/" + the encoded identifier; "" for
  // the bridge and for a device without a usable identifier.
  static BridgePathMethod get_device_path_method(Action action, const IDevice* device, const BridgeVersion* version);
  static BridgePathMethod get_device_path_method(Action action, DomainType type, const clip::String* identifier,
                                                 const BridgeVersion* version);

  // The percent-encoded identifier, or "" (logged) when absent, unset or
  // encoding to "", "." or "..".
  static std::string get_device_id(const IDevice* device);
  static std::string get_resource_id(const IBridgeResource* resource);

  // The path of one resource: collection + "/" + the encoded identifier; the
  // collection path alone when the resource has no identifier yet; time
  // zones and capabilities never take one.
  static BridgePathMethod get_resource_path_method(Action action, const IBridgeResource* resource,
                                                   const BridgeVersion* version);
  static BridgePathMethod get_resource_path_method(Action action, DomainType type, const clip::String* identifier,
                                                   const BridgeVersion* version);

  // The device path + "/state"; with lights_only set, "/state" is added only
  // for lights (a sensor's state goes to its own path). The kind-taking form
  // uses ACTION_UPDATE.
  static BridgePathMethod get_device_state_path_method(Action action, const IDevice* device,
                                                       const BridgeVersion* version, bool lights_only);
  static BridgePathMethod get_device_state_path_method(DomainType type, const clip::String* identifier,
                                                       const BridgeVersion* version, bool lights_only);

  // The device path; "/config" for the bridge. The kind-taking form uses
  // ACTION_UPDATE.
  static BridgePathMethod get_device_config_path_method(Action action, const IDevice* device,
                                                        const BridgeVersion* version);
  static BridgePathMethod get_device_config_path_method(DomainType type, const clip::String* identifier,
                                                        const BridgeVersion* version);

  // One light's state inside a scene: "/scenes/SCENE/lightstates/LIGHT" for
  // bridges of CLIP version 1.11.0 and later, else
  // "/scenes/SCENE/lights/LIGHT/state".
  static BridgePathMethod get_resource_device_state_path_method(Action action, const IBridgeResource* resource,
                                                                const IDevice* device, const BridgeVersion* version);

  // The resource path + "/action".
  static BridgePathMethod get_resource_action_path_method(Action action, const IBridgeResource* resource,
                                                          const BridgeVersion* version);

  // The generic items' entry point: the collection path to create, else the
  // object's own path, for resources and devices. Anything else (or null) is
  // logged and gives "" with the action's method.
  static BridgePathMethod get_domain_object_path_method(Action action, const IDomainObject* object,
                                                        const BridgeVersion* version);
};

}  // namespace zubsdk
