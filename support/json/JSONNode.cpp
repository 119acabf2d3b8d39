#include "support/json/JSONNode.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "support/json/JSONWriter.h"

namespace zubsdk_lib {

static_assert(sizeof(JSONNode) == 16, "a node is two words: a peer's many small values must stay cheap");

// Over-aligned so that the low bits of its address are free for the kind.
// The text never changes once made, so nodes in any thread may share it.
struct alignas(16) JSONNode::Name {
  std::atomic<std::size_t> references;
  std::string text;
};

struct JSONNode::StringBlock {
  std::size_t length;
  char* bytes() { return reinterpret_cast<char*>(this + 1); }
};

// Number texts of one parse, in blocks that never move. Written only while
// the parse runs (one thread); read-only afterwards. Freed when the last
// node holding one of its texts (or the pool) lets go.
struct JSONNode::LiteralArena {
  static constexpr std::size_t BLOCK_SIZE = 4096;

  std::atomic<std::size_t> references{1};
  std::vector<std::unique_ptr<char[]>> blocks;
  char* next = nullptr;  // free room in the last block
  std::size_t room = 0;
};

// Header of one text in an arena; the characters follow it.
struct JSONNode::SharedLiteral {
  LiteralArena* arena;
  std::size_t length;
  const char* text() const { return reinterpret_cast<const char*>(this + 1); }
};

namespace {

// The public type of each kind, by the kind's number.
constexpr JSONNodeType TYPE_OF_KIND[] = {
    JSON_NODE_TYPE_NULL,   JSON_NODE_TYPE_BOOL,   JSON_NODE_TYPE_STRING, JSON_NODE_TYPE_STRING,
    JSON_NODE_TYPE_ARRAY,  JSON_NODE_TYPE_OBJECT, JSON_NODE_TYPE_NUMBER, JSON_NODE_TYPE_NUMBER,
    JSON_NODE_TYPE_NUMBER, JSON_NODE_TYPE_NUMBER, JSON_NODE_TYPE_NUMBER, JSON_NODE_TYPE_NUMBER,
};

// Truncates towards zero; values outside the 64-bit range saturate and NaN
// gives 0, so no input reaches the undefined float-to-integer conversion.
std::int64_t truncate_to_int64(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

// A string's value read as a number: an integer text keeps all 64 bits, any
// other number text is read as a double. Leading text that is no number
// gives false.
bool read_number_text(std::string_view text, std::int64_t* integer, double* real, bool* is_integer) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto as_integer = std::from_chars(begin, end, *integer);
  if (as_integer.ec == std::errc() && as_integer.ptr == end) {
    *is_integer = true;
    return true;
  }
  const auto as_double = std::from_chars(begin, end, *real);
  if (as_double.ec != std::errc()) return false;
  *is_integer = false;
  return true;
}

void* allocate(std::size_t bytes) {
  void* memory = std::malloc(bytes);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

const std::string& empty_name() {
  static const std::string empty;
  return empty;
}

}  // namespace

// --- names -------------------------------------------------------------------

void JSONNode::release_name(Name* name) {
  if (name != nullptr && name->references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete name;
}

JSONNode::NameCache::~NameCache() {
  for (std::size_t word = 0; word < SLOTS / WORD_BITS; ++word) {
    for (std::uint64_t bits = _filled[word]; bits != 0; bits &= bits - 1) {
      release_name(_slots[word * WORD_BITS + static_cast<std::size_t>(__builtin_ctzll(bits))]);
    }
  }
}

JSONNode::Name* JSONNode::NameCache::share(std::string_view text) {
  if (text.empty()) return nullptr;
  // Keys are short; their length and outer bytes spread them well enough.
  const std::size_t hash = text.size() * 31u + static_cast<unsigned char>(text.front()) * 7u +
                           static_cast<unsigned char>(text.back()) +
                           static_cast<unsigned char>(text[text.size() / 2]) * 131u;
  const std::size_t first = hash % SETS * WAYS;
  Name** set = &_slots[first];
  if (set[0] == nullptr || set[0]->text != text) {
    if (set[1] != nullptr && set[1]->text == text) {
      std::swap(set[0], set[1]);
    } else {
      Name* made = new Name{{1}, std::string(text)};
      release_name(set[1]);
      set[1] = set[0];
      set[0] = made;
      _filled[first / WORD_BITS] |= std::uint64_t{3} << (first % WORD_BITS);
    }
  }
  set[0]->references.fetch_add(1, std::memory_order_relaxed);
  return set[0];
}

// --- names of built nodes ---------------------------------------------------

JSONNode::NameCache* JSONNode::built_names() {
  // The place is plain data, so finding it costs one thread-local lookup;
  // the owner, made on first use, lets the names go as the thread ends.
  struct Place {
    NameCache* names = nullptr;
    bool gone = false;
  };
  static thread_local Place place;
  if (place.names != nullptr || place.gone) return place.names;
  struct Owner {
    ~Owner() {
      delete place.names;
      place.names = nullptr;
      place.gone = true;
    }
  };
  static thread_local Owner owner;
  (void)owner;
  place.names = new NameCache();
  return place.names;
}

// --- the literal pool --------------------------------------------------------

JSONNode::LiteralPool::~LiteralPool() {
  if (_arena != nullptr && _arena->references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete _arena;
}

const JSONNode::SharedLiteral* JSONNode::LiteralPool::add(std::string_view text) {
  if (_arena == nullptr) _arena = new LiteralArena();
  constexpr std::size_t ALIGN = alignof(SharedLiteral);
  const std::size_t bytes = (sizeof(SharedLiteral) + text.size() + ALIGN - 1) / ALIGN * ALIGN;
  if (bytes > _arena->room) {
    const std::size_t size = std::max(bytes, LiteralArena::BLOCK_SIZE);
    _arena->blocks.push_back(std::make_unique<char[]>(size));
    _arena->next = _arena->blocks.back().get();
    _arena->room = size;
  }
  auto* literal = new (_arena->next) SharedLiteral{_arena, text.size()};
  std::memcpy(_arena->next + sizeof(SharedLiteral), text.data(), text.size());
  _arena->next += bytes;
  _arena->room -= bytes;
  _arena->references.fetch_add(1, std::memory_order_relaxed);
  return literal;
}

// --- construction ------------------------------------------------------------

JSONNode::JSONNode() = default;

JSONNode::JSONNode(JSONNodeType type) : JSONNode(std::string(), type) {}

JSONNode::JSONNode(std::string name, JSONNodeType type) {
  switch (type) {
    case JSON_NODE_TYPE_STRING: set_kind(Kind::STRING); break;
    case JSON_NODE_TYPE_NUMBER: set_kind(Kind::INT64); break;
    case JSON_NODE_TYPE_BOOL: set_kind(Kind::BOOL); break;
    case JSON_NODE_TYPE_ARRAY: set_kind(Kind::ARRAY); break;
    case JSON_NODE_TYPE_OBJECT: set_kind(Kind::OBJECT); break;
    default: break;
  }
  set_name(std::move(name));
}

JSONNode::JSONNode(std::string name, std::string value) : JSONNode(std::move(name), JSON_NODE_TYPE_STRING) {
  set_string(value);
}

JSONNode::JSONNode(std::string name, const char* value)
    : JSONNode(std::move(name), std::string(value != nullptr ? value : "")) {}

JSONNode::JSONNode(std::string name, bool value) : JSONNode(std::move(name), JSON_NODE_TYPE_BOOL) {
  _value.integer = value ? 1 : 0;
}

JSONNode::JSONNode(std::string name, int value) : JSONNode(std::move(name), static_cast<long long>(value)) {}
JSONNode::JSONNode(std::string name, long value) : JSONNode(std::move(name), static_cast<long long>(value)) {}
JSONNode::JSONNode(std::string name, long long value) : JSONNode(std::move(name), JSON_NODE_TYPE_NUMBER) {
  _value.integer = value;
}
JSONNode::JSONNode(std::string name, unsigned int value)
    : JSONNode(std::move(name), static_cast<unsigned long long>(value)) {}
JSONNode::JSONNode(std::string name, unsigned long value)
    : JSONNode(std::move(name), static_cast<unsigned long long>(value)) {}
JSONNode::JSONNode(std::string name, unsigned long long value) : JSONNode(std::move(name), JSON_NODE_TYPE_NUMBER) {
  if (value <= static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max())) {
    _value.integer = static_cast<std::int64_t>(value);
  } else {
    set_kind(Kind::UINT64);
    _value.unsigned_integer = value;
  }
}

JSONNode::JSONNode(std::string name, double value) : JSONNode(std::move(name), JSON_NODE_TYPE_NUMBER) {
  set_kind(Kind::DOUBLE);
  _value.real = value;
}
JSONNode::JSONNode(std::string name, float value) : JSONNode(std::move(name), static_cast<double>(value)) {}

JSONNode::JSONNode(const JSONNode& other) {
  try {
    copy_from(other);
  } catch (...) {
    release();  // what was copied before memory ran out
    throw;
  }
}

JSONNode& JSONNode::operator=(const JSONNode& other) {
  if (this != &other) {
    JSONNode copy(other);
    *this = std::move(copy);
  }
  return *this;
}

JSONNode& JSONNode::operator=(JSONNode&& other) noexcept {
  if (this != &other) {
    release();
    _head = other._head;
    _value = other._value;
    other._head = 0;
    other._value = Value{};
  }
  return *this;
}

void JSONNode::release() {
  release_name(name_box());
  switch (kind()) {
    case Kind::STRING:
      std::free(_value.string);
      break;
    case Kind::ARRAY:
    case Kind::OBJECT:
      if (Children* block = _value.children) {
        JSONNode* items = block->items();
        for (std::size_t i = 0; i < block->size; ++i) items[i].~JSONNode();
        std::free(block);
      }
      break;
    case Kind::SHARED_TEXT: {
      LiteralArena* arena = _value.shared->arena;
      if (arena->references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete arena;
      break;
    }
    default:
      break;
  }
  _head = 0;
  _value = Value{};
}

void JSONNode::copy_from(const JSONNode& other) {
  // Built up in place, counting each child as it is made, so that release()
  // can free a copy that ran out of memory half-way.
  _head = static_cast<std::uintptr_t>(other.kind());
  _value = Value{};
  if (Name* name = other.name_box()) {
    name->references.fetch_add(1, std::memory_order_relaxed);
    set_name_box(name);
  }
  switch (other.kind()) {
    case Kind::STRING:
      set_string(other.string_value());
      break;
    case Kind::ARRAY:
    case Kind::OBJECT:
      if (const Children* source = other._value.children) {
        if (source->size == 0) break;
        auto* block = static_cast<Children*>(allocate(sizeof(Children) + source->size * sizeof(JSONNode)));
        block->size = 0;
        block->capacity = source->size;
        _value.children = block;
        const JSONNode* from = const_cast<Children*>(source)->items();
        for (std::size_t i = 0; i < source->size; ++i) {
          new (block->items() + i) JSONNode(from[i]);
          ++block->size;
        }
      }
      break;
    case Kind::SHARED_TEXT:
      _value = other._value;
      _value.shared->arena->references.fetch_add(1, std::memory_order_relaxed);
      break;
    default:
      _value = other._value;
      break;
  }
}

// --- type, name, children ----------------------------------------------------

JSONNodeType JSONNode::get_type() const { return TYPE_OF_KIND[static_cast<std::size_t>(kind())]; }

bool JSONNode::is_integer() const {
  return kind() == Kind::INT64 || kind() == Kind::UINT64 || kind() == Kind::NEGATIVE_ZERO;
}

const std::string& JSONNode::get_name() const {
  const Name* name = name_box();
  return name != nullptr ? name->text : empty_name();
}

void JSONNode::set_name(std::string name) {
  // Names are shared, never changed: the node lets go of its old one. A
  // name this thread gave a node a short while before is shared too.
  Name* old = name_box();
  set_name_box(nullptr);
  if (name.empty()) {
    // unnamed: an array element or a root
  } else if (NameCache* built = built_names()) {
    set_name_box(built->share(name));
  } else {
    set_name_box(new Name{{1}, std::move(name)});
  }
  release_name(old);
}

void JSONNode::set_string(std::string_view text) {
  if (text.size() < sizeof _value.text) {
    set_kind(Kind::SHORT_STRING);
    _value = Value{};
    std::memcpy(_value.text, text.data(), text.size());
    _value.text[sizeof _value.text - 1] = static_cast<char>(text.size());
    return;
  }
  auto* block = static_cast<StringBlock*>(allocate(sizeof(StringBlock) + text.size()));
  block->length = text.size();
  std::memcpy(block->bytes(), text.data(), text.size());
  set_kind(Kind::STRING);
  _value.string = block;
}

std::string_view JSONNode::string_value() const {
  if (kind() == Kind::SHORT_STRING) {
    return std::string_view(_value.text, static_cast<unsigned char>(_value.text[sizeof _value.text - 1]));
  }
  if (kind() == Kind::STRING && _value.string != nullptr) {
    return std::string_view(_value.string->bytes(), _value.string->length);
  }
  return std::string_view();
}

JSONNode& JSONNode::append_child() {
  Children* block = _value.children;
  if (block == nullptr || block->size == block->capacity) {
    // Doubling through realloc: a large block grows in place or is remapped,
    // so a long array never needs its old and new room at the same time.
    const std::size_t capacity = block == nullptr ? 4 : block->capacity * 2;
    void* grown = std::realloc(block, sizeof(Children) + capacity * sizeof(JSONNode));
    if (grown == nullptr) throw std::bad_alloc();
    const bool fresh = block == nullptr;
    block = static_cast<Children*>(grown);
    if (fresh) block->size = 0;
    block->capacity = capacity;
    _value.children = block;
  }
  JSONNode* child = new (block->items() + block->size) JSONNode();
  ++block->size;
  return *child;
}

void JSONNode::shrink_children() {
  Children* block = children();
  if (block == nullptr || block->size == block->capacity) return;
  if (block->size == 0) {
    std::free(block);
    _value.children = nullptr;
    return;
  }
  // Shrinking gives memory back in place; should the allocator still move
  // it, the children move bytewise as when growing.
  if (void* shrunk = std::realloc(block, sizeof(Children) + block->size * sizeof(JSONNode))) {
    block = static_cast<Children*>(shrunk);
    block->capacity = block->size;
    _value.children = block;
  }
}

void JSONNode::adopt_children(JSONNode* items, std::size_t count, std::size_t capacity) {
  capacity = std::max(capacity, count);
  if (capacity == 0) return;
  auto* block = static_cast<Children*>(allocate(sizeof(Children) + capacity * sizeof(JSONNode)));
  block->size = count;
  block->capacity = capacity;
  if (count != 0) {
    std::memcpy(static_cast<void*>(block->items()), static_cast<const void*>(items), count * sizeof(JSONNode));
    std::memset(static_cast<void*>(items), 0, count * sizeof(JSONNode));
  }
  _value.children = block;
}

const JSONNode* JSONNode::find(std::string_view name) const {
  if (kind() != Kind::OBJECT) return nullptr;
  for (const JSONNode& child : *this) {
    if (child.get_name() == name) return &child;
  }
  return nullptr;
}

void JSONNode::push_back(const JSONNode& child) { push_back(JSONNode(child)); }

void JSONNode::push_back(JSONNode&& child) {
  if (kind() == Kind::ARRAY) {
    child.set_name(std::string());
  } else if (kind() != Kind::OBJECT) {
    return;
  }
  append_child() = std::move(child);
}

// --- numbers -------------------------------------------------------------------

void JSONNode::set_parsed_double(double value, std::string_view literal, LiteralPool* pool) {
  // A text that is the shortest form of its value needs no keeping: it is
  // written again exactly.
  if (JSONWriter::writes_as(value, literal)) {
    set_kind(Kind::DOUBLE);
    _value.real = value;
  } else if (literal.size() <= sizeof _value.text) {
    set_kind(Kind::INLINE_TEXT);
    _value = Value{};
    std::memcpy(_value.text, literal.data(), literal.size());
  } else {
    set_kind(Kind::SHARED_TEXT);
    _value.shared = pool->add(literal);
  }
}

std::string_view JSONNode::number_text() const {
  if (kind() == Kind::SHARED_TEXT) return std::string_view(_value.shared->text(), _value.shared->length);
  // A number's text holds no NUL byte; unused bytes are 0.
  const std::size_t length = std::find(_value.text, _value.text + sizeof _value.text, '\0') - _value.text;
  return std::string_view(_value.text, length);
}

double JSONNode::text_value() const {
  const std::string_view text = number_text();
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parser took the text, so it is a number within the double range;
  // only a value too small for a double is reported, and it is a zero.
  if (result.ec == std::errc::result_out_of_range) return text.front() == '-' ? -0.0 : 0.0;
  return value;
}

// --- conversions -------------------------------------------------------------------

bool JSONNode::as_bool() const {
  switch (kind()) {
    case Kind::BOOL:
    case Kind::INT64:
      return _value.integer != 0;
    case Kind::UINT64:
      return true;
    case Kind::DOUBLE:
      return _value.real != 0.0;
    case Kind::INLINE_TEXT:
    case Kind::SHARED_TEXT:
      return text_value() != 0.0;
    case Kind::STRING:
    case Kind::SHORT_STRING: {
      const std::string_view text = string_value();
      if (text == "true") return true;
      std::int64_t integer = 0;
      double real = 0.0;
      bool is_integer = false;
      if (!read_number_text(text, &integer, &real, &is_integer)) return false;
      return is_integer ? integer != 0 : real != 0.0;
    }
    default:
      return false;
  }
}

std::int64_t JSONNode::as_int64() const {
  switch (kind()) {
    case Kind::BOOL:
    case Kind::INT64:
      return _value.integer;
    case Kind::UINT64:
      return std::numeric_limits<std::int64_t>::max();
    case Kind::DOUBLE:
      return truncate_to_int64(_value.real);
    case Kind::INLINE_TEXT:
    case Kind::SHARED_TEXT:
      return truncate_to_int64(text_value());
    case Kind::STRING:
    case Kind::SHORT_STRING: {
      std::int64_t integer = 0;
      double real = 0.0;
      bool is_integer = false;
      if (!read_number_text(string_value(), &integer, &real, &is_integer)) return 0;
      return is_integer ? integer : truncate_to_int64(real);
    }
    default:
      return 0;
  }
}

int JSONNode::as_int() const {
  // Keeps the low 32 bits, as the wire format's 64-bit value is narrowed.
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(as_int64())));
}

double JSONNode::as_float() const {
  switch (kind()) {
    case Kind::BOOL:
    case Kind::INT64:
      return static_cast<double>(_value.integer);
    case Kind::UINT64:
      return static_cast<double>(_value.unsigned_integer);
    case Kind::DOUBLE:
      return _value.real;
    case Kind::INLINE_TEXT:
    case Kind::SHARED_TEXT:
      return text_value();
    case Kind::STRING:
    case Kind::SHORT_STRING: {
      std::int64_t integer = 0;
      double real = 0.0;
      bool is_integer = false;
      if (!read_number_text(string_value(), &integer, &real, &is_integer)) return 0.0;
      return is_integer ? static_cast<double>(integer) : real;
    }
    default:
      return 0.0;
  }
}

std::string JSONNode::as_string() const {
  switch (kind()) {
    case Kind::STRING:
    case Kind::SHORT_STRING:
      return std::string(string_value());
    case Kind::BOOL:
      return _value.integer != 0 ? "true" : "false";
    case Kind::NEGATIVE_ZERO:
      return "-0";
    case Kind::INLINE_TEXT:
    case Kind::SHARED_TEXT:
      return std::string(number_text());
    case Kind::INT64:
    case Kind::UINT64:
    case Kind::DOUBLE: {
      std::string text;
      JSONWriter::append_number(*this, &text);
      return text;
    }
    default:
      return std::string();
  }
}

JSONNode JSONNode::as_array() const {
  JSONNode array(get_name(), JSON_NODE_TYPE_ARRAY);
  for (const JSONNode& child : *this) {
    JSONNode element(child);
    element.set_name(std::string());
    array.append_child() = std::move(element);
  }
  array.shrink_children();
  return array;
}

std::string JSONNode::write() const { return JSONWriter::write(*this); }

}  // namespace zubsdk_lib
