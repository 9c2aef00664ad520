#pragma once

#include <string>

// Moves this process into a mount namespace of its own whose mounts are private, so that
// file systems a test mounts are seen by nobody else and vanish with the process. False, with
// the reason, where the system does not allow it (no privileges, a process with threads, or a
// chroot, whose root is no mount).
bool UsePrivateMounts(std::string& why);
