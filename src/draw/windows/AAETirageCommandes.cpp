// The 75-ball draw screen's commands: drawing, cancelling, the automatic draw, the
// full-screen modes, the card and pattern views and the closing with its result list.
#include "draw/windows/AAETirage.h"

#include "draw/AAETirageData.h"
#include "draw/Carte90.h"
#include "draw/DrawFeed.h"
#include "draw/ExoResults.h"
#include "draw/windows/CardView75.h"
#include "draw/windows/DrawDialogs.h"
#include "draw/windows/HallBoard.h"
#include "draw/windows/NumberDisplay.h"
#include "draw/windows/PatternGrid.h"
#include "platform/Notices.h"
#include "platform/WavePlayer.h"
#include "printing/windows/ImpMain.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "texts/AAETirage.h"
#include "texts/Common.h"
#include "texts/Tirage.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

// A board click is a chosen number like any typed one, marked as coming from the board; the
// controller's answer goes to tellWhenAlreadyDrawn together with the audience screen.
void TfrmAAETirage::StringGrid1Click(int number) {
  draw::tellWhenAlreadyDrawn(services_, audience_,
                             controller_->requestChosen(number, draw::DrawSource::Board));
}

void TfrmAAETirage::showBoardPage() {
  showPage(draw::DrawPage::Board);
  // "P" is the full-screen mode that revealOn and TimerTimer read to reveal and follow on the
  // board page, with its slower roll step.
  own(shell::settings::FullScreen).write(QStringLiteral("P"));
  PnlNouveau->setDrawn(engine().drawOrder(), engine().lastNumber());
  // Redrawn on entry, so the page never shows a stale board.
  audience_.boardChanged();
}

// The number page for good, with the draws it needs beside it.
void TfrmAAETirage::PmPermSansGrilleClick() {
  RadioButton7->setChecked(true);
  // "OUI" keeps MajCtrlTir from starting the full-screen hold and endPause from switching page, so
  // the number page stays between draws.
  PMT = QStringLiteral("OUI");
  Label18->clear();
  showPage(draw::DrawPage::Number);
  // The draw controls come here, or this page would have no way to draw.
  moveDrawControls(panel22Layout_);
  Panel22->show();
}

void TfrmAAETirage::Button9Click() {
  // "NON" lets the next number's hold bring the main or board page back again.
  PMT = QStringLiteral("NON");
  showPage(draw::DrawPage::Operator);
  Panel22->hide();
  moveDrawControls(rightColumn_);
  GroupBox4->setEnabled(true);
}

// Back from the board: the operator page takes its draws back from the number page, where the
// number page for good had put them.
void TfrmAAETirage::sSpeedButton2Click() {
  showPage(draw::DrawPage::Operator);
  moveDrawControls(rightColumn_);
  // Leaving "P" here means later reveals go to the number page when RadioButton7 is checked ("O"),
  // otherwise to the main page ("N").
  own(shell::settings::FullScreen)
      .write(RadioButton7->isChecked() ? QStringLiteral("O") : QStringLiteral("N"));
}

void TfrmAAETirage::moveDrawControls(QBoxLayout* to) {
  // The controls are already there: calling twice changes nothing.
  if (to->indexOf(drawControls_) >= 0) return;
  // The controls live in one of two layouts only, so the source is always the other one.
  QBoxLayout* from = to == rightColumn_ ? panel22Layout_ : rightColumn_;
  from->removeWidget(drawControls_);
  // In the right column they go just after GroupBox2's container; in Panel22 before its last item,
  // e.g. at index 2 when it holds 3.
  if (to == rightColumn_)
    to->insertWidget(to->indexOf(GroupBox2->parentWidget()) + 1, drawControls_);
  else
    to->insertWidget(to->count() - 1, drawControls_);
  drawControls_->show();
}

void TfrmAAETirage::showCancelled() {
  refreshLists();
  // With nothing left drawn the big label is emptied, not set to a number's text.
  Label10->setText(engine().drawnCount() ? NumberDisplay::numberText(engine().lastNumber(), 75) : QString());
  for (NumberDisplay* display : displays())
    display->showNumber(engine().lastNumber(), NumberDisplay::numberText(engine().lastNumber(), 75), false);
  // An empty card clears any card in view.
  cardView->showCard({}, {});
}

// The winner lists come back, the pattern lists only for the patterns of this draw.
void TfrmAAETirage::Button5Click() {
  ListBox8->show();
  ListBox9->show();
  // A pattern list only shows when that pattern was set for this draw.
  ListBox6->setVisible(!start_.patternA.isEmpty());
  ListBox7->setVisible(!start_.patternB.isEmpty());
}

// While the automatic draw runs, the number page cannot be left before its stop. Each run
// starts with the number page's line empty.
void TfrmAAETirage::setManualEnabled(bool enabled) {
  if (!enabled) Label18->clear();
  enableDrawControls({Button11, Edit2, Intervalle, Edit4, Image2, BtnButton8, Button10, Btn11, Button9},
                     enabled);
}

void TfrmAAETirage::Button8Click() {
  // Neither pattern set: a brief notice, and the view stays as it was.
  if (start_.patternA.isEmpty() && start_.patternB.isEmpty())
    return draw::tellBriefly(audience_, services_.text(texts::BingoNoWinningModelSelected));
  for (auto [grid, label, name, squares] :
       {std::tuple{patternA, patternAName, start_.patternA, start_.squaresA},
        std::tuple{patternB, patternBName, start_.patternB, start_.squaresB}}) {
    // An unnamed pattern's grid and name are hidden, but its squares are still set.
    grid->setVisible(!name.isEmpty());
    label->setVisible(!name.isEmpty());
    label->setText(name);
    grid->setSquares(draw::tmasque::squaresFromText(squares));
  }
  PrintPreview1->setCurrentWidget(patternView);
}

void TfrmAAETirage::VoirClick(const QString& cardNumber) {
  if (cardNumber.isEmpty()) return;
  // The card view marks the numbers drawn so far, whatever their order.
  QSet<int> drawn;
  for (int n : engine().drawOrder())
    drawn.insert(n);
  cardView->showCard(draw::cardLineInGame(start_.gamePath, cardNumber), drawn);
  PrintPreview1->setCurrentWidget(cardView);
}

void TfrmAAETirage::BtnMultiEcrClick() { audience_.open(); }

void TfrmAAETirage::sSpeedButton1Click() {
  draw::openSoundDialog(services_, audience_, this, QStringLiteral("BNG"));
}

bool TfrmAAETirage::askToClose() {
  return draw::askYesNo(audience_, QString(), services_.text(texts::DrawExitSessionQuestion));
}

void TfrmAAETirage::stopForClosing() {
  // Stops TimerTimer's following of the rolling digits before the window goes.
  Timer.stop();
  platform::wavePlayer().stop();
}

bool TfrmAAETirage::SortiTirage() {
  // The lines come from the engine's draw and both patterns.
  const QStringList lines =
      draw::resultLines75(services_, draw::results75(engine(), start_.patternA, start_.patternB));
  QString error;
  const auto path = draw::writeResultList(services_, services_, start_.gamePath, lines,
                                          QDateTime::currentDateTime(), &error);
  if (!path) {
    // Held until the return, so the audience screen stays aside while the warning is up.
    const auto aside = audience_.aside();
    platform::notices().messageBox(error, services_.text(texts::NoteTitle), platform::NoticeIcon::Warning);
    // On failure the earlier lines and path are left as they were.
    return false;
  }
  resultLines_ = lines;
  resultPath_ = *path;
  return true;
}

void TfrmAAETirage::showFinalResults() {
  // Uses what the last successful SortiTirage stored; before any, both are empty.
  draw::showResultList(services_, this, resultLines_, resultPath_, showPrintWindow);
}
