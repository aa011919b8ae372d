#pragma once

#include "platform/PictureHelper.h"

#include <functional>

// The decoders of the picture helper; each answers the helper's exit code.
namespace platform::picturehelper {

int decodeWithFreeImage(const char* input, const char* output);
// The first page of a PDF, at PdfDpi.
int renderPdf(const char* input, const char* output);

// Writes the header, then row(0) to row(height - 1), each `width` pixels of 4 bytes.
int writePicture(const char* output, const Header& header,
                 const std::function<const void*(std::uint32_t)>& row);

} // namespace platform::picturehelper
