// The process-wide function that computes the HTTP Digest response of the
// portal's token requests. It starts as HTTPDigestMD5::calculate_response; an
// embedding binding may install its own function of the same shape.
//
// The pointer is a plain process-wide value: set it before any portal call is
// made. Reading it while another thread sets it is not supported.
#pragma once

#include <cstddef>

namespace zubsdk {

class DigestFunction {
 public:
  // (user name, password, realm, method, uri, nonce, output buffer, buffer
  // length) -> characters written + 1, or -1 when nothing could be written.
  using Function = long (*)(const char* user_name, const char* password, const char* realm,
                            const char* method, const char* uri, const char* nonce, char* output,
                            size_t output_length);

  DigestFunction() = delete;

  // Installs function; a null function restores the built-in one, so the
  // token requests always have a digest to call.
  static void set_digest_function(Function function);
  static Function get_digest_function();

 private:
  static Function _digest_function_pointer;
};

}  // namespace zubsdk
