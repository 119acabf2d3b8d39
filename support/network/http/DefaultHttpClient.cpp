#include "support/network/http/DefaultHttpClient.h"

#include "support/logging/Log.h"

namespace zubsdk_lib {

// No transport is built into this library yet: embedding code installs its
// own with HttpRequest::set_http_client.
IHttpClient* create_default_http_client() {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
           << "HttpRequest: no default http client is available; install one with set_http_client" << log::endl;
  return nullptr;
}

}  // namespace zubsdk_lib
