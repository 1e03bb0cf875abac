// Any text as a level's file, loaded and played for a few moves.
#include "Classes/board/GameLevel.h"
#include "Classes/core/formats/Cipher.h"
#include "Classes/match/GameManager.h"
#include "tests/fuzz/Fuzzing.h"
#include "tools/drive/Bot.h"

namespace {

constexpr int kLevel = 1379;  // has no lesson
// Some boards rightly cascade for ever, so the play is given a time rather than a number of moves.
constexpr int kSeconds = 25;

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* bytes, size_t size, size_t maxSize, unsigned seed) {
    return fuzz::mutateJson(bytes, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const TempDir folder;
    for (int stage = 0; stage < kMaxStages; ++stage) {
        folder.write("overlay/" + GameLevel::sGetFileName(kLevel, stage),
                     kJsonCipher.Encipher(fuzz::textOf(bytes, size)));
    }
    drive::Driver game(fuzz::optionsIn(folder));
    game.settle();
    game.level(kLevel);
    drive::Bot bot(game, 0);
    for (int second = 0; second < kSeconds; ++second) {
        game.seconds(1);
        bot.move();
    }
    return 0;
}
