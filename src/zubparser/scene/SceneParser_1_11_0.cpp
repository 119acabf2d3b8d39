#include "src/zubparser/scene/SceneParser_1_11_0.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/SceneAppData.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/light/LightStateParser.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

void log_scene_parser_error(const char* message) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE << message
                       << zubsdk_lib::log::endl;
}

// A held part ("lightstates", "appdata"): read only when it is an object or
// array, exactly the values whose text passes the JSON validity check. A
// part that is present but no such value is logged with message.
const zubsdk_lib::JSONNode* scene_parser_part_of(const zubsdk_lib::JSONNode& node, const char* key, const char* message) {
  const zubsdk_lib::JSONNode* part = node.find(key);
  if (part == nullptr) {
    return nullptr;
  }
  if (!part->is_object() && !part->is_array()) {
    log_scene_parser_error(message);
    return nullptr;
  }
  return part;
}

bool holds_app_data(const SceneAppData* app_data) {
  return app_data != nullptr && (app_data->get_version() != nullptr || app_data->get_data() != nullptr);
}

}  // namespace

SceneParser_1_11_0::SceneParser_1_11_0(BridgeConnectionType connection_type, const BridgeVersion* version)
    : SceneParser(connection_type, version),
      _light_state_parser(std::make_unique<LightStateParser>(connection_type, version)),
      _app_data_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_SCENE_APP_DATA, connection_type, version)) {
  _key_table.emplace(A::OWNER, pu::SetterFunctionWithClipStorage(pu::set_string, &_owner));
  _key_table.emplace(A::RECYCLE, pu::SetterFunctionWithClipStorage(pu::set_boolean, &_recycle));
  _key_table.emplace(A::LOCKED, pu::SetterFunctionWithClipStorage(pu::set_boolean, &_locked));
  _key_table.emplace(A::LAST_UPDATED, pu::SetterFunctionWithClipStorage(pu::set_date, &_last_updated));
  _key_table.emplace(A::PICTURE, pu::SetterFunctionWithClipStorage(pu::set_string, &_picture));
  _key_table.emplace(A::VERSION, pu::SetterFunctionWithClipStorage(pu::set_integer, &_version));
  _response_key_table.emplace(A::RECYCLE,
                              pu::SetterFunctionWithClipStorageReturnResponse(pu::set_boolean_get_response, &_recycle));
  _response_key_table.emplace(A::PICTURE,
                              pu::SetterFunctionWithClipStorageReturnResponse(pu::set_string_get_response, &_picture));
}

SceneParser_1_11_0::~SceneParser_1_11_0() = default;

void SceneParser_1_11_0::clear_clip_variables() {
  SceneParser::clear_clip_variables();
  _owner.reset();
  _recycle.reset();
  _locked.reset();
  _last_updated.reset();
  _picture.reset();
  _version.reset();
}

ParseResult SceneParser_1_11_0::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  clear_clip_variables();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  pu::parse(_key_table, node);

  const zubsdk_lib::JSONNode* light_states =
      scene_parser_part_of(node, A::LIGHT_STATES, "SceneParser_1_11_0: invalid json for light states");
  // Each light is made once, with its state, and handed to the scene: a
  // large bridge's scenes hold thousands of light states.
  std::vector<std::unique_ptr<LightPoint>> lights;
  const bool has_lights = _light_identifiers != nullptr;
  if (has_lights) {
    const zubsdk_lib::Vector<clip::String*>& identifiers = _light_identifiers->elements();
    // The two lists are members, emptied here, so that they keep their room
    // from scene to scene.
    _states.clear();
    _states.resize(identifiers.size());
    // Light states find their light through an index (the first light of an
    // identifier), not a scan of the list per state: the identifiers with
    // their places, in order, so that the first light of an identifier comes
    // first among its equals.
    _by_identifier.clear();
    for (std::size_t i = 0; i < identifiers.size(); ++i) {
      const clip::String* identifier = identifiers[i];
      if (identifier != nullptr && !(*identifier == clip::None())) {
        _by_identifier.emplace_back(identifier->get(), i);
      }
    }
    std::sort(_by_identifier.begin(), _by_identifier.end());
    if (light_states != nullptr) {
      for (const zubsdk_lib::JSONNode& member : *light_states) {
        std::unique_ptr<LightState> state = _light_state_parser->read(member);
        // An empty state would make the scene refuse this light and every
        // light after it: the light keeps no state instead.
        if (state == nullptr || state->is_empty()) {
          log_scene_parser_error("SceneParser_1_11_0: light state could not be parsed");
          continue;
        }
        const std::string_view name = member.get_name();
        const auto light = std::lower_bound(_by_identifier.begin(), _by_identifier.end(), Place(name, 0));
        if (light == _by_identifier.end() || light->first != name) {
          log_scene_parser_error("SceneParser_1_11_0: light state can not be linked to any light");
          continue;
        }
        _states[light->second] = std::move(state);  // a later state of the light replaces an earlier one
      }
    }
    lights.reserve(identifiers.size());
    for (std::size_t i = 0; i < identifiers.size(); ++i) {
      lights.push_back(std::make_unique<LightPoint>(identifiers[i], std::move(_states[i])));
    }
  }

  std::unique_ptr<SceneAppData> app_data;
  const zubsdk_lib::JSONNode* app_data_node = scene_parser_part_of(node, A::APP_DATA, "SceneParser_1_11_0: invalid json for app data");
  if (app_data_node != nullptr && _app_data_parser != nullptr) {
    app_data = _app_data_parser->parse(*app_data_node).take_first_domain_object<SceneAppData>();
  }

  const clip::String identifier(node.get_name().c_str());
  auto scene = std::make_unique<Scene>(&identifier, _name.get(), nullptr, _is_active.get(), nullptr, _owner.get(),
                                       _recycle.get(), _locked.get(), _last_updated.get(), app_data.get(),
                                       _picture.get(), nullptr, _version.get());
  if (has_lights) {
    scene->set_lights(std::move(lights));
  }
  result.add_domain_object(std::move(scene));
  return result;
}

ParseResult SceneParser_1_11_0::parse_response(const zubsdk_lib::JSONNode& node) {
  clip::Held<clip::String> identifier;
  ParseResult result = walk_response(node, &identifier);
  if (identifier == nullptr) {
    return result;
  }
  std::unique_ptr<SceneAppData> app_data;
  if (_app_data_parser != nullptr) {
    ParseResult app_data_result = _app_data_parser->parse_response(node);
    app_data = app_data_result.take_last_domain_object<SceneAppData>();
    if (!holds_app_data(app_data.get())) {
      app_data.reset();
    }
    app_data_result.take<const Error>();  // the walk above reported the errors
    pu::merge_results(std::move(app_data_result), &result);
  }
  // The lights of "lights", each holding only its identifier.
  const Scene from_identifiers(identifier.get(), nullptr, _light_identifiers.get(), nullptr, nullptr);
  result.add_domain_object(std::make_unique<Scene>(identifier.get(), _name.get(), from_identifiers.get_lights(), nullptr,
                                                   _transition_time.get(), nullptr, _recycle.get(), nullptr, nullptr,
                                                   app_data.get(), _picture.get(), nullptr, nullptr));
  return result;
}

int32_t SceneParser_1_11_0::get_type() const { return CLASS_TYPE_SCENE_PARSER_1_11_0; }

}  // namespace zubsdk
