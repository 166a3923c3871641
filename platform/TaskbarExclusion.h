#pragma once

class QWidget;

namespace tonvex {

// Keeps a top-level window out of taskbars and pagers (_NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER on X11; Qt sets neither itself). Creates the native window; call it
// before the window is first shown, as window managers read the state at mapping. Does nothing
// on other platforms. GUI thread only.
void ExcludeFromTaskbar(QWidget& window);

}  // namespace tonvex
