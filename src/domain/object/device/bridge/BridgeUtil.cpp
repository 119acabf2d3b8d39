#include "src/domain/object/device/bridge/BridgeUtil.h"

#include <condition_variable>
#include <mutex>
#include <string_view>

#include "src/Sdk.h"
#include "src/zubparser/bridge/BridgeConfigurationParser.h"
#include "support/json/JSONWorker.h"
#include "support/network/http/HttpRequest.h"

namespace zubsdk {

namespace {

// The time-outs (seconds) of the bridge connections' own requests.
constexpr int32_t CONNECT_TIMEOUT = 2;
constexpr int32_t RECEIVE_TIMEOUT = 2;
constexpr int32_t REQUEST_TIMEOUT = 15;

std::unique_ptr<BridgeConfiguration> parse_configuration(const zubsdk_lib::IHttpResponse& response) {
  const char* body = response.get_body();
  if (body == nullptr) return nullptr;
  const std::unique_ptr<zubsdk_lib::JSONNode> node =
      zubsdk_lib::JSONWorker::parse(std::string_view(body, response.get_body_size()));
  if (node == nullptr) return nullptr;
  BridgeConfigurationParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  return parser.parse(*node).take_last_domain_object<BridgeConfiguration>();
}

}  // namespace

std::unique_ptr<BridgeConfiguration> BridgeUtil::get_bridge_config(const std::string& ip) {
  zubsdk_lib::HttpRequest request("http://" + ip + BRIDGE_UTIL_BRIDGE_CONFIG_HTTP_URL_PATH, CONNECT_TIMEOUT,
                                  RECEIVE_TIMEOUT, REQUEST_TIMEOUT, true, zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL);
  if (Sdk::proxy_is_set()) {
    const std::unique_ptr<char[]> address = Sdk::get_proxy_address();
    request.set_proxy(address != nullptr ? address.get() : "", static_cast<int32_t>(Sdk::get_proxy_port()));
  }

  // The waiter's state lives on this stack: the request's destruction below
  // waits for a running completion, so the completion never outlives it.
  std::mutex mutex;  // guards done and result
  std::condition_variable answered;
  bool done = false;
  std::unique_ptr<BridgeConfiguration> result;

  // The GET is sent without the mutex held: a transport may call the
  // completion on this very thread (no client at all), which then takes it.
  request.do_get([&](const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response) {
    std::unique_ptr<BridgeConfiguration> parsed;
    if (error.get_code() == zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE) {
      parsed = parse_configuration(response);
    }
    const std::lock_guard<std::mutex> lock(mutex);
    result = std::move(parsed);
    done = true;
    answered.notify_all();
  });

  std::unique_lock<std::mutex> lock(mutex);
  answered.wait(lock, [&] { return done; });
  return result;
}

}  // namespace zubsdk
