// Any text as the cloud's copy of the player record, shown to a new player who then loads it.
#include "tests/fuzz/Fuzzing.h"

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* bytes, size_t size, size_t maxSize, unsigned seed) {
    return fuzz::mutateJson(bytes, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string record = fuzz::textOf(bytes, size);
    const TempDir folder;
    folder.write("data/services/cloud.json", record);
    soak::Session session(fuzz::optionsIn(folder));
    session.run("map");
    session.require(session.run("press btn_option"), "the settings did not open");
    session.settle();
    session.require(session.run("press Load"), "the copy was not asked for");
    session.settle();
    session.run("press Load");
    fuzz::lookAround(session, record);
    return 0;
}
