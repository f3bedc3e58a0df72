#include "platform/host/DesktopClipboard.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/UIPasteboard.h"

#include <gtk/gtk.h>

struct DesktopClipboard::Shared {
    // Set while text read from the desktop is put on the pasteboard, so it is not written back.
    bool readingFromDesktop = false;
};

namespace {

GtkClipboard* desktopClipboard()
{
    return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
}

void putOnDesktop(const std::string& text)
{
    gtk_clipboard_set_text(desktopClipboard(), text.c_str(), static_cast<gint>(text.size()));
}

struct PendingRead {
    std::weak_ptr<void> owner;
    std::function<void()> then;
};

} // namespace

DesktopClipboard::DesktopClipboard()
    : shared_(std::make_shared<Shared>())
{
    UIPasteboard::general().setChangeHandler([weak = std::weak_ptr<Shared>(shared_)](const std::string& text) {
        const auto shared = weak.lock();
        if (!shared || shared->readingFromDesktop)
            return;
        // GTK is only called on the main thread; a copy made elsewhere reaches the desktop a turn later.
        if (DispatchQueue::isMainThread())
            putOnDesktop(text);
        else
            DispatchQueue::main().async([text] { putOnDesktop(text); });
    });
}

DesktopClipboard::~DesktopClipboard()
{
    UIPasteboard::general().setChangeHandler({});
}

void DesktopClipboard::readThen(std::function<void()> then)
{
    gtk_clipboard_request_text(desktopClipboard(), [](GtkClipboard*, const gchar* text, gpointer data) {
        std::unique_ptr<PendingRead> read(static_cast<PendingRead*>(data));
        const auto shared = std::static_pointer_cast<Shared>(read->owner.lock());
        if (!shared)
            return;
        UIPasteboard& pasteboard = UIPasteboard::general();
        if (text && pasteboard.string() != text) {
            shared->readingFromDesktop = true;
            pasteboard.setString(text);
            shared->readingFromDesktop = false;
        }
        read->then();
    }, new PendingRead {shared_, std::move(then)});
}
