#pragma once

#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/AnsiString.h"

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

// A failure of the scanner, while it was being prepared or while it scanned.
class EScanError : public Exception {
 public:
  enum TStage { ssPrepare, ssAcquire };
  EScanError(TStage stage, AnsiString message) : Exception(std::move(message)), Stage(stage) {}
  TStage Stage;
};

// A scanner the system offers: its device name and what it is.
struct TScannerSource {
  AnsiString Name;
  AnsiString Description;
};

// One acquired page: device-independent pixels with the resolutions they were scanned at.
struct TScannedImage {
  QImage Image;
  double XResolution = 0;
  double YResolution = 0;
};

// The scanner of the system (SANE): the list of sources, one chosen source with its requested
// resolution and colour, and the acquisition that hands over each scanned page. One object at
// a time; it holds the scanner library from construction to destruction.
class TScanner {
 public:
  TScanner();
  ~TScanner();
  TScanner(const TScanner&) = delete;
  TScanner& operator=(const TScanner&) = delete;

  // False when the scanner library could not start: no scanner is configured.
  bool IsConfigured() const;
  std::vector<TScannerSource> GetSources() const;
  // Opens the source; raises EScanError (ssPrepare) when it cannot.
  void SelectSource(const AnsiString& name);
  // Requests the resolution in dots per inch in both directions, as near as the source offers.
  void SetResolution(double x, double y);
  // Requests true colour where the source offers it.
  void SetTrueColor();

  using TAcquireEvent = std::function<void(const TScannedImage& image)>;
  // Scans a page (every page, from a document feeder) and hands each to the event; raises
  // EScanError (ssAcquire) when the scan fails.
  void Acquire(const TAcquireEvent& onImage);

 private:
  struct TDevice;
  bool configured_ = false;
  std::unique_ptr<TDevice> device_;
};
