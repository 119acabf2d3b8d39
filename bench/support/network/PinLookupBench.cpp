// The certificate-pin look-up every HTTPS transfer makes: the remembered
// answer for a host seen before against running the host patterns each time
// (the store's own look-up, which the remembered answer replaces), for a
// pinned and an unpinned host.
#include <benchmark/benchmark.h>

#include <string>

#include "support/network/CertificateStore.h"
#include "support/network/NetworkConfiguration.h"

namespace {

using zubsdk_lib::NetworkConfiguration;

const char* const URLS[] = {"https://api.cloud.example.com/v1/bridges", "https://192.0.2.10/api/config"};
const char* const HOSTS[] = {"api.cloud.example.com", "192.0.2.10"};

void BM_PinLookupRemembered(benchmark::State& state) {
  const std::string url = URLS[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(NetworkConfiguration::get_pinned_certificate(url));
  }
}
BENCHMARK(BM_PinLookupRemembered)->Arg(0)->Arg(1)->ArgName("unpinned");

// The patterns run for every look-up, as before the answers were remembered
// (the URL is not even parsed here).
void BM_PinLookupPatterns(benchmark::State& state) {
  const NetworkConfiguration::CertificateStore store;
  const std::string host = HOSTS[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.get_certificate(host));
  }
}
BENCHMARK(BM_PinLookupPatterns)->Arg(0)->Arg(1)->ArgName("unpinned");

}  // namespace
