#include "src/zubparser/schedule/ScheduleParser.h"

#include <cstring>

#include "src/domain/object/resource/Schedule.h"
#include "src/domain/object/resource/Timer.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

// The key of a success entry is its address after "/schedules/<id>".
constexpr int SCHEDULE_ANSWER_KEY_DEPTH = 2;

void schedule_parser_log_error(const char* message) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE << message
                       << zubsdk_lib::log::endl;
}

// The time text handed to the schedule: none when it is too long to be read
// as a pattern (it could match none anyway).
const clip::String* readable_time(const parser_util::Storage<clip::String>& text) {
  if (text == nullptr || *text == clip::None()) {
    return text.get();
  }
  return std::strlen(text->get()) > parser_util::MAX_PATTERN_INPUT_LENGTH ? nullptr : text.get();
}

// Appends source's errors to target, whose flag stays; source's objects are
// deleted.
void add_errors(ParseResult&& source, ParseResult* target) {
  source.take<IDomainObject>();
  const bool success = target->success;
  target->append(std::move(source));
  target->success = success;
}

}  // namespace

ScheduleParser::ScheduleParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _action_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_CLIP_ACTION, connection_type, version)) {
  // One row per field: the object setter, the answer setter (null where the
  // bridge sends the field on one side only) and the storage both fill.
  pu::add_table_fields(&_object_table, &_answer_table,
                       {
                           {A::NAME, pu::set_string, pu::set_string_get_response, &_name},
                           {A::DESCRIPTION, pu::set_string, pu::set_string_get_response, &_description},
                           // An object's command is read from its node (parse).
                           {A::COMMAND, nullptr, pu::set_json_string_get_response, &_command},
                           {A::TIME, pu::set_string, pu::set_string_get_response, &_utc_time},
                           {A::LOCAL_TIME, pu::set_string, pu::set_string_get_response, &_local_time},
                           {A::CREATED, pu::set_date, nullptr, &_creation_time},
                           {A::START_TIME, pu::set_date, nullptr, &_start_time},
                           {A::AUTO_DELETE, pu::set_boolean, pu::set_boolean_get_response, &_auto_delete},
                           {A::STATUS, pu::set_schedule_status, pu::set_schedule_status_get_response, &_status},
                           {A::RECYCLE, pu::set_boolean, pu::set_boolean_get_response, &_recycle},
                       });
  create_error_parser(connection_type, version);
}

ScheduleParser::~ScheduleParser() = default;

void ScheduleParser::clear_clip_variables() {
  _identifier.reset();
  _name.reset();
  _description.reset();
  _command.reset();
  _utc_time.reset();
  _local_time.reset();
  _creation_time.reset();
  _start_time.reset();
  _auto_delete.reset();
  _status.reset();
  _recycle.reset();
}

std::unique_ptr<ParseResult> ScheduleParser::parse_command() const {
  if (_command == nullptr || *_command == clip::None() || _action_parser == nullptr) {
    return nullptr;
  }
  std::unique_ptr<zubsdk_lib::JSONNode> tree = zubsdk_lib::JSONWorker::parse(_command->get());
  if (tree == nullptr) {
    schedule_parser_log_error("ScheduleParser: invalid json");
    return nullptr;
  }
  return std::make_unique<ParseResult>(_action_parser->parse(*tree));
}

std::unique_ptr<ParseResult> ScheduleParser::parse_command(const zubsdk_lib::JSONNode* command) {
  if (command == nullptr) {
    return nullptr;
  }
  if (_action_parser == nullptr || !(command->is_object() || command->is_array())) {
    // The text path, for its log line.
    pu::set_json_string(&_command, *command);
    return parse_command();
  }
  // The node reads as the parse of its compact text would: that text holds
  // exactly the node's members and elements.
  return std::make_unique<ParseResult>(_action_parser->parse(*command));
}

std::unique_ptr<ClipAction> ScheduleParser::take_command(ParseResult* command_result) {
  std::unique_ptr<ClipAction> command;
  if (command_result->success) {
    command = command_result->take_first_domain_object<ClipAction>();
  }
  if (command == nullptr) {
    schedule_parser_log_error("ScheduleParser: command could not be parsed");
  }
  return command;
}

ParseResult ScheduleParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  clear_clip_variables();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  parser_util::parse(_object_table, node);

  std::unique_ptr<ClipAction> command;
  if (std::unique_ptr<ParseResult> command_result = parse_command(node.find(A::COMMAND))) {
    command = take_command(command_result.get());
    // The schedule's result takes the command parse's flag and errors; its
    // other objects are dropped.
    const bool command_success = command_result->success;
    add_errors(std::move(*command_result), &result);
    result.success = command_success;
  }
  if (!node.get_name().empty()) {
    _identifier = std::make_unique<clip::String>(node.get_name().c_str());
  }
  std::unique_ptr<Schedule> schedule;
  if (_start_time != nullptr) {
    schedule = std::make_unique<Timer>(_identifier.get(), _name.get(), _description.get(), readable_time(_utc_time),
                                       readable_time(_local_time), _start_time.get(), _creation_time.get(),
                                       _auto_delete.get(), _status.get(), nullptr, _recycle.get());
  } else {
    schedule = std::make_unique<Schedule>(_identifier.get(), _name.get(), _description.get(),
                                          readable_time(_utc_time), readable_time(_local_time), _creation_time.get(),
                                          _auto_delete.get(), _status.get(), nullptr, _recycle.get());
  }
  schedule->take_clip_action(std::move(command));
  result.add_domain_object(std::move(schedule));
  return result;
}

ParseResult ScheduleParser::parse_response(const zubsdk_lib::JSONNode& node) {
  clear_clip_variables();
  ParseResult result =
      parser_util::parse_response(&_answer_table, get_error_parser(), node, SCHEDULE_ANSWER_KEY_DEPTH, &_identifier, true);
  if (result.get_domain_object_count() == 0) {
    return result;
  }
  std::unique_ptr<ClipAction> command;
  if (std::unique_ptr<ParseResult> command_result = parse_command()) {
    command = take_command(command_result.get());
    add_errors(std::move(*command_result), &result);
  }
  // Answers carry no start time: always a Schedule, without creation time.
  result.add_domain_object(std::make_unique<Schedule>(
      _identifier.get(), _name.get(), _description.get(), readable_time(_utc_time), readable_time(_local_time),
      nullptr, _auto_delete.get(), _status.get(), command.get(), _recycle.get()));
  return result;
}

int32_t ScheduleParser::get_type() const { return CLASS_TYPE_SCHEDULE_PARSER; }

}  // namespace zubsdk
