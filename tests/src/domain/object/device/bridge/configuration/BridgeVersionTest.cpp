#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/domain/types/clip/String.h"

namespace {

using namespace zubsdk;

constexpr CompareVersionOperation LESS = COMPARE_VERSION_LESS;
constexpr CompareVersionOperation LESS_OR_EQUAL = COMPARE_VERSION_LESS_OR_EQUAL;
constexpr CompareVersionOperation GREATER = COMPARE_VERSION_GREATER;
constexpr CompareVersionOperation GREATER_OR_EQUAL = COMPARE_VERSION_GREATER_OR_EQUAL;
constexpr CompareVersionOperation EQUAL = COMPARE_VERSION_EQUAL;
constexpr CompareVersionOperation ALL[] = {LESS, LESS_OR_EQUAL, GREATER, GREATER_OR_EQUAL, EQUAL};

// The answers of the five operations for one pair, in the order of ALL.
struct Answers {
  bool less, less_or_equal, greater, greater_or_equal, equal;
};
constexpr Answers OLDER{true, true, false, false, false};
constexpr Answers SAME{false, true, false, true, true};
constexpr Answers NEWER{false, false, true, true, false};

struct CompareCase {
  const char* version;
  const char* other;
  Answers answers;
};

const CompareCase COMPARE_CASES[] = {
    // The newer scene formats start at 1.11.0.
    {"1.11.0", "1.11.0", SAME},
    {"1.12", "1.11.0", NEWER},
    {"2.0", "1.11.0", NEWER},
    {"1.10.9", "1.11.0", OLDER},
    {"1.9.0", "1.11.0", OLDER},  // numbers, not bytes: 9 < 11
    {"1.20", "1.3", NEWER},
    // A prefix is older; the count decides once the common part is equal.
    {"1.11", "1.11.0", OLDER},
    {"1.2", "1.2.0", OLDER},
    {"1.2.0", "1.2", NEWER},
    // Leading zeros do not matter, in either text.
    {"1.011", "1.11", SAME},
    {"01.2", "1.02", SAME},
    // Decimal whatever the prefix: "010" is ten, not octal eight.
    {"1.010", "1.9", NEWER},
    // A component that is not a number compares by bytes, against anything.
    {"1.2b", "1.2a", NEWER},
    {"1.2b", "1.10", NEWER},  // '2' > '1'
    {"1.9", "1.10a", NEWER},  // '9' > '1'
    {"1.0x10", "1.9", OLDER},  // not hexadecimal: '0' < '9'
    {"1.-1", "1.0", OLDER},   // no negative numbers: '-' < '0'
    // Cut at "." and "_r", empty pieces dropped.
    {"1.2_r3", "1.2.3", SAME},
    {"1.2_r3", "1.2.4", OLDER},
    {"1..2", "1.2", SAME},
    {"1.2.", "1.2", SAME},
    // A text without separators is one component, an empty one reads 0.
    {"", "0", SAME},
    {"", "1.11.0", OLDER},
    {"", "", SAME},
    // Numbers beyond 64 bits compare as bytes.
    {"1.99999999999999999999", "1.100000000000000000000", NEWER},
    {"18446744073709551615", "18446744073709551614", NEWER},
};

TEST(BridgeVersionTest, CompareVersionOrdersComponentsThenCounts) {
  for (const CompareCase& c : COMPARE_CASES) {
    SCOPED_TRACE(std::string(c.version) + " against " + c.other);
    const bool wanted[] = {c.answers.less, c.answers.less_or_equal, c.answers.greater, c.answers.greater_or_equal,
                           c.answers.equal};
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(wanted[i], BridgeVersion::compare_version(c.version, ALL[i], c.other)) << "operation " << ALL[i];
    }
  }
}

TEST(BridgeVersionTest, NullTextsAnswerFalseAndOtherOperationsTrue) {
  for (CompareVersionOperation operation : ALL) {
    EXPECT_FALSE(BridgeVersion::compare_version(nullptr, operation, "1.0"));
    EXPECT_FALSE(BridgeVersion::compare_version("1.0", operation, nullptr));
  }
  const auto seven = static_cast<CompareVersionOperation>(7);
  const auto negative = static_cast<CompareVersionOperation>(-1);
  for (const CompareCase& c : COMPARE_CASES) {
    EXPECT_TRUE(BridgeVersion::compare_version(c.version, seven, c.other)) << c.version << " " << c.other;
    EXPECT_TRUE(BridgeVersion::compare_version(c.version, negative, c.other)) << c.version << " " << c.other;
  }
  EXPECT_FALSE(BridgeVersion::compare_version(nullptr, seven, "1.0"));
}

TEST(BridgeVersionTest, CompareUsesTheClipVersionAndIsFalseWithoutOne) {
  const clip::String set("1.12.0");
  const clip::String empty("");
  const clip::String unset;
  const BridgeVersion newer(nullptr, &set, nullptr, nullptr);
  EXPECT_TRUE(newer.compare(GREATER_OR_EQUAL, "1.11.0"));
  EXPECT_FALSE(newer.compare(LESS, "1.11.0"));
  EXPECT_FALSE(newer.compare(GREATER, nullptr));

  // Set but empty: the version 0.
  const BridgeVersion zero(nullptr, &empty, nullptr, nullptr);
  EXPECT_FALSE(zero.compare(GREATER_OR_EQUAL, "1.11.0"));
  EXPECT_TRUE(zero.compare(LESS, "1.11.0"));

  // Absent or unset: false for all five operations (and for an operation
  // outside the list), EQUAL included, whatever the text.
  const BridgeVersion absent;
  const BridgeVersion unset_version(nullptr, &unset, nullptr, nullptr);
  for (const BridgeVersion* version : {&absent, &unset_version}) {
    for (CompareVersionOperation operation : ALL) {
      EXPECT_FALSE(version->compare(operation, "1.11.0")) << operation;
      EXPECT_FALSE(version->compare(operation, "")) << operation;
    }
    EXPECT_FALSE(version->compare(static_cast<CompareVersionOperation>(7), "1.0"));
  }
}

TEST(BridgeVersionTest, KeepsItsIdentifierThroughCloneAndMerge) {
  const clip::String id("bridge-version");
  const clip::String other_id("other");
  const clip::String clip_version("1.50.0");
  const clip::String firmware("1950207110");
  BridgeVersion parent_object;
  IDomainObject* const parent = &parent_object;

  BridgeVersion version(&id, &clip_version, &firmware, nullptr);
  EXPECT_EQ(DOMAIN_TYPE_BRIDGE_CONFIGURATION_VERSION, version.get_type());
  EXPECT_TRUE(version.is_of_type(DOMAIN_TYPE_BRIDGE_CONFIGURATION_VERSION));
  EXPECT_TRUE(version.is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
  EXPECT_FALSE(version.is_of_type(DOMAIN_TYPE_BRIDGE_VERSION));
  version.set_parent(parent);

  const std::unique_ptr<BridgeVersion> copy(version.clone());
  EXPECT_EQ(parent, copy->get_parent());
  ASSERT_NE(nullptr, copy->get_identifier());
  EXPECT_STREQ("bridge-version", copy->get_identifier()->get());
  EXPECT_TRUE(copy->equals(version));
  EXPECT_TRUE(version.equals(*copy));
  copy->set_parent(nullptr);
  version.set_parent(nullptr);

  // A merge takes the other's identifier, unlike the other parts.
  BridgeVersion receiver;
  const BridgeVersion source(&other_id, nullptr, nullptr, nullptr);
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver.update_internal(&source));
  ASSERT_NE(nullptr, receiver.get_identifier());
  EXPECT_STREQ("other", receiver.get_identifier()->get());
  EXPECT_EQ(nullptr, receiver.get_clip_version());

  // One without identifier leaves it.
  const BridgeVersion texts_only(nullptr, &clip_version, nullptr, nullptr);
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver.update_internal(&texts_only));
  EXPECT_STREQ("other", receiver.get_identifier()->get());
  EXPECT_STREQ("1.50.0", receiver.get_clip_version()->get());
}

}  // namespace
