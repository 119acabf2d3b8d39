// clip::DoublePair is a nullable pair of CLIP doubles: the CIE xy
// chromaticity of a light state and its xy increment (see Object.h for the
// shared contract).
//
// Ownership: a set pair owns its two clip::Double components (x first, y
// second), held in the pair itself; get() returns a vector holding exactly
// these two pointers, which stay owned by the pair and live until the pair is
// cleared, assigned or destroyed. An unset pair owns nothing.
//
// A component is null only when the pair was built or assigned from a vector
// holding a null element; comparisons treat two null components as equal.
// Assigning an unset pair leaves the receiver unset (never set without its
// components).
#pragma once

#include "support/std/Vector.h"
#include "src/domain/types/clip/Double.h"
#include "src/domain/types/clip/Object.h"

namespace zubsdk {
namespace clip {

class DoublePair : public Object<zubsdk_lib::Vector<Double*>> {
 public:
  // Unset, owning nothing.
  DoublePair();

  // Set to two new Doubles x and y.
  DoublePair(double x, double y);

  // Set to clones of components[0] and components[1] (a null element gives a
  // null component); later elements are ignored. A vector of fewer than two
  // elements gives an unset pair.
  explicit DoublePair(const zubsdk_lib::Vector<Double*>& components);

  // Clones of the other's components and its none flag.
  DoublePair(const DoublePair& other);

  ~DoublePair() override;

  // As the constructor from a vector, after clear().
  DoublePair& operator=(const zubsdk_lib::Vector<Double*>& components);

  // clear(), then clones of the other's components when it is set; an unset
  // source leaves the receiver unset. Self-assignment does nothing.
  DoublePair& operator=(const DoublePair& other);

  // clear().
  DoublePair& operator=(None);

  // Does nothing while unset; otherwise deletes both components, frees the
  // vector's storage and unsets.
  void clear();

  using Object::operator==;
  using Object::operator!=;

  // Both unset: equal; one unset: different; both set: each component by
  // clip::Double equality.
  bool operator==(const DoublePair& other) const;
  bool operator!=(const DoublePair& other) const { return !(*this == other); }

  DoublePair* clone() const override { return new DoublePair(*this); }

 private:
  // Takes copies of first and second as the components and sets; a null
  // argument gives a null component.
  void assign(const Double* first, const Double* second);

  // The components' values, x and y. While set, _value holds a pointer to
  // each, or null for a null component; a pair is never moved bytewise, and
  // its copies point at their own.
  Double _first;
  Double _second;
};

}  // namespace clip
}  // namespace zubsdk
