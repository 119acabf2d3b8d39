/*
 * Answers SSDP searches over one UDP socket, served by one background thread. start prepares the
 * socket and a wake pipe, then launches serve, which polls both and passes each datagram to
 * handle. handle logs the datagram and, if it is a search, sends the answers built by answers_for
 * together with the scripted ones. The mutex guards the knobs, the log, the counters and the port.
 * The socket, pipe and thread object are used without it: start sets them up before the thread
 * runs, and stop clears them after joining it.
 */
#include "simulator/core/SsdpResponder.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace zubsim {

namespace {

constexpr char SSDP_GROUP_ADDRESS[] = "239.255.255.250";
// Ends in a dash because answers_for appends the serial; twelve characters there complete the
// 8-4-4-4-12 form of a uuid.
constexpr char SSDP_UUID_HEAD[] = "5a1b0c00-0000-4000-8000-";

std::string ssdp_lower(std::string text) {
  // tolower is undefined for negative values, which a plain char may hold for bytes above 127,
  // hence the inner cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The value of the header field name (case-insensitive) of a request, blanks
// trimmed; empty when absent.
std::string ssdp_header_value(const std::string& request, const std::string& name) {
  // Lowering keeps every byte in its place, so offsets found here also hold in request, from which
  // the value is cut with its case intact.
  const std::string lowered = ssdp_lower(request);
  // The leading newline ties the match to the start of a line; without it a look-up of ST would
  // hit the end of "HOST:".
  const std::string key = "\n" + ssdp_lower(name) + ":";
  const std::size_t at = lowered.find(key);
  if (at == std::string::npos) return std::string();
  std::size_t begin = at + key.size();
  std::size_t end = request.find_first_of("\r\n", begin);
  if (end == std::string::npos) end = request.size();
  while (begin < end && (request[begin] == ' ' || request[begin] == '\t')) ++begin;
  while (end > begin && (request[end - 1] == ' ' || request[end - 1] == '\t')) --end;
  return request.substr(begin, end - begin);
}

std::string ssdp_serial_of(const SsdpResponder::Bridge& bridge) {
  if (!bridge.serial.empty()) return bridge.serial;
  const std::string& id = bridge.bridge_id;
  // The size is tested first because substr throws when its start lies past the end.
  // 00AA11FFFEBB22CC has FFFE at 6 to 9 and becomes 00aa11bb22cc; an id of another shape is used
  // whole.
  if (id.size() == 16 && ssdp_lower(id.substr(6, 4)) == "fffe") return ssdp_lower(id.substr(0, 6) + id.substr(10));
  return ssdp_lower(id);
}

std::string ssdp_answer(const SsdpResponder::Bridge& bridge, const std::string& st, const std::string& usn) {
  return "HTTP/1.1 200 OK\r\n"
         "HOST: 239.255.255.250:1900\r\n"
         "EXT:\r\n"
         "CACHE-CONTROL: max-age=100\r\n"
         "LOCATION: http://" + bridge.address + ":" + std::to_string(bridge.port) + "/description.xml\r\n" +
         "SERVER: Linux/3.14.0 UPnP/1.0 Lumiport/" + bridge.api_version + "\r\n" +
         "ST: " + st + "\r\n" +
         "USN: " + usn + "\r\n" +
         "zub-bridgeid: " + bridge.bridge_id + "\r\n\r\n";
}

}  // namespace

SsdpResponder::SsdpResponder(Bridge bridge) : _bridge(std::move(bridge)) {}

SsdpResponder::~SsdpResponder() { stop(); }

// Returns true without looking at its arguments when the thread already runs. A failure closes the
// socket and resets the descriptor, so start can be tried again.
bool SsdpResponder::start(int port, bool multicast, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error != nullptr) *error = what + ": " + std::strerror(errno);
    if (_descriptor >= 0) ::close(_descriptor);
    _descriptor = -1;
    return false;
  };
  if (_thread.joinable()) return true;
  _descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (_descriptor < 0) return fail("socket");
  if (port != 0) {
    // Several responders may share a fixed port (the group's). A port of
    // the system's choice is never shared: with reuse the system could give
    // it to another socket that allows reuse, and searches sent here would
    // reach that socket instead.
    const int on = 1;
    setsockopt(_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  }
  in_addr interface{};
  // inet_pton returns 0 for malformed text without setting errno, so EINVAL is set for fail to
  // report. Host names are refused here too.
  if (inet_pton(AF_INET, _bridge.address.c_str(), &interface) != 1) {
    errno = EINVAL;
    return fail("address " + _bridge.address);
  }
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_port = htons(static_cast<uint16_t>(port));
  // On Linux a socket bound to the interface's own address would not receive datagrams sent to the
  // group.
  local.sin_addr.s_addr = multicast ? htonl(INADDR_ANY) : interface.s_addr;
  if (::bind(_descriptor, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0) return fail("bind");
  if (multicast) {
    ip_mreq membership{};
    inet_pton(AF_INET, SSDP_GROUP_ADDRESS, &membership.imr_multiaddr);
    membership.imr_interface = interface;
    if (setsockopt(_descriptor, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof(membership)) != 0) {
      return fail("join " + std::string(SSDP_GROUP_ADDRESS) + " on " + _bridge.address);
    }
    // Answers leave from the bridge's own address.
    setsockopt(_descriptor, IPPROTO_IP, IP_MULTICAST_IF, &interface, sizeof(interface));
  }
  // Reads the bound address back, since for port 0 the system has chosen the number only now.
  socklen_t length = sizeof(local);
  getsockname(_descriptor, reinterpret_cast<sockaddr*>(&local), &length);
  if (::pipe2(_wake_pipe, O_CLOEXEC) != 0) return fail("pipe");
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _port = ntohs(local.sin_port);
  }
  // Comes last because serve reads the descriptor and the pipe without a lock.
  _thread = std::thread([this] { serve(); });
  return true;
}

// The byte wakes poll, and the descriptors are closed only after the join, as serve and handle use
// them until then. A second call finds no joinable thread and returns.
void SsdpResponder::stop() {
  if (!_thread.joinable()) return;
  const char byte = 1;
  (void)!::write(_wake_pipe[1], &byte, 1);
  _thread.join();
  ::close(_wake_pipe[0]);
  ::close(_wake_pipe[1]);
  ::close(_descriptor);
  _descriptor = -1;
  _wake_pipe[0] = _wake_pipe[1] = -1;
}

int SsdpResponder::get_port() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _port;
}

// Takes no lock: it reads only the const _bridge, and handle calls it with the non-recursive mutex
// held, so locking here would deadlock.
std::vector<std::string> SsdpResponder::answers_for(const std::string& target) const {
  const std::string uuid = "uuid:" + std::string(SSDP_UUID_HEAD) + ssdp_serial_of(_bridge);
  const std::string device_type = "urn:schemas-upnp-org:device:basic:1";
  std::vector<std::string> answers;
  if (target == "ssdp:all" || target == "upnp:rootdevice") {
    answers.push_back(ssdp_answer(_bridge, "upnp:rootdevice", uuid + "::upnp:rootdevice"));
  }
  if (target == "ssdp:all") {
    answers.push_back(ssdp_answer(_bridge, uuid, uuid));
    answers.push_back(ssdp_answer(_bridge, device_type, uuid + "::" + device_type));
  }
  return answers;
}

void SsdpResponder::set_script(std::vector<std::string> datagrams, bool replace_own) {
  std::lock_guard<std::mutex> lock(_mutex);
  _script = std::move(datagrams);
  _script_replaces_own = replace_own;
}

void SsdpResponder::set_answer_count(int count) {
  std::lock_guard<std::mutex> lock(_mutex);
  _answer_count = count;
}

void SsdpResponder::set_silent(bool silent) {
  std::lock_guard<std::mutex> lock(_mutex);
  _silent = silent;
}

std::vector<SsdpResponder::Received> SsdpResponder::get_received() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _received;
}

bool SsdpResponder::wait_for_received(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_mutex);
  // Counts everything logged since construction, not since this call; to wait for one more
  // datagram, pass the present log size plus one.
  return _changed.wait_for(lock, timeout, [&] { return _received.size() >= count; });
}

std::size_t SsdpResponder::get_sent_count() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _sent;
}

void SsdpResponder::serve() {
  // Larger than any UDP payload over IPv4, so no datagram is cut.
  std::vector<char> bytes(65536);
  for (;;) {
    pollfd entries[2] = {{_descriptor, POLLIN, 0}, {_wake_pipe[0], POLLIN, 0}};
    if (::poll(entries, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (entries[1].revents != 0) return;
    if ((entries[0].revents & POLLIN) == 0) continue;
    sockaddr_in source{};
    socklen_t length = sizeof(source);
    const ssize_t count = ::recvfrom(_descriptor, bytes.data(), bytes.size(), 0,
                                     reinterpret_cast<sockaddr*>(&source), &length);
    if (count < 0) continue;
    handle(std::string(bytes.data(), static_cast<std::size_t>(count)), &source, length);
  }
}

void SsdpResponder::handle(const std::string& text, const void* source, unsigned source_length) {
  const sockaddr_in* from = static_cast<const sockaddr_in*>(source);
  char address[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &from->sin_addr, address, sizeof(address));
  std::vector<std::string> datagrams;
  int rounds = 0;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // Logged before any check, so silenced datagrams and ones that are no search count too.
    _received.push_back(Received{text, std::string(address) + ":" + std::to_string(ntohs(from->sin_port))});
    _changed.notify_all();
    if (_silent || text.rfind("M-SEARCH * HTTP/1.1\r\n", 0) != 0) return;
    if (!_script_replaces_own) {
      datagrams = answers_for(ssdp_header_value(text, "ST"));
    }
    datagrams.insert(datagrams.end(), _script.begin(), _script.end());
    rounds = _answer_count;
  }
  // Sends from copies, outside the lock, so the knobs stay usable meanwhile. An "ssdp:all" search
  // with one scripted datagram and a count of 2 gives 2 x (3 + 1) = 8 datagrams.
  for (int round = 0; round < rounds; ++round) {
    for (const std::string& datagram : datagrams) {
      if (::sendto(_descriptor, datagram.data(), datagram.size(), 0, static_cast<const sockaddr*>(source),
                   source_length) >= 0) {
        std::lock_guard<std::mutex> lock(_mutex);
        ++_sent;
      }
    }
  }
}

}  // namespace zubsim
