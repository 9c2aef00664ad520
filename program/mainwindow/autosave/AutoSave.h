#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <functional>
#include <vector>

class TKXAppStatus;
class TKXDataObject;
class TKXDocument;

// The periodic save of every open, writable document. A named document goes over its own
// file when the user keeps auto-save on; every other document (unnamed, restored and not yet
// saved by the user, or all of them with auto-save off) goes as a recovery copy into the
// recovery folder. The main thread turns each document into a memory image, then a worker
// writes the images while the main thread waits.
class TAutoSave {
 public:
  // What a run needs of the program around it.
  struct Environment {
    // Whether the program is the foreground application.
    std::function<bool()> applicationActive;
    // Lets pending window messages run between two documents.
    std::function<void()> processMessages;
    std::function<void(const TKXString& caption, const TKXString& text)> showProgress;
    std::function<void()> hideProgress;
    // Shows the low-memory message and writes the recovery copies before the program ends.
    std::function<void(const TKXString& message)> lowMemoryExit;
    // Runs the work on a worker thread of lowered priority and waits for its end; raises
    // std::system_error when no worker can be made.
    std::function<void(const std::function<void()>& work)> runWorker;
    // Milliseconds of a steady clock.
    std::function<std::uint64_t()> tickCount;
  };

  TAutoSave(TKXAppStatus& status, Environment environment);

  // One run (the timer's tick). Raises EKXException when the worker cannot be started; the
  // earlier copies are then still in the recovery folder.
  void Run();
  // The application lost the foreground.
  void ApplicationDeactivated() { AutoSavedWhileInactive = false; }

  // A run saved since the application was last deactivated.
  bool AutoSavedWhileInactive = false;
  // A save ran out of memory and the program is ending: no further run.
  bool LowMemoryExit = false;
  // A run is in progress.
  bool Busy() const { return busy_; }

  // The environment of the running program: a std::thread at lowered priority, the steady clock.
  static void RunOnWorker(const std::function<void()>& work);
  static std::uint64_t SteadyTickCount();

 private:
  // Prepares the images; false when memory ran out and the program is ending. Without a
  // recovery folder of the user's own, the documents that would go there are left out.
  bool PrepareImages(bool ownFiles, bool ownRecoveryDir, std::vector<TKXString>& recoveryNames);
  // One document's image, for its own file when the target is empty; false as PrepareImages.
  bool PrepareImage(TKXDocument& document, const TKXString& target);
  // Makes anew the images meant for the recovery folder, once a copy was written there while the
  // run let messages through (the session's end writes them): an image made before would go
  // over a newer copy. False as PrepareImages.
  bool RenewRecoveryImages(const TKXString& recoveryDir);
  void WriteImages();

  TKXAppStatus& status_;
  Environment environment_;
  bool busy_ = false;
};
