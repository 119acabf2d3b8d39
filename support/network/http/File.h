// The content of a file to upload with a POST. The caller owns it; a request
// only borrows it, and it must stay alive until the transfer's completion
// callback has run.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace zubsdk_lib {

class File {
 public:
  // The whole of data is the content.
  explicit File(std::string data) : _data(std::move(data)), _length(_data.size()) {}

  const std::string& get_data() const { return _data; }
  // The number of bytes to send: never more than the data holds.
  size_t get_length() const { return _length; }

 private:
  std::string _data;
  size_t _length;
};

}  // namespace zubsdk_lib
