/*
 * Shortens the waits of the token calls and of a remote connection, and finds whole words in a
 * text.
 */
#include "objc/e2e/RemoteRoadCore.h"

#include <chrono>
#include <regex>

#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/portalconnection/OAuthTokenRetriever.h"

namespace zub_test {

void shorten_token_call_timeouts() { zubsdk::OAuthTokenRetriever::set_timeouts({2, 5, 5}); }

void shorten_remote_timings(zubsdk::BridgeConnectionOptions* options) {
  options->set_all_timeouts(2, 5, 5);
  options->set_max_retry_count(3);
  // This is a copy: timings not named below keep their values, and nothing takes effect until
  // set_timings puts it back.
  zubsdk::ConnectionTimings timings = options->get_timings();
  timings.dispatcher_wait = std::chrono::milliseconds(200);
  timings.pairing_retry = std::chrono::milliseconds(100);
  timings.recovery_poll = std::chrono::milliseconds(200);
  options->set_timings(timings);
}

// Letters and digits make up a word: "ab1" is found in "code=ab1&" but not in "ab12". The word
// becomes part of the pattern, so it must be plain letters and digits.
bool holds_word(const std::string& text, const std::string& word) {
  return std::regex_search(text, std::regex("(^|[^A-Za-z0-9])" + word + "($|[^A-Za-z0-9])"));
}

}  // namespace zub_test
