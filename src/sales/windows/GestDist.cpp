/*
 * Runs the distribution dialog: a game is chosen in the combo, its cards are listed, and selected
 * cards are given to the participant typed in the holder panel, or released from play. On first
 * show, initialFrm applies the captions, creates the barcode wedge when barcodes are enabled,
 * fills the games and loads the cards out of play. ITG holds the card entries behind ListBox1's
 * rows: ChargtLB refills both together, and finish trims both after a write. Validation goes
 * through planDistribution, assignHolder and, when asked, Insererbase, then finish. The players
 * panel reads the base file named by Label10 in the Adresses folder.
 */
#include "sales/windows/GestDist.h"

#include "games/GameIdentity.h"
#include "platform/Notices.h"
#include "platform/windows/BarcodeWedge.h"
#include "platform/windows/ListRows.h"
#include "platform/windows/MainButton.h"
#include "platform/windows/ReaderFields.h"
#include "printing/windows/CardSelectionInputs.h"
#include "sales/Distribution.h"
#include "sales/GameCards.h"
#include "sales/PlayersBase.h"
#include "sales/TJoueur.h"
#include "sales/windows/GesBas.h"
#include "sales/windows/SalesWindow.h"
#include "shell/BarcodeHelp.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/Echange.h"
#include "texts/GesBas.h"
#include "texts/GestDist.h"
#include "texts/Principal.h"
#include "texts/ZFrmVisual.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using sales::windows::cardWriteFailure;
using sales::windows::infoBox;
using sales::windows::infoBoxText;

namespace {

// A line edit capped at maxLength characters: the range fields take 10, the series field 5000 and
// the player search 30.
QLineEdit* selectionField(int maxLength) {
  auto* edit = new QLineEdit;
  edit->setMaxLength(maxLength);
  return edit;
}

} // namespace

TfrmGestDist::TfrmGestDist(ShellServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  setObjectName("frmGestDist");
  buildDesign();
}

TfrmGestDist::~TfrmGestDist() = default;

void TfrmGestDist::buildDesign() {
  // The top row holds the game label and the combo; Lbl1 and ComboBox1 are not created anywhere
  // else in this file.
  QHBoxLayout* top = sales::windows::gameRow(Lbl1, ComboBox1);

  // The cards: list mode, the list and its selection fields.
  GBL = new QGroupBox;
  RadioButton4 = new QRadioButton;
  RadioButton3 = new QRadioButton;
  Button1 = new QPushButton;
  ListBox1 = new QListWidget;
  // Each click toggles one card without Ctrl, so several cards can be picked for one distribution.
  ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
  ListBox1->setUniformItemSizes(true);
  Label1 = new QLabel;
  Label2 = new QLabel;
  Label11 = new QLabel;
  Edit1 = selectionField(10);
  Edit2 = selectionField(10);
  Edit11 = selectionField(5000);
  Button4 = new QPushButton;
  auto* modes = new QHBoxLayout;
  modes->addWidget(RadioButton4);
  modes->addWidget(RadioButton3);
  modes->addStretch();
  auto* selection = new QGridLayout;
  selection->addWidget(Label1, 0, 0);
  selection->addWidget(Edit1, 0, 1);
  selection->addWidget(Label2, 0, 2);
  selection->addWidget(Edit2, 0, 3);
  selection->addWidget(Label11, 1, 0);
  selection->addWidget(Edit11, 1, 1, 1, 3);
  selection->addWidget(Button4, 2, 3);
  auto* cards = new QVBoxLayout(GBL);
  cards->addLayout(modes);
  cards->addWidget(ListBox1, 1);
  cards->addLayout(selection);
  cards->addWidget(Button1);

  // The participant.
  GroupBox1 = new QGroupBox;
  // The panel fills GroupBox1 with the participant fields; its edits feed typedHolder and
  // setHolderFields, and its captions are applied in applyTexts.
  holderPanel = sales::windows::buildHolderPanel(GroupBox1, sales::windows::HolderWindow::Distribution);
  GroupBox2 = new QGroupBox;
  RadioButton1 = new QRadioButton;
  RadioButton2 = new QRadioButton;
  auto* addToBase = new QHBoxLayout(GroupBox2);
  addToBase->addWidget(RadioButton1);
  addToBase->addWidget(RadioButton2);
  addToBase->addStretch();
  Button3 = platform::mainButton(40);
  // The barcode help button is shown only when barcodes are enabled (see initialFrm).
  BtnBarcode = new QPushButton("|||||");
  auto* validate = new QHBoxLayout;
  validate->addWidget(BtnBarcode);
  validate->addWidget(Button3, 1);
  auto* middle = new QVBoxLayout;
  middle->addWidget(GroupBox1);
  middle->addWidget(GroupBox2);
  middle->addStretch();
  middle->addLayout(validate);

  // The players of the selected base.
  GroupBox5 = new QGroupBox;
  Label10 = new QLabel;
  Label12 = new QLabel;
  Edit9 = selectionField(30);
  Button2 = new QPushButton;
  Button5 = new QPushButton;
  Button10 = new QPushButton;
  ListView1 = new QTreeWidget;
  ListView1->setRootIsDecorated(false);
  ListView1->setColumnCount(3);
  ListView1->setColumnWidth(0, 120);
  ListView1->setColumnWidth(1, 120);
  // Column 2 holds the player ID: clicLW uses it as an index into the base records, and
  // Button10Click passes it to UpdateTable.
  ListView1->setColumnHidden(2, true);
  ListView1->setSortingEnabled(true);
  ListView1->sortByColumn(0, Qt::AscendingOrder);
  auto* search = new QHBoxLayout;
  search->addWidget(Label12);
  search->addWidget(Edit9, 1);
  search->addWidget(Button2);
  auto* playerButtons = new QHBoxLayout;
  playerButtons->addWidget(Button5);
  playerButtons->addWidget(Button10);
  auto* players = new QVBoxLayout(GroupBox5);
  players->addWidget(Label10);
  players->addLayout(search);
  players->addWidget(ListView1, 1);
  players->addLayout(playerButtons);

  auto* columns = new QHBoxLayout;
  columns->addWidget(GBL, 1);
  columns->addLayout(middle, 1);
  columns->addWidget(GroupBox5, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(columns, 1);

  // Outside the visible area: the rest of a scan (check digit, Enter) lands here.
  EdtEvacuerCodeBarre = new QLineEdit(this);
  EdtEvacuerCodeBarre->move(-500, 0);
  // Lets eventFilter swallow the Enter that ends a scan in this field.
  EdtEvacuerCodeBarre->installEventFilter(this);
  platform::markNumberField(EdtEvacuerCodeBarre);
  // OnBarcode starts this one-shot timer; 50 ms later its timeout clears the From and To fields
  // again.
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(50);
  resize(1100, 620);

  // Ties the range and series fields to the list's selection; its callback refreshes the selection
  // count.
  inputs_ = new CardSelectionInputs(Edit1, Edit2, Edit11, ListBox1, [this] { showCount(); });
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  // Cards out of play cannot be released, so the release button is hidden in this mode and shown
  // only in the distributed mode below.
  connect(RadioButton4, &QRadioButton::clicked, this, [this] {
    ChargtLB(games::CardState::OutOfPlay);
    Button1->hide();
    showCount();
  });
  connect(RadioButton3, &QRadioButton::clicked, this, [this] {
    ChargtLB(games::CardState::InPlay);
    Button1->show();
    showCount();
  });
  // A change of the current card shows that card's holder in the participant panel.
  platform::followRows(ListBox1, platform::ListFollows::CurrentRow, [this] { ListBox1Click(); });
  // The count follows the selection whatever changed it: an input that selects nothing
  // empties it too.
  platform::followRows(ListBox1, platform::ListFollows::Selection, [this] { showCount(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button4, &QPushButton::clicked, this,
          [this] { platform::notices().showMessage(services_.text(texts::CardSelectionExamples)); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
  connect(BtnBarcode, &QPushButton::clicked, this,
          [this] { platform::notices().showMessage(AideCodeBarre(services_.english())); });
  connect(Timer1, &QTimer::timeout, this, [this] {
    Edit1->clear();
    Edit2->clear();
  });
  // A change of the current player fills the participant panel from the base record.
  platform::followRows(ListView1, platform::ListFollows::CurrentRow, [this] { clicLW(); });
  // Each edit of the search text jumps to the first player whose name starts with it.
  connect(Edit9, &QLineEdit::textEdited, this, [this] { EditKeyUpLW(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Edit9->clear(); });
  connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
}

// Sets every caption in the current language, including those of the holder panel, and ends by
// refreshing the count shown in the cards group title.
void TfrmGestDist::applyTexts() {
  const Caption captions[] = {
      {this, texts::DistributionTitle},
      {Lbl1, texts::DistributionGameLabel},
      {RadioButton4, texts::NotDistributedOption},
      {RadioButton3, texts::DistributedOption},
      {Button1, texts::CancelDistribution},
      {Label1, texts::FromNumberLabel},
      {Label2, texts::ToNumberLabel},
      {Label11, texts::SeriesLabel},
      {GroupBox2, texts::AddToPreregisteredQuestion},
      {RadioButton1, texts::DistributionYes},
      {RadioButton2, texts::DistributionNo},
      {Button3, texts::DistributionValidateModify},
      {Button4, texts::DistributionHelp},
      {Button5, texts::CreateChooseBase},
      {GroupBox5, texts::PreregisteredParticipantsLabel},
      {Button2, texts::DistributionAll},
      {Label10, texts::DistributionBlankLabel},
      {Button10, texts::DeleteRecordButton},
      {GroupBox1, texts::ParticipantGroup},
      {Label12, texts::DistributionSearch},
  };
  applyCaptions(services_, captions);
  applyCaptions(services_, holderPanel.captions);
  // Each column under its own heading: the name first, then the first name.
  ListView1->setHeaderLabels({services_.text(texts::BasesLastNameColumn),
                              services_.text(texts::BasesFirstNameColumn), QStringLiteral("ID")});
  showCount();
}

// initialFrm sets opened_, so it runs on the first show only; later shows keep the window as it
// was.
void TfrmGestDist::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!opened_) initialFrm();
}

bool TfrmGestDist::eventFilter(QObject* watched, QEvent* event) {
  // The Enter that ends a scan lands in the spare field: it must press no button.
  if (watched == EdtEvacuerCodeBarre && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true consumes Return and Enter so they trigger no button; any other key returns
    // false and reaches the field as usual.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
  }
  return QDialog::eventFilter(watched, event);
}

sales::Holder TfrmGestDist::typedHolder() const { return sales::windows::typedHolder(holderPanel.edits); }

void TfrmGestDist::setHolderFields(const sales::Holder& h) {
  sales::windows::showHolder(holderPanel.edits, h);
}

// Enabling or disabling always clears the fields too: holder, range, series and player search.
// ComboBox1Change and a successful validation rely on this to blank the form.
void TfrmGestDist::enableFields(bool enabled) {
  const sales::windows::HolderEdits holder = holderPanel.edits;
  QList<QLineEdit*> fields(holder.begin(), holder.end());
  fields << Edit1 << Edit2 << Edit11 << Edit9;
  for (QLineEdit* edit : fields) {
    edit->setEnabled(enabled);
    edit->clear();
  }
}

// The game file path: the games folder string followed directly by the combo's text.
QString TfrmGestDist::nomf() const { return services_.gamesFolder() + ComboBox1->currentText(); }
QString TfrmGestDist::basePath() const {
  // Label10 holds the chosen base's file name and is empty until one is chosen, in which case this
  // yields the folder path alone.
  return services_.fullPath(services_.STR_CHEM_ADRESSES_SL) + Label10->text();
}

void TfrmGestDist::initialFrm() {
  opened_ = true;
  applyTexts();
  // Barcodes are used only when the setting is exactly "Y"; the wedge is created at most once, as
  // the guard skips it if it already exists.
  const bool barcodes = services_.Utils_Code_Barre_YN == u"Y";
  if (barcodes && !wedge_) {
    wedge_ = std::make_unique<platform::BarcodeWedge>(this);
    wedge_->setSpareField(EdtEvacuerCodeBarre);
    wedge_->onBarcode = [this](const QString& code) { OnBarcode(code); };
    // While the selection inputs ask to keep their state, the wedge is told so through this
    // callback.
    wedge_->keepWindowState = [this] { return inputs_->keepSelection(); };
    wedge_->setOtherGameNotice(services_.text(texts::NoteTitle),
                               services_.text(texts::CardBelongsToAnotherGame));
  }
  BtnBarcode->setVisible(barcodes);
  // The first game's cards are loaded only when fillGames returns true.
  if (sales::windows::fillGames(services_, ComboBox1)) ComboBox1Change();
  // Defaults: the player is not added to a base, the list shows cards out of play, and the release
  // button is hidden.
  RadioButton2->setChecked(true);
  RadioButton4->setChecked(true);
  Button1->hide();
}

// A game change clears the cards, ITG, the chosen base and its players list, so a base must be
// chosen again for each game.
void TfrmGestDist::ComboBox1Change() {
  ListBox1->clear();
  ITG.clear();
  Label10->clear();
  ListView1->clear();
  enableFields(true);
  // With no file for the chosen game, the combo returns to its first entry and the list stays
  // empty; that entry's cards are not loaded here.
  if (!QFileInfo::exists(nomf())) {
    if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
    platform::notices().showMessage(services_.text(texts::ViewerCreateGameAndPrintFirst));
    return;
  }
  if (wedge_) {
    // The wedge receives the code built for this game and drops any partial scan; its other-game
    // notice was set in initialFrm.
    wedge_->setGameCode(CreationEnregistrementCodeBarre(services_, ComboBox1->currentText()));
    wedge_->clear();
  }
  ChargtLB(games::CardState::OutOfPlay);
  RadioButton4->setChecked(true);
  Button1->hide();
  // When the game has no card out of play, two warnings are shown and every input is disabled
  // until another game is chosen.
  if (ITG.isEmpty()) {
    platform::notices().showMessage(services_.text(texts::NoCardPrinted) + ComboBox1->currentText() +
                                    services_.text(texts::StartByCreatingCardsSuffix));
    platform::notices().messageBox(services_.text(texts::DistributionCreateGameAndPrintFirst) + u'\n' +
                                       services_.text(texts::ClickCreatePrintCards),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Warning);
    enableFields(false);
  }
}

void TfrmGestDist::ChargtLB(games::CardState state) {
  ITG.clear();
  // ITG is cleared, then filled with the cards in the given state; selectedEntries and updateRows
  // take it alongside ListBox1, so it must stay in step with the rows shown.
  sales::ChargtLB(nomf(), state, ITG);
  sales::windows::showCards(ListBox1, ITG);
}

void TfrmGestDist::VerActSL() { inputs_->VerActSL(); }

QStringList TfrmGestDist::selectedCards() const { return sales::windows::selectedEntries(ListBox1, ITG); }

void TfrmGestDist::showCount() { sales::windows::showSelectionCount(services_, GBL, ListBox1); }

void TfrmGestDist::ListBox1Click() {
  // Only the current card is read; its holder is shown when the file has an entry for it, and the
  // count is refreshed either way.
  if (const QListWidgetItem* item = ListBox1->currentItem()) {
    QHash<QString, sales::CardInfo> info;
    sales::readCards(nomf(), {item->text()}, info);
    if (info.contains(item->text())) setHolderFields(info[item->text()].holder);
  }
  showCount();
}

void TfrmGestDist::Button3Click() {
  // Checks run in order and each stops at its first failure: game file, holder name (the Nom
  // field), at least one card, a chosen base when adding, then the base file.
  if (!QFileInfo::exists(nomf()))
    return infoBox(services_, {texts::CardsFileMissing, texts::RestartOrReinstallProgram});
  if (holderPanel.edit(&sales::Holder::Nom)->text().isEmpty())
    return infoBox(services_, {texts::EnterHolderFirstName});
  const QStringList cards = selectedCards();
  if (cards.isEmpty()) return infoBox(services_, {texts::NoCardSelected, texts::SelectOneOrMoreCards});
  const bool addToBase = RadioButton1->isChecked();
  if (addToBase && Label10->text().isEmpty()) {
    platform::notices().messageBox(
        services_.text(texts::ChooseBaseForPlayer) + u'\n' + services_.text(texts::ChooseCreateBaseOrDisable),
        services_.text(texts::ChooseCreateBaseOrDisable), platform::NoticeIcon::Information);
    return;
  }
  if (addToBase && !QFileInfo::exists(basePath()))
    return infoBox(services_, {texts::PlayersBaseFileNotFound, texts::RestartOrReinstallProgram});

  // Each card already held is put to the user by the callback; any answer other than Yes, No or
  // Yes to all, closing the box included, counts as Cancel.
  QHash<QString, sales::CardInfo> info;
  sales::readCards(nomf(), cards, info);
  const sales::DistributionPlan plan =
      sales::planDistribution(cards, info, [this](const QString&, const sales::Holder& holder) {
        switch (MsgDlgLng(services_.text(texts::ProgramTitle),
                          services_.text(texts::CardAlreadyGivenToPrefix) + holder.Nom +
                              services_.text(texts::ModifyAssignmentQuestion),
                          platform::mtCustom,
                          {platform::mbYes, platform::mbNo, platform::mbCancel, platform::mbYesToAll})) {
        case platform::mrYes: return sales::Answer::Yes;
        case platform::mrNo: return sales::Answer::No;
        case platform::mrYesToAll: return sales::Answer::YesToAll;
        default: return sales::Answer::Cancel;
        }
      });
  sales::CardWrite result;
  // Nothing is written when the plan is cancelled or keeps no card; result then stays
  // default-constructed with nothing written.
  if (!plan.cancelled && !plan.cards.isEmpty()) {
    result = sales::assignHolder(nomf(), plan.cards, typedHolder(), plan.reassign);
    if (!result.ok()) infoBoxText(services_, cardWriteFailure(services_, result));
  }
  // A change counts only when the write succeeded and wrote at least one card.
  const bool modified = result.ok() && !result.written.isEmpty();
  // A player the base refuses is told in one message, which also says the cards were saved.
  const QString notAdded = modified && addToBase ? Insererbase() : QString();
  if (!notAdded.isEmpty())
    infoBoxText(services_, services_.text(texts::CardsSavedPlayerNotAdded) + u'\n' + notAdded);
  if (modified) enableFields(true);
  // announce is false when the player was not added, since the message above already said the
  // cards were saved.
  finish(modified, false, result.written, notAdded.isEmpty());
}

// Button1 is visible only in distributed mode, so finish takes its reload branch and the list
// returns to the cards out of play, the released ones included.
void TfrmGestDist::Button1Click() {
  if (!QFileInfo::exists(nomf()))
    return infoBox(services_, {texts::GameDatabaseFileMissing, texts::RestartOrReinstallProgram});
  const QStringList cards = selectedCards();
  if (cards.isEmpty()) return infoBox(services_, {texts::NoCardSelected, texts::SelectOneOrMoreCards});
  const sales::CardWrite result = sales::releaseCards(nomf(), cards);
  if (!result.ok()) infoBoxText(services_, cardWriteFailure(services_, result));
  finish(result.ok() && !result.written.isEmpty(), true);
}

// Both operations end on the cards out of play; the success box only follows a change
// that reached the file. Cards given out leave the list shown row by row: a full game
// lists some eleven thousand cards.
void TfrmGestDist::finish(bool modified, bool plainBox, const QStringList& givenOut, bool announce) {
  // In out-of-play mode after a change, only the cards written are dropped from ITG and the rows
  // updated in place; any other case reloads the cards out of play from the file. For example,
  // three cards given out of 11000 remove three rows.
  if (modified && RadioButton4->isChecked()) {
    const QSet<QString> gone(givenOut.begin(), givenOut.end());
    ITG.removeIf([&gone](const QString& card) { return gone.contains(card); });
    platform::updateRows(ListBox1, ITG);
    ListBox1->clearSelection();
  } else {
    ChargtLB(games::CardState::OutOfPlay);
  }
  Button1->hide();
  RadioButton4->setChecked(true);
  showCount();
  if (wedge_) wedge_->clear();
  // No box follows when nothing changed or when the caller has already reported.
  if (!modified || !announce) return;
  if (plainBox)
    platform::notices().showMessage(services_.text(texts::ChangeDone));
  else
    MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::ChangeDone), platform::mtInformation,
              {platform::mbOK});
}

void TfrmGestDist::Button5Click() {
  TfrmGesBAs bases(services_, this);
  // The chosen base is replaced only when the window is accepted with a base picked; otherwise the
  // current base and its list stay as they are.
  if (bases.exec() == QDialog::Accepted && !bases.selectedBase().isEmpty()) {
    Label10->setText(bases.selectedBase());
    MajLWB();
  }
}

// The typed holder joins the base; otherwise why not, as the last line of a message.
QString TfrmGestDist::Insererbase() {
  // Writes the typed holder to the base file; on success the players list is reread and the empty
  // string returned. A file that is not a base gets its own text, and any other failure returns
  // its cause line.
  const sales::playersbase::Result added = sales::playersbase::WriteToTable(basePath(), typedHolder());
  if (added.ok()) {
    MajLWB();
    return {};
  }
  if (added.status == sales::playersbase::Status::NotABase) return services_.text(texts::NotAPlayersBaseFile);
  return platform::causeLine(added.failure, services_.english());
}

void TfrmGestDist::MajLWB() {
  ListView1->clear();
  std::vector<sales::playersbase::Player> players;
  // With no base chosen, the status is Missing, which shows the read-failure box below.
  const sales::playersbase::Result read =
      Label10->text().isEmpty() ? sales::playersbase::Result{sales::playersbase::Status::Missing, {}}
                                : sales::playersbase::readPlayers(basePath(), players);
  if (read.status == sales::playersbase::Status::NotABase)
    return infoBox(services_, {texts::NotAPlayersBaseFile, texts::RestartOrReinstallProgram});
  if (!read.ok())
    return infoBox(services_, {texts::CannotReadGameInfoInFolder, texts::RestartOrReinstallProgram});
  // Sorting is off while rows are added; turning it back on sorts them all at once by the current
  // sort column.
  ListView1->setSortingEnabled(false);
  for (const sales::playersbase::Player& player : players)
    new QTreeWidgetItem(ListView1, {player.holder.Nom, player.holder.Prenom, QString::number(player.ID)});
  ListView1->setSortingEnabled(true);
}

void TfrmGestDist::clicLW() {
  const QTreeWidgetItem* row = ListView1->currentItem();
  if (!row) return;
  std::vector<platform::Record> records;
  if (!sales::playersbase::readRecords(basePath(), records).ok())
    return infoBox(services_, {texts::CannotReadGameInfoInFolder, texts::RestartOrReinstallProgram});
  // The hidden ID indexes the records read just above; an ID past the end fills nothing.
  const auto id = static_cast<std::size_t>(row->text(2).toULongLong());
  if (id < records.size()) setHolderFields(sales::tjoueur::holder(records[id]));
}

void TfrmGestDist::EditKeyUpLW() {
  const QString prefix = Edit9->text();
  // An empty search leaves the current row in place.
  if (prefix.isEmpty()) return;
  // Rows are scanned in their displayed, sorted order; the first name starting with the text, in
  // any case, becomes current (for example "du" matches "Dupont"), which also fills the panel
  // through clicLW.
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = ListView1->topLevelItem(i);
    if (item->text(0).startsWith(prefix, Qt::CaseInsensitive)) {
      ListView1->setCurrentItem(item);
      ListView1->scrollToItem(item, QAbstractItemView::PositionAtTop);
      return;
    }
  }
}

void TfrmGestDist::Button10Click() {
  const QTreeWidgetItem* row = ListView1->currentItem();
  // The current row must also be selected, so a row that is current but unselected deletes
  // nothing.
  if (!row || !row->isSelected()) return;
  const qint32 id = row->text(2).toInt();
  if (!QFileInfo::exists(basePath()))
    return infoBox(services_, {texts::CannotReadGameInfoInFolder, texts::RestartOrReinstallProgram});
  if (MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::UpdatePlayerInfoQuestion),
                platform::mtConfirmation, {platform::mbYes, platform::mbNo}) == platform::mrYes) {
    const sales::playersbase::Result deleted = sales::playersbase::UpdateTable(basePath(), true, id);
    if (!deleted.ok())
      infoBox(services_, {texts::CannotReadGameInfoInFolder},
              platform::causeLine(deleted.failure, services_.english()));
  }
  // The list is reread whether the user confirmed or not, once the base file was found.
  MajLWB();
}

void TfrmGestDist::OnBarcode(const QString& twelveDigits) {
  // The last five characters of the scan are the card number, appended to the series with a comma:
  // a series "00012" and a scan ending in "00034" give "00012,00034".
  const QString card = twelveDigits.right(5);
  Edit11->setText(Edit11->text().isEmpty() ? card : Edit11->text() + u',' + card);
  // The range fields are cleared so that the series alone selects; VerActSL then applies it to the
  // list.
  Edit1->clear();
  Edit2->clear();
  VerActSL();
  Timer1->start();
}
