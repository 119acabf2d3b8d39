// The bookkeeping file of the crash reporter: "bp_last_crash.cfg" in the dump
// folder holds the path of the latest crash dump as plain text, without a line
// end, so that the next run can hand that dump to the application. Every
// platform body of Breakpad reads and writes it through these functions,
// joining the folder and the file name with its own separator ("/", or a
// backslash on Windows).
//
// Anyone who may write the dump folder controls the file, and applications
// upload "the latest dump" they are told about; so a path read back is only
// answered when it names a ".dmp" file directly inside the dump folder.
//
// Plain functions without state; any thread.
#pragma once

#include <optional>
#include <string>

namespace zubsdk {
namespace breakpad_bookkeeping {

inline constexpr char FILE_NAME[] = "bp_last_crash.cfg";
inline constexpr char DUMP_SUFFIX[] = ".dmp";

// folder + separator + "bp_last_crash.cfg".
std::string file_path(const std::string& folder, char separator);

// The latest dump path recorded in the folder's file: its first line, without
// a trailing CR or LF (so blanks inside the path are kept). Answers "" for an
// empty file, and "" with a warning line when the text is not
// folder + separator + a name ending ".dmp" (the name holding no separator
// and no "/"); the file is left alone. std::nullopt when the file cannot be
// opened.
std::optional<std::string> read_latest_dump_path(const std::string& folder, char separator);

// The latest dump path in content, the file's whole text, by the rule of
// read_latest_dump_path: for bodies that read the file themselves.
std::string latest_dump_path_from_text(const std::string& content, const std::string& folder, char separator);

// Replaces the file's content with path, without a line end. False when the
// file cannot be opened or written.
bool write_latest_dump_path(const std::string& folder, char separator, const std::string& path);

}  // namespace breakpad_bookkeeping
}  // namespace zubsdk
