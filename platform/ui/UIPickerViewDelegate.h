#pragma once

#include "platform/ui/Geometry.h"

#include <string>

class UIPickerView;

// Titles of a picker's rows, and the user's choices. Held weakly by the picker.
class UIPickerViewDelegate {
public:
    virtual ~UIPickerViewDelegate() = default;
    virtual std::string pickerViewTitleForRow(UIPickerView& /*pickerView*/, int /*row*/, int /*component*/) { return {}; }
    // The user turned a wheel to another row (not sent for selectRow from code).
    virtual void pickerViewDidSelectRow(UIPickerView& /*pickerView*/, int /*row*/, int /*component*/) {}
    // 0 (the default) shares the width equally among the wheels.
    virtual CGFloat pickerViewWidthForComponent(UIPickerView& /*pickerView*/, int /*component*/) { return 0; }
};
