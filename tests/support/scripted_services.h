/*
 * Plays the part of the ad, sign-in and social providers for a test. Ad requests, social start-up
 * and social login put their replies in one shared queue through later() and return at once. The
 * test then calls answer() to run them. The outcome flags are read when a reply runs, so they can
 * still be changed after the request.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/services.h"

namespace brinehold {

/// Online providers whose answers wait until the test lets them through.
class ScriptedServices {
public:
    struct Ads : AdsService {
        ScriptedServices& script;
        bool starts = true, loads = true, shows = true;
        AdCompletion completion = AdCompletion::completed;
        std::vector<std::string> shown;

        explicit Ads(ScriptedServices& owner) : script(owner) {}
        bool supported() const override { return true; }
        void initialise(const std::string&, bool, AdsListener& game) override {
            script.later([this, &game] {
                starts ? game.OnInitializationComplete() : game.OnInitializationFailed("offline", "no network");
            });
        }
        void load(const std::string& unit, AdsListener& game) override {
            // The unit is copied into the reply because the caller's string may be gone by then.
            // The listener is held by reference and must still exist.
            script.later([this, unit, &game] {
                loads ? game.OnAdsAdLoaded(unit) : game.OnAdsFailedToLoad(unit, "no fill", "");
            });
        }
        void show(const std::string& unit, AdsListener& game) override {
            // Recorded at the request, so a unit is listed even if showing it then fails.
            shown.push_back(unit);
            script.later([this, unit, &game] {
                shows ? game.OnAdsShowComplete(unit, completion) : game.OnAdsShowFailure(unit, "not ready", "");
            });
        }
    };

    struct SignIn : SignInService {
        int requests = 0;
        // Drops the callback: the request is counted but gets no reply.
        void authenticate(std::function<void(bool)>) override { ++requests; }
    };

    struct Social : SocialService {
        ScriptedServices& script;
        bool accepts = true, started = false, signed_in = false;
        int activations = 0;
        std::vector<std::string> permissions;

        explicit Social(ScriptedServices& owner) : script(owner) {}
        bool initialised() const override { return started; }
        void initialise(std::function<void()> done, std::function<void(bool)>) override {
            script.later([this, done] {
                // Set before done(), so that initialised() is already true inside the callback.
                started = true;
                done();
            });
        }
        void activate_app() override { ++activations; }
        void log_in(const std::vector<std::string>& asked, std::function<void(SocialLoginResult)> done) override {
            permissions = asked;
            script.later([this, done] {
                // A refusal also clears an earlier login.
                signed_in = accepts;
                done({.cancelled = !accepts});
            });
        }
        bool logged_in() const override { return signed_in; }
    };

    // Ads and Social refer back to this object, so it must outlive their use through these
    // pointers.
    std::shared_ptr<Ads> ads = std::make_shared<Ads>(*this);
    std::shared_ptr<SignIn> sign_in = std::make_shared<SignIn>();
    std::shared_ptr<Social> social = std::make_shared<Social>(*this);
    OnlineServices services{.ads = ads, .sign_in = sign_in, .social = social};

    /// Delivers the waiting answers, and those to the requests that they set off. Call it before a restart too, since
    /// an answer must not outlive the game that asked for it.
    void answer() {
        while (!waiting_.empty())
            for (const auto& reply : std::exchange(waiting_, {})) reply();
    }

private:
    void later(std::function<void()> reply) { waiting_.push_back(std::move(reply)); }

    std::vector<std::function<void()>> waiting_;
};

}  // namespace brinehold
