#pragma once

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
// A number chosen on the board or typed is out already.
void tellAlreadyDrawn(ShellServices& services, const AudienceLink& audience);
// Lays the result list written at `path` out on the print window and shows it by `show`.
void showResultList(ShellServices& services, QWidget* parent, const QStringList& lines, const QString& path,
                    const std::function<void(TMainForm&)>& show);

} // namespace draw
