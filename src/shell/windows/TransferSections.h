#pragma once

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The blocks the export and backup windows are made of.
namespace shell::windows {

// A group: its content over a row of two buttons on the right.
QGroupBox* transferSection(QWidget* parent, QWidget* content, QPushButton* browse, QPushButton* start);
// Puts the path label into `box`, wrapped, one line high at least.
void fillPathBox(QGroupBox* box, QLabel* path);

} // namespace shell::windows
