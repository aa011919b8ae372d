/*
 * Pads text with leading zeros to a width: "7" at width 3 gives "007".
 */
#include "platform/TextFormats.h"

namespace platform {

QString AddLeadingZeros(const QString& text, int length) {
  return text.size() >= length ? text : QString(length - text.size(), u'0') + text;
}

} // namespace platform
