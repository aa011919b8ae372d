#include "draw/windows/AudienceScreen.h"

#include "draw/DrawSettings.h"
#include "draw/MonitorNames.h"
#include "draw/TirageDisplay.h"
#include "draw/windows/NumberBoard.h"
#include "draw/windows/PanelLook.h"
#include "platform/Notices.h"
#include "platform/WaylandOutputs.h"
#include "platform/windows/AnimatedLabel.h"
#include "platform/windows/CodeReader.h"
#include "platform/windows/ManagedFrame.h"
#include "platform/windows/MessageBoxNotices.h"
#include "platform/windows/SevenSegmentDisplay.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "texts/AudienceScreen.h"
#include "texts/Common.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <chrono>
#include <utility>

namespace {

constexpr int kBoardBackDelayMs = 1800;
constexpr int kAudienceRollStepMs = 5;
constexpr int kFocusSettleMs = 50, kFocusSettleTries = 20;
// How long the Monitor menu may wait, as it opens, for a Wayland compositor still to tell the
// outputs it offered: only in the first moments of the audience screen or of a monitor plugged.
constexpr std::chrono::milliseconds kMonitorModesPatience{500};

} // namespace

AudienceScreen::AudienceScreen(ShellServices& services, draw::DrawFeed& feed, int ballCount, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint), services_(services), feed_(feed),
      ballCount_(ballCount), placement_(*this, [this] { destroy(); }) {
  PageControl1 = new QStackedWidget;
  TabSheet1 = draw::filled(new QWidget, Qt::black);
  numberPage = new NumberDisplay(QStringLiteral("balls400"));
  numberPage->label->setStyleSheet(QStringLiteral("color: rgb(255, 215, 0);"));
  (new QVBoxLayout(TabSheet1))->addWidget(numberPage);

  TabSheet2 = new HallBoard(ballCount);
  PnlTextePE = TabSheet2->PnlTextePE;
  PnlTextePE->installEventFilter(this);
  PnlGlob = TabSheet2->PnlGlob;
  LblNumTirePE = TabSheet2->LblNumTirePE;
  PnlGaucheNb = TabSheet2->PnlGaucheNb;
  numberPanel = TabSheet2->numberPanel;
  PageControl1->addWidget(TabSheet1);
  PageControl1->addWidget(TabSheet2);
  setCentralWidget(PageControl1);
  PageControl1->setCurrentWidget(TabSheet2);
  TabSheet2->setBanner(draw::bannerText(services_, QString()));

  backToBoard.setSingleShot(true);
  backToBoard.setInterval(kBoardBackDelayMs);
  connect(&backToBoard, &QTimer::timeout, this, [this] { Button2Click(); });
  connect(PnlGlob, &NumberBoard::numberClicked, this, [this](int n) {
    if (ballCount_ == 90) feed_.drawChosen(n); // the 75-ball board is only shown
  });
  buildMenus();
  feed_.listener = [this](draw::FeedEvent event) { follow(event); };
  feed_.shownText = [this]() -> std::optional<QString> {
    if (!isVisible()) return std::nullopt;
    return numberPanel->label->text();
  };
  feed_.alternating = [this] { return isVisible() && mode_ == Mode::Alternated; };
  feed_.followText = [this](const QString& text) {
    numberPage->label->setText(text);
    const QString digits = draw::TraiteAffNumb(text.right(2));
    for (NumberDisplay* display : {numberPage, numberPanel})
      display->followDigits(digits);
  };
  // A number rolls here quickly and only on the number panel; its end ends the draw
  // screen's reveal.
  numberPanel->label->setInterval(kAudienceRollStepMs);
  connect(numberPanel, &NumberDisplay::revealed, this, [this] { feed_.settled(); });
  // Qt gives a monitor's geometry in points, rounded at a fractional scale, or in pixels on a
  // compositor that lays its outputs out by their pixels (mutter), and keeps their modes to itself:
  // a Wayland compositor's are followed from now on, as it tells them, for the Monitor menu.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    waylandOutputs_ = std::make_unique<platform::WaylandOutputs>(QString());
  QScreen* screen = QGuiApplication::primaryScreen();
  resize(screen->availableGeometry().size() * 4 / 5);
  // The keyboard stays with the draw screen, where the organiser types the numbers: this window
  // takes none when shown, and gives back what a window system gave it once it stands still.
  setAttribute(Qt::WA_ShowWithoutActivating);
  connect(&placement_, &platform::FullScreenPlacement::placed, this, [this] { giveKeyboardBack(); });
  // Put below the draw screen on the desk without the keyboard, as wanted, it is a window the window
  // manager asks the organiser to look at (GNOME's "is ready" notice, which would bring it above
  // the draw screen with the keyboard): once it stands, it asks nothing.
  for (const auto stood : {&platform::FullScreenPlacement::placed, &platform::FullScreenPlacement::stands})
    connect(&placement_, stood, this, [this] {
      if (onDesk_ && windowHandle()) platform::withdrawAttention(*windowHandle());
    });
  // A late window system may restack the windows as it places this one; not while its menu is open.
  connect(&placement_, &platform::FullScreenPlacement::stands, this, [this] {
    if (!QApplication::activePopupWidget()) giveKeyboardBack();
  });
  // A Wayland compositor may give this window the keyboard as it maps or places it, and gives it on
  // only when asked from the window that holds it: asked as soon as it does. Once the window stands
  // the organiser may bring it forward.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](const QWindow* focus) {
    if (!focus || focus != windowHandle()) return;
    if (placement_.placing()) return giveKeyboardBack();
    // Brought forward from the desktop's window list: no longer minimised.
    if (std::exchange(minimizedOnDesk_, false)) tellDrawScreen({});
  });
  connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen* screen) { monitorGone(screen); });
  connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) { monitorCame(screen); });
}

// Qt puts the menu bar in its keyboard mode as a menu closes by Escape, where Enter would open a
// menu or choose the item under the pointer. A Wayland compositor may give this window the keyboard
// only after that, so the bar leaves the mode whether or not its window is active yet: unfocused
// in an inactive window it would hear of no focus lost and take the next Enter.
void AudienceScreen::leaveMenuKeyboardMode() {
  QMenuBar* bar = menuBar();
  if (focusWidget() != bar) return;
  const bool focused = bar->hasFocus();
  bar->clearFocus(); // tells a focused bar
  if (focused) return;
  QFocusEvent lost(QEvent::FocusOut, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(bar, &lost);
}

// Back to the draw screen that opened this window, which stands above it when on its monitor.
void AudienceScreen::giveKeyboardBack(int wait) {
  leaveMenuKeyboardMode();
  if (!keyboardOwner_ || !keyboardOwner_->isVisible()) return;
  // A box this window opened keeps the keyboard until it is answered, and so does a notice that
  // took it since (a code read over the hall's screen as it is placed).
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != keyboardOwner_) return;
  if (openedHere(QApplication::activeWindow())) return;
  // Qt 6.4 asks a Wayland compositor to activate a window on behalf of the window that has the
  // focus, and crashes when that one (a menu just closed) has no native window left: once the focus
  // has settled.
  if (const QWindow* focus = QGuiApplication::focusWindow(); focus && !focus->handle()) {
    if (wait < kFocusSettleTries)
      QTimer::singleShot(kFocusSettleMs, this, [this, wait] { giveKeyboardBack(wait + 1); });
    return;
  }
  keyboardOwner_->raise();
  keyboardOwner_->activateWindow();
  if (!isFullScreen() && !onDesk_) raise();
}

bool AudienceScreen::openedHere(const QWidget* window) const {
  if (!window || window == this || window == keyboardOwner_) return false;
  for (const QWidget* from = window->parentWidget(); from; from = from->parentWidget())
    if (from->window() == this || from->window() == keyboardOwner_) return true;
  return false;
}

AudienceScreen::~AudienceScreen() {
  feed_.listener = nullptr;
  feed_.shownText = nullptr;
  feed_.followText = nullptr;
  feed_.alternating = nullptr;
}

void AudienceScreen::buildMenus() {
  const bool bingo = ballCount_ == 75;
  QMenu* display = menuBar()->addMenu(bingo ? services_.text(texts::AudienceDisplayMenuBingo)
                                            : services_.text(texts::AudienceDisplayOptionsMenu));
  modes_ = new QActionGroup(this);
  const struct {
    QString text;
    Mode mode;
  } modes[] = {{services_.text(texts::NumberAndGridAssociated), Mode::Associated},
               {services_.text(texts::NumberAndGridAlternating), Mode::Alternated},
               {services_.text(texts::AudienceNumberOnly), Mode::NumberOnly}};
  for (const auto& m : modes) {
    QAction* action = display->addAction(m.text);
    action->setCheckable(true);
    action->setData(static_cast<int>(m.mode));
    modes_->addAction(action);
    connect(action, &QAction::triggered, this, [this, mode = m.mode] { setMode(mode); });
  }
  display->addSeparator();
  ActClose = display->addAction(services_.text(texts::AudienceClose), this, &QWidget::hide);

  QMenu* presentation = menuBar()->addMenu(bingo ? services_.text(texts::NumberPresentationMenuBingo)
                                                 : services_.text(texts::NumberDisplayMenu));
  styles_ = new QActionGroup(this);
  const auto styleItem = [&](QMenu* menu, const QString& caption, NumberDisplay::Style style) {
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    action->setData(static_cast<int>(style));
    styles_->addAction(action);
    connect(action, &QAction::triggered, this, [this, style] { setNumberStyle(style); });
    return action;
  };
  styleItem(presentation, services_.text(texts::RegularNumberStyle), NumberDisplay::Style::Regular);
  QMenu* decorations = presentation->addMenu(services_.text(texts::DecoratedDigits));
  decorations_ = new QActionGroup(this);
  decorations_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  const QStringList names = platform::SevenSegmentDisplay::styleNames();
  for (int i = 0; i < names.size(); ++i) {
    QAction* action = decorations->addAction(QStringLiteral("Style %1").arg(i + 1));
    action->setCheckable(true);
    decorations_->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, name = names[i]] { setNumberStyle(NumberDisplay::Style::Decorated, name); });
  }
  styleItem(presentation, services_.text(texts::PlainDigits), NumberDisplay::Style::Digits);
  styleItem(presentation, services_.text(texts::ColouredBalls), NumberDisplay::Style::Balls);

  ActDraw =
      menuBar()->addAction(services_.text(texts::AudienceDrawNumber), this, [this] { feed_.drawRandom(); });
  screens_ = menuBar()->addMenu(services_.text(texts::AudienceMonitorMenu));
  connect(screens_, &QMenu::aboutToShow, this, [this] {
    screens_->clear();
    const QScreen* desk = deskScreen();
    const QList<platform::OutputMode> modes = monitorModes();
    for (QScreen* screen : QGuiApplication::screens())
      screens_->addAction(monitorName(*screen, screen == desk, modes), this,
                          [this, screen] { showOnAudienceMonitor(screen); });
  });
  menuBar()->addAction(services_.text(texts::AudienceHelp), this, [this] {
    showOwnBox([this] {
      platform::notices().taskDialog(services_.text(texts::OtherOptionsNearDrawWindow),
                                     services_.text(texts::HelpMultiScreen));
    });
  });
  // However a menu closes (Escape, a click elsewhere, an item chosen), the next digits and their
  // Enter go to the draw screen's field. Queued: Qt puts the menu bar in its keyboard mode after
  // the menu has hidden.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>())
    connect(menu, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { giveKeyboardBack(); }); });
}

// Its own box opens over this screen, which leaves the top meanwhile. On a Wayland desktop a
// full-screen window may stand above every other, its own boxes included: there its box is drawn
// inside it.
void AudienceScreen::showOwnBox(const std::function<void()>& box) {
  const draw::AudienceAside aside(feed_);
  const platform::BoxesOver over(this, platform::onWaylandDesktop() && isFullScreen()
                                           ? platform::BoxesOver::Inside
                                           : platform::BoxesOver::Over);
  box();
}

void AudienceScreen::readSettings() {
  const QString style = shell::settings::NumberStyle.of(ballCount_).read();
  setNumberStyle(style == u"O"   ? NumberDisplay::Style::Digits
                 : style == u"N" ? NumberDisplay::Style::Regular
                                 : NumberDisplay::Style::Balls);
  const QString banner = shell::settings::BannerText.of(ballCount_).read();
  if (!banner.isEmpty()) TabSheet2->setBanner(banner);
}

void AudienceScreen::FormShow() {
  setWindowTitle(services_.text(texts::ProgramTitle));
  for (QAction* action : decorations_->actions())
    action->setChecked(false);
  SevenSegColor();
  readSettings();
  setMode(mode_);
  numberPanel->showNumber(feed_.current(), NumberDisplay::numberText(feed_.current(), ballCount_), false);
  numberPage->showNumber(feed_.current(), NumberDisplay::numberText(feed_.current(), ballCount_), false);
  MajTiragepanel();
}

// The board keeps its own colours; an unknown theme changes nothing.
void AudienceScreen::SevenSegColor() {
  const auto theme = draw::themeOf(shell::settings::Theme.value());
  if (!theme) return;
  for (NumberDisplay* display : {numberPage, numberPanel})
    display->setTheme(*theme);
}

QString AudienceScreen::folderForBalls() const {
  return mode_ == Mode::Associated ? QStringLiteral("balls400") : QStringLiteral("balls550");
}

void AudienceScreen::setMode(Mode mode) {
  mode_ = mode;
  backToBoard.stop();
  for (QAction* action : modes_->actions())
    action->setChecked(action->data().toInt() == static_cast<int>(mode));
  PnlGaucheNb->setVisible(mode == Mode::Associated);
  PageControl1->setCurrentWidget(mode == Mode::NumberOnly ? TabSheet1 : TabSheet2);
  numberPage->setBallFolder(folderForBalls());
  numberPanel->setBallFolder(folderForBalls());
}

void AudienceScreen::setNumberStyle(NumberDisplay::Style style, const QString& decoration) {
  for (QAction* action : styles_->actions())
    action->setChecked(style != NumberDisplay::Style::Decorated &&
                       action->data().toInt() == static_cast<int>(style));
  if (style != NumberDisplay::Style::Decorated)
    for (QAction* action : decorations_->actions())
      action->setChecked(false);
  numberPage->setStyle(style, decoration);
  numberPanel->setStyle(style, decoration);
}

void AudienceScreen::MajTiragepanel() {
  const draw::DrawEngine* engine = feed_.engine();
  const QList<int> order = engine ? engine->drawOrder() : QList<int>{};
  TabSheet2->setDrawn(order, feed_.current());
  const QString digits = feed_.current() > 0
                             ? QStringLiteral("%1").arg(feed_.current(), 2, 10, QLatin1Char('0'))
                             : QStringLiteral("00");
  numberPage->digits->setValue(digits);
  numberPanel->digits->setValue(digits);
}

void AudienceScreen::Button2Click() { PageControl1->setCurrentWidget(TabSheet2); }

void AudienceScreen::follow(draw::FeedEvent event) {
  const int number = feed_.current();
  const QString text = NumberDisplay::numberText(number, ballCount_);
  switch (event) {
  case draw::FeedEvent::Opened:
    // Minimised on the desk, it goes back to the other monitor.
    if (minimizedOnDesk_ && isVisible()) return showOnAudienceMonitor();
    if (isVisible()) return;
    mode_ = Mode::Associated;
    FormShow();
    showOnAudienceMonitor();
    return;
  case draw::FeedEvent::Revealing:
    backToBoard.stop();
    if (mode_ == Mode::Alternated) PageControl1->setCurrentWidget(TabSheet1);
    numberPage->showNumber(number, text, false);
    numberPanel->showNumber(number, text, feed_.rollsOnAudience());
    return;
  case draw::FeedEvent::Shown:
    MajTiragepanel();
    for (NumberDisplay* display : {numberPanel, numberPage})
      if (!display->label->isRunning()) display->showNumber(number, text, false);
    if (mode_ == Mode::Alternated && isVisible()) backToBoard.start();
    return;
  case draw::FeedEvent::Board:
    MajTiragepanel();
    numberPanel->showNumber(number, text, false);
    numberPage->showNumber(number, text, false);
    return;
  case draw::FeedEvent::Banner: TabSheet2->setBanner(feed_.banner()); return;
  case draw::FeedEvent::Closed:
    backToBoard.stop();
    setWaitingForMonitor(false);
    hide();
    MajTiragepanel();
    return;
  case draw::FeedEvent::Aside:
  case draw::FeedEvent::Back:
    // On the native window: changing the widget's flags would hide it.
    if (QWindow* window = windowHandle())
      window->setFlag(Qt::WindowStaysOnTopHint, event == draw::FeedEvent::Back && !onDesk_);
    return;
  }
}

// The monitor of the draw screen, which is modal.
QScreen* AudienceScreen::deskScreen() const {
  const QWidget* drawScreen = keyboardOwner_ ? keyboardOwner_.data() : QApplication::activeModalWidget();
  return drawScreen ? drawScreen->screen() : QGuiApplication::primaryScreen();
}

void AudienceScreen::monitorGone(QScreen* screen) {
  if (!isVisible() || screen == deskScreen()) return;
  const QWindow* window = windowHandle();
  if (placement_.fullScreenTarget() != screen && (!window || window->screen() != screen)) return;
  closeWhatItShows();
  // Full screen, it would follow its window onto the desk and cover the draw screen there.
  placement_.hide();
  setWaitingForMonitor(true);
  // Once the window system has taken the menus and boxes down.
  QTimer::singleShot(0, this, [this] { giveKeyboardBack(); });
}

// Its menus and boxes go with it. A menu would stay mapped where the monitor was, holding the
// keyboard, and a box would stand beyond the desk's edge, holding the draw screen modal. Its boxes
// only tell: closed unanswered, they change nothing.
void AudienceScreen::closeWhatItShows() {
  while (QWidget* popup = QApplication::activePopupWidget()) {
    if (!shownFromHere(popup) || !popup->close()) break;
  }
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QDialog*>(window); box && box->isVisible() && shownFromHere(box))
      box->reject();
}

bool AudienceScreen::shownFromHere(const QWidget* window) const {
  for (const QWidget* from = window->parentWidget(); from; from = from->parentWidget())
    if (from == this) return true;
  return false;
}

void AudienceScreen::monitorCame(QScreen* screen) {
  const bool onDesk = isVisible() && !placement_.fullScreenTarget() && windowHandle() &&
                      windowHandle()->screen() == deskScreen();
  if ((!waitingForMonitor_ && !onDesk) || !keyboardOwner_ || screen == deskScreen()) return;
  placeOn(screen);
}

void AudienceScreen::setWaitingForMonitor(bool waiting) {
  waitingForMonitor_ = waiting;
  tellDrawScreen(waiting ? services_.text(texts::HallMonitorGone) : QString());
}

// Said in the draw screen's title, where it shows whatever page the organiser is on.
void AudienceScreen::tellDrawScreen(const QString& note) {
  if (!keyboardOwner_ || note == ownerNote_) return;
  if (ownerNote_.isEmpty()) ownerTitle_ = keyboardOwner_->windowTitle();
  ownerNote_ = note;
  keyboardOwner_->setWindowTitle(note.isEmpty() ? ownerTitle_ : ownerTitle_ + QStringLiteral(" — ") + note);
}

// The X server answers on the program's own connection as the menu opens.
QList<platform::OutputMode> AudienceScreen::monitorModes() const {
  if (waylandOutputs_) return waylandOutputs_->outputs(kMonitorModesPatience);
  if (QGuiApplication::platformName() == QLatin1String("xcb")) return platform::readX11Monitors();
  return {};
}

// By its role, then its size in its own pixels, its model where the system gives it and its
// connector.
QString AudienceScreen::monitorName(const QScreen& screen, bool desk,
                                    const QList<platform::OutputMode>& modes) const {
  const QString name =
      draw::monitorDescription({screen.geometry().size(), screen.devicePixelRatio(),
                                platform::outputPixels(modes, screen.name(), screen.geometry().topLeft()),
                                screen.model(), screen.name()});
  if (!desk) return services_.text(texts::HallMonitorItem).arg(name);
  // Some Wayland compositors put a window that leaves full screen where the pointer is, and a
  // program cannot place its windows there. Their own clients' window waits minimised instead.
  const bool pointerFirst =
      platform::placesUnderPointer(platform::onWaylandDesktop() && !platform::stackedByCompositor(),
                                   qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
  return services_.text(pointerFirst ? texts::DeskMonitorItemPointerFirst : texts::DeskMonitorItem).arg(name);
}

void AudienceScreen::showOnAudienceMonitor(QScreen* screen) {
  setWaitingForMonitor(false);
  keyboardOwner_ = QApplication::activeModalWidget();
  placeOn(screen);
}

void AudienceScreen::placeOn(QScreen* screen) {
  setWaitingForMonitor(false);
  // The draw screen is modal; as its transient child this window stays usable beside it
  // (the hall's commands, menus and board), while every other window is blocked. Qt settles the
  // window's blocked state as it is shown and as its transient parent changes.
  const QPointer<QWidget> drawScreen = keyboardOwner_;
  platform::setDeskWindow(*this, drawScreen); // a code's notice goes over the draw screen
  QScreen* home = deskScreen();
  if (!screen)
    for (QScreen* candidate : QGuiApplication::screens())
      if (candidate != home) {
        screen = candidate;
        break;
      }
  // Full screen on the draw screen's monitor would hide it: there, and on a desk of one monitor, a
  // window of four fifths of it, which the organiser brings forward to drag or to project. The
  // window system puts that window where it likes, so it stands below the draw screen, whose
  // controls it would cover: neither above every window nor, for a Wayland compositor, the draw
  // screen's child, which it keeps above its parent. Qt takes it for that child once shown.
  onDesk_ = !screen || screen == home;
  // A Wayland compositor stacks it where it likes, above the draw screen too, whatever the program
  // asks: there it waits minimised, and the draw screen says where it is.
  minimizedOnDesk_ = onDesk_ && platform::stackedByCompositor();
  const auto prepare = [this, drawScreen] {
    windowHandle()->setFlag(Qt::WindowStaysOnTopHint, !onDesk_);
    windowHandle()->setTransientParent(drawScreen && !onDesk_ ? drawScreen->windowHandle() : nullptr);
  };
  if (!onDesk_) return placement_.fullScreenOn(screen, home, prepare);
  if (minimizedOnDesk_) {
    placement_.minimizedOn(home, prepare);
    tellDrawScreen(services_.text(texts::AudienceMinimizedOnDesk));
  } else {
    placement_.windowOn(home, prepare);
  }
  if (drawScreen) windowHandle()->setTransientParent(drawScreen->windowHandle());
}

// A key this window was given goes on to the draw screen: a Wayland compositor gives the
// keyboard to a window it maps and may not give it back when asked.
bool AudienceScreen::passKey(QKeyEvent* event) {
  if (!keyboardOwner_ || !keyboardOwner_->isVisible()) return false;
  QWidget* receiver = keyboardOwner_->focusWidget() ? keyboardOwner_->focusWidget() : keyboardOwner_.data();
  QKeyEvent passed(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                   event->count());
  QCoreApplication::sendEvent(receiver, &passed);
  return true;
}

void AudienceScreen::keyPressEvent(QKeyEvent* event) {
  if (!passKey(event)) QMainWindow::keyPressEvent(event);
}

void AudienceScreen::keyReleaseEvent(QKeyEvent* event) {
  if (!passKey(event)) QMainWindow::keyReleaseEvent(event);
}

// Closed from the desktop's window list too, where it waits minimised.
void AudienceScreen::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
  minimizedOnDesk_ = false;
  tellDrawScreen({});
}

bool AudienceScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PnlTextePE && event->type() == QEvent::MouseButtonPress) {
    showOwnBox([this] {
      platform::notices().messageBox(services_.text(texts::HowToChangePermanentText),
                                     services_.text(texts::AudienceChangeTextTitle),
                                     platform::NoticeIcon::Information);
    });
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}
