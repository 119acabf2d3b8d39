// The roots a transfer trusts when no certificate is pinned for its host.
#pragma once

namespace zubsdk_lib {

// The three built-in trusted roots as PEM texts (each preceded by the
// authority's name and an underline), followed by a null entry.
extern const char* const CABUNDLE[];

// The texts of CABUNDLE joined into one PEM bundle, built once; what the TLS
// layer is given when a transfer uses the built-in roots.
const char* get_ca_bundle_pem();

}  // namespace zubsdk_lib
