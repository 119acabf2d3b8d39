// The native colour behind one Java ZubColor, keyed by that object's
// "sessionKey". The session owns the colour from construction until
// destroy; getColor hands out a pointer borrowed for as long as the caller
// holds the session (a shared_ptr from the registry). Reading a Color
// converts and caches inside it, so callers that share one session must not
// read it from two threads at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "src/utilities/Color.h"
#include "wrappers/java/jni/common/IJNI_Session.h"

namespace zubsdk {
namespace jni {

class ColorSession : public IJNI_Session {
 public:
  // Takes color over (null is kept as no colour).
  ColorSession(int64_t key, Color* color) : _key(key), _color(color) {}

  bool isCleanable() override { return _cleanable; }
  void destroy() override { _color.reset(); }
  void setCleanable(bool cleanable) override { _cleanable = cleanable; }
  int64_t getKey() override { return _key; }
  void setKey(int64_t key) override { _key = key; }

  // Null after destroy.
  Color* getColor() { return _color.get(); }
  // Takes color over in place of the one held (a colour created again).
  void replaceColor(Color* color) { _color.reset(color); }

 private:
  std::atomic<int64_t> _key;
  std::atomic<bool> _cleanable{false};
  std::unique_ptr<Color> _color;
};

}  // namespace jni
}  // namespace zubsdk
