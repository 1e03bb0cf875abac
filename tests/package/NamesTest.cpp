// The package holds every file and frame that the game can ask for, also on paths that no journey takes.
// Skins, motions and fragments are in ../screen/BoardArtTest.cpp.
#include <fstream>
#include <regex>
#include <set>

#include "Classes/core/DataMgr.h"
#include "Classes/core/Languages.h"
#include "Classes/screen/effects/Particles.h"
#include "tests/support/PictureGame.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Reads in binary, as the picture test compares contents byte for byte. A file that cannot be
// opened gives an empty string, so callers have to check that they found something.
std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The first group of each match.
Names Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

// Both ends are included: Numbers(2, 4) gives "2", "3", "4".
Names Numbers(int first, int last) {
    Names numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(std::to_string(n));
    return numbers;
}

// The quoted names of package files and frames in the game's sources. Some hold a "%d" or "%s".
std::set<std::string> QuotedNames() {
    // Finds names that stand whole between quotes and consist of word characters, slashes and
    // percent signs; one glued together from several strings is not found. The raw string needs
    // its own delimiter because the pattern itself contains a bracket followed by a quote.
    const std::regex name(R"re("([\w/%]+\.(png|jpg|plist|xml|json|data|ogg|mp3|vert|frag|vsh|fsh))")re");
    std::set<std::string> names;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(GAME_SOURCES)) {
        std::ifstream source(file.path());
        for (std::string line; std::getline(source, line);) {
            // Skips lines without a quote cheaply, as running the regular expression over each
            // source line would be slow.
            if (line.find('"') == std::string::npos) continue;
            for (const std::string& match : Matches(line, name)) names.insert(match);
        }
    }
    return names;
}

// Gives the tests a game with its data loaded and the sprite sheets added, so that a name can be
// looked up both as a file in the package and as a frame in a sheet.
class Package : public testing::Test {
protected:
    // The member game, though declared last, is built before this body runs, so the sheets are
    // added while a game exists.
    Package() {
        for (const char* sheet : {"px/map.plist", "px/break.plist", "px/effect.plist", "px/spline.plist"}) {
            engine::spriteFrames().addSheet(sheet);
        }
    }

    // Either place is enough, because the game's names do not tell whether a picture is a file of
    // its own or a frame in a sheet.
    static void ExpectHeld(const std::string& name) {
        EXPECT_TRUE(fs::exists(fs::path(PACKAGE_FOLDER) / name) || engine::spriteFrames().find(name)) << name;
    }

    static Names ProductPictures() {
        Names pictures;
        // The product data holds bare names, which go into "shop/%s.png" below. A product may lack
        // some of its three pictures, so empty names are left out.
        for (const auto& [id, product] : DataMgr::s_pDataMgr->m_vecIap) {
            for (const auto* picture : {&product->m_szImage, &product->m_szCornerImage, &product->m_szBadgeImage}) {
                if (!picture->empty()) pictures.push_back(picture->str());
            }
        }
        return pictures;
    }

    // What can stand for the placeholder of each name that the game completes at run time.
    static std::map<std::string, Names> Families() {
        Names languages;
        for (const stLanguage& language : kLanguages) languages.push_back(language.suffix);
        const Names englishOrJapanese = {"en", "jp"};
        // The keys must be spelled exactly as in the sources, since a name found there is looked
        // up here as a whole. An empty list accepts the name without checking a member. To let the
        // game use one more picture of a family, widen its range here so that the new file is
        // checked too.
        return {
            {"data/season_%d.data", Numbers(1, 5)},
            {"event_level/event_item_%d.png", Numbers(1, 6)},
            {"event_level/home_event%d.png", Numbers(1, 3)},
            {"item/item_%d.png", Numbers(1, 3)},
            {"map/collectstar_%s.png", languages},
            {"map/free_ticket_%s.png", englishOrJapanese},
            {"map/home_season_%s.png", englishOrJapanese},
            {"map/premium_ticket_%s.png", englishOrJapanese},
            {"map/season_%d.png", Numbers(1, 8)},
            {"map/season_box_%d_1.png", Numbers(1, 6)},
            {"map/season_box_%d_2.png", Numbers(1, 6)},
            {"map_tab_click_%d.png", Numbers(0, 2)},
            {"map_tab_click_on_%d.png", Numbers(0, 2)},
            {"map_tab_off_%d.png", Numbers(0, 2)},
            {"map_tab_on_%d.png", Numbers(0, 2)},
            {"panel/cake_%d.png", Numbers(1, 8)},
            {"play/angry_%s.png", languages},
            {"play/line_eff_%d.png", Numbers(1, 6)},
            {"play/m_special_%d.png", {}},  // asked of DataMgr below
            {"play/moves_%s.png", languages},
            {"play/shuffling_%s.png", languages},
            {"play/spline_%d.json", Numbers(0, 3)},
            {"play/tap_%s.png", languages},
            {"popup/booster_item_%d.png", Numbers(1, 3)},
            {"popup/continue_item_%d.png", Numbers(2, 4)},
            {"shop/%s.png", ProductPictures()},
            {"shop/event_icon_%d.png", Numbers(1, 3)},
            {"shop/free_gauge%d.png", Numbers(1, 3)},
            {"tile/tile_%d.png", Numbers(1, 14)},
        };
    }

    PictureGame game{{.cells = ". g . . \n r r . r"}};
};

TEST_F(Package, HoldsEveryNameInTheSources) {
    const auto families = Families();
    const auto names = QuotedNames();
    // A wrong source folder or a broken pattern would give an empty set, and the loops below would
    // then pass without checking anything.
    ASSERT_TRUE(names.contains("unknownp.png")) << "the sources were not read";
    for (const std::string& name : names) {
        // A plain name must be in the package as it stands, and a name with a placeholder must
        // have a family. One that starts with the placeholder gives no folder or stem to list it
        // by and is passed over.
        if (name.find('%') == std::string::npos) {
            ExpectHeld(name);
        } else if (!name.starts_with('%')) {
            EXPECT_TRUE(families.contains(name)) << name << " is not in this test's list of families";
        }
    }
    // Replaces the two characters of the placeholder by each member: "map/season_%d.png" with "3"
    // becomes "map/season_3.png". Just the first placeholder is filled, so a family can vary in
    // one place.
    for (const auto& [pattern, members] : families) {
        for (const std::string& member : members)
            ExpectHeld(std::string(pattern).replace(pattern.find('%'), 2, member));
    }
}

TEST_F(Package, HoldsThePictureOfEveryPiecePanelAndGoal) {
    // The loops run from -1 to 49, past both ends of the real kinds, so the names given for
    // unknown values must be in the package as well. Raise this limit if the kinds ever come near
    // it.
    constexpr int kBeyondEveryKind = 50;
    for (int kind = -1; kind < kBeyondEveryKind; ++kind) {
        for (int variant = -1; variant < kBeyondEveryKind; ++variant) {
            ExpectHeld(DataMgr::GetPieceFileName(kind, variant));
            ExpectHeld(DataMgr::GetPanelFileName(kind, variant));
            ExpectHeld(DataMgr::s_pDataMgr->GetMissionSpriteFileName(kind, variant));
        }
        ExpectHeld(DataMgr::GetHiddenFileName(kind));
        for (const bool buried : {false, true}) ExpectHeld(DataMgr::GetShadeFileName(kind, buried));
    }
}

TEST_F(Package, HoldsWhatItsAnimationListsAndParticlesName) {
    // Extracts the names with the pattern's first group and checks each under the given folder.
    // Particle files name their texture without its folder, so that one is put in front; the
    // animation lists need none.
    const auto expectAllHeld = [](const std::string& file, const char* pattern, const std::string& folder) {
        const Names names = Matches(Contents(fs::path(PACKAGE_FOLDER) / file), std::regex(pattern));
        // Catches a missing file too, which reads as empty text and would otherwise leave nothing
        // to check.
        EXPECT_FALSE(names.empty()) << file;
        for (const std::string& name : names) ExpectHeld(folder + name);
    };
    for (const char* list : {"px/effect.xml", "px/spline.xml"}) expectAllHeld(list, "<spriteFrame>([^<]+)", "");
    for (const char* file : particles::kAll) expectAllHeld(file, "texture</key>\\s*<string>([^<]+)", "particle/");
}

TEST(PackagePictures, DifferUnlessTheyMeanTheSame) {
    // The same tick and the same bar on two screens, and words that two languages share.
    const std::set<std::set<std::string>> twins = {
        {"map/season_check.png", "shop/event_check.png"},     {"event_level/event_gauge.png", "shop/free_gauge1.png"},
        {"map/collectstar_cn.png", "map/collectstar_tw.png"}, {"play/shuffling_cn.png", "play/shuffling_tw.png"},
        {"play/moves_in.png", "play/moves_ms.png"},
    };
    // Using the whole contents as the key gathers files that are equal byte for byte. Pictures
    // that look alike but are encoded differently land under separate keys.
    std::map<std::string, std::set<std::string>> namesByContents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(PACKAGE_FOLDER)) {
        const std::string name = entry.path().lexically_relative(PACKAGE_FOLDER);
        const bool isPicture = name.ends_with(".png") || name.ends_with(".jpg");
        // Leaves the @2x files out, so a picture is compared with others by its normal size alone.
        if (isPicture && name.find("@2x") == std::string::npos) namesByContents[Contents(entry)].insert(name);
    }
    for (const auto& [contents, names] : namesByContents) {
        EXPECT_TRUE(names.size() == 1 || twins.contains(names)) << testing::PrintToString(names);
    }
}

}  // namespace
