#pragma once

#include "shell/Texts.h"

#include <span>

class InterfaceTexts;
class QGroupBox;
class QObject;

// Every window puts its texts on its controls from one table (control → text),
// through `applyCaptions`.
enum class CaptionPart {
  Text,    // a button's, label's or action's text, a group's or menu's title, a window's title
  Hint,    // the tool tip
  Tab,     // the title of the page's tab in its tab widget
  Section, // the title of the page's section in its tool box
  Note,    // a command link's description
};

struct Caption {
  QObject* control; // none (a panel not made yet) is passed over
  TextId text;
  CaptionPart part = CaptionPart::Text;
};

void applyCaptions(const InterfaceTexts& texts, std::span<const Caption> captions);

// Makes room for the group's title: the theme insets it from the frame, which the group's
// own size hint leaves out, so a title wider than the contents would lose its end.
void fitGroupTitle(QGroupBox* group);
