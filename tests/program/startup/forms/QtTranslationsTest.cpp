/*
 * Checks that a TQtTranslations object turns Qt's own texts and the default locale Czech for as
 * long as it lives. The inner blocks bound that lifetime, and the checks after them show that the
 * English button texts and the earlier locale are back.
 */
#include "program/startup/forms/QtTranslations.h"
#include "Shots.h"

#include <QAbstractButton>
#include <QLocale>
#include <QMimeDatabase>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

QString ButtonText(QMessageBox& box, QMessageBox::StandardButton which) {
  // Qt marks the shortcut letter with an ampersand inside the button text, which has to go before
  // the words can be compared.
  return box.button(which)->text().remove(QLatin1Char('&'));
}

TEST(QtTranslationsTest, QtDialogsSpeakCzechWhileInstalled) {
  struct ButtonCase {
    QMessageBox::StandardButton button;
    const char* czech;
    const char* english;
  };
  const ButtonCase cases[] = {{QMessageBox::Yes, "Ano", "Yes"}, {QMessageBox::No, "Ne", "No"}};
  {
    const TQtTranslations translations;
    ASSERT_TRUE(translations.Installed());
    QMessageBox box(QMessageBox::Question, "Upozornění", "Uložit změny?", QMessageBox::Yes | QMessageBox::No);
    for (const ButtonCase& c : cases) EXPECT_EQ(ButtonText(box, c.button), QString::fromUtf8(c.czech));
    box.show();
    EXPECT_TRUE(SaveShot(box.grab(), "taxaro_shell_messagebox.png"));
  }
  // Removed with the object: Qt's own texts come back.
  QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
  for (const ButtonCase& c : cases) EXPECT_EQ(ButtonText(box, c.button), QString::fromUtf8(c.english));
}

TEST(QtTranslationsTest, QtNamesKindsOfFilesInCzechWhileInstalled) {
  // Takes a copy of the default locale before the object exists, to compare with after its
  // destruction.
  const QLocale before;
  // Looked up before the translation starts, yet usable inside the block, because comment() picks
  // its language when it is called.
  const QMimeType unknown = QMimeDatabase().mimeTypeForName("application/octet-stream");
  {
    const TQtTranslations translations;
    EXPECT_EQ(QLocale().language(), QLocale::Czech);
    EXPECT_NE(unknown.comment(), "unknown") << "the open dialog's kind of an unknown file";
  }
  EXPECT_EQ(QLocale(), before);
}

}  // namespace
