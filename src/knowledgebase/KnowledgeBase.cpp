#include "src/knowledgebase/KnowledgeBase.h"

#include <cstring>
#include <string>

#include "src/knowledgebase/KnowledgeBaseJson.h"
#include "src/knowledgebase/parser/KnowledgeBaseParserProvider.h"
#include "support/logging/Log.h"
#include "support/persistence/DbProvider.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

constexpr const char DATABASE_NAME[] = "knowledge_base";

char* new_text_copy(const char* text) {
  const std::size_t length = std::strlen(text);
  char* copy = new char[length + 1];
  std::memcpy(copy, text, length + 1);
  return copy;
}

std::unique_ptr<KnowledgeBaseContainer> load_built_in_catalogue() {
  std::unique_ptr<IKnowledgeBase> parsed =
      KnowledgeBaseParserProvider::get_knowledge_base_parser(KNOWLEDGE_BASE_PARSER_TYPE_KNOWLEDGE_BASE)
          ->parse(KNOWLEDGE_BASE_JSON);
  if (parsed == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "KnowledgeBase: could not parse the static knowledge base" << log::endl;
    return nullptr;
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "KnowledgeBase: done parsing the knowledge base"
           << log::endl;
  return std::unique_ptr<KnowledgeBaseContainer>(static_cast<KnowledgeBaseContainer*>(parsed.release()));
}

}  // namespace

struct KnowledgeBase::Impl {
  // Held for the life of the catalogue; nothing is stored in it or read from
  // it, so a database that is not open does not keep the catalogue from
  // loading.
  std::shared_ptr<zubsdk_lib::Db> database;
  // The parsed catalogue; null when the built-in text did not parse.
  std::unique_ptr<KnowledgeBaseContainer> container;
};

KnowledgeBase& KnowledgeBase::instance() {
  // Built once, with concurrent first callers waiting; lives until exit.
  static KnowledgeBase knowledge_base;
  return knowledge_base;
}

KnowledgeBase::KnowledgeBase() : _impl(std::make_unique<Impl>()) {
  _impl->database = zubsdk_lib::DbProvider::get_db(DATABASE_NAME);
  if (_impl->database == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "KnowledgeBase: could not get database for name "
             << DATABASE_NAME << log::endl;
  }
  _impl->container = load_built_in_catalogue();
}

KnowledgeBase::~KnowledgeBase() = default;

IKnowledgeBase* KnowledgeBase::get_knowledge_base(KnowledgeBaseType type) const {
  return _impl->container == nullptr ? nullptr : _impl->container->get_knowledge_base(type);
}

char* KnowledgeBase::get_schema_version() const {
  return _impl->container == nullptr ? nullptr : new_text_copy(_impl->container->get_schema_version());
}

char* KnowledgeBase::get_version() const {
  return _impl->container == nullptr ? nullptr : new_text_copy(_impl->container->get_version());
}

}  // namespace zubsdk
