#pragma once

namespace services {

// Kept for the advert code that names it; app-open adverts go through the advert controller.
class AppOpenAdManager {
public:
    AppOpenAdManager() = default;
};

}  // namespace services
