#pragma once

class UIPickerView;

// How many wheels (components) a picker has and how many rows each. Held weakly by the picker.
class UIPickerViewDataSource {
public:
    virtual ~UIPickerViewDataSource() = default;
    virtual int numberOfComponentsInPickerView(UIPickerView& pickerView) = 0;
    virtual int pickerViewNumberOfRowsInComponent(UIPickerView& pickerView, int component) = 0;
};
