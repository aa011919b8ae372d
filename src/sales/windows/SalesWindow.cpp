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

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace sales::windows {

void infoBoxText(const ShellServices& services, const QString& text) {
  platform::notices().messageBox(text, services.text(texts::NoteTitle), platform::NoticeIcon::Information);
}

void infoBox(const ShellServices& services, std::initializer_list<TextId> lines, const QString& tail) {
  QStringList texts;
  for (TextId line : lines)
    texts << services.text(line);
  if (!tail.isEmpty()) texts << tail;
  infoBoxText(services, texts.join(u'\n'));
}

QString cardWriteFailure(const ShellServices& services, const sales::CardWrite& result) {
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
  games->clear();
  if (!QFileInfo(services.gamesFolder()).isDir()) {
    infoBox(services, {texts::CardsFileMissing, texts::RestartOrReinstallProgram});
    return false;
  }
  if (shell::settings::GamesFolder.read().isEmpty()) {
    platform::notices().showMessage(services.text(texts::RestartApplication));
    return true;
  }
  games->addItems(gameNames(services));
  games->setCurrentIndex(gamePosition(shell::settings::CurrentGame.read(), games->count()));
  return true;
}

HolderEdits holderEdits(std::initializer_list<HolderEdit> edits) {
  HolderEdits rows{};
  for (const HolderEdit& named : edits)
    rows[std::size_t(&games::holderField(named.member) - games::holderFields.data())] = named.edit;
  Q_ASSERT(edits.size() == rows.size() && std::find(rows.begin(), rows.end(), nullptr) == rows.end());
  return rows;
}

Holder typedHolder(const HolderEdits& edits) {
  Holder holder;
  for (std::size_t row = 0; row < edits.size(); ++row)
    holder.*games::holderFields[row].member = edits[row]->text();
  return holder;
}

void showHolder(const HolderEdits& edits, const Holder& holder) {
  for (std::size_t row = 0; row < edits.size(); ++row)
    edits[row]->setText(holder.*games::holderFields[row].member);
}

QLineEdit* holderInput(QString Holder::*member) {
  auto* edit = new QLineEdit;
  edit->setMaxLength(games::holderField(member).capacity);
  return edit;
}

void buildHolderPanel(QGroupBox* box, const std::array<QLabel**, 6>& labels,
                      const std::array<QLineEdit**, 7>& edits) {
  for (QLabel** label : labels)
    *label = new QLabel;
  QString Holder::*const shown[] = {&Holder::Nom, &Holder::Prenom, &Holder::Adres1, &Holder::Adres2,
                                    &Holder::CP,  &Holder::Ville,  &Holder::Tel};
  auto* grid = new QGridLayout(box);
  // The second address line sits under the first, without a label of its own.
  QLabel* const rowLabels[] = {*labels[0], *labels[1], *labels[2], nullptr,
                               *labels[3], *labels[4], *labels[5]};
  for (std::size_t row = 0; row < edits.size(); ++row) {
    *edits[row] = holderInput(shown[row]);
    if (rowLabels[row]) grid->addWidget(rowLabels[row], int(row), 0);
    grid->addWidget(*edits[row], int(row), 1);
  }
}

void showCards(QListWidget* list, const QStringList& cards) {
  list->setUpdatesEnabled(false);
  list->clear();
  list->addItems(cards);
  list->setUpdatesEnabled(true);
}

QStringList selectedEntries(const QListWidget* list, const QStringList& cards) {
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
