/*
 * Builds the table of names and CLIP texts for the software-update states of a device. There are
 * no static objects to define, as the values are plain Enumeration<DeviceSoftwareUpdateStateType>
 * objects, so the file holds just the rows, the table over them and a free function that returns
 * it.
 */
#include "src/domain/types/clip/enumeration/DeviceSoftwareUpdateStateType.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

namespace {

// The member pointer is null in each row, so code that walks this table must not dereference or
// clone it; it has to work from the number instead. Number 3, for example, leads to the name
// "TRANSFERRING" and its CLIP text, but to no shared object.
constexpr EnumerationMember<Enumeration<DeviceSoftwareUpdateStateType>> DEVICE_SOFTWARE_UPDATE_STATE_TYPE_MEMBERS[] = {
    {nullptr, DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN, "UNKNOWN", Constants::Value::UNKNOWN, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NOT_UPDATABLE, "NOT_UPDATABLE", Constants::Value::NOT_UPDATABLE, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES, "NO_UPDATES", Constants::Value::NO_UPDATES, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, DEVICE_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING, "TRANSFERRING", Constants::Value::TRANSFERRING, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL, "READY_TO_INSTALL", Constants::Value::READY_TO_INSTALL, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, DEVICE_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING, "INSTALLING", Constants::Value::INSTALLING, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, DEVICE_SOFTWARE_UPDATE_STATE_TYPE_BATTERY_LOW, "BATTERY_LOW", Constants::Value::BATTERY_LOW, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, DEVICE_SOFTWARE_UPDATE_STATE_TYPE_IMAGE_REJECTED, "IMAGE_REJECTED", Constants::Value::IMAGE_REJECTED, ENUMERATION_TEXT_USE_READ_WRITE},
    {nullptr, DEVICE_SOFTWARE_UPDATE_STATE_TYPE_ERROR, "ERROR", Constants::Value::ERROR, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<Enumeration<DeviceSoftwareUpdateStateType>> DEVICE_SOFTWARE_UPDATE_STATE_TYPE_TABLE(DEVICE_SOFTWARE_UPDATE_STATE_TYPE_MEMBERS);

}  // namespace

const EnumerationTable<Enumeration<DeviceSoftwareUpdateStateType>>& get_device_software_update_state_table() { return DEVICE_SOFTWARE_UPDATE_STATE_TYPE_TABLE; }

}  // namespace clip
}  // namespace zubsdk
