#pragma once

#include "ScopedEnv.h"
#include "TempDir.h"

#include <string>

// SANE's own test device, configured in a folder that SANE_CONFIG_DIR names while the object
// lives: only the test backend is loaded, so no real scanner is probed. The options are lines
// of the backend's configuration ("three-pass true", ...). SANE keeps the configuration folder
// it found first for the whole process, so every device of a process uses one folder and
// writes its configuration there anew.
class SaneTestDevice {
 public:
  explicit SaneTestDevice(int devices = 1, const std::string& options = "")
      : env_("SANE_CONFIG_DIR", Configure(devices, options)) {}

  // No backend at all: the system offers no scanner.
  static std::string NoBackend() { return "-"; }

 private:
  static std::string Configure(int devices, const std::string& options) {
    static const TempDir dir;
    const bool none = options == NoBackend();
    dir.Write("dll.conf", none ? "" : "test\n");
    dir.Write("test.conf", "number_of_devices " + std::to_string(devices) +
                               "\nmode Gray\ndepth 8\nresolution 50.0\ntest-picture \"Color pattern\"\n" +
                               (none ? "" : options) + "\n");
    return dir.Path();
  }

  ScopedEnv env_;
};
