// SensorPartParser is the shared body of the sensor state and configuration
// parsers: a ZubParser with two key tables (one for the members of an
// object, one for the success entries of a change answer) whose storage is
// cleared, every value, at the start of every parse and parse_response.
//
// Values are registered with add_key, which files the storage for clearing,
// so a family adding its keys can never leave a value of an earlier parse
// behind. The concrete parsers (AbstractSensorStateParser,
// AbstractSensorConfigurationParser and the families derived from them) give
// create_object, the object made from the storage.
//
// parse (one "state" or "config" object): a new result; storage cleared;
// the error check (error entries: the result holds only them); the object
// table; the object made, appended when not null.
// parse_response (a change answer): storage cleared; the answer walk with the
// response table, key depth -1 (the last path component), no identifier,
// unmatched success members kept as string responses; when the result then
// holds at least one response, the object made is appended after them.
//
// One thread at a time (see IZubParser.h).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class SensorPartParser : public ZubParser {
 public:
  ~SensorPartParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;

 protected:
  // Makes the error parser with both values.
  SensorPartParser(BridgeConnectionType connection_type, const BridgeVersion* version);

  // Registers storage (a member of the concrete parser) under key in the
  // object table and, when response_setter is not null, in the response
  // table.
  template <typename T>
  void add_key(const char* key, parser_util::Setter<T> setter, parser_util::ResponseSetter<T> response_setter,
               parser_util::Storage<T>* storage) {
    _key_table.emplace(key, parser_util::SetterFunctionWithClipStorage(setter, storage));
    if (response_setter != nullptr) {
      _response_key_table.emplace(key,
                                  parser_util::SetterFunctionWithClipStorageReturnResponse(response_setter, storage));
    }
    _clear_steps.emplace_back([storage] { storage->reset(); });
  }

  // A new object from the storage, owned by the caller, or null.
  virtual std::unique_ptr<IDomainObject> create_object() const = 0;

 private:
  void clear_values();

  parser_util::KeyTable _key_table;
  parser_util::ResponseKeyTable _response_key_table;
  std::vector<std::function<void()>> _clear_steps;  // one per registered storage
};

}  // namespace zubsdk
