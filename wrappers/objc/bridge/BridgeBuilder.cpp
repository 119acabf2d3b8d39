/*
 * Gathers the settings for a bridge and turns them into a Bridge with its connections. The setters
 * only store values; nothing is checked against the connection type until build, which looks that
 * type up in a table, makes the local and remote connections its row asks for, and then attaches
 * the callbacks. Since build is const and reads only the stored fields, settings can be changed
 * between builds and affect just the bridges built afterwards.
 */
#include "wrappers/objc/bridge/BridgeBuilder.h"

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnectionProvider.h"
#include "src/domain/object/device/bridge/Bridge.h"

namespace zubsdk {
namespace {

// Which connections each connection type gets; the local one is always made
// first.
struct BridgeBuilderConnectionRow {
  BridgeConnectionType type;
  bool local;
  bool remote;
};

// LOCAL_REMOTE and REMOTE_LOCAL have equal rows, so the order in their names makes no difference
// here. A type without a row, such as the initial NONE, gets no connection.
constexpr BridgeBuilderConnectionRow BRIDGE_BUILDER_CONNECTION_ROWS[] = {
    {BRIDGE_CONNECTION_TYPE_LOCAL, true, false},
    {BRIDGE_CONNECTION_TYPE_REMOTE, false, true},
    {BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, true, true},
    {BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL, true, true},
};

// Assigning a null pointer to a std::string is undefined, hence the test. An empty text is not
// null and does clear the field.
void bridge_builder_store(std::string& field, const char* text) {
  if (text != nullptr) {
    field = text;
  }
}

}  // namespace

BridgeBuilder::BridgeBuilder(const char* app_name, const char* device_name) {
  _state_callbacks.reserve(5);
  bridge_builder_store(_app_name, app_name);
  bridge_builder_store(_device_name, device_name);
}

BridgeBuilder::~BridgeBuilder() = default;

BridgeBuilder* BridgeBuilder::set_ip_address(const char* ip_address) {
  bridge_builder_store(_ip_address, ip_address);
  return this;
}

BridgeBuilder* BridgeBuilder::set_bridge_id(const char* bridge_id) {
  bridge_builder_store(_bridge_id, bridge_id);
  return this;
}

BridgeBuilder* BridgeBuilder::set_user_name(const char* user_name) {
  bridge_builder_store(_user_name, user_name);
  return this;
}

BridgeBuilder* BridgeBuilder::set_connection_type(BridgeConnectionType connection_type) {
  _connection_type = connection_type;
  return this;
}

BridgeBuilder* BridgeBuilder::setup_remote(const char* app_id, const char* device_id, const char* account_guid,
                                           const char* callback_url, const char* client_id,
                                           const char* client_secret) {
  // All six are tested before the shorter overload is called; otherwise a null client_secret would
  // leave the four other values already replaced.
  if (app_id == nullptr || device_id == nullptr || account_guid == nullptr || callback_url == nullptr ||
      client_id == nullptr || client_secret == nullptr) {
    return this;
  }
  setup_remote(app_id, device_id, account_guid, callback_url);
  _client_id = client_id;
  _client_secret = client_secret;
  return this;
}

BridgeBuilder* BridgeBuilder::setup_remote(const char* app_id, const char* device_id, const char* account_guid,
                                           const char* callback_url) {
  if (app_id == nullptr || device_id == nullptr || account_guid == nullptr || callback_url == nullptr) {
    return this;
  }
  _app_id = app_id;
  _device_id = device_id;
  _account_guid = account_guid;
  _callback_url = callback_url;
  return this;
}

BridgeBuilder* BridgeBuilder::set_bridge_connection_callback(IBridgeConnectionCallback* callback) {
  _connection_callback = callback;
  return this;
}

BridgeBuilder* BridgeBuilder::add_bridge_state_updated_callback(IBridgeStateUpdatedCallback* callback) {
  // Appended without a search for duplicates: a callback added twice is handed to the bridge
  // twice.
  _state_callbacks.push_back(callback);
  return this;
}

std::unique_ptr<IBridge> BridgeBuilder::build() const {
  // An empty id is turned into null, which is how Bridge is told that there is none.
  auto bridge = std::make_unique<Bridge>(_bridge_id.empty() ? nullptr : _bridge_id.c_str());
  const BridgeBuilderConnectionRow* row = nullptr;
  for (const auto& candidate : BRIDGE_BUILDER_CONNECTION_ROWS) {
    if (candidate.type == _connection_type) {
      // The loop runs on after a match, so a second row for the same type would override the
      // first; keep one row per type.
      row = &candidate;
    }
  }
  if (row != nullptr && row->local) {
    // Temporary: the connection keeps its own copy.
    LocalBridgeConnectionOptions options(_ip_address.c_str(), _app_name.c_str(), _device_name.c_str());
    // An unset user name goes in as "", not as null, unlike the client id and secret below.
    options.set_user_name(_user_name.c_str());
    BridgeConnectionProvider::get_bridge_connection(bridge.get(), &options);
  }
  if (row != nullptr && row->remote) {
    // The client id and secret count only as a pair: with an id but an empty secret, both are
    // passed as null.
    const bool with_client = !_client_id.empty() && !_client_secret.empty();
    RemoteBridgeConnectionOptions options(_bridge_id.c_str(), _account_guid.c_str(), _callback_url.c_str(),
                                          _app_id.c_str(), _app_name.c_str(), _device_id.c_str(),
                                          _device_name.c_str(), with_client ? _client_id.c_str() : nullptr,
                                          with_client ? _client_secret.c_str() : nullptr);
    options.set_user_name(_user_name.c_str());
    BridgeConnectionProvider::get_bridge_connection(bridge.get(), &options);
  }
  bridge->set_bridge_connection_callback(_connection_callback);
  // Runs in the order the callbacks were added. The bridge gets the bare pointers, and the builder
  // keeps its list for the next build.
  for (IBridgeStateUpdatedCallback* callback : _state_callbacks) {
    bridge->add_bridge_state_updated_callback(callback);
  }
  return bridge;
}

}  // namespace zubsdk
