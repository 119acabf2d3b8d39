/*
 * Plays scripted HTTP exchanges back to the code under test. A start runs the hook, copies the
 * parameters into a record, picks the answer and gives the transfer its own thread, which waits
 * out a hold if there is one and then runs the callback. The transfer stays open, even after its
 * callback has run, until its handle is given back, which joins the thread. One mutex guards
 * scripts, records and transfers, and one condition variable wakes both waiting tests and held
 * threads. Hook and callback run outside the mutex, so either may block or read the records
 * without stalling the client.
 */
#include "test_support/http/TestHttpClient.h"

#include "support/network/http/HttpRequest.h"
#include "support/network/http/HttpResponse.h"

namespace zub_test {

using zubsdk_lib::HttpRequestError;
using zubsdk_lib::HttpRequestParams;

TestHttpAnswer TestHttpAnswer::ok(uint32_t status, std::string body,
                                  std::vector<std::pair<std::string, std::string>> headers) {
  TestHttpAnswer answer;
  answer.status = status;
  answer.body = std::move(body);
  answer.headers = std::move(headers);
  return answer;
}

TestHttpAnswer TestHttpAnswer::failure(HttpRequestError::ErrorCode code) {
  TestHttpAnswer answer;
  answer.error = code;
  answer.status = 0;
  return answer;
}

// Works on a copy, so it can be chained, as in ok(200, "{}").hold(), while the answer it is called
// on stays as it was.
TestHttpAnswer TestHttpAnswer::hold() const {
  TestHttpAnswer answer = *this;
  answer.held = true;
  return answer;
}

std::string TestHttpClient::message_for(HttpRequestError::ErrorCode code) {
  return "test transfer finished with code " + std::to_string(static_cast<int>(code));
}

TestHttpClient& TestHttpClient::install() {
  // The initializer of a local static runs once even when threads race to it, so set_http_client
  // is called a single time however often install() is.
  static TestHttpClient* client = [] {
    auto* created = new TestHttpClient();
    zubsdk_lib::HttpRequest::set_http_client(created);
    return created;
  }();
  return *client;
}

TestHttpClient::~TestHttpClient() {
  // Only the handles are gathered under the lock: stop_request takes the same non-recursive mutex
  // and joins a thread that may need it to leave its hold.
  std::vector<Transfer*> open;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto& entry : _transfers) open.push_back(entry.first);
  }
  for (Transfer* transfer : open) stop_request(transfer);
}

void TestHttpClient::reset() {
  // _held is left alone along with _transfers: it counts threads still waiting in deliver, and
  // each of them lowers it again on its way out.
  std::lock_guard<std::mutex> lock(_mutex);
  _default_answer = TestHttpAnswer::ok(200);
  _answers.clear();
  _queued_answers.clear();
  _start_hook = nullptr;
  _requests.clear();
}

void TestHttpClient::set_default_answer(TestHttpAnswer answer) {
  std::lock_guard<std::mutex> lock(_mutex);
  _default_answer = std::move(answer);
}

void TestHttpClient::set_answer(const std::string& url, TestHttpAnswer answer) {
  std::lock_guard<std::mutex> lock(_mutex);
  _answers[url] = std::move(answer);
}

void TestHttpClient::queue_answers(const std::string& url, std::vector<TestHttpAnswer> answers) {
  std::lock_guard<std::mutex> lock(_mutex);
  auto& queue = _queued_answers[url];
  queue.insert(queue.end(), answers.begin(), answers.end());
}

void TestHttpClient::set_start_hook(std::function<void(const HttpRequestParams&)> hook) {
  std::lock_guard<std::mutex> lock(_mutex);
  _start_hook = std::move(hook);
}

void TestHttpClient::release_held() {
  std::lock_guard<std::mutex> lock(_mutex);
  // Clears the mark on each open transfer's own copy of the answer. One that has not reached its
  // hold yet passes straight through, while a request started later from the same script is held
  // again.
  for (auto& entry : _transfers) entry.second->answer.held = false;
  _changed.notify_all();
}

std::vector<RecordedHttpRequest> TestHttpClient::get_requests() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _requests;
}

size_t TestHttpClient::count_requests(const std::string& url) const {
  std::lock_guard<std::mutex> lock(_mutex);
  size_t count = 0;
  for (const auto& request : _requests) count += request.url == url ? 1 : 0;
  return count;
}

bool TestHttpClient::wait_for_requests(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_mutex);
  // Counts the records kept since the last reset(): with two there already, a wait for 2 returns
  // at once.
  return _changed.wait_for(lock, timeout, [&] { return _requests.size() >= count; });
}

bool TestHttpClient::wait_for_held(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_mutex);
  return _changed.wait_for(lock, timeout, [&] { return _held >= count; });
}

size_t TestHttpClient::get_open_transfers() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _transfers.size();
}

// Queued answers go first and are used up, then the standing one, then the default. With a timeout
// queued and ok(200) standing for a URL, the first request times out and the second gets 200.
TestHttpAnswer TestHttpClient::next_answer(const std::string& url) {
  auto queued = _queued_answers.find(url);
  if (queued != _queued_answers.end() && !queued->second.empty()) {
    TestHttpAnswer answer = queued->second.front();
    queued->second.erase(queued->second.begin());
    return answer;
  }
  auto standing = _answers.find(url);
  return standing != _answers.end() ? standing->second : _default_answer;
}

zubsdk_lib::IHttpClient::Handle TestHttpClient::start_request(const HttpRequestParams& params, Callback callback) {
  std::function<void(const HttpRequestParams&)> hook;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // Copied out so that the hook runs without the mutex: it may block for long, and other threads
    // must still be able to start, stop or release transfers meanwhile.
    hook = _start_hook;
  }
  if (hook) hook(params);

  RecordedHttpRequest record;
  record.url = params.url;
  record.method = params.method;
  record.body = params.body;
  record.header_fields = params.header_fields;
  record.connect_timeout = params.connect_timeout;
  record.receive_timeout = params.receive_timeout;
  record.request_timeout = params.request_timeout;
  record.max_body_size = params.max_body_size;
  record.proxy_address = params.proxy_address;
  record.proxy_port = params.proxy_port;
  record.security_level = params.security_level;
  record.has_file = params.file != nullptr;
  // Cut to the file's stated length, which may be less than the data it holds: 10 bytes with a
  // length of 4 are recorded as the first 4.
  if (params.file != nullptr) record.file_data = params.file->get_data().substr(0, params.file->get_length());

  auto transfer = std::make_unique<Transfer>();
  Transfer* raw = transfer.get();
  raw->callback = std::move(callback);
  std::lock_guard<std::mutex> lock(_mutex);
  // Choosing the answer and adding the record under one lock keeps them in step: the order of the
  // records is the order in which queued answers were used.
  raw->answer = next_answer(params.url);
  _requests.push_back(std::move(record));
  _transfers.emplace(raw, std::move(transfer));
  // Started under the lock, so stop_request always finds the thread to join.
  raw->delivery = std::thread([this, raw] { deliver(raw); });
  _changed.notify_all();
  return raw;
}

void TestHttpClient::deliver(Transfer* transfer) {
  bool canceled = false;
  {
    std::unique_lock<std::mutex> lock(_mutex);
    if (transfer->answer.held) {
      ++_held;
      _changed.notify_all();
      _changed.wait(lock, [transfer] { return !transfer->answer.held || transfer->stopped; });
      --_held;
      // A mark still set here means that a stop ended the wait. If the release came first, the
      // scripted answer is delivered even when the transfer has been stopped since.
      canceled = transfer->answer.held;
    }
  }
  // The answer is not changed once the transfer is past its hold.
  const TestHttpAnswer& answer = transfer->answer;
  const HttpRequestError::ErrorCode code = canceled ? HttpRequestError::HTTP_REQUEST_ERROR_CANCELED : answer.error;
  HttpRequestError error(message_for(code), code);
  zubsdk_lib::HttpResponse response;
  // For any other code the response stays as constructed, whatever status or body the answer
  // carries.
  if (code == HttpRequestError::HTTP_REQUEST_ERROR_NONE) {
    response.set_status_code(answer.status);
    response.set_body(answer.body);
    for (const auto& header : answer.headers) response.add_header_field(header.first, header.second);
  }
  if (transfer->callback) transfer->callback(error, response);
}

void TestHttpClient::stop_request(Handle handle) {
  auto* transfer = static_cast<Transfer*>(handle);
  std::unique_ptr<Transfer> owned;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _transfers.find(transfer);
    if (found == _transfers.end()) return;  // not ours, or given back already
    // Taking ownership out of the map makes a second stop with this handle return early, and keeps
    // the transfer alive until its thread has finished with it.
    owned = std::move(found->second);
    _transfers.erase(found);
    owned->stopped = true;
    _changed.notify_all();
  }
  // Joined without the mutex, which a held thread must reacquire to wake up. Once this returns,
  // the callback has finished and will not run again.
  owned->delivery.join();
}

}  // namespace zub_test
