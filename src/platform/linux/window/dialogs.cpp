#include "platform/linux/window/dialogs.hpp"

#include "base/utf8.hpp"
#include "platform/linux/glib.hpp"
#include "platform/linux/window/signals.hpp"

#include <filesystem>
#include <span>

namespace tarn::platform {
namespace {

namespace fs = std::filesystem;

GtkFileChooserAction action_for(Pick what) {
    if (what == Pick::folder)
        return GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER;
    return what == Pick::file_to_save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN;
}

void add_filter(GtkFileChooser* chooser, const FileFilter& wanted) {
    auto* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, wanted.name.c_str());
    for (const auto& extension : wanted.extensions)
        gtk_file_filter_add_pattern(filter, ("*." + extension).c_str());
    gtk_file_chooser_add_filter(chooser, filter);
}

/// Default paths often come from the server's machine. False for a folder that does not exist here.
bool start_in(GtkFileChooser* chooser, const fs::path& folder) {
    std::error_code ignored;
    if (!folder.is_absolute() || !fs::is_directory(folder, ignored))
        return false;
    gtk_file_chooser_set_current_folder(chooser, folder.c_str());
    return true;
}

void propose(GtkFileChooser* chooser, Pick what, const fs::path& path) {
    if (start_in(chooser, path))
        return;
    // Left to itself GTK starts in "Recent", where the folder picker does not take a typed path.
    if (!start_in(chooser, path.parent_path()))
        start_in(chooser, g_get_home_dir());
    if (what == Pick::file_to_save)
        gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
}

std::optional<std::string> chosen_path(GtkFileChooser* chooser, int response) {
    const OwnedText path(response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(chooser) : nullptr);
    return path ? std::optional<std::string>(path.get()) : std::nullopt;
}

/// How many characters at the start of the range fill half of the largest box. A line break counts as a whole line.
std::size_t length_of_half_a_box(const auto& first, const auto& last) {
    constexpr int line = 50;
    auto next = first;
    for (int room = 10 * line; next != last && room > 0; ++next)
        room -= *next == '\n' ? line : 1;
    return static_cast<std::size_t>(next - first);
}

/// Questions quote names that a server supplied, and the box grows with its text until its buttons are off the screen.
/// The middle goes, because both ends carry the question.
std::string abridge(const std::string& text) {
    glong length = 0;
    const Owned<gunichar, g_free> owner(g_utf8_to_ucs4_fast(text.c_str(), -1, &length));
    const std::span characters(owner.get(), static_cast<std::size_t>(length));
    const auto head = length_of_half_a_box(characters.begin(), characters.end());
    const auto tail = length_of_half_a_box(characters.rbegin(), characters.rend());
    if (head + tail >= characters.size())
        return text;

    std::string abridged;
    for (const auto character : characters.first(head))
        append_utf8(abridged, character);
    abridged += " … ";
    for (const auto character : characters.last(tail))
        append_utf8(abridged, character);
    return abridged;
}

void lay_out_text(GtkWidget* message_area) {
    // Under a window manager's title bar the text would touch the top edge.
    gtk_widget_set_margin_top(message_area, 16);
    // Breaking lines between words only would make the box as wide as the longest.
    const auto set_wrapping = [](GtkWidget* label, gpointer) {
        gtk_label_set_line_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
    };
    gtk_container_foreach(GTK_CONTAINER(message_area), set_wrapping, nullptr);
}

} // namespace

void show_picker(GtkWindow* parent, const PickRequest& request, OnPicked on_picked) {
    auto* picker = gtk_file_chooser_native_new(request.title.c_str(), parent, action_for(request.what),
                                               request.what == Pick::folder ? "Ch_oose" : nullptr, nullptr);
    auto* chooser = GTK_FILE_CHOOSER(picker);
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    for (const auto& filter : request.filters)
        add_filter(chooser, filter);
    propose(chooser, request.what, request.default_path);

    on_signal(picker, "response", [chooser, on_picked = std::move(on_picked)](int response) {
        // GTK keeps no reference to a native dialog: the one from its creation ends with its answer.
        const Owned<GtkFileChooser> answered(chooser);
        on_picked(chosen_path(chooser, response));
    });
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(picker), TRUE);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(picker));
}

void show_message_box(GtkWindow* parent, const std::string& text, MessageButtons buttons, OnAnswered on_answered) {
    const bool asks = buttons == MessageButtons::ok_cancel;
    auto* box = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, asks ? GTK_MESSAGE_QUESTION : GTK_MESSAGE_INFO,
                                       asks ? GTK_BUTTONS_OK_CANCEL : GTK_BUTTONS_OK, "%s", abridge(text).c_str());
    lay_out_text(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(box)));
    gtk_window_set_title(GTK_WINDOW(box), gtk_window_get_title(parent));
    gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_OK);

    on_signal(box, "response", [box, on_answered = std::move(on_answered)](int response) {
        on_answered(response == GTK_RESPONSE_OK);
        gtk_widget_destroy(box);
    });
    gtk_widget_show(box);
}

} // namespace tarn::platform
