#pragma once

#include "draw/windows/AudienceScreen.h"

// The audience screen of the 90-ball draw.
class TZTestBis : public AudienceScreen {
public:
  TZTestBis(ShellServices& services, draw::DrawFeed& feed, QWidget* parent = nullptr)
      : AudienceScreen(services, feed, 90, parent) {
    setObjectName(QStringLiteral("ZTestBis"));
  }
};
