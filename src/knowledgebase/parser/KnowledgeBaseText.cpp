#include "src/knowledgebase/parser/KnowledgeBaseText.h"

#include <cstring>
#include <string_view>

#include "support/json/JSONValidator.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

std::unique_ptr<zubsdk_lib::JSONNode> read_knowledge_base_text(const char* text, const char* invalid_message) {
  std::unique_ptr<zubsdk_lib::JSONNode> root;
  if (text != nullptr) {
    // strnlen: a text past the limit is refused without reading all of it.
    const std::size_t length = strnlen(text, KNOWLEDGE_BASE_TEXT_MAX_LENGTH + 1);
    const std::string_view view(text, length);
    if (length <= KNOWLEDGE_BASE_TEXT_MAX_LENGTH &&
        zubsdk_lib::JSONValidator::isValidRoot(zubsdk_lib::JSONWorker::RemoveWhiteSpaceAndCommentsC(view))) {
      // Still null for a text the root check lets through but the parser
      // refuses (nesting too deep).
      root = zubsdk_lib::JSONWorker::parse(view);
    }
  }
  if (root == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << invalid_message << log::endl;
  }
  return root;
}

}  // namespace zubsdk
