/*
 * Defines the two link type objects and the constant table through which JSON code finds their
 * numbers, names and texts.
 */
#include "src/domain/types/clip/enumeration/ResourceLinkType.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const ResourceLinkType ResourceLinkType::NONE{RESOURCE_LINK_TYPE_ENUM_NONE};
const ResourceLinkType ResourceLinkType::LINK{RESOURCE_LINK_TYPE_ENUM_LINK};

namespace {

// NONE keeps a row although its text is null: its number and name can still be looked up, while
// ENUMERATION_TEXT_USE_NONE marks that there is no CLIP text to read or write.
constexpr EnumerationMember<ResourceLinkType> RESOURCE_LINK_TYPE_MEMBERS[] = {
    {&ResourceLinkType::NONE, RESOURCE_LINK_TYPE_ENUM_NONE, "NONE", nullptr, ENUMERATION_TEXT_USE_NONE},
    {&ResourceLinkType::LINK, RESOURCE_LINK_TYPE_ENUM_LINK, "LINK", Constants::Value::LINK, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<ResourceLinkType> RESOURCE_LINK_TYPE_TABLE(RESOURCE_LINK_TYPE_MEMBERS);

}  // namespace

const EnumerationTable<ResourceLinkType>& ResourceLinkType::get_table() { return RESOURCE_LINK_TYPE_TABLE; }

}  // namespace clip
}  // namespace zubsdk
