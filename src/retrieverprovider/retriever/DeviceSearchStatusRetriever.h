// DeviceSearchStatusRetriever reads "/lights/new" and then "/sensors/new"
// and parses what came back as one device-search status. Its answer is the
// parser's: failed fetches only leave their part out, and the errors are
// neither handed to the connection nor turned into a failure code.
//
// Threads: get_resource_path answers the path being read (the one mutable
// thing a retriever keeps); one retrieve at a time.
#pragma once

#include <mutex>
#include <string>

#include "src/retrieverprovider/retriever/Retriever.h"

namespace zubsdk {

class DeviceSearchStatusRetriever : public Retriever {
 public:
  static constexpr int32_t TYPE = 311;
  static constexpr const char* LIGHTS_PATH = "/lights/new";
  static constexpr const char* SENSORS_PATH = "/sensors/new";

  // connection is borrowed.
  explicit DeviceSearchStatusRetriever(IBridgeConnection* connection);

  RetrieveResult retrieve() override;
  int32_t get_type() const override { return TYPE; }
  std::string get_resource_path() const override;
  ZubParserType get_parser_type() const override { return ZUB_PARSER_TYPE_DEVICE_SEARCH_STATUS; }

 private:
  void set_resource_path(std::string path);

  mutable std::mutex _path_mutex;  // guards _path
  std::string _path = LIGHTS_PATH;
};

}  // namespace zubsdk
