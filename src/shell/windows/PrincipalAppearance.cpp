// The main window's appearance: colour themes, the home panel's colours and the icon sets.
#include "shell/windows/Principal.h"

#include "platform/Notices.h"
#include "platform/windows/DesktopAlert.h"
#include "shell/FullCardPicture.h"
#include "shell/IconSets.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/Themes.h"
#include "shell/windows/AppTheme.h"
#include "shell/windows/UnitBarPanel_Visible.h"
#include "texts/Principal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

using shell::icons::Glyph;

// The three kinds of button that take different picture sizes; pictureSize turns a kind into
// pixels.
enum class IconKind { Speed, CommandLink, Play };

// One entry of kIconPlaces: the object name that findChild looks up, the glyph drawn on that
// button, and its kind, which sets the size.
struct IconPlace {
  const char* button;
  Glyph glyph;
  IconKind kind;
};

// Every button that takes its picture from the icon set.
constexpr IconPlace kIconPlaces[] = {
    {"BtnHtNouveau", Glyph::NewGame, IconKind::Speed},
    {"BtnHtCreationCartes", Glyph::CreateCards, IconKind::Speed},
    {"BtnHtReedition", Glyph::Print, IconKind::Speed},
    {"BtnHtDistribution", Glyph::Distribution, IconKind::Speed},
    {"BtnHtJouer", Glyph::Play, IconKind::Speed},
    {"BtnHtVisualiser", Glyph::View, IconKind::Speed},
    {"BtnHtMessageEcr", Glyph::Message, IconKind::Speed},
    {"BtnHtDoorOut", Glyph::Quit, IconKind::Speed},
    {"BtnPersonnalisationCartons", Glyph::Customise, IconKind::Speed},
    {"btnBtnRpSuppr", Glyph::Delete, IconKind::Speed},
    {"btnBtnRpRenom", Glyph::Rename, IconKind::Speed},
    {"btn2Frm", Glyph::Delete, IconKind::Speed},
    {"btn3Frm", Glyph::Rename, IconKind::Speed},
    {"BtnGrdCreation", Glyph::NewGame, IconKind::CommandLink},
    {"BtnCreerCartons", Glyph::CreateCards, IconKind::CommandLink},
    {"BtnGrdManuel", Glyph::Rename, IconKind::CommandLink},
    {"BtnGrdReedition", Glyph::Print, IconKind::CommandLink},
    {"BtnGrdVenteDist", Glyph::Distribution, IconKind::CommandLink},
    {"BtnGrdJouer", Glyph::Play, IconKind::CommandLink},
    {"sButton1", Glyph::NewGame, IconKind::Speed},
    {"BtnButton4", Glyph::Rename, IconKind::Speed},
    {"BtnButton5", Glyph::CreateCards, IconKind::Speed},
    {"BtnButton3", Glyph::Print, IconKind::Speed},
    {"BtnButton6", Glyph::Sale, IconKind::Speed},
    {"BtnButton7", Glyph::Distribution, IconKind::Speed},
    {"BtnButton9", Glyph::Sheets, IconKind::Speed},
    {"BtnButton8", Glyph::Poster, IconKind::Speed},
    {"BtnButton1", Glyph::Raffle, IconKind::Speed},
    {"BtnButton2", Glyph::Play, IconKind::Speed},
    {"btnBtnRpJouer", Glyph::Play, IconKind::Play},
    {"btn1Frm", Glyph::Play, IconKind::Play},
};

// The logical size of a button's picture: 32 for speed buttons and 24 for command links. Play
// buttons take 43 in set 1 and 36 in any other set, so set 1 with btn1Frm gives 43. The final
// return is reached only by a value outside the enum.
int pictureSize(int set, IconKind kind) {
  switch (kind) {
  case IconKind::Speed: return 32;
  case IconKind::CommandLink: return 24;
  case IconKind::Play: return set == 1 ? 43 : 36;
  }
  return 32;
}

// The "#RRGGBB" form that the style sheets below expect; any alpha is dropped.
QString hex(const QColor& colour) { return colour.name(QColor::HexRgb); }

} // namespace

// Leaves checked only the tool button whose position equals `set`, redraws the icons, then stores
// the number as text, so set 2 writes "2".
void TfrmMain::sTitleBarItemClick(int set) {
  for (int n = 0; n < 3; ++n)
    sTitleBarItems[n]->setChecked(n == set);
  ChangementIcones(set);
  shell::settings::IconSet.write(QString::number(set));
}

void TfrmMain::ChangementIcones(int set) {
  for (const IconPlace& place : kIconPlaces) {
    // Buttons are looked up by name on every call, so a button of a layout that was never built is
    // passed over without error.
    auto* button = findChild<QAbstractButton*>(QString::fromLatin1(place.button));
    if (!button) continue;
    // For example, set 1 and btn1Frm give 43, so the picture is drawn 86 pixels wide.
    const int size = pictureSize(set, place.kind);
    // Drawn at twice the size, so a scaled desktop shows them sharp.
    QPixmap picture = QPixmap::fromImage(
        shell::icons::draw(set, place.glyph, size * 2, button->palette().color(QPalette::ButtonText)));
    // At ratio 2 the 86-pixel picture counts as 43 logical pixels, which matches the icon size set
    // on the next line.
    picture.setDevicePixelRatio(2.0);
    button->setIcon(QIcon(picture));
    button->setIconSize({size, size});
  }
}

// The stored index goes through ChoixTheme's range check, so a stored value out of range is
// replaced by the fallback theme and written back.
void TfrmMain::ActivSkinsRegistre() { ChoixTheme(shell::theme::ActivSkinsRegistre()); }

void TfrmMain::ChoixTheme(int index) {
  // Valid themes run from 1 to kCount. The selectors count from 0, so theme 3 becomes position 2
  // below.
  if (index < 1 || index > shell::theme::kCount) {
    // A theme that cannot be applied gives way to the first one.
    index = shell::theme::kFallback;
    shell::theme::EcrireThemeRepli(index);
  } else {
    shell::theme::EcrireTheme(index);
  }
  applyTheme(index);
  // PresentAppli reads the stored index rather than `index`, so it runs after the write above.
  PresentAppli();
  // The outline icons are drawn in the theme's ink.
  for (int set = 0; set < 3; ++set)
    if (sTitleBarItems[set]->isChecked()) ChangementIcones(set);
  // Both selectors must exist by now. The blocker keeps setCurrentIndex from emitting a change
  // signal while the two are brought in line, and it lifts at the end of each pass.
  for (QComboBox* selector : {CbxSkinsHaut, CbxSkinsCentre}) {
    const QSignalBlocker quiet(selector);
    selector->setCurrentIndex(index - 1);
  }
  // A rich-text label takes its link colour when its text is set.
  auto* web = control<QLabel>("sLabelFX1");
  // Clearing first makes the second setText a real change of text.
  const QString link = web->text();
  web->clear();
  web->setText(link);
}

void TfrmMain::PresentAppli() {
  const std::optional<int> index = shell::theme::storedIndex();
  // With no stored theme the panel keeps whatever sheet it has.
  if (!index) return;
  const shell::theme::HomeColours home = shell::theme::homeColours(*index);
  // The note sits on the panel itself: dark ink on a light panel, white on a dark one.
  const QColor ink(0x22, 0x22, 0x22);
  // A background whose luminance is below 0.3 counts as dark.
  const QColor note = shell::theme::luminance(home.background) < 0.3 ? QColor(Qt::white) : ink;
  // The four columns are white cards, unless the theme's titles are light: then a deep
  // shade of the panel carries them.
  const bool lightTitles = shell::theme::contrast(home.titles, Qt::white) < 3.0;
  // darker(200) halves the background's brightness.
  const QColor column = lightTitles ? home.background.darker(200) : QColor(Qt::white);
  const QColor explain = lightTitles ? QColor(0xEE, 0xEE, 0xEE) : QColor(0x44, 0x44, 0x44);
  // The placeholders are %1 background, %2 titles, %3 links, %4 background darkened by 140, %5
  // note, %6 column and %7 explanation. %4 serves as both the column border and the link hover
  // colour.
  QString sheet =
      QStringLiteral("#PnlContOuv { background: %1; }"
                     "#PnlContOuv QFrame[column=\"true\"] { background: %6; border: 1px solid %4; "
                     "border-radius: 8px; }"
                     "#PnlContOuv QLabel[role=\"title\"] { color: %2; font-weight: bold; }"
                     "#PnlContOuv QLabel[role=\"explain\"] { color: %7; }"
                     "#PnlContOuv QPushButton { border: none; color: %3; text-decoration: underline; "
                     "text-align: left; background: transparent; }"
                     "#PnlContOuv QPushButton:hover { color: %4; }"
                     "#LblNoteAccueil { color: %5; }")
          .arg(hex(home.background), hex(home.titles), hex(home.links), hex(home.background.darker(140)),
               hex(note), hex(column), hex(explain));
  // Appended last, so this title rule adds its background to the earlier one.
  if (home.titlePanels)
    sheet += QStringLiteral("#PnlContOuv QLabel[role=\"title\"] { background: %1; border-radius: 4px; "
                            "padding: 4px; }")
                 .arg(hex(*home.titlePanels));
  // The sheet reaches the panel's descendants through their object names and the column and role
  // properties.
  PnlContOuv->setStyleSheet(sheet);
  PnlContOuv->update();
}

void TfrmMain::BtnTestEffetsGrilleClick() {
  platform::DesktopAlertOptions options;
  options.picture = QPixmap::fromImage(shell::fullCardPicture(440));
  // The button picture always comes from icon set 2 at 64 pixels, whatever set is chosen.
  options.buttonIcon = QPixmap::fromImage(shell::icons::draw(2, Glyph::Play, 64));
  options.text = services_.text(texts::FullCardPopUpText);
  platform::DesktopAlert* alert = platform::DesktopAlert::showAlert(options, screen());
  const QString message = services_.text(texts::FullCardEffectsExplanation);
  // The first push button inside the alert shows the explanation. The lambda holds its own copy of
  // the message, and `this` as context ends the connection if the window goes.
  connect(alert->findChild<QPushButton*>(), &QPushButton::clicked, this,
          [message] { platform::notices().showMessage(message); });
}
