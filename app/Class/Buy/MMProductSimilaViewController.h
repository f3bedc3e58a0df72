#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMProductSimilarTableView;
class MMProductSimilarView;
class MMProductSimilarViewModel;

// The similar-goods screen ("找相似"): the reference product as a card at the top and, below it,
// the paged list of goods like it. The opener sets the view model's game, goods type, area and
// server and its `model` (the reference row) before showing it; the view model does the rest.
class MMProductSimilaViewController : public MMBaseViewController {
public:
    static void registerInterfaces();

    MMProductSimilaViewController();

    const std::shared_ptr<MMProductSimilarViewModel> viewModel;
    std::shared_ptr<MMProductSimilarTableView> tableView;
    std::shared_ptr<MMProductSimilarView> prouctView;

    void setupUI() override;
    void viewDidLoad() override;
    // The card first: the table hangs below it.
    virtual void setupProductView();
    virtual void setupTableView();
};
