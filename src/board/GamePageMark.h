// The game page as a board serves it: marked with the address of the board's submit module, so
// that the page offers its games to this board. Served by anything else, the page carries no
// such mark and asks no server anything.
#pragma once

#include <string>
#include <string_view>

// Whether a path below the game page's folder names the page itself rather than a file beside it.
bool IsGamePageDocument(std::string_view path);

// The page with the mark at the top of its head; a page without a head is left as it is.
std::string MarkedForTheBoard(std::string html);
