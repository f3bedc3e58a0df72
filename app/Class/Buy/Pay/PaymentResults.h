#pragma once

#include "platform/foundation/JSON.h"

// How the outside payment services' results read, for every screen that pays through them.

// What an Alipay result dictionary says: paid ("9000"); failed ("4000", or "6002" for the network),
// shown as "支付失败"; no dictionary at all, shown as "支付宝异常"; anything else (cancelled "6001",
// still processing, unknown) needs no word.
enum class AlipayOutcome { paid, failed, noResult, silent };
AlipayOutcome alipayOutcome(const JSON& result);

// Whether the aggregated payment's result says paid: "pState" an integer equal to 210.
bool aggregatedPaymentSucceeded(const JSON& result);
