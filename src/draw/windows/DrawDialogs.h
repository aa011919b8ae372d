#pragma once

#include "draw/TirageController.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class ShellServices;
class TMainForm;
namespace draw {
class AudienceLink;
}

// The questions and messages both draw screens show, each with the audience screen off
// the top so the hall's screen never hides it, and the hand-off of the result list.
namespace draw {

bool askYesNo(const AudienceLink& audience, const QString& title, const QString& question);
// A short message, such as a refused value.
void tellBriefly(const AudienceLink& audience, const QString& message);
// Says so when a number chosen on a board or typed was out already.
void tellWhenAlreadyDrawn(ShellServices& services, const AudienceLink& audience,
                          const TirageController::Request& request);
// The modal dialogs both screens open: the sounds, for `origin` ("LT" 90 balls, "BNG" 75
// balls), and the automatic draw's settings.
void openSoundDialog(ShellServices& services, const AudienceLink& audience, QWidget* parent,
                     const QString& origin);
void openAutomationDialog(ShellServices& services, TirageController& controller, const AudienceLink& audience,
                          QWidget* parent);
// Lays the result list written at `path` out on the print window and shows it by `show`.
void showResultList(ShellServices& services, QWidget* parent, const QStringList& lines, const QString& path,
                    const std::function<void(TMainForm&)>& show);

} // namespace draw
