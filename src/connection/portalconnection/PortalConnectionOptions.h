// PortalConnectionOptions are the options of the connection to the cloud
// portal: the application's and device's identity towards the portal
// (OAuth 2 client id and secret, callback URL, ...) and the request
// time-outs. Its connection string is the SDK's remote API URL of the moment
// the object was built.
//
// Text getters answer "" for an unset text, never null; a pointer stays
// valid until that text is set again. Threads: as ConnectionOptions; set the
// texts before the options are used.
#pragma once

#include <string>

#include "src/connection/ConnectionOptions.h"
#include "src/connection/IPortalConnectionOptions.h"

namespace zubsdk {

class PortalConnectionOptions : public IPortalConnectionOptions, public ConnectionOptions {
 public:
  // Null texts are stored as "". The numbers go to ConnectionOptions in the
  // same order (request before receive time-out).
  PortalConnectionOptions(const char* account_guid, const char* callback_url, const char* app_id,
                          const char* app_name, const char* device_id, const char* device_name,
                          const char* client_id, const char* client_secret, int connect_timeout,
                          int request_timeout, int receive_timeout, int max_retry_count);

  // A copy owned by the caller: the eight texts, time-outs, retries and
  // fast mode; its connection string is the remote API URL of now.
  PortalConnectionOptions* clone() const;

  void set_account_guid(const char* account_guid) { _account_guid = text_or_empty(account_guid); }
  void set_callback_url(const char* callback_url) { _callback_url = text_or_empty(callback_url); }
  void set_client_id(const char* client_id) { _client_id = text_or_empty(client_id); }
  void set_client_secret(const char* client_secret) { _client_secret = text_or_empty(client_secret); }
  void set_app_name(const char* app_name) { _app_name = text_or_empty(app_name); }
  void set_device_name(const char* device_name) { _device_name = text_or_empty(device_name); }
  void set_app_id(const char* app_id) { _app_id = text_or_empty(app_id); }
  void set_device_id(const char* device_id) { _device_id = text_or_empty(device_id); }

  const char* get_account_guid() const override { return _account_guid.c_str(); }
  const char* get_callback_url() const override { return _callback_url.c_str(); }
  const char* get_client_id() const override { return _client_id.c_str(); }
  const char* get_client_secret() const override { return _client_secret.c_str(); }
  const char* get_app_name() const override { return _app_name.c_str(); }
  const char* get_device_name() const override { return _device_name.c_str(); }
  const char* get_app_id() const override { return _app_id.c_str(); }
  const char* get_device_id() const override { return _device_id.c_str(); }

 private:
  static const char* text_or_empty(const char* text) { return text == nullptr ? "" : text; }

  std::string _account_guid;
  std::string _callback_url;
  std::string _client_id;
  std::string _client_secret;
  std::string _app_name;
  std::string _device_name;
  std::string _app_id;
  std::string _device_id;
};

}  // namespace zubsdk
