// The CLIP routes the simulator answers: one table of (method, pattern,
// whether a whitelisted user is needed, handler), tried in order; the first
// match answers. A pattern's ":name" segment matches one path segment and is
// handed to the handler under that name; a final "*" matches the rest.
//
// To add a route: write a handler in ClipRoutes.cpp and put its row in the
// table before any broader pattern that would catch its paths.
//
// Handlers run under the simulator's lock: they read and change the model
// directly and must not block.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "simulator/core/BridgeModel.h"
#include "simulator/core/SimExchange.h"

namespace zubsim {

struct RouteContext {
  BridgeModel& model;
  const SimRequest& request;
  std::map<std::string, std::string> params;  // the ":name" segments
  std::string rest;                           // "/<rest>" below "/api/<user>", "" for none
  std::string host;                           // "<address>:<port>" the bridge listens on
};

using RouteHandler = SimAnswer (*)(RouteContext& context);

struct Route {
  const char* method;  // "*" for any
  const char* pattern;
  bool needs_user;  // an unknown user gets error type 1 before the handler runs
  RouteHandler handler;
};

const std::vector<Route>& clip_routes();

// Matches path (without trailing "/") against pattern; fills params.
bool match_pattern(const std::string& pattern, const std::string& path, std::map<std::string, std::string>* params);

// [{"error":{"type":type,"address":address,"description":description}}].
SimAnswer clip_error(int type, const std::string& address, const std::string& description, int status = 200);
SimAnswer json_answer(const Json& body, int status = 200);

}  // namespace zubsim
