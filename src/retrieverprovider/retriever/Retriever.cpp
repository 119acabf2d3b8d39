#include "src/retrieverprovider/retriever/Retriever.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/domain/object/BridgeResponseCallbackLambda.h"
#include "src/domain/object/IDomainObjectOperator.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/queue/IQueue.h"
#include "src/queue/Queue.h"
#include "src/queue/queueitem/RetrieverQueueItem.h"
#include "src/zubparser/IZubParser.h"
#include "src/zubparser/ZubParserProvider.h"
#include "support/json/JSONNode.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"
#include "support/network/http/IHttpResponse.h"
#include "support/network/http/util/HttpLogMasking.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// What the answer handler writes and the waiting caller reads. Shared by
// both, so an answer arriving after the caller gave up writes into storage
// that is still there.
struct Exchange {
  std::mutex mutex;  // guards the rest
  std::condition_variable answered;
  bool done = false;
  RetrieveResult result;
  // The answer of a successful exchange. Its body is read by the waiting
  // caller, on its own thread, where the tree is read next: the handler's
  // thread serves every answer of the bridge.
  std::shared_ptr<const zubsdk_lib::IHttpResponse> answer;
  std::weak_ptr<IQueueItem> item;  // to read the answer from; the item holds the handler
};

void log_retriever_error(const std::string& text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

void retriever_take_errors(zubsdk_lib::UniqueVectorPtr<const Error>& from, RetrieveResult* to) {
  for (const Error*& error : from) {
    if (error != nullptr) {
      to->errors.push_back(error);
      error = nullptr;  // owned by the result now
    }
  }
}

// The answer handler: runs on the queue's callback thread. location is the
// connection string already masked for the log.
void handle_answer(Exchange& exchange, ReturnCode code, zubsdk_lib::UniqueVectorPtr<const Error> errors,
                   const std::string& location, const std::string& path) {
  std::lock_guard<std::mutex> lock(exchange.mutex);
  if (code != RETURN_CODE_SUCCESS) {
    exchange.result.code = RETURN_CODE_ERROR;
    retriever_take_errors(errors, &exchange.result);
  } else {
    const std::shared_ptr<IQueueItem> item = exchange.item.lock();
    const QueueItemExecutionResult execution = item != nullptr ? item->get_execution_result() : QueueItemExecutionResult();
    const zubsdk_lib::IHttpResponse* const response = execution.http_response.get();
    if (errors.size() != 0 || response == nullptr) {
      exchange.result.code = RETURN_CODE_ERROR;
      retriever_take_errors(errors, &exchange.result);
      log_retriever_error("Retriever: could not retrieve data from: " + location + ", resource path: " + path);
    } else {
      exchange.answer = execution.http_response;
      exchange.result.code = RETURN_CODE_SUCCESS;
    }
  }
  exchange.done = true;
  exchange.answered.notify_all();
}

BridgeConnection::RequestTag request_tag_of_connection(IBridgeConnection* connection) {
  auto* const own = dynamic_cast<BridgeConnection*>(connection);
  return own != nullptr ? own->get_request_tag() : BridgeConnection::RequestTag();
}

}  // namespace

Retriever::Retriever(IBridgeConnection* connection, bool parse_as_collection, bool ignore_connection_state)
    : _connection(connection),
      _request_tag(request_tag_of_connection(connection)),
      _parse_as_collection(parse_as_collection),
      _ignore_connection_state(ignore_connection_state) {}

RetrieveResult Retriever::retrieve_data(zubsdk_lib::JSONNode* node) {
  RetrieveResult result;
  result.code = RETURN_CODE_ERROR;
  const std::string path = get_resource_path();
  if (_connection == nullptr) {
    log_retriever_error("Retriever: connection is null");
    result.code = RETURN_CODE_NO_CONNECTION_AVAILABLE;
    return result;
  }
  const BridgeConnectionOptions* const options = _connection->get_connection_options();
  if (options == nullptr) {
    log_retriever_error("Retriever: connection has no options, resource path: " + path);
    return result;
  }
  // Read now: the handler may run after this call returned, and the
  // connection may be gone by then.
  const std::string location = zubsdk_lib::mask_url_for_log(options->get_connection_string());
  const std::chrono::milliseconds wait_limit = options->get_answer_wait_limit();

  auto exchange = std::make_shared<Exchange>();
  auto callback = std::make_shared<BridgeResponseCallbackLambda>(
      [exchange, location, path](IBridge* /*bridge*/, ReturnCode code,
                                 zubsdk_lib::UniqueVectorPtr<const ClipResponse> /*responses*/,
                                 zubsdk_lib::UniqueVectorPtr<const Error> errors) {
        handle_answer(*exchange, code, std::move(errors), location, path);
      });
  auto item = std::make_shared<RetrieverQueueItem>(callback, options->get_connection_type());
  item->set_bridge_path_method(BridgePathMethod(path, IBridgeConnection::REQUEST_TYPE_GET));
  item->set_ignore_connection_state(_ignore_connection_state);
  exchange->item = item;

  IDomainObjectOperator* const bridge = as_domain_object_operator(_connection->get_bridge());
  IQueue* const queue = bridge != nullptr ? bridge->get_queue() : nullptr;
  if (queue == nullptr) {
    log_retriever_error("Retriever: no bridge or no request queue, resource path: " + path);
    return result;
  }
  const auto* const own_queue = dynamic_cast<const Queue*>(queue);
  if (own_queue != nullptr && own_queue->is_callback_thread()) {
    // The answer would be delivered on this very thread, after this call.
    log_retriever_error("Retriever: can not wait for data on the queue's callback thread, resource path: " + path);
    return result;
  }
  if (queue->add(item) != RETURN_CODE_SUCCESS) {
    log_retriever_error("Retriever: request queue refused the request, resource path: " + path);
    return result;
  }
  std::unique_lock<std::mutex> lock(exchange->mutex);
  if (!exchange->answered.wait_for(lock, wait_limit, [&] { return exchange->done; })) {
    lock.unlock();
    // Its request is cancelled; the late answer lands in the exchange.
    queue->remove(item);
    log_retriever_error("Retriever: timed out retrieving data from: " + location + ", resource path: " + path);
    result.code = RETURN_CODE_REQUEST_TIMED_OUT;
    return result;
  }
  result.code = exchange->result.code;
  result.errors = std::move(exchange->result.errors);
  const std::shared_ptr<const zubsdk_lib::IHttpResponse> answer = std::move(exchange->answer);
  lock.unlock();
  if (result.code != RETURN_CODE_SUCCESS) {
    return result;
  }
  const std::string_view body = answer->get_body() != nullptr
                                    ? std::string_view(answer->get_body(), answer->get_body_size())
                                    : std::string_view();
  // The length is judged first: a longer body is not looked at. The tree is
  // read in one pass: it refuses exactly the texts the validator refuses, so
  // validating first would only read a large body twice.
  std::unique_ptr<zubsdk_lib::JSONNode> parsed;
  if (body.size() <= MAXIMUM_BODY_SIZE) {
    parsed = zubsdk_lib::JSONWorker::parse(body);
  }
  if (parsed == nullptr) {
    result.code = RETURN_CODE_RESPONSE_CORRUPT;
    log_retriever_error("Retriever: invalid json retrieved from: " + location + ", resource path: " + path);
  } else if (node != nullptr) {
    *node = std::move(*parsed);
  }
  return result;
}

RetrieveResult Retriever::retrieve() {
  zubsdk_lib::JSONNode node(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  RetrieveResult result = retrieve_data(&node);
  if (result.code != RETURN_CODE_SUCCESS) {
    return result;
  }
  return to_result(parse_to_objects(node), true);
}

RetrieveResult Retriever::to_result(ParseResult parsed, bool fetched) {
  RetrieveResult result;
  result.code = fetched && parsed.success ? RETURN_CODE_SUCCESS : RETURN_CODE_ERROR;
  result.objects = parsed.take<IDomainObject>();
  result.errors = parsed.take<const Error>();
  handle_clip_errors(result.errors);
  if (result.code == RETURN_CODE_SUCCESS && result.errors.size() != 0) {
    result.code = RETURN_CODE_ERROR;
  }
  return result;
}

ParseResult Retriever::parse_to_objects(const zubsdk_lib::JSONNode& node) {
  return parse_with(node, get_parser_type(), _parse_as_collection);
}

ParseResult Retriever::parse_with(const zubsdk_lib::JSONNode& node, ZubParserType parser_type, bool as_collection) {
  ParseResult result;
  IBridge* const bridge = _connection != nullptr ? _connection->get_bridge() : nullptr;
  IBridgeState* const state =
      as_domain_object_operator(bridge) != nullptr ? bridge->get_state() : nullptr;
  const std::unique_ptr<BridgeConfiguration> configuration =
      state != nullptr ? state->get_bridge_config() : nullptr;
  if (configuration == nullptr) {
    log_retriever_error("Retriever parse: The Bridge or the Bridge Configuration is null.");
    result.success = false;
    return result;
  }
  const BridgeConnectionOptions* const options = _connection->get_connection_options();
  const BridgeConnectionType connection_type =
      options != nullptr ? options->get_connection_type() : _connection->get_connection_type();
  const std::unique_ptr<IZubParser> parser =
      ZubParserProvider::get_parser(parser_type, connection_type, configuration->get_version());
  if (parser == nullptr) {
    log_retriever_error("Retriever parse: requested parser type " + std::to_string(static_cast<int>(parser_type)) +
              " not found");
    return result;
  }
  return as_collection ? parser->parse_collection(node) : parser->parse(node);
}

void Retriever::handle_clip_errors(const zubsdk_lib::Vector<const Error*>& errors) {
  if (auto* const connection = dynamic_cast<BridgeConnection*>(_connection)) {
    connection->handle_clip_errors(errors, _request_tag);
  }
}

}  // namespace zubsdk
