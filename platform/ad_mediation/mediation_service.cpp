#include "platform/ad_mediation/mediation_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/core/fields.h"
#include "engine/core/fields_json.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"

namespace platform {

namespace {

constexpr const char* kSettingsFile = "services.json";
constexpr const char* kSection = "adMediation";

bool IsFullScreen(AdFormat format) { return format != AdFormat::Banner && format != AdFormat::MRec; }

}  // namespace

MediationService::MediationService() { LoadSettings(); }

MediationService& MediationService::Current() { return engine::Engine::Current().Module<MediationService>(); }

void MediationService::LoadSettings() {
    const auto text = engine::Engine::Current().ReadDataFile(kSettingsFile);
    if (!text) return;
    const engine::json document = engine::json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        engine::Debug::LogError(
            fmt::format("{}: not a JSON object; the advert service keeps its defaults", kSettingsFile));
        return;
    }
    const auto section = document.find(kSection);
    if (section == document.end()) return;
    try {
        MediationSettings read;
        engine::FieldReader reader(*section, nullptr, true, kSettingsFile, std::string(kSection) + ".");
        if (!section->is_object()) reader.Fail("", "expected an object");
        read.Fields(reader);
        reader.Finish();
        settings = read;
    } catch (const engine::LoadError& e) {
        engine::Debug::LogError(fmt::format("{}; the advert service keeps its defaults", e.what()));
    }
}

void MediationService::Later(std::function<void()> deliver, float extraSeconds) {
    const auto frame =
        engine::Engine::Current().frame() + static_cast<std::uint64_t>(std::max(1, settings.answerFrames));
    const double realtime = engine::Time::unscaledTimeAsDouble + settings.answerSeconds + extraSeconds;
    answers_.push_back({frame, realtime, std::move(deliver)});
}

void MediationService::BeginFrame() {
    const auto frame = engine::Engine::Current().frame();
    const double now = engine::Time::unscaledTimeAsDouble;
    std::vector<Answer> due;
    std::erase_if(answers_, [&](Answer& answer) {
        if (answer.frame > frame || answer.realtime > now + 1e-9) return false;
        due.push_back(std::move(answer));
        return true;
    });
    for (Answer& answer : due) engine::RunGuarded("advert service answer", answer.deliver);
}

const AdFormatSettings& MediationService::FormatSettings(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner:
            return settings.banner;
        case AdFormat::MRec:
            return settings.mrec;
        case AdFormat::Interstitial:
            return settings.interstitial;
        case AdFormat::Rewarded:
            return settings.rewarded;
        case AdFormat::AppOpen:
            return settings.appOpen;
    }
    return settings.banner;
}

void MediationService::Initialize() {
    Later([this] {
        if (!settings.initialises) return;
        initialized_ = true;
        initialized.Invoke();
    });
}

void MediationService::LoadAd(AdFormat format, const std::string& unit) {
    Later([this, format, unit] {
        const AdInfo info{unit, format, ""};
        if (!initialized_) return events(format).loadFailed.Invoke(info, AdError{"NotInitialized"});
        if (!FormatSettings(format).fill) return events(format).loadFailed.Invoke(info, AdError{"NoFill"});
        ready_.insert(unit);
        events(format).loaded.Invoke(info);
    });
}

void MediationService::ShowAd(AdFormat format, const std::string& unit, const std::string& placement) {
    if (!IsFullScreen(format)) return;
    const AdInfo info{unit, format, placement};
    const bool ready = ready_.erase(unit) > 0;
    Later([this, info, ready] {
        if (!ready) return events(info.format).displayFailed.Invoke(info, AdError{"NotReady"});
        if (FormatSettings(info.format).displayFails)
            return events(info.format).displayFailed.Invoke(info, AdError{"DisplayFailed"});
        Display(info);
    });
}

void MediationService::Display(const AdInfo& info) {
    events(info.format).displayed.Invoke(info);
    Later([this, info] { Close(info); }, settings.showSeconds);
}

void MediationService::Close(const AdInfo& info) {
    if (info.format == AdFormat::Rewarded && settings.rewarded.rewardPaid)
        events(info.format).rewardReceived.Invoke(info);
    events(info.format).hidden.Invoke(info);
}

void MediationService::ShowBanner(AdFormat format, const std::string& unit) {
    if (IsFullScreen(format)) return;
    visible_.insert(unit);
    LoadAd(format, unit);
}

}  // namespace platform
