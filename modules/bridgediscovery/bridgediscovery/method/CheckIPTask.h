// The address check as a Task, for the N-UPnP method: asks the address for
// its public configuration and, when the answer holds no bridge id, for its
// device description, each as a sub-task HttpRequestTask with http_options.
// The task is done when the result is final. Logs nothing of its own.
//
// Made as a sub-task of the method's list task (Task::create_task), so its
// steps run one after another on that tree's executor and need no lock.
// result() is read after the task is done. Destroying the task cancels it
// first, so no step runs on a task that is going.
#pragma once

#include <string>

#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryIpCheckResult.h"
#include "support/network/http/HttpRequestError.h"
#include "support/network/http/IHttpResponse.h"
#include "support/threading/Task.h"

namespace zubsdk {

class CheckIPTask : public zubsdk_lib::Task {
 public:
  explicit CheckIPTask(const std::string& ip);
  ~CheckIPTask() override;

  const BridgeDiscoveryIpCheckResult& result() const { return _result; }

  // Store the outcome of one request: a failed request leaves the address
  // unreachable and not a bridge; an answer is parsed (the HTTP status is
  // not looked at). Either pointer may be null.
  void parse_config_response(const zubsdk_lib::HttpRequestError* error, const zubsdk_lib::IHttpResponse* response);
  void parse_description_response(const zubsdk_lib::HttpRequestError* error,
                                  const zubsdk_lib::IHttpResponse* response);

 protected:
  // Starts the configuration request and returns.
  void execute() override;

 private:
  using ParseStep = void (CheckIPTask::*)(const zubsdk_lib::HttpRequestError*, const zubsdk_lib::IHttpResponse*);
  // Runs a sub-task GET of path; its completion calls parse, then next.
  void request(const std::string& path, ParseStep parse, bool description);
  void apply_response(const zubsdk_lib::HttpRequestError* error, const zubsdk_lib::IHttpResponse* response,
                      bool description);

  const std::string _ip;
  BridgeDiscoveryIpCheckResult _result;
};

}  // namespace zubsdk
