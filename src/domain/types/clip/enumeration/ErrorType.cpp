#include "src/domain/types/clip/enumeration/ErrorType.h"

namespace zubsdk {
namespace clip {

namespace {

constexpr EnumerationTable<ErrorType> TABLE;

}  // namespace

const EnumerationTable<ErrorType>& ErrorType::get_table() { return TABLE; }

}  // namespace clip
}  // namespace zubsdk
