// A stage drawn as text, top row first, with spaces between the cells. It stands in the bottom-left corner of the grid,
// and what it leaves out is holes.
//
// A cell is a piece followed by any of its panel and marks, joined by colons: "r", "yB:cage2:shade1", "waffle3".
//
//   pieces   r y g b p o   normal, in that colour        ?  normal, from the deck       _  none       #  hole
//            .             filler: normal pieces of the colours that the picture does not name, laid out not to match
//            a colour and  - row   | column   B bomb   X cross   D dolphin   T time bomb   M monkey   Y mystery
//                          C chameleon   F frog   O bottle   K key
//            R rainbow   RB RX rainbow bomb and cross   S spiral   G ghost   c cookie   t1..t4 treasures
//            A axe   W wood   I walker   Z flag
//   panels   block frost lock waffle choc cage factory belt lockbox changer lamp popcorn curtain, each with its
//   strength
//            cakeA..D (clockwise from top left)   frame, frameR frameY frameG frameB frameP frameO
//            gateInA..D gateOutA..D   creator, creatorBomb and the other creators (see the table)
//   marks    shade1..3   gold   exit (for treasures)   nest (monkeys appear)   in1 out1 (a portal pair)
//            up left right (where the cell's pieces fall to)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Classes/board/BoardTypes.h"
#include "Classes/core/formats/Json.h"
#include "Classes/match/MatchTypes.h"

class GameStage;

struct LevelGoal {
    int kind;
    int count;
    int sub = kPlainGoalSub;
};

struct LevelPicture {
    std::string cells;
    std::vector<LevelGoal> goals = {{GOAL_COOKIE, 999}};  // by default the level cannot be won
    int moves = 20;
    bool refill = false;  // whether normal pieces fall in at the top
    // JSON laid over the file, member by member: spawn rules, belts, roads, hidden objects, or plain nonsense.
    std::string extra = "{}";

    json98::Json ToJson() const;
    // The stage as it is now, over this picture's rows and columns: pieces, panels, shade and gold.
    std::string Read(const GameStage& stage) const;
};

// A picture with its spacing evened out, as Read gives it, so that two can be compared.
std::string Picture(std::string_view cells);
