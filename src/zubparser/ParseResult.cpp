/*
 * Keeps the objects and errors of a parse as raw owned pointers in two vectors and passes them on
 * without copying any. Every way out of a vector empties it, because delete_held deletes whatever
 * is still listed.
 */
#include "src/zubparser/ParseResult.h"

namespace zubsdk {

namespace {

// Moves the pointers into an owning list allocated once at its final size.
template <typename T>
zubsdk_lib::UniqueVectorPtr<T> hand_out(std::vector<T*>* held) {
  zubsdk_lib::UniqueVectorPtr<T> list;
  list.resize(held->size());
  for (std::size_t i = 0; i < held->size(); ++i) {
    list[i] = (*held)[i];
  }
  // The new list owns the pointers now; left here, they would be deleted a second time.
  held->clear();
  return list;
}

template <typename T>
void move_all(std::vector<T*>* from, std::vector<T*>* to) {
  // An empty target takes the whole buffer by swapping instead of copying pointers.
  if (to->empty()) {
    to->swap(*from);
  } else {
    to->insert(to->end(), from->begin(), from->end());
  }
  from->clear();
}

}  // namespace

ParseResult::ParseResult(ParseResult&& other) noexcept
    : success(other.success),
      _domain_objects(std::move(other._domain_objects)),
      _errors(std::move(other._errors)) {
  other._domain_objects.clear();
  other._errors.clear();
}

ParseResult& ParseResult::operator=(ParseResult&& other) noexcept {
  if (this != &other) {
    // Objects held so far must go before their pointers are overwritten, or they would leak.
    delete_held();
    success = other.success;
    _domain_objects = std::move(other._domain_objects);
    _errors = std::move(other._errors);
    other._domain_objects.clear();
    other._errors.clear();
  }
  return *this;
}

ParseResult::~ParseResult() { delete_held(); }

void ParseResult::delete_held() {
  for (IDomainObject* object : _domain_objects) {
    delete object;
  }
  for (const Error* error : _errors) {
    delete error;
  }
  _domain_objects.clear();
  _errors.clear();
}

void ParseResult::add_domain_object(std::unique_ptr<IDomainObject> object) {
  if (object != nullptr) {
    // Released only after push_back, so the unique_ptr still owns the object if growing the vector
    // throws.
    _domain_objects.push_back(object.get());
    object.release();
  }
}

void ParseResult::add_error(std::unique_ptr<const Error> error) {
  if (error != nullptr) {
    _errors.push_back(error.get());
    error.release();
  }
}

void ParseResult::append(ParseResult&& source) {
  // Appending to itself would end in the clear of move_all and lose the pointers undeleted.
  if (&source == this) {
    return;
  }
  success = success || source.success;
  move_all(&source._domain_objects, &_domain_objects);
  move_all(&source._errors, &_errors);
}

template <>
zubsdk_lib::UniqueVectorPtr<IDomainObject> ParseResult::take<IDomainObject>() {
  return hand_out(&_domain_objects);
}

template <>
zubsdk_lib::UniqueVectorPtr<const Error> ParseResult::take<const Error>() {
  return hand_out(&_errors);
}

}  // namespace zubsdk
