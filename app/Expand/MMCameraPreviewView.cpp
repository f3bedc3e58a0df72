#include "app/Expand/MMCameraPreviewView.h"

#include "app/Expand/MMMetrics.h"
#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/CGPath.h"

MMCameraPreviewView::MMCameraPreviewView(const CGRect& frame)
    : UIView(frame)
{
}

CGRect MMCameraPreviewView::cardWindowFrame(CGFloat screenWidth, CGFloat previewHeight)
{
    // An ID-1 card is 85.6 by 54 millimetres; upright, its height is 856/540 of its width.
    const CGFloat width = screenWidth - 2 * cardSideInset;
    const CGFloat height = width / 540 * 856;
    return { cardSideInset, (previewHeight - bottomBarHeight - height) * 0.5, width, height };
}

CGRect MMCameraPreviewView::cardWindowFrame() const { return cardWindowFrame(kScreenWidth(), bounds().size.height); }

void MMCameraPreviewView::didCreate()
{
    setBackgroundColor(UIColor::black());
    previewLayer = CALayer::create();
    previewLayer->setBackgroundColor(UIColor::black());
    layer().addSublayer(previewLayer);
    maskLayer = CAShapeLayer::create();
    maskLayer->setFillRule(CGPathFillRule::EvenOdd);
    maskLayer->setFillColor(UIColor(0, 0, 0, 0.5));
    layer().addSublayer(maskLayer);
}

void MMCameraPreviewView::layoutSubviews()
{
    UIView::layoutSubviews();
    previewLayer->setFrame(bounds());
    maskLayer->setFrame(bounds());
    CGPath path = CGPath::rect(previewLayer->bounds());
    path.addRect(cardWindowFrame());
    maskLayer->setPath(path);
}
