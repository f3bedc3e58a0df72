#pragma once

#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"

class KSMMOrderRouteViewController;

// The model of the order route: it loads the order's whole status log for each order number it
// is given ("/api/Order/orderLogList") and keeps it newest first.
class KSMMOrderRouteViewModel : public std::enable_shared_from_this<KSMMOrderRouteViewModel> {
public:
    // Inputs: the order's number and the goods' title.
    rx::Variable<std::string> orderNo { std::string() };
    rx::Variable<std::string> orderTitle { std::string() };
    // The log entries, newest first (JSON null until a log has loaded).
    rx::Variable<JSON> datas { JSON::null() };
    std::weak_ptr<KSMMOrderRouteViewController> vc;

    // Binds the inputs to the header and the log to the table (`vc` must be set).
    virtual void setup();
    virtual void loadOrderLog();
    // The server lists the log oldest first: the entries are kept the other way round.
    virtual void orderLogDidLoad(const JSON& data);
    virtual ~KSMMOrderRouteViewModel() = default;

private:
    rx::DisposeBag bag_;
};
