#pragma once

#include "filerelay/FileRelay.h"

#include <QObject>

#include <functional>
#include <string>
#include <thread>

class TFileRelayBar;

// The description of the error information the calling thread holds, taken; empty when none.
std::string TakenFileRelayFailure();

// One transfer of the control a bar shows, run on a thread of its own: the window that shows the
// bar goes on painting, taking in its size and the user's input, while the server keeps the
// transfer waiting. The control belongs to that thread until the transfer has returned, as the
// control's rules want: the bar is told there and shows it on its own thread, and what the
// transfer leaves (its error information, which is that thread's, the host key it recorded and
// what it did with earlier copies) is taken there too. The end is told on this object's thread.
class TFileRelayTransfer : public QObject {
 public:
  struct Outcome {
    HRESULT result = S_OK;
    // The description of the error the transfer left; empty when it left none.
    std::string failure;
    std::string recordedHostKeySha256;
    std::string settledCopies;
  };
  // An upload or a download of the control.
  using Transfer = std::function<HRESULT(FileRelay* control)>;

  // The bar outlives the transfer.
  explicit TFileRelayTransfer(TFileRelayBar& bar);
  // Waits for a transfer still running: the control may not go while it is in use.
  ~TFileRelayTransfer() override;

  // Starts `transfer` on the bar's control; `ended` hears its outcome once it has returned.
  void Start(Transfer transfer, std::function<void(const Outcome&)> ended);
  bool Running() const { return thread_.joinable(); }

 private:
  // Back on this object's thread once the transfer has returned.
  void End(const Outcome& outcome, const std::function<void(const Outcome&)>& ended);

  TFileRelayBar& bar_;
  FileRelay* control_ = nullptr;
  std::thread thread_;
};
