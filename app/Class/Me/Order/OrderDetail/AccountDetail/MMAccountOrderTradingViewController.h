#pragma once

#include <functional>
#include <memory>

#include "app/Class/Me/Order/OrderDetail/AccountDetail/AccountOrderPage.h"
#include "platform/ui/UICollectionViewDataSource.h"
#include "platform/ui/UICollectionViewDelegate.h"

class MMProductImageListWindow;
class NSLayoutConstraint;
class UICollectionView;

// The page of a game-account order whose account is being handed over: the steps (3 and 4 lit
// as the trade goes on), one of three panels telling the buyer what comes next (confirm the
// purchase; the hand-over's status; the changed account with the button that leads to its
// data), the order's ID pictures, the verification result, the order's facts and the agent with
// the QQ copy button. Made from the interface file of its class name by the game-account order
// centre, which fills `data` and sets the two closures.
class MMAccountOrderTradingViewController : public AccountOrderPage,
                                            public UICollectionViewDataSource,
                                            public UICollectionViewDelegate {
public:
    static constexpr const char* interfaceName = "MMAccountOrderTradingViewController";
    // A panel's height constraint holds at this priority to fold the panel away; the shown
    // panel's is put below its content's, so the panel takes its natural height.
    static constexpr UILayoutPriority foldedPanel = 999;
    static constexpr UILayoutPriority openPanel = 1;
    static void registerInterface();

    MMAccountOrderTradingViewController();

    // The confirm-purchase button.
    std::function<void()> callBack;
    // After the user confirmed the account alert.
    std::function<void()> getCallBack;
    // The picture browser while it is open.
    std::shared_ptr<MMProductImageListWindow> imageList;

    std::weak_ptr<UIView> l2Line;
    std::weak_ptr<UILabel> l1Label;
    std::weak_ptr<UILabel> l2Label;
    std::weak_ptr<UILabel> l3;
    std::weak_ptr<UIView> l3Line;
    std::weak_ptr<UILabel> l3DesLabel;
    std::weak_ptr<UILabel> l4;
    std::weak_ptr<UIView> l4Line;
    std::weak_ptr<UILabel> l4DesLabel;
    std::weak_ptr<NSLayoutConstraint> contentWidth;
    std::weak_ptr<UIView> contentView;
    std::weak_ptr<UIView> buyBackView;
    std::weak_ptr<NSLayoutConstraint> buyHeightC;
    std::weak_ptr<UILabel> buyLabel;
    std::weak_ptr<UIButton> buyButton;
    std::weak_ptr<UIView> orderBackView;
    std::weak_ptr<NSLayoutConstraint> orderHeightC;
    std::weak_ptr<UILabel> orderStatusLabel;
    std::weak_ptr<UIView> accounttBackView;
    std::weak_ptr<NSLayoutConstraint> accountHeightC;
    std::weak_ptr<UILabel> accountTitleLabel;
    std::weak_ptr<UILabel> accountDesLabel;
    std::weak_ptr<UIButton> getAccountButton;
    std::weak_ptr<UICollectionView> collectionView;
    std::weak_ptr<UILabel> verResultLabel;
    std::weak_ptr<UILabel> QQLabel;
    std::weak_ptr<UIButton> copyButton;

    void setupUI() override;
    void bindViewModel() override;
    // Opens the picture browser over the record's ID pictures, at the first.
    void openImageList();
    // Shows the record in `data`.
    void showOrder();
    void buyButtonClick();
    // The account alert; a confirmation runs getCallBack. Waits until the user answers.
    void getButtonClick();

    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& collectionView,
        const IndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    enum class Panel { buy, order, account, none };
    void showPanel(Panel panel);
    void lightStep(int step);
};
