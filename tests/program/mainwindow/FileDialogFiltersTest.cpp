#include "program/mainwindow/window/FileDialogs.h"

#include <gtest/gtest.h>

namespace {

// The file dialogs show each filter's description, and Qt filters by the patterns in its last
// parentheses: a description that names its patterns already must not show them twice.
TEST(FileDialogFiltersTest, EachEntryShowsItsPatternsOnce) {
  struct Case {
    const char* filter;
    QStringList expected;
  };
  for (const Case& c : {
           Case{"Posudky (*.pos)|*.pos|Všechny soubory (*.*)|*.*", {"Posudky (*.pos)", "Všechny soubory (*.*)"}},
           Case{"Posudky|*.pos", {"Posudky (*.pos)"}},
           Case{"Obrázky (*.jpg)|*.jpg;*.png", {"Obrázky (*.jpg) (*.jpg *.png)"}},
           Case{"Obrázky (*.jpg;*.png)|*.jpg;*.png", {"Obrázky (*.jpg *.png)"}},
       }) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(QtNameFilters(QString::fromUtf8(c.filter)).join(" | ").toStdString(), c.expected.join(" | ").toStdString());
  }
}

}  // namespace
