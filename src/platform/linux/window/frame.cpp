#include "platform/linux/window/frame.hpp"

#include <fmt/core.h>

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

/// For the dialogs too. The window manager scales the image that the loader picks, a large one, for each of its uses.
void set_icon(const std::string& ico) {
    const Owned<GInputStream> stream(g_memory_input_stream_new_from_data(ico.data(), std::ssize(ico), nullptr));
    if (const Owned<GdkPixbuf> icon(gdk_pixbuf_new_from_stream(stream.get(), nullptr, nullptr)); icon)
        gtk_window_set_default_icon(icon.get());
}

} // namespace

Owned<GtkWindow> create_frame(const WindowOptions& options) {
    set_icon(options.icon);
    Owned<GtkWindow> frame(GTK_WINDOW(g_object_ref(gtk_window_new(GTK_WINDOW_TOPLEVEL))));
    gtk_window_set_title(frame.get(), options.title.c_str());
    gtk_window_set_default_size(frame.get(), options.size.width, options.size.height);
    set_background(frame.get(), options.background);
    return frame;
}

} // namespace tarn::platform
