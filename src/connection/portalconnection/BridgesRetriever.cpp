#include "src/connection/portalconnection/BridgesRetriever.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

#include "src/Sdk.h"
#include "src/connection/portalconnection/OAuthTokenRetriever.h"
#include "support/json/JSONNode.h"
#include "support/json/JSONValidator.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// What the answer handler leaves for the waiting caller; shared, so an
// answer that arrives after the caller gave up touches nothing of it.
struct Outcome {
  std::mutex mutex;  // guards every member below
  std::condition_variable done_changed;
  bool done = false;
  ReturnCode code = RETURN_CODE_SUCCESS;
  zubsdk_lib::Vector<std::string> ids;
};

// Every exchange of the request (first send, transport retries, resends
// after a portal failure) is bounded by its own time-outs, and each may be
// preceded by a token refresh of two token requests. Past that sum no
// answer can come any more.
std::chrono::seconds answer_wait_limit(PortalConnection* connection) {
  const PortalConnectionOptions* options = connection->get_portal_connection_options();
  const int connect = options != nullptr ? options->get_connect_timeout() : 8;
  const int request = options != nullptr ? options->get_request_timeout() : 30;
  const int retries = options != nullptr ? options->get_max_retry_count() : 3;
  const OAuthTokenRetriever::Timeouts token = OAuthTokenRetriever::get_timeouts();
  const int per_exchange = connect + request + 2 * (token.connect_seconds + token.request_seconds);
  return std::chrono::seconds((retries > 0 ? retries + 1 : 1) * per_exchange + 5);
}

// The ids of a listing body; false when the body is not JSON.
bool read_ids(const zubsdk_lib::IHttpResponse& response, zubsdk_lib::Vector<std::string>* ids) {
  const std::string_view body(response.get_body() != nullptr ? response.get_body() : "", response.get_body_size());
  if (!zubsdk_lib::JSONValidator::is_valid(body)) return false;
  std::unique_ptr<zubsdk_lib::JSONNode> root = zubsdk_lib::JSONWorker::parse(body);
  if (root == nullptr) return false;
  if (!root->is_array() && !root->is_object()) return true;
  for (const zubsdk_lib::JSONNode& entry : *root) {
    const zubsdk_lib::JSONNode* id = entry.is_object() ? entry.find(BridgesRetriever::ATTRIBUTE_ID) : nullptr;
    if (id != nullptr) ids->push_back(id->as_string());
  }
  return true;
}

}  // namespace

ReturnCode BridgesRetriever::retrieve(PortalConnection* connection, zubsdk_lib::Vector<std::string>* ids) {
  if (connection == nullptr) return RETURN_CODE_NULL_PARAMETER;
  auto outcome = std::make_shared<Outcome>();
  std::unique_ptr<zubsdk_lib::HttpRequest> request = connection->do_get_with_code(
      Sdk::get_remote_path_bridges(),
      [outcome](ReturnCode portal_code, zubsdk_lib::UniqueVectorPtr<const Error> errors,
                const zubsdk_lib::IHttpResponse& response) {
        ReturnCode code = RETURN_CODE_SUCCESS;
        zubsdk_lib::Vector<std::string> found;
        if (!errors.empty()) {
          // The portal connection's authentication has judged these errors
          // already; its code is the answer. A failure it does not explain is
          // still a failure.
          code = portal_code != RETURN_CODE_SUCCESS ? portal_code : RETURN_CODE_CONNECTION_FAILED;
        } else if (portal_code != RETURN_CODE_SUCCESS) {
          code = portal_code;
        } else if (!read_ids(response, &found)) {
          log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
                   << "BridgesRetriever: Error, invalid JSON." << log::endl;
          code = RETURN_CODE_RESPONSE_CORRUPT;
        }
        std::lock_guard<std::mutex> lock(outcome->mutex);
        outcome->code = code;
        outcome->ids = std::move(found);
        outcome->done = true;
        outcome->done_changed.notify_all();
      });

  bool answered = false;
  {
    std::unique_lock<std::mutex> lock(outcome->mutex);
    answered = outcome->done_changed.wait_for(lock, answer_wait_limit(connection), [&] { return outcome->done; });
  }
  if (!answered) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
             << "BridgesRetriever: no answer to the bridge listing in time" << log::endl;
    if (request != nullptr) request->cancel();
    return RETURN_CODE_REQUEST_TIMED_OUT;
  }
  request.reset();
  std::lock_guard<std::mutex> lock(outcome->mutex);
  if (ids != nullptr) {
    for (const std::string& id : outcome->ids) ids->push_back(id);
  }
  return outcome->code;
}

}  // namespace zubsdk
