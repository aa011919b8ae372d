#include "platform/OutputModes.h"

namespace platform {

// Qt names a Wayland monitor by its output's connector where the compositor tells it; else its
// corner, in the compositor's space, is the output's place.
std::optional<QSize> outputPixels(const QList<OutputMode>& outputs, const QString& screenName, QPoint place) {
  for (const OutputMode& output : outputs)
    if (!screenName.isEmpty() && output.name == screenName) return output.pixels;
  std::optional<QSize> atPlace;
  for (const OutputMode& output : outputs)
    if (output.place == place) {
      if (atPlace) return std::nullopt; // mirrored outputs: which one is not told
      atPlace = output.pixels;
    }
  return atPlace;
}

} // namespace platform
