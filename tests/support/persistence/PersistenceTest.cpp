/*
 * Checks that a fixed input string yields one exact encryption key and that disabling encryption
 * empties it; both calls act on shared static state, so their order matters.
 */
#include <gtest/gtest.h>

#include "support/crypto/Encoding.h"
#include "support/persistence/Persistence.h"

using zubsdk_lib::Encoding;
using zubsdk_lib::Persistence;

namespace {

TEST(PersistenceTest, KeyIsSha256OfTheMaterialAndOneZeroByte) {
  Persistence::enable_encryption("MWQ_ZOR_TIVdevice-1");
  // Pinned: every stored database depends on this derivation.
  EXPECT_EQ(Encoding::hex_encode(Persistence::get_encryption_key()),
            "fd15fc76c5bc7b049de9e4a4882ca509cb2835c34285ca936e1e3eb33bbc9195");

  Persistence::disable_encryption();
  EXPECT_EQ(Persistence::get_encryption_key(), "");
}

}  // namespace
