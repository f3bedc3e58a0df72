#pragma once

#include "platform/ui/UIView.h"

#include <memory>
#include <string>

class UILabel;

// A section header or footer of a table, recycled like cells. Subclasses add their views to
// contentView; the text label is made on first use.
class UITableViewHeaderFooterView : public UIView {
public:
    static std::shared_ptr<UITableViewHeaderFooterView> create(const std::string& reuseIdentifier = {});
    explicit UITableViewHeaderFooterView(const std::string& reuseIdentifier = {});

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(const std::string& identifier) { reuseIdentifier_ = identifier; }
    std::shared_ptr<UIView> contentView() const;
    std::shared_ptr<UILabel> textLabel();

    virtual void prepareForReuse() {}
    void layoutSubviews() override;
    void didCreate() override { attachParts(); }
    void didMoveToSuperview() override { attachParts(); }

private:
    // A view cannot adopt subviews in its constructor; the content view joins it once it is shared.
    void attachParts() const;

    std::string reuseIdentifier_;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_;
};
