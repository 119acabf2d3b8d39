// The platform log of the binding: one entry per call, the whole text of it
// (no splitting, no prefix of its own). Thread-safe.
//
// Apple body: NSLog(@"%@", text). Linux body: a replaceable sink, standard
// error by default (GNUstep's NSLog adds a prefix of its own and is not used).
#pragma once

#include <functional>
#include <string>

namespace zubsdk_ios {

void platform_log(const std::string& entry);

// Linux only. Replaces the sink that receives each entry; an empty function
// restores standard error. The sink is called on the logging thread, under
// the log's own lock (entries never interleave), and must not log itself.
void set_platform_log_sink(std::function<void(const std::string&)> sink);

}  // namespace zubsdk_ios
