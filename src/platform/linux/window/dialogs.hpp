#pragma once

#include "platform/dialogs.hpp"

#include <gtk/gtk.h>

/// GTK's dialogs, modal to their parent but without a nested event loop: calls and events keep flowing behind them.
namespace tarn::platform {

void show_picker(GtkWindow* parent, const PickRequest& request, OnPicked on_picked);

void show_message_box(GtkWindow* parent, const std::string& text, MessageButtons buttons, OnAnswered on_answered);

} // namespace tarn::platform
