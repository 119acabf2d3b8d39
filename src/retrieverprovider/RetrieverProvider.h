// RetrieverProvider makes the retriever of a RetrieverType, bound to a
// connection. Stateless; any thread.
#pragma once

#include <memory>

#include "src/retrieverprovider/RetrieverType.h"
#include "src/retrieverprovider/retriever/IRetriever.h"

namespace zubsdk {

class IBridgeConnection;

class RetrieverProvider {
 public:
  RetrieverProvider() = delete;

  // A new retriever of type reading through connection (borrowed; it must
  // outlive the retriever); null for a type outside RetrieverType.
  static std::unique_ptr<IRetriever> get_retriever(RetrieverType type, IBridgeConnection* connection);
};

}  // namespace zubsdk
