// ParseResult is what every parse answers: a success flag, the model objects
// read (CLIP responses, devices, resources, states, configurations) and the
// error objects read, both lists in the order read.
//
// success starts true; only a parser that judges its input unreadable sets
// it false (ClipErrorParser always does). Error entries of an answer do not
// clear it: readers of answers count the errors, not the flag.
//
// Ownership: the result owns every object and error it holds and deletes
// what is still held when it dies. It is moved, never copied; a moved-from
// result holds no object and no error. take, take_first_domain_object and
// take_last_domain_object hand ownership to the caller.
//
// The lists grow amortised (appending many results one by one stays linear)
// and are handed out at their final size. Not locked: one thread at a time.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/error/Error.h"
#include "support/std/UniqueVectorPtr.h"
#include "support/std/Vector.h"

namespace zubsdk {

class ParseResult {
 public:
  ParseResult() = default;
  ParseResult(ParseResult&& other) noexcept;
  ParseResult& operator=(ParseResult&& other) noexcept;
  ParseResult(const ParseResult&) = delete;
  ParseResult& operator=(const ParseResult&) = delete;
  ~ParseResult();

  bool success = true;

  // The objects and errors held, in order; the result keeps owning them.
  const std::vector<IDomainObject*>& get_domain_objects() const { return _domain_objects; }
  const std::vector<const Error*>& get_errors() const { return _errors; }
  std::size_t get_domain_object_count() const { return _domain_objects.size(); }
  std::size_t get_error_count() const { return _errors.size(); }

  // Appends and takes ownership; null is ignored.
  void add_domain_object(std::unique_ptr<IDomainObject> object);
  void add_error(std::unique_ptr<const Error> error);

  // Appends source's objects, then its errors, and ORs the success flags;
  // source is left empty (parser_util::merge_results).
  void append(ParseResult&& source);

  // The whole list of objects (T = IDomainObject) or of errors
  // (T = const Error), owned by the returned list; the result keeps an empty
  // list.
  template <typename T>
  zubsdk_lib::UniqueVectorPtr<T> take();

  // The first object (from the front) that is a T by dynamic type, removed
  // from the list and owned by the caller; null when there is none.
  template <typename T>
  std::unique_ptr<T> take_first_domain_object() {
    for (auto it = _domain_objects.begin(); it != _domain_objects.end(); ++it) {
      if (T* found = dynamic_cast<T*>(*it)) {
        _domain_objects.erase(it);
        return std::unique_ptr<T>(found);
      }
    }
    return nullptr;
  }

  // The same, scanning from the last object.
  template <typename T>
  std::unique_ptr<T> take_last_domain_object() {
    for (auto it = _domain_objects.rbegin(); it != _domain_objects.rend(); ++it) {
      if (T* found = dynamic_cast<T*>(*it)) {
        _domain_objects.erase(std::next(it).base());
        return std::unique_ptr<T>(found);
      }
    }
    return nullptr;
  }

  // Deletes every element of vector and empties it.
  template <typename T>
  static void clear(zubsdk_lib::Vector<T*>* vector) {
    if (vector == nullptr) {
      return;
    }
    for (T* element : *vector) {
      delete element;
    }
    vector->clear();
  }

 private:
  void delete_held();

  std::vector<IDomainObject*> _domain_objects;  // owned
  std::vector<const Error*> _errors;            // owned
};

template <>
zubsdk_lib::UniqueVectorPtr<IDomainObject> ParseResult::take<IDomainObject>();
template <>
zubsdk_lib::UniqueVectorPtr<const Error> ParseResult::take<const Error>();

}  // namespace zubsdk
