// The game's time in a page: the page's monotonic clock with every stretch the player was away
// taken out, so that a game left alone resumes at the very frame it stood on.
#pragma once

class PlayClock {
public:
    void GoAway(double nowMs) {
        if (away) return;
        away = true;
        awaySinceMs = nowMs;
        ++stretchesAway;
    }

    void ComeBack(double nowMs) {
        if (!away) return;
        away = false;
        if (nowMs > awaySinceMs) awayTotalMs += nowMs - awaySinceMs;
    }

    bool IsAway() const { return away; }

    // How many times the player has gone away, so a sleep can tell whether it was interrupted.
    int StretchesAway() const { return stretchesAway; }

    // Stands still while the player is away.
    double PlayMs(double nowMs) const { return (away ? awaySinceMs : nowMs) - awayTotalMs; }

private:
    bool away = false;
    double awaySinceMs = 0.0;
    double awayTotalMs = 0.0;
    int stretchesAway = 0;
};
