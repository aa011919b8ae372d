#pragma once

#include <QString>

class InterfaceTexts;

// The banner's design text.
namespace draw {

// The banner of the hall's board: the stored text, or the design text when none is stored.
QString bannerText(const InterfaceTexts& texts, const QString& stored);

} // namespace draw
