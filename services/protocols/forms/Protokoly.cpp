/*
 * Shows the appraisal's protocols in a list control and answers that control's events.
 * UpdateFromData stores the methodology and the list of records and attaches the list to the
 * control; the handlers then supply columns, rows, the permission to insert or delete, new records
 * and the opening of a protocol. Each filled row carries a pointer to its record, which is how a
 * handler gets from a row back to the data. The editor is reached only through an installed
 * function, so the page does not build that window itself.
 */
#include "services/protocols/forms/Protokoly.h"

#include "services/protocols/compute/ProtocolCreation.h"
#include "services/protocols/forms/ProtocolListRows.h"
#include "services/protocols/forms/ProtokolyItem.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXListItem.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QFont>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

constexpr int kProtocolListMargin = 8;
constexpr int kProtocolListMinWidth = 860;

TProtocolEditorOpener& InstalledProtocolEditorOpener() {
  // A static inside the function exists from the first call on, so the opener can be installed at
  // any point of the program's start.
  static TProtocolEditorOpener opener;
  return opener;
}

// Null when the row's object is not a data record, so callers test the result before they use it.
TKXDataObject* ProtocolOfRow(const TListItem* row) {
  return dynamic_cast<TKXDataObject*>(TKXDataSeq::ObjectOf(row));
}

// The row is looked up when the editor closes: rows move, and the list may be gone by then.
TProtocolRowRefresh ProtocolRowRefresh(TKXDataSeq* list, TKXDataObject* protocol) {
  // The protocol's address is only compared, never followed, so the function may still be called
  // after the record has been deleted; no row matches then.
  return [list = QPointer<TKXDataSeq>(list), protocol] {
    if (!list) return;
    for (int i = 0; i < list->Count(); ++i)
      if (ProtocolOfRow(list->Item(i)) == protocol) list->UpdateLine(list->Item(i));
  };
}

}  // namespace

TProtocolEditorOpener SetProtocolEditorOpener(TProtocolEditorOpener opener) {
  // The previous opener goes back to the caller, who can install it again later.
  return std::exchange(InstalledProtocolEditorOpener(), std::move(opener));
}

TFProtokoly::TFProtokoly(QWidget* owner) : TKXRiiFrame(owner) {
  setObjectName("FProtokoly");
  KXLabel1 = new TKXLabel(this);
  KXLabel1->setObjectName("KXLabel1");
  KXLabel1->SetText("Seznam protokolů o stavu stavby"_cp);
  QFont bold = KXLabel1->font();
  bold.setBold(true);
  KXLabel1->setFont(bold);
  KXDataSeq1 = new TKXDataSeq(this);
  KXDataSeq1->setObjectName("KXDataSeq1");
  KXDataSeq1->LastLineText = "Vložte další protokol ..."_cp;
  KXDataSeq1->OnSetColumns = [this](TKXDataSeq*, void*) { KXDataSeq1SetColumns(); };
  KXDataSeq1->OnFillItems = [this](TKXDataSeq*, TKXDataSeq*, TKXList*, void*) { KXDataSeq1FillItems(); };
  KXDataSeq1->OnUpdateItem = [this](TKXDataSeq*, TListItem* item, void*) { KXDataSeq1UpdateItem(item); };
  KXDataSeq1->OnCanInsertItem = [this](TKXDataSeq*, bool& can) { KXDataSeq1CanInsertItem(can); };
  KXDataSeq1->OnCreateItem = [this](TKXDataSeq*, TKXList*, TKXBasic* source, TKXBasic*& dest) {
    KXDataSeq1CreateItem(source, dest);
  };
  KXDataSeq1->OnCreateInterface = [this](TKXDataSeq*, TKXBasic* item) { KXDataSeq1CreateInterface(item); };
  KXDataSeq1->OnCanDeleteItem = [this](TKXDataSeq*, TKXBasic* item, bool& can) { KXDataSeq1CanDeleteItem(item, can); };
  KXDataSeq1->OnMoveLineUp = [this](QObject*, TKXList*, TListItem* item) { KXDataSeq1MoveLine(item, -1); };
  KXDataSeq1->OnMoveLineDown = [this](QObject*, TKXList*, TListItem* item) { KXDataSeq1MoveLine(item, 1); };
  resize(kProtocolListMinWidth, 420);
  // Comes after the handlers are set, so an event raised while the controls are being bound
  // already finds its handler.
  Loaded();
}

void TFProtokoly::resizeEvent(QResizeEvent* event) {
  TKXRiiFrame::resizeEvent(event);
  LayOutList();
}

void TFProtokoly::LayOutList() {
  // A frame 1000 wide gives the list 984; one 700 wide gives it 844, counted from the minimum of
  // 860, so the list then reaches beyond the frame.
  const int width = std::max(this->width(), kProtocolListMinWidth) - 2 * kProtocolListMargin;
  int y = kProtocolListMargin;
  KXLabel1->setGeometry(kProtocolListMargin, y, width, DefaultControlHeight + 4);
  y += DefaultControlHeight + 12;
  KXDataSeq1->setGeometry(kProtocolListMargin, y, width, std::max(height() - y - kProtocolListMargin, 120));
}

void TFProtokoly::UpdateFromData(std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t methodologyCode) {
  // The frame may have had no record when the constructor called Loaded(), so the binding is tried
  // again here.
  if (!GetDataObject()) Loaded();
  // Stored before the list is attached, because the caption of the value column is made from it.
  methodology_ = methodologyCode;
  TKXDataObject* data = GetDataObject();
  // The type is tested before the list is fetched. With no record, or no list under that name,
  // list_ is null, and the handlers that use it treat that as an empty page.
  list_ = data && data->TestData("Protokoly") == dtList ? data->GetList("Protokoly") : nullptr;
  LayOutList();
  KXDataSeq1->AttachedData(list_, this, nullptr);
}

void TFProtokoly::KXDataSeq1SetColumns() {
  // The first column holds the row's own caption, its number; the other five must stay in the
  // order of the cells from ProtocolRowCells, which are added by position.
  const struct {
    AnsiString caption;
    int width;
    Qt::Alignment alignment;
  } columns[] = {{"", 25, Qt::AlignLeft},
                 {"číslo protokolu"_cp, 120, Qt::AlignLeft},
                 {"datum", 80, Qt::AlignLeft},
                 {"rozestavěnost"_cp, 100, Qt::AlignRight},
                 {ProtocolValueColumnCaption(methodology_), 120, Qt::AlignRight},
                 {"poznámka"_cp, 400, Qt::AlignLeft}};
  for (const auto& column : columns)
    KXDataSeq1->AppendColumn(AnsiToQString(column.caption), column.width, column.alignment);
  KXDataSeq1->Column(5)->AutoSize = true;
  KXDataSeq1->update();
}

void TFProtokoly::ShowProtocolCells(TListItem& row) {
  TKXDataObject* protocol = ProtocolOfRow(&row);
  // Cleared first, because AddSubItem appends: an update would otherwise put five more cells
  // behind the old ones.
  row.ClearSubItems();
  if (!protocol) return;
  for (const AnsiString& cell : ProtocolRowCells(*protocol)) row.AddSubItem(AnsiToQString(cell));
}

void TFProtokoly::KXDataSeq1FillItems() {
  for (std::uint16_t i = 0; list_ && i < list_->GetCount(); ++i) {
    TListItem* row = KXDataSeq1->AddLine();
    row->SetCaption(QString::number(i + 1) + '.');
    row->ImageIndex = 0;
    // The record is set before the cells are filled, since ShowProtocolCells reads it back from
    // the row.
    TKXDataSeq::SetObject(row, list_->GetItem(i));
    ShowProtocolCells(*row);
  }
}

void TFProtokoly::KXDataSeq1UpdateItem(TListItem* item) {
  if (item) ShowProtocolCells(*item);
}

void TFProtokoly::KXDataSeq1CanInsertItem(bool& canInsert) {
  canInsert = true;
  TKXReview* document = FindDocumentContext(this);
  if (!document) return;
  // Shows a message for each refusal instead of stopping at the first, so the user learns of
  // everything that has to be filled in.
  for (int message : ProtocolInsertionRefusals(document->GetRootData())) {
    ShowMessageBox(ProtocolInsertionRefusalText(message), "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
    canInsert = false;
  }
}

void TFProtokoly::KXDataSeq1CreateItem(TKXBasic* source, TKXBasic*& dest) {
  dest = nullptr;
  TKXReview* document = FindDocumentContext(this);
  if (!document) return;
  // The new record is released from its smart pointer: whoever receives dest owns it from here on.
  // A source that is not a data record arrives as null.
  dest = CreateProtocolRecord(*document, dynamic_cast<TKXDataObject*>(source)).release();
}

void TFProtokoly::KXDataSeq1CreateInterface(TKXBasic* item) {
  auto* protocol = dynamic_cast<TKXDataObject*>(item);
  if (!GetDataObject()) Loaded();
  TKXReview* document = FindDocumentContext(this);
  if (!protocol || !document) return;
  TKXDataObject& root = document->GetRootData();
  // The price is written before the editor opens, so its controls bind to the current value.
  TakeAppraisalPriceIntoProtocol(root, *protocol);
  if (!InstalledProtocolEditorOpener()) return;
  InstalledProtocolEditorOpener()(*protocol, std::uint16_t(root.GetDword("Titulni strana.Metodika")),
                                  std::uint16_t(root.GetWord("Titulni strana.Typ nemovitosti")), *document,
                                  FindOwnerForm(this), ProtocolRowRefresh(KXDataSeq1, protocol));
}

void TFProtokoly::KXDataSeq1MoveLine(TListItem* item, int step) {
  TListItem* neighbour = KXDataSeq1->Item(KXDataSeq1->IndexOf(item) + step);
  if (!list_ || !neighbour || !ProtocolOfRow(item) || !ProtocolOfRow(neighbour)) return;
  // The data is swapped first and the rows only if that worked, so the screen and the list keep
  // the same order.
  if (!SwapProtocolsInList(*list_, TKXDataSeq::ObjectOf(item), TKXDataSeq::ObjectOf(neighbour))) return;
  // The rows exchange everything, their numbers included; the list numbers them anew when it
  // is filled again.
  item->SwapContent(*neighbour);
  // The neighbour's row now holds the moved protocol, so the focus follows the protocol and a
  // repeated command moves it further.
  KXDataSeq1->SetItemFocused(neighbour);
}

void TFProtokoly::KXDataSeq1CanDeleteItem(TKXBasic* item, bool& canDelete) {
  canDelete = ShowMessageBox("Opravdu chcete protokol smazat?"_cp, "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
  // An editor left open would keep editing the deleted record.
  if (canDelete) CloseProtocolEditorsOf(dynamic_cast<TKXDataObject*>(item));
}

// The frame takes the parent's width but at least the minimum: a parent 700 wide gives 860, one
// 1200 wide gives 1200. The height stays as the constructor set it.
TWinControl* CreateProtokolyFrame(TForm* owner, TWinControl* parent) {
  auto* frame = new TFProtokoly(FormOf(owner));
  frame->setParent(WidgetOf(parent));
  if (WidgetOf(parent))
    frame->resize(std::max(WidgetOf(parent)->width(), kProtocolListMinWidth), frame->height());
  return WinControlHandle(frame);
}
