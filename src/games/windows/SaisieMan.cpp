/*
 * Shared base of the loto and bingo manual entry windows: a grid of cells, a card number box, the
 * holder's names, the list of stored cards and the actions on them. ActivationFrm runs on each
 * showing made by the program. It applies the captions, clears the grid and names, sets the mode
 * from the file status, fills the list from the game image and may propose the next number. In
 * mode "N" the user types the card number; in mode "A" the box is disabled and new cards are
 * appended. An event filter on the line edits filters keys, runs the live number check on each key
 * release in the number box, and checks a cell when the user leaves it. Each action validates the
 * grid, writes through the manual game functions, and refreshes the list from the image the write
 * returns. Subclasses add captions and the card text lines through their overrides.
 */
#include "games/windows/SaisieMan.h"

#include "games/windows/CardListModel.h"
#include "platform/Notices.h"
#include "platform/windows/Led.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "texts/Bmc.h"
#include "texts/Common.h"
#include "texts/CreaMan.h"
#include "texts/CreaTirExt.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>

using games::creatirext::FileStatus;
using games::creatirext::NumberCheck;

namespace {

// An empty string gives false. Only ASCII digits pass, so "+5" or " 5" fail, which is why callers
// trim first.
bool isDigits(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Card numbers are accepted from 1 to this value inclusive.
constexpr int kLastSlot = 10000;

} // namespace

TFrmSaisieMan::TFrmSaisieMan(ShellServices& services, games::manual::Kind kind, QWidget* parent)
    : QDialog(parent), services_(services), kind_(kind) {
  buildWindow();
}

TFrmSaisieMan::~TFrmSaisieMan() = default;

// The hub sets Label7 to the game's file name before the window is shown.
QString TFrmSaisieMan::path() const { return games::creatirext::manualGamePath(services_, Label7->text()); }

void TFrmSaisieMan::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) ActivationFrm();
}

// Escape and closing the window both come here. The window stays open when the user keeps the
// cells.
void TFrmSaisieMan::reject() {
  if (keepUnstoredCells()) return;
  QDialog::reject();
}

// Asks before cells typed and not stored are lost; true to keep them, the question's default.
bool TFrmSaisieMan::keepUnstoredCells() {
  // settledCells_ holds the grid as it was last loaded, stored or reset. A grid that still matches
  // it closes without a question.
  if (cells() == settledCells_) return false;
  platform::MessageDialog question =
      prepareMsgDlg(services_.text(texts::ProgramTitle), services_.text(texts::CloseLosingTypedCellsQuestion),
                    platform::mtConfirmation, {platform::mbYes, platform::mbNo}, 0);
  // With No as the default, pressing Enter keeps the window and its cells.
  question.defaultButton = platform::mbNo;
  return platform::notices().messageDialog(question) != platform::mrYes;
}

void TFrmSaisieMan::storeCheck(QCheckBox* box, const shell::settings::Flag& setting) {
  setting.write(box->isChecked());
}

// The captions of the controls both kinds of entry have; each kind puts its own after them.
void TFrmSaisieMan::applySharedCaptions() {
  const Caption captions[] = {
      {GroupBox1, texts::CardGridGroup},
      {Button4, texts::LotoEntryExample},
      {GroupBox2, texts::EnteredCardsGroup},
      {BtnAjoutNouveau, texts::LotoEntryAdd},
      {BtnModifierSCND, texts::LotoEntryModify},
      {ChBxRemiseCaseAVide, texts::ClearGridAfterAdding},
      {ChBxArretCtrlCasesVides, texts::StopBlankSquaresCheck},
      {sGroupBox1, texts::LotoEntryCardNumberGroup},
      {LblInfosCarte, texts::EnterCardNumberPrompt},
      {LblInfosCarteSCND, texts::StartByEnteringCardNumber},
      {ChkBxNumCarteAutom, texts::ProposeNextNumber},
      {BtnMiseAJourTirage, texts::UpdateGameFileButton},
      {LblnfosModif, texts::CardModifiedNotice},
      {BtnModifier, texts::ModifySelection},
      {BtnBlocDebloc, texts::BlockUnblock},
      {BtnRepriseNom, texts::ReuseLastNameButton},
      {BtnReprisePrenom, texts::ReuseLastFirstNameButton},
      {ChkAjoutJeu, texts::PutCardInPlay},
  };
  applyCaptions(services_, captions);
  LblNumBox->setText(services_.text(texts::LotoEntryCardNumberLabel));
  LblNom->setText(services_.text(texts::LotoEntryNameLabel));
  LblPrenom->setText(services_.text(texts::LotoEntryFirstNameLabel));
}

// A missing value is the row's default; a malformed one leaves the box as designed.
void TFrmSaisieMan::loadCheck(QCheckBox* box, const shell::settings::Flag& setting) {
  // A setting that is set gives its value, and otherwise the row's fallback is used. An empty
  // optional leaves the box untouched. Any other value is written back, so a default becomes a
  // stored setting.
  const std::optional<bool> value = setting.isSet() ? setting.value() : setting.fallback();
  if (!value) return;
  box->setChecked(*value);
  storeCheck(box, setting);
}

void TFrmSaisieMan::ActivationFrm() {
  // The shared captions come first so the subclass can override any of them in MajCaptionNv.
  applySharedCaptions();
  MajCaptionNv();
  MemNumBox->setFocus();
  // The free centre keeps its marker, and every other cell is emptied.
  for (std::size_t cell = 0; cell < Edit.size(); ++cell)
    if (!games::manual::isFreeCentre(kind_, int(cell))) Edit[cell]->clear();
  // Settling the cleared grid means an untouched window closes without asking.
  settleGrid();
  EdtBoxNomDet->clear();
  EdtBoxPrenomDet->clear();
  prepareTexts();
  loadCheck(ChkAjoutJeu, shell::settings::ManualAddToGame.of(ballCount()));
  loadCheck(ChkBxNumCarteAutom, shell::settings::ManualAutoNumber.of(ballCount()));
  setMode(games::creatirext::EtatFichierJeuMan(services_, Label7->text()));
  // The date is taken once per activation. Every card stored until the next activation carries it.
  // The text is 19 characters, so entry's left(20) keeps it whole.
  LaDate = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  const games::manual::GameImage image = games::manual::GameImage::read(path());
  refreshList(image);
  // A number is proposed only in mode "N", with the box usable, automatic numbering ticked, and a
  // readable file.
  if (Etat_MajAN == QLatin1String("N") && MemNumBox->isEnabled() && ChkBxNumCarteAutom->isChecked() &&
      image.ok()) {
    proposeNextNumber(image);
    focusNumberBox();
  }
}

void TFrmSaisieMan::setMode(FileStatus status) {
  // Only Nouv gives mode "N" with an enabled number box. Every other status gives mode "A". The
  // update button appears only for a loto file in status MajP.
  const bool numbered = status == FileStatus::Nouv;
  const bool usable = status != FileStatus::Err;
  Etat_MajAN = numbered ? QStringLiteral("N") : QStringLiteral("A");
  MemNumBox->setEnabled(numbered);
  BtnMiseAJourTirage->setVisible(status == FileStatus::MajP && kind_ == games::manual::Kind::Loto);
  ChkBxNumCarteAutom->setVisible(numbered);
  LblInfosCarte->setVisible(numbered);
  BtnAjoutNouveau->show();
  BtnModifierSCND->hide();
  BtnModifier->setVisible(!numbered);
  LblInfosCarteSCND->setText(numbered ? QString() : services_.text(texts::HowToModifyCardHint));
  LED_Ajout_Haut->hide();
  // A damaged or foreign file: nothing can be typed into it.
  for (QWidget* control : {static_cast<QWidget*>(MemNumBox), static_cast<QWidget*>(BtnAjoutNouveau),
                           static_cast<QWidget*>(BtnModifier), static_cast<QWidget*>(BtnBlocDebloc)})
    if (!usable) control->setEnabled(false);
  // For Err, the grid is also blocked, and a warning is shown on top of the disabled controls.
  if (!usable) {
    BlocEnabledEdits();
    platform::notices().messageBox(services_.text(texts::ManualGameFileDamaged),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Warning);
  }
}

bool TFrmSaisieMan::eventFilter(QObject* watched, QEvent* event) {
  // This filter handles only the line edits it is installed on. Every other object goes to the
  // base.
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit) return QDialog::eventFilter(watched, event);
  const bool number = edit == MemNumBox;
  if (event->type() == QEvent::KeyPress) {
    bool drop = false;
    // A key press is blocked when numberKeyFilter sets drop.
    numberKeyFilter(static_cast<QKeyEvent*>(event), edit, drop);
    return drop;
  }
  if (number && event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Moving into the box or holding a modifier is no typing: the grid stays as it is.
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Shift && key != Qt::Key_Control &&
        key != Qt::Key_Alt && key != Qt::Key_Return && key != Qt::Key_Enter)
      MemNumBoxKeyUp();
  }
  if (event->type() == QEvent::FocusOut) {
    // Only the user leaving the control: a message box or another window taking the
    // focus is not a move.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    if (number)
      MemNumBoxExit();
    else
      CtrlEtFormat(int(std::find(Edit.begin(), Edit.end(), edit) - Edit.begin()));
  }
  return false;
}

// Enter moves on (from the card number straight to the grid's first cell); then only
// backspace, the digits and , . % ' pass. The fields' lengths are set once when they are
// made: setting one again on a key would drop the selection a key is meant to replace.
void TFrmSaisieMan::numberKeyFilter(QKeyEvent* key, QLineEdit* edit, bool& drop) {
  // Enter is always consumed. From the number box it jumps to the grid; from a cell it moves to
  // the next control in focus order.
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    drop = true;
    if (edit == MemNumBox)
      focusFirstCell();
    else
      focusNextChild();
    return;
  }
  const QString text = key->text();
  // Keys without text, such as arrows, and Backspace and control characters such as Ctrl+C pass
  // unchanged. For example, "7" and "," pass while "a" is dropped.
  if (text.isEmpty() || key->key() == Qt::Key_Backspace || !text[0].isPrint()) return;
  drop = !(text[0].isDigit() || QStringLiteral(",.%'").contains(text[0]));
}

void TFrmSaisieMan::focusFirstCell() {
  // The first cell that is enabled and not hidden gets the focus, with its text selected so typing
  // replaces it. If there is none, the focus stays where it was.
  for (QLineEdit* cell : Edit)
    if (cell->isEnabled() && !cell->isHidden()) {
      cell->setFocus(Qt::OtherFocusReason);
      cell->selectAll();
      return;
    }
}

void TFrmSaisieMan::focusNumberBox() {
  // In mode "A" the box is disabled, so the focus goes straight to the grid.
  if (!MemNumBox->isEnabled()) return focusFirstCell();
  MemNumBox->setFocus(Qt::OtherFocusReason);
  MemNumBox->selectAll();
}

void TFrmSaisieMan::MemNumBoxKeyUp() {
  const QString text = MemNumBox->text().trimmed();
  // Five digits at most keeps toInt far from overflow. Four cases follow: "42" runs the file
  // check; "0" or "99999" blocks the grid in mode "N" only; an empty box shows the prompt in mode
  // "N" only; and "4a" or "123456" raises an error and empties the box.
  if (isDigits(text) && text.size() <= 5) {
    const int number = text.toInt();
    if (number >= 1 && number <= kLastSlot) {
      runNumberCheck(text);
    } else if (Etat_MajAN == QLatin1String("N")) {
      LblInfosCarte->setText(services_.text(texts::InvalidCardNumberPrompt));
      BlocEnabledEdits();
    }
  } else if (text.isEmpty()) {
    if (Etat_MajAN == QLatin1String("N")) {
      LblInfosCarte->setText(services_.text(texts::EnterCardNumberPrompt));
      BlocEnabledEdits();
    }
  } else {
    MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::EnterValidNumericValue),
              platform::mtError, {platform::mbOK});
    MemNumBox->clear();
  }
}

void TFrmSaisieMan::MemNumBoxExit() {
  // The same check as a key release runs first. It empties a malformed box, so "4a" counts as
  // empty below.
  MemNumBoxKeyUp();
  const QString text = MemNumBox->text().trimmed();
  const bool invalid = text.isEmpty() || (isDigits(text) && (text.toInt() < 1 || text.toInt() > kLastSlot));
  // In mode "N", leaving the box with no valid number turns the LED off and shows the start hint.
  if (invalid && Etat_MajAN == QLatin1String("N")) {
    LED_Ajout_Haut->setOn(false);
    LED_Ajout_Haut->show();
    LblInfosCarteSCND->setText(services_.text(texts::StartByEnteringCardNumber));
    LblInfosCarteSCND->show();
  }
}

void TFrmSaisieMan::runNumberCheck(const QString& typed) {
  const NumberCheck check = games::creatirext::EtatNumCarteMan(services_, services_, Label7->text(), typed);
  // Except for an empty box, the checked number is put in front of the phrase the check returns.
  LblInfosCarte->setText(check.answer == NumberCheck::Empty ? check.phrase
                                                            : QString::number(check.number) + check.phrase);
  applyNumberCheck(check);
}

void TFrmSaisieMan::applyNumberCheck(const NumberCheck& check) {
  // When AnnulRemiseZeroYN is "Y", the check updates labels and buttons without emptying or
  // reloading the grid. numberBoxForAction and ListBoxCartesClick set it around their checks so
  // that the typed or loaded cells survive.
  const bool resetGrid = AnnulRemiseZeroYN != QLatin1String("Y");
  const bool numbered = Etat_MajAN == QLatin1String("N");
  switch (check.answer) {
  case NumberCheck::Empty:
    if (resetGrid) Remiseazero();
    BlocEnabledEdits();
    LED_Ajout_Haut->setOn(false);
    LED_Ajout_Haut->show();
    LblInfosCarteSCND->setText(services_.text(texts::StartByEnteringCardNumber));
    LblInfosCarteSCND->show();
    break;
  // A number that is already used loads its stored card into the grid. In mode "N", Modify then
  // takes the place of Add.
  case NumberCheck::Used:
    if (resetGrid) ModifParChgtEdtNumCrt(check.number);
    DeBlocEnabledEdits();
    if (numbered) {
      BtnAjoutNouveau->hide();
      BtnModifierSCND->show();
      LblInfosCarteSCND->setText(services_.text(texts::ModifyOrChooseOtherNumberHint));
      LED_Ajout_Haut->setOn(true);
      LED_Ajout_Haut->show();
      LblInfosCarteSCND->show();
    }
    break;
  // A free number gets an empty grid, and in mode "N" the Add button.
  case NumberCheck::Free:
    if (resetGrid) Remiseazero();
    DeBlocEnabledEdits();
    if (numbered) {
      BtnAjoutNouveau->show();
      BtnModifierSCND->hide();
      LblInfosCarteSCND->setText(services_.text(texts::EnterCardDataThenAddHint));
      LED_Ajout_Haut->hide();
      LblInfosCarteSCND->show();
    }
    break;
  // These two block the grid without any message. The number label already shows the check's
  // phrase.
  case NumberCheck::NotANumber:
  case NumberCheck::BeyondFile: BlocEnabledEdits(); break;
  case NumberCheck::NoFile:
    BlocEnabledEdits();
    platform::notices().messageBox(services_.text(texts::CardsFileMissing) + u'\n' +
                                       services_.text(texts::RestartOrReinstallProgram),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
    break;
  }
}

void TFrmSaisieMan::CtrlEtFormat(int cell) {
  // Cells are skipped while the example fills the grid, and so are indices outside Edit and the
  // free centre.
  if (exampleFilling_ || cell < 0 || cell >= int(Edit.size()) || games::manual::isFreeCentre(kind_, cell))
    return;
  QLineEdit* edit = Edit[std::size_t(cell)];
  const games::manual::CellCheck check =
      games::manual::checkCell(kind_, games::manual::columnOf(kind_, cell), edit->text());
  switch (check.answer) {
  case games::manual::CellCheck::Empty: return;
  // A valid entry is replaced by the form checkCell returns.
  case games::manual::CellCheck::Ok: edit->setText(check.text); return;
  case games::manual::CellCheck::NotANumber:
    MsgDlgLng(services_.text(texts::ProgramTitle),
              kind_ == games::manual::Kind::Loto ? services_.text(texts::EnteredNumberIncorrect)
                                                 : services_.text(texts::BingoEntryEnterValidNumber),
              platform::mtError, {platform::mbOK});
    break;
  case games::manual::CellCheck::OutOfRange:
    refuse(games::manual::columnRefusal(services_, kind_, games::manual::columnOf(kind_, cell)));
    break;
  }
  // Both refusals empty the cell and give it the focus back, so a bad value cannot be left behind.
  edit->clear();
  edit->setFocus();
}

void TFrmSaisieMan::refuse(const games::manual::Refusal& refusal) {
  platform::notices().messageBox(refusal.text, refusal.title, platform::NoticeIcon::Information);
  // A negative cell means the refusal concerns no cell in particular.
  if (refusal.cell >= 0) Edit[std::size_t(refusal.cell)]->setFocus();
}

// The texts come in Edit order, free centre included. This is the form that validation and
// settledCells_ use.
QStringList TFrmSaisieMan::cells() const {
  QStringList texts;
  for (const QLineEdit* edit : Edit)
    texts.append(edit->text());
  return texts;
}

// The number box before an action of mode "N": a card number from 1 to 10000, checked
// against the file without touching the grid.
bool TFrmSaisieMan::numberBoxForAction() {
  // The ranges are the same as in MemNumBoxKeyUp, but here every refusal shows a message, empties
  // the box and returns false.
  const QString text = MemNumBox->text().trimmed();
  QString message;
  if (text.isEmpty()) {
    LblInfosCarte->setText(services_.text(texts::EnterCardNumberPrompt));
    message = QStringLiteral("Enter a card number.");
  } else if (!isDigits(text) || text.size() > 5) {
    message = services_.text(texts::EnterValidNumericValue);
  } else if (text.toInt() < 1 || text.toInt() > kLastSlot) {
    LblInfosCarte->setText(services_.text(texts::EnterCardNumberPrompt));
    message = services_.text(texts::EnterNumber1To10000);
  }
  if (!message.isEmpty()) {
    MsgDlgLng(services_.text(texts::ProgramTitle), message, platform::mtError, {platform::mbOK});
    MemNumBox->clear();
    return false;
  }
  // The check refreshes the labels and buttons for this number without touching the grid the user
  // is about to store.
  AnnulRemiseZeroYN = QStringLiteral("Y");
  runNumberCheck(text);
  AnnulRemiseZeroYN = QStringLiteral("N");
  return true;
}

games::manual::CardEntry TFrmSaisieMan::entry(int number, bool append) const {
  games::manual::CardEntry card;
  // Number 0 is used for an appended card.
  card.number = number;
  card.cells = games::manual::fileCells(kind_, cells());
  // The bingo entry appends every card out of play and without a holder.
  const bool bingoAppend = append && kind_ == games::manual::Kind::Bingo;
  // A bingo card appended in mode "A" goes out of play with no names. Every other card takes the
  // in-play box and the names, each trimmed and cut to 15 characters.
  card.inPlay = ChkAjoutJeu->isChecked() && !bingoAppend;
  if (!bingoAppend) {
    card.nom = EdtBoxNomDet->text().trimmed().left(15);
    card.prenom = EdtBoxPrenomDet->text().trimmed().left(15);
  }
  card.date = LaDate.left(20);
  fillTexts(card, append);
  return card;
}

// Says why a card was not stored; true when it was.
bool TFrmSaisieMan::reportWrite(games::manual::WriteResult result, int number,
                                const platform::FileFailure& failure) {
  using games::manual::WriteResult;
  QString text;
  switch (result) {
  // A stored card returns true without any message. Each slot problem becomes a warning that
  // carries the card number.
  case WriteResult::Written: return true;
  case WriteResult::NotASlot: text = services_.text(texts::CardSlotMismatchNotSaved).arg(number); break;
  case WriteResult::SlotUsed: text = services_.text(texts::CardAlreadyExistsUseModify).arg(number); break;
  case WriteResult::BeyondFile: text = services_.text(texts::CardSlotMissingNotSaved).arg(number); break;
  case WriteResult::NumberTooBig: text = services_.text(texts::NoFiveDigitCardNumberLeft); break;
  case WriteResult::Unreadable:
  case WriteResult::WriteFailed: {
    // A read or write failure is explained in the window's language, with wording that depends on
    // the game kind.
    const QString cause = platform::causeLine(failure, services_.english());
    if (kind_ == games::manual::Kind::Loto)
      platform::notices().messageBox(services_.text(texts::LotoEntryFileCreationError) + u'\n' +
                                         services_.text(texts::CheckDiskSpaceOrConnection) + u'\n' + cause,
                                     services_.text(texts::LotoEntryErrorTitle), platform::NoticeIcon::Error);
    else
      platform::notices().messageBox(services_.text(texts::BingoEntryProcessError) + u'\n' +
                                         services_.text(texts::BingoEntryCheckProgramStatus) + u'\n' + cause,
                                     services_.text(texts::BingoEntryErrorTitle),
                                     platform::NoticeIcon::Error);
    return false;
  }
  }
  platform::notices().messageBox(text, services_.text(texts::NoteTitle), platform::NoticeIcon::Warning);
  return false;
}

void TFrmSaisieMan::BtnAjoutNouveauClick() {
  const bool numbered = Etat_MajAN == QLatin1String("N");
  // The steps run in order: the number in mode "N", the grid, the empty columns for loto unless
  // that check is switched off, and then the duplicate question against the file as it stands. The
  // first refusal ends the add.
  if (numbered && !numberBoxForAction()) return;
  const QStringList typed = cells();
  if (const auto refusal = games::manual::validateGrid(services_, kind_, typed)) return refuse(*refusal);
  if (kind_ == games::manual::Kind::Loto && !ChBxArretCtrlCasesVides->isChecked())
    if (const auto refusal = games::manual::checkEmptyColumns(services_, typed)) return refuse(*refusal);

  const games::manual::GameImage before = games::manual::GameImage::read(path());
  const bool same = before.ok() && games::manual::hasSameCard(before, games::manual::fileCells(kind_, typed));
  if (same && MsgDlgLng(services_.text(texts::ProgramTitle), duplicateQuestion(), platform::mtCustom,
                        {platform::mbYes, platform::mbNo}) != platform::mrYes)
    return;

  games::manual::GameImage after;
  platform::FileFailure failure;
  games::manual::CardEntry card = entry(numbered ? MemNumBox->text().trimmed().toInt() : 0, !numbered);
  // Mode "N" writes into the slot of the typed number. Mode "A" appends the card. Either way the
  // image after the write is returned for the list.
  const games::manual::WriteResult result =
      numbered ? games::manual::writeSlot(path(), card, true, &after, &failure)
               : games::manual::appendCard(path(), card, &after, &failure);
  if (!reportWrite(result, card.number, failure)) return;

  // A bingo card stored again as a duplicate stays in the grid. Every other stored card clears it.
  if (!(same && kind_ == games::manual::Kind::Bingo)) Remiseazero();
  settleGrid();
  refreshList(after);
  storeTexts();
  // Mode "A" shows the number the card was stored under. In mode "N", the next number is proposed;
  // without automatic numbering, the box is emptied and the empty check blocks the grid.
  if (!numbered) {
    MemNumBox->setText(QString::number(card.number));
  } else if (ChkBxNumCarteAutom->isChecked()) {
    proposeNextNumber(after);
  } else {
    MemNumBox->clear();
    runNumberCheck(QString());
  }
  // The next card is typed at once: the focus goes back to where it starts.
  focusNumberBox();
  flashNotice(services_.text(texts::CardStoredNotice).arg(card.number));
}

void TFrmSaisieMan::proposeNextNumber(const games::manual::GameImage& image) {
  const games::creatirext::NextNumber next = games::creatirext::ProchainNumCarteMan(image);
  // A negative badRecord means there is no five-digit number left. Otherwise it names the record
  // whose number cannot be read.
  if (!next.ok()) {
    MemNumBox->clear();
    platform::notices().messageBox(next.badRecord >= 0
                                       ? services_.text(texts::CardRecordNoReadableNumber).arg(next.badRecord)
                                       : services_.text(texts::NoFiveDigitCardNumberLeft),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Warning);
    return;
  }
  MemNumBox->setText(QString::number(next.number));
  // The check is not suppressed here, so a free number also clears the grid for the next card.
  runNumberCheck(MemNumBox->text());
}

// A modification: the card goes back into its own slot.
bool TFrmSaisieMan::writeCard(int number) {
  games::manual::GameImage after;
  // A modification never counts as an append, so a bingo card keeps its names and its in-play
  // state.
  const games::manual::CardEntry card = entry(number, false);
  platform::FileFailure failure;
  if (!reportWrite(games::manual::writeSlot(path(), card, false, &after, &failure), number, failure))
    return false;
  settleGrid();
  refreshList(after);
  return true;
}

void TFrmSaisieMan::BtnModifierSCNDClick() {
  // The grid is checked before the number, so a bad grid is refused without any number message.
  if (const auto refusal = games::manual::validateGrid(services_, kind_, cells())) return refuse(*refusal);
  if (!numberBoxForAction()) return;
  if (!writeCard(MemNumBox->text().trimmed().toInt())) return;
  LblInfosCarteSCND->setText(services_.text(texts::EnterNewNumberToCreateHint));
  flashModified();
}

int TFrmSaisieMan::selectedNumber() const {
  const QModelIndex index = ListBoxCartes->currentIndex();
  if (!index.isValid() || index.row() >= ITG.size()) return -1;
  // The number is the first five characters of the line, trimmed. "  42 ..." gives 42, a line
  // without digits there gives 0, and no selection gives -1.
  const QString number = ITG[index.row()].left(5).trimmed();
  return isDigits(number) ? number.toInt() : 0;
}

void TFrmSaisieMan::BtnModifierClick() {
  if (const auto refusal = games::manual::validateGrid(services_, kind_, cells())) return refuse(*refusal);
  // The grid shows one card: the modification goes to that card's own slot.
  const int number = shownCard_ > 0 ? shownCard_ : -1;
  if (number < 0) {
    platform::notices().messageBox(
        services_.text(texts::ModifyInvalidSelection) + u'\n' + services_.text(texts::SelectBeforeModifying),
        services_.text(texts::ModifyNoSelectionTitle), platform::NoticeIcon::Information);
    return;
  }
  if (!writeCard(number)) return;
  storeTexts();
  flashModified();
}

void TFrmSaisieMan::BtnBlocDeblocClick() {
  int number = -1;
  // In mode "N" the card comes from the number box, and otherwise from the list selection.
  if (Etat_MajAN == QLatin1String("N")) {
    if (!numberBoxForAction()) return;
    number = MemNumBox->text().trimmed().toInt();
  } else if ((number = selectedNumber()) < 0) {
    platform::notices().messageBox(
        services_.text(texts::BlockInvalidSelection) + u'\n' + services_.text(texts::SelectLineInList),
        services_.text(texts::BlockNoSelectionTitle), platform::NoticeIcon::Information);
    return;
  }
  games::manual::GameImage after;
  platform::FileFailure failure;
  // The blocking rules follow the game kind, and the current in-play box is passed to the toggle.
  const games::manual::BlockResult block = games::manual::toggleBlock(
      path(), number,
      kind_ == games::manual::Kind::Loto ? games::manual::BlockRules::Loto : games::manual::BlockRules::Bingo,
      ChkAjoutJeu->isChecked(), &after, &failure);
  if (!reportWrite(block.result, number, failure)) return;
  refreshList(after);
  flashModified();
}

void TFrmSaisieMan::flashModified() { flashNotice(services_.text(texts::CardModifiedNotice)); }

void TFrmSaisieMan::flashNotice(const QString& text) {
  LblnfosModif->setText(text);
  LblnfosModif->show();
  // Tied to the label, the timer hides the notice after 1.3 seconds.
  QTimer::singleShot(1300, LblnfosModif, &QWidget::hide);
}

void TFrmSaisieMan::ListBoxCartesClick() {
  const int number = selectedNumber();
  // No selection does nothing. A line without a readable number is refused with wording that
  // depends on the kind.
  if (number < 0) return;
  if (number == 0) {
    if (kind_ == games::manual::Kind::Loto)
      platform::notices().showMessage(services_.text(texts::LotoEntryInvalidListSelection));
    else
      platform::notices().messageBox(services_.text(texts::BingoEntryInvalidSelection) + u'\n' +
                                         services_.text(texts::BingoEntrySelectBeforeEditing),
                                     services_.text(texts::BingoEntryNoSelectionTitle),
                                     platform::NoticeIcon::Information);
    return;
  }
  EdtBoxNomDet->clear();
  EdtBoxPrenomDet->clear();
  Memo1->clear();
  Memo2->clear();
  MemNumBox->setText(QString::number(number));
  // The check runs with the grid reset suppressed. The card is then loaded explicitly, so the grid
  // shows it in either mode.
  AnnulRemiseZeroYN = QStringLiteral("Y");
  runNumberCheck(MemNumBox->text());
  AnnulRemiseZeroYN = QStringLiteral("N");
  ModifParChgtEdtNumCrt(number);
  // This is set last, so BtnModifierClick writes to the card that was just loaded.
  shownCard_ = number;
}

void TFrmSaisieMan::ModifParChgtEdtNumCrt(int number) {
  const games::manual::GameImage image = games::manual::GameImage::read(path());
  // A missing file gives a notice. A card that cannot be found leaves the grid as it was.
  if (image.status() == games::manual::GameImage::Status::Missing) {
    platform::notices().messageBox(services_.text(texts::CardsFileMissing) + u'\n' +
                                       services_.text(texts::RestartOrReinstallProgram),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
    return;
  }
  const games::manual::StoredCard card = games::manual::readCard(image, number);
  if (!card.found) return;
  ChkAjoutJeu->setChecked(card.state == games::CardState::InPlay);
  showTexts(card);
  EdtBoxNomDet->setText(card.nom);
  EdtBoxPrenomDet->setText(card.prenom);
  const QStringList texts = games::manual::windowCells(kind_, card.line);
  for (std::size_t cell = 0; cell < Edit.size(); ++cell)
    Edit[cell]->setText(texts[int(cell)]);
  // Settling the loaded card means it does not count as unstored typing.
  settleGrid();
}

void TFrmSaisieMan::Remiseazero() {
  shownCard_ = -1;
  for (std::size_t cell = 0; cell < Edit.size(); ++cell)
    Edit[cell]->setText(games::manual::isFreeCentre(kind_, int(cell)) ? QStringLiteral("ZZ") : QString());
  settleGrid();
  // A reset of empty boxes (the number check after an add runs one) must not forget the
  // names the recall buttons bring back.
  if (!EdtBoxNomDet->text().trimmed().isEmpty() || !EdtBoxPrenomDet->text().trimmed().isEmpty()) {
    PourMemoNom = EdtBoxNomDet->text().trimmed();
    PourMemoPrenom = EdtBoxPrenomDet->text().trimmed();
  }
  EdtBoxNomDet->clear();
  EdtBoxPrenomDet->clear();
}

void TFrmSaisieMan::BlocEnabledEdits() { enableGrid(false); }

void TFrmSaisieMan::DeBlocEnabledEdits() { enableGrid(true); }

// The example fills the grid only where a card can be typed.
void TFrmSaisieMan::enableGrid(bool enabled) {
  // The example button follows the grid, so an example cannot be shown in a blocked grid.
  for (QLineEdit* edit : Edit)
    edit->setEnabled(enabled);
  Button4->setEnabled(enabled);
}

void TFrmSaisieMan::refreshList(const games::manual::GameImage& image) {
  shownLines_.clear();
  // The list model holds a reference to ITG, so replacing ITG and resetting the model is enough to
  // repaint the list. An unreadable image gives an empty list.
  ITG =
      image.ok() ? games::manual::listLines(image, games::manual::rows(kind_), &shownLines_) : QStringList();
  listModel_->reload();
}

void TFrmSaisieMan::Button4Click() {
  // CtrlEtFormat returns at once while this flag is set, so the example's cells are not checked as
  // they are filled.
  exampleFilling_ = true;
  const QStringList example = games::manual::exampleCells(kind_);
  for (std::size_t cell = 0; cell < Edit.size(); ++cell)
    Edit[cell]->setText(example[int(cell)]);
  exampleFilling_ = false;
}

void TFrmSaisieMan::BtnRepriseNomClick() { EdtBoxNomDet->setText(PourMemoNom); }

void TFrmSaisieMan::BtnReprisePrenomClick() {
  // This button restores both names, while the name button restores only the name.
  EdtBoxPrenomDet->setText(PourMemoPrenom);
  EdtBoxNomDet->setText(PourMemoNom);
}
