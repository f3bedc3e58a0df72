#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Class/Me/MyMoney/KSMMUserIInfoChooseBankView.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoChooseBankTableView.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoChooseBankTableViewCell.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewController.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "tests/app/MeTestCase.h"
#include "tests/support/CanonicalReplies.h"

// A signed-in user on a first screen ("我的KS") from which the wallet's screens are pushed, with the
// session's user information answered. Confirm windows take the queued answers of MeTestCase.
class WalletTestCase : public MeTestCase {
protected:
    static constexpr const char* bindInfoPath = "/api/UserCenter/GetMobileWeChat";
    static constexpr const char* fingerprintPath = "/api/UserCenter/IsFingerprintValidate";
    static constexpr const char* depositsPath = "/api/UserCenter/userYaJinList";
    static constexpr const char* bankListPath = "/api/UserCenter/GetBankList";

    void SetUp() override
    {
        MeTestCase::SetUp();
        logIn();
        KSMMApp::shared().userName.setValue("demo");
        routeData(bankListPath, banks());
    }

    static JSON bank(const std::string& key, const std::string& name)
    {
        return JSON::object({ { "key", key }, { "value", name } });
    }
    static JSON banks()
    {
        return JSON::array({ bank("1", "中国工商银行"), bank("2", "中国农业银行"), bank("3", "中国银行") });
    }

    // The bank chooser on screen, its list loaded.
    std::shared_ptr<KSMMUserIInfoChooseBankView> bankChooser()
    {
        settle();
        driver->layout();
        return driver->find<KSMMUserIInfoChooseBankView>();
    }
    // The names of the chooser's banks, the ticked one marked with "✓".
    std::vector<std::string> chooserRows(KSMMUserIInfoChooseBankView& chooser)
    {
        std::vector<std::string> rows;
        auto& list = *chooser.tableView;
        for (int row = 0; row < list.numberOfRowsInSection(0); ++row) {
            auto cell = std::dynamic_pointer_cast<KSMMUserInfoChooseBankTableViewCell>(
                list.cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
            rows.push_back(cell ? cell->titleLabel->text() + (cell->mimageView->isHidden() ? "" : " ✓") : "?");
        }
        return rows;
    }
    // Picks a bank in the open chooser as the user does.
    void chooseBank(int row)
    {
        auto chooser = bankChooser();
        ASSERT_TRUE(chooser);
        ASSERT_TRUE(tapRow(*chooser->tableView, row));
        pump();
    }

    // The first screen, shown in its navigation controller.
    std::shared_ptr<UIViewController> showOrigin()
    {
        origin = UIViewController::create();
        origin->setTitle(std::string("我的KS"));
        showScreen(origin);
        return origin;
    }

    // Pushes `screen` over the first screen and lets its first requests be answered.
    template <class Screen>
    std::shared_ptr<Screen> push(std::shared_ptr<Screen> screen)
    {
        if (!origin)
            showOrigin();
        visibleNavigationController()->pushViewController(screen, false);
        pump();
        settle();
        return screen;
    }

    template <class Screen>
    std::shared_ptr<Screen> top() const
    {
        return std::dynamic_pointer_cast<Screen>(topScreen());
    }

    void tap(const std::weak_ptr<UIButton>& button)
    {
        driver->layout();
        auto shown = button.lock();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(driver->tap(*shown));
    }
    void type(const std::weak_ptr<UITextField>& field, const std::string& text)
    {
        auto shown = field.lock();
        ASSERT_TRUE(shown);
        shown->setText("");
        ASSERT_TRUE(driver->typeText(*shown, text));
    }
    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock() ? label.lock()->text() : "?"; }
    static std::string text(const std::weak_ptr<UITextField>& field) { return field.lock() ? field.lock()->text() : "?"; }
    static std::string title(const std::weak_ptr<UIButton>& button)
    {
        return button.lock() ? button.lock()->titleForState(UIControlState::Normal).value_or("") : "?";
    }
    static bool hidden(const std::weak_ptr<UIView>& view) { return !view.lock() || view.lock()->isHidden(); }

    // The toast shown now, read and then let go (a second toast within its second would be dropped).
    std::string takeToast()
    {
        const std::string shown = visibleToastText().value_or("");
        advance(1.1);
        return shown;
    }

    std::shared_ptr<UIViewController> origin;
};
