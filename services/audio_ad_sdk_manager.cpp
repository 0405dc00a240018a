/*
 * Start subscribes to the two initialisation events, passes on the consent and then initialises
 * the service, and nothing is placed until the service answers. The finished callback creates the
 * icon and hooks up its events, after which ShowIconAd and RemoveAudioAd work on that placement
 * through its key. The publisher id follows separately on a timer. OnDestroy takes back the
 * subscriptions and the shared instance, as the service is reached through Current() and is not
 * owned here.
 */
#include "services/audio_ad_sdk_manager.h"

#include <fmt/format.h>

#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "platform/attribution/attribution_service.h"
#include "platform/audio_ads/audio_ad_service.h"
#include "services/consent_settings.h"

namespace services {

using engine::Debug;
using platform::AudioAdReason;
using platform::AudioAdReasonName;
using platform::AudioAdService;

namespace {

// Spelled with capitals because the log lines are matched word for word, as in "IsAdPlaying
// False".
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// With FirstWins a later copy does not take over the instance, which is why OnDestroy compares
// before it clears.
void AudioAdSdkManager::Awake() { engine::ClaimSingleton(instance, this, engine::SingletonClaim::FirstWins); }

void AudioAdSdkManager::Start() {
    AudioAdService& service = AudioAdService::Current();
    // Both handlers go in before Initialize so that an early answer cannot be missed. The second
    // argument names the owner, which is what UnsubscribeOwner later removes by.
    service.initializationFinished.Subscribe([this] { OnInitializationFinished(); }, this);
    service.initializationFailed.Subscribe([this](const std::string& error) { OnInitializationFailed(error); }, this);
    const ConsentSettings& consent = ConsentSettings::Current();
    // Consent and the do-not-sell flag are set ahead of Initialize, so the service has them from
    // the moment it starts up.
    service.SetConsent(consent.hasUserConsent);
    service.SetDoNotSell(consent.doNotSell);
    service.Initialize(appKey);
    service.OnApplicationPause(false);
    // The id is read when the delay ends, not now, so the publisher user id stays unset for the
    // first five seconds.
    Invoke("SetUserID", 5.0f, [this] { SetUserID(); });
}

void AudioAdSdkManager::OnDestroy() {
    // The initialisation handlers capture this object, so they have to be gone before it is.
    Unsubscribe();
    // Events is checked for null because the component can be destroyed before initialisation has
    // created the icon, or after it failed.
    if (platform::AudioAdPlacementEvents* events = AudioAdService::Current().Events(iconPlacementKey))
        UnsubscribePlacement(*events);
    // A copy that never held the claim leaves the holder's instance in place.
    if (instance.get() == this) instance = nullptr;
}

// Runs on successful initialisation and again from OnDestroy, so the second call usually finds
// nothing left to remove.
void AudioAdSdkManager::Unsubscribe() {
    AudioAdService& service = AudioAdService::Current();
    service.initializationFinished.UnsubscribeOwner(this);
    service.initializationFailed.UnsubscribeOwner(this);
}

void AudioAdSdkManager::OnInitializationFinished() {
    // Dropping the handlers first keeps a repeated signal from creating the icon twice. This
    // happens while initializationFinished is still being raised, so the event has to allow
    // removal from inside a handler.
    Unsubscribe();
    AudioAdService& service = AudioAdService::Current();
    // The placement is created first because the position, the size and the event lookup below all
    // refer to it by key.
    service.CreateAudioIconAd(iconPlacementKey);
    service.SetIconPosition(iconPlacementKey, platform::IconCorner::TopLeft, 180, 20);
    service.SetIconSize(iconPlacementKey, 70);
    if (platform::AudioAdPlacementEvents* events = service.Events(iconPlacementKey)) SubscribePlacement(*events);
}

// No icon is made and the subscriptions stay until OnDestroy, so a finished signal that came later
// would still be handled.
void AudioAdSdkManager::OnInitializationFailed(const std::string& error) {
    Debug::LogError("Odeoo Sdk Initialization Failed!");
    Debug::Log(error);
}

// The handlers capture at most the small reason helper, by value, so they stay valid after this
// method returns. Here `this` serves only as the owner tag for UnsubscribePlacement.
void AudioAdSdkManager::SubscribePlacement(platform::AudioAdPlacementEvents& e) {
    auto reason = [](AudioAdReason r) { return std::string(AudioAdReasonName(r)); };
    e.availabilityChanged.Subscribe(
        [](bool available) { Debug::Log(std::string("AdOnAvailabilityChanged callback isAvailable: ") + TrueFalse(available)); },
        this);
    e.shown.Subscribe([] { Debug::Log("AdOnShow callback"); }, this);
    e.showFailed.Subscribe(
        [reason](AudioAdReason r, const std::string& description) {
            Debug::Log("AdOnShowFailed with reason: " + reason(r) + ", and description: " + description);
        },
        this);
    e.closed.Subscribe([reason](AudioAdReason r) { Debug::Log("AdOnClose callback with reason: " + reason(r)); }, this);
    e.clicked.Subscribe([] { Debug::Log("AdOnClick callback"); }, this);
    e.paused.Subscribe([reason](AudioAdReason r) { Debug::Log("AdOnPause callback with reason: " + reason(r)); }, this);
    e.resumed.Subscribe([reason](AudioAdReason r) { Debug::Log("AdOnResume callback with reason: " + reason(r)); },
                        this);
    e.muted.Subscribe([] { Debug::Log("AdOnMute callback"); }, this);
    // fmt prints the shortest form of the number, so 2.5 appears as "2.5" where std::to_string
    // would give "2.500000".
    e.reward.Subscribe([](float amount) { Debug::Log(fmt::format("AdOnReward callback with amount: {}", amount)); },
                       this);
    e.rewardedPopupAppeared.Subscribe([] { Debug::Log("AdOnRewardedPopupAppear callback"); }, this);
    e.rewardedPopupClosed.Subscribe(
        [reason](AudioAdReason r) { Debug::Log("AdOnRewardedPopupClosed callback with reason: " + reason(r)); }, this);
    e.impression.Subscribe(
        [](const platform::AudioAdImpression& i) {
            Debug::Log("AdOnImpression callback ->");
            Debug::Log(" SessionID: " + i.sessionId);
            Debug::Log(" PlacementType: " + i.placementType);
            Debug::Log(" PlacementID: " + i.placementId);
            Debug::Log(" Country: " + i.country);
            Debug::Log(fmt::format(" PayableAmount: {}", i.payableAmount));
            Debug::Log(" TransactionID: " + i.transactionId);
            Debug::Log(" CustomTag: " + i.customTag);
        },
        this);
}

// Mirrors SubscribePlacement event by event; an event added there needs its line here too, or its
// handler outlives the component.
void AudioAdSdkManager::UnsubscribePlacement(platform::AudioAdPlacementEvents& e) {
    e.availabilityChanged.UnsubscribeOwner(this);
    e.shown.UnsubscribeOwner(this);
    e.showFailed.UnsubscribeOwner(this);
    e.closed.UnsubscribeOwner(this);
    e.clicked.UnsubscribeOwner(this);
    e.paused.UnsubscribeOwner(this);
    e.resumed.UnsubscribeOwner(this);
    e.muted.UnsubscribeOwner(this);
    e.reward.UnsubscribeOwner(this);
    e.rewardedPopupAppeared.UnsubscribeOwner(this);
    e.rewardedPopupClosed.UnsubscribeOwner(this);
    e.impression.UnsubscribeOwner(this);
}

void AudioAdSdkManager::ShowIconAd() {
    AudioAdService& service = AudioAdService::Current();
    // Before initialisation has finished, or after it failed, there is no advert available and the
    // call ends without a log line.
    if (!service.IsAdAvailable(iconPlacementKey)) return;
    service.ShowAd(iconPlacementKey);
    Debug::Log("=============> Showing adeeo ads <===============");
}

// Ends in one of three ways: with nothing playing it logs one line and stops; with the icon
// playing it removes the advert and logs the state; with only some other advert playing it removes
// nothing and still logs the state.
void AudioAdSdkManager::RemoveAudioAd() {
    AudioAdService& service = AudioAdService::Current();
    if (!service.IsAnyAdPlaying()) {
        Debug::Log("No ad is playing;");
        return;
    }
    if (service.IsPlacementExist(iconPlacementKey) && service.IsAdPlaying(iconPlacementKey)) {
        service.RemoveAd(iconPlacementKey);
        Debug::Log("=============> Removing adeeo ads <===============");
    }
    // Both states are queried again after the removal. The placement outlives its advert, so a
    // successful removal logs "IsPlacementExist True" and "IsAdPlaying False".
    Debug::Log(std::string("IsPlacementExist ") + TrueFalse(service.IsPlacementExist(iconPlacementKey)));
    Debug::Log(std::string("IsAdPlaying ") + TrueFalse(service.IsAdPlaying(iconPlacementKey)));
}

void AudioAdSdkManager::SetUserID() {
    const std::string& id = platform::AttributionService::Current().installId();
    Debug::Log("APPs Flyer ID : " + id);
    AudioAdService::Current().SetPublisherUserId(id);
}

// Registers the component so that scene data can name it as a "type".
ENGINE_COMPONENT(AudioAdSdkManager);

}  // namespace services
