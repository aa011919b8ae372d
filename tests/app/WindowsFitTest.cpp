// Every window the program opens, on each of its pages, lies inside the usable area of a
// small or scaled desk with every control in reach. The desk comes from the environment
// (WINDOWS_FIT_DESK, e.g. "1366x768@1.25", with the offscreen screen and QT_SCALE_FACTOR set
// to match); ctest runs this program once per desk.
#include "../draw/Cards90.h"
#include "ProgramWindows.h"
#include "ProgramWindowsTest.h"
#include "draw/windows/Echange.h"
#include "games/TCarte.h"
#include "models/ModelInstaller.h"
#include "models/windows/AABPresCart.h"
#include "platform/RecordFile.h"
#include "shell/Settings.h"
#include "shell/Themes.h"
#include "shell/windows/AppTheme.h"
#include "shell/windows/ScreenFit.h"
#include "support/ModelFolders.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>

#include <gtest/gtest.h>

Q_WIDGETS_EXPORT QSize qSmartMinSize(const QWidget* w);

#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

namespace {

// Whether `control` can be brought into view: it is not cut by any widget it lies in, up to
// its window, except by the view of a scroll area, which scrolls to it.
bool inReach(const QWidget& control) {
  QRect place = control.rect();
  for (const QWidget* widget = &control; !widget->isWindow();) {
    const QWidget* parent = widget->parentWidget();
    place.translate(widget->pos());
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent ? parent->parentWidget() : nullptr);
    if (area && area->viewport() == parent) {
      place = area->rect();
      widget = area;
      continue;
    }
    if (!parent->rect().contains(place)) return false;
    widget = parent;
  }
  return true;
}

QString nameOf(const QWidget& widget) {
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  return QString::fromLatin1(widget.metaObject()->className()) + u' ' + widget.objectName() + u' ' +
         (button ? button->text() : QString());
}

// What is out of the desk's usable area or out of reach in `window` as it is now.
QStringList faultsOf(const QWidget& window, const QString& state) {
  QApplication::processEvents();
  QApplication::processEvents();
  QStringList faults;
  const QRect area = window.screen()->availableGeometry();
  // A maximised window is the usable area as the window manager makes it, its frame included.
  const QRect whole = window.geometry().marginsAdded(shell::windows::frameAround(window));
  if (!window.isMaximized() && !area.contains(whole))
    faults << QStringLiteral("%1: %2x%3 at %4,%5 is out of %6x%7")
                  .arg(state)
                  .arg(window.width())
                  .arg(window.height())
                  .arg(window.x())
                  .arg(window.y())
                  .arg(area.width())
                  .arg(area.height());
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    // A tab bar and a table's header scroll their own tabs and columns; a list's or a spin box's
    // field is drawn inside it.
    const QWidget* holder = widget->parentWidget();
    if (widget->window() != &window || !widget->isVisible() || qobject_cast<const QTabBar*>(widget) ||
        qobject_cast<const QHeaderView*>(widget) || qobject_cast<const QComboBox*>(holder) ||
        qobject_cast<const QAbstractSpinBox*>(holder))
      continue;
    // A field parked out of sight (at a negative place) takes a bar-code reader's keys, not a click.
    if (widget->x() + widget->width() <= 0 || widget->y() + widget->height() <= 0) continue;
    // Content squeezed below its smallest size is cut: a text, a list or a box is out of sight.
    const QSize smallest = qSmartMinSize(widget);
    if (widget->width() < smallest.width() || widget->height() < smallest.height())
      faults << state + QStringLiteral(": squeezed ") + nameOf(*widget) +
                    QStringLiteral(" %1x%2 < %3x%4 in %5")
                        .arg(widget->width())
                        .arg(widget->height())
                        .arg(smallest.width())
                        .arg(smallest.height())
                        .arg(widget->parentWidget()->objectName());
    const bool isControl = qobject_cast<const QAbstractButton*>(widget) ||
                           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
                           qobject_cast<const QAbstractSpinBox*>(widget);
    if (isControl && widget->isEnabled() && !inReach(*widget))
      faults << state + QStringLiteral(": out of reach ") + nameOf(*widget);
  }
  return faults;
}

// Shows `window` and checks it on each page of each of its tab sets, then in each state
// `states` leads it to in turn.
QStringList walk(QWidget& window, const QString& name,
                 const std::vector<std::function<void()>>& states = {}) {
  window.show();
  QStringList faults = faultsOf(window, name);
  forEachOtherTabPage(
      window, [&](int page) { faults << faultsOf(window, QStringLiteral("%1 tab %2").arg(name).arg(page)); });
  for (std::size_t state = 0; state < states.size(); ++state) {
    states[state]();
    faults << faultsOf(window, QStringLiteral("%1 state %2").arg(name).arg(state + 1));
  }
  window.hide();
  return faults;
}

// A window the organiser works in all evening shows every control at once: its content never had
// to go in a scroll area to fit the desk.
QStringList scrollingOf(const QWidget& window, const QString& name) {
  const auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("ScreenFitScroll"));
  if (!scroll) return {};
  const QSize content = scroll->widget()->minimumSizeHint().expandedTo(scroll->widget()->minimumSize());
  return {name +
          QStringLiteral(": scrolls, its content at least %1x%2").arg(content.width()).arg(content.height())};
}

class WindowsFitTest : public ProgramWindowsTest {
protected:
  // Each window is walked in the look the program gives every window from its start (the main
  // window puts its theme on the whole program), whichever test ran before.
  void SetUp() override {
    shell::windows::keepEveryWindowInsideItsScreen(*QCoreApplication::instance());
    ProgramWindowsTest::SetUp();
    applyTheme(shell::theme::ActivSkinsRegistre());
  }
};

} // namespace

// The desk this run stands for is the one the windows see.
TEST_F(WindowsFitTest, TheDeskIsTheOneAskedFor) {
  const QStringList desk =
      qEnvironmentVariable("WINDOWS_FIT_DESK").split(QRegularExpression(QStringLiteral("[x@]")));
  if (desk.size() != 3) GTEST_SKIP() << "no desk given";
  const QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), desk[2].toDouble());
  EXPECT_NEAR(screen->geometry().width() * screen->devicePixelRatio(), desk[0].toInt(), 2);
  EXPECT_NEAR(screen->geometry().height() * screen->devicePixelRatio(), desk[1].toInt(), 2);
}

TEST_F(WindowsFitTest, EveryWindowAndPageFitsItsScreenWithEveryControlInReach) {
  QStringList faults;
  forEachProgramWindow(services, openers, [&faults](QWidget& window, const QString& name) {
    faults << walk(window, name, programWindowStates(window));
  });
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The draw screens, on each of their pages and with the automatic draw running, show every
// working control at once, whatever the desk's scale: the board and the ball give way.
TEST_F(WindowsFitTest, TheDrawScreensFitWithEveryControlInSight) {
  QStringList faults;
  forEachDrawScreen(services, [&faults](QWidget& window, const QString& name) {
    faults << walk(window, name, programWindowStates(window)) << scrollingOf(window, name);
  });
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The model editor's column is whole beside its preview, on every element's pages of the
// built-in models, in both languages: a field that takes the keyboard never slides it sideways,
// cutting the model's name.
TEST_F(WindowsFitTest, TheModelEditorsColumnNeverScrollsSideways) {
  for (const char* language : {"Eng", "Frc"}) {
    clearSettings();
    TempFolder modelsHome;
    ShellServices inLanguage{language, "ZWK", modelsHome.path()};
    makeModelFolders(inLanguage);
    models::installBuiltInModels(inLanguage, inLanguage);
    TFrmPresntCart editor(inLanguage);
    editor.show();
    const QScrollArea* scroll = nullptr;
    for (const QScrollArea* area : editor.findChildren<QScrollArea*>())
      if (area->widget() && area->widget()->isAncestorOf(editor.PageControl1)) scroll = area;
    ASSERT_TRUE(scroll);
    QStringList faults;
    for (int model = 0; model < editor.CbxChoixModele->count(); ++model) {
      editor.CbxChoixModele->setCurrentIndex(model);
      ASSERT_GT(editor.PageControl1->count(), 0);
      const auto check = [&](int page) {
        QApplication::processEvents();
        // Content wider than the column either scrolls sideways or is cut.
        if (scroll->horizontalScrollBar()->maximum() > 0 ||
            scroll->widget()->minimumSizeHint().width() > scroll->widget()->width())
          faults << QStringLiteral("%1 %2 page %3: column %4 px for %5")
                        .arg(QLatin1String(language), editor.CbxChoixModele->currentText())
                        .arg(page)
                        .arg(scroll->viewport()->width())
                        .arg(scroll->widget()->minimumSizeHint().width());
      };
      check(0);
      forEachOtherTabPage(editor, check);
    }
    editor.hide();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
  }
}

// The draw preparation takes the room the desk gives it, as far as its frame leaves it; a list's
// header that grows with the count of its selected cards moves nothing: the window keeps its size
// and place, and its fields stay where the organiser aims.
TEST_F(WindowsFitTest, TheDrawPreparationKeepsItsSizeAndPlaceWhateverItsHeadersCount) {
  QDir().mkpath(services.gamesFolder());
  std::vector<platform::Record> records(1, platform::Record(games::tcarte::layout()));
  records[0].setText(games::tcarte::LgnCarte, u"00000,00");
  std::mt19937 random(5);
  for (int card = 1; card <= 6; ++card) {
    records.emplace_back(games::tcarte::layout());
    records.back().setText(games::tcarte::LgnCarte, cards90::randomLine(card, random));
    records.back().setText(games::tcarte::EtatCarte, card <= 3 ? u"J" : u"E");
  }
  platform::RecordFile(services.gamesFolder() + "Loto.dat", games::tcarte::layout()).create(records);
  TfrmEchange preparation(services, openers);
  preparation.show();
  const auto places = [&preparation] {
    QApplication::processEvents();
    QApplication::processEvents();
    QList<QRect> at{preparation.geometry()};
    for (const QWidget* field :
         std::initializer_list<const QWidget*>{preparation.Edit1, preparation.Edit2, preparation.Edit4,
                                               preparation.Edit5, preparation.Edit6, preparation.Button1})
      at.append(QRect(field->mapTo(&preparation, QPoint()), field->size()));
    return at;
  };
  const QList<QRect> opened = places();
  const QRect area = preparation.screen()->availableGeometry();
  const QRect whole = preparation.frameGeometry();
  EXPECT_TRUE(area.contains(whole));
  // Where the desk is narrower or lower than the window would be, the window takes all of it.
  const QSize wanted = preparation.sizeHint() + whole.size() - preparation.size();
  if (wanted.width() >= area.width()) {
    EXPECT_EQ(whole.width(), area.width());
  }
  if (wanted.height() >= area.height()) {
    EXPECT_EQ(whole.height(), area.height());
  }
  ASSERT_EQ(preparation.ListBox1->count(), 3);
  ASSERT_EQ(preparation.ListBox2->count(), 3);
  preparation.ListBox1->selectAll();
  preparation.ListBox2->item(0)->setSelected(true);
  const auto headers = [&preparation] { return preparation.gbl->title() + u'|' + preparation.gblh->title(); };
  EXPECT_EQ(places(), opened) << headers().toStdString();
  EXPECT_EQ(headers().count(u'>'), 2) << "both headers count their selection: " << headers().toStdString();
}

namespace {

// What keeps the main window in `language` from showing every control at once, on each tab of its
// ribbon and in each layout of its commands `layouts` leads it to.
QStringList mainWindowFaults(const char* language,
                             const std::function<std::vector<QAbstractButton*>(TfrmMain&)>& layouts) {
  TempFolder home;
  ShellServices inLanguage{language, "ZWK", home.path()};
  AppWindowOpeners itsOpeners{inLanguage, nullptr};
  QStringList faults;
  withMainWindow(inLanguage, itsOpeners, [&](TfrmMain& main) {
    const QString name = QStringLiteral("main (%1)").arg(QLatin1String(language));
    std::vector<std::function<void()>> states;
    for (QAbstractButton* layout : layouts(main))
      states.push_back([layout] { layout->click(); });
    faults << walk(main, name, states) << scrollingOf(main, name);
    // The home panel places its block of four columns itself, in the layout the walk leaves.
    main.show();
    QApplication::processEvents();
    const QWidget* block = main.findChild<QWidget*>(QStringLiteral("PnlBlocOuv"));
    if (block->isVisible() && !block->parentWidget()->rect().contains(block->geometry()))
      faults << QStringLiteral("%1: home panel's columns %2x%3 at %4,%5 out of %6x%7")
                    .arg(name)
                    .arg(block->width())
                    .arg(block->height())
                    .arg(block->x())
                    .arg(block->y())
                    .arg(block->parentWidget()->width())
                    .arg(block->parentWidget()->height());
    main.hide();
  });
  return faults;
}

} // namespace

// The main window as it opens, in the layout of its commands a new organiser meets and the
// drop-down menus one, shows every control at once, the ribbon on each of its tabs: no scroll bars.
TEST_F(WindowsFitTest, TheMainWindowShowsEveryControlWithoutScrolling) {
  const QStringList faults = mainWindowFaults("Eng", [](TfrmMain& main) {
    return std::vector<QAbstractButton*>{main.RbtBtnsAffMenus, main.RbtnIntermediaire};
  });
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The same with the standard layout's large buttons, and in French, whose ribbon is wider; then
// with the top selection bar, turned on as the window runs (the home panel's columns below it) and
// in the window opened after.
TEST_F(WindowsFitTest, TheMainWindowShowsEveryControlInEveryLanguageAndLayout) {
  QStringList faults;
  for (const char* language : {"Eng", "Frc"}) {
    faults << mainWindowFaults(language, [](TfrmMain& main) {
      return std::vector<QAbstractButton*>{main.RbtBtnsAffStandard, main.RbtBtnsAffMenus,
                                           main.RbtnIntermediaire};
    });
    faults << mainWindowFaults(language, [](TfrmMain& main) {
      return std::vector<QAbstractButton*>{main.RbtBtnsAffStandard, main.ChkBxCdeHaut,
                                           main.RbtnIntermediaire};
    });
    faults << mainWindowFaults(language, [](TfrmMain&) { return std::vector<QAbstractButton*>{}; });
    shell::settings::TopCommandBar.write(false);
  }
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A larger screen font chosen as the main window runs, then the standard layout of its commands:
// where the window opened with that font fits its screen, so does this one.
TEST_F(WindowsFitTest, TheMainWindowFitsAScreenFontChosenAsItRuns) {
  TempFolder itsHome;
  ShellServices inEnglish{"Eng", "ZWK", itsHome.path()};
  AppWindowOpeners itsOpeners{inEnglish, nullptr};
  const auto faultsIn = [](TfrmMain& main) {
    main.show();
    QStringList faults = faultsOf(main, QStringLiteral("main")) << scrollingOf(main, QStringLiteral("main"));
    main.hide();
    return faults;
  };
  QStringList chosenAsItRuns, openedWith;
  withMainWindow(inEnglish, itsOpeners, [&](TfrmMain& main) {
    main.show();
    main.SpnTaillePolice->setValue(11);
    main.RbtBtnsAffStandard->click();
    chosenAsItRuns = faultsIn(main);
  });
  withMainWindow(inEnglish, itsOpeners, [&](TfrmMain& main) { openedWith = faultsIn(main); });
  if (!openedWith.isEmpty())
    GTEST_SKIP() << "no room for that font: " << openedWith.join(u'\n').toStdString();
  EXPECT_TRUE(chosenAsItRuns.isEmpty()) << chosenAsItRuns.join(u'\n').toStdString();
}
