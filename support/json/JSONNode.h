// A JSONNode is one value of a JSON document together with its name: the
// tree that every CLIP answer is read into and every request body is built
// in. Texts become trees through JSONWorker::parse; trees become compact text
// through write().
//
// Names: a member of an object is named by its key; array elements and roots
// are named "". Objects keep their members in document order when parsed and
// in insertion order when built, duplicates included: lookup finds the first
// member of a name, iteration sees them all.
//
// Ownership: a node owns its children by value. push_back copies (or moves)
// the child in; nothing handed out by a const accessor outlives the node.
// Operations never throw (beyond std::bad_alloc) and never have undefined
// behaviour on any value a peer can send.
//
// Threads: a node is a plain value. Several threads may read one node at the
// same time; a node being changed must not be read or changed elsewhere.
//
// Size: a node is 16 bytes, so a tree costs little more than its text even
// for a peer's document of a million small numbers. Numbers are held as a
// 64-bit integer (signed, or unsigned at and above 2^63, exact either way) or
// a double; a parsed number whose text differs from the shortest form of its
// value ("1.50", "1E2", "-0") keeps that text inline when it fits in 8
// bytes, else in storage shared by the numbers of one parse. Strings of up
// to 7 bytes are held inline, longer ones in one allocation each. Names are
// immutable and shared: the members of one parse that have the same key,
// nodes given the same name on one thread a short while apart, and copies
// of a node, hold one name. Children are one array per
// container.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zubsdk_lib {

enum JSONNodeType {
  JSON_NODE_TYPE_NULL = 0,
  JSON_NODE_TYPE_STRING = 1,
  JSON_NODE_TYPE_NUMBER = 2,
  JSON_NODE_TYPE_BOOL = 3,
  JSON_NODE_TYPE_ARRAY = 4,
  JSON_NODE_TYPE_OBJECT = 5
};

class JSONNode {
 public:
  using const_iterator = const JSONNode*;

  // An unnamed JSON null.
  JSONNode();
  // An unnamed empty value of the type: null, "", 0, false, [] or {}.
  explicit JSONNode(JSONNodeType type);
  // Named scalars, ready to be pushed into an object (or, unnamed, into an
  // array). Integers stay integers when written, unsigned ones up to 2^64-1
  // exactly; a double with an integral value below 2^53 is written as an
  // integer too ("254", never "254.0").
  JSONNode(std::string name, std::string value);
  JSONNode(std::string name, const char* value);  // null writes ""
  JSONNode(std::string name, bool value);
  JSONNode(std::string name, int value);
  JSONNode(std::string name, long value);
  JSONNode(std::string name, long long value);
  JSONNode(std::string name, unsigned int value);
  JSONNode(std::string name, unsigned long value);
  JSONNode(std::string name, unsigned long long value);
  JSONNode(std::string name, double value);
  JSONNode(std::string name, float value);

  JSONNode(const JSONNode& other);
  JSONNode(JSONNode&& other) noexcept : _head(other._head), _value(other._value) {
    other._head = 0;
    other._value = Value{};
  }
  JSONNode& operator=(const JSONNode& other);
  JSONNode& operator=(JSONNode&& other) noexcept;
  // An unnamed null (what a move leaves behind) holds nothing to let go.
  ~JSONNode() {
    if (_head != 0) release();
  }

  // --- type, name, size ---------------------------------------------------
  JSONNodeType get_type() const;
  bool is_null() const { return get_type() == JSON_NODE_TYPE_NULL; }
  bool is_string() const { return get_type() == JSON_NODE_TYPE_STRING; }
  bool is_number() const { return get_type() == JSON_NODE_TYPE_NUMBER; }
  bool is_bool() const { return get_type() == JSON_NODE_TYPE_BOOL; }
  bool is_array() const { return kind() == Kind::ARRAY; }
  bool is_object() const { return kind() == Kind::OBJECT; }
  // True for a number that was read or built as an integer (not a double).
  bool is_integer() const;

  // The key in the parent object; "" for array elements and roots.
  const std::string& get_name() const;
  void set_name(std::string name);

  // Number of members or elements; 0 for scalars and null.
  std::size_t size() const {
    const Children* block = children();
    return block != nullptr ? block->size : 0;
  }
  // True when an object or array has no children; always true for scalars.
  bool empty() const { return size() == 0; }

  // --- children -------------------------------------------------------------
  // Members of an object (document or insertion order) or elements of an
  // array; nothing for scalars and null.
  const_iterator begin() const {
    Children* block = children();
    return block != nullptr ? block->items() : nullptr;
  }
  const_iterator end() const { return begin() + size(); }
  // The index-th child. Precondition: index < size().
  const JSONNode& operator[](std::size_t index) const { return begin()[index]; }

  // The first member named exactly name (case matters), or null when there is
  // none. Arrays, scalars and null have no members. The pointer stays owned
  // by this node and is valid until the node changes.
  const JSONNode* find(std::string_view name) const;

  // Appends a copy (or the moved value) of child. In an object the child's
  // name becomes its key; in an array the name is cleared. Scalars and null
  // take no children: the call is ignored.
  void push_back(const JSONNode& child);
  void push_back(JSONNode&& child);

  // --- conversions ----------------------------------------------------------
  // A bool as is; a number is true when non-zero; a string is true when it
  // is "true" or a non-zero number text; null, objects and arrays are false.
  bool as_bool() const;
  // The value truncated towards zero to 64 bits (values outside the signed
  // range saturate, NaN gives 0); bool 0 or 1; a string holding a number text
  // is read as that number; anything else 0.
  std::int64_t as_int64() const;
  // The low 32 bits of as_int64().
  int as_int() const;
  // The value as a double; bool 0 or 1; a string holding a number text is
  // read as that number; anything else 0.
  double as_float() const;
  // A string's value; a number's literal text as written in the document
  // ("-0", "1.50", "18446744073709551615" as they stand; for a built number
  // its shortest exact form); "true" or "false"; "" for null, objects and
  // arrays.
  std::string as_string() const;
  // A string's bytes where the node keeps them (valid while it lives
  // unchanged); empty for every other kind.
  std::string_view string_value() const;
  // A copy as an unnamed-element array with this node's name: an array gives
  // its elements, an object its members (their names cleared); scalars and
  // null give an empty array.
  JSONNode as_array() const;

  // --- writing --------------------------------------------------------------
  // The node as compact JSON: no white space, members in order, the node's
  // own name not included. Numbers in their shortest exact form (integers,
  // unsigned ones included, digit for digit). Ill-formed UTF-8 in names or
  // strings is written as U+FFFD; a NaN or infinite number is written as null.
  std::string write() const;

 private:
  friend class JSONTreeBuilder;  // fills parsed trees directly
  friend class JSONWriter;       // reads the number representation

  // What the node holds; it decides which member of _value is in use.
  enum class Kind : std::uint8_t {
    NUL,             // nothing
    BOOL,            // integer 0 or 1
    STRING,          // string (null for "")
    SHORT_STRING,    // up to 7 bytes in text, the length in text[7]
    ARRAY,           // children (null while empty)
    OBJECT,          // children (null while empty)
    INT64,           // integer
    UINT64,          // unsigned_integer, at or above 2^63
    DOUBLE,          // real
    NEGATIVE_ZERO,   // the integer written "-0"; nothing stored
    INLINE_TEXT,     // a non-integer number by its text, up to 8 bytes in text
    SHARED_TEXT,     // the same, longer: shared points into a LiteralArena
  };
  // A container's children: the header of one malloc'd block that the
  // children follow. Nodes are moved about in it bytewise (realloc): a node
  // holds no pointer into itself and none to it is kept anywhere.
  struct Children {
    std::size_t size;
    std::size_t capacity;
    JSONNode* items() { return reinterpret_cast<JSONNode*>(this + 1); }
  };
  struct Name;           // a shared, immutable name (JSONNode.cpp)
  struct StringBlock;    // a long string's length and bytes (JSONNode.cpp)
  // Shares names among the members of one parse: a key seen a short while
  // before gets the name made for it then.
  class NameCache {
   public:
    NameCache() = default;
    NameCache(const NameCache&) = delete;
    NameCache& operator=(const NameCache&) = delete;
    ~NameCache();
    // The shared name of text with one reference for the caller, who hands
    // it to a node or lets it go (release_name); null for "".
    Name* share(std::string_view text);

   private:
    // A key has a set of two slots, the one used last first, so that two
    // keys that share a set (an object's identifier and a member name) do
    // not keep turning each other out.
    static constexpr std::size_t SETS = 256;
    static constexpr std::size_t WAYS = 2;
    static constexpr std::size_t SLOTS = SETS * WAYS;
    static constexpr std::size_t WORD_BITS = 64;
    Name* _slots[SLOTS] = {};  // each holds one reference
    // A bit for each slot that ever held a name: a short text's parse fills
    // a few slots, and letting the cache go visits only those.
    std::uint64_t _filled[SLOTS / WORD_BITS] = {};
  };
  // The names set_name gave nodes on this thread, shared with the nodes it
  // names next; made on first use and let go when the thread ends (null
  // from then on).
  static NameCache* built_names();
  struct LiteralArena;   // shared storage of long number texts (JSONNode.cpp)
  struct SharedLiteral;  // one text in a LiteralArena
  // The long number texts of one parse; the nodes given one keep it alive.
  class LiteralPool {
   public:
    LiteralPool() = default;
    LiteralPool(const LiteralPool&) = delete;
    LiteralPool& operator=(const LiteralPool&) = delete;
    ~LiteralPool();
    // The text copied into the pool, with one reference for its node.
    const SharedLiteral* add(std::string_view text);

   private:
    LiteralArena* _arena = nullptr;  // made on first use; one reference is the pool's
  };

  JSONNode(std::string name, JSONNodeType type);
  Kind kind() const { return static_cast<Kind>(_head & KIND_MASK); }
  void set_kind(Kind kind) { _head = (_head & ~KIND_MASK) | static_cast<std::uintptr_t>(kind); }
  Name* name_box() const { return reinterpret_cast<Name*>(_head & ~KIND_MASK); }
  void set_name_box(Name* box) { _head = reinterpret_cast<std::uintptr_t>(box) | (_head & KIND_MASK); }
  Children* children() const {
    return kind() == Kind::ARRAY || kind() == Kind::OBJECT ? _value.children : nullptr;
  }
  // A new default (null) child at the end; only for arrays and objects.
  JSONNode& append_child();
  // Gives an array's or object's block exactly the room its children take.
  void shrink_children();
  // Gives an array or object that has no children yet the count nodes at
  // items as its children, in a block with room for at least capacity: the
  // nodes are moved bytewise and left null, so destroying them frees nothing.
  void adopt_children(JSONNode* items, std::size_t count, std::size_t capacity);
  // Makes this node a string holding text.
  void set_string(std::string_view text);
  // A parsed non-integer number and its text as the document wrote it.
  void set_parsed_double(double value, std::string_view literal, LiteralPool* pool);
  // The text of an INLINE_TEXT or SHARED_TEXT number.
  std::string_view number_text() const;
  // The value of an INLINE_TEXT or SHARED_TEXT number.
  double text_value() const;
  void release();
  void copy_from(const JSONNode& other);
  // Lets go of one reference to name (null allowed).
  static void release_name(Name* name);

  // Name pointers are 16-byte aligned; the low bits hold the kind.
  static constexpr std::uintptr_t KIND_MASK = 0xF;

  union Value {
    std::int64_t integer;
    std::uint64_t unsigned_integer;
    double real;
    StringBlock* string;
    Children* children;
    const SharedLiteral* shared;
    char text[8];  // unused bytes are 0
  };

  std::uintptr_t _head = 0;  // Name* | Kind
  Value _value{};
};

}  // namespace zubsdk_lib
