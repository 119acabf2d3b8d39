#include "test_support/bridge/FakeBridge.h"

#include <algorithm>

#include "support/json/JSONNode.h"
#include "support/json/JSONWorker.h"
#include "support/json/JSONWriter.h"

namespace zub_test {

namespace {

void set_json(httplib::Response& response, int status, const std::string& body) {
  response.status = status;
  response.set_content(body, "application/json");
}

std::string clip_error(int type, const std::string& address, const std::string& description) {
  return R"([{"error":{"type":)" + std::to_string(type) + R"(,"address":")" + address +
         R"(","description":")" + description + R"("}}])";
}

// "/api/<user>/<rest>" split into user and "/<rest>" ("" for none).
bool split_api_path(const std::string& path, std::string* user, std::string* rest) {
  static const std::string PREFIX = "/api/";
  if (path.compare(0, PREFIX.size(), PREFIX) != 0) return false;
  const size_t user_end = path.find('/', PREFIX.size());
  *user = path.substr(PREFIX.size(), user_end == std::string::npos ? std::string::npos : user_end - PREFIX.size());
  *rest = user_end == std::string::npos ? "" : path.substr(user_end);
  if (*rest == "/") rest->clear();
  return !user->empty();
}

// The answer a bridge gives to a PUT of body on rest: one success entry per
// top-level member, addressed "<rest>/<name>" and echoing the value; a body
// that is not a JSON object gives error type 2.
std::string change_answer(const std::string& rest, const std::string& body) {
  const std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(body);
  if (node == nullptr || !node->is_object()) {
    return clip_error(2, rest, "body contains invalid json");
  }
  std::string answer = "[";
  for (const zubsdk_lib::JSONNode& member : *node) {
    if (answer.size() > 1) answer += ",";
    answer += R"({"success":{)";
    zubsdk_lib::JSONWriter::append_string(rest + "/" + member.get_name(), &answer);
    answer += ":";
    zubsdk_lib::JSONWriter::append(member, &answer);
    answer += "}}";
  }
  return answer + "]";
}

}  // namespace

FakeBridge::FakeBridge() = default;

FakeBridge::~FakeBridge() { stop(); }

void FakeBridge::start() {
  auto server = std::make_unique<LoopbackHttpServer>();
  auto handler = [this](const httplib::Request& request, httplib::Response& response) { handle(request, response); };
  server->get_server().Get(".*", handler);
  server->get_server().Post(".*", handler);
  server->get_server().Put(".*", handler);
  server->get_server().Delete(".*", handler);
  int port = 0;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stopping = false;
    port = _port;
  }
  server->start(port);
  std::lock_guard<std::mutex> lock(_mutex);
  _port = server->get_port();
  _server = std::move(server);
}

void FakeBridge::stop() {
  std::unique_ptr<LoopbackHttpServer> server;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stopping = true;
    server = std::move(_server);
  }
  _changed.notify_all();
  // The handlers take _mutex: stop without holding it.
  server.reset();
}

int FakeBridge::get_port() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _port;
}

std::string FakeBridge::get_ip_address() const { return "127.0.0.1:" + std::to_string(get_port()); }

std::string FakeBridge::get_url(const std::string& path) const { return "http://" + get_ip_address() + path; }

void FakeBridge::set_link_button(bool pressed) {
  std::lock_guard<std::mutex> lock(_mutex);
  _model.link_button = pressed;
}

void FakeBridge::add_user(const std::string& user) {
  std::lock_guard<std::mutex> lock(_mutex);
  _model.users.push_back(user);
}

std::vector<std::string> FakeBridge::get_users() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _model.users;
}

void FakeBridge::set_bridge_id(std::optional<std::string> bridge_id) {
  std::lock_guard<std::mutex> lock(_mutex);
  _model.bridge_id = std::move(bridge_id);
}

void FakeBridge::set_reported_ip_address(const std::string& ip_address) {
  std::lock_guard<std::mutex> lock(_mutex);
  _model.ip_address = ip_address;
}

void FakeBridge::set_backup_data(const std::string& data) {
  std::lock_guard<std::mutex> lock(_mutex);
  _model.backup_data = data;
}

FakeBridgeModel FakeBridge::get_model() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _model;
}

void FakeBridge::force_answer(const std::string& method, const std::string& path, int status,
                              const std::string& body, int count, const std::string& content_type) {
  std::lock_guard<std::mutex> lock(_mutex);
  _forced[{method, path}] = Forced{status, body, content_type, count};
}

void FakeBridge::set_canned_answer(const std::string& method, const std::string& rest, const std::string& body) {
  std::lock_guard<std::mutex> lock(_mutex);
  _canned[{method, rest}] = body;
}

void FakeBridge::set_delay(std::chrono::milliseconds delay) {
  std::lock_guard<std::mutex> lock(_mutex);
  _delay = delay;
}

void FakeBridge::hold() {
  std::lock_guard<std::mutex> lock(_mutex);
  _held = true;
}

void FakeBridge::release() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _held = false;
  }
  _changed.notify_all();
}

std::vector<FakeBridgeRequest> FakeBridge::get_requests() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _requests;
}

void FakeBridge::clear_requests() {
  std::lock_guard<std::mutex> lock(_mutex);
  _requests.clear();
}

bool FakeBridge::wait_for(std::size_t count, const std::function<bool(const FakeBridgeRequest&)>& match,
                          std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_mutex);
  return _changed.wait_for(lock, timeout, [&] {
    return static_cast<std::size_t>(std::count_if(_requests.begin(), _requests.end(), match)) >= count;
  });
}

bool FakeBridge::wait_for_requests(std::size_t count, std::chrono::milliseconds timeout) const {
  return wait_for(count, [](const FakeBridgeRequest&) { return true; }, timeout);
}

std::string FakeBridge::small_config_json() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return config_json_locked(false);
}

std::string FakeBridge::full_config_json(const std::string& /*user*/) const {
  std::lock_guard<std::mutex> lock(_mutex);
  return config_json_locked(true);
}

std::string FakeBridge::config_json_locked(bool full) const {
  std::string json = R"({"name":")" + _model.name + R"(","datastoreversion":"90","swversion":")" +
                     _model.sw_version + R"(","apiversion":")" + _model.api_version + R"(","mac":")" + _model.mac +
                     R"(",)";
  if (_model.bridge_id.has_value()) json += R"("bridgeid":")" + *_model.bridge_id + R"(",)";
  json += R"("factorynew":false,"replacesbridgeid":null,"modelid":")" + _model.model_id + R"(")";
  if (full) {
    const std::string ip =
        _model.ip_address.empty() ? "127.0.0.1:" + std::to_string(_port) : _model.ip_address;
    json += R"(,"ipaddress":")" + ip + R"(","netmask":"255.255.255.0","linkbutton":)" +
            (_model.link_button ? "true" : "false") + R"(,"whitelist":{)";
    for (size_t i = 0; i < _model.users.size(); ++i) {
      if (i > 0) json += ",";
      json += "\"" + _model.users[i] + R"(":{"last use date":"2026-01-01T00:00:00",)" +
              R"("create date":"2026-01-01T00:00:00","name":"app#device )" + std::to_string(i) + R"("})";
    }
    json += "}";
  }
  return json + "}";
}

bool FakeBridge::arrive(const httplib::Request& request) {
  FakeBridgeRequest recorded;
  recorded.time = std::chrono::steady_clock::now();
  recorded.method = request.method;
  recorded.target = request.target;
  recorded.path = request.path;
  for (const auto& field : request.headers) recorded.headers.emplace(field.first, field.second);
  recorded.body = request.body;
  if (request.has_file("file")) recorded.upload = request.get_file_value("file").content;
  std::unique_lock<std::mutex> lock(_mutex);
  _requests.push_back(std::move(recorded));
  _changed.notify_all();
  if (_delay.count() > 0) _changed.wait_for(lock, _delay, [&] { return _stopping; });
  _changed.wait(lock, [&] { return _stopping || !_held; });
  return !_stopping;
}

bool FakeBridge::take_forced(const std::string& method, const std::string& path, httplib::Response& response) {
  std::lock_guard<std::mutex> lock(_mutex);
  auto found = _forced.find({method, path});
  if (found == _forced.end()) return false;
  response.status = found->second.status;
  response.set_content(found->second.body, found->second.content_type.c_str());
  if (found->second.remaining != ALWAYS && --found->second.remaining <= 0) _forced.erase(found);
  return true;
}

void FakeBridge::handle(const httplib::Request& request, httplib::Response& response) {
  if (!arrive(request)) {
    response.status = 503;
    return;
  }
  if (take_forced(request.method, request.path, response)) return;
  answer_route(request, response);
}

void FakeBridge::answer_route(const httplib::Request& request, httplib::Response& response) {
  std::lock_guard<std::mutex> lock(_mutex);
  const std::string& method = request.method;
  const std::string& path = request.path;
  if (method == "POST" && (path == "/api" || path == "/api/")) {
    if (!_model.link_button) {
      set_json(response, 200, clip_error(101, "", "link button not pressed"));
      return;
    }
    const std::string user = "fake-user-" + std::to_string(++_user_counter) + "-0f3c9a";
    _model.users.push_back(user);
    set_json(response, 200, R"([{"success":{"username":")" + user + R"("}}])");
    return;
  }
  if (path == "/updater" || path == "/backup") {
    const std::string whitelisted = request.get_header_value("zub-whitelist");
    if (std::find(_model.users.begin(), _model.users.end(), whitelisted) == _model.users.end()) {
      response.status = 403;
      response.set_content("unauthorized", "text/plain");
    } else if (method == "GET" && path == "/backup") {
      response.status = 200;
      response.set_content(_model.backup_data, "application/octet-stream");
    } else if (method == "POST") {
      response.status = 200;
      response.set_content(path == "/updater" ? "Upload OK" : "restored", "text/plain");
    } else {
      response.status = 405;
    }
    return;
  }
  std::string user;
  std::string rest;
  if (!split_api_path(path, &user, &rest)) {
    set_json(response, 404, clip_error(4, path, "method, " + method + ", not available for resource, " + path));
    return;
  }
  const bool known = std::find(_model.users.begin(), _model.users.end(), user) != _model.users.end();
  if (method == "GET" && rest == "/config" && !known) {
    set_json(response, 200, config_json_locked(false));
    return;
  }
  if (!known) {
    set_json(response, 200, clip_error(1, rest.empty() ? "/" : rest, "unauthorized user"));
    return;
  }
  if (method == "GET" && rest.empty()) {
    set_json(response, 200,
             R"({"lights":{},"groups":{},"config":)" + config_json_locked(true) +
                 R"(,"schedules":{},"scenes":{},"rules":{},"sensors":{},"resourcelinks":{}})");
    return;
  }
  if (method == "GET" && rest == "/config") {
    set_json(response, 200, config_json_locked(true));
    return;
  }
  auto canned = _canned.find({method, rest});
  if (canned != _canned.end()) {
    set_json(response, 200, canned->second);
    return;
  }
  // Changes: PUT echoes every member it was sent, POST creates under a new
  // id, DELETE removes (the model keeps none of it).
  if (method == "PUT" && !rest.empty()) {
    set_json(response, 200, change_answer(rest, request.body));
    return;
  }
  if (method == "POST" && !rest.empty() && rest.find('/', 1) == std::string::npos) {
    set_json(response, 200, R"([{"success":{"id":")" + std::to_string(++_resource_counter) + R"("}}])");
    return;
  }
  if (method == "DELETE" && rest.find('/', 1) != std::string::npos) {
    set_json(response, 200, R"([{"success":")" + rest + R"( deleted"}])");
    return;
  }
  set_json(response, 200, clip_error(3, rest, "resource, " + rest + ", not available"));
}

}  // namespace zub_test
