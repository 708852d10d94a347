// The play screen's drawing against the kit calls it makes, the clear flash and its sound.
#include <algorithm>
#include <climits>
#include <cstring>

#include "app/Palette.h"
#include "kits/headless/HeadlessKit.h"
#include "piece/PieceControl.h"
#include "platform/Kit.h"
#include "play/LevelColors.h"
#include "play/PlayScreenText.h"
#include "support/BlockFieldFixture.h"

namespace {

// The filled cells sit in the mask's third column, so a lock at column 7 lands in well column 9,
// the gap that the "#########." rows leave open. Row 20 puts its four cells in grid rows 68 to 71,
// the bottom four.
const PieceMask VerticalI = BlockFieldFixture::Mask({"..#.", "..#.", "..#.", "..#."});
constexpr int FrameMs = 17;

KitCall Rect(int x1, int y1, int x2, int y2, Color color, int fill) {
    return {"DrawRect", {x1, y1, x2, y2, color, fill}};
}
KitCall Blend(int mode, int alpha) { return {"SetBlendAlpha", {mode, alpha}}; }

// The calls must be adjacent and in order: one unrelated call between them makes the search fail,
// so a match also proves nothing was drawn in between.
bool ContainsRun(const KitCallLog& log, const KitCallLog& run) {
    return std::search(log.begin(), log.end(), run.begin(), run.end()) != log.end();
}

long long CountOf(const KitCallLog& log, const char* operation) {
    return std::count_if(log.begin(), log.end(),
                         [&](const KitCall& call) { return call.operation == operation; });
}

// A block drawn at a well cell: filled in its colour, then outlined in black.
KitCallLog CellCalls(int column, int gridRow, Color color) {
    // Grid row 72 would start at the window's bottom edge, y = 480. Row 71 therefore spans y 460
    // to 479, and column 9 spans x 280 to 299.
    const int x = 100 + 20 * column, y = 480 - (72 - gridRow) * 20;
    return {Rect(x, y, x + 19, y + 19, color, Filled),
            Rect(x, y, x + 19, y + 19, ColorBlack(), Outline)};
}

}  // namespace

using PlayScreen = BlockFieldFixture;

TEST_F(PlayScreen, DrawsTheBackgroundFirstThenTheTranslucentWellAndTheDangerLine) {
    const KitCallLog log = DrawOnce(false, false);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), Rect(0, 0, 640, 480, ColorWhite(), Filled));
    // Blending must be off again before the red line, which is drawn opaque. The line straddles y
    // = 80, the boundary below the fourth visible row.
    EXPECT_TRUE(ContainsRun(log, {Blend(BlendOn, 150), Rect(100, 480, 299, 1, ColorBlack(), Filled),
                                  Blend(BlendOff, 0), Rect(100, 78, 299, 81, ColorRed(), Filled)}));
}

TEST_F(PlayScreen, OnlyCellsHoldingExactlyOneAreDrawn) {
    SetBottomRows({"#2........"});
    const KitCallLog log = DrawOnce(false, false);
    EXPECT_TRUE(ContainsRun(log, CellCalls(0, 71, 0)));
    // The cell marked 2 is occupied but does not hold one, so neither its fill nor its outline may
    // follow.
    EXPECT_FALSE(ContainsRun(log, CellCalls(1, 71, 0)));
}

TEST(PlayScreenText, ScoreShowsTenDigitsAndLevelItsNumber) {
    struct Case {
        int score;
        const char* expected;
    };
    const Case cases[] = {
        {0, "SCORE : 0000000000"},
        {12000, "SCORE : 0000012000"},
        {INT_MAX, "SCORE : 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        TextBuffer text{};
        FormatScoreLine(text, c.score);
        EXPECT_STREQ(text.data(), c.expected);
        // Eight characters of label plus ten digits. INT_MAX has ten digits itself, so the largest
        // score fills the field without widening it.
        EXPECT_EQ(std::strlen(text.data()), 18u);
    }
    TextBuffer level{};
    FormatLevelLine(level, 16);
    EXPECT_STREQ(level.data(), "LEVEL : 16");
}

TEST_F(PlayScreen, TextColourFollowsTheFallInterval) {
    struct Case {
        int interval;
        Color (*expected)();
    };
    // Both ends of each colour's range are listed, so a threshold moved by one interval fails
    // here.
    const Case cases[] = {
        {30, ColorBlue},  {26, ColorBlue},  {25, ColorMagenta}, {20, ColorMagenta},
        {19, ColorGreen}, {14, ColorGreen}, {13, ColorCyan},    {8, ColorCyan},
        {7, ColorOrange}, {2, ColorOrange}, {1, ColorRed},
    };
    const LevelColorTable colors = MakeLevelColors();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        EXPECT_EQ(colors[TextColorSlot(c.interval)], c.expected());
    }
}

TEST_F(PlayScreen, AFlashFrameFadesTheClearedRowsOverTheSnapshot) {
    SetBottomRows({"#########.", "########..", "#########.", "#########."});
    // The lock stores the current piece's colour even though the mask passed in is VerticalI, so
    // it is read before locking.
    const Color pieceColor = GetPieceControl()->GetColor();
    ASSERT_TRUE(Field().LockPiece(VerticalI, 7, 20));
    // The first flash frame draws at full alpha and only then lowers it by 4, hence 255 here and
    // 251 after the draw.
    KitCallLog row71{Blend(BlendOn, 255)};
    for (int c = 0; c < 10; ++c) {
        const KitCallLog cell = CellCalls(c, 71, c == 9 ? pieceColor : 0);
        row71.insert(row71.end(), cell.begin(), cell.end());
    }
    row71.push_back(Blend(BlendOff, 0));
    const KitCallLog log = DrawOnce(true, false);
    EXPECT_TRUE(ContainsRun(log, row71));
    EXPECT_EQ(flashAlpha, 251);
    // Row 69 was not full: it comes from the snapshot, opaque, hole and all.
    EXPECT_TRUE(ContainsRun(log, CellCalls(9, 69, pieceColor)));
    EXPECT_FALSE(ContainsRun(log, CellCalls(8, 69, 0)));
}

namespace {

// Draws flash frames, the virtual clock moving one frame's time after each, until the flash
// reports its end; returns how many frames it took.
int RunFlash(BlockField& field, bool flashPaused = false, int limit = 300) {
    for (int frame = 1; frame <= limit; ++frame) {
        const bool over = field.DrawPlayScreen(true, flashPaused);
        // The clock also advances after the last frame, because the sound clip's length is
        // measured against it.
        Sleep(FrameMs);
        if (over) return frame;
    }
    return limit;
}

}  // namespace

TEST_F(PlayScreen, AFlashLastsLongerAtSlowIntervals) {
    struct Case {
        int interval;
        int frames;
    };
    // A steady step reproduces each count: with 4 per frame, 63 frames leave 255 - 252 = 3 and the
    // 64th uses it up. Steps of 6, 8, 10 and 12 give 43, 32, 26 and 22.
    const Case cases[] = {{30, 64}, {25, 64}, {24, 43}, {18, 32},
                          {12, 26}, {7, 26},  {6, 22},  {1, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        // Each case needs a fresh field, without the rows and flash left by the previous one.
        TearDown();
        SetUp();
        SetBottomRows({"#########."});
        // Starting from score 0, one cleared row does not reach level 2, so the flash runs at the
        // interval set here.
        SetProgress(0, 1, c.interval);
        ASSERT_TRUE(Field().LockPiece(VerticalI, 7, 20));
        EXPECT_EQ(RunFlash(Field()), c.frames);
        EXPECT_EQ(flashAlpha, 255);
    }
}

TEST_F(PlayScreen, TheClearSoundStartsAgainWheneverTheShortClipHasEnded) {
    SetBottomRows({"#########.", "#########."});
    ASSERT_TRUE(Field().LockPiece(VerticalI, 7, 20));
    const KitCallLog log = DrawOnce(true, false);
    EXPECT_EQ(CountOf(log, "StartSound"), 1) << "the second cleared row finds it playing";
    Sleep(FrameMs);
    // DrawOnce already drew the first of the 64 frames.
    EXPECT_EQ(RunFlash(Field()), 63);
    // A 100 ms clip and 17 ms frames: started in frames 0, 6, 12 ... 60.
    EXPECT_EQ(HeadlessSoundStarts().size(), 11u);
}

TEST_F(PlayScreen, APausedFlashKeepsItsAlphaAndStartsNoMoreSound) {
    SetBottomRows({"#########."});
    ASSERT_TRUE(Field().LockPiece(VerticalI, 7, 20));
    for (int frame = 0; frame < 32; ++frame) {
        ASSERT_FALSE(Field().DrawPlayScreen(true, false));
        Sleep(FrameMs);
    }
    EXPECT_EQ(flashAlpha, 255 - 32 * 4);
    const std::size_t startsBeforePause = HeadlessSoundStarts().size();
    // Starts fall in frames 0, 6, 12, 18, 24 and 30.
    EXPECT_EQ(startsBeforePause, 6u);
    for (int frame = 0; frame < 10; ++frame) {
        ASSERT_FALSE(Field().DrawPlayScreen(true, true));
        Sleep(FrameMs);
        EXPECT_EQ(flashAlpha, 255 - 32 * 4);
    }
    EXPECT_TRUE(soundHold);
    // The pause left alpha at 127, which at 4 per frame takes 32 more frames, so the paused frames
    // cost the flash nothing.
    EXPECT_EQ(RunFlash(Field()), 32);
    // The hold set by the pause outlasts it: resuming starts no clip, and the hold is dropped only
    // once the flash has ended.
    EXPECT_EQ(HeadlessSoundStarts().size(), startsBeforePause);
    EXPECT_FALSE(soundHold);
}

TEST_F(PlayScreen, WithoutTheSoundFileTheFlashRunsSilently) {
    // The field must be rebuilt after the file is removed, since the one made during set-up
    // already has its sound.
    DestroyBlockField();
    soundDir->RemoveSound();
    CreateBlockField();
    EXPECT_EQ(Field().GetClearSound(), -1);
    SetBottomRows({"#########."});
    ASSERT_TRUE(Field().LockPiece(VerticalI, 7, 20));
    // The same 64 frames as with sound: the fade does not wait on the clip.
    EXPECT_EQ(RunFlash(Field()), 64);
    EXPECT_TRUE(HeadlessSoundStarts().empty());
}
