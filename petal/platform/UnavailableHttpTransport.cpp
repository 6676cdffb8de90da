/*
 * Fails each exchange with the stored reason, before start returns.
 */
#include "UnavailableHttpTransport.h"

namespace petal {

void UnavailableHttpTransport::start(HttpExchange /*exchange*/, Completion done) {
    HttpExchangeResult result;
    result.error = why_;
    done(std::move(result));
}

}  // namespace petal
