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
#include "app/Class/Home/ReaCenter/MobileRecharge/MobileNumberField.h"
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

    std::shared_ptr<MobileNumberField> field() const { return page->contentView->textField; }

    // The page's number is no mobile number: it is not looked up, and submit refuses it.
    void expectNoNumberToOrder()
    {
        settle();
        EXPECT_TRUE(server.requestsTo(phoneInfoPath).empty());
        ASSERT_TRUE(driver->tap(*page->submitButton));
        EXPECT_EQ(visibleToastText(), "请输入正确的手机号");
        EXPECT_TRUE(server.requestsTo(phoneOrderPath).empty());
        advance(1.5);
    }

    std::shared_ptr<MMMobileRechargeCollectionViewCell> cell(int item) const
    {
        return std::dynamic_pointer_cast<MMMobileRechargeCollectionViewCell>(
            page->contentView->collectionView->cellForItemAtIndexPath(IndexPath::forItem(item, 0)));
    }

    std::shared_ptr<MMMobileRechargeViewController> page;
};

// Tests the number field's typing: the number pad's digits grouped 3-4-4 as they come (other keys
// type nothing), typing stops at eleven digits, deletions are always allowed and regrouped (also in
// the middle), and the eleventh digit ends the editing and hands the number to the page.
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
    number->setSelectedRange({ 1, 0 });
    ASSERT_TRUE(driver->deleteBackward(*number));
    EXPECT_EQ(number->text(), "381 23") << "the spaces are counted again from the digits";

    number->setText("");
    ASSERT_TRUE(driver->typeText(*number, "1381234567"));
    EXPECT_TRUE(number->isFirstResponder());
    EXPECT_EQ(page->vm->mobile.value(), "138 1234 567");
    ASSERT_TRUE(driver->typeText(*number, "8"));
    EXPECT_EQ(number->text(), "138 1234 5678");
    EXPECT_FALSE(number->isFirstResponder());
    EXPECT_EQ(page->vm->mobile.value(), "138 1234 5678");
    ASSERT_TRUE(driver->typeText(*number, "9"));
    EXPECT_EQ(number->text(), "138 1234 5678") << "a twelfth digit is refused";
    ASSERT_TRUE(driver->deleteBackward(*number));
    EXPECT_EQ(number->text(), "138 1234 567");
}

// Tests pastes as the entry rule takes them: the text before the paste counts, not the paste, so a
// paste into a field of at most ten digits goes in whole (twelve digits give 14 characters, which
// end the editing but make no number to order), and one into a full field is refused.
TEST_F(PhoneRechargeTests, PasteIsTakenWholeWhileTheFieldHasRoom)
{
    routeRecharge();
    openPhonePage();
    auto number = field();
    ASSERT_TRUE(driver->pasteText(*number, "138123456789"));
    EXPECT_EQ(number->text(), "138 1234 56789");
    EXPECT_FALSE(number->isFirstResponder());
    EXPECT_EQ(page->vm->mobile.value(), "138 1234 56789");
    expectNoNumberToOrder();

    number->setText("138 1234 567");
    ASSERT_TRUE(driver->pasteText(*number, "8-9"));
    EXPECT_EQ(number->text(), "138 1234 5678-9") << "nothing but the spaces is filtered from a paste";
    number->setText("138 1234 5678");
    EXPECT_FALSE(driver->pasteText(*number, "9"));
    EXPECT_EQ(number->text(), "138 1234 5678");
}

// Tests an input method in the number field: what it composes shows as composing text and is no
// edit yet (not regrouped, not the page's number, no completion); its commit goes in with its
// digits only, so committed letters or characters take the composition out again.
TEST_F(PhoneRechargeTests, InputMethodCommitsOnlyDigits)
{
    routeRecharge();
    openPhonePage();
    auto number = field();
    ASSERT_TRUE(driver->typeText(*number, "1381234"));
    for (const char* composed : { "z", "zh", "zho", "zhon", "zhong" })
        ASSERT_TRUE(driver->compose(*number, composed));
    EXPECT_EQ(number->text(), "138 1234zhong");
    EXPECT_EQ(number->markedText(), "zhong");
    EXPECT_EQ(page->vm->mobile.value(), "138 1234");
    ASSERT_TRUE(driver->deleteBackward(*number));
    EXPECT_EQ(number->markedText(), "zhon");
    ASSERT_TRUE(driver->commitComposition(*number, "中"));
    EXPECT_EQ(number->text(), "138 1234");
    EXPECT_FALSE(number->markedTextRange());
    EXPECT_EQ(page->vm->mobile.value(), "138 1234");

    // Ending the editing commits what is composed, as the number pad types it.
    ASSERT_TRUE(driver->compose(*number, "a9"));
    EXPECT_TRUE(number->resignFirstResponder());
    EXPECT_EQ(number->text(), "138 1234 9");
    EXPECT_FALSE(number->markedTextRange());
    ASSERT_TRUE(driver->deleteBackward(*number));

    // A full-width digit is no digit of the number pad; the method's ASCII digits are.
    ASSERT_TRUE(driver->compose(*number, "wu"));
    ASSERT_TRUE(driver->commitComposition(*number, "\xEF\xBC\x95"));
    EXPECT_EQ(number->text(), "138 1234");
    ASSERT_TRUE(driver->compose(*number, "5678"));
    EXPECT_EQ(number->text(), "138 12345678");
    EXPECT_TRUE(number->isFirstResponder()) << "composing text completes nothing";
    ASSERT_TRUE(driver->commitComposition(*number, "5678"));
    EXPECT_EQ(number->text(), "138 1234 5678");
    EXPECT_FALSE(number->isFirstResponder());
    EXPECT_EQ(page->vm->mobile.value(), "138 1234 5678");
    EXPECT_TRUE(waitForRequests(phoneInfoPath, 1));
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

// Tests the contacts: a granted picker's phone number goes through the field's typing path as it
// is written, so the grouping counts its "+" and its spaces go ("+86 138 1234 5678" shows as 16
// characters, is not looked up and is refused on submit); a refusal or another kind of value
// changes nothing.
TEST_F(PhoneRechargeTests, ContactNumberFillsTheField)
{
    routeRecharge();
    openPhonePage();
    auto picker = std::make_shared<RecordingContactsPicker>(std::make_shared<SDKCallLog>());
    ContactsPicker::setShared(picker);
    picker->picked = ContactProperty { ContactProperty::Kind::phoneNumber, "138 1234 5678" };
    ASSERT_TRUE(driver->tap(*page->contentView->addressBookButton));
    ASSERT_TRUE(waitUntil([&] { return field()->text() == "138 1234 5678"; }));
    EXPECT_TRUE(waitForRequests(phoneInfoPath, 1));

    server.clearRequests();
    picker->picked = ContactProperty { ContactProperty::Kind::phoneNumber, "+86 138 1234 5678" };
    ASSERT_TRUE(driver->tap(*page->contentView->addressBookButton));
    ASSERT_TRUE(waitUntil([&] { return field()->text() == "+86 1381 2345678"; })) << field()->text();
    EXPECT_EQ(page->vm->mobile.value(), "+86 1381 2345678");
    EXPECT_FALSE(field()->isFirstResponder());
    expectNoNumberToOrder();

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
