#include "ProcessEnd.h"

#include "framework/document/KXConfig.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

ProcessEndAction installedAction;

}  // namespace

ProcessEndAction SetProcessEndAction(ProcessEndAction action) { return std::exchange(installedAction, std::move(action)); }

void EndProcess(int exitCode) {
  if (installedAction) {
    installedAction(exitCode);
    return;
  }
  // The controls' configuration is a static object, which the end reclaims: freeing it would
  // abort the end instead.
  Globals = nullptr;
  std::fflush(nullptr);
  std::_Exit(exitCode);
}
