/*
 * Turns each element of the images node into one Image, in order, and hands the list to an
 * ImagesKnowledgeBase; a text is checked and read into a tree first, then takes the same path.
 */
#include "src/knowledgebase/parser/ImagesKnowledgeBaseParser.h"

#include "src/knowledgebase/ImagesKnowledgeBase.h"
#include "src/knowledgebase/parser/JsonText.h"
#include "src/knowledgebase/parser/KnowledgeBaseText.h"

namespace zubsdk {

std::unique_ptr<IKnowledgeBase> ImagesKnowledgeBaseParser::parse(const zubsdk_lib::JSONNode& images_node) const {
  zubsdk_lib::Vector<Image> images;
  for (const zubsdk_lib::JSONNode& image : images_node) {
    // No entry is dropped: an element without "imageId" still gives an Image, with an empty
    // identifier.
    images.push_back(Image(member_text(image, "imageId"), member_text(image, "type"), member_text(image, "color"),
                           member_text(image, "uri"), member_text(image, "version")));
  }
  return std::make_unique<ImagesKnowledgeBase>(std::move(images));
}

std::unique_ptr<IKnowledgeBase> ImagesKnowledgeBaseParser::parse(const char* text) const {
  const auto root = read_knowledge_base_text(text, "ImagesKnowledgeBaseParser: invalid json");
  return root == nullptr ? nullptr : parse(*root);
}

}  // namespace zubsdk
