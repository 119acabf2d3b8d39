/*
 * Turns each element of the manufacturers node into one Manufacturer, in order, and moves the list
 * into a ManufacturersKnowledgeBase; a text goes through the shared reader first.
 */
#include "src/knowledgebase/parser/ManufacturersKnowledgeBaseParser.h"

#include "src/knowledgebase/ManufacturersKnowledgeBase.h"
#include "src/knowledgebase/parser/JsonText.h"
#include "src/knowledgebase/parser/KnowledgeBaseText.h"

namespace zubsdk {

std::unique_ptr<IKnowledgeBase> ManufacturersKnowledgeBaseParser::parse(
    const zubsdk_lib::JSONNode& manufacturers_node) const {
  zubsdk_lib::Vector<Manufacturer> manufacturers;
  for (const zubsdk_lib::JSONNode& manufacturer : manufacturers_node) {
    // Entries with the same identifier are all kept; choosing between them is left to the lookup
    // in the finished part.
    manufacturers.push_back(
        Manufacturer(member_text(manufacturer, "manufacturerId"), member_text(manufacturer, "manufacturer")));
  }
  return std::make_unique<ManufacturersKnowledgeBase>(std::move(manufacturers));
}

std::unique_ptr<IKnowledgeBase> ManufacturersKnowledgeBaseParser::parse(const char* text) const {
  const auto root = read_knowledge_base_text(text, "ManufacturersKnowledgeBaseParser: invalid json");
  return root == nullptr ? nullptr : parse(*root);
}

}  // namespace zubsdk
