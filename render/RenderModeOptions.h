// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineParser>

#include "render/RenderOptions.h"

// The options of the render tool's two modes besides writing a WAV file: --table prints what
// the tone plays, --play sounds it (RenderModes). Any thread.
namespace tonvex {

// For AddRenderOptions.
void AddRenderModeOptions(QCommandLineParser& parser);

// After the tone's options are read: sets the action (or the error) when --table or --play is
// given and returns true; false leaves the WAV file's options to the caller.
bool ReadRenderMode(const QCommandLineParser& parser, RenderCommandLine& result);

}  // namespace tonvex
