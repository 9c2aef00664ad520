/*
 * Pastes into the four name and shortcut boxes of the stack picker and the item dialog with
 * Ctrl+V, and checks the text left in the box and the warning shown. Every box runs through the
 * same cases, two just at the limit of 255 and two just over it, once replacing the whole text and
 * once adding to it. One message sink serves all of them, so each paste compares the number of
 * messages with the number before it.
 */
#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/forms/texts/Zasobnik.h"
#include "report/forms/texts/ZasobnikItem.h"
#include "report/texts/TextStackItemClass.h"
#include "tests/support/MessageSink.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// The stack file stores a name and a shortcut behind a one-byte length. The boxes cut a longer
// paste at 255 characters without a word; they keep a text of 255 whole and refuse a longer one
// whole, saying how much fits, with the box's text left as it was.
TEST(TextStackBoxesTest, ABoxKeepsAPasteOf255WholeAndRefusesALongerOneWholeSayingSo) {
  RegisterTextStackItemClass();
  TFZasobnik picker;
  picker.SetMode(TFZasobnik::kAddMode);
  picker.show();
  TFZasobnikItem item(new TKXDataClassObject(&DC_ZT_ITEM), nullptr);
  item.show();
  const struct {
    const char* box;
    QLineEdit* edit;
  } boxes[] = {{"the picker's \"Popis:\"", picker.KXStringEdit1},
               {"the picker's \"Zkratka:\"", picker.KXStringEdit2},
               {"the item dialog's \"Název:\"", item.KXStringEdit1},
               {"the item dialog's \"Zkratka:\"", item.KXStringEdit2}};
  // Eight characters 32 times make 256, cut to 255. The "ř" takes two bytes in UTF-8, so a limit
  // counting those bytes would wrongly refuse this text.
  const QString fits = QString::fromUtf8("Střecha ").repeated(32).left(255);
  const AnsiString message =
      "Do pole se vejde nejvýše 255 znaků; delší text pole nepřijme. Text v poli zůstal beze změny."_cp;
  // "Krovy" brings 250 characters to exactly 255, "Krovy!" to 256.
  const struct {
    const char* what;
    QString before;
    QString pasted;
    bool refused;
  } cases[] = {
      {"255 characters over the whole text", QStringLiteral("krov"), fits, false},
      {"256 characters over the whole text", QStringLiteral("krov"), fits + QStringLiteral("x"), true},
      {"a word after 250 characters", fits.left(250), QStringLiteral("Krovy"), false},
      {"a word that goes beyond 255 characters", fits.left(250), QStringLiteral("Krovy!"), true},
  };
  MessageSink messages;
  for (const auto& box : boxes) {
    for (const auto& c : cases) {
      const std::string where = std::string(box.box) + ", " + c.what;
      // setText puts the cursor at the end, so without a selection the paste is appended.
      box.edit->setText(c.before);
      if (c.before == QStringLiteral("krov")) box.edit->selectAll();
      QApplication::clipboard()->setText(c.pasted);
      const std::size_t said = messages.Shown().size();
      QTest::keyClick(box.edit, Qt::Key_V, Qt::ControlModifier);
      QApplication::processEvents();
      // The text expected if the paste is taken: it replaces the selected "krov", or follows the
      // 250 characters.
      const QString kept = c.before == QStringLiteral("krov") ? c.pasted : c.before + c.pasted;
      EXPECT_EQ(box.edit->text().toStdString(), (c.refused ? c.before : kept).toStdString()) << where;
      ASSERT_EQ(messages.Shown().size(), said + (c.refused ? 1 : 0)) << where;
      if (!c.refused) continue;
      EXPECT_EQ(messages.Shown().back().text, message) << where;
      EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp) << where;
      EXPECT_TRUE(messages.Shown().back().flags & MB_ICONWARNING) << where;
    }
  }
}

}  // namespace
