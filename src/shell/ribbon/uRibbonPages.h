// The five pages of the ribbon, one for each main tab. GUI thread only.
#pragma once

#include <memory>

#include "channels/uLossFlags.h"
#include "shell/ribbon/uRibbonPage.h"

std::unique_ptr<TRibbonPage> BuildRunPage();
std::unique_ptr<TRibbonPage> BuildEditPage();
std::unique_ptr<TRibbonPage> BuildConsolePage();
std::unique_ptr<TRibbonPage> BuildTerminalPage();
std::unique_ptr<TRibbonPage> BuildInterfacePage();

// The object name of the run page's label for that loss.
const char* LossLabelName(TLoss loss);
