// The warning that comes before a web view is added. GUI thread only.
#pragma once

void ShowWebMoraWarning();
