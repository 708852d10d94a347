// Reads the game objects through their get functions and writes what a frame left behind. A
// checked replay writes this line for every frame it plays, so it is appended into a buffer
// that is used again, with no text made on the way.
#include "replay-checks/TraceState.h"

#include <array>
#include <charconv>
#include <string_view>

using namespace std::string_view_literals;

#include "app/FrameRate.h"
#include "menu/OptionMenu.h"
#include "menu/TitleMenu.h"
#include "piece/PieceControl.h"
#include "play/BlockField.h"

namespace {

constexpr std::array<std::string_view, 4> SceneNames{"title", "play", "option", "quit"};

void AppendNumber(std::string& text, long long value) {
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    text.append(digits.data(), result.ptr);
}

void AppendFlag(std::string& text, bool value) { text += value ? "true"sv : "false"sv; }

// One JSON object written into text as its fields come; Close ends it.
class JsonObject {
public:
    explicit JsonObject(std::string& into) : text(into) { text += '{'; }

    // Starts a field whose value the caller writes next.
    std::string& Key(std::string_view key) {
        text += first ? "\""sv : ",\""sv;
        first = false;
        text += key;
        text += "\":"sv;
        return text;
    }
    JsonObject& Field(std::string_view key, long long value) {
        AppendNumber(Key(key), value);
        return *this;
    }
    JsonObject& Flag(std::string_view key, bool value) {
        AppendFlag(Key(key), value);
        return *this;
    }
    JsonObject& Quoted(std::string_view key, std::string_view value) {
        Key(key) += '"';
        text += value;
        text += '"';
        return *this;
    }
    void Close() { text += '}'; }

private:
    std::string& text;
    bool first = true;
};

void AppendMask(std::string& text, const PieceMask& mask) {
    std::array<char, std::tuple_size_v<PieceMask> + 2> quoted{};
    std::size_t at = 0;
    quoted[at++] = '"';
    for (std::uint8_t cell : mask) quoted[at++] = cell != 0 ? '1' : '0';
    quoted[at++] = '"';
    text.append(quoted.data(), at);
}

void AppendPiece(std::string& text, const PieceControl& pieces) {
    JsonObject piece(text);
    piece.Field("type", pieces.GetType())
        .Field("column", pieces.GetColumn())
        .Field("row", pieces.GetRow());
    AppendMask(piece.Key("mask"), pieces.GetMask());
    piece.Close();
}

void AppendBag(std::string& text, const PieceControl& pieces) {
    text += '[';
    bool first = true;
    for (int type : pieces.GetBag()) {
        if (type == NoPiece) continue;
        if (!first) text += ',';
        first = false;
        AppendNumber(text, type);
    }
    text += ']';
}

// Visible rows top first: '#' where a locked cell is nonzero. Each row is written whole, as
// the well is most of the line.
void AppendWell(std::string& text, const BlockField& field, const OptionMenu& options) {
    const int rows = options.GetWell().rows, columns = options.GetWell().columns;
    const std::size_t start = text.size();
    // "[", each row as "," (none before the first), '"', its cells and '"', then "]": at most
    // 2 + rows * (columns + 3) bytes.
    text.resize(start + 2 +
                static_cast<std::size_t>(rows) * (static_cast<std::size_t>(columns) + 3));
    char* at = text.data() + start;
    *at++ = '[';
    for (int v = 0; v < rows; ++v) {
        if (v > 0) *at++ = ',';
        *at++ = '"';
        const auto row = field.GetCells().begin() + CellIndex(GridRows - rows + v, 0);
        for (int c = 0; c < columns; ++c) *at++ = row[c] != 0 ? '#' : '.';
        *at++ = '"';
    }
    *at++ = ']';
    text.resize(static_cast<std::size_t>(at - text.data()));
}

void AppendSwitches(std::string& text, const OptionMenu& options) {
    text += '[';
    for (int row = 0; row < 3; ++row) {
        if (row > 0) text += ',';
        AppendFlag(text, options.IsSwitchOn(row));
    }
    text += ']';
}

}  // namespace

void AppendTraceStateLine(std::string& text, int frame, Scene next,
                          std::optional<long long> soundStarts) {
    const OptionMenu& options = *GetOptionMenu();
    const PieceControl& pieces = *GetPieceControl();
    const BlockField& field = *GetBlockField();
    JsonObject line(text);
    line.Field("frame", frame)
        .Quoted("scene", SceneNames[static_cast<std::size_t>(next)])
        .Field("counter", GetFrameRate()->FrameCounter())
        .Field("titleCursor", GetTitleMenu()->GetCursor())
        .Field("optionCursor", optionCursor);
    AppendSwitches(line.Key("switches"), options);
    line.Flag("sound", options.IsSoundOn())
        .Flag("ghost", options.IsGhostOn())
        .Flag("grid", options.IsGridOn())
        .Field("score", field.GetScore())
        .Field("level", field.GetLevel())
        .Field("interval", field.GetFallInterval())
        .Flag("flashing", flashing)
        .Flag("paused", paused)
        .Field("flashAlpha", flashAlpha);
    if (soundStarts) line.Field("soundStarts", *soundStarts);
    AppendPiece(line.Key("piece"), pieces);
    line.Field("next", pieces.GetNextType());
    const std::optional<PieceType> hold = pieces.GetHoldType();
    if (hold) {
        line.Field("hold", *hold);
    } else {
        line.Key("hold") += "null"sv;
    }
    line.Flag("holdUsed", pieces.IsHoldUsed())
        .Flag("landingArmed", landingArmed)
        .Field("landingCount", pieces.GetLandingCount());
    AppendBag(line.Key("bag"), pieces);
    AppendWell(line.Key("well"), field, options);
    line.Close();
}

std::string TraceStateLine(int frame, Scene next, std::optional<long long> soundStarts) {
    std::string text;
    AppendTraceStateLine(text, frame, next, soundStarts);
    return text;
}
