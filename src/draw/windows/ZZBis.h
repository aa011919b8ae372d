#pragma once

#include "draw/windows/AudienceScreen.h"

// The audience screen of the 75-ball draw.
class TAAEZBis : public AudienceScreen {
public:
  TAAEZBis(ShellServices& services, draw::DrawFeed& feed, QWidget* parent = nullptr)
      : AudienceScreen(services, feed, 75, parent) {
    setObjectName(QStringLiteral("AAEZBis"));
  }
};
