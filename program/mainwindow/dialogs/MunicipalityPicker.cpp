/*
 * Shows municipality records as table rows and ends with a number for the picked row. FillList
 * must run before Execute, or the list is empty; it keeps each record's item as hidden data on the
 * row. A double click and Enter both go through KXListView1DblClick, which turns that item into
 * the modal result.
 */
#include "MunicipalityPicker.h"

#include "framework/document/KXAppStatus.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

TFObce::TFObce(QWidget* owner) : TModalForm(owner) {
  setWindowTitle(AnsiToQString("Seznam nalezených obcí"_cp));
  auto* layout = new QVBoxLayout(this);
  KXListView1 = new QTreeWidget(this);
  KXListView1->setRootIsDecorated(false);
  KXListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  KXListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  KXListView1->header()->setSectionsClickable(false);
  KXListView1->setHeaderLabels({AnsiToQString("Část obce"_cp), AnsiToQString("Název obce"_cp), "Okres", "Kraj",
                                AnsiToQString("PSČ"_cp)});
  for (int column = 0; column < 4; ++column) KXListView1->setColumnWidth(column, 150);
  layout->addWidget(KXListView1);
  connect(KXListView1, &QTreeWidget::itemDoubleClicked, this, [this] { KXListView1DblClick(); });
  resize(800, 300);
}

TFObce::~TFObce() {
  if (KXLBasedApplication) KXLBasedApplication->DeletePopupWnd(this);
}

void TFObce::FillList(const TObecRecord* records) {
  KXListView1->clear();
  // The end is a null part name, so an empty name still makes a row; a null array gives an empty
  // list.
  for (const TObecRecord* record = records; record && record->partName; ++record) {
    auto* row = new QTreeWidgetItem(KXListView1);
    row->setText(0, AnsiToQString(record->partName));
    row->setText(1, AnsiToQString(record->municipality ? record->municipality : ""));
    row->setText(2, AnsiToQString(record->district ? record->district : ""));
    row->setText(3, AnsiToQString(record->region ? record->region : ""));
    row->setText(4, QString::number(record->postcode));
    row->setData(0, Qt::UserRole, QVariant::fromValue<quint32>(record->item));
  }
}

void TFObce::KXListView1DblClick() {
  const QTreeWidgetItem* row = KXListView1->currentItem();
  // A current row need not be selected, and an empty list has none; the dialog then stays open.
  if (!row || !row->isSelected()) return;
  // The base keeps a choice apart from the results of closing without one: item 25 gives 10025,
  // and item 0 still gives 10000.
  EndWith(kChoiceBase + int(row->data(0, Qt::UserRole).value<quint32>()));
}

void TFObce::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    KXListView1DblClick();
    return;
  }
  TModalForm::keyPressEvent(event);
}
