#include "src/connection/portalconnection/DigestFunction.h"

#include "support/crypto/HTTPDigestMD5.h"

namespace zubsdk {

// Constant-initialised, so it is valid even during other static initialisers.
DigestFunction::Function DigestFunction::_digest_function_pointer = &zubsdk_lib::HTTPDigestMD5::calculate_response;

void DigestFunction::set_digest_function(Function function) {
  _digest_function_pointer = function ? function : &zubsdk_lib::HTTPDigestMD5::calculate_response;
}

DigestFunction::Function DigestFunction::get_digest_function() { return _digest_function_pointer; }

}  // namespace zubsdk
