// The main window's commands: every place that offers one runs the same handler.
#include "shell/windows/Principal.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/windows/MenuAtClick.h"
#include "shell/BarcodeHelp.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/UserGuide.h"
#include "shell/WindowOpeners.h"
#include "shell/windows/UnitBarPanel_Visible.h"
#include "texts/Common.h"
#include "texts/Principal.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDir>
#include <QFontComboBox>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include <cxxabi.h>

#include <exception>
#include <memory>
#include <typeinfo>

namespace {

using platform::NoticeButtons;
using platform::NoticeIcon;

// Gives a readable C++ class name for the error report. __cxa_demangle returns a buffer allocated
// with malloc, which the unique_ptr releases with std::free on every path. A status of 0 together
// with a non-null result means demangling succeeded; otherwise the raw name from type_info is
// shown as it is.
QString className(const std::type_info& type) {
  // The demangler writes its outcome here: 0 on success, a negative code on failure.
  int status = 0;
  // The two null arguments ask the demangler to allocate a buffer of its own, which is then owned
  // by `name`.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  // The fallback keeps the report readable when demangling fails: for example, the
  // compiler-specific raw name appears instead of the class name.
  return QString::fromLatin1(status == 0 && name ? name.get() : type.name());
}

// The report of an error that escaped an opened window; the same in both languages.
QString rapportErreur(const QString& errorClass, const QString& message) {
  // Nine fixed lines joined with newlines: the error's class and message, then constant context
  // lines, a rule of 71 dashes and two closing sentences. Only the first two lines vary from one
  // error to another.
  return QStringList{errorClass + QStringLiteral(" erreur soulevée : "),
                     QStringLiteral("Message : ") + message,
                     QStringLiteral("Unit : TfrmMain"),
                     QStringLiteral("Procedure : TFormPrincipal.Socit1Click"),
                     QStringLiteral("Table : <Néant>"),
                     QStringLiteral("Requete : <Néant>"),
                     QString(71, u'-'),
                     QStringLiteral("Votre demande n'est pas accessible pour le moment."),
                     QStringLiteral("Si le problème persiste, merci de contacter votre revendeur")}
      .join(u'\n');
}

} // namespace

// Runs `open` and keeps any exception from leaving the handler. The std::exception clause comes
// first, so such errors show their class and what() text. Anything else lands in the catch-all
// clause, which shows no message. With Ignore, both clauses swallow the error without a word. With
// StandardBox, only the message is shown, with no class. With Report, the full report is shown.
void TfrmMain::run(OnError onError, const std::function<void()>& open) {
  try {
    open();
  } catch (const std::exception& error) {
    // The what() text is decoded with the local 8-bit encoding, so a message built from system
    // strings keeps its accented letters.
    if (onError == OnError::Report)
      platform::notices().showMessage(
          rapportErreur(className(typeid(error)), QString::fromLocal8Bit(error.what())));
    else if (onError == OnError::StandardBox)
      platform::notices().errorBox(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    // A thrown value that is not a std::exception has no class or message to read. The report
    // therefore names it "Exception" and leaves the message empty.
    if (onError == OnError::Report)
      platform::notices().showMessage(rapportErreur(QStringLiteral("Exception"), QString()));
    else if (onError == OnError::StandardBox)
      platform::notices().errorBox(QString());
  }
}

// The shared notice for commands that need a game when none exists: two lines of text under their
// own title, with a single OK button.
void TfrmMain::messageListeVide() {
  platform::notices().messageBox(
      services_.text(texts::CreateGameFirst) + u'\n' + services_.text(texts::ClickNewGameToCreate),
      services_.text(texts::NoGameSelectionTitle), NoticeIcon::Information, NoticeButtons::Ok);
}

// Returns true after it has already shown the notice, so callers only need to return. Returns
// false without showing anything when LBX1 holds at least one entry.
bool TfrmMain::listeVide() {
  if (!LBX1.isEmpty()) return false;
  messageListeVide();
  return true;
}

// Also counts a side-bar panel that was never built as empty. It shows nothing, so each caller
// chooses its own notice.
bool TfrmMain::listeLateraleVide() { return !CpFrame || CpFrame->ListBox1->count() == 0; }

// ---------------------------------------------------------------- windows

void TfrmMain::sButton1Click() {
  // A new game needs no existing game, so the list is not checked. Errors are ignored, as with the
  // other openers run with Ignore.
  run(OnError::Ignore, [this] { openers_.openCreaTir(); });
}

// The manual-game opener also runs without checking the list.
void TfrmMain::BtnButton4Click() {
  run(OnError::Ignore, [this] { openers_.openCreaTirMan(); });
}

// Needs at least one game. When openCreaCar returns false, the explanation below is shown instead
// of a window. It is shown inside `run`, so an exception thrown while opening the window skips it.
void TfrmMain::Button11Click() {
  if (listeVide()) return;
  run(OnError::Ignore, [this] {
    if (openers_.openCreaCar()) return;
    // Only manual games: card edition works on automatic games.
    platform::notices().messageBox(
        services_.text(texts::SelectAutomaticGame) + u'\n' + services_.text(texts::ChangeManualGameHowTo),
        services_.text(texts::ThisIsManualGameTitle), NoticeIcon::Information, NoticeButtons::Ok);
  });
}

// Like the other list-dependent commands, nothing is opened when listeVide has just shown its
// notice.
void TfrmMain::Button5Click() {
  if (!listeVide()) run(OnError::Ignore, [this] { openers_.openReedit(); });
}

// Errors from the distribution window are reported in full, with their class name.
void TfrmMain::Button6Click() {
  if (!listeVide()) run(OnError::Report, [this] { openers_.openGestDist(); });
}

// Opens the same window as Button6Click but checks the side-bar list rather than LBX1, so it can
// refuse even when LBX1 has entries, for example when the panel has not been built.
void TfrmMain::MenuAttribuerCartonClick() {
  if (listeLateraleVide()) {
    messageListeVide();
    return;
  }
  run(OnError::Report, [this] { openers_.openGestDist(); });
}

// Needs a game. Errors while opening are ignored.
void TfrmMain::Button7Click() {
  if (!listeVide()) run(OnError::Ignore, [this] { openers_.openVDir(); });
}

// Wired to every Play place in connectCommands, so the seven buttons and menu entries listed there
// all go through this single check.
void TfrmMain::Button8Click() {
  if (!listeVide()) run(OnError::Ignore, [this] { openers_.openEchange(); });
}

// Needs a game, and reports errors in full.
void TfrmMain::Button13Click() {
  if (!listeVide()) run(OnError::Report, [this] { openers_.openGstPlc(); });
}

// Checks the side-bar list, like MenuAttribuerCartonClick, but uses a notice of its own that asks
// the user to create a game and choose its type.
void TfrmMain::MenuCartonsHJClick() {
  if (listeLateraleVide()) {
    platform::notices().messageBox(services_.text(texts::CreateGameFirstChooseType),
                                   services_.text(texts::NoDrawSelectionTitle), NoticeIcon::Information,
                                   NoticeButtons::Ok);
    return;
  }
  run(OnError::Report, [this] { openers_.openRetir(); });
}

// The commands from here to BtnButton1Click check no list: each opener decides what to do without
// a game.
void TfrmMain::MenuImpressListeCarteClick() {
  run(OnError::Ignore, [this] { openers_.openImpress(); });
}
void TfrmMain::MenuListeRsultats1Click() {
  run(OnError::Ignore, [this] { openers_.openEditRes(); });
}
void TfrmMain::MenuImprAfficheClick() {
  run(OnError::Ignore, [this] { openers_.openCraff(); });
}
void TfrmMain::BtnButton1Click() {
  run(OnError::Ignore, [this] { openers_.openTbl(); });
}
void TfrmMain::BtnPersonnalisationCartonsClick() {
  run(OnError::Ignore, [this] { openers_.openPresntCart(); });
}

void TfrmMain::MenuVisualCartesClick() {
  if (!listeVide()) run(OnError::Ignore, [this] { openers_.openVisual(); });
}

// Errors show only their message in a standard error box, without the full report.
void TfrmMain::MenuMessEcranClick() {
  run(OnError::StandardBox, [this] { openers_.openMsgEcr(); });
}
// Opened from a single place, "sButton2" in the bottom row.
void TfrmMain::sButton2Click() {
  run(OnError::Ignore, [this] { openers_.openPlan(); });
}
void TfrmMain::MenuImportExportClick() {
  run(OnError::Ignore, [this] { openers_.openExpVx(); });
}
void TfrmMain::BtnHautSauvegardeGlobaleClick() {
  // The full backup also shows errors in a standard box rather than ignoring them.
  run(OnError::StandardBox, [this] { openers_.openExp(); });
}
void TfrmMain::btnBtnRpRenomClick() {
  run(OnError::Ignore, [this] { openers_.openRenom(); });
}
// The barcode help text is chosen by the services' language flag and shown as a plain message,
// with no window opened.
void TfrmMain::BtnAideBcClick() { platform::notices().showMessage(AideCodeBarre(services_.english())); }

// The button it comes from is hidden at start and shown only by start-up, so this runs only when
// that button is visible.
void TfrmMain::RecupBtnClick() {
  run(OnError::Ignore, [this] { openers_.openReprt(); });
}

// ---------------------------------------------------------------- commands of their own

void TfrmMain::btnBtnRpSupprClick() {
  // Both a missing panel and a list with no current item end up at the notice below.
  QListWidgetItem* selected = CpFrame ? CpFrame->ListBox1->currentItem() : nullptr;
  // A current item can remain after its selection is cleared, so being the current item is not
  // enough: it must also be selected.
  if (!selected || !selected->isSelected()) {
    platform::notices().messageBox(
        services_.text(texts::NoFileSelected) + u'\n' + services_.text(texts::SelectListItemFirst),
        services_.text(texts::NoteTitle), NoticeIcon::Information, NoticeButtons::Ok);
    return;
  }
  // A name from the folder listing; one that is not a plain file name never reaches the path.
  const QString name = selected->text();
  // The file's path is the games folder's path followed directly by the name.
  const QString path = services_.gamesFolder() + name;
  // Both conditions must hold before the user is asked. A name containing '/' or naming a file
  // that is not there gets the "database file missing" notice instead.
  if (!name.contains(u'/') && platform::fileExists(path)) {
    // The question names the game, so the organiser sees which one goes.
    if (MsgDlgLng(services_.text(texts::ProgramTitle),
                  services_.text(texts::DeleteGameQuestion) + u'\n' + name, MsgDlgType::mtCustom,
                  {MsgDlgBtn::mbYes, MsgDlgBtn::mbNo}) == platform::mrYes)
      platform::DeleteFileToRecycleBin(path);
  } else {
    platform::notices().messageBox(services_.text(texts::GameDatabaseFileMissing) + u'\n' +
                                       services_.text(texts::RestartOrReinstallProgram),
                                   services_.text(texts::NoteTitle), NoticeIcon::Information,
                                   NoticeButtons::Ok);
  }
  // The list is rebuilt and the recent files refreshed on every path past the first check,
  // including after a No answer and after the missing-file notice.
  CreationListeCarte();
  FichRecentsSuppListeEtPremOuv();
}

// Asks before quitting. MenuQuitterProgrammeClick quits with no question.
void TfrmMain::BtnHtDoorOutClick() {
  if (MsgDlgLng(services_.text(texts::MainClosingTitle), services_.text(texts::QuitApplicationQuestion),
                MsgDlgType::mtCustom, {MsgDlgBtn::mbYes, MsgDlgBtn::mbNo}) == platform::mrYes)
    QCoreApplication::quit();
}

void TfrmMain::MenuQuitterProgrammeClick() { QCoreApplication::quit(); }

// Writes the user guide out again when needed, then opens it in the desktop's handler. If either
// step fails, it shows the file's path with native separators so the user can open it by hand.
void TfrmMain::ouvrirAide() {
  // Written again when it has gone since the start.
  const QString path = shell::guide::path(services_, services_);
  // The `&&` means openUrl is not tried when install fails, and both failures lead to the same
  // notice.
  if (shell::guide::install(services_, services_) && desktop_.openUrl(QUrl::fromLocalFile(path))) return;
  platform::notices().messageBox(
      services_.text(texts::HelpFileLabel) + u'\n' + services_.text(texts::HelpNotOpenedInBrowser) + u'\n' +
          QDir::toNativeSeparators(path),
      services_.text(texts::HelpFileFailedTitle), NoticeIcon::Information, NoticeButtons::Ok);
}

// Both help commands open the guide: it covers the edition too.
void TfrmMain::DecAideClick() { ouvrirAide(); }
// Both menu entries lead to the same guide.
void TfrmMain::MenuAideMnClick() { ouvrirAide(); }

// Also reached from the side-bar link and from "BtnSiteWeb". If the browser cannot be opened, the
// address is shown so the user can type it in.
void TfrmMain::sLabelFX1Click() {
  if (desktop_.openUrl(QUrl(webAddress()))) return;
  platform::notices().messageBox(services_.text(texts::WebsiteNotOpenedAddress) + u'\n' + webAddress(),
                                 services_.text(texts::NoteTitle), NoticeIcon::Information,
                                 NoticeButtons::Ok);
}

// ---------------------------------------------------------------- wiring

void TfrmMain::wire(std::initializer_list<const char*> places, void (TfrmMain::*handler)()) {
  // Connects each named place to the same handler. An action is tried first, then a button. A name
  // that matches neither trips Q_ASSERT_X in debug builds and is skipped otherwise. Each call adds
  // new connections, so wiring the same name twice runs its handler twice per click.
  for (const char* place : places) {
    const QString name = QString::fromLatin1(place);
    // Using the window as the connection's context ties the lambda's lifetime to the window's. The
    // member pointer is called on `this`.
    if (auto* action = findChild<QAction*>(name))
      connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    else if (auto* button = findChild<QAbstractButton*>(name))
      connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    else
      Q_ASSERT_X(false, "TfrmMain::wire", place);
  }
}

// All the names used here must already exist under the window, so this runs after buildUi and
// buildMenus. The pointers found for the drop-down buttons and check boxes are used without
// checks.
void TfrmMain::connectCommands() {
  // Each group lists every place that offers the same command: for example, a standard button, a
  // ribbon or large button, a link of the intermediate layout and a menu entry.
  wire({"sButton1", "BtnGrdCreation", "PnlLienHaut1", "PmCreaAutom", "irageAutomatique1"},
       &TfrmMain::sButton1Click);
  wire({"BtnButton4", "BtnGrdManuel", "PnlLienBas1", "PmCreaManuel", "irageManuel1"},
       &TfrmMain::BtnButton4Click);
  wire({"BtnButton5", "BtnHtCreationCartes", "PmEditCartes", "BtnCreerCartons", "PnlLienHaut2"},
       &TfrmMain::Button11Click);
  wire({"BtnButton3", "BtnHtReedition", "PmReeditCartes", "PnlLienBas2"}, &TfrmMain::Button5Click);
  wire({"BtnButton7", "BtnHtDistribution", "PmGererDist", "PnlLienBas3"}, &TfrmMain::Button6Click);
  wire({"MenuAttribuerCarton"}, &TfrmMain::MenuAttribuerCartonClick);
  wire({"BtnButton6", "MenuVenteDirecte", "PmVenteDirecte", "PnlLienHaut3"}, &TfrmMain::Button7Click);
  // The seven Play places all share Button8Click, which opens its window only when the game list
  // is not empty.
  wire({"BtnButton2", "BtnHtJouer", "PmLancer", "btnBtnRpJouer", "BtnGrdJouer", "PmJouer", "PnlLienHaut4"},
       &TfrmMain::Button8Click);
  wire({"BtnButton9", "PmPlanches1", "PmPlanches2", "Edt_Planche_90Num", "PmPlanches"},
       &TfrmMain::Button13Click);
  wire({"MenuCartonsHJ"}, &TfrmMain::MenuCartonsHJClick);
  wire({"MenuImpressListeCarte"}, &TfrmMain::MenuImpressListeCarteClick);
  wire({"MenuListeRsultats1"}, &TfrmMain::MenuListeRsultats1Click);
  wire({"MenuImprAffiche", "PmAffiche", "BtnButton8"}, &TfrmMain::MenuImprAfficheClick);
  wire({"BtnButton1", "PmTombola", "MenuTombola"}, &TfrmMain::BtnButton1Click);
  wire({"BtnPersonnalisationCartons", "Person_Carte_Menu"}, &TfrmMain::BtnPersonnalisationCartonsClick);
  wire({"BtnHtVisualiser", "Visualiserlescartes1", "MenuVisualCartes"}, &TfrmMain::MenuVisualCartesClick);
  wire({"MenuMessEcran", "Messagegrandcran1"}, &TfrmMain::MenuMessEcranClick);
  wire({"sButton2"}, &TfrmMain::sButton2Click);
  wire({"MenuImportExport", "btnBtnSvgHaut"}, &TfrmMain::MenuImportExportClick);
  wire({"BtnHautSauvegardeGlobale"}, &TfrmMain::BtnHautSauvegardeGlobaleClick);
  wire({"btnBtnRpRenom"}, &TfrmMain::btnBtnRpRenomClick);
  wire({"RecupBtn"}, &TfrmMain::RecupBtnClick);
  wire({"btnBtnRpSuppr"}, &TfrmMain::btnBtnRpSupprClick);
  wire({"BtnHtDoorOut"}, &TfrmMain::BtnHtDoorOutClick);
  wire({"MenuQuitterProgramme"}, &TfrmMain::MenuQuitterProgrammeClick);
  wire({"DecAide"}, &TfrmMain::DecAideClick);
  wire({"MenuAideMn"}, &TfrmMain::MenuAideMnClick);
  wire({"BtnSiteWeb"}, &TfrmMain::sLabelFX1Click);
  wire({"RbtBtnsAffStandard"}, &TfrmMain::RbtBtnsAffStandardClick);
  wire({"RbtBtnsAffMenus"}, &TfrmMain::RbtBtnsAffMenusClick);
  wire({"RbtnIntermediaire"}, &TfrmMain::RbtnIntermediaireClick);
  wire({"ChkBxCdeGauche"}, &TfrmMain::ChkBxCdeGaucheClick);
  wire({"ChkBxCdeHaut"}, &TfrmMain::ChkBxCdeHautClick);
  wire({"BtnChangerDpiRect"}, &TfrmMain::BtnChangerDpiRectClick);
  wire({"RadioCodeBrActifYes"}, &TfrmMain::RadioCodeBrActifYesClick);
  wire({"RadioCodeBrActifNo"}, &TfrmMain::RadioCodeBrActifNoClick);
  wire({"BtnAideBc"}, &TfrmMain::BtnAideBcClick);
  // Changing either the font family or the size calls the same handler.
  connect(CbxPoliceEcran, &QFontComboBox::currentFontChanged, this, [this] { PoliceEcranChange(); });
  connect(SpnTaillePolice, &QSpinBox::valueChanged, this, [this] { PoliceEcranChange(); });
  // The two check boxes write their settings directly. QCheckBox::clicked fires only on user
  // activation or click(), so setChecked at load time writes nothing back.
  for (const auto& [box, setting] : {std::pair{"ChckBxEffetsEcran", &shell::settings::FullCardScreenEffect},
                                     std::pair{"ChckBxEffetsSon", &shell::settings::FullCardSound}}) {
    auto* check = findChild<QCheckBox*>(QString::fromLatin1(box));
    connect(check, &QCheckBox::clicked, this, [setting](bool on) { setting->write(on); });
  }

  // Drop-down menus: under their button when it is clicked, where the click was for the
  // command-link buttons, and where a right click was on the buttons that carry them.
  const auto below = [](QMenu* menu, QWidget* button) {
    // Pops the menu at the button's bottom-left corner, in screen coordinates.
    return [menu, button] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); };
  };
  const auto atRightClick = [](QMenu* menu, QWidget* button) {
    // `at` comes from customContextMenuRequested in the button's own coordinates, so it is mapped
    // to the screen before popup.
    return [menu, button](const QPoint& at) { menu->popup(button->mapToGlobal(at)); };
  };
  // These two buttons have no command wired to them: a left click only shows their menu.
  auto* nouveau = findChild<QAbstractButton*>(QStringLiteral("BtnHtNouveau"));
  auto* autres = findChild<QAbstractButton*>(QStringLiteral("BtnHtMessageEcr"));
  connect(nouveau, &QAbstractButton::clicked, this, below(PopupMenu1, nouveau));
  connect(autres, &QAbstractButton::clicked, this, below(PopupMenu2, autres));
  // Right-click menus. Each button's policy is switched to CustomContextMenu so that Qt emits the
  // request signal. Two of these buttons, "btnBtnRpRenom" and "btnBtnRpSuppr", also carry a
  // left-click command from wire.
  for (const auto& [name, menu] :
       {std::pair{"BtnHtNouveau", PopupMenu1}, std::pair{"btnBtnRpRenom", PopupMenu1},
        std::pair{"BtnHtMessageEcr", PopupMenu2}, std::pair{"btnBtnRpSuppr", PopupMenu2},
        std::pair{"BtnGrdManuel", pmBt1}, std::pair{"BtnGrdReedition", pmBt2},
        std::pair{"BtnGrdVenteDist", pmBt3}, std::pair{"BtnGrdJouer", pmBt4}}) {
    auto* button = findChild<QWidget*>(QString::fromLatin1(name));
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button, &QWidget::customContextMenuRequested, this, atRightClick(menu, button));
  }
  // These two large buttons have no wired command either: a left click opens the same menu as a
  // right click, placed by popupAtClick.
  for (const auto& [name, menu] :
       {std::pair{"BtnGrdReedition", pmBt2}, std::pair{"BtnGrdVenteDist", pmBt3}}) {
    auto* button = findChild<QAbstractButton*>(QString::fromLatin1(name));
    connect(button, &QAbstractButton::clicked, this,
            [menu, button] { platform::popupAtClick(*menu, *button); });
  }

  // The "Menu" tab opens the main menu and leaves the page shown as it was.
  connect(sPageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    if (index != 0) {
      lastPage_ = index;
      return;
    }
    sPageControl1->setCurrentIndex(lastPage_);
    // The tab's rectangle is in the tab bar's coordinates, so it is mapped through the tab bar to
    // place the menu under its bottom-left corner.
    const QRect tab = sPageControl1->tabBar()->tabRect(0);
    pm1->popup(sPageControl1->tabBar()->mapToGlobal(tab.bottomLeft()));
  });
}
