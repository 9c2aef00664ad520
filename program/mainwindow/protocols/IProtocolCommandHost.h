#pragma once

class TMainWindowAppStatus;

// What the protocol commands and the commands that change an appraisal's kind need of the
// main window.
class IProtocolCommandHost {
 public:
  // The program's documents and windows: the active appraisal, the questions asked.
  virtual TMainWindowAppStatus* TxrApplication() const = 0;
  // A new appraisal of the general methodology of the kind ("Druh odhadu"), shown in its window.
  virtual void CreateReview(int documentKind) = 0;

 protected:
  ~IProtocolCommandHost() = default;
};
