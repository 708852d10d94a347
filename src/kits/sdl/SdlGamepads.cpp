// Each open gamepad by its SDL instance id, its buttons and its stick fed into the key state.
#include "kits/sdl/SdlGamepads.h"

#include <SDL.h>

#include <cstdio>
#include <map>

#include "kits/sdl/SdlKeyState.h"
#include "kits/sdl/SdlPadButtons.h"
#include "platform/StickDirection.h"

namespace {

struct Gamepad {
    SDL_GameController* controller = nullptr;
    // Each axis event carries one axis only, so the last value of both is kept: after X 12000, an
    // event with Y -3000 is judged as the pair (12000, -3000).
    int stickX = 0;
    int stickY = 0;
    // The direction last chosen, handed back to NextStickDirection as the starting point for the
    // next one.
    StickDirection stick = StickDirection::None;
};

// The stick holds its arrow as one control, numbered after the buttons.
constexpr int StickControl = SDL_CONTROLLER_BUTTON_MAX;

// True only while this code holds a successful subsystem start, so CloseGamepads gives back no
// start it did not make.
bool started = false;
std::map<SDL_JoystickID, Gamepad> gamepads;

void Plug(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        std::fprintf(stderr, "vorblex: cannot use a gamepad: %s\n", SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL may announce a gamepad twice; opening it again only added a reference.
    if (!gamepads.try_emplace(id, Gamepad{controller}).second) SDL_GameControllerClose(controller);
}

// The keys are let go while the id is still known; afterwards NoteButton and NoteAxis drop events
// for it, so a held key could not be released through them. An unknown id is ignored.
void Unplug(SDL_JoystickID id) {
    const auto found = gamepads.find(id);
    if (found == gamepads.end()) return;
    ReleaseDeviceKeys(id);
    SDL_GameControllerClose(found->second.controller);
    gamepads.erase(found);
}

void NoteButton(const SDL_ControllerButtonEvent& event) {
    // A press from a pad not in the map would hold a key that Unplug never releases.
    if (gamepads.count(event.which) == 0) return;
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    NoteControlKey({event.which, event.button}, down ? KeyCodeOfSdlButton(event.button) : 0);
}

void NoteAxis(const SDL_ControllerAxisEvent& event) {
    const auto found = gamepads.find(event.which);
    if (found == gamepads.end()) return;
    Gamepad& pad = found->second;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.stickX = event.value;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) pad.stickY = event.value;
    pad.stick = NextStickDirection(pad.stick, pad.stickX, pad.stickY);
    // One control covers all directions, so a new arrow replaces the old one.
    NoteControlKey({event.which, StickControl}, KeyCodeOfStick(pad.stick));
}

}  // namespace

void OpenGamepads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "vorblex: gamepads are not available: %s\n", SDL_GetError());
        return;
    }
    started = true;
}

// Unplug takes the id by value and erases its entry, so the loop ends; controllers are closed
// before their subsystem stops.
void CloseGamepads() {
    while (!gamepads.empty()) Unplug(gamepads.begin()->first);
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started = false;
}

void NoteGamepadEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here SDL's which is a device index; in the other controller events it is the
            // instance id that keys the map.
            Plug(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Unplug(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            NoteButton(event.cbutton);
            break;
        case SDL_CONTROLLERAXISMOTION:
            NoteAxis(event.caxis);
            break;
        default:
            break;
    }
}
