// What start-up puts in place around the launcher: its scenes, the seams that the layers below
// leave for the app to fill, and the start-up dialogs in their priority order.
#pragma once

#include <string_view>

// The first scene (holding FirstScene) and the scene that holds the launcher, its view and the
// configuration holder.
inline constexpr std::string_view kFirstScene = "GameLauncher";
inline constexpr std::string_view kLauncherScene = "Loading";

// Registers the first, launcher and home scenes and the launcher view's template. The launcher
// configuration is the built-in one; with `debugSwitch` (the program's debug switch) it is
// turned into a test and development build: test flag, development mode and logging on.
// The templates come with the fly panel's routes (WireFlyRoutes).
void RegisterLauncherScenes(bool debugSwitch);

// The shell's FlyRoutes to the economy views' fly panel.
void WireFlyRoutes();

// The seams of the layers below: the level manager's save-data view and error report, the
// save data's error report and pending-unlock queue, the scene flow's game type and home
// context, the catalogue's language, and the experience bar's level table.
void WireStartupSeams();

// DialogLogic's list, highest priority first. A start-up dialog joins with one line here.
void RegisterStartupDialogs();
