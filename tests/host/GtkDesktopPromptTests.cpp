#include "platform/dispatch/RunLoop.h"
#include "platform/host/DesktopHost.h"
#include "platform/sdk/desktop/GtkDesktopPrompt.h"
#include "platform/web/WebKitWebEngine.h"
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
