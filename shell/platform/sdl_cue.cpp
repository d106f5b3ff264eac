// Cue decoding with SDL's WAVE reader and audio converter (the SDL backend's;
// the others play or time the checked bytes themselves).
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "shell/platform/platform_base.h"

namespace qv {

bool decode_cue(DecodedCue& cue, char* error, size_t error_size) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(cue.wave.data, static_cast<int>(cue.wave.size));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        std::snprintf(error, error_size, "resource \"%s\" cannot be decoded: %s", cue.name,
                      SDL_GetError());
        return false;
    }
    // Bring any other format to 8-bit mono at the common rate.
    SDL_AudioCVT cvt;
    const int built =
        SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_U8, 1, kCueRate);
    if (built < 0) {
        SDL_FreeWAV(buffer);
        std::snprintf(error, error_size, "resource \"%s\" has an unusable format: %s", cue.name,
                      SDL_GetError());
        return false;
    }
    if (built == 0) {
        cue.samples.assign(buffer, buffer + length);
    } else {
        std::vector<uint8_t> work(static_cast<size_t>(length) * cvt.len_mult);
        std::memcpy(work.data(), buffer, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        SDL_ConvertAudio(&cvt);
        cue.samples.assign(work.begin(), work.begin() + cvt.len_cvt);
    }
    SDL_FreeWAV(buffer);
    return true;
}

}  // namespace qv
