// SSDP answer datagrams for the tests, the benchmark and the fuzz seeds:
// answers as bridges send them, and the shapes a hostile LAN host sends to
// make a backtracking reader work per character, per colon and per product
// token of a datagram.
//
// Header only (the benchmark and the fuzz target build without the tests).
// Plain functions; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zub_test {

// A root-device answer as bridges send it; id_line is the text after
// "zub-bridgeid:" (no bridge-id line when null).
inline std::string ssdp_root_answer(const std::string& ip, const std::string& api, const std::string& uuid_tail,
                                    const char* id_line = nullptr) {
  std::string answer = "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=100\r\nLOCATION: http://" + ip +
                       ":80/description.xml\r\nSERVER: Linux/3.14.0 UPnP/1.0 Lumiport/" + api +
                       "\r\nST: upnp:rootdevice\r\nUSN: uuid:5a1b0c00-0000-4000-8000-" + uuid_tail +
                       "::upnp:rootdevice\r\n";
  if (id_line != nullptr) answer += std::string("zub-bridgeid:") + id_line + "\r\n";
  return answer + "\r\n";
}

// An answer whose bridge-id line follows the SERVER line.
inline std::string ssdp_id_after_server_answer(const std::string& ip, const std::string& api, const std::string& id) {
  return "HTTP/1.1 200 OK\r\nLOCATION: http://" + ip + ":80/description.xml\r\nSERVER: Linux UPnP/1.0 Lumiport/" +
         api + "\r\nzub-bridgeid: " + id + "\r\n\r\n";
}

inline std::string ssdp_repeated(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Eight address starts before a line of 100 colons, then a SERVER line of
// 29 product tokens: every start, colon and token is a place to try again
// (508 bytes).
inline std::string ssdp_hostile_many_starts() {
  return ssdp_repeated("LOCATION: http://", 8) + std::string(100, ':') + "\r\nSERVER:" +
         ssdp_repeated("Lumiport/", 29) + "\r\n";
}

// One address start followed by 495 colons and no line end (512 bytes).
inline std::string ssdp_hostile_colons() { return "LOCATION: http://" + std::string(495, ':'); }

// count datagrams, the two hostile shapes in turn.
inline std::vector<std::string> ssdp_hostile_datagrams(std::size_t count) {
  std::vector<std::string> datagrams;
  for (std::size_t i = 0; i < count; ++i) {
    datagrams.push_back(i % 2 == 0 ? ssdp_hostile_many_starts() : ssdp_hostile_colons());
  }
  return datagrams;
}

// count root-device answers of distinct bridges, as a busy LAN answers.
inline std::vector<std::string> ssdp_ordinary_datagrams(std::size_t count) {
  std::vector<std::string> datagrams;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string serial = std::to_string(100000000000 + i);  // 12 digits
    datagrams.push_back(ssdp_root_answer("192.168." + std::to_string(i / 250 % 250) + "." + std::to_string(i % 250 + 1),
                                         "1.40.0", serial, i % 2 == 0 ? nullptr : " 00aa11fffebb22cc"));
  }
  return datagrams;
}

}  // namespace zub_test
