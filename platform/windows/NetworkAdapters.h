// The Windows body of Network reads the adapter list with the IP Helper
// function GetAdaptersInfo. It calls it through a replaceable function
// pointer, so that tests can hand it adapter chains of their own (built from
// the real IP_ADAPTER_INFO records) and force the buffer-too-small answer or
// a failure.
//
// Windows only. Any thread may read the seam; tests set it while no other
// thread lists interfaces.
#pragma once

#include <winsock2.h>
// winsock2.h before the IP Helper header, which pulls in windows.h.
#include <iphlpapi.h>

namespace zubsdk_lib {
namespace windows_network {

// The shape of GetAdaptersInfo: fills the buffer (its size in *size) with
// the adapter chain and answers ERROR_SUCCESS; ERROR_BUFFER_OVERFLOW with the
// size needed in *size; another error code on failure.
using GetAdaptersInfoFunction = ULONG(WINAPI*)(PIP_ADAPTER_INFO adapters, PULONG size);

// Room for one adapter record: the first call's buffer size.
constexpr ULONG INITIAL_ADAPTER_BUFFER_SIZE = sizeof(IP_ADAPTER_INFO);

// Replaces the function Network calls; null restores GetAdaptersInfo.
void set_get_adapters_info(GetAdaptersInfoFunction function);

}  // namespace windows_network
}  // namespace zubsdk_lib
