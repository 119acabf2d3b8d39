// The domain-object contract over the two compound lights, with their
// departures: merges refuse null as another kind (-103), replacing is
// merging, and compound lights are not fetched.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "test_support/domain/DomainObjectContract.h"
#include "test_support/domain/ModelSamples.h"

namespace {

using namespace zubsdk;
using zub_test::DomainObjectContract;
using zub_test::FetchKind;
using zub_test::ModelSamples;

// The group pointer goes in first and unchecked, so the compound needs a group or the list starts
// with null. The pointers are borrowed from the compound and are valid only while it lives and
// keeps these members.
template <typename T>
std::vector<const IDomainObject*> group_and_members(const T& compound) {
  std::vector<const IDomainObject*> children{compound.get_group()};
  for (const IDevice* member : compound.get_devices_internal()) {
    children.push_back(member);
  }
  return children;
}

TEST(CompoundContractTest, LightSourceKeepsThePatternWithItsDepartures) {
  DomainObjectContract<LightSource> contract;
  contract.make_full = [] { return ModelSamples::light_source(1); };
  // The identifier has to match a light of sample 1, whose first light is "100". The returned code
  // is dropped here, so with an identifier that matches nothing the object would stay unchanged
  // and the contract would compare two equal objects.
  contract.mutate = [](LightSource& source) {
    const clip::String first("100");
    source.delete_device(DOMAIN_TYPE_LIGHT, &first);
  };
  contract.make_other = [] { return ModelSamples::luminaire(); };
  contract.children = group_and_members<LightSource>;
  contract.null_merge_code = RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  contract.fetch = FetchKind::NOT_SUPPORTED;
  zub_test::expect_domain_object_contract(contract);
}

TEST(CompoundContractTest, LuminaireKeepsThePatternWithItsDepartures) {
  DomainObjectContract<MultiSourceLuminaire> contract;
  contract.make_full = [] { return ModelSamples::luminaire(1); };
  // Light 10100 sits inside one of the light sources, not directly in the luminaire, so this
  // mutation changes the object two levels down and the comparison has to reach that deep to
  // notice it.
  contract.mutate = [](MultiSourceLuminaire& luminaire) {
    const clip::String light("10100");
    luminaire.delete_light(&light);
  };
  contract.make_other = [] { return ModelSamples::light_source(); };
  contract.children = group_and_members<MultiSourceLuminaire>;
  contract.null_merge_code = RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  contract.fetch = FetchKind::NOT_SUPPORTED;
  zub_test::expect_domain_object_contract(contract);
}

}  // namespace
