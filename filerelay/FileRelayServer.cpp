/*
 * Hands out the one class factory, creates controls through it and counts what keeps the library
 * loaded. FileRelayCanUnloadNow reads two counters: the live controls, which their constructor and
 * destructor report, and the locks of FileRelayLockServer. A control starts with one reference and
 * is deleted by the release that drops the last.
 */
#include "filerelay/FileRelayServer.h"

#include "filerelay/ErrorInfo.h"
#include "filerelay/FileRelayObject.h"

#include <atomic>
#include <cstring>
#include <new>

struct FileRelayClassFactory {
  int unused = 0;
};

namespace {

std::atomic<int> liveFileRelayObjects{0};
std::atomic<int> fileRelayServerLocks{0};
FileRelayClassFactory theFileRelayFactory;

// The fields fill the structure without padding (4 + 2 + 2 + 8 = 16 bytes), so comparing raw bytes
// compares the values.
bool SameGuid(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }

}  // namespace

void CountFileRelayObject(int change) { liveFileRelayObjects.fetch_add(change); }

extern "C" {

FILERELAY_API HRESULT FileRelayGetClassObject(const GUID* clsid, FileRelayClassFactory** factory) {
  if (!factory) return E_POINTER;
  *factory = nullptr;
  if (!clsid || !SameGuid(*clsid, CLSID_FileRelay)) return CLASS_E_CLASSNOTAVAILABLE;
  *factory = &theFileRelayFactory;
  return S_OK;
}

FILERELAY_API HRESULT FileRelayCreateInstance(FileRelayClassFactory* factory, FileRelay** control) {
  if (!control) return E_POINTER;
  *control = nullptr;
  if (factory != &theFileRelayFactory) return E_INVALIDARG;
  return GuardFileRelayMember([&] {
    *control = new FileRelay();
    return S_OK;
  });
}

FILERELAY_API HRESULT FileRelayLockServer(FileRelayClassFactory* factory, int32_t lock) {
  if (factory != &theFileRelayFactory) return E_INVALIDARG;
  if (lock) {
    fileRelayServerLocks.fetch_add(1);
    return S_OK;
  }
  // An unlock without a lock must not let the count go below nothing.
  int locks = fileRelayServerLocks.load();
  // A failed exchange reloads locks with the current count. If two unlocks race at 1, one stores 0
  // and the other then sees 0 and stops.
  while (locks > 0 && !fileRelayServerLocks.compare_exchange_weak(locks, locks - 1)) {
  }
  return S_OK;
}

FILERELAY_API HRESULT FileRelayCanUnloadNow(void) {
  return liveFileRelayObjects.load() > 0 || fileRelayServerLocks.load() > 0 ? S_FALSE : S_OK;
}

FILERELAY_API uint32_t FileRelayAddRef(FileRelay* control) {
  return control ? control->references.fetch_add(1) + 1 : 0;
}

FILERELAY_API uint32_t FileRelayRelease(FileRelay* control) {
  if (!control) return 0;
  // fetch_sub answers the count before the subtraction: 1 gives 0 left, and the control is gone on
  // return.
  const uint32_t left = control->references.fetch_sub(1) - 1;
  if (left == 0) delete control;
  return left;
}

}
