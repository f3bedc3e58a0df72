#pragma once

#include <memory>
#include <string>

#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

// Registers an interface file whose only content is the screen's empty root view, for screens
// made from a file whose layout another issue builds: they load as the app expects meanwhile.
template <class Screen>
void registerPlainScreenInterface(const std::string& name)
{
    InterfaceRegistry::shared().registerOwnedInterface<Screen>(name,
        [](const std::shared_ptr<Screen>& owner) -> InterfaceRegistry::Objects {
            auto root = UIView::create(UIScreen::main().bounds());
            if (owner)
                owner->setView(root);
            return { root };
        });
}

// Registers an interface file whose root view holds one table of class Table filling it, handed to
// the screen's `tableView` outlet (a weak pointer to Table).
template <class Screen, class Table>
void registerTableScreenInterface(const std::string& name)
{
    InterfaceRegistry::shared().registerOwnedInterface<Screen>(name,
        [](const std::shared_ptr<Screen>& owner) -> InterfaceRegistry::Objects {
            auto root = UIView::create(UIScreen::main().bounds());
            auto table = UIView::make<Table>();
            root->addSubview(table);
            makeConstraints(table, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
            if (owner) {
                owner->setView(root);
                owner->tableView = table;
            }
            return { root };
        });
}
