#include "SectionSideBar.h"

#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>

#include <algorithm>

namespace {

constexpr int kSideBarPageRole = Qt::UserRole + 1;
constexpr int kSideBarCaptionRole = Qt::UserRole + 2;
// The room around an entry's picture and caption, inside its frame.
constexpr int kEntryPadding = 6;

// The entry's picture as it is in every state: the style would tint a selected picture with its
// highlight, which turns the bar's pictures on its dark ground into grey blots. A disabled bar
// still greys them, as every disabled control does.
QIcon SideBarEntryIcon(const QIcon& icon) {
  if (icon.isNull()) return icon;
  QIcon shown;
  for (const int size : {TKXSectionSideBar::kIconSize, 2 * TKXSectionSideBar::kIconSize}) {
    const QPixmap picture = icon.pixmap(QSize(size, size), QIcon::Normal);
    if (picture.isNull()) continue;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) shown.addPixmap(picture, mode);
  }
  return shown.isNull() ? icon : shown;
}

}  // namespace

TKXSectionSideBar::TKXSectionSideBar(QWidget* parent, int zoomPercentage)
    : QListWidget(parent), groupCaption_(QStringLiteral("Posudek")) {
  setViewMode(QListView::IconMode);
  setFlow(QListView::TopToBottom);
  setWrapping(false);
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setWordWrap(false);
  setUniformItemSizes(false);
  setSpacing(4);
  setIconSize(QSize(kIconSize, kIconSize));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  // A click leaves the focus in the section, whose edit must store its value first.
  setFocusPolicy(Qt::NoFocus);
  QFont font(QStringLiteral("Calibri"));
  font.setPointSizeF(kFontPointSize * (zoomPercentage > 0 ? zoomPercentage : 100) / 100.0);
  setFont(font);
  setStyleSheet(QStringLiteral(
      "QListWidget { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #000080, stop:1 #0000ff);"
      " color: white; }"
      "QListWidget::item { color: white; padding: 4px; border: 1px solid transparent; border-radius: 3px; }"
      "QListWidget::item:hover { border: 1px solid #a0c0ff; background: rgba(255, 255, 255, 40); }"
      "QListWidget::item:selected { border: 1px solid white; background: rgba(255, 255, 255, 70); color: white; }"));
}

QListWidgetItem* TKXSectionSideBar::AddEntry(const QString& caption, const QIcon& icon, TKXReviewInterfaceItem* page) {
  auto* entry = new QListWidgetItem(SideBarEntryIcon(icon), caption, this);
  entry->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
  entry->setData(kSideBarPageRole, QVariant::fromValue(static_cast<void*>(page)));
  entry->setData(kSideBarCaptionRole, caption);
  FitEntry(*entry);
  return entry;
}

TKXReviewInterfaceItem* TKXSectionSideBar::PageOf(const QListWidgetItem* entry) {
  return entry ? static_cast<TKXReviewInterfaceItem*>(entry->data(kSideBarPageRole).value<void*>()) : nullptr;
}

QString TKXSectionSideBar::CaptionOf(const QListWidgetItem* entry) {
  return entry ? entry->data(kSideBarCaptionRole).toString() : QString();
}

int TKXSectionSideBar::EntryWidth() const { return std::max(60, viewport()->width() - 2 * spacing()); }

// Every entry spans the bar. Its caption is broken into lines of the bar's width here rather
// than by the view, so that the entry's height holds every line; the caption's own line
// breaks stay.
void TKXSectionSideBar::FitEntry(QListWidgetItem& entry) const {
  const QFontMetrics metrics(font());
  // The item's padding and frame and the view's own margins take their share of the width.
  const int room = EntryWidth() - 2 * kEntryPadding - 16;
  QStringList lines;
  for (const QString& given : CaptionOf(&entry).split('\n')) {
    QString line;
    for (const QString& word : given.split(' ')) {
      const QString longer = line.isEmpty() ? word : line + ' ' + word;
      if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
    lines.push_back(line);
  }
  entry.setText(lines.join('\n'));
  const int picture = entry.icon().isNull() ? 0 : kIconSize + 4;
  entry.setSizeHint(QSize(EntryWidth(), picture + int(lines.size()) * metrics.lineSpacing() + 2 * kEntryPadding + 4));
}

void TKXSectionSideBar::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  bool refitted = false;
  for (int i = 0; i < count(); ++i) {
    const QSize before = item(i)->sizeHint();
    FitEntry(*item(i));
    refitted = refitted || item(i)->sizeHint() != before;
  }
  // The icon view resizes a refitted entry where it stands and moves none below it, so a
  // caption that now takes another line would lie under the next entry: lay the entries out
  // again, once the view is done with this resize.
  if (refitted) scheduleDelayedItemsLayout();
}
