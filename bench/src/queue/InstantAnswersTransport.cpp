/*
 * The first call installs the scripted client, then builds the connection options with a user
 * name; later calls return the same object.
 */
#include "InstantAnswersTransport.h"

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "test_support/http/TestHttpClient.h"

namespace zub_bench {

const Transport& instant_answers() {
  // Held by pointer and not deleted, so no destructor runs at exit.
  static const Transport* transport = [] {
    zub_test::TestHttpClient& client = zub_test::TestHttpClient::install();
    client.set_default_answer(zub_test::TestHttpAnswer::ok(200, R"([{"success":{"/lights/1/state/on":true}}])"));
    auto* options = new zubsdk::LocalBridgeConnectionOptions("127.0.0.1", "bench", "device");
    options->set_user_name("bench-user-6e2a");
    return new Transport{options};
  }();
  return *transport;
}

}  // namespace zub_bench
