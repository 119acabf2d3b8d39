/*
 * Builds a sensor from the test family's sample and makes it answer a given catalogue entry. The
 * sample is needed only during construction and is freed on return.
 */
#include "objc/services/EntryDevice.h"

#include <memory>

#include "src/knowledgebase/object/DeviceInfo.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/TestSensorFamily.h"

namespace zub_test {
namespace {

class EntrySensor : public TestFamilySensor {
 public:
  EntrySensor(const zubsdk::Sensor* sample, const zubsdk::DeviceInfo& info) : TestFamilySensor(sample), _info(info) {}
  // Points into this sensor, so it is valid only while the sensor lives.
  const zubsdk::DeviceInfo* get_info() const override { return &_info; }

 private:
  zubsdk::DeviceInfo _info;
};

}  // namespace

zubsdk::IDevice* make_device_with_entry(const zubsdk::DeviceInfo& info) {
  std::unique_ptr<TestFamilySensor> sample = ModelSamples::test_family_sensor();
  return new EntrySensor(sample.get(), info);
}

}  // namespace zub_test
