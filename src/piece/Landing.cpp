// The landing wait: a resting piece locks once the wait has counted its frames.
#include "piece/PieceControl.h"

bool landingArmed = false;

// Called once per resting frame: the first frame arms the wait, each later one counts, and the
// frame after the count reaches the limit ends it.
bool PieceControl::WaitLanding(int frames) {
    if (!landingArmed) {
        landingArmed = true;
        landingCount = 0;
        return false;
    }
    if (landingCount >= frames) {
        landingArmed = false;
        return true;
    }
    ++landingCount;
    return false;
}
