// The dialog of the program-wide settings. GUI thread only.
#pragma once

// What the user confirms takes effect at once.
void ShowGlobalSettings();
