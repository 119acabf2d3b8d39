/*
 * Pins down how local, remote and portal connection options build their connection strings and
 * what they hand on when cloned. Setters for address, id and user name show up in the string,
 * while a change of the global remote API URL reaches an object only when its string is composed
 * again. Further tests cover null texts, timeouts, validation, equality, log masking and a race
 * between two setters. Log checks go through network_log_of, which redirects stdout, and tests
 * that change the remote API URL put it back, because that setting outlives the options object.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "src/Sdk.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/portalconnection/PortalConnectionOptions.h"
#include "support/logging/Log.h"
#include "support/network/http/util/HttpLogMasking.h"

namespace zubsdk {
namespace {

namespace log = zubsdk_lib::log;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Console lines of the network component at debug level, for one call.
std::string network_log_of(const std::function<void()>& run) {
  // The level is lowered before the call so that debug lines reach stdout. Afterwards the console
  // log is set to info for all components, a fixed state and not whatever was active before.
  // GoogleTest allows one stdout capture at a time, so the callable must not start its own.
  log::log.set_console_log(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_NETWORK);
  ::testing::internal::CaptureStdout();
  run();
  std::string output = ::testing::internal::GetCapturedStdout();
  log::log.set_console_log(log::LOG_LEVEL_INFO, log::LOG_COMPONENT_ALL);
  return output;
}

// Every text but the id is filled in, so the result passes is_valid even with a null id. The
// arguments run: unique id, account guid, callback URL, app id, app name, device id, device name,
// client id, client secret.
std::unique_ptr<RemoteBridgeConnectionOptions> full_remote(const char* unique_id) {
  return std::make_unique<RemoteBridgeConnectionOptions>(unique_id, "guid", "app://callback", "app-id", "app",
                                                         "device-id", "device", "client-id", "client-secret");
}

TEST(ConnectionOptionsTest, LocalConnectionStringFollowsUserNameAndAddress) {
  struct Case {
    const char* name;
    std::function<void(LocalBridgeConnectionOptions&)> change;
    std::string connection_string;
    std::string root;
    const char* user_name;
  };
  const Case cases[] = {
      {"fresh", [](LocalBridgeConnectionOptions&) {}, "http://192.0.2.10/api/nouser", "http://192.0.2.10", nullptr},
      {"user set", [](LocalBridgeConnectionOptions& o) { o.set_user_name("s3cr3t"); },
       "http://192.0.2.10/api/s3cr3t", "http://192.0.2.10", "s3cr3t"},
      {"user null", [](LocalBridgeConnectionOptions& o) { o.set_user_name("s3cr3t"); o.set_user_name(nullptr); },
       "http://192.0.2.10/api/nouser", "http://192.0.2.10", nullptr},
      {"user empty", [](LocalBridgeConnectionOptions& o) { o.set_user_name(""); },
       "http://192.0.2.10/api/nouser", "http://192.0.2.10", nullptr},
      {"disabled", [](LocalBridgeConnectionOptions& o) { o.set_user_name("s3cr3t"); o.disable_username(); },
       "http://192.0.2.10/api", "http://192.0.2.10", "s3cr3t"},
      {"enabled again",
       [](LocalBridgeConnectionOptions& o) { o.set_user_name("s3cr3t"); o.disable_username(); o.enable_username(); },
       "http://192.0.2.10/api/s3cr3t", "http://192.0.2.10", "s3cr3t"},
      {"new address", [](LocalBridgeConnectionOptions& o) { o.set_ip_address("192.0.2.99"); },
       "http://192.0.2.99/api/nouser", "http://192.0.2.99", nullptr},
  };
  for (const Case& c : cases) {
    LocalBridgeConnectionOptions options("192.0.2.10", "app", "device");
    c.change(options);
    EXPECT_EQ(options.get_connection_string(), c.connection_string) << c.name;
    EXPECT_EQ(options.get_connection_string_root(), c.root) << c.name;
    if (c.user_name == nullptr) {
      EXPECT_EQ(options.get_user_name(), nullptr) << c.name;
    } else {
      EXPECT_STREQ(options.get_user_name(), c.user_name) << c.name;
    }
  }
}

// A state thread turns the user name on and off while the application moves
// the address: once set_ip_address returns, the connection string holds the
// new address, whatever the other thread composes meanwhile.
TEST(ConnectionOptionsTest, AnAddressMoveIsNotLostToAUserNameChangeAtTheSameTime) {
  LocalBridgeConnectionOptions options("127.0.0.1", "app", "device");
  options.set_user_name("user");
  std::atomic<bool> done{false};
  std::atomic<int> toggles{0};
  std::thread toggler([&] {
    while (!done) {
      options.disable_username();
      options.enable_username();
      ++toggles;
    }
  });
  // Without this wait the 5000 moves could be over before the thread has started, and the test
  // would pass without any overlap.
  while (toggles == 0) {
    std::this_thread::yield();  // the toggler is under way
  }
  int lost = 0;
  for (int i = 1; i <= 5000; ++i) {
    const std::string address = "127.0." + std::to_string(i / 256) + "." + std::to_string(i % 256);
    options.set_ip_address(address.c_str());
    if (options.get_connection_string().find("//" + address + "/api") == std::string::npos) ++lost;
  }
  // The flag must be set before the join, or the toggler would loop on and the join would never
  // return.
  done = true;
  toggler.join();
  EXPECT_EQ(0, lost);
}

TEST(ConnectionOptionsTest, LocalDefaultsAndNullTexts) {
  LocalBridgeConnectionOptions options(nullptr, nullptr, nullptr);
  EXPECT_EQ(options.get_connection_type(), BRIDGE_CONNECTION_TYPE_LOCAL);
  EXPECT_EQ(options.get_ip_address(), nullptr);
  EXPECT_EQ(options.get_app_name(), nullptr);
  EXPECT_EQ(options.get_device_name(), nullptr);
  // A null address leaves the host part empty, hence three slashes in a row, and the getters above
  // answer null. The remote options differ here: their text getters answer an empty string.
  EXPECT_EQ(options.get_connection_string(), "http:///api/nouser");
  EXPECT_EQ(options.get_connect_timeout(), 4);
  EXPECT_EQ(options.get_receive_timeout(), 8);
  EXPECT_EQ(options.get_request_timeout(), 8);
  EXPECT_EQ(options.get_max_retry_count(), 3);
  EXPECT_TRUE(options.is_queue_enabled());
  EXPECT_FALSE(options.is_fast_connection_mode_enabled());
  EXPECT_STREQ(options.get_fast_connection_unique_id(), "");
}

TEST(ConnectionOptionsTest, RemoteConnectionStringFollowsIdAndUserName) {
  const std::string bridges = std::string(Sdk::get_remote_api_url()) + "/v2/bridges";
  struct Case {
    const char* name;
    const char* unique_id;
    std::function<void(RemoteBridgeConnectionOptions&)> change;
    std::string suffix;
  };
  // Nothing follows "/v2/bridges" while the id is missing, even when a user name is set. With an
  // id, its upper-case form comes next, then the user name or "nouser"; disabling the user name
  // leaves the id as the last segment. An id set later triggers a new composition.
  const Case cases[] = {
      {"no id", nullptr, [](RemoteBridgeConnectionOptions&) {}, ""},
      {"no id, user set", "", [](RemoteBridgeConnectionOptions& o) { o.set_user_name("u"); }, ""},
      {"lower-case id", "0017aaffFE000001", [](RemoteBridgeConnectionOptions&) {}, "/0017AAFFFE000001/nouser"},
      {"user set", "0017aaffFE000001", [](RemoteBridgeConnectionOptions& o) { o.set_user_name("u"); },
       "/0017AAFFFE000001/u"},
      {"disabled", "abc", [](RemoteBridgeConnectionOptions& o) { o.set_user_name("u"); o.disable_username(); },
       "/ABC"},
      {"id set later", nullptr, [](RemoteBridgeConnectionOptions& o) { o.set_unique_id("def"); }, "/DEF/nouser"},
  };
  for (const Case& c : cases) {
    auto options = full_remote(c.unique_id);
    c.change(*options);
    EXPECT_EQ(options->get_connection_string(), bridges + c.suffix) << c.name;
    EXPECT_EQ(options->get_connection_string_root(), "") << c.name;
    // An expected suffix is empty exactly in the cases without an id, so it doubles as the
    // expected answer here.
    EXPECT_EQ(options->has_unique_id(), !c.suffix.empty()) << c.name;
  }
}

TEST(ConnectionOptionsTest, LoggedConnectionStringsHideTheUserName) {
  LocalBridgeConnectionOptions local("192.0.2.10", "app", "device");
  local.set_user_name("s3cr3tUser");
  auto remote = full_remote("abc");
  remote->set_user_name("s3cr3tUser");
  // The last URL ends in the user name itself, so masking is tried both with a resource path after
  // the name and with nothing after it.
  for (const std::string& url : {local.get_connection_string() + "/lights/1", remote->get_connection_string() + "/lights/1",
                                 remote->get_connection_string()}) {
    const std::string logged = zubsdk_lib::mask_url_for_log(url);
    EXPECT_EQ(logged.find("s3cr3tUser"), std::string::npos) << logged;
    // The first check alone would also pass if the masking dropped the rest of the URL; this one
    // demands that a visible mask takes the name's place.
    EXPECT_NE(logged.find("/***"), std::string::npos) << logged;
  }
}

TEST(ConnectionOptionsTest, RemoteFollowsTheRemoteApiUrlOfItsLastRebuild) {
  const std::string original = Sdk::get_remote_api_url();
  // The URL has to be changed before the options are made, because the constructor composes the
  // connection string from it. The id "id" then appears as "ID", followed by "nouser".
  ASSERT_EQ(Sdk::set_remote_api_url("http://127.0.0.1:9"), RETURN_CODE_SUCCESS);
  auto options = full_remote("id");
  EXPECT_EQ(options->get_connection_string(), "http://127.0.0.1:9/v2/bridges/ID/nouser");
  Sdk::set_remote_api_url(original.c_str());
}

TEST(ConnectionOptionsTest, RemoteGettersNeverAnswerNull) {
  RemoteBridgeConnectionOptions options(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
  // The identity getters are called through the portal interface, so the promise of a non-null
  // text is checked for callers that know nothing but that interface.
  const IPortalConnectionOptions& portal = options;
  for (const char* text : {options.get_unique_id(), portal.get_account_guid(), portal.get_callback_url(),
                           portal.get_client_id(), portal.get_client_secret(), portal.get_app_name(),
                           portal.get_device_name(), portal.get_app_id(), portal.get_device_id()}) {
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
  }
  EXPECT_EQ(options.get_connection_type(), BRIDGE_CONNECTION_TYPE_REMOTE);
  EXPECT_EQ(options.get_connect_timeout(), 8);
  EXPECT_EQ(options.get_receive_timeout(), 30);
  EXPECT_EQ(options.get_request_timeout(), 30);
  EXPECT_EQ(options.get_max_retry_count(), 3);
}

TEST(ConnectionOptionsTest, RemoteTakesThePortalIdentity) {
  // The four numbers differ from the remote defaults, so a connect timeout taken over from the
  // portal would show as 1 instead of 8.
  PortalConnectionOptions portal("guid", "app://cb", "app-id", "app", "device-id", "device", "client", "secret", 1, 2,
                                 3, 4);
  RemoteBridgeConnectionOptions options("abc", &portal);
  EXPECT_STREQ(options.get_unique_id(), "ABC");
  EXPECT_STREQ(options.get_account_guid(), "guid");
  EXPECT_STREQ(options.get_callback_url(), "app://cb");
  EXPECT_STREQ(options.get_app_id(), "app-id");
  EXPECT_STREQ(options.get_app_name(), "app");
  EXPECT_STREQ(options.get_device_id(), "device-id");
  EXPECT_STREQ(options.get_device_name(), "device");
  EXPECT_STREQ(options.get_client_id(), "client");
  EXPECT_STREQ(options.get_client_secret(), "secret");
  EXPECT_EQ(options.get_connect_timeout(), 8);  // the remote defaults, not the portal's

  // A null portal is accepted and leaves the identity texts empty.
  RemoteBridgeConnectionOptions without("abc", nullptr);
  EXPECT_STREQ(without.get_client_id(), "");
}

TEST(ConnectionOptionsTest, CloneCopiesAllButTheDisabledUserName) {
  LocalBridgeConnectionOptions local("192.0.2.10", "app", "device");
  local.set_user_name("s3cr3t");
  // From here the source's own string ends in "/api". The clone takes over the name but not the
  // disabled state, so its string ends in "/api/s3cr3t".
  local.disable_username();
  local.enable_queue(false);
  // The order is connect, receive, request. Three different values reveal any two that get swapped
  // on the way into the copy.
  local.set_all_timeouts(5, 6, 7);
  local.set_max_retry_count(9);
  local.enable_fast_connection_mode("abc");
  ConnectionTimings timings;
  timings.dispatcher_wait = milliseconds(100);
  timings.answer_wait_limit = milliseconds(1500);
  local.set_timings(timings);

  // The unique_ptr takes ownership of the raw pointer that clone returns; the same holds for the
  // other clones in this file.
  std::unique_ptr<LocalBridgeConnectionOptions> copy(local.clone());
  EXPECT_EQ(copy->get_connection_string(), "http://192.0.2.10/api/s3cr3t");
  EXPECT_FALSE(copy->is_username_disabled());
  EXPECT_STREQ(copy->get_ip_address(), "192.0.2.10");
  EXPECT_STREQ(copy->get_app_name(), "app");
  EXPECT_STREQ(copy->get_device_name(), "device");
  EXPECT_FALSE(copy->is_queue_enabled());
  EXPECT_EQ(copy->get_connect_timeout(), 5);
  EXPECT_EQ(copy->get_receive_timeout(), 6);
  EXPECT_EQ(copy->get_request_timeout(), 7);
  EXPECT_EQ(copy->get_max_retry_count(), 9);
  EXPECT_TRUE(copy->is_fast_connection_mode_enabled());
  EXPECT_STREQ(copy->get_fast_connection_unique_id(), "ABC");
  EXPECT_EQ(copy->get_timings().dispatcher_wait, milliseconds(100));
  EXPECT_EQ(copy->get_answer_wait_limit(), milliseconds(1500));

  LocalBridgeConnectionOptions no_user("192.0.2.10", "app", "device");
  // With no name stored, dropping the disabled state makes "nouser" appear in the copy, although
  // the source's string stops at "/api".
  no_user.disable_username();
  std::unique_ptr<BridgeConnectionOptions> plain(no_user.clone());
  EXPECT_EQ(plain->get_connection_string(), "http://192.0.2.10/api/nouser");

  auto remote = full_remote("abc");
  remote->set_user_name("u");
  remote->disable_username();
  std::unique_ptr<RemoteBridgeConnectionOptions> remote_copy(remote->clone());
  EXPECT_EQ(remote_copy->get_connection_string(), std::string(Sdk::get_remote_api_url()) + "/v2/bridges/ABC/u");
  EXPECT_STREQ(remote_copy->get_client_secret(), "client-secret");
  EXPECT_STREQ(remote_copy->get_callback_url(), "app://callback");
  EXPECT_TRUE(remote_copy->is_valid());
}

TEST(ConnectionOptionsTest, V1TimeoutsChangeOnlyDefaults) {
  struct Case {
    int connect, receive, request;
    int expected_connect, expected_receive, expected_request;
    const char* adjusted;  // the words of the debug lines, in order
  };
  // A timeout counts as a default by its value alone: the first case sets 4, 8 and 8 explicitly
  // and still has both 8s raised to 12. The connect timeout stays at 4, yet its adjustment is
  // logged. In the second case the receive timeout of 20 is kept and gets no line, and in the
  // third no value matches a default, so nothing changes.
  const Case cases[] = {
      {4, 8, 8, 4, 12, 12, "connect receive request"},
      {4, 20, 8, 4, 20, 12, "connect request"},
      {5, 9, 7, 5, 9, 7, ""},
  };
  for (const Case& c : cases) {
    LocalBridgeConnectionOptions options("192.0.2.10", "app", "device");
    options.set_all_timeouts(c.connect, c.receive, c.request);
    const std::string output = network_log_of([&] { options.configure_default_timeouts_for_v1_bridge(); });
    EXPECT_EQ(options.get_connect_timeout(), c.expected_connect);
    EXPECT_EQ(options.get_receive_timeout(), c.expected_receive);
    EXPECT_EQ(options.get_request_timeout(), c.expected_request);
    std::string words;
    for (const char* word : {"connect", "receive", "request"}) {
      const std::string line = std::string("LocalBridgeConnectionOptions::configure_default_timeouts_for_v1_bridge: "
                                           "adjusted ") + word + " timeout for v1 bridge to " +
                               (std::string(word) == "connect" ? "4" : "12") + " seconds";
      // A word is added when its complete line occurs in the output, new value included. For
      // 4/20/8 the receive line is absent and the words become "connect request".
      if (output.find(line) != std::string::npos) words += (words.empty() ? "" : " ") + std::string(word);
    }
    EXPECT_EQ(words, c.adjusted) << c.receive << "/" << c.request;
  }
}

TEST(ConnectionOptionsTest, IsValidReportsTheFirstMissingField) {
  struct Case {
    std::function<std::unique_ptr<BridgeConnectionOptions>()> make;
    const char* message;  // null: valid
  };
  const auto remote_without = [](int field) {
    const char* texts[] = {"client-id", "client-secret", "app-id", "device-id", "device", "app://callback"};
    // Fields with an even index become null and those with an odd index empty, so both kinds of
    // missing text are covered. For example, remote_without(1) has an empty client secret, and
    // remote_without(2) a null app id.
    texts[field] = field % 2 == 0 ? nullptr : "";
    return std::unique_ptr<BridgeConnectionOptions>(std::make_unique<RemoteBridgeConnectionOptions>(
        nullptr, nullptr, texts[5], texts[2], nullptr, texts[3], texts[4], texts[0], texts[1]));
  };
  // The second case lacks all three local fields but expects just the address message, and the
  // third lacks app and device name but expects just the app name. This fixes the order of the
  // checks: address, app name, device name.
  const Case cases[] = {
      {[] { return std::make_unique<LocalBridgeConnectionOptions>("192.0.2.1", "a", "d"); }, nullptr},
      {[] { return std::make_unique<LocalBridgeConnectionOptions>(nullptr, nullptr, nullptr); },
       "LocalBridgeConnectionOptions::is_valid: Bridge IP address is not set"},
      {[] { return std::make_unique<LocalBridgeConnectionOptions>("192.0.2.1", "", nullptr); },
       "LocalBridgeConnectionOptions::is_valid: App name is not set"},
      {[] { return std::make_unique<LocalBridgeConnectionOptions>("192.0.2.1", "a", ""); },
       "LocalBridgeConnectionOptions::is_valid: Device name is not set"},
      {[] { return full_remote(nullptr); }, nullptr},  // unique id, app name and account are not checked
      {[&] { return remote_without(0); }, "RemoteBridgeConnectionOptions::is_valid: client ID is not set"},
      {[&] { return remote_without(1); }, "RemoteBridgeConnectionOptions::is_valid: client secret is not set"},
      {[&] { return remote_without(2); }, "RemoteBridgeConnectionOptions::is_valid: app ID is not set"},
      {[&] { return remote_without(3); }, "RemoteBridgeConnectionOptions::is_valid: device ID is not set"},
      {[&] { return remote_without(4); }, "RemoteBridgeConnectionOptions::is_valid: device name is not set"},
      {[&] { return remote_without(5); }, "RemoteBridgeConnectionOptions::is_valid: callback URL is not set"},
  };
  for (const Case& c : cases) {
    auto options = c.make();
    bool valid = false;
    // Validation runs inside the capture, so the result and the log lines come from the same call.
    const std::string output = network_log_of([&] { valid = options->is_valid(); });
    EXPECT_EQ(valid, c.message == nullptr) << (c.message ? c.message : "valid");
    if (c.message != nullptr) {
      EXPECT_NE(output.find(std::string("<ERROR>  : ") + c.message + "\n"), std::string::npos) << output;
      // The second search starts one character after the first hit, so it finds "is_valid" only if
      // a further message was logged.
      EXPECT_EQ(output.find("is_valid", output.find("is_valid") + 1), std::string::npos) << "one line only";
    } else {
      EXPECT_EQ(output, "");
    }
  }
}

TEST(ConnectionOptionsTest, EqualityNeedsTypeAndConnectionString) {
  const std::string original = Sdk::get_remote_api_url();
  ASSERT_EQ(Sdk::set_remote_api_url("http://192.0.2.1/api/x"), RETURN_CODE_SUCCESS);
  auto remote = full_remote(nullptr);  // "http://192.0.2.1/api/x/v2/bridges"
  // The URL can go back at once, since the remote options keep the string they composed when they
  // were made.
  Sdk::set_remote_api_url(original.c_str());
  LocalBridgeConnectionOptions local("192.0.2.1", "a", "d");
  local.set_user_name("x/v2/bridges");
  // Should the two strings differ, the mixed pairs below would be unequal for that reason alone
  // and prove nothing about the type.
  ASSERT_EQ(local.get_connection_string(), remote->get_connection_string());

  // Other app and device names must not matter, as the type and the connection string agree. The
  // next object differs by its address only and must compare unequal.
  LocalBridgeConnectionOptions same("192.0.2.1", "other", "names");
  same.set_user_name("x/v2/bridges");
  LocalBridgeConnectionOptions other("192.0.2.2", "a", "d");
  other.set_user_name("x/v2/bridges");
  const struct {
    const BridgeConnectionOptions& a;
    const BridgeConnectionOptions& b;
    bool equal;
  } cases[] = {
      {local, *remote, false}, {*remote, local, false}, {local, same, true}, {local, other, false}, {local, local, true},
  };
  // Both operators are tested on each pair, and the local/remote pair in both orders, so equality
  // is also shown to be symmetric there.
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a != c.b, !c.equal);
  }
}

TEST(ConnectionOptionsTest, FastConnectionModeStoresTheIdUpperCased) {
  LocalBridgeConnectionOptions options("192.0.2.1", "a", "d");
  options.enable_fast_connection_mode("0017aaffFE00abcd");
  EXPECT_TRUE(options.is_fast_connection_mode_enabled());
  EXPECT_STREQ(options.get_fast_connection_unique_id(), "0017AAFFFE00ABCD");

  // A null id is no refusal: the mode stays on, the id stored before is replaced by an empty
  // string, and a warning is logged.
  std::string output = network_log_of([&] { options.enable_fast_connection_mode(nullptr); });
  EXPECT_TRUE(options.is_fast_connection_mode_enabled());
  EXPECT_STREQ(options.get_fast_connection_unique_id(), "");
  EXPECT_NE(output.find("<WARNING>: ConnectionOptions: enabled fast connection mode without setting a unique id, it "
                        "will be set to an empty string\n"),
            std::string::npos)
      << output;

  options.enable_fast_connection_mode("abc");
  // Disabling also clears the stored id, so "ABC" does not linger.
  options.disable_fast_connection_mode();
  EXPECT_FALSE(options.is_fast_connection_mode_enabled());
  EXPECT_STREQ(options.get_fast_connection_unique_id(), "");
}

TEST(ConnectionOptionsTest, AnswerWaitLimitDerivesFromTimeoutsUntilSet) {
  LocalBridgeConnectionOptions local("192.0.2.1", "a", "d");
  // One attempt may take the connect plus the request timeout, and there is one attempt more than
  // there are retries, with 10 seconds on top: (4 + 8) * 4 + 10 = 58 seconds. The remote defaults
  // give (8 + 30) * 4 + 10 = 162.
  EXPECT_EQ(local.get_answer_wait_limit(), seconds((4 + 8) * (3 + 1) + 10));
  auto remote = full_remote("abc");
  EXPECT_EQ(remote->get_answer_wait_limit(), seconds((8 + 30) * (3 + 1) + 10));
  local.set_max_retry_count(0);
  // The receive timeout of 100 must not enter the sum. With no retries a single attempt remains,
  // so the limit is 1 + 2 + 10 = 13 seconds.
  local.set_all_timeouts(1, 100, 2);
  EXPECT_EQ(local.get_answer_wait_limit(), seconds(1 + 2 + 10));
  ConnectionTimings timings;
  // A limit set explicitly replaces the derived one entirely, even when it is far shorter than the
  // timeouts.
  timings.answer_wait_limit = milliseconds(250);
  local.set_timings(timings);
  EXPECT_EQ(local.get_answer_wait_limit(), milliseconds(250));

  const ConnectionTimings defaults;
  EXPECT_EQ(defaults.dispatcher_wait, milliseconds(1000));
  EXPECT_EQ(defaults.pairing_retry, milliseconds(1000));
  EXPECT_EQ(defaults.recovery_poll, milliseconds(2000));
  EXPECT_EQ(defaults.device_search_status_poll, milliseconds(2000));
  EXPECT_EQ(defaults.heartbeat_tick, milliseconds(250));
  EXPECT_EQ(defaults.heartbeat_floor, milliseconds(250));
  // The limit has to start unset, since that is what selects the derivation from the timeouts.
  EXPECT_FALSE(defaults.answer_wait_limit.has_value());
}

TEST(ConnectionOptionsTest, PortalOptionsKeepTextsAndTakeTheRemoteApiUrl) {
  PortalConnectionOptions empty(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1, 2, 3, 4);
  const IPortalConnectionOptions& portal = empty;
  for (const char* text : {portal.get_account_guid(), portal.get_callback_url(), portal.get_client_id(),
                           portal.get_client_secret(), portal.get_app_name(), portal.get_device_name(),
                           portal.get_app_id(), portal.get_device_id()}) {
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
  }
  // The four numbers in the order connect, request, receive, retries.
  EXPECT_EQ(empty.get_connect_timeout(), 1);
  EXPECT_EQ(empty.get_request_timeout(), 2);
  EXPECT_EQ(empty.get_receive_timeout(), 3);
  EXPECT_EQ(empty.get_max_retry_count(), 4);
  EXPECT_EQ(empty.get_connection_string(), Sdk::get_remote_api_url());

  PortalConnectionOptions options("guid", "app://cb", "app-id", "app", "device-id", "device", "client", "secret", 1, 2,
                                  3, 4);
  // A null passed to the setter empties the text, which the clone then shows as "".
  options.set_client_secret(nullptr);
  options.set_device_name("renamed");
  // This setter takes connect, receive, request, whereas the constructor takes connect, request,
  // receive; the checks on the copy rely on 8 being the receive timeout.
  options.set_all_timeouts(7, 8, 9);
  options.enable_fast_connection_mode("abc");
  const std::string original = Sdk::get_remote_api_url();
  ASSERT_EQ(Sdk::set_remote_api_url("http://127.0.0.1:9"), RETURN_CODE_SUCCESS);
  // The clone is made while the changed URL is in force and composes its string from it. The
  // source keeps the string from its own construction, so the two differ at the end of this test.
  std::unique_ptr<PortalConnectionOptions> copy(options.clone());
  Sdk::set_remote_api_url(original.c_str());
  EXPECT_STREQ(copy->get_account_guid(), "guid");
  EXPECT_STREQ(copy->get_callback_url(), "app://cb");
  EXPECT_STREQ(copy->get_app_id(), "app-id");
  EXPECT_STREQ(copy->get_app_name(), "app");
  EXPECT_STREQ(copy->get_device_id(), "device-id");
  EXPECT_STREQ(copy->get_device_name(), "renamed");
  EXPECT_STREQ(copy->get_client_id(), "client");
  EXPECT_STREQ(copy->get_client_secret(), "");
  EXPECT_EQ(copy->get_connect_timeout(), 7);
  EXPECT_EQ(copy->get_receive_timeout(), 8);
  EXPECT_EQ(copy->get_request_timeout(), 9);
  EXPECT_EQ(copy->get_max_retry_count(), 4);
  EXPECT_STREQ(copy->get_fast_connection_unique_id(), "ABC");
  EXPECT_EQ(copy->get_connection_string(), "http://127.0.0.1:9");
  EXPECT_EQ(options.get_connection_string(), original);
}

}  // namespace
}  // namespace zubsdk
