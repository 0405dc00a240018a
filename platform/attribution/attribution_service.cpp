/*
 * Takes advert impressions and transaction reports for one service key and writes them as trace
 * lines. UseKey has to come before Connect, since Connect settles the connection from the key held
 * at that moment. Impressions arrive through the mediation service's revenuePaid events and count
 * only while connected; transactions are kept either way.
 */
#include "platform/attribution/attribution_service.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/trace.h"
#include "platform/ad_mediation/mediation_service.h"
#include "platform/service_clock/service_settings.h"

namespace platform {

AttributionService::AttributionService() { ReadServiceSettings("attribution", settings); }

AttributionService& AttributionService::Current() { return engine::Engine::Current().Module<AttributionService>(); }

void AttributionService::Connect() {
    connected_ = settings.connects && !key_.empty();
    engine::Trace::Emit(connected_ ? "attribution connected" : "attribution not connected");
}

// Every format's paid impression counts, once however often the game subscribes.
void AttributionService::SubscribeToMediationImpressions() {
    // A second round of subscriptions would run the handler twice per payment and count it twice.
    if (subscribed_) return;
    subscribed_ = true;
    MediationService& mediation = MediationService::Current();
    for (AdFormat format : {AdFormat::Banner, AdFormat::MRec, AdFormat::Interstitial, AdFormat::Rewarded,
                            AdFormat::AppOpen}) {
        mediation.events(format).revenuePaid.Subscribe([this](const AdInfo& info) {
            // Tested at each event, so the game may subscribe before it connects.
            if (!connected_) return;
            ++impressions;
            engine::Trace::Emit(fmt::format("attribution impression {} {}", AdFormatLabel(info.format), info.revenue));
        });
    }
}

void AttributionService::ReportTransaction(AttributionTransaction transaction) {
    // Traced first, because the move below leaves these strings unspecified.
    engine::Trace::Emit(fmt::format("attribution transaction {} {} x{} {}", transaction.productId,
                                    transaction.currencyCode, transaction.quantity, transaction.unitPrice));
    transactions.push_back(std::move(transaction));
}

}  // namespace platform
