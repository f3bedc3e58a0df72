#include "app/Expand/MMTextField.h"

std::shared_ptr<MMTextField> MMTextField::create(const CGRect& frame) { return UIView::make<MMTextField>(frame); }

MMTextField::MMTextField(const CGRect& frame)
    : UITextField(frame)
{
}

bool MMTextField::canPerformAction(UIEditAction) const { return false; }

bool MMTextField::canPasteItemProviders(const std::vector<std::string>&) const { return false; }
