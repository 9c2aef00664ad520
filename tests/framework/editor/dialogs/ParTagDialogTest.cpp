/*
 * Runs the modal prompt for a new paragraph tag and checks that a confirmed name comes back
 * exactly as typed, with its spaces, while cancelling leaves the caller's name alone.
 */
#include "framework/editor/dialogs/MParTagProp.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include "DialogTesting.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

namespace {

TEST(ParTagDialogTest, HandsTheTypedNameBackUnchanged) {
  const struct {
    const char* typed;
    const char* button;
    bool confirmed;
    AnsiString name;
  } cases[] = {
      {"  Výměra  ", "KXButton1", true, "  Výměra  "_cp},
      {"", "KXButton1", true, ""},
      {"Cena", "KXButton2", false, "před"_cp},
  };
  for (const auto& c : cases) {
    // A name set beforehand shows the difference between an empty confirmed name, which replaces
    // it, and a cancelled one, which does not.
    AnsiString name = "před"_cp;
    // Capturing the case by reference works because the prompt blocks until this answer has run.
    dlgtest::AnswerModal(c.button, [&c](QDialog& form) {
      auto& tag = static_cast<TFParTagProp&>(form);
      EXPECT_EQ(tag.windowTitle(), QString::fromUtf8("Nová značka odstavce"));
      EXPECT_TRUE(tag.KXStringEdit1->text().isEmpty());
      EXPECT_EQ(tag.focusWidget(), tag.KXStringEdit1);
      tag.KXStringEdit1->insert(QString::fromUtf8(c.typed));
      EXPECT_GT(dlgtest::ColourCount(dlgtest::Picture(tag, "tag-dialog")), 4);
    });
    EXPECT_EQ(AskParTagName(name), c.confirmed) << c.typed;
    EXPECT_EQ(name, c.name) << c.typed;
  }
}

}  // namespace
