#pragma once

#include <span>
#include <string>
#include <string_view>

// Every address of the marketplace's servers that the app calls or opens: the API service's JSON
// endpoints, the order and publishing pages of the web host, one page of the user-centre host and
// the order chat page. No other code joins a host and a path.
//
// Each entry is a function returning its URL text, built on the first read from the host bases of
// Settings (the code adds the "/app" folder of the page hosts) and fixed after that; reads from
// several threads at once build it once. Callers may append a query of their own; the chat page's
// entry already holds one ("?view=2"), so its callers go on with "&".

// The server an entry lives on, and the folder the entry's path starts from.
enum class EndpointHost {
    api,           // the API service, paths "/api/Controller/action"
    webApp,        // the web host's "/app" pages
    userCenterApp, // the user-centre host's "/app" pages
    chat,          // the chat host
};

// One row of the table: the entry's name, its host and its path below the host's folder.
struct EndpointEntry {
    std::string_view name;
    EndpointHost host;
    std::string_view path;
};

// The table itself, one X(name, host, path) per entry, in the order of the service's controllers.
#define KSMM_ENDPOINTS(X) \
    X(apiUserIsNeedCodeForLogin, api, "/api/User/isNeedCodeForLogin") \
    X(apiUserUserLogin, api, "/api/User/userLogin") \
    X(apiUserGetImageCode, api, "/api/User/getImageCode") \
    X(apiUserFindPswCheck, api, "/api/User/findPswCheck") \
    X(apiUserSendPhoneCode, api, "/api/User/sendPhoneCode") \
    X(apiUserSendWechatCode, api, "/api/User/sendWechatCode") \
    X(apiUserFindPswCheckCode, api, "/api/User/findPswCheckCode") \
    X(apiUserFindPswUpdatePsw, api, "/api/User/findPswUpdatePsw") \
    X(apiUserIsNeedCodeForReg, api, "/api/User/isNeedCodeForReg") \
    X(apiUserUserReg, api, "/api/User/userReg") \
    X(apiUserPartnerLogin, api, "/api/User/partnerLogin") \
    X(apiUserCenterGetUserInfo, api, "/api/UserCenter/getUserInfo") \
    X(apiUserCenterUserYaJinList, api, "/api/UserCenter/userYaJinList") \
    X(apiUserCenterFeedBack, api, "/api/UserCenter/feedBack") \
    X(apiUserCenterOrderCount, api, "/api/UserCenter/OrderCount") \
    X(apiUserCenterUserCommotidyList, api, "/api/UserCenter/userCommotidyList") \
    X(apiUserCenterOperCommoditys, api, "/api/UserCenter/operCommoditys") \
    X(apiUserCenterUpdateUserOnlineState, api, "/api/UserCenter/updateUserOnlineState") \
    X(apiUserCenterGetUserChoose, api, "/api/UserCenter/getUserChoose") \
    X(apiUserCenterManageUserChoose, api, "/api/UserCenter/manageUserChoose") \
    X(apiUserCenterAddNewCZOrder, api, "/api/UserCenter/addNewCZOrder") \
    X(apiUserCenterAccountRecordList, api, "/api/UserCenter/accountRecordList") \
    X(apiUserCenterGetUserAccounts, api, "/api/UserCenter/getUserAccounts") \
    X(apiUserCenterWithdrawApply, api, "/api/UserCenter/WithdrawApply") \
    X(apiUserCenterWithdrawApplyInfo, api, "/api/UserCenter/WithdrawApplyInfo") \
    X(apiUserCenterEditBankCardNo, api, "/api/UserCenter/EditBankCardNo") \
    X(apiUserCenterGetTxInfo, api, "/api/UserCenter/getTxInfo") \
    X(apiUserCenterWithdrawCharge, api, "/api/UserCenter/WithdrawCharge") \
    X(apiUserCenterGetBankList, api, "/api/UserCenter/GetBankList") \
    X(apiUserCenterGetMobileWeChat, api, "/api/UserCenter/GetMobileWeChat") \
    X(apiUserCenterEditBankCard, api, "/api/UserCenter/EditBankCard") \
    X(apiUserCenterSetWithdrawInfo, api, "/api/UserCenter/SetWithdrawInfo") \
    X(apiUserCenterIsFingerprintValidate, api, "/api/UserCenter/IsFingerprintValidate") \
    X(apiUserCenterOpenFingerprintValidate, api, "/api/UserCenter/OpenFingerprintValidate") \
    X(apiUserCenterCloseFingerprintValidate, api, "/api/UserCenter/CloseFingerprintValidate") \
    X(apiUserCenterGetApplyCertifyStatus, api, "/api/UserCenter/getApplyCertifyStatus") \
    X(apiUserCenterUserApplyCertify, api, "/api/UserCenter/userApplyCertify") \
    X(apiUserCenterGetZMCertifyState, api, "/api/UserCenter/getZMCertifyState") \
    X(apiUserCenterZmcertAdd, api, "/api/UserCenter/zmcertAdd") \
    X(apiUserCenterZmcertQuery, api, "/api/UserCenter/zmcertQuery") \
    X(apiUserCenterUploadImage, api, "/api/UserCenter/uploadImage") \
    X(apiUserCenterGetTradingCommodity, api, "/api/UserCenter/getTradingCommodity") \
    X(apiUserCenterGetSellHistoryGameList, api, "/api/UserCenter/GetSellHistoryGameList") \
    X(apiUserCenterGetSellHistoryGameListForSearch, api, "/api/UserCenter/GetSellHistoryGameListForSearch") \
    X(apiUserCenterGetBuyHistoryGameList, api, "/api/UserCenter/GetBuyHistoryGameList") \
    X(apiUserCenterGetBuyHistoryGameListForSearch, api, "/api/UserCenter/GetBuyHistoryGameListForSearch") \
    X(apiUserCenterDelHistoryGame, api, "/api/UserCenter/DelHistoryGame") \
    X(apiOrderOrderList, api, "/api/Order/orderList") \
    X(apiOrderOrderInfo, api, "/api/Order/orderInfo") \
    X(apiOrderOrderLogList, api, "/api/Order/orderLogList") \
    X(apiOrderGetMsgNum, api, "/api/Order/GetMsgNum") \
    X(apiOrderSaveEvaluatePraise, api, "/api/Order/saveEvaluatePraise") \
    X(apiOrderSaveEvaluateComplain, api, "/api/Order/saveEvaluateComplain") \
    X(apiOrderReceiveFailed, api, "/api/Order/ReceiveFailed") \
    X(apiOrderReceiveCompleted, api, "/api/Order/ReceiveCompleted") \
    X(apiOrderReBuy, api, "/api/Order/reBuy") \
    X(apiOrderSendOrderInfoToWebChat, api, "/api/Order/SendOrderInfoToWebChat") \
    X(apiOrderEscortOrderSellerDelivery, api, "/api/Order/EscortOrderSellerDelivery") \
    X(apiOrderDelayOrderInfo, api, "/api/Order/delayOrderInfo") \
    X(apiOrderEsUrl, api, "/api/Order/EsUrl") \
    X(apiOrderConfirmBuy, api, "/api/Order/confirmBuy") \
    X(apiOrderGetMessageInfo, api, "/api/Order/getMessageInfo") \
    X(apiOrderGetPayOrderInfo, api, "/api/Order/getPayOrderInfo") \
    X(apiOrderPayOrderBalance, api, "/api/Order/payOrderBalance") \
    X(apiOrderPayOrderPartner, api, "/api/Order/payOrderPartner") \
    X(apiOrderGetOrderStatus, api, "/api/Order/getOrderStatus") \
    X(apiOrderGetUserCartInfo, api, "/api/Order/GetUserCartInfo") \
    X(apiOrderUpdateCommNumber, api, "/api/Order/UpdateCommNumber") \
    X(apiOrderRemoveCartItems, api, "/api/Order/RemoveCartItems") \
    X(apiOrderToCheckOut, api, "/api/Order/ToCheckOut") \
    X(apiCommodityCheckCodeForModifyCommodity, api, "/api/Commodity/checkCodeForModifyCommodity") \
    X(apiCommodityGetGameList, api, "/api/Commodity/getGameList") \
    X(apiCommodityGetCommodityTypeList, api, "/api/Commodity/getCommodityTypeList") \
    X(apiCommodityGetAreaList, api, "/api/Commodity/getAreaList") \
    X(apiCommodityGetServerList, api, "/api/Commodity/getServerList") \
    X(apiCommodityGetCommodityList, api, "/api/Commodity/getCommodityList") \
    X(apiCommodityGetCommoditySevice, api, "/api/Commodity/getCommoditySevice") \
    X(apiCommodityGetRetailTop, api, "/api/Commodity/getRetailTop") \
    X(apiCommodityCommodityInfo, api, "/api/Commodity/commodityInfo") \
    X(apiCommodityGetAccountFilter, api, "/api/Commodity/getAccountFilter") \
    X(apiCommodityGetHotGames, api, "/api/Commodity/getHotGames") \
    X(apiCommonGetPersonalCenterADList, api, "/api/Common/GetPersonalCenterADList") \
    X(apiCommonGetCommodityADList, api, "/api/Common/GetCommodityADList") \
    X(apiCommonVersionInfo, api, "/api/Common/VersionInfo") \
    X(apiCommonGetShowOrHide, api, "/api/Common/getShowOrHide") \
    X(apiCommonGetHomePageADList, api, "/api/Common/GetHomePageADList") \
    X(apiCommonGetHomeIconAD, api, "/api/Common/GetHomeIconAD") \
    X(apiAppMyFavoriteAddMyFavorite, api, "/api/AppMyFavorite/AddMyFavorite") \
    X(apiAppMyFavoriteDelMyFavorite, api, "/api/AppMyFavorite/DelMyFavorite") \
    X(apiAppMyFavoriteGetMyFavoriteList, api, "/api/AppMyFavorite/GetMyFavoriteList") \
    X(apiAppMyFavoriteGetMyFavoriteListNoUserID, api, "/api/AppMyFavorite/GetMyFavoriteListNoUserID") \
    X(apiNewMessageGetNewMsgTypeNumber, api, "/api/NewMessage/GetNewMsgTypeNumber") \
    X(apiNewMessageGetNewMsgList, api, "/api/NewMessage/GetNewMsgList") \
    X(apiNewMessageToSetReadedAll, api, "/api/NewMessage/ToSetReadedAll") \
    X(apiNewMessageGetLastestMsg, api, "/api/NewMessage/GetLastestMsg") \
    X(apiCardGetPhonePriceList, api, "/api/Card/getPhonePriceList") \
    X(apiCardGetPhoneInfo, api, "/api/Card/getPhoneInfo") \
    X(apiCardGetPhoneCZList, api, "/api/Card/getPhoneCZList") \
    X(apiCardCreateQQOrPhoneOrder, api, "/api/Card/createQQOrPhoneOrder") \
    X(apiCardGetPhoneOrderList, api, "/api/Card/getPhoneOrderList") \
    X(apiCardGetChargeOrderInfo, api, "/api/Card/getChargeOrderInfo") \
    X(apiCardGetHotGame, api, "/api/Card/getHotGame") \
    X(apiCardGetCardPriceList, api, "/api/Card/getCardPriceList") \
    X(apiCardCreateCardOrder, api, "/api/Card/createCardOrder") \
    X(apiCardGetCardOrderList, api, "/api/Card/getCardOrderList") \
    X(apiCardGetCardOrderInfo, api, "/api/Card/getCardOrderInfo") \
    X(apiCardGetCardCZList, api, "/api/Card/getCardCZList") \
    X(apiFilmMemberGetFmServerList, api, "/api/FilmMember/GetFmServerList") \
    X(apiFilmMemberGetFmCommodityList, api, "/api/FilmMember/GetFmCommodityList") \
    X(apiFilmMemberGetCommodityInfo, api, "/api/FilmMember/GetCommodityInfo") \
    X(apiFilmMemberGetFmCommodityNum, api, "/api/FilmMember/GetFmCommodityNum") \
    X(apiFilmMemberCreateFmOrder, api, "/api/FilmMember/CreateFmOrder") \
    X(apiFilmMemberGetFmOrderInfo, api, "/api/FilmMember/GetFmOrderInfo") \
    X(appCreateRetailMallOrderAspx, webApp, "/createRetailMallOrder.aspx") \
    X(appNewCreateMultipleOrdersAspx, webApp, "/newCreateMultipleOrders.aspx") \
    X(appNewCreateAccountOrderAspx, webApp, "/newCreateAccountOrder.aspx") \
    X(appNewCreateSingleOrderAspx, webApp, "/newCreateSingleOrder.aspx") \
    X(appNewPublishAspx, webApp, "/newPublish.aspx") \
    X(appNewGaPublishAspx, webApp, "/newGaPublish.aspx") \
    X(appModifyCommodityAspx, userCenterApp, "/modifyCommodity.aspx") \
    X(chatView2, chat, "/chat?view=2")

#define KSMM_DECLARE_ENDPOINT(name, host, path) const std::string& name();
KSMM_ENDPOINTS(KSMM_DECLARE_ENDPOINT)
#undef KSMM_DECLARE_ENDPOINT

class EndpointTable {
public:
    // Every row, in table order.
    static std::span<const EndpointEntry> entries();
    // The URL of a row, built as the entry functions build it.
    static std::string urlOf(const EndpointEntry& entry);

    // Tests: forgets the built URLs, so the next read builds them from the Settings installed now
    // (a stub server's address). URL texts read before stay valid.
    static void resetForTesting();
};
