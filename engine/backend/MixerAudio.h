// Sound through SDL_mixer.
#pragma once

#include <memory>

#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"

namespace engine {

// The silent player when there is no sound device.
std::unique_ptr<Audio> openAudio(const Files& files);

}  // namespace engine
