#include "platform/windows/EnterRule.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

bool isEnterForTheRule(const QKeyEvent& key) {
  return isEnter(key) && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Longer than the delay before a held key repeats as desktops set it (X 660 ms, GNOME 500, KDE
// 600), and than any interval between its repeats: a key pressed later is pressed anew.
constexpr quint64 kLongestRepeatDelayMs = 1000;

// A key by the physical key where the window system tells it, else by what it types.
quint64 physicalKey(const QKeyEvent& key) {
  return key.nativeScanCode() != 0 ? key.nativeScanCode() : (quint64(1) << 32) | quint32(key.key());
}

// Whether `window` is a dialog that names a default push button. Qt keeps the named one while
// another shows as the default, so any shown default means one is named.
bool windowNamesADefault(const QWidget* window) {
  if (!qobject_cast<const QDialog*>(window)) return false;
  for (const QPushButton* button : window->findChildren<QPushButton*>())
    if (button->isDefault() && button->window() == window) return true;
  return false;
}

} // namespace

EnterRule::Repeat::Repeat(const QKeyEvent& key) : QKeyEvent(key) { m_autoRepeat = true; }

EnterRule::KeyWay EnterRule::follow(const QWindow& window, const QKeyEvent& key) {
  const quint64 physical = physicalKey(key);
  const quint64 stamp = key.timestamp();
  if (key.type() == QEvent::KeyRelease) {
    lastRelease_ = {physical, held_.value(physical, {&window, stamp})};
    lastRelease_.held.stamp = stamp;
    held_.remove(physical);
    return KeyWay::Goes;
  }
  // Held since a press: not let go, or let go by X and pressed again at once. The window system
  // gives none of the program's windows the release of a key whose window has gone since its press
  // (a box the press answered), nor of one let go over another program's window, which is pressed
  // anew once a held key would have repeated.
  std::optional<Held> held;
  if (const auto known = held_.constFind(physical);
      known != held_.cend() && known->window && known->window->isVisible())
    held = *known;
  else if (lastRelease_.key == physical && stamp != 0 && stamp == lastRelease_.held.stamp)
    held = lastRelease_.held;
  if (held && stamp != 0 && held->stamp != 0 && stamp > held->stamp + kLongestRepeatDelayMs) held.reset();
  // Let go since its last press where the program heard nothing; a release X followed with a
  // held key's repeat is none.
  const QList<LetGo> letGo = letGo_.value(physical);
  if (held && std::any_of(letGo.cbegin(), letGo.cend(), [&](const LetGo& release) {
        return !release.repeated && release.stamp >= held->stamp && release.stamp < stamp;
      }))
    held.reset();
  if (key.type() == QEvent::KeyPress) {
    // Qt's mark alone (a repeat made after the key was let go) holds nothing.
    if (held)
      held_.insert(physical, {held->window, stamp});
    else if (!key.isAutoRepeat())
      held_.insert(physical, {&window, stamp});
    lastRelease_ = {};
  }
  if (!held && !key.isAutoRepeat()) return KeyWay::Goes;
  if ((held && held->window != &window) || isEnter(key)) return KeyWay::Dropped;
  return key.isAutoRepeat() ? KeyWay::Goes : KeyWay::GoesAsRepeat;
}

void EnterRule::heard(quint32 nativeScanCode, bool pressed, quint64 stamp) {
  constexpr qsizetype kKept = 8; // more than X tells ahead of Qt
  QList<LetGo>& letGo = letGo_[nativeScanCode];
  if (!pressed) {
    letGo.append({stamp, false});
    if (letGo.size() > kKept) letGo.removeFirst();
  } else if (!letGo.isEmpty() && letGo.back().stamp == stamp) {
    letGo.back().repeated = true;
  }
}

void EnterRule::take(QAbstractButton& button) {
  if (!qobject_cast<QPushButton*>(&button) && !qobject_cast<QToolButton*>(&button)) return;
  if (auto* push = qobject_cast<QPushButton*>(&button)) push->setAutoDefault(false);
  button.installEventFilter(this);
}

bool EnterRule::eventFilter(QObject* watched, QEvent* event) {
  // A button being destroyed is a button no more: its last events reach it as a plain widget.
  auto* button = qobject_cast<QAbstractButton*>(watched);
  if (!button) return false;
  if (event->type() == QEvent::FocusIn) {
    // Qt's autoDefault shows the focused button as the default and gives the named one back as
    // the focus leaves; without a named default it would make the first focused one the default.
    if (auto* push = qobject_cast<QPushButton*>(button))
      push->setAutoDefault(windowNamesADefault(push->window()));
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (!isEnterForTheRule(key)) return false;
  if (!key.isAutoRepeat() && button->isEnabled() && button->isVisible()) button->click();
  return true;
}

} // namespace platform
