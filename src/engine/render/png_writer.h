// Writes an RGBA image as a PNG file (screenshots, test output worth looking at).
#pragma once

#include <string>

#include "engine/render/render_device.h"

namespace engine {

// False (and one log line) when the image is empty or the file cannot be written.
bool WritePng(const Image& image, const std::string& path);

// Reads a PNG (or any format SDL_image knows) into RGBA bytes; false when it cannot.
bool ReadImageFile(const std::string& path, Image& out);

}  // namespace engine
