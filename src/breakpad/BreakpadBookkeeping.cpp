#include "src/breakpad/BreakpadBookkeeping.h"

#include <fstream>

#include "support/logging/Log.h"

namespace zubsdk {
namespace breakpad_bookkeeping {

namespace {

bool bookkeeping_ends_with(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// True when path is folder + separator + name, where name is a single path
// component (no separator, no "/", no NUL) longer than ".dmp" and ending in it.
bool bookkeeping_is_dump_in_folder(const std::string& path, const std::string& folder, char separator) {
  const std::string prefix = folder + separator;
  if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  const std::string name = path.substr(prefix.size());
  if (name.find_first_of(std::string{separator, '/', '\0'}) != std::string::npos) {
    return false;
  }
  const std::string suffix = DUMP_SUFFIX;
  return name.size() > suffix.size() && bookkeeping_ends_with(name, suffix);
}

}  // namespace

std::string file_path(const std::string& folder, char separator) {
  return folder + separator + FILE_NAME;
}

std::string latest_dump_path_from_text(const std::string& content, const std::string& folder, char separator) {
  std::string line = content.substr(0, content.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
    line.pop_back();
  }
  if (line.empty()) {
    return std::string();
  }
  if (!bookkeeping_is_dump_in_folder(line, folder, separator)) {
    // The recorded text is not logged: it comes from a file others may write.
    zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_WARNING << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE
                         << "Breakpad::retrieve_latest_dump_file_path: the path in " << FILE_NAME
                         << " is not a dump file in the dump folder; it is ignored" << zubsdk_lib::log::endl;
    return std::string();
  }
  return line;
}

bool write_latest_dump_path(const std::string& folder, char separator, const std::string& path) {
  std::ofstream file(file_path(folder, separator), std::ios::out | std::ios::trunc | std::ios::binary);
  if (!file.is_open()) {
    return false;
  }
  file << path;
  file.close();
  return !file.fail();
}

}  // namespace breakpad_bookkeeping
}  // namespace zubsdk
