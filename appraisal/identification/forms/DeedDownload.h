#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;
class TKXDataObject;

// Fetches a deed of the collection of deeds ("listina": its "Id" is ordered, its "IdRizeni"
// names the file) from the cadastre's report service into a PDF beside the appraisal's file,
// asking about the wait, the price and the opening. The report's state is asked by a timer,
// so the program keeps working meanwhile; the button that started the download stays disabled
// until it ends, so that one click orders (and charges) one deed. A download ends by itself.
class TDeedDownload : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPollPauseMs = 400;
  static constexpr int kPollsPerCycle = 21;

  // Starts the download over the button, which it disables until it ends.
  static void Start(QWidget* button, TKXDataObject& deed, const AnsiString& appraisalFile);

  // Opens the stored PDF; the desktop's viewer unless a test installs its own.
  using FileOpener = std::function<void(const AnsiString& path)>;
  static FileOpener SetFileOpener(FileOpener opener);

 private:
  TDeedDownload(QWidget* button, const AnsiString& deedId, const AnsiString& fileName, const AnsiString& folder);

  void Order();
  void Poll();
  void Ready();
  void Store(const AnsiString& bytes);
  void Finish();

  QPointer<QWidget> button_;
  AnsiString deedId_;
  AnsiString fileName_;
  AnsiString folder_;
  AnsiString reportId_;
  int polls_ = 0;
  bool waitCursor_ = false;
  QTimer timer_;
};
