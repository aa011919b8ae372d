#pragma once

#include <QAbstractButton>
#include <QLineEdit>

// The controls both draw screens have under the same names, wired to their handlers of the same
// names: the random draw, the number typed (its button and Enter), the cancel of a drawn number,
// the interval draw and its stop, and the automation dialog.
template <typename Screen> void connectTwinControls(Screen* screen) {
  QObject::connect(screen->Button1, &QAbstractButton::clicked, screen, [screen] { screen->Button1Click(); });
  QObject::connect(screen->Button11, &QAbstractButton::clicked, screen,
                   [screen] { screen->Button11Click(); });
  QObject::connect(screen->Edit2, &QLineEdit::returnPressed, screen, [screen] { screen->Button11Click(); });
  QObject::connect(screen->BtnButton8, &QAbstractButton::clicked, screen,
                   [screen] { screen->BtnButton8Click(); });
  QObject::connect(screen->Intervalle, &QAbstractButton::clicked, screen,
                   [screen] { screen->IntervalleClick(); });
  QObject::connect(screen->Button12, &QAbstractButton::clicked, screen,
                   [screen] { screen->Button12Click(); });
  QObject::connect(screen->Image2, &QAbstractButton::clicked, screen, [screen] { screen->Image2Click(); });
}
