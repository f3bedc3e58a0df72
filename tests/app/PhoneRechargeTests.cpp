#include <gtest/gtest.h>

#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/MMPayViewModel.h"
#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewController.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobiileReaWindow.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileReaContentView.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionView.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionViewCell.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeViewController.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeViewModel.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MobileNumberEntry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/RechargeTestCase.h"
#include "tests/support/CanonicalReplies.h"
#include "tests/support/RecordingContactsPicker.h"

namespace {

class PhoneRechargeTests : public RechargeTestCase {
protected:
    std::shared_ptr<MMMobileRechargeViewController> openPhonePage()
    {
        auto centre = openCentre(2);
        page = centre->mobileVC;
        EXPECT_TRUE(waitUntil([&] { return page->vm->data.value().isArray() && page->vm->record.value().isArray(); }));
        pump();
        return page;
    }

    std::shared_ptr<UITextField> field() const { return page->contentView->textField; }

    std::shared_ptr<MMMobileRechargeCollectionViewCell> cell(int item) const
    {
        return std::dynamic_pointer_cast<MMMobileRechargeCollectionViewCell>(
            page->contentView->collectionView->cellForItemAtIndexPath(IndexPath::forItem(item, 0)));
    }

    std::shared_ptr<MMMobileRechargeViewController> page;
};

// Tests the number field: digits only, grouped 3-4-4 as they come, never more than eleven (a paste
// is cut to what fits), deletions always allowed and regrouped.
TEST_F(PhoneRechargeTests, NumberEntryKeepsDigitsInGroups)
{
    routeRecharge();
    openPhonePage();
    auto number = field();
    ASSERT_TRUE(driver->typeText(*number, "1381234"));
    EXPECT_EQ(number->text(), "138 1234");
    ASSERT_TRUE(driver->typeText(*number, "a5-"));
    EXPECT_EQ(number->text(), "138 1234 5");
    ASSERT_TRUE(driver->deleteBackward(*number, 2));
    EXPECT_EQ(number->text(), "138 123");

    number->setText("");
    // The paste as a whole is refused; the eleven digits that fit go in in its place.
    driver->pasteText(*number, "138123456789");
    EXPECT_EQ(number->text(), "138 1234 5678");
    EXPECT_FALSE(number->isFirstResponder());

    const std::vector<std::pair<std::string, std::string>> contacts {
        { "+86 138 1234 5678", "13812345678" },
        { "0086-139-1234-5678", "13912345678" },
        { "010 8888 6666", "01088886666" },
        { "138 1234 5678", "13812345678" },
    };
    for (const auto& [written, digits] : contacts)
        EXPECT_EQ(MobileNumberEntry::nationalDigits(written), digits) << written;
    EXPECT_EQ(MobileNumberEntry::acceptedDigits("138 1234 567", NSRange { 12, 0 }, "89"), "8");
}

// Tests that a complete number ends the editing and is looked up with its digits and the chosen
// denomination's scale; the region and the sale prices show, face values exactly.
TEST_F(PhoneRechargeTests, CompleteNumberIsLookedUp)
{
    routeRecharge();
    openPhonePage();
    EXPECT_EQ(page->vm->selectPrice.value()["scale"].stringValue(), "10");
    EXPECT_EQ(cell(2)->titleLabel.lock()->text(), "9.99元");
    EXPECT_EQ(cell(0)->contentLabel.lock()->text(), "");
    ASSERT_TRUE(driver->typeText(*field(), "13812345678"));
    EXPECT_FALSE(field()->isFirstResponder());
    EXPECT_EQ(page->vm->mobile.value(), "138 1234 5678");
    ASSERT_TRUE(waitUntil([&] { return page->vm->phoneInfo.value().isArray(); }));
    const auto lookups = server.requestsTo(phoneInfoPath);
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0].formValue("phoneNo"), "13812345678");
    EXPECT_EQ(lookups[0].formValue("scale"), "10");
    pump();
    EXPECT_EQ(page->contentView->addressLabel->text(), "广东移动");
    EXPECT_EQ(cell(2)->contentLabel.lock()->text(), "售价:8.90元");
    EXPECT_EQ(cell(2)->topHeight.lock()->constant(), 3);

    // Another denomination looks the number up again; a failure shows in red where the region was.
    routeFailure(phoneInfoPath, "号码不支持");
    ASSERT_TRUE(tapItem(*page->contentView->collectionView, 1));
    ASSERT_TRUE(waitUntil([&] { return page->contentView->addressLabel->text() == "号码不支持"; }));
    EXPECT_EQ(server.requestsTo(phoneInfoPath).back().formValue("scale"), "50");
    EXPECT_EQ(page->contentView->addressLabel->textColor(), UIColor::red());
    EXPECT_EQ(cell(2)->contentLabel.lock()->text(), "售价:8.90元");

    // A number that does not start with 1 is not looked up.
    server.clearRequests();
    page->contentView->enterNumber("23812345678");
    settle();
    EXPECT_TRUE(server.requestsTo(phoneInfoPath).empty());
}

// Tests that a lookup reply for a number the user has changed since is dropped.
TEST_F(PhoneRechargeTests, StaleLookupIsDropped)
{
    routeRecharge();
    openPhonePage();
    server.route(phoneInfoPath, StubReply::json(CanonicalReplies::okEnvelope(phoneInfo())).after(1));
    page->contentView->enterNumber("13812345678");
    ASSERT_TRUE(waitForRequests(phoneInfoPath, 1));
    page->contentView->enterNumber("1391234");
    advance(1);
    settle();
    EXPECT_TRUE(page->vm->phoneInfo.value().isNull());
    EXPECT_EQ(page->contentView->addressLabel->text(), "");
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
}

// Tests the drop-down of earlier numbers: it opens under the field while editing, deleting rows
// shrinks it on the device only, and a chosen number fills the field and closes it.
TEST_F(PhoneRechargeTests, HistoryDropDown)
{
    routeRecharge();
    openPhonePage();
    ASSERT_TRUE(field()->becomeFirstResponder());
    auto window = page->contentView->alert;
    ASSERT_TRUE(window);
    EXPECT_EQ(window->frame().size.height, 135.5);
    window->removeRow(IndexPath::forRow(1, 0));
    EXPECT_EQ(window->frame().size.height, 90.5);
    EXPECT_EQ(page->contentView->record.value().count(), 2u);
    EXPECT_EQ(page->vm->record.value().count(), 3u);
    window->tableViewDidSelectRowAtIndexPath(*window->tableView, IndexPath::forRow(1, 0));
    pump();
    EXPECT_EQ(field()->text(), "150 0000 0001");
    EXPECT_FALSE(page->contentView->alert);
    EXPECT_TRUE(window->isHidden());
    EXPECT_FALSE(MMMobiileReaWindow::show(JSON::null(), {}, 0));
}

// Tests the contacts: a granted picker's phone number is typed into the field (country prefix
// dropped); a refusal or another kind of value changes nothing.
TEST_F(PhoneRechargeTests, ContactNumberFillsTheField)
{
    routeRecharge();
    openPhonePage();
    auto picker = std::make_shared<RecordingContactsPicker>(std::make_shared<SDKCallLog>());
    ContactsPicker::setShared(picker);
    picker->picked = ContactProperty { ContactProperty::Kind::phoneNumber, "+86 138 1234 5678" };
    ASSERT_TRUE(driver->tap(*page->contentView->addressBookButton));
    ASSERT_TRUE(waitUntil([&] { return field()->text() == "138 1234 5678"; }));
    EXPECT_TRUE(waitForRequests(phoneInfoPath, 1));

    page->contentView->enterNumber("");
    picker->grantsAccess = false;
    page->vm->requestContactsAccess();
    settle();
    EXPECT_EQ(field()->text(), "");
    page->vm->contactPickerDidSelectContactProperty(ContactProperty { ContactProperty::Kind::emailAddress, "a@b.c" });
    EXPECT_EQ(field()->text(), "");
    ContactsPicker::setShared(nullptr);
}

// Tests the order: the number and denomination checks, then the order with the digits, type "1"
// and the face value in fen, and the cashier for kind 4.
TEST_F(PhoneRechargeTests, OrderGoesToTheCashier)
{
    routeRecharge();
    routeData(phoneOrderPath, JSON::object({ { "orderNo", "P77" } }));
    openPhonePage();
    ASSERT_TRUE(driver->tap(*page->submitButton));
    EXPECT_EQ(visibleToastText(), "请输入正确的手机号");
    advance(1.5);
    page->contentView->enterNumber("23812345678");
    page->contentView->collectionView->selectPrice.accept(JSON::null());
    ASSERT_TRUE(driver->tap(*page->submitButton));
    EXPECT_EQ(visibleToastText(), "请选择要充值的面额");
    advance(1.5);
    page->contentView->collectionView->selectRow(1);
    ASSERT_TRUE(driver->tap(*page->submitButton));
    ASSERT_TRUE(waitUntil([&] { return std::dynamic_pointer_cast<MMPayViewController>(topScreen()) != nullptr; }));
    const auto order = server.requestsTo(phoneOrderPath).at(0);
    EXPECT_EQ(order.formValue("phoneNo"), "23812345678");
    EXPECT_EQ(order.formValue("type"), "1");
    EXPECT_EQ(order.formValue("money"), "5000");
    EXPECT_EQ(server.requestsTo(payInfoPath).at(0).formValue("type"), "4");
    EXPECT_EQ(std::dynamic_pointer_cast<MMPayViewController>(topScreen())->viewModel->type, "4");
}

} // namespace
