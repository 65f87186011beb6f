// The menu in the window's top right corner: language, settings and the about box. GUI thread only.
#pragma once

class QWidget;

// Opens below the button, flush with its right edge.
void OpenExtrasMenu(QWidget& button);
