#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The outside services that a platform may offer. Each base class is the provider of a platform that lacks the
// service. A real provider answers on the main thread, in a later frame than the request.
namespace brinehold {

enum class AdCompletion { completed, skipped };

/// What an ads service reports back.
class AdsListener {
public:
    virtual ~AdsListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
    virtual void OnAdsAdLoaded(const std::string& unit) = 0;
    virtual void OnAdsFailedToLoad(const std::string& unit, const std::string& error, const std::string& message) = 0;
    virtual void OnAdsShowFailure(const std::string& unit, const std::string& error, const std::string& message) = 0;
    virtual void OnAdsShowStart(const std::string& unit) = 0;
    virtual void OnAdsShowClick(const std::string& unit) = 0;
    virtual void OnAdsShowComplete(const std::string& unit, AdCompletion state) = 0;
};

/// Full-screen video ads, addressed by the service's own unit ids.
class AdsService {
public:
    virtual ~AdsService() = default;
    virtual bool supported() const { return false; }
    virtual bool initialised() const { return false; }
    virtual void initialise(const std::string& /*game_id*/, bool /*test_mode*/, AdsListener&) {}
    virtual void load(const std::string& /*unit*/, AdsListener&) {}
    virtual void show(const std::string& /*unit*/, AdsListener&) {}
};

/// The platform's game-services account.
class SignInService {
public:
    virtual ~SignInService() = default;
    virtual void authenticate(std::function<void(bool signed_in)> done) { done(false); }
};

/// How a social login ended. The access token stays with the provider.
struct SocialLoginResult {
    bool cancelled = false;
    /// Empty unless the login failed.
    std::string error;
};

/// A social network's login.
class SocialService {
public:
    virtual ~SocialService() = default;
    virtual bool initialised() const { return false; }
    /// `visibility` is told when the network's own pages cover and uncover the game.
    virtual void initialise(std::function<void()> done, std::function<void(bool game_shown)> /*visibility*/) { done(); }
    virtual void activate_app() {}
    virtual void log_in(const std::vector<std::string>& /*read_permissions*/,
                        std::function<void(SocialLoginResult)> done) {
        done({.error = "not supported"});
    }
    virtual bool logged_in() const { return false; }
};

struct OnlineServices {
    std::shared_ptr<AdsService> ads = std::make_shared<AdsService>();
    std::shared_ptr<SignInService> sign_in = std::make_shared<SignInService>();
    std::shared_ptr<SocialService> social = std::make_shared<SocialService>();
};

/// The current scene's services; none is supported where the platform hands in none.
OnlineServices& online_services();

}  // namespace brinehold
