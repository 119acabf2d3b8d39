// GNUstep base includes this header when blocks are enabled. On this system
// the blocks runtime is libBlocksRuntime, whose interface is <Block.h>.
#pragma once

#include <Block.h>
