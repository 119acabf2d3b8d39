/*
 * Builds a LightPoint from the parts of one light: plain strings through a key table, state and
 * software update through parsers of their own, streaming flags from a nested object, and product
 * data from the knowledge base. The strings land in member storages that create_light_info reads
 * as well, so the key table has to run before it. A failed state or update costs the light only
 * that part, its errors being merged into the result, whereas an error on the node itself yields
 * no light. A rename answer takes a shorter path through its own table and gives a bare
 * configuration.
 */
#include "src/zubparser/light/LightParser.h"

#include <utility>

#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/knowledgebase/object/LightInfo.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

constexpr int LIGHT_PARSER_RESPONSE_KEY_DEPTH = 2;  // the path after resource and identifier: /lights/1/name gives name

constexpr const char STREAM_RENDERING[] = "STREAM_RENDERING";
constexpr const char STREAM_PROXYING[] = "STREAM_PROXYING";

bool light_parser_is_set(const clip::String* text) { return text != nullptr && !(*text == clip::None()); }

// The flag a read value gives: its value when present and set, else false.
bool flag_of(const clip::Boolean* value) { return value != nullptr && !(*value == clip::None()) && value->get(); }

void light_parser_log_error(const char* message) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE << message
                       << zubsdk_lib::log::endl;
}

// Removes as well as adds, since the info may be a catalogue copy that already lists the feature;
// the flag read from the light wins.
void set_feature(LightInfo* info, const char* feature, bool supported) {
  if (supported) {
    info->add_supported_feature(feature);
  } else {
    info->remove_supported_feature(feature);
  }
}

}  // namespace

// The streaming keys have a table of their own because they stand two levels down, in capabilities
// and then streaming, and a table is applied to one node.
LightParser::LightParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _light_state_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_LIGHT_STATE, connection_type, version)),
      _software_update_parser(
          ZubParserProvider::get_parser(ZUB_PARSER_TYPE_DEVICE_SOFTWARE_UPDATE, connection_type, version)),
      _key_table{
          {A::LUMINAIRE_UNIQUE_ID, {pu::set_string, &_luminaire_unique_id}},
          {A::UNIQUE_ID, {pu::set_string, &_unique_id}},
          {A::MODEL_ID, {pu::set_string, &_model_id}},
          {A::MANUFACTURER_NAME, {pu::set_string, &_manufacturer_name}},
          {A::SW_VERSION, {pu::set_string, &_sw_version}},
          {A::NAME, {pu::set_string, &_name}},
      },
      _streaming_key_table{
          {A::RENDERER, {pu::set_boolean, &_renderer}},
          {A::PROXY, {pu::set_boolean, &_proxy}},
      },
      _response_key_table{
          {A::NAME, {pu::set_string_get_response, &_name}},
      } {
  create_error_parser(connection_type, version);
}

LightParser::~LightParser() = default;

void LightParser::clear_clip_variables() {
  _name.reset();
  _model_id.reset();
  _unique_id.reset();
  _manufacturer_name.reset();
  _sw_version.reset();
  _luminaire_unique_id.reset();
  _renderer.reset();
  _proxy.reset();
}

ParseResult LightParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  clear_clip_variables();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  pu::parse(_key_table, node);

  // The state object is read where it stands: a "state" that is no object or
  // array is exactly what would not pass the JSON validity check as text.
  std::unique_ptr<LightState> state;
  if (const zubsdk_lib::JSONNode* state_node = node.find(A::STATE)) {
    if (!state_node->is_object() && !state_node->is_array()) {
      light_parser_log_error("LightParser: invalid json");
    } else if (_light_state_parser != nullptr) {
      ParseResult state_result = _light_state_parser->parse(*state_node);
      // Both this check and the take have to come before the merge, which moves state_result away.
      const bool read = state_result.success && state_result.get_domain_object_count() != 0;
      if (read) {
        state = state_result.take_first_domain_object<LightState>();
      }
      pu::merge_results(std::move(state_result), &result);
      if (state == nullptr) {
        light_parser_log_error("LightParser: light state could not be parsed");
      }
    }
  }

  std::unique_ptr<DeviceSoftwareUpdate> software_update;
  if (const zubsdk_lib::JSONNode* update_node = node.find(A::SW_UPDATE)) {
    // A member that is present but can't be read leaves software_update null; the default object
    // below is only for a light without the member.
    if (_software_update_parser != nullptr) {
      ParseResult update_result = _software_update_parser->parse(*update_node);
      if (update_result.success) {
        software_update = update_result.take_first_domain_object<DeviceSoftwareUpdate>();
      }
      pu::merge_results(std::move(update_result), &result);  // its errors; its objects go below
    }
  } else {
    software_update = std::make_unique<DeviceSoftwareUpdate>();
  }

  const std::unique_ptr<Capabilities> capabilities = parse_capabilities(node);
  auto configuration = std::make_unique<LightConfiguration>(_name.get(), _model_id.get(), _unique_id.get(),
                                                            _manufacturer_name.get(), _sw_version.get(),
                                                            _luminaire_unique_id.get());
  const clip::String identifier(node.get_name().c_str());
  auto light = std::make_unique<LightPoint>(&identifier, create_light_info(capabilities.get()), std::move(state),
                                            std::move(configuration));
  if (software_update != nullptr) {
    // Passed as a plain pointer: software_update keeps ownership and frees its object when parse
    // returns.
    light->set_device_software_update(software_update.get());
  }
  // The merges above may have brought objects along, so they are taken out and dropped before the
  // light goes in; the errors are left alone.
  result.take<IDomainObject>();  // the light is the only object
  result.add_domain_object(std::move(light));
  return result;
}

ParseResult LightParser::parse_response(const zubsdk_lib::JSONNode& node) {
  clear_clip_variables();
  ParseResult result =
      pu::parse_response(&_response_key_table, get_error_parser(), node, LIGHT_PARSER_RESPONSE_KEY_DEPTH, nullptr, false);
  auto configuration = std::make_unique<LightConfiguration>();
  configuration->set_name(_name.get());
  result.add_domain_object(std::move(configuration));
  return result;
}

int32_t LightParser::get_type() const { return CLASS_TYPE_LIGHT_PARSER; }

std::unique_ptr<LightParser::Capabilities> LightParser::parse_capabilities(const zubsdk_lib::JSONNode& node) {
  // Resets here as well because the method is public and may be called without parse.
  _renderer.reset();
  _proxy.reset();
  const zubsdk_lib::JSONNode* capabilities_node = node.find(A::CAPABILITIES);
  if (capabilities_node == nullptr) {
    return nullptr;
  }
  auto capabilities = std::make_unique<Capabilities>();
  if (const zubsdk_lib::JSONNode* streaming = capabilities_node->find(A::STREAMING)) {
    pu::parse(_streaming_key_table, *streaming);
    // With streaming holding only renderer true, renderer becomes true and proxy stays false;
    // without streaming both keep their false defaults, and the result is still not null.
    capabilities->renderer = flag_of(_renderer.get());
    capabilities->proxy = flag_of(_proxy.get());
  }
  return capabilities;
}

std::unique_ptr<LightInfo> LightParser::create_light_info(const Capabilities* capabilities) const {
  std::unique_ptr<LightInfo> info;
  if (light_parser_is_set(_model_id.get()) && light_parser_is_set(_sw_version.get())) {
    // The cast gives null for a missing base or one of another type, and the code then falls
    // through to the default info.
    const auto* lights = dynamic_cast<const LightsKnowledgeBase*>(
        KnowledgeBase::instance().get_knowledge_base(KNOWLEDGE_BASE_TYPE_LIGHTS));
    const LightInfo* found = lights != nullptr ? lights->get_light(_model_id->get(), _sw_version->get()) : nullptr;
    if (found != nullptr) {
      // A clone is taken because the features are changed below, and one light's flags must not
      // reach others of the same model.
      info.reset(found->clone());
    }
  }
  if (info == nullptr) {
    info = std::make_unique<LightInfo>();
  }
  // Without capabilities the features stay as the catalogue lists them; an empty capabilities
  // object removes both, as its flags are false.
  if (capabilities != nullptr) {
    set_feature(info.get(), STREAM_RENDERING, capabilities->renderer);
    set_feature(info.get(), STREAM_PROXYING, capabilities->proxy);
  }
  return info;
}

}  // namespace zubsdk
