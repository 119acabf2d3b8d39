/*
 * Reads the gamuts first, then builds one LightInfo per element of "lights", giving each a copy of
 * the gamut it names. The member readers take a pointer that may be null, so the result of find
 * can be passed straight in. The objects built hold their own strings and numbers, so the JSON
 * tree need not outlive the parse.
 */
#include "src/knowledgebase/parser/LightsKnowledgeBaseParser.h"

#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/knowledgebase/parser/JsonText.h"
#include "src/knowledgebase/parser/KnowledgeBaseText.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;
using zubsdk_lib::JSONNode;

namespace {

// The element texts of an array (or the member texts of an object).
zubsdk_lib::Vector<std::string> element_texts(const JSONNode& node) {
  zubsdk_lib::Vector<std::string> texts;
  for (const JSONNode& element : node) {
    texts.push_back(element.as_string());
  }
  return texts;
}

double coordinate(const JSONNode& point, std::size_t index) {
  // A missing number reads as 0.0: the point [0.5] gives x 0.5 and y 0.0.
  return index < point.size() ? point[index].as_float() : 0.0;
}

// Returns a copy of the first gamut whose identifier is exactly equal. A light without a "gamutId"
// skips the search, so it does not pick up a gamut whose own identifier is empty.
Gamut find_gamut(const zubsdk_lib::Vector<Gamut>& gamuts, const JSONNode* gamut_id_node) {
  if (gamut_id_node != nullptr) {
    const std::string gamut_id = gamut_id_node->as_string();
    for (const Gamut& gamut : gamuts) {
      if (gamut_id == gamut.get_identifier()) {
        return gamut;
      }
    }
  }
  return Gamut();
}

}  // namespace

zubsdk_lib::Vector<Gamut> LightsKnowledgeBaseParser::parse_gamuts(const JSONNode* gamuts_node) const {
  zubsdk_lib::Vector<Gamut> gamuts;
  if (gamuts_node == nullptr) {
    return gamuts;
  }
  for (const JSONNode& gamut : *gamuts_node) {
    zubsdk_lib::Vector<GamutColor> corners;
    const JSONNode* values = gamut.find("values");
    // The corners are named by the keys of an object. When "values" is absent or an array, the
    // gamut is still added, with no corners.
    if (values != nullptr && values->is_object()) {
      for (const JSONNode& corner : *values) {
        // A member "red": [0.5, 0.25] becomes the corner "red" with x 0.5 and y 0.25.
        corners.push_back(GamutColor(corner.get_name(), coordinate(corner, 0), coordinate(corner, 1)));
      }
    }
    gamuts.push_back(Gamut(member_text(gamut, "gamutId"), std::move(corners)));
  }
  return gamuts;
}

zubsdk_lib::Vector<std::string> LightsKnowledgeBaseParser::parse_supported_features(
    const JSONNode* features_node) const {
  return features_node == nullptr ? zubsdk_lib::Vector<std::string>() : element_texts(*features_node);
}

Manufacturer LightsKnowledgeBaseParser::parse_manufacturer(const JSONNode* manufacturer_id_node) const {
  return Manufacturer(manufacturer_id_node == nullptr ? std::string() : manufacturer_id_node->as_string(), "");
}

zubsdk_lib::Vector<ParameterRange> LightsKnowledgeBaseParser::parse_parameter_ranges(
    const JSONNode* ranges_node) const {
  zubsdk_lib::Vector<ParameterRange> ranges;
  // Ranges take their names from member keys, which only an object has, so an array here gives no
  // ranges.
  if (ranges_node == nullptr || !ranges_node->is_object()) {
    return ranges;
  }
  for (const JSONNode& range : *ranges_node) {
    // A member "brightness": [0, 254] becomes the range "brightness" with the texts "0" and "254".
    ranges.push_back(ParameterRange(range.get_name(), element_texts(range)));
  }
  return ranges;
}

zubsdk_lib::Vector<Image> LightsKnowledgeBaseParser::parse_images(const JSONNode* image_ids_node) const {
  zubsdk_lib::Vector<Image> images;
  if (image_ids_node == nullptr) {
    return images;
  }
  for (const JSONNode& image_id : *image_ids_node) {
    images.push_back(Image(image_id.as_string()));
  }
  return images;
}

std::unique_ptr<IKnowledgeBase> LightsKnowledgeBaseParser::parse(const JSONNode& lights_kb_node) const {
  const JSONNode* gamuts_node = lights_kb_node.find("gamuts");
  const JSONNode* lights_node = lights_kb_node.find("lights");
  // Answers an empty part, not null, because KnowledgeBaseParser uses the result without a null
  // check. If just one of the two nodes is absent, the other is not read either.
  if (gamuts_node == nullptr || lights_node == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "LightsKnowledgeBaseParser: missing node(s) from the knowledge base" << log::endl;
    return std::make_unique<LightsKnowledgeBase>(zubsdk_lib::Vector<Gamut>(), zubsdk_lib::Vector<LightInfo>());
  }

  const zubsdk_lib::Vector<Gamut> gamuts = parse_gamuts(gamuts_node);
  zubsdk_lib::Vector<LightInfo> lights;
  for (const JSONNode& light : *lights_node) {
    // Most arguments are plain strings told apart by position alone: swapping two, such as
    // "modelId" and "swVersion", would still compile.
    lights.push_back(LightInfo(member_text(light, "productName"), parse_manufacturer(light.find("manufacturerId")),
                               parse_supported_features(light.find("supportedFeatures")),
                               member_text(light, "friendlyName"), find_gamut(gamuts, light.find("gamutId")),
                               member_text(light, "modelId"), member_text(light, "swVersion"),
                               member_text(light, "lightType"), parse_parameter_ranges(light.find("parameterRanges")),
                               parse_images(light.find("imageIds"))));
  }
  return std::make_unique<LightsKnowledgeBase>(gamuts, lights);
}

std::unique_ptr<IKnowledgeBase> LightsKnowledgeBaseParser::parse(const char* text) const {
  const auto root = read_knowledge_base_text(text, "LightsKnowledgeBaseParser: invalid json");
  // Null stands for a refused text only; an accepted text without "gamuts" or "lights" gives an
  // empty part.
  return root == nullptr ? nullptr : parse(*root);
}

}  // namespace zubsdk
