#pragma once

#include "platform/ui/UIView.h"

#include <memory>
#include <string>

class UIImageView;
class UILabel;

enum class UITableViewCellStyle { Default, Value1, Value2, Subtitle };
enum class UITableViewCellSelectionStyle { None, Blue, Gray, Default };
enum class UITableViewCellAccessoryType { None, DisclosureIndicator, DetailDisclosureButton, Checkmark, DetailButton };
enum class UITableViewCellEditingStyle { None, Delete, Insert };

// A row of a table. Subclasses put their views in contentView (interface files build them there).
// The standard labels and image view are made on first use and laid out by the cell style. A cell
// taken from the reuse queue gets prepareForReuse before the data source configures it again.
// The table draws the separator line at the bottom of each cell and marks the selected row.
class UITableViewCell : public UIView {
public:
    static std::shared_ptr<UITableViewCell> create(UITableViewCellStyle style = UITableViewCellStyle::Default,
                                                   const std::string& reuseIdentifier = {});
    UITableViewCell(UITableViewCellStyle style, const std::string& reuseIdentifier);
    // For cells built by interface files and subclasses made with a frame.
    explicit UITableViewCell(const CGRect& frame = CGRectZero);

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(const std::string& identifier) { reuseIdentifier_ = identifier; }
    UITableViewCellStyle style() const { return style_; }

    std::shared_ptr<UIView> contentView() const;
    std::shared_ptr<UILabel> textLabel();
    // None in the default style, as on the platform.
    std::shared_ptr<UILabel> detailTextLabel();
    std::shared_ptr<UIImageView> imageView();

    UITableViewCellAccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(UITableViewCellAccessoryType type);
    std::shared_ptr<UIView> accessoryView() const { return accessoryView_; }
    void setAccessoryView(const std::shared_ptr<UIView>& view);
    UITableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(UITableViewCellSelectionStyle style);
    UIEdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(const UIEdgeInsets& inset);

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated = false);

    // Called when the cell is taken from the reuse queue, before it is configured again.
    virtual void prepareForReuse();

    void layoutSubviews() override;
    void draw(CGContext& context, const CGRect& rect) override;
    void didCreate() override { attachParts(); }
    void didMoveToSuperview() override { attachParts(); }

    // --- Used by the table ---
    void setSeparatorAppearance(bool visible, const UIColor& color);

    static constexpr CGFloat accessoryWidth = 38;

private:
    void setUpContentView();
    // A view cannot adopt subviews in its constructor; its parts join it once it is shared.
    void attachParts() const;
    void layoutStandardViews(const CGRect& area);
    bool showsSelection() const;

    std::string reuseIdentifier_;
    UITableViewCellStyle style_ = UITableViewCellStyle::Default;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UIView> separatorView_;
    std::shared_ptr<UILabel> textLabel_;
    std::shared_ptr<UILabel> detailTextLabel_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UIView> accessoryView_;
    UITableViewCellAccessoryType accessoryType_ = UITableViewCellAccessoryType::None;
    UITableViewCellSelectionStyle selectionStyle_ = UITableViewCellSelectionStyle::Default;
    UIEdgeInsets separatorInset_{0, 15, 0, 0};
    bool selected_ = false;
    bool highlighted_ = false;
};
