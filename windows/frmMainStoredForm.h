// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace tonvex {

// The main window's stored slider settings, in the property store's text form. Properties not
// listed take the control's defaults (slidAmpl's Min among them).
inline constexpr std::string_view frmMainStoredForm = R"(# frmMain
Begin Tonvex.ucSlider slidAmpl
    Orientation = 0
    RailStyle = 99
    Max = 100
    Value = 30
    SliderImage = picture(:/tonvex/thumb.png)
    RailImage = picture()
End
Begin Tonvex.ucSlider slidFreq
    Orientation = 0
    RailStyle = 99
    Min = 1
    Max = 100
    Value = 10
    SliderImage = picture(:/tonvex/thumb.png)
    RailImage = picture()
End
)";

}  // namespace tonvex
