/*
 * Registers the interface files of the status menu, the listing card and the filter screen,
 * through each class's own registerInterface.
 */
#include "app/Class/Me/Release/ReleaseModule.h"

#include "app/Class/Me/Release/MMReleaseSearchViewController.h"
#include "app/Class/Me/Release/View/MMReleaseHeaderMenu.h"
#include "app/Class/Me/Release/View/MMReleaseTableViewCell.h"

void registerReleaseModule()
{
    MMReleaseHeaderMenu::registerInterface();
    MMReleaseTableViewCell::registerInterface();
    MMReleaseSearchViewController::registerInterface();
}
