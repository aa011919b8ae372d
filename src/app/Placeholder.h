#pragma once

#include <QDialog>

#include <memory>

// A window whose subsystem is not part of the program yet: an empty dialog named and
// titled with its class name, so the order of creation and the commands stay the program's.
std::unique_ptr<QDialog> makePlaceholder(const QString& className, QWidget* parent = nullptr);
