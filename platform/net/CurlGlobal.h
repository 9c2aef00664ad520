#pragma once

// libcurl's global set-up, made once for the whole program before its first transfer, whichever
// client makes it.
void EnsureCurlGlobalInit();
