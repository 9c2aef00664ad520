#pragma once

#include <QLocale>

#include <memory>

class QTranslator;

// Qt's own texts in Czech: the buttons of the message boxes ("Ano", "Ne"), the file dialogs
// and the other dialogs Qt draws, and the Czech locale as Qt's default, which names the kinds
// of files ("prostý textový dokument", not "unknown") and writes dates. Installed into the
// application while the object lives; a system without Qt's Czech translations keeps Qt's
// English texts.
class TQtTranslations {
 public:
  TQtTranslations();
  ~TQtTranslations();
  TQtTranslations(const TQtTranslations&) = delete;
  TQtTranslations& operator=(const TQtTranslations&) = delete;

  // The translations were found and installed.
  bool Installed() const { return installed_; }

 private:
  std::unique_ptr<QTranslator> translator_;
  QLocale previousLocale_;
  bool installed_ = false;
};
