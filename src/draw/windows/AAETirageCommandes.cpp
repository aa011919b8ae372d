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

void TfrmAAETirage::chosen(int number, draw::DrawSource source) {
  draw::tellWhenAlreadyDrawn(services_, audience_, controller_->requestChosen(number, source));
}

void TfrmAAETirage::Button11Click() {
  const QString text = Edit2->text();
  Edit2->clear();
  if (controller_->autoState() != draw::AutoState::Off) return;
  const auto number = draw::parseTypedNumber(text, 75);
  if (!number) {
    draw::tellBriefly(audience_, services_.text(texts::BingoValueMustBe1To75));
    Edit2->setFocus();
    return;
  }
  chosen(*number, draw::DrawSource::Typed);
}

void TfrmAAETirage::StringGrid1Click(int number) { chosen(number, draw::DrawSource::Board); }

void TfrmAAETirage::showBoardPage() {
  showPage(draw::DrawPage::Board);
  shell::settings::FullScreen.bingo.write(QStringLiteral("P"));
  PnlNouveau->setDrawn(engine_->drawOrder(), engine_->lastNumber());
  audience_.boardChanged();
}

// The number page for good, with the draws it needs beside it.
void TfrmAAETirage::PmPermSansGrilleClick() {
  RadioButton7->setChecked(true);
  PMT = QStringLiteral("OUI");
  Label18->clear();
  showPage(draw::DrawPage::Number);
  moveDrawControls(panel22Layout_);
  Panel22->show();
}

void TfrmAAETirage::Button9Click() {
  PMT = QStringLiteral("NON");
  showPage(draw::DrawPage::Operator);
  Panel22->hide();
  moveDrawControls(rightColumn_);
  GroupBox4->setEnabled(true);
}

void TfrmAAETirage::sSpeedButton2Click() {
  showPage(draw::DrawPage::Operator);
  shell::settings::FullScreen.bingo.write(RadioButton7->isChecked() ? QStringLiteral("O")
                                                                    : QStringLiteral("N"));
}

void TfrmAAETirage::moveDrawControls(QBoxLayout* to) {
  if (to->indexOf(drawControls_) >= 0) return;
  QBoxLayout* from = to == rightColumn_ ? panel22Layout_ : rightColumn_;
  from->removeWidget(drawControls_);
  if (to == rightColumn_)
    to->insertWidget(to->indexOf(GroupBox6->parentWidget()) + 1, drawControls_);
  else
    to->insertWidget(to->count() - 1, drawControls_);
  drawControls_->show();
}

void TfrmAAETirage::BtnButton8Click() {
  if (engine_->drawnCount() == 0) return draw::tellBriefly(audience_, services_.text(texts::NoNumberDrawn));
  if (engine_->drawnCount() == 1)
    return draw::tellBriefly(audience_, services_.text(texts::BingoAtLeastTwoDrawsNeeded));
  const QListWidgetItem* item = ListBox1->currentItem();
  if (!item || !item->isSelected())
    return draw::tellBriefly(audience_, services_.text(texts::ChooseDrawnNumberInList));
  const QString number = item->text();
  if (!draw::askYesNo(audience_, services_.text(texts::ProgramTitle),
                      services_.text(texts::BingoRemoveNumberQuestion).arg(number)))
    return;
  if (controller_->cancel(number.toInt()) != draw::CancelStatus::Done) return;
  refreshLists();
  Label10->setText(engine_->drawnCount() ? NumberDisplay::numberText(engine_->lastNumber(), 75) : QString());
  for (NumberDisplay* display : displays())
    display->showNumber(engine_->lastNumber(), NumberDisplay::numberText(engine_->lastNumber(), 75), false);
  cardView->showCard({}, {});
  audience_.boardChanged();
}

// The winner lists come back, the pattern lists only for the patterns of this draw.
void TfrmAAETirage::Button5Click() {
  ListBox8->show();
  ListBox9->show();
  ListBox6->setVisible(!start_.patternA.isEmpty());
  ListBox7->setVisible(!start_.patternB.isEmpty());
}

// While the automatic draw runs, its stop is the one control of the number page that
// stands out; the page cannot be left before it. Each run starts with the number page's line
// empty.
void TfrmAAETirage::setManualEnabled(bool enabled) {
  if (!enabled) Label18->clear();
  for (QWidget* control : std::initializer_list<QWidget*>{Button11, Edit2, Intervalle, Edit4, Image2,
                                                          BtnButton8, Button10, Btn11, Button9})
    control->setEnabled(enabled);
  Button12->setEnabled(!enabled);
  QFont font = Button12->font();
  font.setBold(!enabled);
  Button12->setFont(font);
}

void TfrmAAETirage::IntervalleClick() {
  if (engine_->allDrawn())
    return draw::tellBriefly(audience_, services_.text(texts::AutoDrawImpossibleDrawEnded));
  const QString text = Edit4->text().trimmed();
  int milliseconds = 0;
  if (text.isEmpty()) return draw::tellBriefly(audience_, services_.text(texts::BingoEnterSeconds2To200));
  switch (draw::checkAutoSeconds(text, &milliseconds)) {
  case draw::SecondsCheck::NotNumber:
    Edit4->setFocus();
    return draw::tellBriefly(audience_, services_.text(texts::DrawValueMustBe1To200));
  case draw::SecondsCheck::OutOfRange:
    Edit4->setFocus();
    return draw::tellBriefly(audience_, services_.text(texts::DrawSecondsMustBe1To200));
  case draw::SecondsCheck::Ok: break;
  }
  shell::settings::AutoDrawSeconds.write(text);
  controller_->startAutomatic(milliseconds, controller_->displayMs());
}

void TfrmAAETirage::Image2Click() {
  if (controller_->autoState() != draw::AutoState::Off) return;
  if (engine_->allDrawn())
    return draw::tellBriefly(audience_, services_.text(texts::AutoDrawImpossibleDrawEnded));
  draw::openAutomationDialog(services_, *controller_, audience_, this);
}

// The stop from the number page: its own line says it was asked.
void TfrmAAETirage::Button12Click() {
  controller_->stopAutomatic();
  automation_.showStopAsked(Label18);
}

void TfrmAAETirage::Button8Click() {
  if (start_.patternA.isEmpty() && start_.patternB.isEmpty())
    return draw::tellBriefly(audience_, services_.text(texts::BingoNoWinningModelSelected));
  for (auto [grid, label, name, squares] :
       {std::tuple{patternA, patternAName, start_.patternA, start_.squaresA},
        std::tuple{patternB, patternBName, start_.patternB, start_.squaresB}}) {
    grid->setVisible(!name.isEmpty());
    label->setVisible(!name.isEmpty());
    label->setText(name);
    grid->setSquares(draw::tmasque::squaresFromText(squares));
  }
  PrintPreview1->setCurrentWidget(patternView);
}

void TfrmAAETirage::VoirClick(const QString& cardNumber) {
  if (cardNumber.isEmpty()) return;
  QSet<int> drawn;
  for (int n : engine_->drawOrder())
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
  Timer.stop();
  platform::wavePlayer().stop();
}

void TfrmAAETirage::SortiTirage() {
  const QStringList lines =
      draw::resultLines75(services_, draw::results75(*engine_, start_.patternA, start_.patternB));
  QString error;
  const auto path = draw::writeResultList(services_, services_, start_.gamePath, lines,
                                          QDateTime::currentDateTime(), &error);
  if (!path) {
    platform::notices().messageBox(error, services_.text(texts::NoteTitle), platform::NoticeIcon::Warning);
    return;
  }
  draw::showResultList(services_, this, lines, *path, showPrintWindow);
}
