// The mark is a meta element the page's start-up reads; its content is relative to the page, so
// a board mounted under a prefix behind a proxy still points at its own module.
#include "board/GamePageMark.h"

namespace {

constexpr std::string_view Head = "<head>";
constexpr std::string_view Mark = "\n<meta name=\"vorblex-board\" content=\"../board-submit.js\">";

}  // namespace

bool IsGamePageDocument(std::string_view path) { return path.empty() || path == "index.html"; }

std::string MarkedForTheBoard(std::string html) {
    const std::size_t head = html.find(Head);
    if (head != std::string::npos) html.insert(head + Head.size(), Mark);
    return html;
}
