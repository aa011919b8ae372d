#pragma once

#include "draw/AudienceLink.h"
#include "draw/DrawScreens.h"
#include "draw/DrawTimer.h"
#include "draw/FullScreenPages.h"
#include "draw/SpokenNumbers.h"
#include "draw/TirageController.h"
#include "draw/windows/DrawAutomation.h"
#include "shell/Setting.h"
#include "shell/Texts.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class HallBoard;
class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class ShellServices;
class TMainForm;

namespace draw {

class BoardSplitter;

// What tests put in place of a draw screen's chance and clocks: `random` (uniform in
// [0, bound)), the automatic draw's timer and the timer of the 90-ball announcement's pauses
// (null: the screen's own).
struct DrawHooks {
  DrawEngine::RandomSource random;
  DrawTimer* automaticTimer = nullptr;
  DrawTimer* stepTimer = nullptr;
};

// What the twin handlers say and do differently on the two screens.
struct TwinRules {
  TextId typedOutOfRange;          // a typed number that is no ball of the game
  TextId atLeastTwoDraws;          // a cancel with one number out
  TextId removeQuestion;           // the cancel's question, with the number
  TextId automationImpossible;     // the automation dialog asked for with every number out
  std::optional<TextId> noSeconds; // an empty interval, when it has a message of its own
  bool refusalsInBox;              // the cancel's and the automatic draw's refusals in an
                                   // information box, else as a short message
  bool refusedNumberCleared;       // a refused typed number leaves its field
  bool cancelResetsChoices;        // the cancel's replay switches the four choices off and
                                   // back, storing them again
};

// What the two draw screens (90 and 75 balls) do alike, done once here: the engine and its
// controller, the link to the audience screen, the controls both have under the same names
// and their wiring, the automatic draw's switching on and off, the banner of the hall's
// board, the three pages and the closing with its result list. What differs between the
// screens the screen supplies: its messages and checks as `TwinRules`, its pages, its
// announcement and its waits, its boards and lists through the virtual functions below.
class DrawScreen : public QDialog {
  Q_OBJECT
public:
  ~DrawScreen() override;

  // The audience screen that this draw feeds (its multi-screen button shows it).
  void setAudience(DrawFeed& feed) { audience_.setFeed(feed); }
  TirageController& controller() { return *controller_; }
  // Shows the laid-out result list for printing; tests look at it instead.
  std::function<void(TMainForm&)> showPrintWindow;

  // The twin controls' handlers: a random draw (unless every number is out), the number
  // typed in Edit2, the cancel of the number selected in the drawn list, the interval draw
  // (its button or Enter in Edit4) and its stop on the number page, and the automation dialog.
  void Button1Click();
  void Button11Click();
  void BtnButton8Click();
  void IntervalleClick();
  void Button12Click();
  void Image2Click();

  // The controls both screens have, each screen placing them on its pages.
  QPushButton *Button1, *Button11, *BtnButton8, *Intervalle, *Button12;
  QAbstractButton* Image2;
  QLineEdit *Edit2, *Edit4;
  QListWidget* ListBox1; // the numbers drawn
  // The automatic draw's state on the operator page and on the number page.
  QLabel *Label17, *Label18;
  // The four Yes/No choices: counter sound, spoken number, counter animation (GroupBox4),
  // number in full screen.
  QGroupBox* GroupBox4;
  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
      *RadioButton7, *RadioButton8;
  // The hall's board page: the board with its banner, and the banner's field.
  HallBoard* PnlNouveau;
  QLineEdit* EdtTitreCdr;

  QString EtEcrNGPE = QStringLiteral("N"); // "N", "PE" or "G": the page shown
  QString PMT;                             // "OUI" while the number page stays with its own controls

protected:
  DrawScreen(ShellServices& services, GameKind game, const TwinRules& rules, QWidget* parent);

  // The draw of `start` over `engine`: the controller draws through it on `timer` (null: a
  // timer of the screen's own) and the audience screen sends `commands` back.
  void startDraw(const DrawStart& start, std::unique_ptr<DrawEngine> engine, DrawTimer* timer,
                 DrawCommands commands);
  // The engine as the screen's own kind: each screen's `engine()` is this.
  template <class Engine> Engine& engineAs() const { return static_cast<Engine&>(*engine_); }
  // Once the screen has built its controls: the twin controls to their handlers, the Yes/No
  // choices kept for the next draw, the banner's field, and the automatic draw's status lines
  // in `texts` (`permanent`, the permanent modes' button, is shut while it runs).
  void connectTwinControls(QWidget* permanent, const AutomationTexts& texts);
  void setPages(QStackedWidget* pages, QWidget* operatorPage, QWidget* numberPage, QWidget* boardPage);
  void showPage(DrawPage page);
  QWidget* page(DrawPage page) const { return pages_[static_cast<std::size_t>(page)]; }
  // The stored banner, or the design text with the field's hint when none is stored.
  void showStoredBanner();
  // The manual draw comes back once no announcement runs; a stop of the automatic draw
  // shows as done only then. Each screen calls it as its announcement ends.
  void drawControlsBack();
  // Turns the controls that draw a number off or on. Qt moves the keyboard off a control turned
  // off: the one that had it gets it back once they are on, unless the organiser has put it
  // elsewhere meanwhile, so the next number is typed straight away.
  void enableDrawControls(std::initializer_list<QWidget*> controls, bool enabled);
  // This screen's game's copy of a setting each game keeps for itself.
  template <class Kind> const Kind& own(const shell::settings::PerGame<Kind>& setting) const {
    return setting.of(game_ == GameKind::Bingo75 ? 75 : 90);
  }

  // Every message of the screens shows with the audience screen off the top, so the hall's
  // screen never hides it: an information box, or a refusal as the rules say.
  void tellInformation(const QString& message);
  void tellRefusal(const QString& message);
  // A stop of the automatic draw, from the number page's button or a screen's own control,
  // said on `line`.
  void askToStop(QLabel* line);

  // The screen's part of the draw.
  // The announcement of an accepted number starts (TirageController::announce).
  virtual void AffichageLbRes(int number) = 0;
  // The controls of the manual draw, off while the automatic draw runs.
  virtual void setManualEnabled(bool enabled) = 0;
  // A number was cancelled: the screen shows the draw without it.
  virtual void showCancelled() = 0;
  // Closing: the question (true to close), the result list written (false, once its
  // failure is told, when it could not be), what runs stops, the list shown for printing.
  virtual bool askToClose() = 0;
  virtual bool writeFinalResults() = 0;
  virtual void stopForClosing() = 0;
  virtual void showFinalResults() = 0;

  // Opens the window maximised, to restore to `restored`: less where the work area of its monitor
  // cannot hold it with its frame, and centred there.
  void openMaximised(QSize restored);
  // The board, a pane of `splitter`, keeps the width the organiser last dragged it to: `stored`
  // when there is one, else the one `otherwise` answers. A drag stores its width for the next
  // opening; the window's own laying out never does.
  void keepBoardWidth(BoardSplitter& splitter, QWidget* board, std::optional<int> stored,
                      std::function<int()> otherwise);
  // A size the organiser gives the restored window is stored for the next opening; the sizes the
  // screen goes through as it opens are not.
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;

  void closeEvent(QCloseEvent* event) override;
  // Escape: the evening's numbers and winners end only through the closing question.
  void reject() override {}

  ShellServices& services_;
  DrawStart start_;
  AudienceLink audience_;
  DrawAutomation automation_;

private:
  void autoStateChanged(AutoState state);
  void showStopAvailable(bool running);

  GameKind game_;
  TwinRules rules_;
  QtDrawTimer ownTimer_;
  std::unique_ptr<DrawEngine> engine_;
  QStackedWidget* pageControl_ = nullptr;
  std::array<QWidget*, 3> pages_{};
  bool autoOffPending_ = false; // "OFF" is shown once the running announcement ends
  bool closing_ = false;
  bool sized_ = false; // the screen has taken the size it opens with, until it is hidden
  // The control that had the keyboard when the draw controls went off, and where Qt moved it.
  QPointer<QWidget> keyboardControl_, keyboardMovedTo_;

protected:
  std::unique_ptr<TirageController> controller_; // after the engine and the timer it uses
};

} // namespace draw
