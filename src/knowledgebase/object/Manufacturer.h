// A Manufacturer is the maker of a device model: the catalogue's identifier
// and the maker's name. A plain copyable value.
#pragma once

#include <string>
#include <utility>

namespace zubsdk {

class Manufacturer {
 public:
  Manufacturer() = default;
  Manufacturer(std::string identifier, std::string name) : _identifier(std::move(identifier)), _name(std::move(name)) {}

  const char* get_identifier() const { return _identifier.c_str(); }
  const char* get_name() const { return _name.c_str(); }

 private:
  std::string _identifier;
  std::string _name;
};

}  // namespace zubsdk
