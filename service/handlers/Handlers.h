#pragma once

class HandlerTable;

// Each group adds the routes of one controller or one kind of page.
void addUserHandlers(HandlerTable& table);
void addUserCenterHandlers(HandlerTable& table);
void addCommonHandlers(HandlerTable& table);
void addCommodityHandlers(HandlerTable& table);
void addPageHandlers(HandlerTable& table);
