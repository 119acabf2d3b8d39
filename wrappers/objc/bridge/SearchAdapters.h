// Keeps a core bridge's device-search adapters (FoundDevicesCallback) as
// long as the core bridge. The core calls an adapter until the core bridge is
// deleted (the end of a search comes on the search's own thread, and may
// still be on its way when the wrapper that started the search is gone) and
// never deletes it; so the wrappers hold their core bridge through a pointer
// whose last release deletes the core bridge first and its adapters after.
//
// keep_with_search_adapters() makes that pointer once; every bridge wrapper
// made over it, or over a pointer sharing its ownership (a child's keep-alive
// pointer, the wrapper cache's owner), takes its adapter with
// search_adapter_for(). An adapter whose wrapper is gone serves the next
// wrapper, so a core bridge has no more adapters than wrappers alive at once.
//
// Where the pointer handed in is not the core bridge's only owner (the
// application keeps another), the adapters go when the last wrapper pointer
// goes, which may be before the core bridge.
// Objective-C++ only.
#pragma once

#include <memory>

@class YQDBridge;

namespace zubsdk {
class IBridge;
}  // namespace zubsdk

namespace zubsdk_ios {

class FoundDevicesCallback;

// bridge itself when it already keeps search adapters; otherwise a pointer
// to the same core bridge (null when bridge is empty) that holds bridge and
// keeps the adapters. Any thread.
std::shared_ptr<zubsdk::IBridge> keep_with_search_adapters(std::shared_ptr<zubsdk::IBridge> bridge);

// An adapter for wrapper among those kept with bridge: one whose wrapper is
// gone, handed to wrapper with no observer, else a new one. Borrowed: valid
// while any pointer sharing bridge's ownership is held. Null when bridge
// does not keep search adapters. Any thread.
FoundDevicesCallback* search_adapter_for(const std::shared_ptr<zubsdk::IBridge>& bridge, YQDBridge* wrapper);

}  // namespace zubsdk_ios
