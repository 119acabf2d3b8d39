/*
 * Makes CurlHttpClient the default transport; each call allocates a new one.
 */
#include "support/network/http/DefaultHttpClient.h"

#include "support/network/http/curl/CurlHttpClient.h"

namespace zubsdk_lib {

IHttpClient* create_default_http_client() { return new CurlHttpClient(); }

}  // namespace zubsdk_lib
