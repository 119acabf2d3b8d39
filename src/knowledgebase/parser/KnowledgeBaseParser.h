// Reads a whole catalogue text into a KnowledgeBaseContainer: the lights,
// images and manufacturers parts from "lightsKb", "imagesKb" and
// "manufacturersKb" (all three required), a sensors part, and the texts of
// "schemaVersion" and "version" (empty when absent). Parsing joins the parts:
// each light's image and manufacturer identifiers are replaced by the full
// entries they name.
#pragma once

#include "src/knowledgebase/parser/IKnowledgeBaseParser.h"

namespace zubsdk {

class LightsKnowledgeBase;
class ImagesKnowledgeBase;
class ManufacturersKnowledgeBase;

class KnowledgeBaseParser : public IKnowledgeBaseParser {
 public:
  // A KnowledgeBaseContainer; null, logged as an error, when one of the
  // three parts is missing from the root.
  std::unique_ptr<IKnowledgeBase> parse(const zubsdk_lib::JSONNode& root) const override;
  std::unique_ptr<IKnowledgeBase> parse(const char* text) const override;

  // Gives every image of every light the full entry of the first image with
  // that identifier; an identifier without an image becomes an empty image
  // at the same position.
  static void resolve_images(LightsKnowledgeBase& lights, const ImagesKnowledgeBase& images);
  // Gives every light the full entry (identifier and name) of the first
  // manufacturer with its manufacturer identifier; a light whose identifier
  // names no manufacturer keeps the identifier with an empty name.
  static void resolve_manufacturer(LightsKnowledgeBase& lights, const ManufacturersKnowledgeBase& manufacturers);
};

}  // namespace zubsdk
