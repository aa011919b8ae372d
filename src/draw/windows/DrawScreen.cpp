#include "draw/windows/DrawScreen.h"

#include "draw/DrawSettings.h"
#include "draw/windows/BoardSplitter.h"
#include "draw/windows/DrawChoices.h"
#include "draw/windows/DrawDialogs.h"
#include "draw/windows/HallBoard.h"
#include "platform/Notices.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/ScreenFit.h"
#include "texts/Common.h"
#include "texts/Tirage.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace draw {

namespace {
const int bannerLength = 50; // characters of the hall's banner
} // namespace

DrawScreen::DrawScreen(ShellServices& services, GameKind game, const TwinRules& rules, QWidget* parent)
    : QDialog(parent), showPrintWindow([](TMainForm& form) { form.exec(); }), services_(services),
      game_(game), rules_(rules) {
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

DrawScreen::~DrawScreen() { audience_.release(); }

void DrawScreen::startDraw(const DrawStart& start, std::unique_ptr<DrawEngine> engine, DrawTimer* timer,
                           DrawCommands commands) {
  start_ = start;
  engine_ = std::move(engine);
  controller_ = std::make_unique<TirageController>(*engine_, timer ? *timer : ownTimer_);
  controller_->announce = [this](const DrawOutcome& outcome) { AffichageLbRes(outcome.number); };
  controller_->autoStateChanged = [this](AutoState state) { autoStateChanged(state); };
  audience_.attach(*engine_, std::move(commands));
}

void DrawScreen::connectTwinControls(QWidget* permanent, const AutomationTexts& texts) {
  connect(Button1, &QAbstractButton::clicked, this, [this] { Button1Click(); });
  connect(Button11, &QAbstractButton::clicked, this, [this] { Button11Click(); });
  connect(Edit2, &QLineEdit::returnPressed, this, [this] { Button11Click(); });
  connect(BtnButton8, &QAbstractButton::clicked, this, [this] { BtnButton8Click(); });
  connect(Intervalle, &QAbstractButton::clicked, this, [this] { IntervalleClick(); });
  connect(Edit4, &QLineEdit::returnPressed, this, [this] { IntervalleClick(); });
  connect(Button12, &QAbstractButton::clicked, this, [this] { Button12Click(); });
  connect(Image2, &QAbstractButton::clicked, this, [this] { Image2Click(); });
  // Three of the Yes/No choices are kept for the game's next draw as soon as they change.
  storeYesNo(RadioButton1, RadioButton2, [this](bool yes) { own(shell::settings::CounterSound).write(yes); });
  storeYesNo(RadioButton3, RadioButton4, [this](bool yes) { own(shell::settings::ReadNumbers).write(yes); });
  storeYesNo(RadioButton5, RadioButton6,
             [this](bool yes) { own(shell::settings::RollingCounter).write(yes); });
  // Every key typed in the banner's field shows its trimmed text on both boards at once and
  // keeps it for the next draw.
  EdtTitreCdr->setMaxLength(bannerLength);
  connect(EdtTitreCdr, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString banner = text.trimmed();
    PnlNouveau->setBanner(banner);
    own(shell::settings::BannerText).write(banner);
    audience_.setBanner(banner);
  });
  automation_.controls = {Label17, Label18, GroupBox4, RadioButton5, RadioButton6, permanent};
  automation_.texts = texts;
  showStopAvailable(false);
}

void DrawScreen::setPages(QStackedWidget* pages, QWidget* operatorPage, QWidget* numberPage,
                          QWidget* boardPage) {
  pageControl_ = pages;
  pages_ = {operatorPage, numberPage, boardPage};
}

void DrawScreen::showPage(DrawPage shown) {
  pageControl_->setCurrentWidget(page(shown));
  EtEcrNGPE = pageCode(shown);
}

void DrawScreen::showStoredBanner() {
  const QString banner = own(shell::settings::BannerText).read();
  PnlNouveau->setBanner(bannerText(services_, banner));
  EdtTitreCdr->setText(banner);
  if (banner.isEmpty()) {
    EdtTitreCdr->setPlaceholderText(bannerText(services_, banner)); // the design text as the hint
    return;
  }
  audience_.setBanner(banner);
}

void DrawScreen::tellInformation(const QString& message) {
  const auto aside = audience_.aside();
  platform::notices().messageBox(message, services_.text(texts::NoteTitle),
                                 platform::NoticeIcon::Information);
}

void DrawScreen::tellRefusal(const QString& message) {
  if (rules_.refusalsInBox) return tellInformation(message);
  tellBriefly(audience_, message);
}

void DrawScreen::Button1Click() {
  if (engine_->allDrawn()) return;
  controller_->requestRandom(DrawSource::Button);
}

void DrawScreen::Button11Click() {
  const QString typed = Edit2->text().trimmed();
  Edit2->setText(typed);
  // The automatic draw's end gives the typed draw back; what was typed meanwhile goes.
  if (controller_->autoState() != AutoState::Off) return Edit2->clear();
  const std::optional<int> number = parseTypedNumber(typed, engine_->ballCount());
  if (!number) {
    if (rules_.refusedNumberCleared) Edit2->clear();
    tellBriefly(audience_, services_.text(rules_.typedOutOfRange));
    Edit2->setFocus();
    return;
  }
  tellWhenAlreadyDrawn(services_, audience_, controller_->requestChosen(*number, DrawSource::Typed));
  Edit2->clear();
}

void DrawScreen::BtnButton8Click() {
  if (engine_->drawnCount() == 0) return tellRefusal(services_.text(texts::NoNumberDrawn));
  if (engine_->drawnCount() == 1) return tellRefusal(services_.text(rules_.atLeastTwoDraws));
  const QListWidgetItem* item = ListBox1->currentItem();
  if (!item || !item->isSelected()) return tellRefusal(services_.text(texts::ChooseDrawnNumberInList));
  const QString number = item->text();
  if (!askYesNo(audience_, services_.text(texts::ProgramTitle),
                services_.text(rules_.removeQuestion).arg(number)))
    return;
  const std::array<QRadioButton*, 4> yes = {RadioButton1, RadioButton3, RadioButton5, RadioButton7};
  const std::array<QRadioButton*, 4> no = {RadioButton2, RadioButton4, RadioButton6, RadioButton8};
  std::array<bool, 4> wasOn{};
  if (rules_.cancelResetsChoices)
    for (std::size_t i = 0; i < 4; ++i) {
      wasOn[i] = yes[i]->isChecked();
      no[i]->click();
    }
  const auto status = controller_->cancel(number.toInt());
  for (std::size_t i = 0; i < 4; ++i)
    if (wasOn[i]) yes[i]->click();
  if (status != CancelStatus::Done) return;
  showCancelled();
  audience_.boardChanged();
}

void DrawScreen::IntervalleClick() {
  const QString seconds = Edit4->text().trimmed();
  Edit4->setText(seconds);
  if (seconds.isEmpty() && rules_.noSeconds) return tellBriefly(audience_, services_.text(*rules_.noSeconds));
  int milliseconds = 0;
  const SecondsCheck check = checkAutoSeconds(seconds, &milliseconds);
  if (check != SecondsCheck::Ok) {
    tellBriefly(audience_, services_.text(check == SecondsCheck::NotNumber ? texts::DrawValueMustBe1To200
                                                                           : texts::DrawSecondsMustBe1To200));
    Edit4->setFocus();
    return;
  }
  shell::settings::AutoDrawSeconds.write(seconds);
  if (controller_->startAutomatic(milliseconds, controller_->displayMs()) ==
      TirageController::AutoStart::AllDrawn)
    tellRefusal(services_.text(texts::AutoDrawImpossibleDrawEnded));
}

void DrawScreen::Button12Click() { askToStop(Label18); }

// A stop asked of a running automatic draw: `line` says it was asked, until the stop is
// done. With none running there is nothing to stop and nothing to say.
void DrawScreen::askToStop(QLabel* line) {
  if (controller_->autoState() == AutoState::Off) return;
  automation_.showStopAsked(line);
  controller_->stopAutomatic();
}

// The number page's stop takes clicks only while the automatic draw runs, and stands out. Off
// with the keyboard on it, it leaves the keyboard where Qt moves it, for the draw controls to take
// back as they come on.
void DrawScreen::showStopAvailable(bool running) {
  const bool hadKeyboard = focusWidget() == Button12;
  Button12->setEnabled(running);
  if (hadKeyboard && !running && keyboardControl_) keyboardMovedTo_ = focusWidget();
  QFont font = Button12->font();
  font.setBold(running);
  Button12->setFont(font);
}

void DrawScreen::Image2Click() {
  if (controller_->autoState() != AutoState::Off) return;
  if (engine_->allDrawn()) return tellRefusal(services_.text(rules_.automationImpossible));
  openAutomationDialog(services_, *controller_, audience_, this);
}

void DrawScreen::autoStateChanged(AutoState state) {
  switch (state) {
  case AutoState::Running:
    automation_.started();
    // The stop comes on before the draw controls go off: the keyboard on the seconds or their
    // button moves on to the next control that takes it, the stop beside them, so a draw
    // started from the keyboard is stopped from it.
    showStopAvailable(true);
    setManualEnabled(false);
    return;
  case AutoState::Done: automation_.done(); return;
  case AutoState::Off:
    automation_.stopped();
    showStopAvailable(false);
    autoOffPending_ = true;
    if (!controller_->stepRunning()) drawControlsBack();
    return;
  }
}

void DrawScreen::drawControlsBack() {
  setManualEnabled(true);
  if (!std::exchange(autoOffPending_, false)) return;
  automation_.showOff();
}

void DrawScreen::enableDrawControls(std::initializer_list<QWidget*> controls, bool enabled) {
  QWidget* focused = focusWidget();
  for (QWidget* control : controls) {
    if (!enabled && control == focused && !keyboardControl_) keyboardControl_ = focused;
    control->setEnabled(enabled);
  }
  if (!enabled) {
    if (keyboardControl_) keyboardMovedTo_ = focusWidget();
    return;
  }
  if (keyboardControl_ && focusWidget() == keyboardMovedTo_ && keyboardControl_->isVisible())
    keyboardControl_->setFocus();
  keyboardControl_ = nullptr;
  keyboardMovedTo_ = nullptr;
}

void DrawScreen::openMaximised(QSize restored) {
  const QRect room = shell::windows::contentAreaInWholePixels(*this);
  setWindowState(windowState() & ~Qt::WindowMaximized);
  resize(restored.boundedTo(room.size()).expandedTo(minimumSize().boundedTo(room.size())));
  // The window is made but not framed yet: it is placed by its contents, which Qt would otherwise
  // take for the place of its frame, its title bar then above the screen.
  setGeometry(QRect(room.topLeft() + QPoint(std::max(0, room.width() - width()) / 2,
                                            std::max(0, room.height() - height()) / 2),
                    size()));
  setWindowState(windowState() | Qt::WindowMaximized);
  sized_ = true;
}

void DrawScreen::keepBoardWidth(BoardSplitter& splitter, QWidget* board, std::optional<int> stored,
                                std::function<int()> otherwise) {
  splitter.dragged = [this](int width) { own(shell::settings::DrawSidePanelWidth).write(width); };
  splitter.keepBoard(board, stored, std::move(otherwise));
}

void DrawScreen::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!sized_ || !isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
  own(shell::settings::DrawWindowWidth).write(width());
  own(shell::settings::DrawWindowHeight).write(height());
}

void DrawScreen::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  sized_ = false;
}

void DrawScreen::closeEvent(QCloseEvent* event) {
  if (!closing_ && controller_) {
    showPage(DrawPage::Operator);
    if (!askToClose()) return event->ignore();
    // The list is written before anything of the draw ends: a disk that is full or turned
    // read-only keeps the screen open with its numbers, to close again once it has room.
    if (!writeFinalResults()) return event->ignore();
    closing_ = true;
    stopForClosing();
    controller_->close();
    audience_.release();
    own(shell::settings::FullScreen)
        .write(RadioButton7->isChecked() ? QStringLiteral("O") : QStringLiteral("N"));
    showFinalResults();
    done(QDialog::Rejected);
  }
  event->accept();
}

} // namespace draw
