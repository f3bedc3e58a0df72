#include "platform/sdk/desktop/GtkDesktopPrompt.h"

#include <gtk/gtk.h>

#include "platform/dispatch/DispatchQueue.h"

namespace {

// The reply of one open dialog and how to read the dialog's answer, kept until it responds. The
// dialog is null when it went away without a response.
struct PendingDialog {
    std::function<void(GtkWidget* dialog, int response)> answer;
};

void onDialogResponse(GtkDialog* dialog, int response, gpointer data)
{
    auto* pending = static_cast<PendingDialog*>(data);
    // Taking the closure out first makes any later response, and the destroy, answer nothing more.
    auto answer = std::move(pending->answer);
    pending->answer = nullptr;
    if (answer)
        answer(GTK_WIDGET(dialog), response);
    gtk_widget_destroy(GTK_WIDGET(dialog));
}

// Runs when the dialog is destroyed. One destroyed without a response (its parent window closed)
// still answers, as refused, on a later turn of the main queue.
void deletePendingDialog(gpointer data, GClosure*)
{
    auto* pending = static_cast<PendingDialog*>(data);
    if (pending->answer) {
        DispatchQueue::main().async([answer = std::move(pending->answer)] { answer(nullptr, GTK_RESPONSE_NONE); });
    }
    delete pending;
}

// The program's window the dialog belongs to: the active one, else any visible one. Never another
// dialog, which would take this one with it when it closes, nor an offscreen window (where web
// pages wait before they are shown), which no one sees.
GtkWindow* parentWindow()
{
    GList* windows = gtk_window_list_toplevels();
    GtkWindow* parent = nullptr;
    for (GList* item = windows; item; item = item->next) {
        GtkWindow* window = GTK_WINDOW(item->data);
        if (GTK_IS_DIALOG(window) || GTK_IS_OFFSCREEN_WINDOW(window) || !gtk_widget_get_visible(GTK_WIDGET(window))
            || gtk_window_get_window_type(window) != GTK_WINDOW_TOPLEVEL)
            continue;
        if (!parent || gtk_window_is_active(window))
            parent = window;
    }
    g_list_free(windows);
    return parent;
}

void showDialog(GtkWidget* dialog, std::function<void(GtkWidget*, int)> answer)
{
    g_signal_connect_data(dialog, "response", G_CALLBACK(onDialogResponse), new PendingDialog { std::move(answer) },
        deletePendingDialog, GConnectFlags(0));
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_widget_show_all(dialog);
}

// A dialog with "取消" and "确定" (the default) and the message above what the caller adds.
GtkWidget* confirmDialog(const std::string& title, const std::string& message)
{
    GtkWidget* dialog = gtk_dialog_new_with_buttons(title.c_str(), parentWindow(), GTK_DIALOG_DESTROY_WITH_PARENT,
        "取消", GTK_RESPONSE_CANCEL, "确定", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(dialog));
    gtk_container_set_border_width(GTK_CONTAINER(content), 12);
    gtk_box_set_spacing(GTK_BOX(content), 8);
    gtk_container_add(GTK_CONTAINER(content), gtk_label_new(message.c_str()));
    return dialog;
}

template <typename Reply, typename Answer> void refuseLater(Reply reply, Answer refusal)
{
    DispatchQueue::main().async([reply = std::move(reply), refusal = std::move(refusal)] {
        if (reply)
            reply(refusal);
    });
}

} // namespace

bool GtkDesktopPrompt::canShow() const
{
    return gdk_display_get_default() != nullptr;
}

void GtkDesktopPrompt::askApproval(const std::string& title, const std::string& message, ApprovalReply reply)
{
    if (!canShow()) {
        refuseLater(std::move(reply), false);
        return;
    }
    GtkWidget* dialog = gtk_message_dialog_new(
        parentWindow(), GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "%s", title.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", message.c_str());
    gtk_dialog_add_buttons(GTK_DIALOG(dialog), "拒绝", GTK_RESPONSE_REJECT, "批准", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_REJECT);
    showDialog(dialog, [reply = std::move(reply)](GtkWidget*, int response) {
        if (reply)
            reply(response == GTK_RESPONSE_ACCEPT);
    });
}

void GtkDesktopPrompt::askText(const std::string& title, const std::string& message, TextReply reply)
{
    if (!canShow()) {
        refuseLater(std::move(reply), std::optional<std::string>());
        return;
    }
    GtkWidget* dialog = confirmDialog(title, message);
    GtkWidget* entry = gtk_entry_new();
    gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
    gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), entry);
    showDialog(dialog, [reply = std::move(reply), entry](GtkWidget*, int response) {
        if (!reply)
            return;
        if (response != GTK_RESPONSE_ACCEPT) {
            reply(std::nullopt);
            return;
        }
        reply(std::string(gtk_entry_get_text(GTK_ENTRY(entry))));
    });
}

void GtkDesktopPrompt::chooseOne(
    const std::string& title, const std::string& message, const std::vector<std::string>& options, ChoiceReply reply)
{
    if (!canShow() || options.empty()) {
        refuseLater(std::move(reply), std::optional<std::size_t>());
        return;
    }
    GtkWidget* dialog = confirmDialog(title, message);
    GtkWidget* list = gtk_list_box_new();
    gtk_list_box_set_selection_mode(GTK_LIST_BOX(list), GTK_SELECTION_BROWSE);
    for (const std::string& option : options) {
        GtkWidget* label = gtk_label_new(option.c_str());
        gtk_label_set_xalign(GTK_LABEL(label), 0);
        gtk_widget_set_margin_start(label, 6);
        gtk_widget_set_margin_end(label, 6);
        gtk_widget_set_margin_top(label, 4);
        gtk_widget_set_margin_bottom(label, 4);
        gtk_container_add(GTK_CONTAINER(list), label);
    }
    gtk_list_box_select_row(GTK_LIST_BOX(list), gtk_list_box_get_row_at_index(GTK_LIST_BOX(list), 0));
    // A double click (or Enter) on a row chooses that row.
    g_signal_connect(list, "row-activated", G_CALLBACK(+[](GtkListBox* rows, GtkListBoxRow* row, gpointer owner) {
        gtk_list_box_select_row(rows, row);
        gtk_dialog_response(GTK_DIALOG(owner), GTK_RESPONSE_ACCEPT);
    }), dialog);
    GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(scroller), TRUE);
    gtk_scrolled_window_set_max_content_height(GTK_SCROLLED_WINDOW(scroller), 320);
    gtk_container_add(GTK_CONTAINER(scroller), list);
    gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), scroller);
    showDialog(dialog, [reply = std::move(reply), list](GtkWidget*, int response) {
        if (!reply)
            return;
        GtkListBoxRow* row = response == GTK_RESPONSE_ACCEPT ? gtk_list_box_get_selected_row(GTK_LIST_BOX(list)) : nullptr;
        if (!row) {
            reply(std::nullopt);
            return;
        }
        reply(static_cast<std::size_t>(gtk_list_box_row_get_index(row)));
    });
}

void GtkDesktopPrompt::chooseImageFile(const std::string& title, FileReply reply)
{
    if (!canShow()) {
        refuseLater(std::move(reply), std::optional<std::string>());
        return;
    }
    GtkWidget* dialog = gtk_file_chooser_dialog_new(title.c_str(), parentWindow(), GTK_FILE_CHOOSER_ACTION_OPEN, "取消",
        GTK_RESPONSE_CANCEL, "打开", GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, "图片 (PNG, JPEG)");
    gtk_file_filter_add_mime_type(filter, "image/png");
    gtk_file_filter_add_mime_type(filter, "image/jpeg");
    gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filter);
    showDialog(dialog, [reply = std::move(reply)](GtkWidget* chooser, int response) {
        if (!reply)
            return;
        gchar* file
            = response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser)) : nullptr;
        if (!file) {
            reply(std::nullopt);
            return;
        }
        std::string path = file;
        g_free(file);
        reply(path);
    });
}
