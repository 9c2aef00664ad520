/*
 * Orders list lines and tree nodes by converting both texts to ANSI and comparing them with
 * str_cmp.
 */
#include "CollatedItems.h"

#include "core/text/KXString.h"
#include "platform/rtl/text/Cp1250Qt.h"

namespace {

bool Before(const QString& a, const QString& b) {
  return str_cmp(QStringToAnsi(a).c_str(), QStringToAnsi(b).c_str()) < 0;
}

}  // namespace

bool TCollatedListItem::operator<(const QListWidgetItem& other) const { return Before(text(), other.text()); }

// Column 0 decides, whichever column the tree sorts by.
bool TCollatedTreeItem::operator<(const QTreeWidgetItem& other) const { return Before(text(0), other.text(0)); }
