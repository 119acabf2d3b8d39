// How a finished curl transfer maps onto the transport error codes every
// IHttpClient reports.
#pragma once

#include <curl/curl.h>

#include <cstdint>

#include "support/network/http/HttpRequestError.h"

namespace zubsdk_lib {

// The error code for curl result result. A "successful" transfer that got
// neither a status line nor a body (status 0, empty body) counts as an empty
// response. An HTTP error status is not a transport error.
HttpRequestError::ErrorCode parse_error_code(CURLcode result, uint32_t status_code, bool body_empty);

}  // namespace zubsdk_lib
