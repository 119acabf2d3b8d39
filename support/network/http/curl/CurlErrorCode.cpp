#include "support/network/http/curl/CurlErrorCode.h"

namespace zubsdk_lib {

namespace {

struct CurlResultCode {
  int curl_result;
  HttpRequestError::ErrorCode code;
};

// Numbers rather than CURLE_ names: 51 was the verification failure of older
// libcurl versions and no longer has a name of its own, while current
// versions report the same failure as 60.
constexpr CurlResultCode CURL_RESULT_CODES[] = {
    {6, HttpRequestError::HTTP_REQUEST_ERROR_HOST_NOT_RESOLVED},   // could not resolve host
    {7, HttpRequestError::HTTP_REQUEST_ERROR_CONNECT_FAILED},      // could not connect
    {28, HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT},          // operation timed out
    {42, HttpRequestError::HTTP_REQUEST_ERROR_CANCELED},           // aborted: the transfer was stopped
    {51, HttpRequestError::HTTP_REQUEST_ERROR_CERTIFICATE},        // peer certificate (older libcurl)
    {52, HttpRequestError::HTTP_REQUEST_ERROR_EMPTY_RESPONSE},     // server sent nothing
    {60, HttpRequestError::HTTP_REQUEST_ERROR_CERTIFICATE},        // peer certificate failed verification
    {77, HttpRequestError::HTTP_REQUEST_ERROR_CERTIFICATE},        // trusted roots could not be loaded
};

}  // namespace

HttpRequestError::ErrorCode parse_error_code(CURLcode result, uint32_t status_code, bool body_empty) {
  if (result == CURLE_OK) {
    return status_code == 0 && body_empty ? HttpRequestError::HTTP_REQUEST_ERROR_EMPTY_RESPONSE
                                          : HttpRequestError::HTTP_REQUEST_ERROR_NONE;
  }
  for (const CurlResultCode& row : CURL_RESULT_CODES) {
    if (row.curl_result == static_cast<int>(result)) {
      return row.code;
    }
  }
  return HttpRequestError::HTTP_REQUEST_ERROR_OTHER;
}

}  // namespace zubsdk_lib
