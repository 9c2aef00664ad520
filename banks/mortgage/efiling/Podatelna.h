#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <memory>

class TKXDataObject;

// What a call to iPodatelna reports while its request goes out: the share sent, 0 to 100.
class TPodatelnaProgress {
 public:
  virtual ~TPodatelnaProgress() = default;
  virtual void ProgressBarPosition(unsigned percent) = 0;
};

// The client of the mortgage bank's e-filing service: the store of the filings made from this
// program and the progress display of the flow in progress. One lives for the whole run.
class TPodatelna {
 public:
  TPodatelna();
  ~TPodatelna();
  TPodatelna(const TPodatelna&) = delete;
  TPodatelna& operator=(const TPodatelna&) = delete;

  // The store "DC_HB_PODANI"; null until LoadPodatelnaData made it.
  TKXDataObject* Store() const { return store_.get(); }
  void SetStore(std::unique_ptr<TKXDataObject> store);

  // The user's data folder, ending with a separator, in which the store's files are kept.
  AnsiString DataFolder;
  // The display of the flow's progress; not owned, null when no flow runs.
  TPodatelnaProgress* Progress = nullptr;

 private:
  std::unique_ptr<TKXDataObject> store_;
};

// The program's one client.
TPodatelna& Podatelna();
