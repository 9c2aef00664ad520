#pragma once

#include <QObject>

class IProtocolCommandHost;

// The inspection protocols' commands, and the commands that switch an appraisal's kind or
// version or clean up its comparables.
class TProtocolCommands : public QObject {
 public:
  explicit TProtocolCommands(IProtocolCommandHost& host) : host_(host) {}

  void BNewProtokolClick();
  void SendProtokolClick();
  void Zmnitodhadnaprotokol1Click();
  void ChangeOdhadVersionClick();
  void OdstranitzodhadudetailnzznamydatabzeValuo1Click();

 private:
  IProtocolCommandHost& host_;
};
