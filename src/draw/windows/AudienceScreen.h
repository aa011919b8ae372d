#pragma once

#include "draw/DrawFeed.h"
#include "draw/windows/HallBoard.h"
#include "draw/windows/NumberDisplay.h"
#include "platform/OutputModes.h"
#include "platform/windows/FullScreenPlacement.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class NumberBoard;
class QActionGroup;
class QLabel;
class QMenu;
class QStackedWidget;
class ShellServices;
namespace platform {
class WaylandOutputs;
}

// The window shown to the hall during a draw, usually on a second monitor: the number just
// drawn in large, the board of every number with the drawn ones lit, the order they came
// in and a banner. It follows whatever draw screen feeds it and sends the hall's commands
// back through the feed; it is made once and only hidden between draws.
class AudienceScreen : public QMainWindow {
  Q_OBJECT
public:
  enum class Mode {
    Associated, // the board page with the number panel
    Alternated, // the board page, the number page while a number is revealed
    NumberOnly, // the number page only
  };

  AudienceScreen(ShellServices& services, draw::DrawFeed& feed, int ballCount, QWidget* parent = nullptr);
  ~AudienceScreen() override;

  Mode mode() const { return mode_; }
  void setMode(Mode mode);
  void setNumberStyle(NumberDisplay::Style style, const QString& decoration = {});

  // Pages and what they show.
  QStackedWidget* PageControl1;
  QWidget* TabSheet1;         // number page
  HallBoard* TabSheet2;       // board page
  NumberDisplay* numberPage;  // lblCodeBreakerE, DigitsE, sImage1
  NumberDisplay* numberPanel; // JvBehaviorLabelGhx, DigitsGCH, sImage2
  QWidget* PnlGaucheNb;
  QLabel* PnlTextePE;   // the banner
  NumberBoard* PnlGlob; // the board
  QLabel* LblNumTirePE; // the numbers in the order drawn, latest first
  QAction *ActDraw, *ActClose;

  // Shown full screen on a monitor other than the draw screen's when there is one and the
  // window system honours it, else at four fifths of the monitor; `screen` chooses the monitor.
  void showOnAudienceMonitor(QScreen* screen = nullptr);
  // True while the monitor it filled is gone and it waits hidden for one to come.
  bool waitsForMonitor() const { return waitingForMonitor_; }
  // True while the window system places it: the keyboard it is given meanwhile goes back to the
  // draw screen.
  bool beingPlaced() const { return placement_.placing(); }
  void FormShow();
  void MajTiragepanel(); // board, order line and digits from the feed
  void SevenSegColor();  // the colour theme `AppliPresNv` on the digits and the number labels
  void Button2Click();   // back to the board page after a reveal (alternated mode)
  QTimer backToBoard;    // runs Button2Click 1.8 s after a number has been shown

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

private:
  bool passKey(QKeyEvent* event);
  void giveKeyboardBack(int wait = 0);          // `wait`: tries made while the focus settles
  bool openedHere(const QWidget* window) const; // from this window or the draw screen
  void leaveMenuKeyboardMode();
  void buildMenus();
  void showOwnBox(const std::function<void()>& box);
  QScreen* deskScreen() const;
  // The hall's monitor goes: the draw screen's controls stay in sight and it waits hidden. A
  // monitor comes: it fills it, as it does the one it waits for.
  void monitorGone(QScreen* screen);
  void closeWhatItShows();
  bool shownFromHere(const QWidget* window) const; // a menu or box of this window's own
  void monitorCame(QScreen* screen);
  void placeOn(QScreen* screen);
  void setWaitingForMonitor(bool waiting);
  void tellDrawScreen(const QString& note); // empty: says nothing
  QList<platform::OutputMode> monitorModes() const;
  QString monitorName(const QScreen& screen, bool desk, const QList<platform::OutputMode>& modes) const;
  void follow(draw::FeedEvent event);
  void readSettings();
  QString folderForBalls() const;

  ShellServices& services_;
  draw::DrawFeed& feed_;
  int ballCount_;
  Mode mode_ = Mode::Associated;
  QActionGroup *modes_, *styles_, *decorations_;
  QMenu* screens_;
  platform::FullScreenPlacement placement_;
  std::unique_ptr<platform::WaylandOutputs> waylandOutputs_; // on Wayland only
  QPointer<QWidget> keyboardOwner_;                          // the draw screen that opened this window
  bool waitingForMonitor_ = false;
  bool onDesk_ = false;            // placed on the draw screen's monitor, below the draw screen
  bool minimizedOnDesk_ = false;   // there minimised, as a compositor would stack it where it likes
  QString ownerTitle_, ownerNote_; // the draw screen's title, and what this window says in it
};
