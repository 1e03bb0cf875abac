/*
 * Draws small pictures and compares single pixels, then checks how pictures are packed into an
 * atlas and which files the art step plans. Sizes in the source are in units, drawn at two pixels
 * each unless a density is given. The Atlas test colours each picture by its number, so a pixel
 * tells which picture it came from.
 */
#include <gmock/gmock.h>

#include "tests/support/TempDir.h"
#include "tools/pack/art/Atlas.h"
#include "tools/pack/steps/Steps.h"

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Picture picture(const std::string& attributes, const std::string& body) {
    return Picture(parseXml("<picture " + attributes + ">" + body + "</picture>", "p.svg"));
}

std::vector<int> rgba(const Image& image, int x, int y) {
    return {image.pixel(x, y), image.pixel(x, y) + Image::kChannels};
}

TEST(Picture, HasTwoPixelsAUnitAndStraightAlpha) {
    const Image image =
        picture("name='p' size='4 2' origin='center'", "<rect box='0 -1 2 2' fill='#f00' opacity='.4'/>").render();
    // The 4 by 2 units become 8 by 4 pixels with the origin at x = 4, so the rectangle fills the
    // right half. Opacity .4 gives alpha 102, while red stays 255 because it is not multiplied by
    // the alpha.
    EXPECT_EQ(std::pair(image.width, image.height), std::pair(8, 4));
    EXPECT_THAT(rgba(image, 3, 1), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(rgba(image, 4, 1), ElementsAre(255, 0, 0, 102));
}

TEST(Picture, ShadowFallsDownwardsHoweverTheShapeIsTurned) {
    const Image image = picture("name='p' size='20' origin='center' density='1'",
                                "<g rotate='90'><circle r='2' scale='-1 1' fill='#fff' shadow='6 .1 #00f'/></g>")
                            .render();
    // The circle sits at 10,10 and its shadow falls 6 below, at 10,16. A shadow turned along with
    // the group would land at 4,10.
    EXPECT_THAT(rgba(image, 10, 16), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(rgba(image, 4, 10), ElementsAre(0, 0, 0, 0));
}

TEST(Picture, RefusesWhatTheRendererWouldSkip) {
    EXPECT_THAT([] { picture("name='p' size='4'", "\n<glnit/>"); },
                ThrowsMessage<Error>(HasSubstr("p.svg:2: <glnit> is neither")));
    EXPECT_THAT([] { picture("name='p' size='0 4'", ""); }, ThrowsMessage<Error>(HasSubstr("a side must have")));
}

TEST(Atlas, KeepsEveryPictureWholeAndRepeatsItsEdge) {
    std::vector<Picture> pictures;
    for (int i = 1; i <= 9; ++i) {
        const std::string n = std::to_string(i);
        // Widths run from 1 to 9 and heights vary from 1 to 7, for example 3 by 2 for i = 3. The
        // rectangle covers even the largest, so no pixel stays empty.
        pictures.push_back(picture("name='" + n + "' size='" + n + " " + std::to_string(1 + i * 5 % 7) + "'",
                                   "<rect box='0 0 9 9' fill='rgb(" + n + ",0,0)'/>"));
    }
    const Atlas atlas(pictures);
    const Image page = atlas.render();
    ASSERT_EQ(atlas.frames().size(), pictures.size());
    for (const auto& [own, left, top] : atlas.frames()) {
        // The loops go one pixel beyond the frame on each side, where the edge must be repeated
        // and no neighbour may intrude.
        for (int y = top - 1; y <= top + own.height; ++y) {
            for (int x = left - 1; x <= left + own.width; ++x) ASSERT_EQ(*page.pixel(x, y), std::stoi(own.name));
        }
    }
}

TEST(ArtStep, NamesPicturesTwinsAndSheets) {
    const TempDir assets;
    assets.write("art/a.svg",
                 "<svg><picture name='m/p' size='2'/><picture name='m/bg.jpg' size='2' density='1'/>"
                 "<picture name='m/e' size='2' enlarged='1'/>"
                 "<sheet name='px/s'><picture name='f' size='3 4'/></sheet></svg>");
    Jobs jobs;
    addArtJobs(assets.path(), jobs);

    std::vector<std::string> outputs;
    for (const Job& job : jobs) outputs.insert(outputs.end(), job.outputs.begin(), job.outputs.end());
    ASSERT_THAT(outputs,
                ElementsAre("m/p.png", "m/bg.jpg", "m/bg@2x.jpg", "m/e.png", "m/e@2x.png", "px/s.plist", "px/s.png"));
    // A JPEG file begins with these two bytes, so the .jpg name has chosen the format.
    EXPECT_THAT(jobs[1].make().front(), testing::StartsWith("\xff\xd8"));
    // The sheet's first output is its plist, where 3 by 4 units appear as 6 by 8 pixels.
    EXPECT_THAT(jobs.back().make().front(), HasSubstr("<key>f.png</key><dict><key>frame</key><string>{{2,2},{6,8}}"));
}

}  // namespace
}  // namespace pack
