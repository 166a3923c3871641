// SPDX-License-Identifier: MIT
#include "desktop/PlaceFollower.h"

#include "desktop/X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace tonvex {
namespace {

// Where the X server has the window (root coordinates) and its size, in device pixels.
struct ServerPlace {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint16_t border = 0;
    xcb_window_t root = XCB_WINDOW_NONE;
};

// Makes two round trips, each waiting for the server's answer. Returns false if either request
// fails, for example because the window is already destroyed; `place` may then be partly filled.
bool AskServer(xcb_connection_t* connection, xcb_window_t id, ServerPlace& place) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    if (geometry == nullptr) {
        return false;
    }
    place.root = geometry->root;
    place.width = geometry->width;
    place.height = geometry->height;
    place.border = geometry->border_width;
    // xcb allocates replies with malloc and leaves them to the caller to free.
    std::free(geometry);
    // The x and y in the geometry reply are relative to the parent, which is the window manager's
    // frame once the window has been reparented. Translating the window's own origin gives root
    // coordinates in either case.
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, place.root, 0, 0), nullptr);
    if (origin == nullptr) {
        return false;
    }
    place.x = origin->dst_x;
    place.y = origin->dst_y;
    std::free(origin);
    return true;
}

// Compares the server's place with Qt's and, where they differ, sends the window a ConfigureNotify
// that carries the server's values.
void Follow(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    QWindow* handle = window.windowHandle();
    if (connection == nullptr || handle == nullptr || !window.isVisible()) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(handle->winId());
    ServerPlace place;
    if (!AskServer(connection, id, place)) {
        return;
    }
    const double ratio = handle->devicePixelRatio();
    const QPoint believed = handle->position();
    // Qt counts in device-independent pixels and the server in device pixels: at ratio 1.5 a
    // believed x of 100 matches 150. The notification sent below passes through PlaceFilter too
    // and causes another check, which ends here once Qt has adopted the place.
    if (std::lround(believed.x() * ratio) == place.x &&
        std::lround(believed.y() * ratio) == place.y) {
        return;
    }
    xcb_configure_notify_event_t notify{};
    notify.response_type = XCB_CONFIGURE_NOTIFY;
    notify.event = id;
    notify.window = id;
    notify.above_sibling = XCB_WINDOW_NONE;
    notify.x = place.x;
    notify.y = place.y;
    notify.width = place.width;
    notify.height = place.height;
    notify.border_width = place.border;
    notify.override_redirect = 0;
    // With this mask the event goes to the clients that selected structure events on the window.
    xcb_send_event(connection, 0, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&notify));
    // xcb buffers requests, so without a flush the event could wait until something else is sent.
    xcb_flush(connection);
}

// The X window an event of interest is about, or none.
xcb_window_t WindowOf(const xcb_generic_event_t& event) {
    // The top bit marks events made with SendEvent, such as a window manager's synthetic
    // notifications; masking it lets both kinds match.
    switch (event.response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY:
            // `window` is the one that changed, while the `event` member can be its parent.
            return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window;
        case XCB_REPARENT_NOTIFY:
            return reinterpret_cast<const xcb_reparent_notify_event_t&>(event).window;
        case XCB_MAP_NOTIFY:
            return reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
        case XCB_PROPERTY_NOTIFY:
            return reinterpret_cast<const xcb_property_notify_event_t&>(event).window;
        default:
            return XCB_WINDOW_NONE;
    }
}

// One filter serves all followed windows and queues a Follow for each event about one of them. A
// QPointer becomes null when its widget is destroyed, so dead entries stay in the list and are
// skipped.
class PlaceFilter : public QAbstractNativeEventFilter {
  public:
    void Add(QWidget& window) {
        for (const QPointer<QWidget>& known : windows_) {
            // A second entry for the same window would queue two checks per event.
            if (known == &window) {
                return;
            }
        }
        windows_.emplace_back(&window);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        // The cast below is valid only for this message type; other platform plugins pass other
        // structures.
        if (type != "xcb_generic_event_t" || message == nullptr) {
            return false;
        }
        const xcb_window_t about = WindowOf(*static_cast<const xcb_generic_event_t*>(message));
        if (about == XCB_WINDOW_NONE) {
            return false;
        }
        for (const QPointer<QWidget>& window : windows_) {
            if (window == nullptr || window->windowHandle() == nullptr ||
                static_cast<xcb_window_t>(window->windowHandle()->winId()) != about) {
                continue;
            }
            // After Qt has handled this event and the ones already queued with it.
            QMetaObject::invokeMethod(
                window.data(),
                [target = window] {
                    if (target) {
                        Follow(*target);
                    }
                },
                Qt::QueuedConnection);
        }
        return false;  // Qt handles every event as usual
    }

  private:
    std::vector<QPointer<QWidget>> windows_;
};

}  // namespace

void FollowServerPlace(QWidget& window) {
    if (X11Connection() == nullptr) {
        return;
    }
    // Lives as long as the application; Qt keeps only a pointer.
    static PlaceFilter* const filter = [] {
        auto* created = new PlaceFilter;
        // The application object must exist by the time of the first call.
        QCoreApplication::instance()->installNativeEventFilter(created);
        return created;
    }();
    filter->Add(window);
}

}  // namespace tonvex
