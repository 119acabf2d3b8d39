// LargeBridge writes the text of a large bridge's full-configuration
// answer (the shape of GET /api/<user>: the members "lights", "groups",
// "config", "schedules", "scenes", "rules", "sensors" and "resourcelinks"),
// the simulator's "large" model and the tests and benchmarks of the readers,
// the bridge state and its store.
//
// The size scales by a factor: 1 gives 100 lights, 50 groups, 300 scenes,
// 200 sensors, 100 rules and 100 schedules (LargeBridgeSize). Everything is
// invented and deterministic (the same size gives the same text): names,
// the catalogue's model ids with their software versions, unique ids that
// are locally administered addresses ("02:..."), dates in 2026.
//
// Each section has its own generator, so the work on one resource kind grows
// its section here instead of copying the document: lights (every catalogue
// light type, software update, control and streaming capabilities), groups
// (rooms, light groups, an entertainment area with locations and stream, and
// multi-source luminaires as one "Luminaire" group plus "LightSource" groups
// per fixture, whose lights carry the luminaire's unique id), scenes (owner, app data,
// light states of their lights), rules (conditions on sensors and the
// bridge's time, actions on groups, lights and sensors), schedules (recurring
// and absolute ones, and every fourth a timer with its start time; commands
// addressed through a whitelisted user), resource links (paths of every
// linkable kind) and the whitelist of "config" (the owners of scenes, rules
// and links) and sensors (every family; the first ones the members of
// compound devices of the catalogue's compound model, three per device
// sharing one address; radio sensors with software update) and the rest of
// "config" (a second-generation configuration) are realistic. The identifier
// helpers below are the
// only way sections refer to each other, so references always resolve.
//
// Stateless functions; any thread.
#pragma once

#include <string>

#include "simulator/core/Json.h"

namespace zubsim {

// How many resources of each kind a document holds.
struct LargeBridgeSize {
  int lights = 100;
  int groups = 50;  // luminaire and light-source groups included
  int scenes = 300;
  int sensors = 200;
  int rules = 100;
  int schedules = 100;  // every fourth a timer
  int resource_links = 20;
  int whitelist = 10;  // users; owners of scenes, rules and links are among them
  // Scenes carry "lightstates" (as a stored snapshot and a single-scene
  // answer do; a bridge's full answer leaves them out).
  bool scene_light_states = true;

  // The sizes above times factor (at least 1).
  static LargeBridgeSize scaled(int factor);
};

class LargeBridge {
 public:
  LargeBridge() = delete;

  // --- identifiers shared by the sections (index counts from 0) ---------------
  static std::string light_id(int index);    // "1", "2", ...
  static std::string group_id(int index);    // "1", "2", ...
  static std::string scene_id(int index);    // 16 characters, as a bridge's
  static std::string sensor_id(int index);   // "1", "2", ...
  static std::string rule_id(int index);     // "1", "2", ...
  static std::string schedule_id(int index); // "1", "2", ...
  static std::string resource_link_id(int index);  // "1", "2", ...
  // The user name of whitelist entry index: 40 invented characters.
  static std::string whitelist_user(int index);

  // Luminaires: fixture f (0 <= f < luminaire_count) owns the lights
  // luminaire_first_light(f) .. +3, as two light sources of two lights each.
  static int luminaire_count(const LargeBridgeSize& size);
  static int luminaire_first_light(int fixture);

  // Compound sensor devices: device d (0 <= d < compound_sensor_device_count)
  // owns the sensors 3 * d .. 3 * d + 2 (presence, light level, temperature);
  // the sensors after them cycle through the ten families.
  static int compound_sensor_device_count(const LargeBridgeSize& size);

  // --- sections: each the object of its member of the document ---------------
  static Json lights(const LargeBridgeSize& size);
  static Json groups(const LargeBridgeSize& size);
  static Json scenes(const LargeBridgeSize& size);
  static Json config(const LargeBridgeSize& size);
  static Json sensors(const LargeBridgeSize& size);
  static Json rules(const LargeBridgeSize& size);
  static Json schedules(const LargeBridgeSize& size);
  static Json resource_links(const LargeBridgeSize& size);
  // The "whitelist" member of "config".
  static Json whitelist(const LargeBridgeSize& size);

  // --- whole texts (compact JSON) --------------------------------------------
  // The full-configuration answer with every section.
  static Json full_configuration_json(const LargeBridgeSize& size);
  static std::string full_configuration(const LargeBridgeSize& size);
  // An answer holding only "lights" and "groups".
  static std::string lights_and_groups(const LargeBridgeSize& size);
  // The "scenes" object on its own (the answer of GET .../scenes).
  static std::string scenes_answer(const LargeBridgeSize& size);
};

}  // namespace zubsim
