// clip::None is the "no value" tag of the nullable CLIP values: assigning it
// to a value unsets the value, comparing a value with it asks whether the
// value is unset.
//
//   value = clip::None();
//   if (value == clip::None()) { ... }
#pragma once

namespace zubsdk {
namespace clip {

struct None {};

}  // namespace clip
}  // namespace zubsdk
