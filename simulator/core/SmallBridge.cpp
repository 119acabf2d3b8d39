/*
 * Fills a bridge model with a small, fixed household: four lights of different kinds, two rooms,
 * and the scenes, schedule, rule, sensors and resource link that go with them. The data is held as
 * two JSON texts, which SmallBridge::fill parses and copies into the model, working out part of
 * each light's capabilities on the way. The entries refer to each other by id: rule 1 answers
 * button event 1002 of sensor 2 by recalling sim0000000scene1 on group 1, which holds lights 1 and
 * 2. An id changed in one place must therefore be changed wherever a list, address or link names
 * it.
 */
#include "simulator/core/SmallBridge.h"

#include "simulator/core/BridgeModel.h"
#include "simulator/core/LightControl.h"

namespace zubsim {

namespace {

// The resources as the bridge's full answer shows them.
constexpr const char* RESOURCES = R"json({
"lights": {
  "1": {"state": {"on": true, "bri": 200, "hue": 8402, "sat": 140, "xy": [0.4575, 0.4099], "ct": 366,
                  "alert": "none", "effect": "none", "colormode": "xy", "mode": "homeautomation", "reachable": true},
        "swupdate": {"state": "noupdates", "lastinstall": "2026-03-01T10:00:00"},
        "type": "Extended color light", "name": "Colour lamp", "modelid": "ZQA101", "manufacturername": "Quillmoor",
        "capabilities": {"streaming": {"renderer": true, "proxy": false}},
        "uniqueid": "02:5a:7e:00:00:00:01:25-0b", "swversion": "5.127.1.26420"},
  "2": {"state": {"on": false, "bri": 120, "ct": 300, "alert": "none", "colormode": "ct", "mode": "homeautomation",
                  "reachable": true},
        "swupdate": {"state": "noupdates", "lastinstall": "2026-03-01T10:00:00"},
        "type": "Color temperature light", "name": "White ambiance", "modelid": "ZQC301",
        "manufacturername": "Quillmoor", "capabilities": {"streaming": {"renderer": false, "proxy": false}},
        "uniqueid": "02:5a:7e:00:00:00:02:4a-0b", "swversion": "1.29.0_r21169"},
  "3": {"state": {"on": true, "bri": 80, "alert": "none", "mode": "homeautomation", "reachable": true},
        "swupdate": {"state": "noupdates", "lastinstall": "2026-03-01T10:00:00"},
        "type": "Dimmable light", "name": "Hall dimmer", "modelid": "ZQD401", "manufacturername": "Quillmoor",
        "capabilities": {"streaming": {"renderer": false, "proxy": false}},
        "uniqueid": "02:5a:7e:00:00:00:03:6f-0b", "swversion": "5.127.1.26420"},
  "4": {"state": {"on": false, "alert": "none", "mode": "homeautomation", "reachable": true},
        "swupdate": {"state": "noupdates", "lastinstall": "2026-03-01T10:00:00"},
        "type": "On/Off plug-in unit", "name": "Plug", "modelid": "ZQS501", "manufacturername": "Quillmoor",
        "capabilities": {"streaming": {"renderer": false, "proxy": false}},
        "uniqueid": "02:5a:7e:00:00:00:04:94-0b", "swversion": "1.04.12"}
},
"groups": {
  "1": {"name": "Living room", "lights": ["1", "2"], "sensors": [], "type": "Room", "class": "Living room",
        "state": {"all_on": false, "any_on": true}, "recycle": false,
        "action": {"on": true, "bri": 200, "hue": 8402, "sat": 140, "xy": [0.4575, 0.4099], "ct": 366,
                   "alert": "none", "effect": "none", "colormode": "xy"}},
  "2": {"name": "Hall", "lights": ["3", "4"], "sensors": [], "type": "Room", "class": "Hallway",
        "state": {"all_on": false, "any_on": true}, "recycle": false,
        "action": {"on": true, "bri": 80, "alert": "none"}}
},
"schedules": {
  "1": {"name": "Wake up", "description": "Lights on at seven",
        "command": {"address": "/api/0/groups/1/action", "method": "PUT", "body": {"scene": "sim0000000scene1"}},
        "localtime": "W124/T07:00:00", "time": "W124/T06:00:00", "created": "2026-03-02T08:00:00",
        "status": "enabled", "autodelete": false, "recycle": false}
},
"scenes": {
  "sim0000000scene1": {"name": "Bright", "type": "GroupScene", "group": "1", "lights": ["1", "2"],
        "owner": "sim-owner", "recycle": false, "locked": false, "appdata": {"version": 1, "data": "bright"},
        "picture": "", "lastupdated": "2026-03-02T08:00:00", "version": 2,
        "lightstates": {"1": {"on": true, "bri": 254, "xy": [0.3227, 0.329]}, "2": {"on": true, "bri": 254, "ct": 233}}},
  "sim0000000scene2": {"name": "Relax", "type": "GroupScene", "group": "1", "lights": ["1", "2"],
        "owner": "sim-owner", "recycle": false, "locked": false, "appdata": {"version": 1, "data": "relax"},
        "picture": "", "lastupdated": "2026-03-02T08:00:00", "version": 2,
        "lightstates": {"1": {"on": true, "bri": 144, "xy": [0.5019, 0.4152]}, "2": {"on": true, "bri": 144, "ct": 447}}},
  "sim0000000scene3": {"name": "Night", "type": "LightScene", "lights": ["3", "4"],
        "owner": "sim-owner", "recycle": false, "locked": false, "appdata": {"version": 1, "data": "night"},
        "picture": "", "lastupdated": "2026-03-02T08:00:00", "version": 2,
        "lightstates": {"3": {"on": true, "bri": 10}, "4": {"on": false}}}
},
"rules": {
  "1": {"name": "Switch on", "owner": "sim-owner", "created": "2026-03-02T08:00:00", "lasttriggered": "none",
        "timestriggered": 0, "status": "enabled", "recycle": false,
        "conditions": [{"address": "/sensors/2/state/buttonevent", "operator": "eq", "value": "1002"},
                       {"address": "/sensors/2/state/lastupdated", "operator": "dx"}],
        "actions": [{"address": "/groups/1/action", "method": "PUT", "body": {"scene": "sim0000000scene1"}}]}
},
"sensors": {
  "1": {"state": {"daylight": true, "lastupdated": "2026-03-02T07:12:00"},
        "config": {"on": true, "configured": true, "sunriseoffset": 30, "sunsetoffset": -30},
        "name": "Daylight", "type": "Daylight", "modelid": "ZDL001", "manufacturername": "Quillmoor",
        "swversion": "1.0"},
  "2": {"state": {"buttonevent": 1002, "lastupdated": "2026-03-02T07:30:00"},
        "config": {"on": true, "battery": 90, "reachable": true},
        "name": "Wall switch", "type": "ZLLSwitch", "modelid": "ZDS100", "manufacturername": "Quillmoor",
        "swversion": "5.45.1.17846", "uniqueid": "02:5a:7e:5e:00:00:02:6a-02-fc00"},
  "3": {"state": {"presence": false, "lastupdated": "2026-03-02T07:31:00"},
        "config": {"on": true, "battery": 80, "reachable": true, "sensitivity": 2, "sensitivitymax": 2},
        "name": "Motion", "type": "ZLLPresence", "modelid": "KVT904", "manufacturername": "Quillmoor",
        "swversion": "6.1.1.27575", "uniqueid": "02:5a:7e:5e:00:00:03:9f-02-0406"},
  "4": {"state": {"temperature": 2150, "lastupdated": "2026-03-02T07:31:00"},
        "config": {"on": true, "battery": 80, "reachable": true},
        "name": "Temperature", "type": "ZLLTemperature", "modelid": "KVT904", "manufacturername": "Quillmoor",
        "swversion": "6.1.1.27575", "uniqueid": "02:5a:7e:5e:00:00:03:9f-02-0402"}
},
"resourcelinks": {
  "1": {"name": "Wall switch setup", "description": "Rule and scene of the wall switch", "type": "Link",
        "classid": 10010, "owner": "sim-owner", "recycle": false,
        "links": ["/sensors/2", "/rules/1", "/scenes/sim0000000scene1", "/groups/1"]}
}
})json";

// The available counts are written out by hand to agree with RESOURCES, so a resource added or
// removed there needs its count changed here. Four of 63 lights leave 59, two of 64 groups leave
// 62 and three of 200 scenes leave 197. Parts are counted too: the three scenes hold two light
// states each, so 2048 - 6 = 2042 remain, and the one rule has two conditions and one action,
// leaving 1498 and 999.
constexpr const char* CAPABILITIES = R"json({
"lights": {"available": 59, "total": 63},
"sensors": {"available": 246, "total": 250, "clip": {"available": 246, "total": 250},
            "zll": {"available": 60, "total": 64}, "zgp": {"available": 60, "total": 64}},
"groups": {"available": 62, "total": 64},
"scenes": {"available": 197, "total": 200, "lightstates": {"available": 2042, "total": 2048}},
"schedules": {"available": 99, "total": 100},
"rules": {"available": 249, "total": 250, "conditions": {"available": 1498, "total": 1500},
          "actions": {"available": 999, "total": 1000}},
"resourcelinks": {"available": 63, "total": 64},
"streaming": {"available": 1, "total": 1, "channels": 10},
"timezones": {"values": ["Etc/UTC", "Europe/Amsterdam", "America/New_York", "Asia/Tokyo"]}
})json";

}  // namespace

// Sets the model's resources, capabilities, timezones and next_resource and touches no other
// field. model must not be null. Filling the same model again restores these collections to their
// first state, because each one is replaced whole from the parsed text.
void SmallBridge::fill(BridgeModel* model) {
  // Parsed without an error callback or a switch against exceptions, so a slip made while editing
  // the text shows up as a parse exception thrown from here.
  const Json resources = Json::parse(RESOURCES);
  for (auto collection = resources.begin(); collection != resources.end(); ++collection) {
    // Assigned one collection at a time: a collection the model already has under another name
    // stays, while one of the same name is overwritten, not merged.
    model->resources[collection.key()] = collection.value();
  }
  // Runs after the copy above and takes each light by reference, so the edits land in the model's
  // lights and not in the parsed constant.
  for (Json& light : model->resources["lights"]) {
    // The text gives lights only their streaming capabilities. The control part is worked out from
    // the type and model id, so a light added to RESOURCES needs both of these members as well as
    // capabilities.streaming.
    Json capabilities = {{"control", light_control(light["type"], light["modelid"])}};
    // Must come before the assignment below, which replaces the light's old capabilities and the
    // streaming entry with them. Light 1 thus keeps its renderer flag of true beside the new
    // control entry.
    capabilities["streaming"] = light["capabilities"]["streaming"];
    light["capabilities"] = std::move(capabilities);
  }
  model->capabilities = Json::parse(CAPABILITIES);
  // Read back from the model, so the capabilities must be set first. The list of zones then stands
  // in both places, and a zone added to CAPABILITIES reaches both.
  model->timezones = model->capabilities["timezones"]["values"];
  // Well above the numeric ids used in RESOURCES, the highest of which is 4, so numbers counted up
  // from here do not meet an id of the household. Keep it so when adding entries.
  model->next_resource = 100;
}

}  // namespace zubsim
