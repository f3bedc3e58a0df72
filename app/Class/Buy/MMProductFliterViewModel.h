#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Buy/ProductFilterRules.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/PublishSubject.h"
#include "platform/rx/Variable.h"

class MMProductFliterCollectionView;
class MMProductFliterViewController;

// The filter screen's model. The goods list sets the inputs (the game, goods type, area and
// server, and the choices of its last filter) before the screen shows; the model asks for the
// option groups and the services, hands them to the panel once both have answered, resets the
// panel, and on done checks the price range and hands the list its new filter through callBack.
class MMProductFliterViewModel : public std::enable_shared_from_this<MMProductFliterViewModel> {
public:
    std::function<void(const ProductFilterResult&)> callBack;
    std::weak_ptr<MMProductFliterViewController> vc;
    std::string gameId;
    rx::Variable<std::string> gameTypeId { std::string() };
    std::string gameArea;
    std::string gameService;
    // The price bounds as the list had them; the panel holds the edited ones.
    rx::Variable<std::string> lowPrice { std::string() };
    rx::Variable<std::string> highPrice { std::string() };
    std::optional<OptionChoices> sxData;
    std::optional<std::vector<std::string>> selectedFliter;
    rx::PublishSubject<JSON> dataSingal;
    rx::PublishSubject<JSON> fliterSingal;
    JSON b = JSON::null();

    static constexpr const char* waitingText = "请稍等...";

    // Once, when the screen's view has loaded.
    void setup();
    // The done button.
    void applyFilter();
    // The reset button: prices, trade type and options cleared; the chosen services stay.
    void resetFilter();
    void loadServices();
    void loadAccountFilter();

    // Whether the panel's choices are those the screen was opened with.
    bool choicesUnchanged(const MMProductFliterCollectionView& panel) const;
    // The result of done for the panel's choices (changed).
    static ProductFilterResult resultOf(const MMProductFliterCollectionView& panel);

private:
    std::shared_ptr<MMProductFliterCollectionView> panel() const;
    void close();
    void receiveGroups(const JSON& groups);
    void trackPriceChange(const MMProductFliterCollectionView& panel) const;
};
