// Reads the images part ("imagesKb": an array of image objects with
// "imageId", "type", "color", "uri" and "version"). Absent members give
// empty texts; parse of a node never answers null.
#pragma once

#include "src/knowledgebase/parser/IKnowledgeBaseParser.h"

namespace zubsdk {

class ImagesKnowledgeBaseParser : public IKnowledgeBaseParser {
 public:
  std::unique_ptr<IKnowledgeBase> parse(const zubsdk_lib::JSONNode& images_node) const override;
  std::unique_ptr<IKnowledgeBase> parse(const char* text) const override;
};

}  // namespace zubsdk
