#include "framework/editor/dialogs/MParTagProp.h"
#include "platform/rtl/text/AnsiString.h"
#include "program/mainwindow/dialogs/FindReplaceDialog.h"
#include "program/reportoutput/forms/FindDialog.h"
#include "program/startup/forms/CurrencyExchangeForm.h"
#include "report/forms/profiles/ProfilDotaz.h"
#include "tests/support/MessageSink.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// The program's plain line boxes kept the first 32 767 characters of a paste (Qt's default
// length) and dropped what was typed after them, without a word. What they hold goes into a
// text with no bound of its own, so each keeps a megabyte whole, with the keys typed after it.
TEST(LineBoxesTest, EveryLineBoxOfTheseWindowsKeepsAMegabytePastedWhole) {
  AnsiString searchText;
  const struct {
    const char* window;
    std::function<QDialog*()> make;
  } windows[] = {
      {"Najít a nahradit", [] { return new TFFindReplace; }},
      {"Vyhledat", [&searchText] { return new TFVyhledat(&searchText); }},
      {"Konverze měn", [] { return new TFCurrencyExchange; }},
      {"the profile manager's question", [] { return new TFProfilDotaz; }},
      {"Značka", [] { return new TFParTagProp; }},
  };
  const QString megabyte = QString::fromUtf8("Rodinný dům č. p. 12 ").repeated(50000);
  MessageSink messages;
  for (const auto& w : windows) {
    std::unique_ptr<QDialog> window(w.make());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    const QList<QLineEdit*> boxes = window->findChildren<QLineEdit*>();
    ASSERT_FALSE(boxes.isEmpty()) << w.window;
    for (QLineEdit* box : boxes) {
      const std::string where = std::string(w.window) + ", " + box->objectName().toStdString();
      box->clear();
      QApplication::clipboard()->setText(megabyte);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      QTest::keyClicks(box, "xy");
      QApplication::processEvents();
      ASSERT_EQ(box->text().size(), megabyte.size() + 2) << where;
      const bool whole = box->text() == megabyte + QStringLiteral("xy");
      EXPECT_TRUE(whole) << where;
    }
  }
  EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
