// The cloud-list search as a task tree: a GET of the discovery service's
// list ("<discovery url>/api/nupnp"), then one CheckIPTask per distinct
// listed address, at most MAX_CHECKS_IN_FLIGHT of them in flight at a time
// (each finished check starts the next). The task is done when every check
// has finished (or at once for an empty list), or when it is cancelled.
//
// A real list names a handful of bridges, but the list comes from outside:
// repeated addresses are checked once, and only the first MAX_ADDRESSES
// distinct ones are checked at all (a warning names how many were left
// out), so that a list of thousands costs neither thousands of requests
// and threads nor a search that never ends.
//
// Every step runs on the tree's one executor worker, one after another, so
// the address and result lists need no lock; they are read after the task
// is done (cancel waits for the worker's current step).
//
// A listed address is used only when it is dotted IPv4 (four decimal
// octets, 0-255, nothing else): the list comes from outside and may pass a
// proxy, and anything else would aim the check at another host, port or
// path. Other entries are logged and skipped.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryIpCheckResult.h"
#include "support/network/http/HttpRequestError.h"
#include "support/network/http/IHttpResponse.h"
#include "support/threading/Task.h"

namespace zubsdk {

class BridgeDiscoveryNupnpTask : public zubsdk_lib::Task {
 public:
  static constexpr std::size_t MAX_ADDRESSES = 64;
  static constexpr std::size_t MAX_CHECKS_IN_FLIGHT = 16;

  explicit BridgeDiscoveryNupnpTask(const std::string& url);
  // Cancels the task first.
  ~BridgeDiscoveryNupnpTask() override;

  // The addresses of the list's answer. Both pointers may be null. The
  // answer is read only when the request completed (whatever its HTTP
  // status): the members "internalipaddress" of the elements of a root
  // array, or of the members of a root object, in order.
  static std::vector<std::string> parse_nupnp_response(const zubsdk_lib::HttpRequestError* error,
                                                       const zubsdk_lib::IHttpResponse* response);

  // Whether text is dotted IPv4: four decimal octets 0-255 without leading
  // zeros, and nothing else.
  static bool is_dotted_ipv4(const std::string& text);

  // The addresses of ips to check, in list order: each once, and no more
  // than MAX_ADDRESSES; logs a warning naming how many were left out.
  static std::vector<std::string> addresses_to_check(const std::vector<std::string>& ips);

  // The check results, in the order the checks finished.
  const std::vector<BridgeDiscoveryIpCheckResult>& get_result() const { return _results; }

 protected:
  // Starts the list request and returns.
  void execute() override;

 private:
  void on_list(const zubsdk_lib::HttpRequestError* error, const zubsdk_lib::IHttpResponse* response);
  // Starts the check of _ips[_next_check] and moves _next_check on.
  void start_next_check();

  const std::string _url;
  std::vector<std::string> _ips;
  std::size_t _next_check = 0;  // the first address of _ips not yet being checked
  std::vector<BridgeDiscoveryIpCheckResult> _results;
};

}  // namespace zubsdk
