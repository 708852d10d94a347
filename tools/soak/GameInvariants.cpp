// The rules a frame must keep: scene changes, the frame counter, the falling piece, the
// locked cells, the score and level, and the seven-piece bag.
#include "soak/GameInvariants.h"

#include <algorithm>
#include <array>

#include "app/FrameRate.h"
#include "menu/OptionMenu.h"
#include "piece/PieceControl.h"
#include "play/BlockField.h"

namespace {

constexpr int MaxLevel = 16;
constexpr std::array<int, MaxLevel> FallIntervalFrames{30, 27, 24, 21, 18, 15, 12, 9,
                                                       8,  7,  6,  5,  4,  3,  2,  1};
static_assert(FallIntervalFrames.size() == MaxLevel);
constexpr int PointsPerRow = 1000;
constexpr int PointsPerLevel = 10000;
constexpr int BlocksPerPiece = 4;

bool IsAllowedChange(Scene from, Scene to) {
    if (from == to) return true;
    switch (from) {
        case SceneTitle:
            return to == ScenePlay || to == SceneOption || to == SceneQuit;
        case ScenePlay:
            return to == SceneQuit;
        case SceneOption:
            return to == SceneTitle;
        case SceneQuit:
            break;
    }
    return false;
}

int BagCount(const std::array<PieceType, PieceTypeCount>& bag) {
    return static_cast<int>(
        std::count_if(bag.begin(), bag.end(), [](int t) { return t != NoPiece; }));
}

// Slots hold the undrawn types in increasing order, then NoPiece.
bool IsPackedBag(const std::array<PieceType, PieceTypeCount>& bag) {
    const int count = BagCount(bag);
    for (int i = 0; i < PieceTypeCount; ++i) {
        const int type = bag[static_cast<std::size_t>(i)];
        if (i < count && (type < 0 || type >= PieceTypeCount)) return false;
        if (i < count && i > 0 && type <= bag[static_cast<std::size_t>(i - 1)]) return false;
        if (i >= count && type != NoPiece) return false;
    }
    return true;
}

bool HoldsEachTypeOnce(std::vector<PieceType>::const_iterator first) {
    std::array<int, PieceTypeCount> seen{};
    for (int i = 0; i < PieceTypeCount; ++i, ++first) {
        if (*first < 0 || *first >= PieceTypeCount) return false;
        if (++seen[static_cast<std::size_t>(*first)] > 1) return false;
    }
    return true;
}

}  // namespace

bool GameInvariants::CheckFrame(int frame, Scene next) {
    return CheckScene(frame, next) && CheckCounter(frame) && CheckPiece(frame, next) &&
           CheckCells(frame, next) && CheckScore(frame) && CheckDraws(frame);
}

bool GameInvariants::Fail(int frame, const std::string& what) {
    failure = "frame " + std::to_string(frame) + ": " + what;
    return false;
}

bool GameInvariants::CheckScene(int frame, Scene next) {
    if (!IsAllowedChange(scene, next)) {
        return Fail(frame, "scene " + std::to_string(scene) + " led to " + std::to_string(next));
    }
    scene = next;
    return true;
}

// During the step of the f-th frame of the run the counter is f mod 60, whatever the scene.
bool GameInvariants::CheckCounter(int frame) {
    const int counter = GetFrameRate()->FrameCounter();
    if (counter < 0 || counter >= FrameRate::FramesPerCycle ||
        counter != frame % FrameRate::FramesPerCycle) {
        return Fail(frame, "frame counter " + std::to_string(counter));
    }
    return true;
}

// The falling piece has four blocks inside the side walls and above the floor, and, except in
// the frame that ends the game, on no locked cell.
bool GameInvariants::CheckPiece(int frame, Scene next) {
    const PieceControl& pieces = *GetPieceControl();
    const OptionMenu& options = *GetOptionMenu();
    const auto& cells = GetBlockField()->GetCells();
    const PieceMask& mask = pieces.GetMask();
    int blocks = 0;
    for (int i = 0; i < MaskSide; ++i) {
        for (int j = 0; j < MaskSide; ++j) {
            if (mask[static_cast<std::size_t>(MaskCell(i, j))] == 0) continue;
            ++blocks;
            const int column = pieces.GetColumn() + j, row = pieces.GetRow() + i;
            if (column < 0 || column >= options.GetWell().columns ||
                row >= options.GetWell().rows) {
                return Fail(frame, "a block of the piece lies outside the well");
            }
            const bool onLocked =
                row >= 0 && cells[CellIndex(GridRows - options.GetWell().rows + row, column)] != 0;
            if (onLocked && next != SceneQuit) {
                return Fail(frame, "the piece overlaps a locked cell");
            }
        }
    }
    if (blocks != BlocksPerPiece) {
        return Fail(frame, "the piece has " + std::to_string(blocks) + " blocks");
    }
    return true;
}

// Locked cells are 0 or 1 inside the well and 0 outside it. Full rows below the danger line
// are always collapsed, except in the frame that ends the game.
bool GameInvariants::CheckCells(int frame, Scene next) {
    const auto& cells = GetBlockField()->GetCells();
    const int rows = GetOptionMenu()->GetWell().rows, columns = GetOptionMenu()->GetWell().columns;
    for (int g = 0; g < GridRows; ++g) {
        int filled = 0;
        for (int c = 0; c < GridColumns; ++c) {
            const std::uint8_t cell = cells[CellIndex(g, c)];
            const bool inWell = g >= GridRows - rows && c < columns;
            if (cell > 1 || (!inWell && cell != 0)) {
                return Fail(frame, "cell " + std::to_string(g) + "," + std::to_string(c) +
                                       " holds " + std::to_string(cell));
            }
            filled += cell;
        }
        if (g > GameOverRow && filled == columns && next != SceneQuit) {
            return Fail(frame, "full row " + std::to_string(g) + " was not cleared");
        }
    }
    return true;
}

bool GameInvariants::CheckScore(int frame) {
    const BlockField& field = *GetBlockField();
    const int score = field.GetScore(), level = field.GetLevel();
    if (score % PointsPerRow != 0 || score < lastScore) {
        return Fail(frame,
                    "score " + std::to_string(score) + " after " + std::to_string(lastScore));
    }
    lastScore = score;
    const int expectedLevel = std::min(score / PointsPerLevel + 1, MaxLevel);
    if (level != expectedLevel)
        return Fail(frame, "level " + std::to_string(level) + " at score " + std::to_string(score));
    const int interval = FallIntervalFrames[static_cast<std::size_t>(level - 1)];
    if (field.GetFallInterval() != interval) {
        return Fail(frame, "fall interval " + std::to_string(field.GetFallInterval()) +
                               " at level " + std::to_string(level));
    }
    return true;
}

// Every draw shrinks the bag by one (an empty bag is refilled first), and the drawn type
// becomes the next piece. Only a lock followed by the very first hold makes two draws in one
// frame; the first of them is then already falling.
bool GameInvariants::CheckDraws(int frame) {
    const PieceControl& pieces = *GetPieceControl();
    const auto& bag = pieces.GetBag();
    if (!IsPackedBag(bag)) return Fail(frame, "the bag is not packed in order");
    const int count = BagCount(bag);
    if (lastBagCount < 0) {
        draws = {pieces.GetType(), pieces.GetNextType()};
    } else {
        const int drawn = (lastBagCount - count + PieceTypeCount) % PieceTypeCount;
        if (drawn > 2) return Fail(frame, std::to_string(drawn) + " draws in one frame");
        if (drawn == 2) draws.push_back(pieces.GetType());
        if (drawn >= 1) draws.push_back(pieces.GetNextType());
    }
    lastBagCount = count;
    return CheckGroups(frame, bag);
}

// Each finished group of seven draws holds every type once; the draws of the open group and
// the types left in the bag together hold every type once.
bool GameInvariants::CheckGroups(int frame, const std::array<PieceType, PieceTypeCount>& bag) {
    const std::size_t openStart = draws.size() - draws.size() % PieceTypeCount;
    for (; checkedDraws < openStart; checkedDraws += PieceTypeCount) {
        if (!HoldsEachTypeOnce(draws.begin() + static_cast<std::ptrdiff_t>(checkedDraws))) {
            return Fail(frame, "draws " + std::to_string(checkedDraws + 1) + " to " +
                                   std::to_string(checkedDraws + PieceTypeCount) +
                                   " are not a permutation");
        }
    }
    if (openStart == draws.size()) {
        if (BagCount(bag) != 0) return Fail(frame, "a finished group left types in the bag");
        return true;
    }
    std::vector<PieceType> open(draws.begin() + static_cast<std::ptrdiff_t>(openStart),
                                draws.end());
    for (PieceType type : bag) {
        if (type != NoPiece) open.push_back(type);
    }
    if (open.size() != PieceTypeCount || !HoldsEachTypeOnce(open.begin())) {
        return Fail(frame, "the open group of draws and the bag do not hold each type once");
    }
    return true;
}
