// The bookkeeping file of the crash reporter: "bp_last_crash.cfg" in the dump
// folder holds the path of the latest crash dump as plain text, without a line
// end, so that the next run can hand that dump to the application. Every
// platform body of Breakpad reads and writes it through these functions,
// joining the folder and the file name with its own separator ("/", or a
// backslash on Windows).
//
// Anyone who may write the dump folder controls the file, and applications
// upload "the latest dump" they are told about; so a path read back is only
// answered when it names a ".dmp" file directly inside the dump folder, and
// a body reads no more than READ_LIMIT bytes of the file.
//
// Plain functions without state; any thread.
#pragma once

#include <cstddef>
#include <string>

namespace zubsdk {
namespace breakpad_bookkeeping {

inline constexpr char FILE_NAME[] = "bp_last_crash.cfg";
inline constexpr char DUMP_SUFFIX[] = ".dmp";
// The most a body reads of the file: only the first line is used, and a
// path is far shorter.
inline constexpr std::size_t READ_LIMIT = 64 * 1024;

// folder + separator + "bp_last_crash.cfg".
std::string file_path(const std::string& folder, char separator);

// The latest dump path recorded in content, the file's text as a body read
// it: its first line, without a trailing CR or LF (so blanks inside the path
// are kept). Answers "" for an empty text, and "" with a warning line when
// the line is not folder + separator + a name ending ".dmp" (the name
// holding no separator and no "/").
std::string latest_dump_path_from_text(const std::string& content, const std::string& folder, char separator);

// Replaces the file's content with path, without a line end. False when the
// file cannot be opened or written.
bool write_latest_dump_path(const std::string& folder, char separator, const std::string& path);

}  // namespace breakpad_bookkeeping
}  // namespace zubsdk
