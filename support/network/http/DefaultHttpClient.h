// Creates the transport that get_http_client uses when embedding code has
// installed none. Called once, under the client-instance mutex, on the first
// request of the process. The result is never destroyed. Returns null when
// no transport can be created; requests then complete with
// HTTP_REQUEST_ERROR_OTHER.
#pragma once

#include "support/network/http/IHttpClient.h"

namespace zubsdk_lib {

IHttpClient* create_default_http_client();

}  // namespace zubsdk_lib
