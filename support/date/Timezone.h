// A Timezone names how a DateFormatter reads and writes calendar time: "UTC"
// means UTC; every other name, the empty one included, means the local time
// zone of the process. Other zones are not supported: a Timezone named
// "Europe/Amsterdam" still means the process's local time.
#pragma once

#include <string>
#include <utility>

namespace zubsdk_lib {

class Timezone {
 public:
  explicit Timezone(std::string name) : _name(std::move(name)) {}

  static Timezone utc() { return Timezone("UTC"); }
  static Timezone local() { return Timezone(""); }

  const std::string& get_name() const { return _name; }
  bool is_utc() const { return _name == "UTC"; }

 private:
  std::string _name;
};

}  // namespace zubsdk_lib
