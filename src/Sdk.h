// The process-wide settings of the SDK (class Sdk) and helpers shared by its
// subsystems.
//
// Settings: the library's version, the base URL of the bridge-discovery site,
// the base URL and bridge path of the remote (portal) interface, and the HTTP
// proxy. Every process starts from the built-in defaults; nothing is stored.
// Every portal address the library builds (token, refresh, login, bridge
// list, remote bridge requests) starts with get_remote_api_url(), so one call
// points the whole portal side elsewhere.
//
// Software versions: bridges and lights report versions in several styles
// ("5.105.0.21169", "1.2r3", "66013452", "01.2"). They are compared as lists
// of numbers, so "1.10" is newer than "1.9" and "01.2" equals "1.2".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

class BridgeConfiguration;

// Threads: the proxy setting is guarded by its own mutex and may be used from
// any thread. The URL settings are plain strings without a lock: set them
// before connections and portal calls are made; their getters point into the
// stored text, which stays valid until that setting is changed again.
class Sdk {
 public:
  Sdk() = delete;

  // "1.21.0".
  static const char* get_version();

  // The base URL of the discovery site; setting it also sets the discovery
  // configuration's URL, from which bridge discovery reads the cloud list.
  static const char* get_bridge_discovery_url();
  static const char* get_remote_api_url();
  // "/v2/bridges", appended to the remote API URL for remote bridges.
  static const char* get_remote_path_bridges();

  // Store a copy of the URL (its form is not checked): RETURN_CODE_SUCCESS.
  // Null logs "Sdk: bridge discovery url is null" or "Sdk: remote api url is
  // null" and answers RETURN_CODE_NULL_PARAMETER; the setting stays.
  static ReturnCode set_bridge_discovery_url(const char* url);
  static ReturnCode set_remote_api_url(const char* url);

  // Turns the proxy on with address and port (port 0 included) for every
  // bridge, portal and token request, and passes both to the discovery
  // configuration: RETURN_CODE_SUCCESS. A null address logs "Sdk: proxy
  // address is null" and answers RETURN_CODE_NULL_PARAMETER, nothing changed.
  static ReturnCode set_proxy(const char* address, unsigned int port);
  // Turns the proxy off here and in the discovery configuration (empty
  // address, port 0).
  static void clear_proxy_settings();
  // A copy of the proxy address ("" when none is set), owned by the caller.
  static std::unique_ptr<char[]> get_proxy_address();
  static unsigned int get_proxy_port();
  static bool proxy_is_set();

  // The public configuration of the bridge at ip_address ("host" or
  // "host:port"), read without a user name (BridgeUtil::get_bridge_config):
  // blocks the caller until the bridge has answered or the request's
  // time-outs have passed. A new configuration the caller owns, or null when
  // the bridge did not answer with one or ip_address is null. Not to be
  // called on an HTTP delivery thread.
  static std::unique_ptr<BridgeConfiguration> get_bridge_information(const char* ip_address);
};

// count characters drawn uniformly from the 62 letters and digits, each from
// the system's random source: the text serves as the OAuth state, which must
// not be guessable, and the C library's generator of the host is left alone.
// A count of 0 or less gives "".
std::string generate_random_id(int count);

// The numbers of a software version, in order: the text is cut at every ".",
// "-", "_", ":" and "r", empty pieces are dropped, and each piece that is a
// whole base-10 number below 2^64 - 1 gives one number; other pieces are
// skipped. "5.105.0.21169" gives 5, 105, 0, 21169; "abc" and null give nothing.
std::vector<std::uint64_t> parse_swversion(const char* version);

// Orders two software versions: -1 when a is older, 1 when b is older, 0 when
// they are equal. The number lists are compared element by element; a list
// that is a proper prefix of the other is the older one ("1.2" is older than
// "1.2.0", and a version without numbers is older than any with one). Null
// counts as a version without numbers.
int compare_swversion(const char* a, const char* b);

// compare_swversion for versions already parsed with parse_swversion.
int compare_swversion(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b);

}  // namespace zubsdk
