/*
 * Builds the whole catalogue: the root's three part nodes go through their own parsers, the lights
 * are joined with the images and manufacturers, and all parts then move into one container. Each
 * join walks the current lights, builds a new list with the same lights in the same order, and
 * hands it back through set_lights, so the second join works on the result of the first.
 */
#include "src/knowledgebase/parser/KnowledgeBaseParser.h"

#include <utility>

#include "src/knowledgebase/ImagesKnowledgeBase.h"
#include "src/knowledgebase/KnowledgeBaseContainer.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/knowledgebase/ManufacturersKnowledgeBase.h"
#include "src/knowledgebase/SensorsKnowledgeBase.h"
#include "src/knowledgebase/parser/JsonText.h"
#include "src/knowledgebase/parser/KnowledgeBaseParserProvider.h"
#include "src/knowledgebase/parser/KnowledgeBaseText.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;
using zubsdk_lib::JSONNode;

namespace {

// The part the provider's parser of type reads from node. Every part parser
// answers a part for any node, so the result is never null.
template <typename Part>
std::unique_ptr<Part> parse_part(KnowledgeBaseParserType type, const JSONNode& node) {
  std::unique_ptr<IKnowledgeBase> part = KnowledgeBaseParserProvider::get_knowledge_base_parser(type)->parse(node);
  // The cast is unchecked, so Part must be the class that the parser of type returns, such as
  // LightsKnowledgeBase for KNOWLEDGE_BASE_PARSER_TYPE_LIGHTS.
  return std::unique_ptr<Part>(static_cast<Part*>(part.release()));
}

}  // namespace

std::unique_ptr<IKnowledgeBase> KnowledgeBaseParser::parse(const JSONNode& root) const {
  const JSONNode* lights_node = root.find("lightsKb");
  const JSONNode* images_node = root.find("imagesKb");
  const JSONNode* manufacturers_node = root.find("manufacturersKb");
  // Tests presence only: a "lightsKb" that lacks "gamuts" passes here and gives a catalogue with
  // no lights, not null.
  if (lights_node == nullptr || images_node == nullptr || manufacturers_node == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "KnowledgeBaseParser: missing node(s) from the knowledge base" << log::endl;
    return nullptr;
  }

  auto lights = parse_part<LightsKnowledgeBase>(KNOWLEDGE_BASE_PARSER_TYPE_LIGHTS, *lights_node);
  auto images = parse_part<ImagesKnowledgeBase>(KNOWLEDGE_BASE_PARSER_TYPE_IMAGES, *images_node);
  auto manufacturers =
      parse_part<ManufacturersKnowledgeBase>(KNOWLEDGE_BASE_PARSER_TYPE_MANUFACTURERS, *manufacturers_node);

  // Both joins must run before the moves below, which leave these pointers null.
  resolve_images(*lights, *images);
  resolve_manufacturer(*lights, *manufacturers);

  KnowledgeBaseContainer::Parts parts;
  parts[KNOWLEDGE_BASE_TYPE_LIGHTS] = std::move(lights);
  parts[KNOWLEDGE_BASE_TYPE_IMAGES] = std::move(images);
  parts[KNOWLEDGE_BASE_TYPE_MANUFACTURERS] = std::move(manufacturers);
  // No sensors node is read from the root; the container gets a default-built part.
  parts[KNOWLEDGE_BASE_TYPE_SENSORS] = std::make_unique<SensorsKnowledgeBase>();
  return std::make_unique<KnowledgeBaseContainer>(member_text(root, "schemaVersion"), member_text(root, "version"),
                                                  std::move(parts));
}

std::unique_ptr<IKnowledgeBase> KnowledgeBaseParser::parse(const char* text) const {
  const auto root = read_knowledge_base_text(text, "KnowledgeBaseParser: invalid json");
  return root == nullptr ? nullptr : parse(*root);
}

void KnowledgeBaseParser::resolve_images(LightsKnowledgeBase& lights, const ImagesKnowledgeBase& images) {
  zubsdk_lib::Vector<LightInfo> resolved;
  for (const LightInfo& light : lights.get_lights()) {
    // Added before the check below, so a light without images keeps its place in the list.
    resolved.push_back(light);
    if (light.get_images().empty()) {
      continue;
    }
    zubsdk_lib::Vector<Image> full_images;
    for (const Image& image : light.get_images()) {
      const Image* entry = images.get_image(image.get_identifier());
      // A miss still adds an element: identifiers "a", "x", "b" with no image "x" give the entry
      // of a, an empty Image and the entry of b.
      full_images.push_back(entry == nullptr ? Image() : *entry);
    }
    // The last element is the copy just added; light itself is const and belongs to the list being
    // walked.
    resolved[resolved.size() - 1].set_images(full_images);
  }
  lights.set_lights(resolved);
}

void KnowledgeBaseParser::resolve_manufacturer(LightsKnowledgeBase& lights,
                                               const ManufacturersKnowledgeBase& manufacturers) {
  zubsdk_lib::Vector<LightInfo> resolved;
  for (const LightInfo& light : lights.get_lights()) {
    resolved.push_back(light);
    const Manufacturer* entry = manufacturers.get_manufacturer(light.get_manufacturer().get_identifier());
    // Unlike a missing image, a missing manufacturer leaves what the light already has untouched.
    if (entry != nullptr) {
      resolved[resolved.size() - 1].set_manufacturer(*entry);
    }
  }
  lights.set_lights(resolved);
}

}  // namespace zubsdk
