// The cadastre readers of WebDesk over the answers of their page scripts: the first byte
// chooses the reader (0 the parcel page, 1 the owners table, 2 the parcel filter, 3 the whole
// title deed); the rest are the answers, one after another, separated by the byte 0x1E, as
// UTF-8 text. Every record read is released again; a list never holds more records than the
// table had rows.
#include "FuzzInput.h"

#include "platform/rtl/files/Stream.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/KnRecords.h"
#include "webdesk/cadastre/KnTableRows.h"
#include "webdesk/cadastre/OwnersTable.h"
#include "webdesk/cadastre/ParcelPage.h"
#include "webdesk/cadastre/ParcelReaders.h"
#include "webdesk/cadastre/TitleDeedReader.h"

#include <QStringList>

#include <vector>

namespace kntablesfuzz {

// A page that answers every script with the next answer of the input ("null" once they are
// used up) and loads every address.
class FuzzKnPage : public TCadastreBrowser {
 public:
  explicit FuzzKnPage(QStringList answers) : answers_(std::move(answers)) {}

  int ExecuteScriptWait(const QString&, QString& answer) override {
    answer = answers_.isEmpty() ? QStringLiteral("null") : answers_.takeFirst();
    return 0;
  }
  int NavigateWait(const QString&, const QString&) override { return 0; }
  bool StopRequested() const override { return false; }
  void Log(const QString&) override {}
  void PrepareRun() override {}
  void SetWorkingText(const QString&) override {}
  bool MainBrowserVisible() const override { return false; }
  void ShowIdentityPrompt() override {}
  void EndIdentityPrompt(bool) override {}
  int LoadCaptcha(TMemoryStream&) override { return -1; }
  bool AskCaptchaCode() override { return false; }
  QString TypedCaptchaCode() const override { return QString(); }
  TKnParkedTargets& ParkedTargets() override { return parked; }
  void ClearStopRequest() override {}
  void HideForm() override {}
  bool RunManualMode(bool) override { return false; }
  void ShowTitleDeedPanel() override {}
  void SetDeedLabel(TKnDeedLabel, const QString&) override {}
  void ShowMainBrowser() override {}
  void OfferMapStore() override {}
  void AwaitStopRequest() override {}
  bool StoredMap(AnsiString&, QString&) override { return false; }
  void EndMapStore() override {}

  TKnParkedTargets parked;

 private:
  QStringList answers_;
};

QStringList KnFuzzAnswers(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).split(QChar(0x1E));
}

template <typename Record>
std::size_t KnListLength(Record** list) {
  std::size_t length = 0;
  while (list && list[length]) ++length;
  return length;
}

void FuzzKnParcelPage(std::string_view bytes) {
  FuzzKnPage page(KnFuzzAnswers(bytes));
  TPozemekItem* parcel = NewPozemekItem();
  ReadParcelPage(page, QStringLiteral("https://kn.test/p"), parcel, true);
  ReleaseKnParcel(parcel);
}

void FuzzKnOwners(std::string_view bytes) {
  const QString answer = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
  const std::vector<TKnOwnerRow> rows = KnOwnerRows(TKnTableRows(answer));
  TVlastnikItem** list = WebDeskNewList<TVlastnikItem>(rows.size());
  FillKnOwnerList(list, rows);
  if (KnListLength(list) > rows.size()) Broken("more owners than rows");
  ReleaseKnOwners(list);
}

void FuzzKnFilter(std::string_view bytes) {
  const QStringList answers = KnFuzzAnswers(bytes);
  const QStringList entries = KnParcelFilterEntries(answers.value(0));
  const TKnTableRows rows(answers.value(1));
  for (int row = 1; row <= rows.Count(); ++row) KnParcelFilterSelects(entries, rows.Text(row, "hodnota"));
}

void FuzzKnTitleDeed(std::string_view bytes) {
  FuzzKnPage page(KnFuzzAnswers(bytes));
  TLVItemResult* deed = static_cast<TLVItemResult*>(WebDeskAllocate(sizeof(TLVItemResult)));
  page.parked.TitleDeedTarget = &deed;
  ResolveLVWorker(page);
  ReleaseKnDeedLists(*deed);
  WebDeskRelease(deed);
}

TAXARO_FUZZ_ENTRY(kn_tables) {
  std::string_view bytes = BytesOf(data, size);
  const std::size_t live = WebDeskLiveBlocks();
  switch (TakeSelector(bytes) % 4) {
    case 0: FuzzKnParcelPage(bytes); break;
    case 1: FuzzKnOwners(bytes); break;
    case 2: FuzzKnFilter(bytes); break;
    default: FuzzKnTitleDeed(bytes); break;
  }
  if (WebDeskLiveBlocks() != live) Broken("a record read was not released whole");
  return 0;
}

}  // namespace kntablesfuzz
