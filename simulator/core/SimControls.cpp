/*
 * Answers the requests that steer the simulator itself rather than the bridge it plays.
 * answer_control checks the client's address, takes the first row of the table whose method and
 * pattern fit, parses the body and hands everything to that row's handler in a ControlContext. The
 * handler checks its input, calls the BridgeSimulator and gives back {"ok":true}, data, or
 * {"error":reason} with a status. Nothing of a request is kept here once it is answered: what a
 * control changes lives in the simulator.
 */
#include "simulator/core/SimControls.h"

#include <map>
#include <vector>

#include "simulator/core/BridgeSimulator.h"
#include "simulator/core/ClipRoutes.h"

namespace zubsim {

namespace {

// Lives for one request. simulator and request are borrowed from answer_control's caller, so a
// handler must not keep the context or a reference into it after returning.
struct ControlContext {
  BridgeSimulator& simulator;
  const SimRequest& request;
  std::map<std::string, std::string> params;
  Json body;  // the parsed body; null when empty or not JSON
};

using ControlHandler = SimAnswer (*)(ControlContext& context);

struct Control {
  const char* method;
  const char* pattern;
  ControlHandler handler;
};

SimAnswer ok() { return json_answer(Json{{"ok", true}}); }

SimAnswer refused(int status, const std::string& reason) { return json_answer(Json{{"error", reason}}, status); }

bool is_loopback(const std::string& address) {
  return address.empty() || address.compare(0, 4, "127.") == 0 || address == "::1" ||
         address.compare(0, 11, "::ffff:127.") == 0;
}

// A member of the wrong type counts as missing: {"seconds":"5"} and {"seconds":5.0} both give the
// fallback, as does a null body. Callers check the range themselves.
int int_member(const Json& body, const char* name, int fallback) {
  if (!body.is_object()) return fallback;
  auto found = body.find(name);
  return found != body.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

SimAnswer press_link_button(ControlContext& context) {
  const int seconds = int_member(context.body, "seconds", 30);
  if (seconds <= 0) return refused(400, "seconds must be positive");
  context.simulator.press_link_button(std::chrono::seconds(seconds));
  return ok();
}

SimAnswer release_link_button(ControlContext& context) {
  context.simulator.set_link_button(false);
  return ok();
}

// Merges one level deep: each member of the body replaces the target's member of that name whole,
// nested objects included, and members the body does not name stay.
SimAnswer merge_into(ControlContext& context, bool part) {
  if (!context.body.is_object()) return refused(400, "the body must be a JSON object");
  bool found = false;
  context.simulator.update_model([&](BridgeModel& model) {
    auto collection = model.resources.find(context.params["collection"]);
    if (collection == model.resources.end() || !collection->contains(context.params["id"])) return;
    // Indexing with a part the resource lacks adds it as null, which the first assignment below
    // turns into an object; so a PUT can create a part, but not a resource.
    Json& target = part ? (*collection)[context.params["id"]][context.params["part"]]
                        : (*collection)[context.params["id"]];
    // A plain value cannot take members: a PUT to the part "name" of a light, which is a string,
    // leaves it alone and is answered 404.
    if (!target.is_object() && !target.is_null()) return;
    found = true;
    for (auto member = context.body.begin(); member != context.body.end(); ++member) {
      target[member.key()] = member.value();
    }
  });
  return found ? ok() : refused(404, "no such resource");
}

SimAnswer merge_part(ControlContext& context) { return merge_into(context, true); }
SimAnswer merge_resource(ControlContext& context) { return merge_into(context, false); }

SimAnswer remove_user(ControlContext& context) {
  return context.simulator.remove_user(context.params["user"]) ? ok() : refused(404, "no such user");
}

SimAnswer remove_resource(ControlContext& context) {
  bool found = false;
  context.simulator.update_model([&](BridgeModel& model) {
    auto collection = model.resources.find(context.params["collection"]);
    if (collection != model.resources.end() && collection->contains(context.params["id"])) {
      collection->erase(context.params["id"]);
      found = true;
    }
  });
  return found ? ok() : refused(404, "no such resource");
}

// The status range is checked for every kind, though only the request's kind decides which fault
// is injected. Without members beside it, {"kind":"status"} means one fault with status 503.
SimAnswer inject_faults(ControlContext& context) {
  static const std::map<std::string, Fault> KINDS = {
      {"status", Fault::HTTP_STATUS}, {"notjson", Fault::NOT_JSON}, {"queuefull", Fault::QUEUE_FULL}};
  if (!context.body.is_object() || !context.body.contains("kind") || !context.body["kind"].is_string()) {
    return refused(400, "kind must be status, notjson or queuefull");
  }
  auto kind = KINDS.find(context.body["kind"].get<std::string>());
  if (kind == KINDS.end()) return refused(400, "kind must be status, notjson or queuefull");
  const int count = int_member(context.body, "count", 1);
  const int status = int_member(context.body, "status", 503);
  if (count < 0 || count > 1000000 || status < 100 || status > 599) return refused(400, "count or status out of range");
  context.simulator.inject_fault(kind->second, count, status);
  return ok();
}

SimAnswer set_delay(ControlContext& context) {
  // The fallback of -1 fails the check below, so a body without a usable ms is refused instead of
  // setting some default delay; 0 is accepted.
  const int ms = int_member(context.body, "ms", -1);
  if (ms < 0 || ms > 600000) return refused(400, "ms must be 0 to 600000");
  context.simulator.set_delay(std::chrono::milliseconds(ms));
  return ok();
}

SimAnswer restart(ControlContext& context) {
  const int down = int_member(context.body, "down_ms", 1000);
  if (down < 0 || down > 600000) return refused(400, "down_ms must be 0 to 600000");
  context.simulator.restart_listening(std::chrono::milliseconds(down));
  return ok();
}

SimAnswer get_requests(ControlContext& context) {
  // Written straight from the log: the answer is the only copy it makes.
  return SimAnswer{200, context.simulator.get_requests_json(), "application/json"};
}

SimAnswer clear_requests(ControlContext& context) {
  context.simulator.clear_requests();
  return ok();
}

SimAnswer get_stats(ControlContext& context) {
  const SimStats stats = context.simulator.get_stats();
  // Made an array at once, so that a run without violations answers [] and not null.
  Json violations = Json::array();
  for (const RateViolation& violation : stats.violations) {
    violations.push_back({{"kind", violation.kind}, {"in_window", violation.in_window}, {"limit", violation.limit}});
  }
  return json_answer(Json{{"requests", stats.requests},
                          {"unicast_peak", stats.unicast_peak},
                          {"group_peak", stats.group_peak},
                          {"rate_violations", violations}});
}

// The order of the rows matters, as the first fit wins: DELETE /sim/users/abc also has the shape
// of the last row, which would look for a collection called "users", so the row for users must
// stay above it.
const std::vector<Control>& controls() {
  static const std::vector<Control> CONTROLS = {
      {"POST", "/sim/linkbutton", press_link_button},
      {"DELETE", "/sim/linkbutton", release_link_button},
      {"POST", "/sim/faults", inject_faults},
      {"PUT", "/sim/delay", set_delay},
      {"POST", "/sim/restart", restart},
      {"GET", "/sim/requests", get_requests},
      {"DELETE", "/sim/requests", clear_requests},
      {"GET", "/sim/stats", get_stats},
      {"DELETE", "/sim/users/:user", remove_user},
      {"PUT", "/sim/:collection/:id/:part", merge_part},
      {"PUT", "/sim/:collection/:id", merge_resource},
      {"DELETE", "/sim/:collection/:id", remove_resource},
  };
  return CONTROLS;
}

}  // namespace

// The slash in the prefix keeps paths such as "/simple" out.
bool is_control_path(const std::string& path) { return path == "/sim" || path.compare(0, 5, "/sim/") == 0; }

SimAnswer answer_control(BridgeSimulator& simulator, const SimRequest& request) {
  if (!is_loopback(request.remote_address)) return refused(403, "controls are served to loopback clients only");
  std::string path = request.path;
  // "/sim/stats/" is served as "/sim/stats". One slash is dropped, and a bare "/" is left as it
  // is.
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  for (const Control& control : controls()) {
    if (control.method != request.method) continue;
    // Made anew for each row, so parameters a failed match may have stored cannot reach another
    // row's handler.
    ControlContext context{simulator, request, {}, Json()};
    if (!match_pattern(control.pattern, path, &context.params)) continue;
    if (!request.body.empty()) {
      // Measured before parsing, since the parser would build the whole tree before its cost could
      // be judged.
      const JsonExtent extent = measure_json(request.body);
      if (too_costly_to_parse(extent) || extent.longest_text > MAX_PARSED_TEXT) {
        return refused(400, "the body is nested too deep, holds too many values or too long a text");
      }
      // With exceptions off, bad text yields a discarded value. It is refused even for a control
      // that reads no body: DELETE /sim/linkbutton with the body "x" gets 400.
      context.body = Json::parse(request.body, nullptr, false);
      if (context.body.is_discarded()) return refused(400, "the body is not JSON");
    }
    return control.handler(context);
  }
  return refused(404, "no such control");
}

}  // namespace zubsim
