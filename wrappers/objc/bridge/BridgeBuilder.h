// Collects the settings of a new core bridge and its connections, and makes
// bridges from them. The one caller is the Objective-C YQDBridgeBuilder,
// which owns one builder. Every setter answers the builder, for chaining.
//
// Texts are stored as copies; a null text leaves a field as it was. The
// callbacks are borrowed: they must outlive every bridge built with them.
// build answers a new bridge the caller owns; the builder keeps nothing of
// it, and every build makes a new bridge with new connections.
//
// Not locked: one thread at a time.
#pragma once

#include <memory>
#include <string>

#include "src/domain/types/BridgeConnectionType.h"
#include "support/std/Vector.h"

namespace zubsdk {

class IBridge;
class IBridgeConnectionCallback;
class IBridgeStateUpdatedCallback;

class BridgeBuilder {
 public:
  // Copies of both names (null: empty); connection type none.
  BridgeBuilder(const char* app_name, const char* device_name);
  ~BridgeBuilder();
  BridgeBuilder(const BridgeBuilder&) = delete;
  BridgeBuilder& operator=(const BridgeBuilder&) = delete;

  BridgeBuilder* set_ip_address(const char* ip_address);
  BridgeBuilder* set_bridge_id(const char* bridge_id);
  // The whitelist user name the bridge granted; given to every connection.
  BridgeBuilder* set_user_name(const char* user_name);
  BridgeBuilder* set_connection_type(BridgeConnectionType connection_type);
  // Stores all six when none is null; otherwise changes nothing.
  BridgeBuilder* setup_remote(const char* app_id, const char* device_id, const char* account_guid,
                              const char* callback_url, const char* client_id, const char* client_secret);
  // Stores the four when none is null, leaving client id and secret as they
  // were; otherwise changes nothing.
  BridgeBuilder* setup_remote(const char* app_id, const char* device_id, const char* account_guid,
                              const char* callback_url);
  // Replaces the connection callback (null: none).
  BridgeBuilder* set_bridge_connection_callback(IBridgeConnectionCallback* callback);
  BridgeBuilder* add_bridge_state_updated_callback(IBridgeStateUpdatedCallback* callback);

  // A new bridge (for the bridge id, or without one when it is empty) with
  // the connections of the connection type: local for LOCAL, remote for
  // REMOTE, local then remote for LOCAL_REMOTE and REMOTE_LOCAL, none for
  // anything else; the connection callback and the state callbacks in order.
  // Null only when the core makes no bridge.
  std::unique_ptr<IBridge> build() const;

  // What the builder holds, for its owner's and its tests' reading.
  BridgeConnectionType get_connection_type() const { return _connection_type; }
  const std::string& get_app_name() const { return _app_name; }
  const std::string& get_device_name() const { return _device_name; }
  const std::string& get_ip_address() const { return _ip_address; }
  const std::string& get_user_name() const { return _user_name; }
  const std::string& get_app_id() const { return _app_id; }
  const std::string& get_device_id() const { return _device_id; }
  const std::string& get_account_guid() const { return _account_guid; }
  const std::string& get_callback_url() const { return _callback_url; }
  const std::string& get_client_id() const { return _client_id; }
  const std::string& get_client_secret() const { return _client_secret; }
  const std::string& get_bridge_id() const { return _bridge_id; }

 private:
  BridgeConnectionType _connection_type = BRIDGE_CONNECTION_TYPE_NONE;
  std::string _app_name;
  std::string _device_name;
  std::string _ip_address;
  std::string _user_name;
  std::string _app_id;
  std::string _device_id;
  std::string _account_guid;
  std::string _callback_url;
  std::string _client_id;
  std::string _client_secret;
  std::string _bridge_id;
  IBridgeConnectionCallback* _connection_callback = nullptr;                // borrowed
  zubsdk_lib::Vector<IBridgeStateUpdatedCallback*> _state_callbacks;         // borrowed
};

}  // namespace zubsdk
