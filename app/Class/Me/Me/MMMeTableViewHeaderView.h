#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewHeaderFooterView.h"

class UIImageView;

// The big advertisement above the Me page's bought orders: its picture fills the header ("adv"
// until the table gives it the advertisement data), and a tap hands the advertisement back.
// Built in code, registered by class under "MMMeTableViewHeaderView".
class MMMeTableViewHeaderView : public UITableViewHeaderFooterView {
public:
    static constexpr const char* reuseIdentifierName = "MMMeTableViewHeaderView";

    explicit MMMeTableViewHeaderView(const std::string& reuseIdentifier);

    std::function<void(const JSON& advertisement)> callBack;
    std::shared_ptr<UIImageView> imageView;
    // The Me page's advertisement data; none until the table sets it.
    std::optional<JSON> model;

    // Loads the "personalBig" picture of `model`; an address that is no URL leaves the image.
    virtual void setupAdvertisement();
    virtual void addImageTap();
    virtual void imageClick();
    virtual void makeImageView();

    void didCreate() override;
};
