#pragma once

#include <QString>

class InterfaceTexts;

// The one test a typed name passes before it becomes the name of any file the program
// writes (game, model, base, poster, raffle): what keeps it from that, told to the user.
namespace shell {

// Why `name` (already cleaned by TraiteNomFic) cannot become a file name, in the interface
// language; empty when it can. An empty name is not told here: each window has its words.
QString unfitNameText(const InterfaceTexts& texts, const QString& name);

} // namespace shell
