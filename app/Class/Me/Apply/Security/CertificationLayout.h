#pragma once

#include <memory>

#include "platform/ui/Geometry.h"

class UILabel;
class UIView;

// The parts both certification pages show: the three steps at the top and the identity rows.

struct CertificationSteps {
    std::shared_ptr<UIView> view;
    std::shared_ptr<UILabel> label1;
    std::shared_ptr<UILabel> label2;
    std::shared_ptr<UILabel> label3;
};

// A white band at the top of `root` with the three numbered steps (身份信息, 上传证件, 信用认证);
// the steps up to `reached` (1 to 3) are marked in the theme colour, the rest in grey.
CertificationSteps addCertificationSteps(UIView& root, int reached);

struct IdentityRows {
    std::shared_ptr<UIView> view;
    std::shared_ptr<UILabel> nameLabel;
    std::shared_ptr<UILabel> cardNoLabel;
};

// Two white rows "姓名" and "身份证号" with their value labels, 10 points below `above`.
IdentityRows addIdentityRows(UIView& root, const std::shared_ptr<UIView>& above);
