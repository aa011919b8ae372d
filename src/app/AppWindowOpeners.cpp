/*
 * Each opener builds its window with the shared services and the current owner as parent, runs it
 * modally with exec, and lets a unique_ptr destroy it once exec returns. Some windows get a way
 * back into this object: card creation and reediting open the model editor through openPresntCart,
 * the exchange window gets the openers themselves, and the viewer gets a lookup of a game's type.
 * showDraw picks the 90-ball or 75-ball screen and hands it the matching audience feed, which
 * lives as long as this object.
 */
#include "app/AppWindowOpeners.h"

#include "app/takeover/AAFichReprise.h"
#include "draw/windows/AAETirage.h"
#include "draw/windows/Echange.h"
#include "draw/windows/Exo.h"
#include "draw/windows/Tirage.h"
#include "games/GameFile.h"
#include "games/GameIdentity.h"
#include "games/TCarte.h"
#include "games/windows/CreaTir.h"
#include "games/windows/CreaTirMan.h"
#include "models/windows/AABPresCart.h"
#include "printing/windows/CreaAff.h"
#include "printing/windows/CreaCar.h"
#include "printing/windows/GestImpress.h"
#include "printing/windows/ReeditCart.h"
#include "printing/windows/Tbl.h"
#include "sales/windows/GestDist.h"
#include "sales/windows/RetirCart.h"
#include "sales/windows/VteDir.h"
#include "sales/windows/frmGestPlc.h"
#include "shell/Services.h"
#include "shell/windows/ExImp.h"
#include "shell/windows/ExImpZip.h"
#include "shell/windows/FrmRecupTir.h"
#include "shell/windows/FrmRenom.h"
#include "shell/windows/MsgEcr.h"
#include "shell/windows/Plan.h"
#include "shell/windows/ZFrmVisual.h"

#include <QApplication>

#include <memory>

void AppWindowOpeners::openCreaTir() {
  // The window only lives until this method returns, so anything it captures from here stays valid
  // while it runs.
  auto window = std::make_unique<TfrmCreaTir>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openCreaTirMan() {
  auto window = std::make_unique<TFrmCreaTirMan>(services_, owner_);
  window->exec();
}

bool AppWindowOpeners::openCreaCar() {
  auto window = std::make_unique<TfrmCreaCar>(services_, owner_);
  window->initialFrm();
  // When CtrleCbxVide reports true after initialFrm, the window is dropped without being shown and
  // false tells the caller that nothing was opened.
  if (window->CtrleCbxVide()) return false;
  // The callback captures this, which outlives the window because the window is destroyed before
  // the method returns.
  window->openModelEditor = [this] { openPresntCart(); };
  window->exec();
  return true;
}

void AppWindowOpeners::openReedit() {
  auto window = std::make_unique<TfrmReedit>(services_, owner_);
  window->openModelEditor = [this] { openPresntCart(); };
  window->exec();
}

void AppWindowOpeners::openImpress() {
  auto window = std::make_unique<TfrmImpress>(services_, owner_);
  window->exec();
}

QString gameKind(const QString& path) {
  const games::gamefile::GameHeader header = games::gamefile::readHeader(path);
  switch (header.status) {
  case games::gamefile::GameHeader::Ok: return header.kind;
  case games::gamefile::GameHeader::Missing:
  case games::gamefile::GameHeader::NotAHeader: return QString();
  case games::gamefile::GameHeader::Unreadable:
  case games::gamefile::GameHeader::TooShort: break;
  }
  // Unreadable and TooShort break out of the switch to reach this return, as does any status the
  // switch does not list.
  return QStringLiteral("Z");
}

void AppWindowOpeners::openExpVx() {
  // gameKind is passed as a function, so the window can classify whatever game file it handles
  // itself.
  auto window = std::make_unique<TfrmExpVx>(services_, gameKind, owner_);
  window->exec();
}

void AppWindowOpeners::openExp() {
  auto window = std::make_unique<TfrmExp>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openReprt() {
  // The two converters are passed in, so the window runs them without depending on the takeover
  // code.
  auto window = std::make_unique<TFrmReprt>(services_, takeover::CreaCarteTransfert,
                                            takeover::CreaBaseUtilsTransfert, owner_);
  window->exec();
}

void AppWindowOpeners::openEditRes() {
  auto window = std::make_unique<TfrmEditRes>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openGestDist() {
  auto window = std::make_unique<TfrmGestDist>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openVDir() {
  auto window = std::make_unique<TfrmVDir>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openRetir() {
  auto window = std::make_unique<TfrmRetir>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openGstPlc() {
  auto window = std::make_unique<TfrmGstPlc>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openPresntCart() {
  auto window = std::make_unique<TFrmPresntCart>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openVisual() {
  // Binding the reference here lets the lambda capture the services object itself rather than
  // this.
  ShellServices& services = services_;
  auto window = std::make_unique<TFrmVisual>(
      services, games::tcarte::layout(),
      [&services](const QString& name) { return RechercheTypeTir(services, name); }, owner_);
  window->exec();
}

void AppWindowOpeners::openRenom() {
  auto window = std::make_unique<TRenom>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openMsgEcr() {
  auto window = std::make_unique<TFrmMsgEcr>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openPlan() {
  auto window = std::make_unique<TfrmPlan>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openEchange() {
  // The exchange window gets these openers, so it can open further windows through them.
  auto window = std::make_unique<TfrmEchange>(services_, *this, owner_);
  window->exec();
}

void AppWindowOpeners::openCraff() {
  auto window = std::make_unique<TFrmCraff>(services_, owner_);
  window->exec();
}

void AppWindowOpeners::openTbl() {
  auto window = std::make_unique<TFrmTbl>(services_, owner_);
  window->exec();
}

// The draw screen is the child of the draw preparation it is opened from, which is modal: a window
// system that raises a window's parents with it (kwin, as the hall's screen is clicked) keeps the
// preparation below the draw screen.
void AppWindowOpeners::showDraw(const draw::DrawStart& start) {
  // Without an active modal dialog, the draw screen falls back to owner_ as its parent.
  QWidget* from = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : owner_;
  std::unique_ptr<draw::DrawScreen> screen;
  if (start.bingo)
    screen = std::make_unique<TfrmAAETirage>(services_, start, from);
  else
    screen = std::make_unique<TfrmTirage>(services_, start, from);
  // The feed follows the same bingo flag as the screen type, so the 75-ball screen feeds what
  // audienceFeed(75) returns and the 90-ball screen feeds the other.
  screen->setAudience(start.bingo ? audience75_ : audience90_);
  screen->exec();
}
