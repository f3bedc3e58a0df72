#pragma once

class HandlerTable;

// Each group adds the routes of one controller or one kind of page.
void addUserHandlers(HandlerTable& table);
void addUserCenterHandlers(HandlerTable& table);
void addCommonHandlers(HandlerTable& table);
void addCommodityHandlers(HandlerTable& table);
// The goods list's share of /api/Commodity; added by addCommodityHandlers.
void addCommodityListHandlers(HandlerTable& table);
// The listing pages' code check of /api/Commodity; added by addCommodityHandlers.
void addListingCodeHandlers(HandlerTable& table);
void addHistoryHandlers(HandlerTable& table);
// The fund records and their totals.
void addFundHandlers(HandlerTable& table);
// The goods list's actions: adverts, retail offers, product records, favourites, cart.
void addProductActionHandlers(HandlerTable& table);
// The product records, favourites and the cart; added by addProductActionHandlers.
void addProductDetailHandlers(HandlerTable& table);
// The cart: its goods per server, their removal and the check-out of several goods.
void addCartHandlers(HandlerTable& table);
void addPageHandlers(HandlerTable& table);
// Paying orders: the cashier's data, balance and outside payments, the status after a payment.
void addOrderPaymentHandlers(HandlerTable& table);
// The Me tab: order counters, advertisements, favourites lists, trade choices, online state and
// feedback.
void addMeHandlers(HandlerTable& table);
// The user's messages.
void addMessageHandlers(HandlerTable& table);
// The order lists: bought, sold, phone and card orders, unread messages, the search's games.
void addOrderListHandlers(HandlerTable& table);
// The order lists' buttons: receipt, not received, praise, buying again, delayed payout.
void addOrderActionHandlers(HandlerTable& table);
// Game-account orders: the purchase confirmation and the account's data.
void addAccountOrderHandlers(HandlerTable& table);
// The order chat page and the chat screen's requests.
void addChatHandlers(HandlerTable& table);
// The seller's listings: their lists, operations and orders in trade, the filter's games, and the
// publish and modify pages' form.
void addListingHandlers(HandlerTable& table);
// Registration and the partner (QQ, WeChat) login.
void addRegistrationHandlers(HandlerTable& table);
// The password flow's checks and new password, and the fingerprint-payment switch.
void addPasswordHandlers(HandlerTable& table);
// The WeChat open platform's API host, which the demo plays too.
void addWeChatHostHandlers(HandlerTable& table);
// The wallet: fingerprint state, phone and WeChat binding, deposits, banks, top-ups and the
// payment service's notices (added with addPaymentNoticeHandlers).
void addWalletHandlers(HandlerTable& table);
// The address the payment service reports paid top-ups and order payments to.
void addPaymentNoticeHandlers(HandlerTable& table);
// Withdrawals: information, fee, application, detail and a refused card entered again.
void addWithdrawalHandlers(HandlerTable& table);
// Payout accounts: the first binding with a code and later changes.
void addPayoutAccountHandlers(HandlerTable& table);
// The order detail pages: goods order records and logs, complaints, card, phone and video orders.
void addOrderDetailHandlers(HandlerTable& table);
// The recharge centre: game cards, phone credit and video memberships, and their orders.
void addRechargeHandlers(HandlerTable& table);
// The seller guarantee, the identity certification's ID pictures and the credit certification
// with its Alipay page.
void addCertificationHandlers(HandlerTable& table);
// The user-centre page where a user without a bound phone or WeChat binds a phone number.
void addBindMobileHandlers(HandlerTable& table);
// The daily check-in page of the Me page's advert.
void addCheckInHandlers(HandlerTable& table);
