/*
 * Shared helpers for the sales windows: message boxes built from text ids, the message for a
 * failed game-file write, the game list filled from the games folder, and card lists with their
 * selection. It also builds the holder panel: each holder field gets a line edit, and
 * `kHolderCaptions` gives each field a caption for each window. Every panel keeps its edits in the
 * row order of `games::holderFields`, whatever order it shows them in. This lets `typedHolder`,
 * `showHolder` and `HolderPanel::edit` find a field by the same row index.
 */
#include "sales/windows/SalesWindow.h"

#include "platform/Notices.h"
#include "platform/windows/ChoiceOnly.h"
#include "sales/GameCards.h"
#include "sales/SalesGames.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "texts/Common.h"
#include "texts/GestDist.h"
#include "texts/VteDir.h"
#include "texts/frmGestPlc.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <optional>

namespace sales::windows {

void infoBoxText(const ShellServices& services, const QString& text) {
  platform::notices().messageBox(text, services.text(texts::NoteTitle), platform::NoticeIcon::Information);
}

// The texts are joined one per line, and `tail` adds a last line only when it is not empty. For
// example, two ids and the tail "x" give three lines.
void infoBox(const ShellServices& services, std::initializer_list<TextId> lines, const QString& tail) {
  QStringList texts;
  for (TextId line : lines)
    texts << services.text(line);
  if (!tail.isEmpty()) texts << tail;
  infoBoxText(services, texts.join(u'\n'));
}

QString cardWriteFailure(const ShellServices& services, const sales::CardWrite& result) {
  // `Unreadable` and `Written` have no message of their own and get the general read/write problem
  // text below. `Refused` lists the refused cards after its text, joined by ", ".
  switch (result.status) {
  case CardWrite::Missing:
    return services.text(texts::CardsFileMissing) + u'\n' + services.text(texts::RestartOrReinstallProgram);
  case CardWrite::NotAGame: return services.text(texts::SaleFailedInvalidFile);
  case CardWrite::Refused: return services.text(texts::CardsInPlayNothingSaved) + result.refused.join(u", ");
  case CardWrite::Failed:
    return services.text(texts::GameFileNotWrittenNoCardChanged) + u'\n' +
           platform::causeLine(result.failure, services.english());
  case CardWrite::Unreadable:
  case CardWrite::Written: break;
  }
  return services.text(texts::FileReadWriteProblem);
}

bool fillGames(const ShellServices& services, QComboBox* games) {
  // Cleared first, so both failure paths leave the list empty.
  games->clear();
  if (!QFileInfo(services.gamesFolder()).isDir()) {
    infoBox(services, {texts::CardsFileMissing, texts::RestartOrReinstallProgram});
    return false;
  }
  // When the folder exists but the setting is empty, the result is still true, with a notice and
  // an empty list.
  if (shell::settings::GamesFolder.read().isEmpty()) {
    platform::notices().showMessage(services.text(texts::RestartApplication));
    return true;
  }
  games->addItems(gameNames(services));
  games->setCurrentIndex(gamePosition(shell::settings::CurrentGame.read(), games->count()));
  return true;
}

Holder typedHolder(const HolderEdits& edits) {
  Holder holder;
  // Row `row` of `edits` must hold the input for row `row` of `holderFields`. `buildHolderPanel`
  // keeps this by placing each edit at `holderRow` of its field.
  for (std::size_t row = 0; row < edits.size(); ++row)
    holder.*games::holderFields[row].member = edits[row]->text();
  return holder;
}

void showHolder(const HolderEdits& edits, const Holder& holder) {
  for (std::size_t row = 0; row < edits.size(); ++row)
    edits[row]->setText(holder.*games::holderFields[row].member);
}

namespace {

// Each holder field's caption in each window that shows the holder, none where the field sits
// under the one above it. The sale window shows the fields in this table's order, the others
// in the records' order.
struct HolderCaptions {
  QString Holder::*member;
  std::optional<TextId> distribution, sheets;
  TextId sale;
};
// Sized by `holderFields`, so with the check below every field has exactly one row and no row is
// left over.
constexpr std::array<HolderCaptions, games::holderFields.size()> kHolderCaptions{{
    {&Holder::Nom, texts::DistributionLastName, texts::SheetsName, texts::SaleLastName},
    {&Holder::Prenom, texts::DistributionFirstName, texts::SheetsFirstName, texts::SaleFirstName},
    {&Holder::Tel, texts::DistributionPhone, texts::SheetsPhone, texts::SalePhone},
    {&Holder::Adres1, texts::DistributionAddress, texts::SheetsAddress, texts::SaleAddressLine1},
    {&Holder::Adres2, std::nullopt, std::nullopt, texts::SaleAddressLine2},
    {&Holder::CP, texts::DistributionZipCode, texts::SheetsZipCode, texts::SaleZipCode},
    {&Holder::Ville, texts::DistributionCity, texts::SheetsCity, texts::SaleCity},
}};

// Counts, for each field, the caption rows that name it. A field missing from the table gives 0,
// and one named twice gives 2, and either fails the build.
constexpr bool captionsNameEachHolderFieldOnce() {
  for (const games::HolderField& field : games::holderFields) {
    int rows = 0;
    for (const HolderCaptions& captions : kHolderCaptions)
      rows += captions.member == field.member;
    if (rows != 1) return false;
  }
  return true;
}
static_assert(captionsNameEachHolderFieldOnce(), "every holder field has one row of captions");

// The field's index in `holderFields`, found as its distance from the array's start.
std::size_t holderRow(QString Holder::*member) {
  return std::size_t(&games::holderField(member) - games::holderFields.data());
}

std::optional<TextId> captionIn(HolderWindow window, const HolderCaptions& captions) {
  switch (window) {
  case HolderWindow::Distribution: return captions.distribution;
  case HolderWindow::Sheets: return captions.sheets;
  case HolderWindow::Sale: break;
  }
  // The sale window gets a caption for every field, because its column is not optional.
  return captions.sale;
}

} // namespace

QLineEdit* HolderPanel::edit(QString Holder::*member) const { return edits[holderRow(member)]; }

HolderPanel buildHolderPanel(QGroupBox* box, HolderWindow window) {
  // The sale window keeps the table's order. The other windows are sorted into `holderFields` row
  // order.
  std::vector<const HolderCaptions*> shown;
  for (const HolderCaptions& captions : kHolderCaptions)
    shown.push_back(&captions);
  if (window != HolderWindow::Sale)
    std::sort(shown.begin(), shown.end(), [](const HolderCaptions* a, const HolderCaptions* b) {
      return holderRow(a->member) < holderRow(b->member);
    });
  HolderPanel panel;
  auto* grid = new QGridLayout(box);
  int row = 0;
  // Every field gets an edit in column 1. Only a field with a caption in this window gets a label
  // in column 0, so `Adres2` has none outside the sale window. The labels are created empty and
  // get their texts when the window passes `panel.captions` to `applyCaptions`.
  for (const HolderCaptions* captions : shown) {
    auto* edit = new QLineEdit;
    edit->setMaxLength(games::holderField(captions->member).capacity);
    panel.edits[holderRow(captions->member)] = edit;
    if (const std::optional<TextId> caption = captionIn(window, *captions)) {
      auto* label = new QLabel;
      grid->addWidget(label, row, 0);
      panel.captions.push_back({label, *caption});
    }
    grid->addWidget(edit, row++, 1);
  }
  return panel;
}

void showCards(QListWidget* list, const QStringList& cards) {
  // Updates are paused so that clearing and refilling repaint once.
  list->setUpdatesEnabled(false);
  list->clear();
  list->addItems(cards);
  list->setUpdatesEnabled(true);
}

QStringList selectedEntries(const QListWidget* list, const QStringList& cards) {
  // Selected rows are sorted into list order. A row past the end of `cards` gives an empty string.
  QList<int> rows;
  for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
    rows << index.row();
  std::sort(rows.begin(), rows.end());
  QStringList selected;
  for (int row : rows)
    selected << cards.value(row);
  return selected;
}

void showSelectionCount(const ShellServices& services, QGroupBox* box, const QListWidget* list) {
  box->setTitle(services.text(texts::ListCountPrefix) +
                QString::number(list->selectionModel()->selectedIndexes().size()) +
                services.text(texts::SelectedCountSuffix));
}

// Both widgets are handed back through the reference arguments. The combo box refuses typed text.
QHBoxLayout* gameRow(QLabel*& label, QComboBox*& games) {
  label = new QLabel;
  games = new QComboBox;
  games->setMinimumWidth(260);
  refuseTyping(games);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(games, 1);
  return row;
}

} // namespace sales::windows
