// The about box. GUI thread only.
#pragma once

void ShowAbout();
