/*
 * Sends a changed bridge configuration and lets the local connection follow an IP address found in
 * the answer. Path, body and parsing come from the base classes; the constructor only sets the
 * item's own name and type. After execution, do_post_execution takes the configuration out of the
 * answer and gives it to check_and_update_connections_ip, which changes the connection options
 * only if is_plain_ipv4_address accepts the text. The base class then adds the cache updates.
 */
#include "src/queue/queueitem/UpdateBridgeConfigurationQueueItem.h"

#include <cstring>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"
#include "src/domain/types/clip/String.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

UpdateBridgeConfigurationQueueItem::UpdateBridgeConfigurationQueueItem(const IDomainObject* object,
                                                                       BridgeConnectionType allowed_connection_types,
                                                                       IBridgeResponseCallback* callback)
    : UpdateDeviceConfigurationQueueItem(object, allowed_connection_types, callback) {
  // The base constructors have already stored their own name and type, so these calls must come
  // after them to take effect.
  set_class_name(CLASS_NAME);
  set_type(QUEUE_ITEM_TYPE_UPDATE_BRIDGE_CONFIGURATION);
}

bool UpdateBridgeConfigurationQueueItem::is_plain_ipv4_address(const char* text) {
  if (text == nullptr) {
    return false;
  }
  const char* p = text;
  for (int part = 0; part < 4; ++part) {
    // For a short text such as "10.0" this compares the terminator with a dot and returns, so
    // nothing past the end is read.
    if (part > 0 && *p++ != '.') {
      return false;
    }
    if (*p < '0' || *p > '9') {
      return false;
    }
    const bool leading_zero = *p == '0';
    int value = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
      // The limit of three digits keeps value at 999 or below, so a long run of digits cannot
      // overflow the int.
      if (++digits > 3) {
        return false;
      }
      value = value * 10 + (*p - '0');
    }
    // "256" fails on its value and "010" on its leading zero, while a single "0" passes.
    if (value > 255 || (leading_zero && digits > 1)) {
      return false;
    }
  }
  return *p == '\0';
}

void UpdateBridgeConfigurationQueueItem::check_and_update_connections_ip(IBridge* bridge,
                                                                         const BridgeConfiguration* configuration) {
  if (bridge == nullptr || configuration == nullptr) {
    return;
  }
  IBridgeConnection* const connection = bridge->get_bridge_connection(BRIDGE_CONNECTION_TYPE_LOCAL);
  if (connection == nullptr || !connection->get_is_connected()) {
    return;
  }
  auto* const options = dynamic_cast<LocalBridgeConnectionOptions*>(connection->get_connection_options());
  const char* const current = options != nullptr ? options->get_ip_address() : nullptr;
  const BridgeNetworkConfiguration* const network = configuration->get_network_configuration();
  const clip::String* const address = network != nullptr ? network->get_ip_address() : nullptr;
  // A non-null current implies non-null options, which the write at the end relies on. An
  // unchanged address returns here, before the format test, and so logs nothing.
  if (current == nullptr || address == nullptr || address->get() == nullptr ||
      std::strcmp(address->get(), current) == 0) {
    return;
  }
  if (!is_plain_ipv4_address(address->get())) {
    log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE << CLASS_NAME
             << ": check_and_update_connections_ip: the bridge reported an IP address that is not a plain IPv4 "
                "address, the local connection keeps its address"
             << log::endl;
    return;
  }
  options->set_ip_address(address->get());
}

void UpdateBridgeConfigurationQueueItem::do_post_execution(IBridge* bridge, IBridgeConnection* connection,
                                                           QueueItemExecutionResult* result,
                                                           QueueCacheType cache_type,
                                                           zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  // The connection follows the bridge whatever the cache type.
  if (result != nullptr && !result->objects.empty()) {
    // The answer may hold a whole device or the configuration itself; a device is first reduced to
    // its configuration, which may be null.
    const IDomainObject* answered = result->first_bridge_resource.get();
    if (answered != nullptr && answered->is_of_type(DOMAIN_TYPE_DEVICE)) {
      const auto* device = dynamic_cast<const IDevice*>(answered);
      answered = device != nullptr ? device->get_configuration() : nullptr;
    }
    if (answered != nullptr && !answered->is_empty()) {
      check_and_update_connections_ip(bridge, dynamic_cast<const BridgeConfiguration*>(answered));
    }
  }
  UpdateDeviceConfigurationQueueItem::do_post_execution(bridge, connection, result, cache_type, updates);
}

}  // namespace zubsdk
