// The game settings and the option screen that changes them, shown as its own scene and as
// the pause overlay of play.
#pragma once

#include <array>
#include <memory>

#include "menu/Button.h"
#include "menu/GameSettings.h"
#include "menu/OnOffSwitch.h"

// StepAndDraw's argument: the option screen as a scene of its own, or over the paused game.
constexpr bool OptionScreenOpaque = true;
constexpr bool OptionScreenOverlay = false;

class OptionMenu {
public:
    OptionMenu();
    // One frame of the option screen; true in the frame "exit" is confirmed.
    bool StepAndDraw(bool opaque);

    const WellGeometry& GetWell() const { return settings.well; }
    bool IsSoundOn() const { return settings.sound; }
    bool IsGhostOn() const { return settings.ghost; }
    bool IsGridOn() const { return settings.grid; }

    // The switch states as shown, which reach the settings only on "exit".
    bool IsSwitchOn(int row) const;

private:
    void CommitSwitches();
    void Draw(bool opaque);
    void DrawRows();

    GameSettings settings;
    std::array<std::unique_ptr<OnOffSwitch>, 3> switches;
    std::unique_ptr<Button> exitButton;
    std::array<const char*, 4> captions{"SOUND", "GHOST", "GRID", "exit"};
};

// The selected row: 0 SOUND, 1 GHOST, 2 GRID, 3 "exit". Shared by the scene and the overlay.
extern int optionCursor;

void CreateOptionMenu();
void DestroyOptionMenu();
OptionMenu* GetOptionMenu();
