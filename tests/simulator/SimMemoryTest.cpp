// The simulator program under large and hostile bodies: what it holds stays
// bounded whatever a client sends (any method, any body form, any number of
// clients), what a request took goes back to the system once it is answered,
// no body ever runs as a request, and other clients are served meanwhile.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "simulator/core/Json.h"
#include "test_support/PeakMemory.h"
#include "test_support/WaitUntil.h"
#include "test_support/simulator/SimTestSupport.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using Clock = std::chrono::steady_clock;
using zubsim::Json;

constexpr size_t MIB = 1024 * 1024;
// The bounds of the program's resident size, 100 MB and 40 MB, in KiB; what
// one request may grow it by, 64 MB, and what sixteen hostile clients at
// once may bring it to, 256 MB.
constexpr int64_t HIGHEST_KIB = 100000000 / 1024;
constexpr int64_t AFTER_BURST_KIB = 40000000 / 1024;
constexpr int64_t ONE_REQUEST_KIB = 64000000 / 1024;
constexpr int64_t HOSTILE_CLIENTS_KIB = 256000000 / 1024;
// What --help tells of the request log.
constexpr size_t KEPT_BODY = 64 * 1024;
constexpr size_t LOG_BYTES = 8 * MIB;

// Presses the program's link button and pairs: the user name, empty when
// pairing failed.
std::string pair(httplib::Client& client) {
  if (zubsim_test::send_json(client, "POST", "/sim/linkbutton", "").value("ok", false) != true) return std::string();
  const Json answer = zubsim_test::send_json(client, "POST", "/api", R"({"devicetype":"memory#test"})");
  if (!answer.is_array() || answer.empty() || !answer[0].contains("success")) return std::string();
  return answer[0]["success"].value("username", "");
}

// The program run as a child, paired with, and a client of it.
struct PairedProgram {
  explicit PairedProgram(const char* path) : program({path}), port(program.read_port()), client("127.0.0.1", port) {
    client.set_read_timeout(seconds(60));
    if (port > 0) user = pair(client);
  }

  zubsim_test::SimProgram program;
  int port;
  httplib::Client client;
  std::string user;  // empty when it did not start or pair
};

// The head of a PUT of target with a JSON body of length bytes, written by
// hand.
std::string put_head(const std::string& target, size_t length) {
  return "PUT " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(length) + "\r\n\r\n";
}

// The JSON body of an answer round_trip read; discarded when there is none.
Json body_of(const std::string& answer) {
  const size_t start = answer.find("\r\n\r\n");
  return start == std::string::npos ? Json(Json::value_t::discarded)
                                    : Json::parse(answer.substr(start + 4), nullptr, false);
}

// Another client of the program asking for a light every 50 ms until
// stopped, timing each answer.
class OrdinaryClient {
 public:
  OrdinaryClient(int port, const std::string& path) {
    _thread = std::thread([this, port, path] {
      httplib::Client client("127.0.0.1", port);
      client.set_read_timeout(seconds(10));
      std::unique_lock<std::mutex> lock(_mutex);
      while (!_stop) {
        lock.unlock();
        const auto start = Clock::now();
        const httplib::Result result = client.Get(path);
        const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
        lock.lock();
        ++(result && result->status == 200 ? _answered : _failed);
        _slowest = std::max(_slowest, took);
        _changed.wait_for(lock, milliseconds(50), [this] { return _stop; });
      }
    });
  }
  ~OrdinaryClient() { stop(); }
  OrdinaryClient(const OrdinaryClient&) = delete;
  OrdinaryClient& operator=(const OrdinaryClient&) = delete;

  void stop() {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _stop = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
  }
  // Read once stopped.
  int answered() const { return _answered; }
  int failed() const { return _failed; }
  milliseconds slowest() const { return _slowest; }

 private:
  std::mutex _mutex;  // guards every member below
  std::condition_variable _changed;
  bool _stop = false;
  int _answered = 0;
  int _failed = 0;
  milliseconds _slowest{0};
  std::thread _thread;
};

// A hundred PUTs of a light with a 15 MB name, one after the other, each
// refused with error 7, then the request log: the program's resident size
// never reaches 100 MB (its high-water mark, which misses nothing between
// readings) and is back under 40 MB within 5 s of the last answer; the
// requests of a second client are each answered within a second all along;
// the log answers the newest PUTs cut, within its budget.
//
// Run against the program built without sanitizers (see the simulator's
// CMakeLists): a sanitizer's allocator keeps what is freed.
TEST(SimProgramMemoryTest, ABurstOfLargeBodiesNeitherGrowsNorStallsTheProgram) {
  constexpr int REQUESTS = 100;
  PairedProgram sim(ZUB_BRIDGE_SIM_PLAIN);
  ASSERT_FALSE(sim.user.empty());
  const int pid = sim.program.pid();
  const std::string target = "/api/" + sim.user + "/lights/1";
  const std::string body = R"({"name":")" + std::string(15 * MIB, 'n') + R"("})";

  OrdinaryClient ordinary(sim.port, target);
  const int connection = zubsim_test::connect_loopback(sim.port);
  ASSERT_GE(connection, 0);
  const auto burst_start = Clock::now();
  int64_t highest_after_answer = 0;
  for (int i = 0; i < REQUESTS; ++i) {
    // The head names the request; the body goes as it is, uncopied.
    const std::string head = put_head(target + "?n=" + std::to_string(i), body.size());
    ASSERT_EQ(::send(connection, head.data(), head.size(), MSG_NOSIGNAL), static_cast<ssize_t>(head.size()));
    const std::string answer = zubsim_test::round_trip(connection, body);
    ASSERT_EQ(zubsim_test::error_type(body_of(answer)), 7) << "request " << i << ": " << answer.substr(0, 300);
    highest_after_answer = std::max(highest_after_answer, zub_test::read_memory_status_kib("VmRSS", pid));
  }
  ::close(connection);
  const auto burst = std::chrono::duration_cast<milliseconds>(Clock::now() - burst_start);

  const auto log_start = Clock::now();
  const httplib::Result log = sim.client.Get("/sim/requests");
  const auto last_answer = Clock::now();
  ASSERT_TRUE(log);
  ASSERT_EQ(log->status, 200);
  const int64_t at_last_answer = zub_test::read_memory_status_kib("VmRSS", pid);
  const bool fell = zub_test::wait_until(
      [&] { return zub_test::read_memory_status_kib("VmRSS", pid) < AFTER_BURST_KIB; }, seconds(5));
  const auto fell_after = std::chrono::duration_cast<milliseconds>(Clock::now() - last_answer);
  const int64_t peak = zub_test::read_memory_status_kib("VmHWM", pid);
  ordinary.stop();

  std::printf("%d PUTs of %zu bytes in %lld ms; resident peak %lld KiB (highest after an answer %lld KiB); "
              "log of %zu bytes in %lld ms; %lld KiB at the last answer, under 40 MB after %lld ms; "
              "%d ordinary requests, slowest %lld ms\n",
              REQUESTS, body.size(), static_cast<long long>(burst.count()), static_cast<long long>(peak),
              static_cast<long long>(highest_after_answer), log->body.size(),
              static_cast<long long>(std::chrono::duration_cast<milliseconds>(last_answer - log_start).count()),
              static_cast<long long>(at_last_answer), static_cast<long long>(fell_after.count()), ordinary.answered(),
              static_cast<long long>(ordinary.slowest().count()));
  EXPECT_LT(peak, HIGHEST_KIB) << "KiB resident at the highest";
  EXPECT_TRUE(fell) << zub_test::read_memory_status_kib("VmRSS", pid) << " KiB resident 5 s after";
  EXPECT_EQ(ordinary.failed(), 0);
  EXPECT_GT(ordinary.answered(), 0);
  EXPECT_LT(ordinary.slowest(), seconds(1));

  // The log holds the second client's requests too, so it may have
  // dropped the oldest PUTs: those it kept are the newest, each cut.
  EXPECT_LE(log->body.size(), LOG_BYTES);
  const Json entries = Json::parse(log->body, nullptr, false);
  ASSERT_TRUE(entries.is_array());
  std::vector<std::string> puts;
  for (const Json& entry : entries) {
    if (entry["method"] != "PUT") continue;
    puts.push_back(entry["target"]);
    EXPECT_EQ(entry["body"].get_ref<const std::string&>(), body.substr(0, KEPT_BODY));
    EXPECT_EQ(entry["body_cut"], true);
    EXPECT_EQ(entry["body_length"], body.size());
  }
  ASSERT_FALSE(puts.empty());
  std::printf("the log kept the newest %zu of the %d PUTs\n", puts.size(), REQUESTS);
  for (size_t i = 0; i < puts.size(); ++i) {
    EXPECT_EQ(puts[i], target + "?n=" + std::to_string(REQUESTS - puts.size() + i));
  }
  // The name was never stored.
  EXPECT_NE(zubsim_test::send_json(sim.client, "GET", target, "")["name"].get<std::string>().size(), 15 * MIB);
}

// More requests than the log's bytes hold: it keeps the newest ones, in
// order and each cut to its kept length, and answers within its budget; an
// ordinary request is logged whole, with the members it always had.
TEST(SimProgramMemoryTest, TheRequestLogKeepsTheNewestRequestsWithinItsBytes) {
  constexpr int REQUESTS = 200;
  PairedProgram sim(ZUB_BRIDGE_SIM);
  ASSERT_FALSE(sim.user.empty());
  const std::string& user = sim.user;
  // A body of 100 KiB: 200 of them cut to 64 KiB would take 12.5 MiB.
  const std::string body = R"({"name":")" + std::string(100 * 1024, 'n') + R"("})";
  const int connection = zubsim_test::connect_loopback(sim.port);
  ASSERT_GE(connection, 0);
  for (int i = 0; i < REQUESTS; ++i) {
    const std::string target = "/api/" + user + "/lights/1?n=" + std::to_string(i);
    const std::string answer = zubsim_test::round_trip(connection, put_head(target, body.size()) + body);
    ASSERT_EQ(zubsim_test::error_type(body_of(answer)), 7) << "request " << i << ": " << answer.substr(0, 300);
  }
  ::close(connection);
  const std::string small = R"({"on":true})";
  const Json changed = zubsim_test::send_json(sim.client, "PUT", "/api/" + user + "/lights/1/state", small);
  ASSERT_TRUE(changed[0].contains("success")) << changed;

  const httplib::Result log = sim.client.Get("/sim/requests");
  ASSERT_TRUE(log);
  EXPECT_LE(log->body.size(), LOG_BYTES);
  const Json entries = Json::parse(log->body, nullptr, false);
  ASSERT_TRUE(entries.is_array());
  ASSERT_GT(entries.size(), 2u);
  // The oldest went first: what is left is the newest PUTs in order, then
  // the ordinary request.
  const size_t cut = entries.size() - 1;
  ASSERT_LT(cut, static_cast<size_t>(REQUESTS));
  for (size_t i = 0; i < cut; ++i) {
    const Json& entry = entries[i];
    EXPECT_EQ(entry["target"], "/api/" + user + "/lights/1?n=" + std::to_string(REQUESTS - cut + i));
    EXPECT_EQ(entry["body"].get_ref<const std::string&>().size(), KEPT_BODY);
    EXPECT_EQ(entry["body_cut"], true);
    EXPECT_EQ(entry["body_length"], body.size());
  }
  EXPECT_EQ(entries.back(), Json({{"method", "PUT"}, {"target", "/api/" + user + "/lights/1/state"}, {"body", small}}));
}

// A request carrying another in its body, for "/api/<user>/lights/smuggled":
// it must never show in the request log.
std::string carried_request(const std::string& user) {
  return "GET /api/" + user + "/lights/smuggled HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

// Whether the log of the program on port shows a request carried in a body
// (the bodies it logs may hold its text); true when it cannot be read.
bool ran_a_carried_request(int port) {
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(seconds(60));
  const httplib::Result log = client.Get("/sim/requests");
  const Json entries = log ? Json::parse(log->body, nullptr, false) : Json();
  if (!entries.is_array()) return true;
  for (const Json& entry : entries) {
    if (entry.value("target", "").find("smuggled") != std::string::npos) return true;
  }
  return false;
}

// The body forms of the table: their header fields and body as sent, and
// the status a request answers with when its method reads its body and
// when it drops it. Each body begins with a request of its own.
struct BodyForm {
  const char* name;
  std::string fields;
  std::string body;
  int status_read;
  int status_dropped;
};

std::vector<BodyForm> body_forms(const std::string& user) {
  const std::string inner = carried_request(user);
  const auto length = [](const std::string& body) { return "Content-Length: " + std::to_string(body.size()) + "\r\n"; };
  const std::string gzip = "Content-Encoding: gzip\r\n";
  const std::string chunked = "Transfer-Encoding: chunked\r\n";
  const std::string inflating = zubsim_test::gzip_of(inner, ' ', 256 * MIB);
  const std::string inflating_more = zubsim_test::chunked(zubsim_test::gzip_of(inner, ' ', 1024 * MIB), 64 * 1024);
  // One part, then a boundary that neither ends the form nor begins a part.
  const std::string form = zubsim_test::gzip_of(
      "--b0\r\nContent-Disposition: form-data; name=\"file\"\r\n\r\n" + inner + "\r\n--b0", 'x', 512 * MIB);
  const std::string oversized = inner + std::string(17 * MIB - inner.size(), ' ');
  std::string arrays = "[[]";
  while (arrays.size() < 15 * MIB) arrays += ",[]";
  arrays += "]";
  return {
      {"plain", length(inner), inner, 200, 200},
      {"chunked", chunked, zubsim_test::chunked(inner, 7), 200, 200},
      {"gzip, 256 MiB inflated", gzip + length(inflating), inflating, 413, 200},
      {"gzip chunked, 1 GiB inflated", gzip + chunked, inflating_more, 413, 200},
      {"multipart gzip, 512 MiB past a boundary",
       gzip + "Content-Type: multipart/form-data; boundary=b0\r\n" + length(form), form, 413, 200},
      {"17 MiB announced", length(oversized), oversized, 413, 413},
      {"15 MiB of empty arrays", length(arrays), arrays, 200, 200},
  };
}

// Every method with every body form, each sent to a fresh program on a
// connection that then asks for the configuration: the request is answered
// as its method and form call for, the connection either answers the next
// request in step or ends, nothing inside the body runs, and the program's
// peak resident size grows by less than 64 MB.
TEST(SimProgramMemoryTest, AnyMethodWithAnyBodyFormIsFramedAndBounded) {
  struct Method {
    const char* name;
    bool reads_body;
    int refused;  // the status of a method not served, 0 for one served
  };
  const Method methods[] = {
      {"GET", false, 0},  {"HEAD", false, 0}, {"OPTIONS", false, 0}, {"POST", true, 0},  {"PUT", true, 0},
      {"PATCH", true, 0}, {"DELETE", true, 0}, {"PRI", false, 405},  {"TRACE", false, 405}, {"FOO", false, 400},
  };
  const std::string user = "nouser";
  const std::vector<BodyForm> forms = body_forms(user);
  const std::string follow = "GET /api/config HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  int64_t largest = 0;
  for (const BodyForm& form : forms) {
    for (const Method& method : methods) {
      const std::string what = std::string(method.name) + ", " + form.name;
      zubsim_test::SimProgram program({ZUB_BRIDGE_SIM_PLAIN});
      const int port = program.read_port();
      ASSERT_GT(port, 0) << what;
      const int64_t before = zub_test::read_memory_status_kib("VmRSS", program.pid());
      const std::string request = std::string(method.name) + " /api/" + user + "/lights/1 HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                  form.fields + "\r\n" + form.body + follow;
      const std::vector<zubsim_test::FullAnswer> answers =
          zubsim_test::answers_in(zubsim_test::exchange(port, request), std::string(method.name) == "HEAD");
      const int64_t growth = zub_test::read_memory_status_kib("VmHWM", program.pid()) - before;
      largest = std::max(largest, growth);
      const int status = method.refused != 0 ? method.refused : method.reads_body ? form.status_read : form.status_dropped;
      ASSERT_FALSE(answers.empty()) << what;
      EXPECT_EQ(answers[0].status, status) << what;
      // Kept alive only with the body read to its end; then the next
      // request gets its own answer.
      EXPECT_EQ(answers.size(), status == 200 ? 2u : 1u) << what;
      if (answers.size() == 2) {
        EXPECT_NE(answers[1].body.find("\"bridgeid\""), std::string::npos) << what;
      }
      EXPECT_FALSE(ran_a_carried_request(port)) << what;
      EXPECT_LT(growth, ONE_REQUEST_KIB) << what << ": KiB the peak resident size grew by";
      std::printf("%-50s %d, peak resident size +%lld KiB\n", what.c_str(), answers[0].status,
                  static_cast<long long>(growth));
    }
  }
  std::printf("largest growth of one request: %lld KiB\n", static_cast<long long>(largest));
}

// Sixteen clients at once, each sending hostile requests of the kinds above
// (mixed, sixteen each, every one on a connection of its own): the program's
// resident size stays under 256 MB at its highest and is under 40 MB within
// 5 s of the last answer, each request gets one of the answers its kind
// calls for (503 where the bodies in hand leave no room), an ordinary
// client is answered within a second all along, and nothing inside a body
// runs.
TEST(SimProgramMemoryTest, SixteenHostileClientsAtOnceNeitherGrowNorStallTheProgram) {
  constexpr int CLIENTS = 16;
  constexpr int ROUNDS = 16;
  PairedProgram sim(ZUB_BRIDGE_SIM_PLAIN);
  ASSERT_FALSE(sim.user.empty());
  const int pid = sim.program.pid();
  const std::string api = "/api/" + sim.user;
  const std::vector<BodyForm> forms = body_forms(sim.user);
  const auto request = [](const std::string& method, const std::string& target, const BodyForm& form) {
    return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + form.fields + "\r\n" +
           form.body;
  };
  const std::string name = R"({"name":")" + std::string(15 * MIB, 'n') + R"("})";
  const BodyForm named{"a 15 MiB name", "Content-Length: " + std::to_string(name.size()) + "\r\n", name, 200, 200};
  struct Kind {
    std::string request;
    std::set<int> statuses;
  };
  const Kind kinds[] = {
      {request("PRI", api + "/lights", forms[2]), {405}},
      {request("PUT", api + "/lights/1", forms[4]), {413, 503}},
      {request("PUT", api + "/lights/1/state", forms[6]), {200, 503}},
      {request("PUT", api + "/lights/1", named), {200, 503}},
      {request("GET", api + "/lights", forms[0]), {200}},
      {request("POST", api + "/lights/1", forms[3]), {413, 503}},
      {request("DELETE", api + "/lights/1", forms[1]), {200}},
  };
  constexpr int KINDS = static_cast<int>(sizeof(kinds) / sizeof(kinds[0]));

  OrdinaryClient ordinary(sim.port, api + "/lights/2");
  std::mutex mutex;  // guards unexpected and refused
  std::vector<std::string> unexpected;
  int refused = 0;
  std::vector<std::thread> clients;
  const auto start = Clock::now();
  for (int i = 0; i < CLIENTS; ++i) {
    clients.emplace_back([&, i] {
      for (int round = 0; round < ROUNDS; ++round) {
        const Kind& kind = kinds[(i + round) % KINDS];
        const zubsim_test::RawAnswer answer = zubsim_test::raw_exchange(sim.port, kind.request);
        std::lock_guard<std::mutex> lock(mutex);
        refused += answer.status == 503;
        if (kind.statuses.count(answer.status) == 0) {
          unexpected.push_back(kind.request.substr(0, kind.request.find(' ', 4)) + " answered " +
                               std::to_string(answer.status));
        }
      }
    });
  }
  for (std::thread& client : clients) client.join();
  const auto last_answer = Clock::now();
  const bool fell = zub_test::wait_until(
      [&] { return zub_test::read_memory_status_kib("VmRSS", pid) < AFTER_BURST_KIB; }, seconds(5));
  const auto fell_after = std::chrono::duration_cast<milliseconds>(Clock::now() - last_answer);
  const int64_t peak = zub_test::read_memory_status_kib("VmHWM", pid);
  ordinary.stop();

  std::printf("%d hostile requests from %d clients in %lld ms, %d answered 503; resident peak %lld KiB, under 40 MB "
              "%lld ms after the last answer; %d ordinary requests, slowest %lld ms\n",
              CLIENTS * ROUNDS, CLIENTS,
              static_cast<long long>(std::chrono::duration_cast<milliseconds>(last_answer - start).count()), refused,
              static_cast<long long>(peak), static_cast<long long>(fell_after.count()), ordinary.answered(),
              static_cast<long long>(ordinary.slowest().count()));
  EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " unexpected answers, first: " << unexpected.front();
  EXPECT_LT(peak, HOSTILE_CLIENTS_KIB) << "KiB resident at the highest";
  EXPECT_TRUE(fell) << zub_test::read_memory_status_kib("VmRSS", pid) << " KiB resident 5 s after";
  EXPECT_EQ(ordinary.failed(), 0);
  EXPECT_GT(ordinary.answered(), 0);
  EXPECT_LT(ordinary.slowest(), seconds(1));
  EXPECT_FALSE(ran_a_carried_request(sim.port));
}

}  // namespace
