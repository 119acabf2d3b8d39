// ScheduleSerializer writes a Schedule or a Timer (DOMAIN_TYPE_SCHEDULE and
// DOMAIN_TYPE_TIMER). Which keys each option writes, in this order (an absent
// value writes no key, an unset one "none"):
//
//   key                        DEFAULT  ALL  CREATE  UPDATE
//   name, description            yes    yes   yes     yes
//   command                      yes    yes   yes     yes
//   localtime, else time         yes    yes   yes     yes
//   autodelete, status           yes    yes   yes     yes
//   recycle                             yes   yes
//   created                             yes
//   starttime (timers)                  yes
//   object named by identifier          yes
//
// The command is written by ClipActionSerializer (whole address). Only one
// time is written: the local pattern when held, else the UTC one (the
// bridge derives the other). The stored snapshot (ALL) keeps a timer's start
// time, so a timer reads back as a timer; request bodies leave it to the
// bridge. An option outside the list writes as DEFAULT. Stateless; any
// thread.
#pragma once

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class ScheduleSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

}  // namespace zubsdk
