// An Image is one icon of the catalogue: its identifier, kind ("ICON"),
// colour, version and the URI it can be fetched from. The texts are handed
// out as they stand in the catalogue; nothing here fetches the URI. A plain
// copyable value.
#pragma once

#include <string>
#include <utility>

namespace zubsdk {

class Image {
 public:
  Image() = default;
  // Only the identifier: a light's reference before it is joined with the
  // full image entry.
  explicit Image(std::string identifier) : _identifier(std::move(identifier)) {}
  Image(std::string identifier, std::string type, std::string color, std::string uri, std::string version)
      : _identifier(std::move(identifier)),
        _type(std::move(type)),
        _color(std::move(color)),
        _uri(std::move(uri)),
        _version(std::move(version)) {}

  const char* get_identifier() const { return _identifier.c_str(); }
  const char* get_type() const { return _type.c_str(); }
  const char* get_color() const { return _color.c_str(); }
  const char* get_uri() const { return _uri.c_str(); }
  const char* get_version() const { return _version.c_str(); }

 private:
  std::string _identifier;
  std::string _type;
  std::string _color;
  std::string _uri;
  std::string _version;
};

}  // namespace zubsdk
