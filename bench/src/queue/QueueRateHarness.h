// The rate-limit benchmark's harness, shared by its transports (instant
// scripted answers, and a fake bridge on loopback): the LOCAL executor of a
// smart queue sends light-state updates (unicast) and group actions (group
// messages) through a connection that stamps the time of every request it
// is asked to send.
//
// - Saturation: a backlog of one kind is released at once. The send times
//   must never put more than 25 unicast messages in any 1000 ms, or 9 group
//   messages in any 3000 ms, and must reach that rate: the sustained count
//   per window, measured after the first window's burst, is reported and
//   must be at least 96% of the maximum. The stamps are taken when the item
//   hands its request to the connection, a little after the limiter counted
//   it; windows shorter by SEND_STAMP_LAG absorb that lag in the check.
// - 80% load: both kinds added evenly spaced at 80% of their limits for a
//   few seconds; the 99th percentile from add to send is compared with a
//   baseline run of the same schedule on an executor that ignores the
//   limits, run at the same time on a queue of its own. At most 5 ms may
//   be added; a busy machine's hiccups land on either queue at random, so
//   an attempt that breaches is repeated, up to three in all, and the best
//   counts.
// A breach or a failed item calls SkipWithError.
//
// The item kind is a parameter (ItemFactory), so the same rows run with
// the model's own light-state and group kinds.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "src/connection/BridgeConnectionOptions.h"
#include "src/domain/object/IBridgeResponseCallback.h"
#include "src/queue/queueitem/IQueueItem.h"

namespace zub_bench {

enum class MessageKind { UNICAST, GROUP };

// The item of kind for target id ("1" and up; a light for UNICAST, a group
// for GROUP) that reports to callback. It must send one message of its kind
// and address "/lights/<id>/state" or "/groups/<id>/action".
using ItemFactory = std::function<std::shared_ptr<zubsdk::IQueueItem>(MessageKind kind, const std::string& id,
                                                                      zubsdk::IBridgeResponseCallback* callback)>;

// The path the item of kind for id sends to.
std::string path_for(MessageKind kind, const std::string& id);

// ClipRequestItem's light-state update (type 4) and group action (type 10).
ItemFactory clip_request_items();

constexpr std::chrono::milliseconds SEND_STAMP_LAG{2};
constexpr double ADDED_P99_LIMIT_MS = 5.0;
constexpr int LOAD_ATTEMPTS = 3;
constexpr double SUSTAINED_RATE_FLOOR = 0.96;

// Where the queue's connection sends (the options are copied by each
// connection); whoever makes it also sees that every request is answered.
struct Transport {
  const zubsdk::BridgeConnectionOptions* options;
};

// Sends count items of kind at once and checks the windows; counters
// "max_in_window" (with the shortened windows), "per_window" (sustained),
// "of_limit" (per_window over the maximum) and "per_second".
void run_saturation(benchmark::State& state, const Transport& transport, const ItemFactory& factory,
                    MessageKind kind, int count);

// The 80% load run and its baseline; counters "p99_ms", "baseline_p99_ms",
// "added_p99_ms", "p99_ratio" (p99_ms over baseline_p99_ms), "items" and
// "attempts".
void run_load(benchmark::State& state, const Transport& transport, const ItemFactory& factory,
              std::chrono::milliseconds duration);

}  // namespace zub_bench
