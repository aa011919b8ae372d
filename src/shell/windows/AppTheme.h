#pragma once

class QComboBox;
class QWidget;

// Puts a colour theme on the whole application: the style, its palette and style sheet,
// so every window opened afterwards takes it too.
void applyTheme(int index);

// A theme selector: the 39 themes by name, each with a swatch of its colours, in index
// order (entry n - 1 is theme n).
QComboBox* makeThemeSelector(QWidget* parent);
