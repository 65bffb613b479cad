#include "platform/linux/window/frame.hpp"

#include "platform/icon.hpp"
#include "platform/linux/window/signals.hpp"

#include <gdk/gdkx.h>

#include <fmt/core.h>

#include <memory>
#include <utility>

namespace tarn::platform {
namespace {

/// The theme's own colour, usually a light one, would flash up before the page paints and while the window grows.
void set_background(GtkWindow* frame, const std::string& colour) {
    const Owned<GtkCssProvider> style(gtk_css_provider_new());
    const auto rule = fmt::format("window {{ background-color: {}; }}", colour);
    gtk_css_provider_load_from_data(style.get(), rule.c_str(), -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(frame)), GTK_STYLE_PROVIDER(style.get()),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

/// For the dialogs too. The desktop picks the image that suits each of its uses.
void set_icon(std::string_view ico) {
    std::vector<Owned<GdkPixbuf>> images;
    Owned<GList, g_list_free> list;
    // GdkPixbuf's own ICO reader gives one image only, and garbles it when the file ends in a PNG.
    for (const auto& [side, rgba] : read_icon_images(ico)) {
        const Owned<GBytes, g_bytes_unref> pixels(g_bytes_new(rgba.data(), rgba.size()));
        images.emplace_back(gdk_pixbuf_new_from_bytes(pixels.get(), GDK_COLORSPACE_RGB, TRUE, 8, side, side, side * 4));
        list.reset(g_list_append(list.release(), images.back().get()));
    }
    gtk_window_set_default_icon_list(list.get());
}

/// A window that has drawn no frame for this long is at rest.
constexpr guint still_milliseconds = 1000;

/// Cairo gives its pool back only when it next makes or frees an image of its own, and a window at rest makes none: it
/// is asked for a small one, which is freed at once.
class StillnessTimer {
public:
    explicit StillnessTimer(GdkWindow* window) : window_(window) {}
    StillnessTimer(const StillnessTimer&) = delete;
    StillnessTimer& operator=(const StillnessTimer&) = delete;
    ~StillnessTimer() { stop(); }

    void restart() {
        stop();
        source_ = g_timeout_add(still_milliseconds, &StillnessTimer::release, this);
    }

private:
    void stop() {
        if (source_ != 0)
            g_source_remove(std::exchange(source_, 0));
    }

    static gboolean release(gpointer data) {
        auto& self = *static_cast<StillnessTimer*>(data);
        self.source_ = 0;
        if (!gdk_window_is_destroyed(self.window_)) {
            constexpr int side = 16;
            cairo_surface_destroy(
                gdk_window_create_similar_image_surface(self.window_, CAIRO_FORMAT_ARGB32, side, side, 1));
        }
        return G_SOURCE_REMOVE;
    }

    GdkWindow* window_;
    guint source_ = 0;
};

} // namespace

void hear_back_after_each_frame(GtkWindow* frame) {
    auto* window = gtk_widget_get_window(GTK_WIDGET(frame));
    if (!GDK_IS_X11_WINDOW(window))
        return;
    // Cairo sends each frame's image to the X server through shared memory, and takes that memory back only once it
    // has heard from the server after the frame. A window that gets no event between two frames would send the next
    // one through fresh memory, and keep both resident. A change of a property of its own is answered with an event.
    on_signal(gdk_window_get_frame_clock(window), "after-paint",
              [window, mark = gdk_atom_intern_static_string("_TARN_FRAME_PAINTED")] {
                  const guchar none = 0;
                  gdk_property_change(window, mark, mark, 8, GDK_PROP_MODE_REPLACE, &none, 1);
              });
}

void release_frame_memory_when_still(GtkWindow* frame) {
    auto* window = gtk_widget_get_window(GTK_WIDGET(frame));
    if (!GDK_IS_X11_WINDOW(window))
        return;
    // Stopped when the frame clock lets its handlers go, with the window.
    const auto timer = std::make_shared<StillnessTimer>(window);
    on_signal(gdk_window_get_frame_clock(window), "after-paint", [timer] { timer->restart(); });
}

Owned<GtkWindow> create_frame(const WindowOptions& options) {
    set_icon(options.icon);
    Owned<GtkWindow> frame(GTK_WINDOW(g_object_ref(gtk_window_new(GTK_WINDOW_TOPLEVEL))));
    gtk_window_set_title(frame.get(), options.title.c_str());
    gtk_window_set_default_size(frame.get(), options.size.width, options.size.height);
    set_background(frame.get(), options.background);
    return frame;
}

} // namespace tarn::platform
