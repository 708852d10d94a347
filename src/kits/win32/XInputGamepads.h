// Gamepads through XInput, loaded at run time: up to four, plugged in or out at any time.
#pragma once

// Loads xinput1_4.dll, else xinput9_1_0.dll. Without either the game is played from the
// keyboard, and this says so once on stderr.
void OpenGamepads();

// Lets go of every key a gamepad holds and unloads XInput; safe when OpenGamepads failed.
void CloseGamepads();

// Reads every gamepad's state into the key state; called once per pump of the messages.
void PollGamepads();
