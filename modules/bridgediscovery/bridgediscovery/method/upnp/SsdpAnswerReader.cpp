#include "modules/bridgediscovery/bridgediscovery/method/upnp/SsdpAnswerReader.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"

namespace zubsdk {

namespace {

constexpr std::string_view SSDP_LOCATION = "LOCATION: http://";
constexpr std::string_view SSDP_SERVER = "SERVER:";
constexpr std::string_view SSDP_PRODUCT = "Lumiport/";
constexpr std::string_view SSDP_ST = "ST:";
constexpr std::string_view SSDP_USN = "USN: uuid:";
constexpr std::string_view SSDP_ROOT_DEVICE = "::upnp:rootdevice";
constexpr std::string_view SSDP_BRIDGE_ID = "zub-bridgeid:";
constexpr std::string_view SSDP_LINE_BREAK = "\r\n";
constexpr std::size_t SSDP_SERIAL_LENGTH = 12;

bool ssdp_is_line_end(char c) { return c == '\r' || c == '\n'; }

bool ssdp_is_blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

bool ssdp_is_letter_or_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ssdp_starts_with(std::string_view text, std::size_t at, std::string_view prefix) {
  return at <= text.size() && text.substr(at, prefix.size()) == prefix;
}

// Where the line holding position at ends: its first CR or LF, or the end.
std::size_t ssdp_line_end(std::string_view text, std::size_t at) {
  while (at < text.size() && !ssdp_is_line_end(text[at])) ++at;
  return at;
}

// Whether CR LF stands at position at (a line end).
bool ssdp_line_break_at(std::string_view text, std::size_t at) {
  return ssdp_starts_with(text, at, SSDP_LINE_BREAK);
}

std::string ssdp_upper_case(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

// The LOCATION and SERVER lines of an answer whose "LOCATION: http://"
// stands at start.
struct SsdpHead {
  std::string_view ip;
  std::string_view api_version;
  std::size_t next_line = 0;  // where the line after SERVER begins
};

bool ssdp_read_head(std::string_view text, std::size_t start, SsdpHead& head) {
  const std::size_t address = start + SSDP_LOCATION.size();
  const std::size_t location_end = ssdp_line_end(text, address);
  if (!ssdp_line_break_at(text, location_end)) return false;
  // The last colon with a character before it and one after it on the line.
  const std::string_view location = text.substr(address, location_end - address);
  if (location.size() < 3) return false;
  const std::size_t colon = location.rfind(':', location.size() - 2);
  if (colon == std::string_view::npos || colon == 0) return false;

  const std::size_t server = location_end + SSDP_LINE_BREAK.size();
  if (!ssdp_starts_with(text, server, SSDP_SERVER)) return false;
  const std::size_t server_text = server + SSDP_SERVER.size();
  const std::size_t server_end = ssdp_line_end(text, server_text);
  if (!ssdp_line_break_at(text, server_end)) return false;
  // The last product token with a character before it and one after it.
  const std::string_view line = text.substr(server_text, server_end - server_text);
  if (line.size() < SSDP_PRODUCT.size() + 2) return false;
  const std::size_t product = line.rfind(SSDP_PRODUCT, line.size() - SSDP_PRODUCT.size() - 1);
  if (product == std::string_view::npos || product == 0) return false;

  head.ip = location.substr(0, colon);
  head.api_version = line.substr(product + SSDP_PRODUCT.size());
  head.next_line = server_end + SSDP_LINE_BREAK.size();
  return true;
}

// The ST and USN lines (and the bridge-id line after them) of a
// root-device answer from line on; end is where the answer ends.
bool ssdp_read_root_device(std::string_view text, std::size_t line, SsdpBridgeAnswer& answer, std::size_t& end) {
  if (!ssdp_starts_with(text, line, SSDP_ST)) return false;
  const std::size_t st_text = line + SSDP_ST.size();
  const std::size_t st_end = ssdp_line_end(text, st_text);
  if (st_end == st_text || !ssdp_line_break_at(text, st_end)) return false;

  const std::size_t usn = st_end + SSDP_LINE_BREAK.size();
  if (!ssdp_starts_with(text, usn, SSDP_USN)) return false;
  const std::size_t uuid = usn + SSDP_USN.size();
  const std::string_view uuid_line = text.substr(uuid, ssdp_line_end(text, uuid) - uuid);
  // The last root-device marker after "-" and 12 letters or digits, with
  // something before the "-". Each search goes on below the last one found,
  // so the line is walked once.
  std::size_t marker = uuid_line.rfind(SSDP_ROOT_DEVICE);
  for (;; marker = uuid_line.rfind(SSDP_ROOT_DEVICE, marker - 1)) {
    if (marker == std::string_view::npos || marker < SSDP_SERIAL_LENGTH + 2) return false;
    const std::string_view serial = uuid_line.substr(marker - SSDP_SERIAL_LENGTH, SSDP_SERIAL_LENGTH);
    if (uuid_line[marker - SSDP_SERIAL_LENGTH - 1] == '-' &&
        std::all_of(serial.begin(), serial.end(), ssdp_is_letter_or_digit)) {
      break;
    }
  }
  end = uuid + marker + SSDP_ROOT_DEVICE.size();

  const std::size_t id_line = end + SSDP_LINE_BREAK.size();
  if (ssdp_line_break_at(text, end) && ssdp_starts_with(text, id_line, SSDP_BRIDGE_ID)) {
    std::size_t at = id_line + SSDP_BRIDGE_ID.size();
    while (at < text.size() && ssdp_is_blank(text[at])) ++at;
    const std::size_t id = at;
    while (at < text.size() && ssdp_is_letter_or_digit(text[at])) ++at;
    answer.unique_id = ssdp_upper_case(text.substr(id, at - id));
    end = at;
  } else {
    answer.unique_id = BridgeDiscoveryMethodUtil::get_unique_bridge_id_from_mac(
        std::string(uuid_line.substr(marker - SSDP_SERIAL_LENGTH, SSDP_SERIAL_LENGTH)));
  }
  return true;
}

// The bridge-id line right after the SERVER line, from line on.
bool ssdp_read_id_after_server(std::string_view text, std::size_t line, SsdpBridgeAnswer& answer, std::size_t& end) {
  if (!ssdp_starts_with(text, line, SSDP_BRIDGE_ID)) return false;
  std::size_t id = line + SSDP_BRIDGE_ID.size();
  while (id < text.size() && ssdp_is_blank(text[id])) ++id;
  const std::size_t id_end = ssdp_line_end(text, id);
  if (id_end < id + 2 || !ssdp_is_letter_or_digit(text[id]) || !ssdp_line_break_at(text, id_end)) return false;
  answer.unique_id = std::string(text.substr(id, id_end - id));
  end = id_end + SSDP_LINE_BREAK.size();
  return true;
}

using SsdpBodyReader = bool (*)(std::string_view, std::size_t, SsdpBridgeAnswer&, std::size_t&);

// Reads every answer of one kind from position from on into answers;
// answers where the last one ended (from when there is none).
//
// When no answer starts at a "LOCATION: http://", none starts at a later
// one on the same line either (it would see the same lines below and less
// of this one), so the search moves on to the next line: every line is
// looked at a bounded number of times.
std::size_t ssdp_read_answers(std::string_view text, std::size_t from, SsdpBodyReader read_body,
                              std::vector<SsdpBridgeAnswer>& answers) {
  std::size_t last_end = from;
  std::size_t at = from;
  while ((at = text.find(SSDP_LOCATION, at)) != std::string_view::npos) {
    SsdpHead head;
    SsdpBridgeAnswer answer;
    std::size_t end = 0;
    if (ssdp_read_head(text, at, head) && read_body(text, head.next_line, answer, end)) {
      answer.ip = std::string(head.ip);
      answer.api_version = std::string(head.api_version);
      answers.push_back(std::move(answer));
      at = last_end = end;
    } else {
      at = ssdp_line_end(text, at);
    }
  }
  return last_end;
}

}  // namespace

SsdpDatagramAnswers SsdpAnswerReader::read(const std::string& datagram) {
  SsdpDatagramAnswers answers;
  const std::string_view text(datagram);
  const std::size_t tail = ssdp_read_answers(text, 0, &ssdp_read_root_device, answers.root_device);
  ssdp_read_answers(text, tail, &ssdp_read_id_after_server, answers.id_after_server);
  return answers;
}

}  // namespace zubsdk
