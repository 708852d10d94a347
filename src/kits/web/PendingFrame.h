// The frame the game has drawn and not yet presented, as the web kit's sleep sees it.
#pragma once

// True when the drawn frame differs from the one on the page, so presenting it will change the
// canvas. Compared once per frame; the present that follows reuses the comparison.
bool PendingFrameChanged();
