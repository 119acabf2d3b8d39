#include "src/domain/types/clip/Boolean.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const Boolean Boolean::CLIP_TRUE{true};
const Boolean Boolean::CLIP_FALSE{false};

}  // namespace clip
}  // namespace zubsdk
