#pragma once
// The host interface runs each expansion with a token arena of its own and
// frees it when the output is sent. Benchmarks that expand in a loop do the
// same with this, so that each round reuses memory instead of growing it.
#include "platform/tokens/arena.h"

namespace vakto::bench {

struct ExpansionArena {
  TokenArena arena;
  ArenaScope scope{arena};
};

}  // namespace vakto::bench
