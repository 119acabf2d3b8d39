/*
 * Damages JSON seed texts and feeds each one that still reads to the parsers and serializers.
 * fuzz_clip_texts drives the work: it takes a seed text or a mutation of it, parses that to a tree
 * and hands the tree to exercise_parsers_and_serializers, which passes each parse result on to
 * write_objects. One FuzzCounts travels through these calls and adds up what was done.
 */
#include "test_support/ClipFuzzer.h"

#include <memory>
#include <utility>

#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/ZubSerializerProviderUtil.h"
#include "support/json/JSONWorker.h"

namespace zub_test {

using zubsdk_lib::JSONNode;

namespace {

// Parser types past the list's end and before its start included on purpose.
constexpr int FIRST_PARSER_TYPE = -1;
constexpr int LAST_PARSER_TYPE = 41;
constexpr int PARSE_OPTIONS[] = {0, 1, 2, 3, 7};
constexpr int SERIALIZE_OPTIONS[] = {0, 1, 2, 3, 9};

// Wraps outwards in a loop, without recursion; depth counts the wrappers, so 0 gives [] and 2
// gives [[[]]].
JSONNode deep_array(std::size_t depth) {
  JSONNode node(zubsdk_lib::JSON_NODE_TYPE_ARRAY);
  for (std::size_t i = 0; i < depth; ++i) {
    JSONNode outer(zubsdk_lib::JSON_NODE_TYPE_ARRAY);
    outer.push_back(std::move(node));
    node = std::move(outer);
  }
  return node;
}

// Counts the nodes below node, not node itself: {"a":[1,2]} gives 3. replace_nth numbers the same
// set of nodes, so the two must agree.
std::size_t count_nodes(const JSONNode& node) {
  std::size_t count = 0;
  for (const JSONNode& child : node) {
    count += 1 + count_nodes(child);
  }
  return count;
}

// A copy of node with child index replaced by replacement (keeping the name).
JSONNode with_child(const JSONNode& node, std::size_t index, JSONNode replacement, bool duplicate) {
  JSONNode copy(node.get_type());
  copy.set_name(node.get_name());
  std::size_t i = 0;
  for (const JSONNode& child : node) {
    if (i == index) {
      if (duplicate) {
        copy.push_back(child);
        copy.push_back(child);
      } else {
        replacement.set_name(child.get_name());
        copy.push_back(std::move(replacement));
      }
    } else {
      copy.push_back(child);
    }
    ++i;
  }
  return copy;
}

// A bridge speaking the newer resource forms (scenes from CLIP API 1.11.0 on).
const zubsdk::BridgeVersion& newer_bridge() {
  // Static because version is built from the addresses of both strings and is itself returned by
  // reference.
  static const zubsdk::clip::String identifier("0");
  static const zubsdk::clip::String api_version("1.24.0");
  static const zubsdk::BridgeVersion version(&identifier, &api_version, nullptr, nullptr);
  return version;
}

void write_objects(const zubsdk::ParseResult& result, const zubsdk::BridgeVersion* version, FuzzCounts* counts) {
  for (const zubsdk::IDomainObject* object : result.get_domain_objects()) {
    const zubsdk::ZubSerializerType type = zubsdk::ZubSerializerProviderUtil::get_serializer_type(object);
    std::unique_ptr<zubsdk::IZubSerializer> serializer = zubsdk::ZubSerializerProvider::get_serializer(type, version);
    if (serializer == nullptr) {
      continue;
    }
    for (const int option : SERIALIZE_OPTIONS) {
      std::unique_ptr<JSONNode> written = serializer->serialize(object, static_cast<zubsdk::SerializeOption>(option));
      if (written != nullptr) {
        (void)written->write();
      }
      // Counts calls, so one that returned null is included.
      ++counts->serializations;
    }
  }
}

}  // namespace

std::string JsonMutator::mangle_bytes(const std::string& text) {
  static const char PIECES[] = {'{', '}', '[', ']', '"', ',', ':', '\\', '/', '*', '\xFF', '\xC3', 'e', '-', '0', ' '};
  // An empty text would make the modulo by out.size() below a division by zero.
  std::string out = text.empty() ? std::string("{") : text;
  const int edits = 1 + static_cast<int>(_random() % 4);
  for (int e = 0; e < edits; ++e) {
    const std::size_t at = _random() % out.size();
    switch (_random() % 3) {
      case 0: out.erase(at, 1 + _random() % 3); break;
      case 1: out.insert(at, 1, PIECES[_random() % sizeof PIECES]); break;
      default: out[at] = static_cast<char>(_random() % 256); break;
    }
    if (out.empty()) out = "{";
  }
  return out;
}

// The + 1 lets the whole text through as well: "ab" is cut to length 0, 1 or 2.
std::string JsonMutator::truncate(const std::string& text) { return text.substr(0, below(text.size() + 1)); }

JSONNode JsonMutator::replacement(bool* duplicate) {
  *duplicate = false;
  switch (below(9)) {
    case 0: return JSONNode();
    case 1: return JSONNode("", "none");
    case 2: return JSONNode("", -1);
    case 3: return JSONNode("", 9223372036854775808.0);  // 2^63
    case 4: return JSONNode("", std::string(100 * 1024, 'x'));
    case 5: return JSONNode(zubsdk_lib::JSON_NODE_TYPE_ARRAY);
    case 6: return JSONNode(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
    case 7: return deep_array(400);
    // The node returned is a placeholder, since with_child does not use it when duplicating.
    default: *duplicate = true; return JSONNode();
  }
}

// Counts down with a parent before its children, sharing countdown across the recursion. In
// {"a":[1,2],"b":3} a start of 0 hits a, 2 hits the value 2 and 3 hits b.
bool JsonMutator::replace_nth(JSONNode* node, std::size_t* countdown) {
  for (std::size_t i = 0; i < node->size(); ++i) {
    if (*countdown == 0) {
      bool duplicate = false;
      JSONNode value = replacement(&duplicate);
      *node = with_child(*node, i, std::move(value), duplicate);
      return true;
    }
    --*countdown;
    const JSONNode& child = (*node)[i];
    if (child.is_object() || child.is_array()) {
      // The search edits a copy, and on a hit each level up to the root is rebuilt with its
      // changed child. On a miss the copy is dropped but the lowered countdown stays, so the next
      // sibling carries on from there.
      JSONNode copy = child;
      if (replace_nth(&copy, countdown)) {
        *node = with_child(*node, i, std::move(copy), false);
        return true;
      }
    }
  }
  return false;
}

std::string JsonMutator::swap_value(const std::string& text) {
  std::unique_ptr<JSONNode> root = zubsdk_lib::JSONWorker::parse(text);
  if (root == nullptr) {
    return text;
  }
  // A root without children gives 0 here; replace_nth then finds nothing and the root is written
  // back unchanged. The root itself is never a target.
  std::size_t countdown = below(count_nodes(*root));
  replace_nth(root.get(), &countdown);
  return root->write();
}

std::string JsonMutator::mutate(const std::string& text) {
  switch (below(3)) {
    case 0: return mangle_bytes(text);
    case 1: return truncate(text);
    default: return swap_value(text);
  }
}

void exercise_parsers_and_serializers(const JSONNode& node, FuzzCounts* counts) {
  const struct {
    zubsdk::BridgeConnectionType connection;
    const zubsdk::BridgeVersion* version;
  } bridges[] = {{zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, nullptr},
                 {zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE, nullptr},
                 {zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &newer_bridge()}};
  // Both ends are included: -1 to 41 is 43 types, which with 3 bridges and 5 options makes at most
  // 645 parse calls per tree.
  for (int type = FIRST_PARSER_TYPE; type <= LAST_PARSER_TYPE; ++type) {
    for (const auto& bridge : bridges) {
      std::unique_ptr<zubsdk::IZubParser> parser = zubsdk::ZubParserProvider::get_parser(
          static_cast<zubsdk::ZubParserType>(type), bridge.connection, bridge.version);
      if (parser == nullptr) {
        continue;
      }
      for (const int option : PARSE_OPTIONS) {
        zubsdk::ParseResult result = parser->parse(node, static_cast<zubsdk::ParseOption>(option));
        ++counts->parses;
        counts->objects += result.get_domain_object_count() + result.get_error_count();
        write_objects(result, bridge.version, counts);
      }
    }
  }
}

FuzzCounts fuzz_clip_texts(const std::vector<std::string>& seeds, int rounds, uint32_t seed) {
  FuzzCounts counts;
  // Shared by the seeds, so adding or reordering one changes the mutations of those after it.
  JsonMutator mutator(seed);
  for (const std::string& seed_text : seeds) {
    // Round 0 runs the seed untouched, so 2 seeds with 3 rounds make 8 documents. Later rounds
    // each mutate seed_text afresh; changes do not build up.
    for (int round = 0; round <= rounds; ++round) {
      const std::string text = round == 0 ? seed_text : mutator.mutate(seed_text);
      ++counts.documents;
      std::unique_ptr<JSONNode> root = zubsdk_lib::JSONWorker::parse(text);
      if (root == nullptr) {
        continue;
      }
      ++counts.readable;
      exercise_parsers_and_serializers(*root, &counts);
    }
  }
  return counts;
}

}  // namespace zub_test
