// What the board answers a request it refuses before any route sees it, and how it lets go of
// the connection, whose next bytes could be anything.
#pragma once

#include <string>

#include "board/RequestHead.h"
#include "board/TimedSocketStream.h"

// The refusal for a head that could not be read whole; HeadReading::Read and ::Closed have none.
HeadRefusal RefusalOf(HeadReading reading);
// A whole response closing the connection: JSON under /api/ as the routes answer, text elsewhere.
std::string RefusalResponse(const HeadRefusal& refusal, const std::string& target);
// Closes the socket once the client has had the time to read the refusal.
void CloseAfterRefusal(int sock);
