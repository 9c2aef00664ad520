/*
 * Drives one SANE device from library start to finished pages. A source must be selected before
 * the resolution or colour is set, and those settings belong to that open device, so selecting
 * again discards them. Acquiring starts each frame, reads it to its end and passes it to PutFrame
 * until the page is complete, then hands the page to the caller's event. Failures become
 * EScanError with the stage they happened in, while an empty feeder simply ends the scan.
 */
#include "Scanner.h"

#include "SaneFrames.h"
#include "SaneOptions.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <string>

namespace {

AnsiString StatusText(const char* what, SANE_Status status) { return AnsiString(what) + ": " + sane_strstatus(status); }

// Reads the frame under way to its end; the size is bounded so that a device that never ends
// cannot exhaust the memory.
std::string ReadFrameBytes(SANE_Handle handle) {
  std::string bytes;
  SANE_Byte buffer[32768];
  for (;;) {
    SANE_Int length = 0;
    const SANE_Status status = sane_read(handle, buffer, sizeof buffer, &length);
    if (status == SANE_STATUS_EOF) return bytes;
    if (status != SANE_STATUS_GOOD) throw EScanError(EScanError::ssAcquire, StatusText("sane_read", status));
    // A read may deliver fewer bytes than the buffer holds, so only the reported length is
    // appended. The limit is checked afterwards, so the total passes it by at most one buffer
    // before the error.
    bytes.append(reinterpret_cast<const char*>(buffer), std::size_t(length));
    if (static_cast<long long>(bytes.size()) > kMaxScanBytes)
      throw EScanError(EScanError::ssAcquire, "the scanned page is too large");
  }
}

// Source names are free text chosen by the device driver, so this looks for a case-sensitive part
// of the name. An empty name, as when the option could not be read, counts as no feeder.
bool IsFeeder(const std::string& source) {
  return source.find("ADF") != std::string::npos || source.find("Feeder") != std::string::npos;
}

}  // namespace

// Owns the open handle; null means there is nothing to close. A resolution of 0 means that none is
// known.
struct TScanner::TDevice {
  SANE_Handle Handle = nullptr;
  double XResolution = 0;
  double YResolution = 0;

  ~TDevice() {
    if (Handle) sane_close(Handle);
  }

  // Scans the frames of one page; false when the feeder holds no further page.
  bool ScanPage(QImage& page) {
    // A page may come as several frames, for example one per colour, and each needs its own start
    // and must be read to its end before the next. The same image is passed to PutFrame for all of
    // them until the device marks the last frame.
    for (;;) {
      const SANE_Status status = sane_start(Handle);
      if (status == SANE_STATUS_NO_DOCS) return false;
      if (status != SANE_STATUS_GOOD) throw EScanError(EScanError::ssAcquire, StatusText("sane_start", status));
      SANE_Parameters parameters;
      // Asked after the start, because only then are the parameters exact for this frame rather
      // than an estimate.
      if (sane_get_parameters(Handle, &parameters) != SANE_STATUS_GOOD)
        throw EScanError(EScanError::ssAcquire, "no scan parameters");
      const std::string bytes = ReadFrameBytes(Handle);
      std::string reason;
      if (!PutFrame(parameters, bytes, page, reason)) throw EScanError(EScanError::ssAcquire, reason);
      if (parameters.last_frame) return true;
    }
  }
};

TScanner::TScanner() {
  SANE_Int version = 0;
  configured_ = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
}

TScanner::~TScanner() {
  // Members are destroyed after this body, so without the reset the device would be closed after
  // sane_exit, which must be the last call to the library.
  device_.reset();
  if (configured_) sane_exit();
}

bool TScanner::IsConfigured() const { return configured_; }

std::vector<TScannerSource> TScanner::GetSources() const {
  std::vector<TScannerSource> sources;
  const SANE_Device** devices = nullptr;
  // SANE_FALSE asks for devices on the network as well as local ones. The list belongs to SANE and
  // ends with a null pointer.
  if (!configured_ || sane_get_devices(&devices, SANE_FALSE) != SANE_STATUS_GOOD || !devices) return sources;
  for (const SANE_Device** device = devices; *device; ++device) {
    const SANE_Device& d = **device;
    sources.push_back({d.name ? d.name : "", AnsiString(d.vendor ? d.vendor : "") + " " + (d.model ? d.model : "")});
  }
  return sources;
}

void TScanner::SelectSource(const AnsiString& name) {
  // The previous device is closed first, so when opening the new one fails no source remains
  // selected.
  device_.reset();
  if (!configured_) throw EScanError(EScanError::ssPrepare, "no scanner library");
  auto device = std::make_unique<TDevice>();
  const SANE_Status status = sane_open(name.c_str(), &device->Handle);
  if (status != SANE_STATUS_GOOD) {
    // Keeps the destructor from closing a handle that was never opened.
    device->Handle = nullptr;
    throw EScanError(EScanError::ssPrepare, StatusText("sane_open", status));
  }
  device_ = std::move(device);
}

void TScanner::SetResolution(double x, double y) {
  if (!device_) throw EScanError(EScanError::ssPrepare, "no source selected");
  const TSaneOptions options(device_->Handle);
  const auto both = options.Find(SANE_NAME_SCAN_RESOLUTION);
  const auto horizontal = options.Find(SANE_NAME_SCAN_X_RESOLUTION);
  const auto vertical = options.Find(SANE_NAME_SCAN_Y_RESOLUTION);
  // The common option takes x for both directions; a separate option then overrides its own axis.
  // A refused common value records 0, while a refused separate one keeps what was recorded before.
  if (both) device_->XResolution = device_->YResolution = options.SetNumber(*both, x).value_or(0);
  if (horizontal) device_->XResolution = options.SetNumber(*horizontal, x).value_or(device_->XResolution);
  if (vertical) device_->YResolution = options.SetNumber(*vertical, y).value_or(device_->YResolution);
}

void TScanner::SetTrueColor() {
  if (!device_) throw EScanError(EScanError::ssPrepare, "no source selected");
  const TSaneOptions options(device_->Handle);
  // A device without these options, or one that refuses the value, keeps its own setting and no
  // error is raised.
  if (const auto mode = options.Find(SANE_NAME_SCAN_MODE)) options.SetText(*mode, SANE_VALUE_SCAN_MODE_COLOR);
  // Eight bits a channel: the scanner's default may be one bit or sixteen.
  if (const auto depth = options.Find(SANE_NAME_BIT_DEPTH)) options.SetNumber(*depth, 8);
}

void TScanner::Acquire(const TAcquireEvent& onImage) {
  if (!device_) throw EScanError(EScanError::ssAcquire, "no source selected");
  const TSaneOptions options(device_->Handle);
  const auto source = options.Find(SANE_NAME_SCAN_SOURCE);
  const bool feeder = source && IsFeeder(options.GetText(*source));
  // Ends the scan on each way out, including an exception from a read or from the event. The
  // handle is a copy, so the event must not select another source while pages are coming.
  struct Cancel {
    SANE_Handle handle;
    ~Cancel() { sane_cancel(handle); }
  } cancel{device_->Handle};
  do {
    TScannedImage image{QImage(), device_->XResolution, device_->YResolution};
    if (!device_->ScanPage(image.Image)) return;
    // Only a feeder goes round again, until it reports no more documents; a flatbed would scan the
    // same sheet again without end.
    onImage(image);
  } while (feeder);
}
