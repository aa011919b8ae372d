// The announcement of each number on the 75-ball draw screen, and what it shows.
#include "draw/windows/AAETirage.h"

#include "draw/Carte90.h"
#include "draw/DrawFeed.h"
#include "draw/FullScreenPages.h"
#include "draw/SpokenNumbers.h"
#include "draw/windows/HallBoard.h"
#include "draw/windows/NumberBoard.h"
#include "draw/windows/NumberDisplay.h"
#include "platform/Paths.h"
#include "platform/WavePlayer.h"
#include "platform/windows/AnimatedLabel.h"
#include "platform/windows/Led.h"
#include "shell/Services.h"
#include "shell/Settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include <utility>

namespace {

using draw::List75;

constexpr int kRollStepMs = 5, kBoardRollStepMs = 15; // a rolling number's step

void fill(QListWidget* list, const QStringList& items) {
  list->setUpdatesEnabled(false);
  list->clear();
  list->addItems(items);
  list->setUpdatesEnabled(true);
}

} // namespace

// The start of a number's display: it ends in MajCtrlTir, at once or when the label has
// settled.
void TfrmAAETirage::AffichageLbRes(int number) {
  revealing_ = true;
  for (QWidget* control :
       std::initializer_list<QWidget*>{Button1, BtnButton8, Button10, Btn11, Button7, sSpeedButton1})
    control->setEnabled(false);
  Label10->setText(NumberDisplay::numberText(number, 75));
  Label10->setVisible(false);
  const bool animate = RadioButton5->isChecked();
  // With the audience screen in view the number rolls there alone and this screen stays
  // on its page.
  const bool audienceInView = audience_.inView();
  audience_.revealing(number, animate, [this] { MajCtrlTir(); });
  if (animate && RadioButton1->isChecked())
    draw::loopCounterSound(platform::programFolder(), services_.english(),
                           own(shell::settings::CounterSoundName).read());
  pause.stop();
  if (!Timer.isActive()) Timer.start();
  animated_ = audienceInView ? nullptr : revealOn();
  if (animated_)
    animated_->label->setInterval(own(shell::settings::FullScreen).read() == u"P" ? kBoardRollStepMs
                                                                                  : kRollStepMs);
  for (NumberDisplay* display : displays())
    display->showNumber(number, NumberDisplay::numberText(number, 75), animate && display == animated_);
  if (!animate) MajCtrlTir();
}

void TfrmAAETirage::MajCtrlTir() {
  if (!revealing_) return;
  revealing_ = false;
  platform::wavePlayer().stop();
  for (NumberDisplay* display : displays())
    display->followDigits(draw::twoDigits(engine().lastNumber()));
  refreshLists();
  Label10->setVisible(true);
  const bool manual = controller_->autoState() == draw::AutoState::Off;
  for (QWidget* control : std::initializer_list<QWidget*>{Button1, Button7, sSpeedButton1})
    control->setEnabled(true);
  for (QWidget* control : std::initializer_list<QWidget*>{BtnButton8, Button10, Btn11})
    control->setEnabled(manual);
  // Full screen: the number stays a moment (the automatic draw's display time), then the
  // main page (or the board page) comes back; the permanent number page stays.
  const QString mode = own(shell::settings::FullScreen).read();
  if (PageControl1->currentWidget() == TabSheet2 && PMT != u"OUI") {
    pageAfterPause_ = mode == u"P" ? draw::DrawPage::Board : draw::DrawPage::Operator;
    pauseHolds_ = true;
    pause.start(draw::fullScreenHoldMs(!manual, controller_->displayMs()));
  }
  // An alternating hall's screen shows the number a moment, then its board (on its own
  // timer), and the hall sees the board a moment before the next number.
  if (audience_.alternates()) {
    hallHolds_ = true;
    hallHold.start(2 * draw::kFullScreenHoldMs);
  }
  audience_.shown(engine().lastNumber());
  // The next number waits until this one has been said and the pages have given way.
  const QStringList voice =
      RadioButton3->isChecked()
          ? draw::spokenNumberFiles(engine().lastNumber(), services_.english(), draw::GameKind::Bingo75,
                                    services_.ALT_SON_VX, platform::programFolder())
          : QStringList();
  voicePending_ = true;
  draw::playInTurn(voice, [window = QPointer<TfrmAAETirage>(this)] {
    if (!window) return;
    window->voicePending_ = false;
    window->endStepWhenDone();
  });
}

void TfrmAAETirage::endStepWhenDone() {
  if (voicePending_ || pauseHolds_ || hallHolds_) return;
  if (controller_->autoState() == draw::AutoState::Off) drawControlsBack();
  controller_->announcementDone();
}

void TfrmAAETirage::endHallHold() {
  hallHold.stop();
  if (std::exchange(hallHolds_, false)) endStepWhenDone();
}

QList<NumberDisplay*> TfrmAAETirage::displays() const {
  return {lblCodeBreaker, lblCodeBreakerE, PnlNouveau->numberPanel};
}

// "O": the number page; "P": the board page with its number panel, or the number page when
// the panel is hidden; otherwise the main page as it is.
NumberDisplay* TfrmAAETirage::revealOn() {
  const draw::DrawPage page =
      draw::revealPage(own(shell::settings::FullScreen).read(), ChkAffGrlNum->isChecked());
  if (page != draw::DrawPage::Operator) showPage(page);
  return displays().at(static_cast<int>(page));
}

// The text in view is the label the mode reveals on, or the audience screen's while it is
// shown; a half-rolled text makes whatever two digits it makes.
void TfrmAAETirage::TimerTimer() {
  if (!RadioButton5->isChecked()) return;
  const NumberDisplay* inView = displays().at(static_cast<int>(draw::rollingPage(
      own(shell::settings::FullScreen).read(), ChkAffGrlNum->isChecked(), RadioButton7->isChecked())));
  const std::optional<QString> audience = audience_.text();
  const QString shown = audience.value_or(inView->label->text());
  const QString digits = draw::TraiteAffNumb(shown.right(2));
  for (NumberDisplay* display : displays()) {
    display->followDigits(digits);
    if (audience && !display->label->isRunning()) display->label->setText(shown);
  }
  if (audience) audience_.followRolling(shown);
}

void TfrmAAETirage::endPause() {
  pause.stop();
  if (pageAfterPause_ && PMT != u"OUI") showPage(*pageAfterPause_);
  pageAfterPause_.reset();
  if (!std::exchange(pauseHolds_, false)) return;
  endStepWhenDone();
}

void TfrmAAETirage::refreshLists() {
  fill(ListBox9, engine().list(List75::TLG));
  fill(ListBox8, engine().list(List75::TLGU));
  fill(ListBox6, engine().list(List75::TLPA));
  fill(ListBox7, engine().list(List75::TLPB));
  QStringList drawn;
  for (int n : engine().drawnAscending())
    drawn.append(draw::twoDigits(n));
  fill(ListBox1, drawn);
  // The coloured list: every number tinted, the current one darker.
  if (PmLBAnim->isChecked())
    for (int row = 0; row < ListBox1->count(); ++row) {
      QListWidgetItem* item = ListBox1->item(row);
      const bool current = item->text().toInt() == engine().lastNumber();
      item->setBackground(current ? QColor(169, 223, 191) : QColor(226, 243, 232));
      item->setForeground(Qt::black);
      item->setTextAlignment(Qt::AlignCenter);
    }
  const QListWidget* lists[] = {ListBox4, ListBox6, ListBox7, ListBox8, ListBox9};
  for (std::size_t i = 0; i < indicators.size(); ++i)
    indicators[i]->setOn(lists[i]->count() > 0);
  Label6->setText(QString::number(engine().drawnCount()));
  StringGrid1->setDrawn(engine().drawOrder(), engine().lastNumber());
  PnlNouveau->setDrawn(engine().drawOrder(), engine().lastNumber());
  if (engine().drawnCount() == 0) Label10->clear();
}

// An unknown or absent theme leaves the screen's own colours.
void TfrmAAETirage::applyTheme() {
  theme_ = draw::themeOf(shell::settings::Theme.value());
  if (theme_)
    for (NumberDisplay* display : displays())
      display->setTheme(*theme_);
  // The hall's board always takes a theme's colours, the first one by default.
  const draw::Theme board = theme_.value_or(*draw::themeOf(1));
  PnlNouveau->PnlGlob->setColours({.notDrawn = board.notDrawn,
                                   .drawn = board.drawn,
                                   .current = board.last,
                                   .letter = board.notDrawn,
                                   .background = Qt::transparent});
}
