/*
 * Provides the empty table of ErrorType, whose numbers have no names or CLIP texts.
 */
#include "src/domain/types/clip/enumeration/ErrorType.h"

namespace zubsdk {
namespace clip {

namespace {

constexpr EnumerationTable<ErrorType> ERROR_TYPE_TABLE;

}  // namespace

const EnumerationTable<ErrorType>& ErrorType::get_table() { return ERROR_TYPE_TABLE; }

}  // namespace clip
}  // namespace zubsdk
