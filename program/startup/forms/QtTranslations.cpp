/*
 * Loads Qt's Czech translation and sets the Czech default locale in the constructor, and undoes
 * both in the destructor.
 */
#include "program/startup/forms/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

TQtTranslations::TQtTranslations() : translator_(std::make_unique<QTranslator>()) {
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  // A failed load skips installTranslator by short-circuit, and installed_ then stays false so the
  // destructor removes nothing.
  installed_ = translator_->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
               QCoreApplication::installTranslator(translator_.get());
}

TQtTranslations::~TQtTranslations() {
  QLocale::setDefault(previousLocale_);
  if (installed_) QCoreApplication::removeTranslator(translator_.get());
}
