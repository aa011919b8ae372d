#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

// Qt's own dialogs (file pickers, folder choice, print dialogs) in the interface language:
// loads Qt's translations for `langue` ("Frc" or "Eng") and installs them in the
// application. Null when the language needs none or Qt's translations are not installed;
// the translator removes itself when it is destroyed.
std::unique_ptr<QTranslator> installQtTranslations(const QString& langue);
