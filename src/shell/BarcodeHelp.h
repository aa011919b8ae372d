#pragma once

#include <QString>

// The help text of the bar-code option: what the reader does and how the codes are made.
QString AideCodeBarre(bool english);
