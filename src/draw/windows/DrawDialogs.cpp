/*
 * Helpers that both draw screens call to ask a question, give a message or open a modal dialog.
 * Each one that shows something first takes `audience.aside()` and keeps it until it returns, so
 * the audience screen stays off the top while the operator reads or answers. showResultList takes
 * no such guard: it lays the list out on a print window and leaves showing it to `show`.
 */
#include "draw/windows/DrawDialogs.h"

#include "draw/AudienceLink.h"
#include "draw/ExoResults.h"
#include "draw/windows/Autom.h"
#include "draw/windows/FrmChoixSon.h"
#include "platform/Notices.h"
#include "printing/windows/ImpMain.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "texts/Common.h"
#include "texts/Tirage.h"

namespace draw {

bool askYesNo(const AudienceLink& audience, const QString& title, const QString& question) {
  // The guard lives until the function returns, so the whole dialog runs with the audience screen
  // set aside.
  const auto aside = audience.aside();
  return MsgDlgLng(title, question, platform::mtCustom, {platform::mbYes, platform::mbNo}) == platform::mrYes;
}

void tellBriefly(const AudienceLink& audience, const QString& message) {
  const auto aside = audience.aside();
  platform::notices().showMessage(message);
}

void tellWhenAlreadyDrawn(ShellServices& services, const AudienceLink& audience,
                          const TirageController::Request& request) {
  // Only an accepted request whose outcome is AlreadyDrawn is told. A refused request or any other
  // status returns before the audience screen is set aside.
  if (request.refusal != TirageController::Refusal::None ||
      request.outcome.status != DrawOutcome::AlreadyDrawn)
    return;
  const auto aside = audience.aside();
  MsgDlgLng(services.text(texts::ProgramTitle), services.text(texts::NumberAlreadyDrawn),
            platform::mtInformation, {platform::mbOK});
}

void openSoundDialog(ShellServices& services, const AudienceLink& audience, QWidget* parent,
                     const QString& origin) {
  const auto aside = audience.aside();
  TFrmSon sounds(services, parent);
  sounds.OrigineDde = origin;
  sounds.exec();
}

void openAutomationDialog(ShellServices& services, TirageController& controller, const AudienceLink& audience,
                          QWidget* parent) {
  const auto aside = audience.aside();
  TfrmAutom automation(services, controller, parent);
  automation.exec();
}

void showResultList(ShellServices& services, QWidget* parent, const QStringList& lines, const QString& path,
                    const std::function<void(TMainForm&)>& show) {
  TMainForm form(services, parent);
  form.EnvoiTab(nullptr, lines, QStringLiteral("Result"), resultListTitle(path));
  show(form);
}

} // namespace draw
