#pragma once

#include "platform/net/HttpClient.h"
#include "platform/scene/Routine.h"

/// The application's HTTP client. Its settings are `promotion.caFile` and `http.stallTimeout`; of local and private
/// addresses it reaches only `promotion.host` on `promotion.port`.
namespace nextstop::Http {

/// Waits for the reply and leaves it in `result`, which belongs to the awaiting routine. Stopping that routine cancels
/// the request.
Routine Fetch(HttpRequest request, HttpTransfer& result);
bool IsBusy();

}  // namespace nextstop::Http
