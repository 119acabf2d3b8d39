// Options of a connection to a bridge through the cloud portal: the bridge's
// unique id (stored upper-cased) and the application's portal identity, with
// the defaults connect 8 s, receive 30 s, request 30 s, 3 retries. The
// connection string is the SDK's remote API URL followed by the bridges path,
// and, once the unique id is known, "/<ID>/<user name>" ("nouser" while no
// user name is known, without the last segment while it is disabled). There
// is no connection string root.
//
// Text getters of this kind answer "" for an unset text, never null.
// Threads: as BridgeConnectionOptions.
#pragma once

#include <string>

#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/IPortalConnectionOptions.h"

namespace zubsdk {

class RemoteBridgeConnectionOptions : public BridgeConnectionOptions, public IPortalConnectionOptions {
 public:
  // Null texts are stored as "".
  RemoteBridgeConnectionOptions(const char* unique_id, const char* account_guid, const char* callback_url,
                                const char* app_id, const char* app_name, const char* device_id,
                                const char* device_name, const char* client_id, const char* client_secret);
  // The portal identity read from portal_options (borrowed for the call;
  // null leaves every text empty).
  RemoteBridgeConnectionOptions(const char* unique_id, const IPortalConnectionOptions* portal_options);

  // A copy owned by the caller, built like the local kind's clone.
  RemoteBridgeConnectionOptions* clone() const override;
  // Client id, client secret, app id, device id, device name and callback
  // URL must be set, checked in this order.
  bool is_valid() const override;
  void construct_connection_string() override;

  // Stores the id upper-cased and rebuilds the connection string.
  void set_unique_id(const char* unique_id);
  const char* get_unique_id() const { return _unique_id.c_str(); }
  bool has_unique_id() const { return !_unique_id.empty(); }

  void set_account_guid(const char* account_guid) { _account_guid = text_or_empty(account_guid); }
  void set_callback_url(const char* callback_url) { _callback_url = text_or_empty(callback_url); }
  void set_client_id(const char* client_id) { _client_id = text_or_empty(client_id); }
  void set_client_secret(const char* client_secret) { _client_secret = text_or_empty(client_secret); }
  void set_app_id(const char* app_id) { _app_id = text_or_empty(app_id); }
  void set_device_id(const char* device_id) { _device_id = text_or_empty(device_id); }

  const char* get_account_guid() const override { return _account_guid.c_str(); }
  const char* get_callback_url() const override { return _callback_url.c_str(); }
  const char* get_client_id() const override { return _client_id.c_str(); }
  const char* get_client_secret() const override { return _client_secret.c_str(); }
  // Unlike BridgeConnectionOptions' getters of the same name, these answer
  // "" for an empty name.
  const char* get_app_name() const override { return app_name().c_str(); }
  const char* get_device_name() const override { return device_name().c_str(); }
  const char* get_app_id() const override { return _app_id.c_str(); }
  const char* get_device_id() const override { return _device_id.c_str(); }

 private:
  std::string _unique_id;
  std::string _account_guid;
  std::string _callback_url;
  std::string _client_id;
  std::string _client_secret;
  std::string _app_id;
  std::string _device_id;
};

}  // namespace zubsdk
