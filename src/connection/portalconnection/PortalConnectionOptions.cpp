/*
 * Builds the options for reaching the cloud portal and copies them. Both paths go through the one
 * constructor, which ends by fetching the remote API URL from Sdk, so a copy looks that URL up
 * again.
 */
#include "src/connection/portalconnection/PortalConnectionOptions.h"

#include "src/Sdk.h"

namespace zubsdk {

PortalConnectionOptions::PortalConnectionOptions(const char* account_guid, const char* callback_url,
                                                 const char* app_id, const char* app_name, const char* device_id,
                                                 const char* device_name, const char* client_id,
                                                 const char* client_secret, int connect_timeout, int request_timeout,
                                                 int receive_timeout, int max_retry_count)
    : ConnectionOptions(connect_timeout, request_timeout, receive_timeout, max_retry_count),
      _account_guid(text_or_empty(account_guid)),
      _callback_url(text_or_empty(callback_url)),
      _client_id(text_or_empty(client_id)),
      _client_secret(text_or_empty(client_secret)),
      _app_name(text_or_empty(app_name)),
      _device_name(text_or_empty(device_name)),
      _app_id(text_or_empty(app_id)),
      _device_id(text_or_empty(device_id)) {
  // Runs after the base and all texts are set; no parameter can override this URL.
  set_connection_string(Sdk::get_remote_api_url());
}

PortalConnectionOptions* PortalConnectionOptions::clone() const {
  // Arguments follow the constructor's parameter order, not the field order. All eight texts are
  // const char*, so two swapped ones would still compile.
  auto* copy = new PortalConnectionOptions(_account_guid.c_str(), _callback_url.c_str(), _app_id.c_str(),
                                           _app_name.c_str(), _device_id.c_str(), _device_name.c_str(),
                                           _client_id.c_str(), _client_secret.c_str(), get_connect_timeout(),
                                           get_request_timeout(), get_receive_timeout(), get_max_retry_count());
  // Carries over base state that the constructor takes no argument for.
  clone_base(copy);
  return copy;
}

}  // namespace zubsdk
