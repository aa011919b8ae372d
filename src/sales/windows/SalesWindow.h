#pragma once

#include "sales/Holder.h"
#include "shell/Texts.h"
#include "shell/windows/Captions.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <vector>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;
class ShellServices;
namespace sales {
struct CardWrite;
}

// What the sales windows share: their message boxes, their game list and their panels.
namespace sales::windows {

// A plain message box with the information icon titled "Information", its texts on lines.
void infoBox(const ShellServices& services, std::initializer_list<TextId> lines, const QString& tail = {});
void infoBoxText(const ShellServices& services, const QString& text);
// Why a change of the game file did not happen: a file that could not be read or written
// says so, then its cause; refused cards are named.
QString cardWriteFailure(const ShellServices& services, const sales::CardWrite& result);
// Fills the game list and selects the game of `ClicLB`; false (after its message) when
// the games folder is missing.
bool fillGames(const ShellServices& services, QComboBox* games);
// A window's inputs of the holder, one for each row of `games::holderFields`.
using HolderEdits = std::array<QLineEdit*, games::holderFields.size()>;
Holder typedHolder(const HolderEdits& edits);
void showHolder(const HolderEdits& edits, const Holder& holder);
// The game row: its label, then the game list, which keeps typed keys out.
QHBoxLayout* gameRow(QLabel*& label, QComboBox*& games);

// The windows that show the holder's panel, each with captions of its own.
enum class HolderWindow { Distribution, Sheets, Sale };
// A window's holder panel: an input for each holder field, limited to its room in the records,
// beside its caption; a field without a caption in that window sits under the one above it.
struct HolderPanel {
  HolderEdits edits{};           // in the rows of `games::holderFields`
  std::vector<Caption> captions; // for the window's `applyCaptions`
  QLineEdit* edit(QString Holder::*member) const;
};
HolderPanel buildHolderPanel(QGroupBox* box, HolderWindow window);

// A card list: `cards` shown in one repaint, the selected ones in list order, their count.
void showCards(QListWidget* list, const QStringList& cards);
QStringList selectedEntries(const QListWidget* list, const QStringList& cards);
void showSelectionCount(const ShellServices& services, QGroupBox* box, const QListWidget* list);

} // namespace sales::windows
