#include "WindowCommandsFixture.h"

#include "app/mainwindow/window/ProgramTextStack.h"
#include "controls/buttons/KXButton.h"
#include "controls/edits/KXCheckBox.h"
#include "controls/labels/KXLabel.h"
#include "reporting/texts/MemoryTextStack.h"
#include "shell/forms/QtTranslations.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>
#include <set>

namespace {

// Common English captions of Qt's widgets and of programs, as whole words in any letter case;
// none of them is a Czech word.
const std::set<QString>& EnglishCaptionWords() {
  static const std::set<QString> words = {
      "all",      "apply",     "back",     "bitmap",   "black",    "blue",     "bold",      "break",
      "browse",   "cancel",    "center",   "close",    "color",    "colour",   "commands",  "copy",
      "cut",      "delete",    "denied",   "directory", "discard", "done",     "edit",      "error",
      "file",     "files",     "filter",   "find",     "font",     "gray",     "green",     "grey",
      "gridlines", "help",     "hide",     "image",    "images",   "insert",   "italic",    "left",
      "loading",  "new",       "next",     "open",     "options",  "page",     "paste",     "permission",
      "previous", "print",     "red",      "redo",     "replace",  "reset",    "right",     "save",
      "select",   "settings",  "show",     "size",     "table",    "underline", "undo",     "unknown",
      "view",     "warning",   "white",    "yellow",   "yes",
  };
  return words;
}

// The captions, titles, hints and list items a person reads in the widget (not what the user
// typed, nor the names of fonts).
void AddWidgetTexts(QWidget& widget, QStringList& texts) {
  texts << widget.windowTitle() << widget.toolTip();
  if (auto* button = qobject_cast<QAbstractButton*>(&widget)) texts << button->text();
  if (auto* label = qobject_cast<QLabel*>(&widget)) texts << label->text();
  if (auto* group = qobject_cast<QGroupBox*>(&widget)) texts << group->title();
  if (auto* line = qobject_cast<QLineEdit*>(&widget)) texts << line->placeholderText();
  if (auto* tabs = qobject_cast<QTabBar*>(&widget))
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i) << tabs->tabToolTip(i);
  if (auto* combo = qobject_cast<QComboBox*>(&widget); combo && !qobject_cast<QFontComboBox*>(combo))
    if (!combo->objectName().contains("Font", Qt::CaseInsensitive))
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  if (auto* list = qobject_cast<QListWidget*>(&widget))
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  if (auto* menu = qobject_cast<QMenu*>(&widget)) texts << menu->title();
  if (auto* label = dynamic_cast<TKXLabel*>(&widget)) texts << AnsiToQString(label->GetText());
  if (auto* button = dynamic_cast<TKXButton*>(&widget)) texts << AnsiToQString(button->GetCaption());
  if (auto* box = dynamic_cast<TKXCheckBox*>(&widget)) texts << AnsiToQString(box->GetText());
  // Hidden commands (reached by their keys only) show no caption.
  for (QAction* action : widget.actions())
    if (action->isVisible()) texts << action->text() << action->toolTip() << action->iconText();
}

// Every English caption word found in the program's windows, with the text it stands in.
std::vector<std::string> EnglishCaptions() {
  QStringList texts;
  for (QWidget* widget : QApplication::allWidgets()) AddWidgetTexts(*widget, texts);
  std::vector<std::string> found;
  static const QRegularExpression nonLetters("[^\\p{L}]+");
  for (const QString& text : texts) {
    QString plain = text;
    plain.remove('&');
    for (const QString& word : plain.split(nonLetters, Qt::SkipEmptyParts))
      if (EnglishCaptionWords().count(word.toLower())) {
        found.push_back(word.toStdString() + " in \"" + plain.toStdString() + "\"");
        break;
      }
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

class EnglishCaptionsTest : public WindowCommandsFixture {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    ZasobnikTextu = &stack;
  }
  void TearDown() override {
    ZasobnikTextu = nullptr;
    WindowCommandsFixture::TearDown();
  }

  TMemoryTextStack stack;
};

// The main window with its menus and tool bars, an appraisal, a text document, the text stack's
// editor and the profile editor speak Czech only (the photo editor's picture types are the
// documents' own test).
TEST_F(EnglishCaptionsTest, TheProgramsWindowsHoldNoEnglishCaption) {
  // Qt's own captions (the document windows' menus, the dialogs) in Czech, as the program has them.
  const TQtTranslations qtTexts;
  ASSERT_TRUE(qtTexts.Installed()) << "Qt's Czech translations are installed with the program";
  window->New();
  window->BNewDocClick();
  window->Editorzsobnkutext1Click();
  window->EditProfileClick();
  QApplication::processEvents();
  Keep(*window, "english-captions");
  EXPECT_EQ(EnglishCaptions(), std::vector<std::string>{});
}

}  // namespace
