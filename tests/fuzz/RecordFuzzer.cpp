// Any text as the player record on the disk.
#include "Classes/core/formats/Cipher.h"
#include "tests/fuzz/Fuzzing.h"

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* bytes, size_t size, size_t maxSize, unsigned seed) {
    return fuzz::mutateJson(bytes, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string record = fuzz::textOf(bytes, size);
    const TempDir folder;
    // The record must be on the disk before the session is made, since the game starts on this
    // data folder. Declared first, `folder` also outlives the session that uses it.
    folder.write("data/data.jenc", kJsonCipher.Encipher(record));
    soak::Session session(fuzz::optionsIn(folder));
    fuzz::lookAround(session, record);
    return 0;
}
