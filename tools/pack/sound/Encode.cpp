/*
 * Compresses stereo float frames with libsndfile, which writes the file into a string through
 * callbacks. encode() opens the file, feeds it in pieces and closes it, and the public functions
 * differ only in the format they ask for. The bytes are complete only after the close.
 */
#include "tools/pack/sound/Encode.h"

#include <sndfile.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace pack {
namespace {

constexpr int kChannels = 2;
// 0 is the best sound, 1 the smallest file.
constexpr double kCompression = 0.2;
// The Vorbis encoder copies each piece that it is given to the stack.
constexpr size_t kPieceFrames = 4096;

// A file in memory, as libsndfile wants to see one.
struct MemoryFile {
    std::string bytes;
    sf_count_t at = 0;

    static MemoryFile& of(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t length(void* file) { return std::ssize(of(file).bytes); }
    static sf_count_t tell(void* file) { return of(file).at; }

    // Returns the new position, as the library expects.
    static sf_count_t seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(file) : length(file);
        return of(file).at = origin + offset;
    }

    static sf_count_t write(const void* data, sf_count_t count, void* file) {
        auto& [bytes, at] = of(file);
        // Grows but never shrinks, because the library may go back to rewrite a header: 4 bytes
        // written at 10 in a file of 100 leave it at 100.
        bytes.resize(std::max(length(file), at + count));
        std::copy_n(static_cast<const char*>(data), count, bytes.begin() + at);
        at += count;
        return count;
    }
};

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

SoundFile openForWriting(MemoryFile& memory, int format) {
    // Opening goes through the library's global state.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // There is no read callback, as the file is opened for writing only.
    SF_VIRTUAL_IO io = {MemoryFile::length, MemoryFile::seek, nullptr, MemoryFile::write, MemoryFile::tell};
    SF_INFO info = {.samplerate = kSampleRate, .channels = kChannels, .format = format};
    // The library keeps the address of `memory`, which must stay in place and outlive the file.
    SoundFile file(sf_open_virtual(&io, SFM_WRITE, &info, &memory), sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    double compression = kCompression;
    // The level has to be set before the first samples are written.
    sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    return file;
}

std::string encode(const Signal& signal, int format) {
    // The frames are passed as one run of interleaved floats, so Frame must have no padding.
    static_assert(sizeof(Frame) == kChannels * sizeof(float));
    MemoryFile memory;
    // Declared after `memory`, so that on a throw the file is closed while its memory still
    // exists.
    SoundFile file = openForWriting(memory, format);
    for (size_t at = 0; at < signal.size(); at += kPieceFrames) {
        const auto count = static_cast<sf_count_t>(std::min(kPieceFrames, signal.size() - at));
        if (sf_writef_float(file.get(), &signal[at].left, count) != count) {
            throw std::runtime_error(sf_strerror(file.get()));
        }
    }
    // Closing writes what the encoder still holds and can fail. release() keeps the deleter from
    // closing a second time.
    if (const int error = sf_close(file.release())) throw std::runtime_error(sf_error_number(error));
    return std::move(memory.bytes);
}

}  // namespace

std::string encodeOgg(const Signal& signal) {
    return encode(signal, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
}

std::string encodeMp3(const Signal& signal) {
    return encode(signal, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
}

}  // namespace pack
