#include "platform/dispatch/RunLoop.h"
#include "platform/host/DesktopHost.h"
#include "platform/sdk/desktop/GtkDesktopPrompt.h"
#include "platform/web/WebKitWebEngine.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/host/RealInput.h"
#include "tests/support/EventWait.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace {

// The prompt's dialogs on the test's display (skipped without one), answered as a user would:
// a button of the dialog pressed, typed text, or the dialog closed.
class GtkDesktopPromptTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!DesktopHost::initialise())
            GTEST_SKIP() << "no display";
        // Web pages wait in an offscreen window, here made before the program's window as when a
        // page was opened early; dialogs never belong to it.
        WebKitWebEngine::parkingContainer();
        host = std::make_unique<DesktopHost>(DesktopHost::Options {});
        gtk_widget_show_all(host->window());
    }
    void TearDown() override
    {
        host.reset();
        RunLoop::resetForTesting();
    }

    // The prompt's dialog once it is on screen.
    static GtkDialog* shownDialog()
    {
        GtkDialog* found = nullptr;
        waitForEvent([&] {
            GList* windows = gtk_window_list_toplevels();
            for (GList* item = windows; item; item = item->next)
                if (GTK_IS_DIALOG(item->data) && gtk_widget_get_mapped(GTK_WIDGET(item->data)))
                    found = GTK_DIALOG(item->data);
            g_list_free(windows);
            return found != nullptr;
        });
        return found;
    }
    static void press(GtkDialog* dialog, int response)
    {
        gtk_button_clicked(GTK_BUTTON(gtk_dialog_get_widget_for_response(dialog, response)));
    }

    GtkDesktopPrompt prompt;
    std::unique_ptr<DesktopHost> host;
};

// The toolkit's critical messages (a failed check of its own, printed on stderr) while it lives.
class ToolkitComplaints {
public:
    ToolkitComplaints()
    {
        for (const char* domain : domains)
            handlers_.push_back(g_log_set_handler(domain,
                GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
                +[](const gchar* from, GLogLevelFlags, const gchar* message, gpointer self) {
                    static_cast<ToolkitComplaints*>(self)->said.push_back(std::string(from) + ": " + message);
                },
                this));
    }
    ~ToolkitComplaints()
    {
        for (std::size_t index = 0; index < handlers_.size(); ++index)
            g_log_remove_handler(domains[index], handlers_[index]);
    }
    ToolkitComplaints(const ToolkitComplaints&) = delete;
    ToolkitComplaints& operator=(const ToolkitComplaints&) = delete;

    std::vector<std::string> said;

private:
    static constexpr const char* domains[] = { "Gtk", "Gdk", "GLib", "GLib-GObject", "GLib-GIO" };
    std::vector<guint> handlers_;
};

// The file chooser's list of files, once it shows the folder's files.
GtkTreeView* fileList(GtkWidget* widget)
{
    if (GTK_IS_TREE_VIEW(widget) && gtk_widget_is_drawable(widget))
        return GTK_TREE_VIEW(widget);
    GtkTreeView* found = nullptr;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* item = children; item && !found; item = item->next)
            found = fileList(GTK_WIDGET(item->data));
        g_list_free(children);
    }
    return found;
}

// Whether every sliding part of the dialog (the path bar over the list) has come to rest, so the
// rows are where the user sees them.
bool atRest(GtkWidget* widget)
{
    if (GTK_IS_REVEALER(widget)
        && gtk_revealer_get_child_revealed(GTK_REVEALER(widget)) != gtk_revealer_get_reveal_child(GTK_REVEALER(widget)))
        return false;
    bool rest = true;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* item = children; item && rest; item = item->next)
            rest = atRest(GTK_WIDGET(item->data));
        g_list_free(children);
    }
    return rest;
}

} // namespace

// Tests that an approval is given only by the approve button, and that refusing or closing the
// dialog refuses, each answered once; the dialog belongs to the program's window.
TEST_F(GtkDesktopPromptTests, ApprovalComesOnlyFromTheApproveButton)
{
    ASSERT_TRUE(prompt.canShow());
    std::vector<bool> answers;
    const auto record = [&](bool approved) { answers.push_back(approved); };

    prompt.askApproval("支付宝付款", "金额：¥1.00", record);
    GtkDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(dialog)), GTK_WINDOW(host->window()));
    press(dialog, GTK_RESPONSE_ACCEPT);
    ASSERT_TRUE(waitForEvent([&] { return answers.size() == 1; }));
    EXPECT_TRUE(answers[0]);

    prompt.askApproval("支付宝付款", "金额：¥1.00", record);
    press(shownDialog(), GTK_RESPONSE_REJECT);
    ASSERT_TRUE(waitForEvent([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers[1]);

    prompt.askApproval("支付宝付款", "金额：¥1.00", record);
    gtk_widget_destroy(GTK_WIDGET(shownDialog()));
    ASSERT_TRUE(waitForEvent([&] { return answers.size() == 3; }));
    EXPECT_FALSE(answers[2]);
    RunLoop::runUntil([] { return false; }, 0.2);
    EXPECT_EQ(answers.size(), 3u) << "each question answered once";
}

// Tests that the text prompt answers the typed text on confirm and nothing on cancel.
TEST_F(GtkDesktopPromptTests, TextIsAnsweredOnConfirmOnly)
{
    std::vector<std::optional<std::string>> answers;
    const auto record = [&](const std::optional<std::string>& text) { answers.push_back(text); };

    prompt.askText("选择联系人", "手机号码", record);
    GtkDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    GList* children = gtk_container_get_children(GTK_CONTAINER(gtk_dialog_get_content_area(dialog)));
    for (GList* item = children; item; item = item->next)
        if (GTK_IS_ENTRY(item->data))
            gtk_entry_set_text(GTK_ENTRY(item->data), "13800138000");
    g_list_free(children);
    press(dialog, GTK_RESPONSE_ACCEPT);
    ASSERT_TRUE(waitForEvent([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], "13800138000");

    prompt.askText("选择联系人", "手机号码", record);
    press(shownDialog(), GTK_RESPONSE_CANCEL);
    ASSERT_TRUE(waitForEvent([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1], std::nullopt);
}

// Tests that a choice answers the selected row on confirm (the first is offered), the activated row
// at once, and nothing on cancel.
TEST_F(GtkDesktopPromptTests, ChoiceAnswersTheSelectedRow)
{
    const std::vector<std::string> options { "张三  13800138000", "李四  13900139000", "13700137000" };
    std::vector<std::optional<std::size_t>> answers;
    const auto record = [&](std::optional<std::size_t> index) { answers.push_back(index); };
    const auto listOf = [](GtkDialog* dialog) {
        GtkListBox* list = nullptr;
        GList* children = gtk_container_get_children(GTK_CONTAINER(gtk_dialog_get_content_area(dialog)));
        for (GList* item = children; item; item = item->next)
            if (GTK_IS_SCROLLED_WINDOW(item->data))
                list = GTK_LIST_BOX(gtk_bin_get_child(GTK_BIN(gtk_bin_get_child(GTK_BIN(item->data)))));
        g_list_free(children);
        return list;
    };

    prompt.chooseOne("选择联系人", "手机号码", options, record);
    GtkDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    GtkListBox* list = listOf(dialog);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(gtk_list_box_row_get_index(gtk_list_box_get_selected_row(list)), 0);
    press(dialog, GTK_RESPONSE_ACCEPT);
    ASSERT_TRUE(waitForEvent([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], 0u);

    prompt.chooseOne("选择联系人", "手机号码", options, record);
    list = listOf(shownDialog());
    ASSERT_NE(list, nullptr);
    g_signal_emit_by_name(list, "row-activated", gtk_list_box_get_row_at_index(list, 2));
    ASSERT_TRUE(waitForEvent([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1], 2u);

    prompt.chooseOne("选择联系人", "手机号码", options, record);
    dialog = shownDialog();
    gtk_list_box_select_row(listOf(dialog), gtk_list_box_get_row_at_index(listOf(dialog), 1));
    press(dialog, GTK_RESPONSE_CANCEL);
    ASSERT_TRUE(waitForEvent([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers[2], std::nullopt);
}

// Tests that the image chooser answers the file the user double-clicks, or selects and confirms
// with Return, and nothing when cancelled, each once; and that answering, which runs while the
// dialog is still giving its response, makes the toolkit complain of nothing.
TEST_F(GtkDesktopPromptTests, ImageFileIsAnsweredFromTheChooser)
{
    if (!RealInput::isAvailable())
        GTEST_SKIP() << "no X test extension";
    TemporaryFolder folder;
    const std::string file = (folder.path() / "photo.png").string();
    GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 4, 4);
    gdk_pixbuf_fill(picture, 0x336699ff);
    ASSERT_TRUE(gdk_pixbuf_save(picture, file.c_str(), "png", nullptr, nullptr));
    g_object_unref(picture);

    std::vector<std::optional<std::string>> answers;
    const auto record = [&](const std::optional<std::string>& path) { answers.push_back(path); };
    // The chooser open on the folder with the file selected and the list at rest; null if it never is.
    const auto openOnFile = [&]() -> GtkDialog* {
        prompt.chooseImageFile("选择图片", record);
        GtkDialog* dialog = shownDialog();
        if (!dialog)
            return nullptr;
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), folder.path().c_str());
        const bool ready = waitForEvent([&] {
            gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(dialog), file.c_str());
            gchar* selected = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
            const bool done = selected && file == selected && fileList(GTK_WIDGET(dialog)) && atRest(GTK_WIDGET(dialog));
            g_free(selected);
            return done;
        });
        if (!ready)
            return nullptr;
        // The list's last move is laid out in the dialog's next frame; its rows are in place once
        // that frame is painted.
        bool painted = false;
        GdkFrameClock* clock = gtk_widget_get_frame_clock(GTK_WIDGET(dialog));
        const gulong handler = g_signal_connect_swapped(
            clock, "after-paint", G_CALLBACK(+[](bool* flag) { *flag = true; }), &painted);
        gtk_widget_queue_draw(GTK_WIDGET(dialog));
        const bool framed = waitForEvent([&] { return painted; });
        g_signal_handler_disconnect(clock, handler);
        return framed ? dialog : nullptr;
    };
    // Where the file's row (the only one) is, on the dialog's window.
    const auto rowOf = [](GtkDialog* dialog) {
        GtkTreeView* list = fileList(GTK_WIDGET(dialog));
        GtkTreePath* first = gtk_tree_path_new_first();
        GdkRectangle area {};
        gtk_tree_view_get_background_area(list, first, nullptr, &area);
        gtk_tree_path_free(first);
        int rowsX = 0, rowsY = 0, dialogX = 0, dialogY = 0;
        gdk_window_get_origin(gtk_tree_view_get_bin_window(list), &rowsX, &rowsY);
        gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(dialog)), &dialogX, &dialogY);
        return CGPoint { static_cast<double>(rowsX - dialogX + area.x + 40),
            static_cast<double>(rowsY - dialogY + area.y + area.height / 2) };
    };

    ToolkitComplaints complaints;
    GtkDialog* dialog = openOnFile();
    ASSERT_NE(dialog, nullptr);
    RealInput::doubleClick(GTK_WIDGET(dialog), rowOf(dialog));
    ASSERT_TRUE(waitForEvent([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], file);

    dialog = openOnFile();
    ASSERT_NE(dialog, nullptr);
    RealInput::click(GTK_WIDGET(dialog), rowOf(dialog), 1);
    RealInput::typeLine("");
    ASSERT_TRUE(waitForEvent([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1], file);

    dialog = openOnFile();
    ASSERT_NE(dialog, nullptr);
    press(dialog, GTK_RESPONSE_CANCEL);
    ASSERT_TRUE(waitForEvent([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers[2], std::nullopt);

    RunLoop::runUntil([] { return false; }, 0.3);
    EXPECT_EQ(answers.size(), 3u) << "each question answered once";
    EXPECT_EQ(complaints.said, std::vector<std::string> {});
}
