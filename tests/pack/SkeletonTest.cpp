/*
 * Compiles short skeleton sources and checks the JSON the engine reads, the timing of keys and the
 * messages for faults. Skeleton takes parsed XML and throws pack::Error with the line of the
 * fault. Source units become two pixels, and y and angles change sign because the engine's y axis
 * points up.
 */
#include "tools/pack/skeleton/Skeleton.h"

#include <gmock/gmock.h>

#include "tools/pack/skeleton/Keys.h"

namespace pack {
namespace {

using json98::Json;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The body starts on line 2, after a picture that hangs from its top centre and a bone.
Json compile(const std::string& body) {
    const std::string head = "<skeleton><picture name='rod' size='4 20' origin='2 0'/><bone name='arm' at='3 -5'/>\n";
    return Json::parse(Skeleton(parseXml(head + body + "</skeleton>", "s.svg")).json());
}

TEST(Skeleton, UnitsAndAxesBecomeTheEngines) {
    const Json json = compile(
        "<layer name='arm' picture='rod' rotate='90'/>"
        "<animation name='wave' seconds='2'><keys of='arm' rotate='0, 30' move='1 2' opacity='1, 0'/></animation>");
    // The bone at 3 -5 becomes 6 and 10: doubled, with y turned over.
    EXPECT_EQ(json["bones"][1]["x"].double_value(), 6);
    EXPECT_EQ(json["bones"][1]["y"].double_value(), 10);

    // Turned clockwise about its origin, the hanging rod points to the left.
    const Json& region = json["skins"][0].JsonAtPath("attachments/arm/usual");
    // The region is placed by its centre. The rod is 40 pixels long and hangs from its end, so the
    // centre lies 20 from the bone.
    EXPECT_NEAR(region["x"].double_value(), -20, 1e-6);
    EXPECT_NEAR(region["y"].double_value(), 0, 1e-6);
    EXPECT_EQ(region["height"].double_value(), 40);

    const Json& wave = json["animations"]["wave"];
    EXPECT_EQ(wave.JsonAtPath("bones/arm/rotate")[1]["angle"].double_value(), -30);
    EXPECT_EQ(wave.JsonAtPath("bones/arm/translate")[0]["y"].double_value(), -4);
    // Opacity goes into the last two hex digits of the colour; 0 gives 00 and leaves the white
    // alone.
    EXPECT_EQ(wave.JsonAtPath("slots/arm/color")[1]["color"].string_value(), "ffffff00");
}

TEST(Skeleton, KeysSpreadEvenlyAndLastToTheEnd) {
    const auto at = [](double time) { return Field(&Key::time, time); };
    // Keys without times share the length evenly: three over 3 seconds fall at 0, 1.5 and 3.
    EXPECT_THAT(parseKeys("0, 5, 0", 3), ElementsAre(at(0), at(1.5), at(3)));

    const std::vector<Key> keys = parseKeys("0: 1 2 hold, .5: 3 4", 2);
    // The last key is at .5 but the animation lasts 2 seconds, so a third key is added at the end
    // that repeats the value 3 4. The word hold is taken out of the value and becomes a stepped
    // curve.
    ASSERT_THAT(keys, ElementsAre(at(0), at(.5), at(2)));
    EXPECT_EQ(keys[0].value, "1 2");
    EXPECT_EQ(keys[0].curve.string_value(), "stepped");
    EXPECT_EQ(keys[2].value, "3 4");
}

TEST(Skeleton, AFaultIsReportedWithItsLine) {
    // Supplies a valid layer and a one-second animation, so the fault lies in the keys alone; a
    // key at 2 is thus past the end.
    const auto animating = [](const std::string& keys) {
        return "<layer name='arm' picture='rod'/><animation name='a' seconds='1'><keys " + keys + "/></animation>";
    };
    const std::pair<std::string, const char*> cases[] = {
        {"<bone name='arm'/>", "a second bone"},
        {"<layer name='leg'/>", "no bone 'leg'"},
        {"<layer name='arm' picture='stick'/>", "no picture 'stick'"},
        {"<skin name='s'><wear layer='arm' picture='rod'/></skin>", "no layer 'arm'"},
        {animating("of='leg' rotate='0, 1'"), "no bone 'leg'"},
        {animating("of='arm' turn='0, 1'"), "attribute 'turn'"},
        {animating("of='arm' show='bent'"), "'bent'"},
        {animating("of='arm' rotate='0: 0, 2: 1'"), "after the end"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { compile(fault.first); },
                    ThrowsMessage<Error>(testing::AllOf(HasSubstr("s.svg:2"), HasSubstr(fault.second))));
    }
}

}  // namespace
}  // namespace pack
