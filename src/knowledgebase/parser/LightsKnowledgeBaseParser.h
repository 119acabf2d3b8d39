// Reads the lights part ("lightsKb": "gamuts" and "lights"). Each light's
// manufacturer and images come out holding only their identifiers; the
// whole-catalogue parser joins them with the other parts afterwards.
//
// Lenient inside an entry: absent members give empty texts and lists,
// unknown members are ignored, a "gamutId" that names no gamut gives an
// empty gamut. A node without "gamuts" or "lights" gives an empty part,
// logged as an error.
#pragma once

#include <string>

#include "src/knowledgebase/object/Gamut.h"
#include "src/knowledgebase/object/Image.h"
#include "src/knowledgebase/object/Manufacturer.h"
#include "src/knowledgebase/object/ParameterRange.h"
#include "src/knowledgebase/parser/IKnowledgeBaseParser.h"
#include "support/std/Vector.h"

namespace zubsdk {

class LightsKnowledgeBaseParser : public IKnowledgeBaseParser {
 public:
  std::unique_ptr<IKnowledgeBase> parse(const zubsdk_lib::JSONNode& lights_kb_node) const override;
  std::unique_ptr<IKnowledgeBase> parse(const char* text) const override;

  // The readers of one member each; a null node (member absent) gives an
  // empty result.
  // "gamuts": per gamut its "gamutId" and one corner per member of "values"
  // (key, then x and y from the member's two numbers; missing numbers are 0).
  zubsdk_lib::Vector<Gamut> parse_gamuts(const zubsdk_lib::JSONNode* gamuts_node) const;
  // "supportedFeatures": the element texts in order.
  zubsdk_lib::Vector<std::string> parse_supported_features(const zubsdk_lib::JSONNode* features_node) const;
  // "manufacturerId": a manufacturer with that identifier and no name yet.
  Manufacturer parse_manufacturer(const zubsdk_lib::JSONNode* manufacturer_id_node) const;
  // "parameterRanges": per member a range named by its key, with the texts
  // of its elements as values.
  zubsdk_lib::Vector<ParameterRange> parse_parameter_ranges(const zubsdk_lib::JSONNode* ranges_node) const;
  // "imageIds": per element an image holding only that identifier.
  zubsdk_lib::Vector<Image> parse_images(const zubsdk_lib::JSONNode* image_ids_node) const;
};

}  // namespace zubsdk
