// ScheduleParser reads schedules and timers: a schedule object (parse; a
// schedules collection gives one per member, keyed by identifier) and the
// answer to a schedule update (parse_response).
//
// A schedule object holds "name", "description", "command" (an action
// object, kept as its compact JSON text and read by a ClipActionParser),
// "time" and "localtime" (time-pattern texts), "created" and "starttime"
// (dates), "autodelete", "status" (a schedule-status text) and "recycle".
// The node's own name is the identifier (none for a node without name). An
// object whose "starttime" was read (a JSON null too, as an unset time)
// becomes a Timer; otherwise, an unreadable start time included, a
// Schedule. A time text longer than parser_util::MAX_PATTERN_INPUT_LENGTH
// gives no time without being read; one no pattern matches gives none.
//
// A command text that is not one JSON object or array is logged
// ("ScheduleParser: invalid json"); one that reads as no action is logged
// ("ScheduleParser: command could not be parsed"); the schedule then has no
// command. In parse the result takes over the command parse's success flag
// and errors.
//
// parse_response walks the answer's success entries (the key is the address
// after the schedule's identifier) and error entries; when it gave at least
// one response, a Schedule (never a Timer) of the confirmed values follows
// them, and the errors of its command parse are added.
//
// get_type answers CLASS_TYPE_SCHEDULE_PARSER. One thread at a time (see
// IZubParser.h).
#pragma once

#include <memory>

#include "src/domain/object/ClipAction.h"
#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class ScheduleParser : public ZubParser {
 public:
  // Makes its error parser and its action parser with both values.
  ScheduleParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~ScheduleParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  void clear_clip_variables();
  // The parse of the stored command text (null when there is none to read,
  // after the log line for an invalid text).
  std::unique_ptr<ParseResult> parse_command() const;
  // The same for an object's command member (null: none), read from the
  // node itself when it is an object or array.
  std::unique_ptr<ParseResult> parse_command(const zubsdk_lib::JSONNode* command);
  // The first action of command_result when it succeeded, else null with
  // the log line.
  static std::unique_ptr<ClipAction> take_command(ParseResult* command_result);

  std::unique_ptr<IZubParser> _action_parser;
  parser_util::KeyTable _object_table;
  parser_util::ResponseKeyTable _answer_table;
  parser_util::Storage<clip::String> _identifier;
  parser_util::Storage<clip::String> _name;
  parser_util::Storage<clip::String> _description;
  parser_util::Storage<clip::String> _command;  // compact JSON text
  parser_util::Storage<clip::String> _utc_time;
  parser_util::Storage<clip::String> _local_time;
  parser_util::Storage<clip::Date> _creation_time;
  parser_util::Storage<clip::Date> _start_time;
  parser_util::Storage<clip::Boolean> _auto_delete;
  parser_util::Storage<clip::ScheduleStatus> _status;
  parser_util::Storage<clip::Boolean> _recycle;
};

}  // namespace zubsdk
