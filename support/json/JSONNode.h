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
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  using const_iterator = std::vector<JSONNode>::const_iterator;

  // An unnamed JSON null.
  JSONNode();
  // An unnamed empty value of the type: null, "", 0, false, [] or {}.
  explicit JSONNode(JSONNodeType type);
  // Named scalars, ready to be pushed into an object (or, unnamed, into an
  // array). Integers stay integers when written; a double with an integral
  // value below 2^53 is written as an integer too ("254", never "254.0").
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
  JSONNode(JSONNode&& other) noexcept;
  JSONNode& operator=(const JSONNode& other);
  JSONNode& operator=(JSONNode&& other) noexcept;
  ~JSONNode();

  // --- type, name, size ---------------------------------------------------
  JSONNodeType get_type() const { return _type; }
  bool is_null() const { return _type == JSON_NODE_TYPE_NULL; }
  bool is_string() const { return _type == JSON_NODE_TYPE_STRING; }
  bool is_number() const { return _type == JSON_NODE_TYPE_NUMBER; }
  bool is_bool() const { return _type == JSON_NODE_TYPE_BOOL; }
  bool is_array() const { return _type == JSON_NODE_TYPE_ARRAY; }
  bool is_object() const { return _type == JSON_NODE_TYPE_OBJECT; }
  // True for a number that was read or built as an integer (not a double).
  bool is_integer() const { return _type == JSON_NODE_TYPE_NUMBER && _is_integer; }

  // The key in the parent object; "" for array elements and roots.
  const std::string& get_name() const { return _name; }
  void set_name(std::string name) { _name = std::move(name); }

  // Number of members or elements; 0 for scalars and null.
  std::size_t size() const { return _children.size(); }
  // True when an object or array has no children; always true for scalars.
  bool empty() const { return _children.empty(); }

  // --- children -------------------------------------------------------------
  // Members of an object (document or insertion order) or elements of an
  // array; nothing for scalars and null.
  const_iterator begin() const { return _children.begin(); }
  const_iterator end() const { return _children.end(); }
  // The index-th child. Precondition: index < size().
  const JSONNode& operator[](std::size_t index) const { return _children[index]; }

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
  // The value truncated towards zero to 64 bits (doubles outside the range
  // saturate, NaN gives 0); bool 0 or 1; a string holding a number text is
  // read as that number; anything else 0.
  std::int64_t as_int64() const;
  // The low 32 bits of as_int64().
  int as_int() const;
  // The value as a double; bool 0 or 1; a string holding a number text is
  // read as that number; anything else 0.
  double as_float() const;
  // A string's value; a number's literal text as written in the document
  // (or, for a built number, its shortest exact form); "true" or "false";
  // "" for null, objects and arrays.
  std::string as_string() const;
  // A copy as an unnamed-element array with this node's name: an array gives
  // its elements, an object its members (their names cleared); scalars and
  // null give an empty array.
  JSONNode as_array() const;

  // --- writing --------------------------------------------------------------
  // The node as compact JSON: no white space, members in order, the node's
  // own name not included. Ill-formed UTF-8 in names or strings is written as
  // U+FFFD; a NaN or infinite number is written as null.
  std::string write() const;

 private:
  friend class JSONTreeBuilder;  // fills parsed trees directly
  friend class JSONWriter;       // reads the number representation

  JSONNode(std::string name, JSONNodeType type);
  void set_integer(std::int64_t value);
  void set_double(double value);

  std::string _name;
  // A string's value, or the literal text of a parsed non-integer number
  // (empty for built numbers: their text is made when asked for).
  std::string _text;
  std::vector<JSONNode> _children;
  std::int64_t _integer = 0;  // integer numbers; 0 or 1 for bools
  double _double = 0.0;       // non-integer numbers
  JSONNodeType _type = JSON_NODE_TYPE_NULL;
  bool _is_integer = false;
};

}  // namespace zubsdk_lib
