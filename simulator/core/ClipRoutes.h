// The CLIP routes the simulator answers: one table of (method, pattern,
// whether a whitelisted user is needed, handler), tried in order; the first
// match answers. A pattern's ":name" segment matches one path segment and is
// handed to the handler under that name; a final "*" matches the rest.
//
// To add a route: write a handler (those that create, in ClipCreation.cpp;
// the others in ClipRoutes.cpp) and put its row in the table before any
// broader pattern that would catch its paths.
//
// Handlers run under the simulator's lock: they read and change the model
// directly and must not block.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "simulator/core/BridgeModel.h"
#include "simulator/core/SimExchange.h"

namespace zubsim {

struct RouteContext {
  BridgeModel& model;
  const SimRequest& request;
  const Json& body;                           // request.body parsed; discarded when not JSON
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

// --- helpers of the handlers ----------------------------------------------------

// {"error":{...}}: one entry of a CLIP answer list.
Json error_entry(int type, const std::string& address, const std::string& description);
// The entry of error 7 for value, given for parameter name at address.
Json invalid_value_entry(const std::string& address, const Json& value, const std::string& name);
// Error 3 for the request's own resource.
SimAnswer not_available(RouteContext& context);
// The body as a JSON object; null (and *error filled with error 2) when it
// is not one.
const Json* object_body(const RouteContext& context, SimAnswer* error);
// The resource of a collection, or null.
Json* find_resource(BridgeModel& model, const std::string& collection, const std::string& id);
bool known_user(const BridgeModel& model, const std::string& user);
// Error 7 for the first text in body (at any depth) longer than the API lets
// its member hold: names 32 characters, descriptions 64, every other text
// 256. base is the address the body's members are named under. Nothing
// longer is ever stored, so no answer grows with what a client sent.
std::optional<SimAnswer> refuse_long_texts(const std::string& base, const Json& body);

// --- handlers of ClipCreation.cpp ---------------------------------------------------

// POST "/api": a new whitelisted user.
SimAnswer create_user(RouteContext& context);
// POST "/api/<user>/<collection>": a search for new lights or sensors, a new
// sensor, scene or other resource.
SimAnswer create_resource(RouteContext& context);
// GET "/api/<user>/lights/new" and "/sensors/new": the last search's results.
SimAnswer get_new_devices(RouteContext& context);

}  // namespace zubsim
