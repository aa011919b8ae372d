#pragma once

#include <QString>

#include <initializer_list>

class QComboBox;
class QLineEdit;
class QWidget;
class ShellServices;

// What the sales windows share: their message boxes and their game list.
namespace sales::windows {

// A plain message box with the information icon titled "Information", its texts on lines.
void infoBox(const ShellServices& services, std::initializer_list<int> lines, const QString& tail = {});
void infoBoxText(const ShellServices& services, const QString& text);
// Fills the game list and selects the game of `ClicLB`; false (after its message) when
// the games folder is missing.
bool fillGames(const ShellServices& services, QComboBox* games);
// A holder field limited to its capacity.
QLineEdit* holderField(int capacity);

} // namespace sales::windows
