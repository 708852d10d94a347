// Reads the game objects through their get functions and writes what a frame left behind.
#include "replay-checks/TraceState.h"

#include <array>
#include <string_view>

#include "app/FrameRate.h"
#include "menu/OptionMenu.h"
#include "menu/TitleMenu.h"
#include "piece/PieceControl.h"
#include "play/BlockField.h"

namespace {

constexpr std::array<std::string_view, 4> SceneNames{"title", "play", "option", "quit"};

class JsonObject {
public:
    JsonObject& Field(std::string_view key, std::string_view rawValue) {
        text += text.size() > 1 ? ",\"" : "\"";
        text += key;
        text += "\":";
        text += rawValue;
        return *this;
    }
    JsonObject& Field(std::string_view key, long long value) {
        return Field(key, std::string_view(std::to_string(value)));
    }
    JsonObject& Flag(std::string_view key, bool value) {
        return Field(key, std::string_view(value ? "true" : "false"));
    }
    std::string Close() { return text + "}"; }

private:
    std::string text = "{";
};

std::string Quote(std::string_view value) {
    std::string quoted(1, '"');
    quoted += value;
    quoted += '"';
    return quoted;
}

std::string MaskText(const PieceMask& mask) {
    std::string text;
    for (std::uint8_t cell : mask) text += cell != 0 ? '1' : '0';
    return text;
}

std::string PieceJson(const PieceControl& pieces) {
    return JsonObject()
        .Field("type", pieces.GetType())
        .Field("column", pieces.GetColumn())
        .Field("row", pieces.GetRow())
        .Field("mask", Quote(MaskText(pieces.GetMask())))
        .Close();
}

std::string BagJson(const PieceControl& pieces) {
    std::string text = "[";
    for (int type : pieces.GetBag()) {
        if (type == NoPiece) continue;
        if (text.size() > 1) text += ',';
        text += std::to_string(type);
    }
    return text + "]";
}

// Visible rows top first: '#' where a locked cell is nonzero.
std::string WellJson(const BlockField& field, const OptionMenu& options) {
    const int rows = options.GetWell().rows, columns = options.GetWell().columns;
    std::string text = "[";
    for (int v = 0; v < rows; ++v) {
        if (v > 0) text += ',';
        text += '"';
        for (int c = 0; c < columns; ++c) {
            text += field.GetCells()[CellIndex(GridRows - rows + v, c)] != 0 ? '#' : '.';
        }
        text += '"';
    }
    return text + "]";
}

std::string SwitchesJson(const OptionMenu& options) {
    std::string text = "[";
    for (int row = 0; row < 3; ++row) {
        if (row > 0) text += ',';
        text += options.IsSwitchOn(row) ? "true" : "false";
    }
    return text + "]";
}

}  // namespace

std::string TraceStateLine(int frame, Scene next, std::optional<long long> soundStarts) {
    const OptionMenu& options = *GetOptionMenu();
    const PieceControl& pieces = *GetPieceControl();
    const BlockField& field = *GetBlockField();
    const std::optional<PieceType> hold = pieces.GetHoldType();
    JsonObject line;
    line.Field("frame", frame)
        .Field("scene", Quote(SceneNames[static_cast<std::size_t>(next)]))
        .Field("counter", GetFrameRate()->FrameCounter())
        .Field("titleCursor", GetTitleMenu()->GetCursor())
        .Field("optionCursor", optionCursor)
        .Field("switches", SwitchesJson(options))
        .Flag("sound", options.IsSoundOn())
        .Flag("ghost", options.IsGhostOn())
        .Flag("grid", options.IsGridOn())
        .Field("score", field.GetScore())
        .Field("level", field.GetLevel())
        .Field("interval", field.GetFallInterval())
        .Flag("flashing", flashing)
        .Flag("paused", paused)
        .Field("flashAlpha", flashAlpha);
    if (soundStarts) line.Field("soundStarts", *soundStarts);
    return line.Field("piece", PieceJson(pieces))
        .Field("next", pieces.GetNextType())
        .Field("hold", hold ? std::to_string(*hold) : std::string("null"))
        .Flag("holdUsed", pieces.IsHoldUsed())
        .Flag("landingArmed", landingArmed)
        .Field("landingCount", pieces.GetLandingCount())
        .Field("bag", BagJson(pieces))
        .Field("well", WellJson(field, options))
        .Close();
}
