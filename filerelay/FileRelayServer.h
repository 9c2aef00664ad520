#pragma once

// The live control objects and class-factory locks that keep the server loaded.
void CountFileRelayObject(int change);
